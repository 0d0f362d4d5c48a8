// The constellation text library: 1196 information lines, each beginning with the two-digit
// number (01..89) of its constellation, filled once at start-up from the embedded data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int16_t InfoLineTotal = 1196;
constexpr int kInfoLineMaxLength = 42;  // two digits and up to 40 characters of text

// One library line of code page 437 characters: a length and up to 42 characters.
struct InfoLine {
  uint8_t length = 0;
  std::array<char, kInfoLineMaxLength> chars{};
};

// Consecutive constant lines appended to the library in one go.
using TextBatch = std::span<const char* const>;

// The four batches of the embedded data: constellations 01-15, 16-30, 31-60 and 61-89.
extern const std::array<TextBatch, 4> kEmbeddedTextBatches;

extern std::vector<InfoLine> TextLibrary;  // entries 1..InfoLineTotal; entry 0 is unused
extern int16_t InfoLineCount;              // lines loaded; InfoLineTotal after loading

// The outcome of the count check: whether it failed and the line that reports it.
struct TextLibraryCheck {
  bool failed = false;
  std::string message;
};

// Stores the batches' lines at entries 1, 2, ... of table (which holds InfoLineTotal + 1
// entries; lines beyond it are counted, not stored) and returns the count of lines (1 if none).
int16_t AppendTextBatches(std::span<const TextBatch> batches, std::vector<InfoLine>& table);

// Returns failed = true and the report "<count><1196 right-aligned in 5>" unless count is 1196.
TextLibraryCheck CheckTextLibraryCount(int16_t count);

// Allocates the table, fills it from kEmbeddedTextBatches and ends the program if the count is
// wrong.
void LoadTextLibrary();

// Shows the failure message on the text console and ends the program; does not return.
[[noreturn]] void ReportTextLibraryFailure(const std::string& message);

// Sets first and last to the first and last entries whose two digits equal constellation,
// or both to 0 when there is none. The scan covers all InfoLineTotal entries but stops as soon
// as last > first + 21.
void FindInfoLines(int16_t constellation, int16_t& first, int16_t& last);

// Returns library entry index (1..InfoLineTotal) as it is stored, digits included.
std::string_view InfoLineText(int16_t index);

// Returns the displayed part of entry index: its characters from the third on (may be empty).
std::string_view InfoLineDisplayText(int16_t index);

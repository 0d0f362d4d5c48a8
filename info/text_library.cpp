/*
 * Loads the embedded text lines into a table indexed from 1 and finds the lines of a constellation
 * by the two-digit number that starts each line. LoadTextLibrary must run first, because the
 * lookups index the table without checking its size.
 */
#include "info/text_library.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::vector<InfoLine> TextLibrary;
int16_t InfoLineCount = 0;

namespace {

constexpr int16_t kMaxLinesPerConstellation = 22;

// An index outside the table is ignored, and text longer than kInfoLineMaxLength is cut.
void StoreInfoLine(std::vector<InfoLine>& table, int16_t index, const char* text) {
  if (index < 1 || index >= static_cast<int16_t>(table.size())) return;
  InfoLine& line = table[index];
  const std::size_t length = std::min<std::size_t>(std::strlen(text), kInfoLineMaxLength);
  std::copy_n(text, length, line.chars.begin());
  line.length = static_cast<uint8_t>(length);
}

// Returns the number formed by the first two characters of entry index, read as digits.
int ConstellationOfLine(int16_t index) {
  // "07" gives 0 * 10 + 7 = 7; two spaces give -176, which matches no constellation.
  const InfoLine& line = TextLibrary[index];
  const int tens = static_cast<unsigned char>(line.chars[0]) - '0';
  const int units = static_cast<unsigned char>(line.chars[1]) - '0';
  return tens * 10 + units;
}

}  // namespace

// Counting goes on past the end of the table, so a surplus of lines still shows in the result.
// With no lines at all it returns 1.
int16_t AppendTextBatches(std::span<const TextBatch> batches, std::vector<InfoLine>& table) {
  // Each line goes to entry count, and count advances before every line but the first,
  // so that it ends equal to the number of lines stored.
  int16_t count = 1;
  bool first = true;
  for (const TextBatch& batch : batches) {
    for (const char* text : batch) {
      if (!first) ++count;
      first = false;
      StoreInfoLine(table, count, text);
    }
  }
  return count;
}

TextLibraryCheck CheckTextLibraryCount(int16_t count) {
  if (count == InfoLineTotal) return {};
  char message[16];
  std::snprintf(message, sizeof message, "%d%5d", count, InfoLineTotal);
  return {true, message};
}

void LoadTextLibrary() {
  // One extra entry leaves index 0 unused and makes InfoLineTotal a valid index.
  TextLibrary.assign(InfoLineTotal + 1, InfoLine{});
  InfoLineCount = AppendTextBatches(kEmbeddedTextBatches, TextLibrary);
  const TextLibraryCheck check = CheckTextLibraryCount(InfoLineCount);
  if (check.failed) ReportTextLibraryFailure(check.message);
}

// Both results stay 0 without a match. As last follows each later match, a constellation's lines
// must be adjacent for the range to hold no others.
void FindInfoLines(int16_t constellation, int16_t& first, int16_t& last) {
  first = 0;
  last = 0;
  bool found = false;
  for (int16_t i = 1; i <= InfoLineTotal; ++i) {
    if (ConstellationOfLine(i) == constellation) {
      last = i;
      if (!found) {
        first = i;
        found = true;
      }
    }
    if (last > first + kMaxLinesPerConstellation - 1) break;
  }
}

// The view points into TextLibrary, so loading the library again invalidates it.
std::string_view InfoLineText(int16_t index) {
  const InfoLine& line = TextLibrary[index];
  return {line.chars.data(), line.length};
}

// Drops the two-digit constellation number; a line with nothing after it gives an empty view.
std::string_view InfoLineDisplayText(int16_t index) {
  const std::string_view text = InfoLineText(index);
  return text.size() <= 2 ? std::string_view{} : text.substr(2);
}

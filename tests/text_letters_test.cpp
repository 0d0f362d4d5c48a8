// The Greek letters that a constellation's text names must stand on that constellation's
// catalogue stars, so that the info display can show them beside the stars; and each label
// beyond alpha..epsilon must stand on a star that its constellation's text names.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "info/text_library.h"
#include "sky/star_catalogue.h"

namespace {

// A code page 437 glyph that the texts write for a star's letter.
struct TextLetter {
  uint8_t glyph;
  const char* name;
};

constexpr std::array<TextLetter, 8> kTextLetters = {{
    {224, "alpha"},
    {225, "beta"},
    {231, "gamma"},
    {235, "delta"},
    {238, "epsilon"},
    {229, "sigma"},
    {233, "theta"},
    {227, "pi"},
}};

// Pi needs its number: the catalogue labels pi1 and pi2 by their digit alone.
constexpr uint8_t kPiGlyph = 227;

// Letters that a text names as missing from its own constellation (taken by another, or never
// given); the catalogue must lack them too.
struct AbsentLetter {
  int constellation;
  uint8_t letter;
};

constexpr std::array<AbsentLetter, 5> kAbsentLetters = {{
    {47, 224},  // Leo Minor: no star lettered alpha
    {57, 224},  // Norma: its alpha and beta were given to Scorpius
    {57, 225},
    {85, 224},  // Vela: the parts of Argo share one set of letters
    {85, 225},
}};

// The labels beyond alpha..epsilon and how a text writes the star they stand on.
struct NamedLabel {
  uint8_t label;
  const char* spelling;  // code page 437
};

constexpr std::array<NamedLabel, 7> kNamedLabels = {{
    {233, "\xE9"},     // theta
    {229, "\xE5"},     // sigma
    {49, "\xE3\x31"},  // pi1
    {50, "\xE3\x32"},  // pi2
    {111, "(omicron)"},
    {122, "(zeta)"},
    {107, "(kappa)"},
}};

const TextLetter* TextLetterOf(uint8_t glyph) {
  for (const TextLetter& letter : kTextLetters) {
    if (letter.glyph == glyph) return &letter;
  }
  return nullptr;
}

bool InRun(int constellation, uint8_t letter) {
  const int first = FirstStarOf(constellation);
  if (first == 0) return false;
  for (int index = first; index <= StarCount; ++index) {
    if (StarCatalogue[index].constellation != constellation) break;
    if (StarCatalogue[index].letter == letter) return true;
  }
  return false;
}

bool NamedAbsent(int constellation, uint8_t letter) {
  for (const AbsentLetter& absent : kAbsentLetters) {
    if (absent.constellation == constellation && absent.letter == letter) return true;
  }
  return false;
}

// Returns the catalogue label for the text letter at text[at]: the glyph, or for pi the digit
// that follows it (none when no digit does).
std::optional<uint8_t> CatalogueLabel(std::string_view text, size_t at) {
  const auto glyph = static_cast<uint8_t>(text[at]);
  if (glyph != kPiGlyph) return glyph;
  if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '2') {
    return static_cast<uint8_t>(text[at + 1]);
  }
  return std::nullopt;
}

// The line with its letters spelled out, for a readable failure message.
std::string Readable(std::string_view text) {
  std::string readable;
  for (const char c : text) {
    const TextLetter* letter = TextLetterOf(static_cast<uint8_t>(c));
    if (letter != nullptr) {
      readable += std::string("<") + letter->name + ">";
    } else {
      readable += static_cast<uint8_t>(c) < 128 ? c : '?';
    }
  }
  return readable;
}

class TextLettersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadTextLibrary(); }
};

TEST_F(TextLettersTest, EveryLetterATextNamesStandsOnAStarOfItsConstellation) {
  for (int16_t constellation = 1; constellation <= ConstellationCount; ++constellation) {
    int16_t first = 0;
    int16_t last = 0;
    FindInfoLines(constellation, first, last);
    for (int16_t line = first; line <= last && line > 0; ++line) {
      const std::string_view text = InfoLineDisplayText(line);
      for (size_t at = 0; at < text.size(); ++at) {
        const TextLetter* letter = TextLetterOf(static_cast<uint8_t>(text[at]));
        if (letter == nullptr) continue;
        const std::optional<uint8_t> label = CatalogueLabel(text, at);
        if (label && NamedAbsent(constellation, *label)) continue;
        EXPECT_TRUE(label && InRun(constellation, *label))
            << "constellation " << constellation << " has no star lettered " << letter->name
            << (label && *label < 128 ? std::string(1, static_cast<char>(*label)) : "")
            << ", named in line " << line << ": " << Readable(text);
      }
    }
  }
}

// Returns whether a line of the constellation's text contains spelling.
bool TextNames(int constellation, std::string_view spelling) {
  int16_t first = 0;
  int16_t last = 0;
  FindInfoLines(static_cast<int16_t>(constellation), first, last);
  for (int16_t line = first; line <= last && line > 0; ++line) {
    if (InfoLineDisplayText(line).find(spelling) != std::string_view::npos) return true;
  }
  return false;
}

TEST_F(TextLettersTest, EveryOtherLabelIsNamedByTheTextOfItsConstellation) {
  for (int index = 1; index <= StarCount; ++index) {
    const StarRecord& star = StarCatalogue[index];
    if (star.constellation == kArgoConstellation) continue;
    for (const NamedLabel& named : kNamedLabels) {
      if (star.letter != named.label) continue;
      EXPECT_TRUE(TextNames(star.constellation, named.spelling))
          << "index " << index << ": the text of constellation " << int{star.constellation}
          << " does not name the star labelled " << Readable(named.spelling);
    }
  }
}

TEST_F(TextLettersTest, LettersTheTextsNameAsMissingAreMissing) {
  for (const AbsentLetter& absent : kAbsentLetters) {
    EXPECT_FALSE(InRun(absent.constellation, absent.letter))
        << "constellation " << absent.constellation << " letter " << int{absent.letter};
  }
}

}  // namespace

/*
 * Checks the info texts that are loaded into one table of numbered lines, where two leading digits
 * give the constellation and the rest is displayed. One group of tests loads the real library once
 * and compares its blocks, characters and line ranges with the table of headers and lengths below.
 * Another group swaps in made-up lines to try the filling of the table and the search at their
 * limits, then puts the loaded library back, because both groups work on the same global table.
 * The check of the line count needs no library at all.
 */
#include "info/text_library.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

// The position in kBlocks gives the constellation, so the entries must stay in order. The lengths
// add up to 1196, and the start of a block is the sum of the lengths before it plus 1.
struct ConstellationBlock {
  // Compared character for character, spaces included: the five blocks of a single line have
  // headers that begin with a space.
  const char* header;  // the header line as displayed, without its two digits
  int16_t lines;       // lines of the block, header included
};

// The blocks of constellations 01..89 in order.
constexpr std::array<ConstellationBlock, 89> kBlocks = {{
    {"ANDROMEDA  Andromeda (The Chained Woman)", 22},  // 01
    {" ANTLIA  Pump", 1},                              // 02
    {"APUS  Bird of Paradise", 4},                     // 03
    {"AQUARIUS  Water Bearer", 22},                    // 04
    {"AQUILA  Eagle", 22},                             // 05
    {"ARA  Altar", 21},                                // 06
    {"ARIES   Ram", 21},                               // 07
    {"AURIGA  Charrioteer (Shepherd)", 22},            // 08
    {"BOOTES  Herdsman  (The Coming One)", 22},        // 09
    {"CAELUM  Chisel", 4},                             // 10
    {"CAMELOPARDALIS  Giraffe", 5},                    // 11
    {"CANCER  Crab", 22},                              // 12
    {"CANES VENATICI  Hunting Dogs", 3},               // 13
    {"CANIS MAJOR  Big Dog (The Prince)", 22},         // 14
    {"CANIS MINOR  Little Dog (The Redeemer)", 21},    // 15
    {"CAPRICORNUS  Sea Goat", 22},                     // 16
    {"CARINA  Keel (of ship ARGO)", 22},               // 17
    {"CASSIOPEIA  Cassiopeia", 22},                    // 18
    {"CENTAURUS  Centaur", 21},                        // 19
    {"CEPHEUS  Cepheus (King)", 22},                   // 20
    {"CETUS  Whale (Sea Monster)", 22},                // 21
    {"CHAMAELEON  Chameleon", 3},                      // 22
    {"CIRCINUS  Compasses", 5},                        // 23
    {"COLUMBA  Dove", 5},                              // 24
    {"COMA BERENICE   Berenice's Hair", 22},           // 25
    {"CORONA AUSTRALIS  Southern Crown", 3},           // 26
    {"CORONA BOREALIS  Northern Crown", 21},           // 27
    {"CORVUS  Crow", 22},                              // 28
    {"CRATER  Cup", 22},                               // 29
    {"CRUX  Cross", 22},                               // 30
    {"CYGNUS  Swan", 22},                              // 31
    {"DELPHINUS  Dolphin", 21},                        // 32
    {"DORADO  Dorado", 5},                             // 33
    {"DRACO  Dragon", 22},                             // 34
    {"EQUULEUS  Little Horse", 3},                     // 35
    {"ERIDANUS  River Eridanus", 22},                  // 36
    {"FORNAX  Furnace", 5},                            // 37
    {"GEMINI  Twins", 22},                             // 38
    {"GRUS  Crane", 5},                                // 39
    {"HERCULES  Hercules", 22},                        // 40
    {"HOROLOGIUM  Clock", 3},                          // 41
    {"HYDRA  Water Monster", 22},                      // 42
    {"HYDRUS  Sea Serpent", 3},                        // 43
    {"INDUS  Indian", 3},                              // 44
    {"LACERTA  Lizard", 3},                            // 45
    {"LEO  Lion", 22},                                 // 46
    {"LEO MINOR  Little Lion", 3},                     // 47
    {"LEPUS  Hare (Enemy)", 21},                       // 48
    {"LIBRA  Scales", 22},                             // 49
    {"LUPUS  Wolf (Victim)", 21},                      // 50
    {"LYNX  Lynx", 3},                                 // 51
    {"LYRA  Lyre", 22},                                // 52
    {"MENSA  Table", 4},                               // 53
    {"MICROSCOPIUM  Microscope", 3},                   // 54
    {"MONOCEROS  Unicorn", 3},                         // 55
    {"MUSCA  Fly", 4},                                 // 56
    {"NORMA  Square", 5},                              // 57
    {"OCTANS  Octant", 4},                             // 58
    {"OPHIUCHUS  Serpent Bearer", 22},                 // 59
    {"ORION  Orion", 22},                              // 60
    {"PAVO  Peacock", 3},                              // 61
    {"PEGASUS  Winged Horse", 22},                     // 62
    {"PERSEUS  Perseus (Breaker)", 22},                // 63
    {"PHOENIX  Phoenix", 3},                           // 64
    {" PICTOR  Easel", 1},                             // 65
    {"PISCES  Fishes", 22},                            // 66
    {"PISCIS AUSTRINUS  Southern Fish", 22},           // 67
    {"PUPPIS  Stern (of the ship ARGO)", 22},          // 68
    {"PYXIS  Compass", 3},                             // 69
    {"RETICULUM  Net", 3},                             // 70
    {"SAGITTA  Arrow", 22},                            // 71
    {"SAGITTARIUS  Archer", 22},                       // 72
    {"SCORPIUS  Scorpion", 22},                        // 73
    {"SCULPTOR  Sculptor", 3},                         // 74
    {"SCUTUM  Shield", 3},                             // 75
    {"SERPENS  Serpent", 20},                          // 76
    {"SEXTANS  Sextant", 3},                           // 77
    {"TAURUS  Bull", 21},                              // 78
    {" TELESCOPIUM  Telescope", 1},                    // 79
    {" TRIANGULUM  Triangle", 1},                      // 80
    {"TRIANGULUM AUSTRALE  Southern Triangle", 3},     // 81
    {" TUCANA  Toucan", 1},                            // 82
    {"URSA MAJOR  Great Bear (Great Flock)", 22},      // 83
    {"URSA MINOR  Little Bear (Little Flock)", 22},    // 84
    {"VELA  Sail (of ARGO)", 22},                      // 85
    {"VIRGO  Virgin", 22},                             // 86
    {"VOLANS  Flying Fish", 3},                        // 87
    {"VULPECULA  Little Fox", 3},                      // 88
    {"ARGO  Ship", 3},                                 // 89
}};

// Turns the two leading digits into a number: "05" gives 0 * 10 + 5 = 5. The line must have at
// least two characters and both must be digits, as nothing is checked here.
int NumberOfLine(int16_t index) {
  const std::string_view text = InfoLineText(index);
  return (text[0] - '0') * 10 + (text[1] - '0');
}

class TextLibraryTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; the tests then only read the shared table.
  static void SetUpTestSuite() { LoadTextLibrary(); }
};

TEST_F(TextLibraryTest, LoadsEveryLineIntoOneTable) {
  EXPECT_EQ(InfoLineCount, InfoLineTotal);
  // One entry more than there are lines, because lines are numbered from 1 and entry 0 holds none
  // of them.
  EXPECT_EQ(TextLibrary.size(), static_cast<std::size_t>(InfoLineTotal) + 1);
}

TEST_F(TextLibraryTest, EveryLineIsTwoDigitsAndAtMostFortyCharacters) {
  for (int16_t i = 1; i <= InfoLineTotal; ++i) {
    const std::string_view text = InfoLineText(i);
    // An assertion and not an expectation, because text[0] and text[1] are read below and a
    // shorter line would not have them.
    ASSERT_GE(text.size(), 2u) << "entry " << i;
    // Two digits and forty displayed characters; code page 437 uses one byte for each, so size()
    // counts characters.
    EXPECT_LE(text.size(), 42u) << "entry " << i;
    EXPECT_TRUE(text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9')
        << "entry " << i << ": " << text;
  }
}

// Walks the table once with index at the first line of the current block: 1 for constellation 1,
// then 1 + 22 = 23 for constellation 2, then 24 for constellation 3.
TEST_F(TextLibraryTest, BlocksAreConsecutiveAscendingAndMatchTheTable) {
  int16_t index = 1;
  for (int constellation = 1; constellation <= 89; ++constellation) {
    const ConstellationBlock& block = kBlocks[constellation - 1];
    SCOPED_TRACE("constellation " + std::to_string(constellation));
    // Stops before the block could reach past the last line, so that the reads below stay within
    // the table.
    ASSERT_LE(index + block.lines - 1, InfoLineTotal);
    EXPECT_EQ(InfoLineDisplayText(index), block.header);
    for (int16_t k = 0; k < block.lines; ++k) {
      // Stops at the first wrong number, since one line too many or too few would shift every
      // later block and repeat the failure.
      ASSERT_EQ(NumberOfLine(index + k), constellation) << "entry " << index + k;
    }
    index += block.lines;
  }
  // No line may be left over after block 89.
  EXPECT_EQ(index - 1, InfoLineTotal);
}

TEST_F(TextLibraryTest, UsesOnlyPrintableAsciiAndTheDisplayGlyphs) {
  // α ß π σ τ Θ δ ε ° ö in code page 437
  const std::set<unsigned char> glyphs = {224, 225, 227, 229, 231, 233, 235, 238, 248, 148};
  for (int16_t i = 1; i <= InfoLineTotal; ++i) {
    for (const char ch : InfoLineText(i)) {
      // Plain char may be signed, and 224 would then read as -32; the cast gives the code from 0
      // to 255 for the comparison and the message.
      const auto code = static_cast<unsigned char>(ch);
      EXPECT_TRUE((code >= 32 && code <= 126) || glyphs.contains(code))
          << "entry " << i << " has byte " << int{code};
    }
  }
}

TEST_F(TextLibraryTest, FindInfoLinesReturnsTheBlockOfEachConstellation) {
  struct Case {
    int16_t constellation, first, last;
  };
  // The ranges are written out, not computed: the fourteen blocks before 15 hold 213 lines, so its
  // 21 lines are 214..234. Numbers outside 1..89 give 0 for both ends.
  const Case cases[] = {{1, 1, 22}, {2, 23, 23}, {15, 214, 234}, {89, 1194, 1196},
                        {0, 0, 0},  {90, 0, 0},  {-1, 0, 0}};
  for (const Case& c : cases) {
    // Starting at -1 shows that the function itself writes the zeros for an unknown constellation.
    int16_t first = -1, last = -1;
    FindInfoLines(c.constellation, first, last);
    EXPECT_EQ(first, c.first) << "constellation " << c.constellation;
    EXPECT_EQ(last, c.last) << "constellation " << c.constellation;
  }
  // Derives all 89 ranges from kBlocks: each block starts one after the end of the one before, so
  // 1..22 is followed by 23..23.
  int16_t expected_first = 1;
  for (int16_t constellation = 1; constellation <= 89; ++constellation) {
    int16_t first = 0, last = 0;
    FindInfoLines(constellation, first, last);
    const int16_t expected_last = expected_first + kBlocks[constellation - 1].lines - 1;
    EXPECT_EQ(first, expected_first) << "constellation " << constellation;
    EXPECT_EQ(last, expected_last) << "constellation " << constellation;
    expected_first = expected_last + 1;
  }
}

// Needs no fixture, because the count is passed in and the loaded table plays no part.
TEST(TextLibraryCountCheck, FailsWithTheCountAndTheTotalForAnyOtherCount) {
  struct Case {
    int16_t count;
    bool failed;
    const char* message;
  };
  // The message holds the count found and then the expected total, and is empty when they agree.
  // One too few and one too many are both failures.
  const Case cases[] = {{1196, false, ""},
                        {1195, true, "1195 1196"},
                        {1197, true, "1197 1196"},
                        {1, true, "1 1196"},
                        {12345, true, "12345 1196"}};
  for (const Case& c : cases) {
    const TextLibraryCheck check = CheckTextLibraryCount(c.count);
    EXPECT_EQ(check.failed, c.failed) << "count " << c.count;
    EXPECT_EQ(check.message, c.message) << "count " << c.count;
  }
}

// Swaps in a table built from made-up lines and puts the loaded library back afterwards.
class MadeUpLibraryTest : public ::testing::Test {
 protected:
  // Empties the table but keeps its full size, so a test can tell entries that were filled from
  // those left alone.
  void SetUp() override {
    // The table and its count are saved and restored together, so that later tests find a matching
    // pair.
    saved_ = TextLibrary;
    savedCount_ = InfoLineCount;
    TextLibrary.assign(InfoLineTotal + 1, InfoLine{});
  }
  // GoogleTest calls this even when an assertion ended the test early, so a failure here does not
  // leave made-up lines behind for other suites.
  void TearDown() override {
    TextLibrary = saved_;
    InfoLineCount = savedCount_;
  }

 private:
  std::vector<InfoLine> saved_;
  int16_t savedCount_ = 0;
};

TEST_F(MadeUpLibraryTest, AppendStoresAcrossBatchesAndCountsTheLines) {
  const std::array<const char*, 2> one = {"01Alpha", "01"};
  const std::array<const char*, 1> three = {"02Gamma"};
  // The empty batch in the middle must neither end the filling nor take up an entry: the line
  // after it becomes entry 3.
  const std::array<TextBatch, 3> batches = {TextBatch(one), TextBatch(), TextBatch(three)};
  EXPECT_EQ(AppendTextBatches(batches, TextLibrary), 3);
  EXPECT_EQ(InfoLineText(1), "01Alpha");
  EXPECT_EQ(InfoLineDisplayText(1), "Alpha");
  EXPECT_EQ(InfoLineText(2), "01");
  // A line of just its number is valid and displays as empty text.
  EXPECT_EQ(InfoLineDisplayText(2), "");
  EXPECT_EQ(InfoLineText(3), "02Gamma");
  // The entry after the last stored line stays empty.
  EXPECT_EQ(InfoLineText(4), "");

  EXPECT_EQ(AppendTextBatches({}, TextLibrary), 1);
}

TEST_F(MadeUpLibraryTest, AppendCountsButDoesNotStoreLinesBeyondTheTable) {
  // One line more than the table has room for: 1197 lines for the entries 1..1196.
  const std::vector<const char*> lines(InfoLineTotal + 1, "89Argo");
  const std::array<TextBatch, 1> batches = {TextBatch(lines)};
  // The full count comes back although the last line is not stored. That is how an excess can be
  // noticed: CheckTextLibraryCount fails for 1197.
  EXPECT_EQ(AppendTextBatches(batches, TextLibrary), InfoLineTotal + 1);
  EXPECT_EQ(TextLibrary.size(), static_cast<std::size_t>(InfoLineTotal) + 1);
  EXPECT_EQ(InfoLineText(InfoLineTotal), "89Argo");
}

TEST_F(MadeUpLibraryTest, FindInfoLinesStopsAfterTheTwentyThirdLineOfABlock) {
  // Twenty-three lines are one more than the longest block in kBlocks, which has 22.
  std::vector<const char*> lines(23, "05Aquila");
  lines.push_back("06Ara");
  // The same number again after another block: this is entry 25, and it must not stretch the range
  // of constellation 5 beyond 23.
  lines.push_back("05Aquila again");
  const std::array<TextBatch, 1> batches = {TextBatch(lines)};
  AppendTextBatches(batches, TextLibrary);
  int16_t first = 0, last = 0;
  FindInfoLines(5, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 23);
  // The single line right after the long block is found as a range of its own, with both ends at
  // 24.
  FindInfoLines(6, first, last);
  EXPECT_EQ(first, 24);
  EXPECT_EQ(last, 24);
}

}  // namespace

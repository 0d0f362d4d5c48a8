/*
 * Checks the built-in star table against fixed expectations: the length and start of each
 * constellation's run of entries, which entries carry letters and marks, and the exact values of a
 * few samples. The tests only read the catalogue, so they do not depend on each other's order. The
 * expected runs sit in one table, and both lookups walk just the run of the constellation asked
 * for: a letter finds its star directly, and a star without a letter is found by its position.
 * Entries are numbered from 1, which leaves 0 free to mean that nothing was found.
 */
#include "sky/star_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "astro/vectors.h"
#include "constellations.h"

namespace {

// A run covers the entries first to first + count - 1: {16, 1} is 1..16, so the next run starts at
// 17.
struct StarRun {
  int count;
  int first;
};

// Stars and first index of every constellation, 1..ConstellationCount.
constexpr std::array<StarRun, ConstellationCount> kRuns = {{
    {16, 1},   {3, 17},   {5, 20},   {13, 25},  {11, 38},  {8, 49},   {10, 57},  {12, 67},
    {17, 79},  {2, 96},   {5, 98},   {5, 103},  {3, 108},  {14, 111}, {3, 125},  {7, 128},
    {19, 135}, {12, 154}, {24, 166}, {14, 190}, {15, 204}, {4, 219},  {3, 223},  {5, 226},
    {3, 231},  {4, 234},  {7, 238},  {5, 245},  {8, 250},  {6, 258},  {18, 264}, {6, 282},
    {5, 288},  {15, 293}, {4, 308},  {22, 312}, {3, 334},  {16, 337}, {9, 353},  {30, 362},
    {3, 392},  {14, 395}, {7, 409},  {6, 416},  {2, 422},  {13, 424}, {4, 437},  {13, 441},
    {7, 454},  {12, 461}, {5, 473},  {5, 478},  {4, 483},  {2, 487},  {6, 489},  {6, 495},
    {4, 501},  {3, 505},  {11, 508}, {26, 519}, {9, 545},  {15, 554}, {16, 569}, {7, 585},
    {3, 592},  {16, 595}, {7, 611},  {13, 618}, {3, 631},  {3, 634},  {5, 637},  {20, 642},
    {23, 662}, {4, 685},  {4, 689},  {15, 693}, {3, 708},  {26, 711}, {3, 737},  {3, 740},
    {5, 743},  {5, 748},  {21, 753}, {8, 774},  {15, 782}, {13, 797}, {5, 810},  {3, 815},
    {47, 818},
}};

constexpr uint8_t kAlpha = 224;
// 24 hours of right ascension make 360 degrees; the factor puts both axes of NearestStar in the
// same unit.
constexpr long double kDegreesPerHour = 15.0L;
// The order matters, because GreekRank returns the position: 235 gives 3, and the order test
// compares these ranks.
constexpr std::array<uint8_t, 5> kGreekLetters = {224, 225, 231, 235, 238};  // alpha..epsilon

// The number must lie in 1..ConstellationCount, as nothing checks it here; constellation 1 is
// element 0.
const StarRun& RunOf(int constellation) {
  return kRuns[constellation - 1];
}

// Returns the position of letter in kGreekLetters, or -1 for any other code.
int GreekRank(uint8_t letter) {
  for (size_t rank = 0; rank < kGreekLetters.size(); ++rank) {
    if (kGreekLetters[rank] == letter) return static_cast<int>(rank);
  }
  return -1;
}

// Returns the index of the entry of the constellation's run that carries letter, or 0.
int LetteredStar(int constellation, uint8_t letter) {
  const StarRun& run = RunOf(constellation);
  for (int index = run.first; index < run.first + run.count; ++index) {
    if (StarCatalogue[index].letter == letter) return index;
  }
  return 0;
}

// Returns the index of the entry of the run nearest to (ra_hours, dec_degrees) on a flat map.
int NearestStar(int constellation, long double ra_hours, long double dec_degrees) {
  const StarRun& run = RunOf(constellation);
  int best = run.first;
  // Starting at infinity lets the first entry of the run win the first comparison, whatever its
  // distance.
  long double best_distance = HUGE_VALL;
  // Circles of right ascension shrink towards the poles: at declination 60 the cosine is 0.5, so
  // one hour is 7.5 degrees wide instead of 15.
  const long double cos_dec = std::cos(DegToRad(dec_degrees));
  for (int index = run.first; index < run.first + run.count; ++index) {
    // The difference is not wrapped at 24 hours: 23.9 and 0.1 count as 23.8 hours apart. Positions
    // looked up this way must therefore stay clear of 0h, as those in kPlacedMarks do.
    const long double d_ra_degrees =
        (StarCatalogue[index].raHours - ra_hours) * kDegreesPerHour * cos_dec;
    const long double d_dec_degrees = StarCatalogue[index].decDegrees - dec_degrees;
    const long double distance = std::hypot(d_ra_degrees, d_dec_degrees);
    // The strict comparison keeps the lower index when two entries are equally far.
    if (distance < best_distance) {
      best_distance = distance;
      best = index;
    }
  }
  return best;
}

TEST(StarCatalogue, RunsHaveTheirCountsAndFirstIndices) {
  for (int constellation = 1; constellation <= ConstellationCount; ++constellation) {
    SCOPED_TRACE(constellation);
    const StarRun& run = RunOf(constellation);
    EXPECT_EQ(FirstStarOf(constellation), run.first);
    int count = 0;
    // The count goes over the whole catalogue and not just the run, so an entry filed in the wrong
    // place is noticed too.
    for (int index = 1; index <= StarCount; ++index) {
      count += StarCatalogue[index].constellation == constellation;
    }
    EXPECT_EQ(count, run.count);
  }
  // Numbers that never fall, together with the right counts, mean that each constellation's
  // entries stand side by side. LetteredStar and NearestStar rely on that.
  for (int index = 2; index <= StarCount; ++index) {
    EXPECT_LE(StarCatalogue[index - 1].constellation, StarCatalogue[index].constellation)
        << "index " << index;
  }
}

TEST(StarCatalogue, FirstStarOfIsZeroOutsideTheNumbers) {
  EXPECT_EQ(FirstStarOf(1), 1);
  EXPECT_EQ(FirstStarOf(kArgoConstellation), 818);
  EXPECT_EQ(FirstStarOf(0), 0);
  EXPECT_EQ(FirstStarOf(ConstellationCount + 1), 0);
}

TEST(StarCatalogue, ValuesLieInTheirRanges) {
  for (int index = 1; index <= StarCount; ++index) {
    SCOPED_TRACE(index);
    const StarRecord& star = StarCatalogue[index];
    EXPECT_GE(star.raHours, 0.0L);
    // The upper end is open because 24h is the same direction as 0h, while both poles are valid
    // declinations.
    EXPECT_LT(star.raHours, 24.0L);
    EXPECT_GE(star.decDegrees, -90.0L);
    EXPECT_LE(star.decDegrees, 90.0L);
    // Brighter stars have smaller magnitudes, so the brightest value is the lower bound.
    EXPECT_GE(star.magnitude100, kBrightestMagnitude100);
    EXPECT_LE(star.magnitude100, kFaintestMagnitude100);
    // MarksStandOnTheNamedStars uses the mark as an array index, which needs this bound.
    EXPECT_LE(star.mark, kHighestMark);
  }
}

// argo_index runs on through the three source runs without being reset, so the copies must follow
// in this order: 19, 13 and 15 entries fill 818..864.
TEST(StarCatalogue, ArgoRepeatsCarinaPuppisAndVela) {
  int argo_index = RunOf(kArgoConstellation).first;
  for (int source : {kCarina, kPuppis, kVela}) {
    const StarRun& run = RunOf(source);
    for (int index = run.first; index < run.first + run.count; ++index, ++argo_index) {
      SCOPED_TRACE(argo_index);
      const StarRecord& original = StarCatalogue[index];
      const StarRecord& copy = StarCatalogue[argo_index];
      EXPECT_EQ(copy.constellation, kArgoConstellation);
      EXPECT_EQ(copy.raHours, original.raHours);
      EXPECT_EQ(copy.decDegrees, original.decDegrees);
      EXPECT_EQ(copy.magnitude100, original.magnitude100);
      EXPECT_EQ(copy.mark, original.mark);
      // This one pair differs in its letter: entry 618 has none, while its copy at 818 + 19 = 837
      // is lettered alpha.
      const bool first_puppis = index == RunOf(kPuppis).first;
      EXPECT_EQ(original.letter, first_puppis ? kNoLetter : copy.letter);
      EXPECT_EQ(copy.letter, first_puppis ? kAlpha : original.letter);
    }
  }
  // Ending one past the last entry shows that the copies fill the rest of the catalogue exactly.
  EXPECT_EQ(argo_index, StarCount + 1);
}

TEST(StarCatalogue, LetteredStarsLeadTheirRunsOnce) {
  // The Argo run is left out because it joins three runs, so its letters start again partway.
  for (int constellation = 1; constellation < kArgoConstellation; ++constellation) {
    SCOPED_TRACE(constellation);
    const StarRun& run = RunOf(constellation);
    int last_rank = -1;
    bool past_lettered = false;
    for (int index = run.first; index < run.first + run.count; ++index) {
      const int rank = GreekRank(StarCatalogue[index].letter);
      if (rank < 0) {
        // Labels outside alpha..epsilon count as unlettered here, so they too must come after the
        // Greek letters.
        past_lettered = true;
        continue;
      }
      EXPECT_FALSE(past_lettered) << "index " << index;
      // A strictly rising rank rules out repeats but allows gaps, such as beta followed by delta.
      EXPECT_GT(rank, last_rank) << "index " << index;
      last_rank = rank;
    }
  }
}

TEST(StarCatalogue, OtherLabelsStandOnTheirStarsOnly) {
  struct Label {
    int constellation;
    uint8_t letter;
  };
  constexpr std::array<Label, 8> kLabels = {{
      {8, 233},
      {76, 233},
      {72, 229},
      {21, 111},
      {kOrion, 122},
      {kOrion, 107},
      {31, 49},
      {31, 50},
  }};
  int labelled = 0;
  for (int index = 1; index <= StarCount; ++index) {
    const uint8_t letter = StarCatalogue[index].letter;
    labelled += letter != kNoLetter && GreekRank(letter) < 0;
  }
  // The pairs in kLabels are all different, so finding each of them below while the total is 8
  // leaves no room for another label.
  EXPECT_EQ(labelled, static_cast<int>(kLabels.size()));
  for (const Label& label : kLabels) {
    EXPECT_NE(LetteredStar(label.constellation, label.letter), 0)
        << "constellation " << label.constellation << " letter " << int{label.letter};
  }
}

TEST(StarCatalogue, MarksStandOnTheNamedStars) {
  struct LetteredMark {
    int constellation;
    uint8_t letter;
    uint8_t mark;
  };
  constexpr std::array<LetteredMark, 15> kLetteredMarks = {{
      {14, 238, 2},
      {30, 231, 2},
      {kOrion, 224, 2},
      {73, 224, 2},
      {14, 225, 1},
      {19, 225, 1},
      {30, 224, 1},
      {30, 225, 1},
      {38, 225, 1},
      {46, 224, 1},
      {kOrion, 225, 1},
      {kOrion, 231, 1},
      {kOrion, 238, 1},
      {kOrion, 122, 1},
      {86, 224, 1},
  }};
  struct PlacedMark {
    int constellation;
    long double raHours;
    long double decDegrees;
  };
  // These stars have no letter to look up. The last two share a position because Argo repeats
  // Vela, so that star is counted twice.
  constexpr std::array<PlacedMark, 5> kPlacedMarks = {{
      {20, 20.467L, 62.874L},
      {73, 17.521L, -36.970L},
      {83, 13.825L, 49.591L},
      {kVela, 9.971L, -54.706L},
      {kArgoConstellation, 9.971L, -54.706L},
  }};
  std::array<int, kHighestMark + 1> marks{};
  for (int index = 1; index <= StarCount; ++index) ++marks[StarCatalogue[index].mark];
  // Eleven lettered and five placed stars carry mark 1, and four lettered ones carry mark 2. With
  // these totals, no star outside the two lists can be marked.
  EXPECT_EQ(marks[1], 16);
  EXPECT_EQ(marks[2], 4);
  for (const LetteredMark& named : kLetteredMarks) {
    const int index = LetteredStar(named.constellation, named.letter);
    // Stops here when the letter is missing, since 0 is not a star's index.
    ASSERT_NE(index, 0) << "constellation " << named.constellation;
    EXPECT_EQ(StarCatalogue[index].mark, named.mark) << "index " << index;
  }
  for (const PlacedMark& named : kPlacedMarks) {
    const int index = NearestStar(named.constellation, named.raHours, named.decDegrees);
    // NearestStar returns some entry of the run however far off it is, so the missing letter and
    // the mark have to confirm the match.
    EXPECT_EQ(StarCatalogue[index].letter, kNoLetter) << "index " << index;
    EXPECT_EQ(StarCatalogue[index].mark, 1) << "index " << index;
  }
}

// The samples include both ends of the catalogue, and 135 with its Argo copy 818. Magnitudes are
// in hundredths: -143 is -1.43.
TEST(StarCatalogue, FixedEntriesHoldTheirValues) {
  struct Entry {
    int index;
    long double raHours;
    long double decDegrees;
    int16_t magnitude100;
    uint8_t mark;
    uint8_t constellation;
    uint8_t letter;
  };
  constexpr std::array<Entry, 8> kEntries = {{
      {1, 0.112L, 28.929L, 206, 0, 1, 224},
      {111, 6.733L, -16.667L, -143, 0, 14, 224},
      {135, 6.459L, -52.206L, -73, 0, 17, 224},
      {271, 21.700L, 51.440L, 500, 0, 31, 49},
      {519, 5.920L, 7.790L, 5, 2, 60, 224},
      {525, 5.790L, -9.410L, 206, 0, 60, 107},
      {818, 6.459L, -52.206L, -73, 0, 89, 224},
      {864, 9.062L, -47.471L, 400, 0, 89, 32},
  }};
  for (const Entry& expected : kEntries) {
    SCOPED_TRACE(expected.index);
    const StarRecord& star = StarCatalogue[expected.index];
    // Stored reals are the rounded literals, so equality is exact.
    EXPECT_EQ(star.raHours, Real(expected.raHours));
    EXPECT_EQ(star.decDegrees, Real(expected.decDegrees));
    EXPECT_EQ(star.magnitude100, expected.magnitude100);
    EXPECT_EQ(star.mark, expected.mark);
    EXPECT_EQ(star.constellation, expected.constellation);
    EXPECT_EQ(star.letter, expected.letter);
  }
}

}  // namespace

// The built-in star catalogue: 864 stars grouped by constellation, embedded at build time from
// data/stars.csv.
#pragma once

#include <array>
#include <cstdint>

#include "astro/real.h"

constexpr int StarCount = 864;
constexpr int ConstellationCount = 89;  // the 88 modern constellations, then Argo
constexpr int kArgoConstellation = 89;
constexpr int16_t kBrightestMagnitude100 = -143;
constexpr int16_t kFaintestMagnitude100 = 570;
constexpr uint8_t kHighestMark = 2;
constexpr uint8_t kNoLetter = 32;  // a space: no label

// One catalogue star.
struct StarRecord {
  Real raHours;           // right ascension in hours, 0 <= value < 24
  Real decDegrees;        // declination in degrees, north positive, -90..90
  int16_t magnitude100;   // visual magnitude times 100, within the two magnitude limits above
  uint8_t mark;           // 0..kHighestMark; carried along, read by nothing
  uint8_t constellation;  // 1..ConstellationCount
  uint8_t letter;         // code page 437 label drawn beside the star, or kNoLetter
};

// The catalogue entries, indexed 1..StarCount.
struct StarTable {
  std::array<StarRecord, StarCount> entries;

  const StarRecord& operator[](int index) const { return entries[index - 1]; }
};

// Read-only catalogue indexed 1..StarCount: StarCatalogue[i] returns const StarRecord&. Its
// reals are rounded when the program starts, so no static initialiser may read it.
extern const StarTable StarCatalogue;

// Returns the first catalogue index (1..StarCount) of the constellation's run, or 0 when there
// is none. The run goes on while the entries carry the same constellation number.
int FirstStarOf(int constellation);

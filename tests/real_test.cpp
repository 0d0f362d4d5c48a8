// Tests of the stored real: 40 significant bits, ties to even, and the exponent range. The
// same tests run against both rounding paths (real_portable_test forces the frexp/ldexp one).
#include "astro/real.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr int kSignificantBits = 40;

long double Stored(long double x) {
  return static_cast<long double>(Real(x));
}

TEST(RealTest, KeepsFortySignificantBits) {
  const long double tenth = Stored(0.1L);
  int exponent = 0;
  const long double scaled = std::ldexp(std::frexp(tenth, &exponent), kSignificantBits);
  EXPECT_EQ(scaled, std::trunc(scaled));
  EXPECT_NE(tenth, 0.1);  // the double has 53 bits
  EXPECT_LT(std::fabs(tenth - 0.1) / 0.1, std::ldexp(1.0L, -kSignificantBits));
}

TEST(RealTest, RoundsTiesToEvenAndCarries) {
  const long double ulp = std::ldexp(1.0L, -39);  // of values in [1, 2)
  struct Case {
    long double stored;
    long double expected;
  };
  const Case cases[] = {
      {1 + ulp / 2, 1},                      // tie, 1 is even
      {1 + 3 * ulp / 2, 1 + 2 * ulp},        // tie, 1 + 2 ulp is even
      {1 + ulp / 2 + ulp / 1024, 1 + ulp},   // just above the tie
      {-(1 + 3 * ulp / 2), -(1 + 2 * ulp)},  // negative tie
      {1 + ulp / 2 - ulp / 1024, 1},         // just below the tie
      {2 - ulp / 2, 2},                      // tie carried into the next binade
      {-(2 - ulp / 4), -2},                  // carried, negative
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.stored), c.expected) << c.stored;
}

TEST(RealTest, ExponentRange) {
  const long double smallest = std::ldexp(1.0L, -128);
  const long double largest = std::ldexp(2 - std::ldexp(1.0L, -39), 126);
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    long double stored;
    long double expected;
  };
  const Case cases[] = {
      {smallest, smallest},
      {smallest / 2, 0},
      {-1e-40L, 0},
      {std::numeric_limits<long double>::denorm_min(), 0},
      {largest, largest},
      {std::ldexp(1.0L, 127), inf},
      {-std::ldexp(1.0L, 127), -inf},
      {std::ldexp(2 - std::ldexp(1.0L, -41), 126), inf},  // rounds up out of the range
      {inf, inf},
      {-inf, -inf},
      {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.stored), c.expected) << c.stored;
  EXPECT_TRUE(std::isnan(Stored(std::numeric_limits<long double>::quiet_NaN())));
}

// For values spread over the whole range: the stored value has 40 significant bits, lies
// within half a unit of the last place, and an exact half goes to the even neighbour.
TEST(RealTest, NearestOfFortyBitsOverTheRange) {
  std::mt19937_64 random(48);
  std::uniform_int_distribution<int> exponents(-126, 126);
  std::uniform_real_distribution<long double> fractions(0.5L, 1.0L);
  for (int i = 0; i < 20000; ++i) {
    const int exponent = exponents(random);
    const long double x = std::ldexp(fractions(random), exponent) * (i % 2 ? -1 : 1);
    const long double stored = Stored(x);
    const long double unit = std::ldexp(1.0L, exponent - kSignificantBits);
    const long double units = stored / unit;
    ASSERT_EQ(units, std::trunc(units)) << x;
    const long double error = std::fabs(stored - x);
    ASSERT_LE(error, unit / 2) << x;
    if (error == unit / 2) {
      ASSERT_EQ(std::fmod(units, 2.0L), 0) << x;
    }
  }
}

// A double is stored as its value as long double is, over random bit patterns of every
// exponent: with the 13 dropped bits random, exactly a half (a tie), just below or above it.
TEST(RealTest, DoubleIsStoredAsItsLongDoubleValue) {
  constexpr uint64_t kDroppedMask = (uint64_t{1} << 13) - 1;
  constexpr uint64_t kHalf = uint64_t{1} << 12;
  const uint64_t dropped_cases[] = {kHalf, kHalf - 1, kHalf + 1, kDroppedMask, 0};
  std::mt19937_64 random(53);
  for (int i = 0; i < 50000; ++i) {
    uint64_t bits = random();
    if (i % 2 == 1) bits = (bits & ~kDroppedMask) | dropped_cases[(i / 2) % 5];
    const double x = std::bit_cast<double>(bits);
    const double stored = Real(x);
    const double reference = Real(static_cast<long double>(x));
    if (std::isnan(x)) {
      ASSERT_TRUE(std::isnan(stored)) << x;
      continue;
    }
    ASSERT_EQ(std::bit_cast<uint64_t>(stored), std::bit_cast<uint64_t>(reference)) << x;
  }
  for (const double x : {std::numeric_limits<double>::denorm_min(), std::ldexp(1.0, -128),
                         std::ldexp(1.0, -129), std::ldexp(1.0, 127), -0.0, 0.0}) {
    EXPECT_EQ(static_cast<double>(Real(x)), static_cast<double>(Real(static_cast<long double>(x))))
        << x;
  }
}

TEST(RealTest, NearRoundingBoundaryCountsUnitsOfTheDouble) {
  const double ulp = std::ldexp(1.0, -52);   // of a double in [1, 2)
  const double half = std::ldexp(1.0, -40);  // half a unit of a stored real there
  struct Case {
    double x;
    bool near;
  } cases[] = {
      {1 + half, true},
      {1 + half + 2 * ulp, true},
      {1 + half - 2 * ulp, true},
      {1 + half + 3 * ulp, false},
      {1, false},
      {1 + 2 * half, false},
      {-(1 + 3 * half), true},
  };
  for (const Case& c : cases) EXPECT_EQ(NearRoundingBoundary(c.x, 2), c.near) << c.x;
}

}  // namespace

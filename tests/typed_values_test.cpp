// Every text that fits a number field, typed into the panel, stored and drawn: the value
// rules keep day, month, hour and minute in range, every other number is stored as typed, and
// every drawing ends without a fault (run under the sanitizers, this is the proof).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "graphics_fixture.h"
#include "screen/scan_codes.h"
#include "settings/settings.h"
#include "shell/command_loop.h"
#include "shell/display.h"

namespace {

// Wraps a value into first..first + span - 1 as the panel does: one lift from below (the lower
// bound included or not), then steps down while above.
int32_t Wrapped(int32_t value, bool lift_at_zero, int32_t span, int32_t last) {
  if (value < 0 || (lift_at_zero && value == 0)) value += span;
  while (value > last) value -= span;
  return value;
}

struct NumberField {
  const char* name;
  int number;  // CurrentField
  int width;
  std::function<long double()> stored;
  std::function<int32_t(int32_t)> rule;
};

void PrintTo(const NumberField& field, std::ostream* out) {
  *out << field.name;
}

int32_t AsTyped(int32_t value) {
  return value;
}

const NumberField kFields[] = {
    {"latitude", 0, 3, [] { return Settings.Latitude; }, AsTyped},
    {"day", 1, 2, [] { return Settings.Day; }, [](int32_t v) { return Wrapped(v, true, 31, 31); }},
    {"month", 2, 2, [] { return Settings.Month; },
     [](int32_t v) { return Wrapped(v, true, 12, 12); }},
    {"year", 3, 5, [] { return Settings.Year; }, AsTyped},
    {"hour", 4, 2, [] { return Settings.Hour; },
     [](int32_t v) { return Wrapped(v, false, 24, 23); }},
    {"minute", 5, 2, [] { return Settings.Minute; },
     [](int32_t v) { return Wrapped(v, false, 60, 59); }},
    {"focus", 6, 5, [] { return Settings.Focus; }, AsTyped},
    {"view direction", 7, 3, [] { return Settings.ViewDirection; }, AsTyped},
    {"view height", 8, 3, [] { return Settings.ViewHeight; }, AsTyped},
    {"step years", 14, 4, [] { return Settings.StepYears; }, AsTyped},
    {"step months", 15, 2, [] { return Settings.StepMonths; }, AsTyped},
    {"step days", 16, 2, [] { return Settings.StepDays; }, AsTyped},
    {"step hours", 17, 2, [] { return Settings.StepHours; }, AsTyped},
    {"step minutes", 18, 2, [] { return Settings.StepMinutes; }, AsTyped},
};

// The lowest and highest number a field of the width holds, its sign included.
int32_t Lowest(int width) {
  return -static_cast<int32_t>(std::pow(10, width - 1) - 1);
}
int32_t Highest(int width) {
  return static_cast<int32_t>(std::pow(10, width) - 1);
}

class TypedValuesTest : public ::testing::TestWithParam<NumberField> {};

// From the latitude field, where every drawing returns: Tab to the field, the text padded with
// blanks to the field's width, D to store and draw; then a check of the stored value.
TEST_P(TypedValuesTest, EveryTextIsStoredByItsRuleAndDrawn) {
  const NumberField& field = GetParam();
  HeadlessBackend backend;
  StartGraphicsScreen(backend, 3, 1);  // two pages: every field exists
  int32_t values = 0;
  for (int32_t value = Lowest(field.width); value <= Highest(field.width); ++value, ++values) {
    std::string text = std::to_string(value);
    text.resize(field.width, ' ');
    backend.Type(std::string(field.number, '\t') + text + "d");
    backend.Then([&field, value] {
      const long double stored = field.stored();
      ASSERT_EQ(stored, field.rule(value)) << field.name << " typed as " << value;
    });
  }
  backend.Extended(kScanEnd);
  CommandLoop();
  EXPECT_TRUE(backend.ScriptDone());
  EXPECT_EQ(PageCounter, values) << "a drawing for every value";
}

INSTANTIATE_TEST_SUITE_P(NumberFields, TypedValuesTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace

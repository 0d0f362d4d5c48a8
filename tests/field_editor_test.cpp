// Tests of the field editor: typed keys in the panel fields, the values stored into the
// settings, what the panel shows, and the moves between fields in both field sets.
#include "settings/field_editor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics_fixture.h"
#include "screen/backend.h"
#include "screen/headless.h"
#include "screen/scan_codes.h"
#include "screen_reading.h"
#include "settings/field_handlers.h"
#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "settings/settings.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

namespace {

using FieldHandler = void (*)(int16_t colour);

// The tests expect an active field in this colour while its handler waits for keys, so a field
// that reads back green has not been left yet.
constexpr int16_t kGreen = 2;

// The graphics screen with the panel and default settings (clock 1 Jan 2000, 22:00): 640 x 480
// with one page and the reduced field set, or 640 x 350 with two pages and the full set.
struct PanelScreen {
  // The backend member is built before this body runs, although it is declared below it, so it can
  // be handed to the graphics start here. A test makes a new PanelScreen for each case because
  // handlers change the settings and the panel rows, and a case counts on the starting values.
  explicit PanelScreen(bool paging) {
    StartGraphicsScreen(backend, paging ? 3 : 9, paging ? 1 : 2);
    SetDefaultColour();
  }
  HeadlessBackend backend;
};

struct Key {
  const char* name;
  uint8_t code;  // character, or scan code when extended
  bool extended;
  // The value a test expects in KeyCode once this key has ended a field.
  int16_t keyCode;
};

// Queues one key in the form its kind needs: an extended key goes in as a scan code, a plain one
// as a string of one character. The handler reads it only when it runs later.
void Press(HeadlessBackend& backend, const Key& key) {
  if (key.extended) {
    backend.Extended(key.code);
  } else {
    backend.Type(std::string(1, static_cast<char>(key.code)));
  }
}

// The keys that must end both number and yes/no fields. Capital and small letters have separate
// entries because KeyCode has to keep the case that was typed: "d" ends a field with 'd', not 'D'.
constexpr Key kCommandKeys[] = {
    {"Tab", '\t', false, kKeyTab},
    {"Enter", '\r', false, kKeyEnter},
    {"D", 'D', false, 'D'},
    {"F", 'F', false, 'F'},
    {"d", 'd', false, 'd'},
    {"f", 'f', false, 'f'},
    {"Shift-Tab", kScanShiftTab, true, kKeyShiftTab},
    {"F1", kScanF1, true, kKeyF1},
    {"F2", kScanF2, true, kKeyF2},
    {"Up", kScanUp, true, kKeyUp},
    {"Left", kScanLeft, true, kKeyLeft},
    {"Right", kScanRight, true, kKeyRight},
    {"End", kScanEnd, true, kKeyEnd},
    {"Down", kScanDown, true, kKeyDown},
    {"Del", kScanDel, true, kKeyDel},
};

// Returns the row itself, not a copy, so a caller that needs the text from before an edit must
// copy it first. A row number other than 23 or 24 gives row 25. Field columns count from 1 and
// string positions from 0, hence the "- 1" wherever a row is indexed by a column.
std::string& RowString(int row) {
  if (row == 23) return PanelRow23;
  if (row == 24) return PanelRow24;
  return PanelRow25;
}

// The colour of the first non-blank cell of a field, 0 when all are blank.
int FieldColour(const PanelField& cells) {
  // The last column belongs to the field. Blank cells are skipped because they give colour 0: for
  // "52 " the answer comes from the "5", and for " 500 " from the second cell.
  for (int column = cells.first; column <= cells.last; ++column) {
    if (const int colour = CellColour(column, cells.row); colour != 0) return colour;
  }
  return 0;
}

// Reads the field back from the screen, while RowString gives the text held in memory. The tests
// compare both, so a change made in the row but not drawn, or drawn but not kept, is noticed.
std::string ShownText(const PanelField& cells) {
  return CellText(cells.row, cells.first, cells.last);
}

// The panel drawn at start-up shows the initial settings: every field of the rows parses as the
// editor reads it and holds the value the settings start with, on the screen as in the rows.
TEST(PanelFields, StartUpPanelShowsTheInitialSettings) {
  for (const bool paging : {false, true}) {
    SCOPED_TRACE(paging ? "two pages" : "one page");
    PanelScreen screen(paging);
    const SettingsRecord& s = Settings;
    // The settings have integer and bool members, and a braced list of long double refuses such
    // values as narrowing. Passing them through a parameter converts them first.
    const auto v = [](long double value) { return value; };  // every field as one type
    // Listed in order of field number, since the loop uses one index for this array and for
    // kPanelFields. A new field must take the same place in both.
    const long double initial[kFullFieldCount] = {v(s.Latitude),       v(s.Day),
                                                  v(s.Month),          v(s.Year),
                                                  v(s.Hour),           v(s.Minute),
                                                  v(s.Focus),          v(s.ViewDirection),
                                                  v(s.ViewHeight),     v(s.LinearProjection),
                                                  v(s.ShowSun),        v(s.ShowPlanets),
                                                  v(s.AutomaticSteps), v(s.RealTime),
                                                  v(s.StepYears),      v(s.StepMonths),
                                                  v(s.StepDays),       v(s.StepHours),
                                                  v(s.StepMinutes)};
    // With one page only the reduced set is checked. The full set has further fields, from 12 on,
    // for the automatic steps, real time and the step sizes.
    const uint8_t fields = paging ? kFullFieldCount : kReducedFieldCount;
    for (uint8_t field = 0; field < fields; ++field) {
      SCOPED_TRACE(static_cast<int>(field));
      const PanelField& f = kPanelFields[field];
      const std::string& row = RowString(f.row);
      const std::string text = row.substr(static_cast<size_t>(f.first - 1), FieldWidth(f));
      EXPECT_EQ(ShownText(f), text);
      // The fields in this range hold a letter instead of a number, so they are compared as "Y" or
      // "N" and must skip the number parser below.
      if (field >= kLinearProjectionField && field <= kRealTimeField) {
        EXPECT_EQ(text, initial[field] != 0 ? "Y" : "N");
        continue;
      }
      int32_t value = 0;
      EXPECT_TRUE(ParseFieldNumber(row, f.first, FieldWidth(f), value)) << "'" << text << "'";
      EXPECT_EQ(value, initial[field]);
    }
  }
}

// Every handler: its field turns green, full-width text typed, "D" ends it; then the store,
// CurrentField, the shown text and the rest of the row unchanged.
TEST(FieldHandlers, EachFieldEditsItsCellsAndStoresItsValue) {
  struct Case {
    FieldHandler handler;
    uint8_t number;
    const char* typed;
    // A function instead of a pointer to member, because the settings read here have different
    // types. Each lambda captures nothing, so it converts to this plain pointer, and its result is
    // widened to long double for one common comparison.
    long double (*stored)();
    long double expected;
    const char* shown;
  };
  // The typed text is as wide as the field, so nothing of the old content is left in it. Typed and
  // expected values differ where a clock field wraps: day -3 becomes 31 - 3 = 28, and hour -5
  // becomes 24 - 5 = 19.
  const Case cases[] = {
      {EditLatitude, 0, "-12", []() -> long double { return Settings.Latitude; }, -12, "-12"},
      {EditDay, 1, "-3", []() -> long double { return Settings.Day; }, 28, "28"},
      {EditMonth, 2, "11", []() -> long double { return Settings.Month; }, 11, "11"},
      {EditYear, 3, "-4713", []() -> long double { return Settings.Year; }, -4713, "-4713"},
      {EditHour, 4, "-5", []() -> long double { return Settings.Hour; }, 19, "19"},
      {EditMinute, 5, "45", []() -> long double { return Settings.Minute; }, 45, "45"},
      {EditFocus, 6, "12345", []() -> long double { return Settings.Focus; }, 12345, "12345"},
      {EditViewDirection, 7, "270", []() -> long double { return Settings.ViewDirection; }, 270,
       "270"},
      {EditViewHeight, 8, "-30", []() -> long double { return Settings.ViewHeight; }, -30, "-30"},
      {EditLinearProjection, 9, "n", []() -> long double { return Settings.LinearProjection; }, 0,
       "N"},
      {EditSun, 10, "n", []() -> long double { return Settings.ShowSun; }, 0, "N"},
      {EditPlanets, 11, "n", []() -> long double { return Settings.ShowPlanets; }, 0, "N"},
      {EditAutomaticSteps, 12, "y", []() -> long double { return Settings.AutomaticSteps; }, 1,
       "Y"},
      {EditRealTime, 13, "y", []() -> long double { return Settings.RealTime; }, 1, "Y"},
      {EditStepYears, 14, "-999", []() -> long double { return Settings.StepYears; }, -999, "-999"},
      // The step sizes are stored as typed, without wrapping.
      {EditStepMonths, 15, "-9", []() -> long double { return Settings.StepMonths; }, -9, "-9"},
      {EditStepDays, 16, "15", []() -> long double { return Settings.StepDays; }, 15, "15"},
      {EditStepHours, 17, "-2", []() -> long double { return Settings.StepHours; }, -2, "-2"},
      {EditStepMinutes, 18, "30", []() -> long double { return Settings.StepMinutes; }, 30, "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.number));
    // The full set is needed because the cases go on past field 11, the last one of the reduced
    // set.
    PanelScreen screen(true);
    const PanelField& cells = kPanelFields[c.number];
    // This copy must be taken before the handler runs, as the handler changes the row in place.
    // Only the cells of the field are then replaced, so the later comparison also shows that the
    // neighbouring fields were left alone.
    std::string expected_row = RowString(cells.row);
    expected_row.replace(cells.first - 1, cells.last - cells.first + 1, c.shown);
    // The whole script is queued before the handler is called. The check stands ahead of the first
    // key, so it runs when the handler is already waiting and the field is active. The script has
    // to hold a key that ends the field, or the handler would ask for more keys than there are.
    screen.backend.Then([&] { EXPECT_EQ(FieldColour(cells), kGreen); }).Type(c.typed).Type("D");
    c.handler(kDefaultColour);
    // 68 is the character code of "D", the key that ended the field.
    EXPECT_EQ(KeyCode, 68);
    EXPECT_EQ(CurrentField, c.number);
    EXPECT_EQ(c.stored(), c.expected);
    EXPECT_EQ(RowString(cells.row), expected_row);
    EXPECT_EQ(ShownText(cells), c.shown);
    // On leaving, the field is drawn again in the colour passed to the handler.
    EXPECT_EQ(FieldColour(cells), kDefaultColour);
  }
}

// Latitude field holding "52 ": overwriting from the left, Backspace, Esc and ignored keys.
TEST(FieldHandlers, LatitudeKeysGiveTheStoredValue) {
  struct Case {
    const char* keys;  // ended by Tab
    int16_t stored;
    const char* shown;
  };
  // Each case starts from "52 ". For "1234" the field goes "12 ", "12 ", "123", "124", because the
  // position stops at the third character. For "45\b6" it goes "42 ", "45 ", "4  ", "46 ". The
  // literal with Esc followed by 7 is split in two because a hex escape takes in all hex digits
  // after it and would swallow the 7.
  const Case cases[] = {
      {"4\t", 42, "42 "},  // only the first character is replaced
      {"4 \t", 4, "4  "},
      {"-5\t", -5, "-5 "},
      {"1234\t", 124, "124"},  // the last position keeps being replaced
      {"   \t", 0, "   "},
      {"\t", 52, "52 "},
      {"\b4\t", 42, "42 "},  // Backspace at the first position does nothing
      {"45\b\t", 4, "4  "},
      {"45\b6\t", 46, "46 "},  // the position is back on the second character
      {"4\b\t", 2, "2  "},     // the rest of the field moves left
      {"123\b\t", 13, "13 "},  // at the last position Backspace removes the one before it
      {"9\x1b\t", 52, "52 "},  // Esc brings back the text of entry
      {"9\x1b"
       "7\t",
       57, "57 "},             // and keeps the position
      {"xGgHh\t", 52, "52 "},  // letters are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PanelScreen screen(false);
    screen.backend.Type(c.keys);
    EditLatitude(kDefaultColour);
    EXPECT_EQ(KeyCode, 9);
    EXPECT_EQ(Settings.Latitude, c.stored);
    // Offset 10 is column 11, where the latitude field begins in row 23.
    EXPECT_EQ(PanelRow23.substr(10, 3), c.shown);
    EXPECT_EQ(ShownText(kPanelFields[0]), c.shown);
    // Neither ignored keys nor a Backspace at the first position may ring; the bell is kept for
    // text that does not parse.
    EXPECT_EQ(screen.backend.bellCount, 0);
  }
}

TEST(FieldHandlers, EscShowsTheEntryTextAgainAndEditingGoesOn) {
  PanelScreen screen(false);
  // Checks placed between keys see the field in the middle of editing: the first runs after "98"
  // has been handled and before Esc is read, the second before the closing Tab.
  screen.backend.Type("98")
      .Then([] { EXPECT_EQ(ShownText(kPanelFields[0]), "98 "); })
      .Type("\x1b")
      .Then([] {
        EXPECT_EQ(ShownText(kPanelFields[0]), "52 ");
        // Still green, so Esc has restored the text without ending the field.
        EXPECT_EQ(FieldColour(kPanelFields[0]), kGreen);
      })
      .Type("\t");
  EditLatitude(kDefaultColour);
  EXPECT_EQ(Settings.Latitude, 52);
}

TEST(FieldHandlers, DayMonthHourMinuteWrapAndShowTwoDigits) {
  struct Case {
    FieldHandler handler;
    // A pointer to member is enough here because these four settings share the type int16_t.
    int16_t SettingsRecord::*stored;
    int firstColumn;
    const char* typed;
    int16_t expected;
    const char* shown;
  };
  // Days and months wrap from 1, hours and minutes from 0. Day 99 gives 99 - 3 * 31 = 6 and day 0
  // gives 31; month 99 gives 99 - 8 * 12 = 3; hour 99 gives 99 - 4 * 24 = 3; minute 99 gives 39.
  // The blank in "0 " and "5 " overwrites the old second digit, which would otherwise become part
  // of the number.
  const Case cases[] = {
      {EditDay, &SettingsRecord::Day, 27, "0 ", 31, "31"},
      {EditDay, &SettingsRecord::Day, 27, "-1", 30, "30"},
      {EditDay, &SettingsRecord::Day, 27, "-9", 22, "22"},
      {EditDay, &SettingsRecord::Day, 27, "32", 1, "01"},
      {EditDay, &SettingsRecord::Day, 27, "99", 6, "06"},
      {EditDay, &SettingsRecord::Day, 27, "5 ", 5, "05"},
      {EditMonth, &SettingsRecord::Month, 30, "0 ", 12, "12"},
      {EditMonth, &SettingsRecord::Month, 30, "-1", 11, "11"},
      {EditMonth, &SettingsRecord::Month, 30, "13", 1, "01"},
      {EditMonth, &SettingsRecord::Month, 30, "99", 3, "03"},
      {EditHour, &SettingsRecord::Hour, 46, "-1", 23, "23"},
      {EditHour, &SettingsRecord::Hour, 46, "24", 0, "00"},
      {EditHour, &SettingsRecord::Hour, 46, "99", 3, "03"},
      {EditMinute, &SettingsRecord::Minute, 49, "-1", 59, "59"},
      {EditMinute, &SettingsRecord::Minute, 49, "60", 0, "00"},
      {EditMinute, &SettingsRecord::Minute, 49, "99", 39, "39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstColumn) + " " + c.typed);
    PanelScreen screen(false);
    screen.backend.Type(c.typed).Type("\t");
    c.handler(kDefaultColour);
    EXPECT_EQ(Settings.*c.stored, c.expected);
    // The wrapped value is written back into the row with a leading zero, so the text can differ
    // from what was typed, unlike in the year field.
    EXPECT_EQ(PanelRow23.substr(c.firstColumn - 1, 2), c.shown);
    EXPECT_EQ(CellText(23, c.firstColumn, c.firstColumn + 1), c.shown);
  }
}

// The year field keeps its text as typed.
TEST(FieldHandlers, YearKeepsTheTypedText) {
  struct Case {
    const char* typed;
    int32_t stored;
    const char* shown;
  };
  // Text is typed over "2000 ", so a single "7" leaves "7000 " and stores 7000. A blank field or a
  // lone minus counts as 0. The value 99999 does not fit in 16 bits, so the year needs a wider
  // type than the other clock fields.
  const Case cases[] = {
      {"02025", 2025, "02025"},  {"     ", 0, "     "},     {"-    ", 0, "-    "},
      {"-9999", -9999, "-9999"}, {"99999", 99999, "99999"}, {"7", 7000, "7000 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PanelScreen screen(false);
    screen.backend.Type(c.typed).Type("\t");
    EditYear(kDefaultColour);
    EXPECT_EQ(Settings.Year, c.stored);
    EXPECT_EQ(PanelRow23.substr(32, 5), c.shown);
    EXPECT_EQ(ShownText(kPanelFields[3]), c.shown);
  }
}

// A text that does not parse: every exit key (the highlight key too) rings the bell and the
// field stays active; nothing is stored.
TEST(FieldHandlers, TextThatDoesNotParseRingsAndStaysActive) {
  struct Case {
    const char* typed;
    const char* shown;  // over the year "2000 "
  };
  // The old digits behind the typed text stay and are judged with it: "5-" over "2000 " becomes
  // "5-00 ", which has a minus after a digit and does not parse.
  const Case cases[] = {{"5-", "5-00 "}, {" 5", " 500 "}, {"12 3", "12 3 "}, {"--", "--00 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PanelScreen screen(false);
    HeadlessBackend& b = screen.backend;
    // Tab, "F" and F1 each try to leave and are each refused, which makes the three rings counted
    // in the check. The check runs inside the script because the field is still being edited at
    // that point.
    b.Type(c.typed).Type("\tF").Extended(kScanF1).Then([&] {
      EXPECT_EQ(b.bellCount, 3);
      EXPECT_EQ(ShownText(kPanelFields[3]), c.shown);
      EXPECT_EQ(FieldColour(kPanelFields[3]), kGreen);
      EXPECT_EQ(Settings.Year, 2000);
    });
    // Esc has to come before the last Tab: it brings back "2000 ", which parses, so the Tab can
    // end the field. Without it the Tab would ring again and the script would run out.
    b.Type("\x1b\t");
    EditYear(kDefaultColour);
    // Still three, so the Tab that ended the field did not ring.
    EXPECT_EQ(b.bellCount, 3);
    EXPECT_EQ(KeyCode, 9);
    EXPECT_EQ(Settings.Year, 2000);
    EXPECT_EQ(PanelRow23.substr(32, 5), "2000 ");
  }
}

TEST(FieldHandlers, NumberFieldEndsOnEveryCommandKeyWhenItParses) {
  for (const Key& key : kCommandKeys) {
    SCOPED_TRACE(key.name);
    PanelScreen screen(false);
    // Over "52 " this makes "42 ", which parses; a number field refuses to end on a command key
    // otherwise.
    screen.backend.Type("4");
    Press(screen.backend, key);
    EditLatitude(kDefaultColour);
    EXPECT_EQ(KeyCode, key.keyCode);
    EXPECT_EQ(Settings.Latitude, 42);
  }
}

// A yes/no field has no text that can fail to parse, so a command key ends it at once. The letters
// D and F must work here too, although other letters are ignored.
TEST(FieldHandlers, YesNoFieldEndsOnEveryCommandKey) {
  for (const Key& key : kCommandKeys) {
    SCOPED_TRACE(key.name);
    PanelScreen screen(false);
    screen.backend.Type("n");
    Press(screen.backend, key);
    EditSun(kDefaultColour);
    EXPECT_EQ(KeyCode, key.keyCode);
    EXPECT_FALSE(Settings.ShowSun);
  }
}

TEST(FieldHandlers, OtherExtendedKeysAreIgnored) {
  PanelScreen screen(false);
  HeadlessBackend& b = screen.backend;
  // These keys come after a typed digit, so a key that moved the position, changed the text or
  // ended the field would show up in the stored 42 or in KeyCode.
  b.Type("4").Extended(kScanIns).Extended(kScanF3).Extended(kScanF4).Extended(kScanHome);
  b.Type("\t");
  EditLatitude(kDefaultColour);
  EXPECT_EQ(KeyCode, 9);
  EXPECT_EQ(Settings.Latitude, 42);
  // The first handler has used up its keys, so the script can be continued for a second one on the
  // same screen.
  b.Type("y").Extended(kScanIns).Extended(kScanF3).Type("\t");
  EditPlanets(kDefaultColour);
  EXPECT_EQ(KeyCode, 9);
  EXPECT_TRUE(Settings.ShowPlanets);
}

TEST(FieldHandlers, YesNoLettersAreShownAsCapitals) {
  struct Case {
    FieldHandler handler;
    bool SettingsRecord::*flag;
    uint8_t number;
    const char* keys;  // ended by Tab
    bool stored;
    char shown;
  };
  // A Tab alone keeps the starting value, "Y" for the projection and "N" for the automatic steps.
  // With several letters the last one counts. Esc does not bring back the old letter as it does in
  // number fields: after "n" and Esc the field stays "N".
  const Case cases[] = {
      {EditLinearProjection, &SettingsRecord::LinearProjection, 9, "n\t", false, 'N'},
      {EditLinearProjection, &SettingsRecord::LinearProjection, 9, "N\t", false, 'N'},
      {EditLinearProjection, &SettingsRecord::LinearProjection, 9, "ny\t", true, 'Y'},
      {EditLinearProjection, &SettingsRecord::LinearProjection, 9, "\t", true, 'Y'},
      // Esc, Backspace, digits and other letters are ignored.
      {EditLinearProjection, &SettingsRecord::LinearProjection, 9, "n\x1b\b5 x\t", false, 'N'},
      {EditAutomaticSteps, &SettingsRecord::AutomaticSteps, 12, "y\t", true, 'Y'},
      {EditAutomaticSteps, &SettingsRecord::AutomaticSteps, 12, "\t", false, 'N'},
      {EditRealTime, &SettingsRecord::RealTime, 13, "Yn\t", false, 'N'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.keys);
    // Fields 12 and 13 exist only in the full set.
    PanelScreen screen(true);
    const PanelField& cells = kPanelFields[c.number];
    screen.backend.Type(c.keys);
    c.handler(kDefaultColour);
    EXPECT_EQ(Settings.*c.flag, c.stored);
    EXPECT_EQ(RowString(cells.row)[cells.first - 1], c.shown);
    EXPECT_EQ(ShownText(cells), std::string(1, c.shown));
    EXPECT_EQ(CurrentField, c.number);
  }
}

TEST(FieldHandlers, RadianTwinsFollowTheDegrees) {
  PanelScreen screen(false);
  screen.backend.Type("-12\t");
  EditLatitude(kDefaultColour);
  // Minus 12 degrees is -12 * pi / 180 = -0.2094 radians. The handler must renew the radian value
  // together with the degrees, or the two would disagree.
  EXPECT_NEAR(Settings.LatitudeRad, -0.20943951023931953L, 1e-11);
  // The blank clears the third character, so that nothing of the old view height is read along
  // with 90.
  screen.backend.Type("90 \t");
  EditViewHeight(kDefaultColour);
  EXPECT_NEAR(Settings.ViewHeightRad, 1.5707963267948966L, 1e-11);
}

TEST(FieldNavigation, MovesWrapWithinTheFieldSet) {
  using Move = void (*)(uint8_t&, int16_t&);
  struct Case {
    bool paging;
    Move move;
    uint8_t from;
    uint8_t to;
  };
  // The last field is 11 in the reduced set and 18 in the full one. Moving on from it leads to 0,
  // and moving back from 0 leads to it.
  const Case cases[] = {
      {false, NextFieldReduced, 3, 4},     {false, PreviousFieldReduced, 5, 4},
      {false, NextFieldReduced, 11, 0},    {false, PreviousFieldReduced, 0, 11},
      {false, PreviousFieldReduced, 1, 0},  // the pair the command loop starts with
      {true, NextFieldFull, 11, 12},       {true, PreviousFieldFull, 12, 11},
      {true, NextFieldFull, 18, 0},        {true, PreviousFieldFull, 0, 18},
      {true, PreviousFieldFull, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.paging) + " " + std::to_string(c.from));
    PanelScreen screen(c.paging);
    const PanelField& cells = kPanelFields[c.to];
    // A move also runs the handler of the field it reaches, so a Tab must be waiting to end that
    // handler. Finding the target field green shows that the right handler was started.
    screen.backend.Then([&] { EXPECT_EQ(FieldColour(cells), kGreen); }).Type("\t");
    CurrentField = c.from;
    KeyCode = 9;
    // Both arguments are the shared variables themselves, passed by reference, so the move and the
    // handler it runs work on the same field number and key code.
    c.move(CurrentField, KeyCode);
    EXPECT_EQ(CurrentField, c.to);
    EXPECT_EQ(KeyCode, 9);
  }
}

TEST(FieldNavigation, FieldOutsideTheReducedSetRunsNoHandler) {
  PanelScreen screen(false);  // an empty script: reading a key would end the program
  // The first number past the reduced set. Neither move may change it or wrap it to a valid field.
  CurrentField = 12;
  KeyCode = 9;
  NextFieldReduced(CurrentField, KeyCode);
  PreviousFieldReduced(CurrentField, KeyCode);
  EXPECT_EQ(CurrentField, 12);
  EXPECT_EQ(KeyCode, 9);
}

// Both kinds of field return to the colour that was current when the move began.
TEST(FieldNavigation, FieldIsRedrawnInTheColourCurrentBeforeTheMove) {
  constexpr int16_t kYellow = 14;
  // From 5 the move reaches the focus, a number field, and from 8 the linear projection, a yes/no
  // field.
  for (const uint8_t from : {5, 8}) {
    SCOPED_TRACE(static_cast<int>(from));
    PanelScreen screen(false);
    // Set after the start-up, which chooses the default colour, and before the move, which has to
    // pick up the current colour and restore it.
    SetDrawColour(kYellow);
    screen.backend.Type("\t");
    CurrentField = from;
    NextFieldReduced(CurrentField, KeyCode);
    EXPECT_EQ(FieldColour(kPanelFields[from + 1]), kYellow);
  }
}

TEST(FieldEditor, ParseFieldNumberRules) {
  struct Case {
    const char* field;
    bool parses;
    int32_t value;
  };
  // A field parses as an optional minus, then digits, then blanks up to its end. So " 5 " fails on
  // its leading blank and "4 4" on the digit after a blank, while an empty field and a lone minus
  // both give 0.
  const Case cases[] = {
      {"52 ", true, 52}, {"-12", true, -12}, {"7  ", true, 7},  {"   ", true, 0},
      {"-  ", true, 0},  {" 5 ", false, 0},  {"5-1", false, 0}, {"--1", false, 0},
      {"4 4", false, 0}, {"- 5", false, 0},  {"1x ", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The field lies inside a longer text and is read from its own first character on.
    const std::string text = std::string("ab") + c.field + "9-";
    // None of the expected values is -1, so a parser that reports success without storing a number
    // is noticed.
    int32_t value = -1;
    // The field starts at position 3, counted from 1, and is 3 wide. In "ab-129-" that is "-12";
    // reading one character too many would give -129.
    EXPECT_EQ(ParseFieldNumber(text, 3, 3, value), c.parses);
    // After a failed parse the value is left unchecked, so callers should not rely on it.
    if (c.parses) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(FieldEditor, FormatNumberKeepsTheLastDigits) {
  struct Case {
    int32_t value;
    int16_t width;
    const char* text;
  };
  // The width includes the minus sign. Short numbers are filled with zeros behind the sign, so -5
  // in width 3 gives "-05". Long ones lose their leading digits but keep the sign, so -123 in
  // width 3 gives "-23".
  const Case cases[] = {
      {5, 2, "05"}, {0, 2, "00"}, {123, 2, "23"}, {7, 1, "7"}, {-5, 3, "-05"}, {-123, 3, "-23"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.width), c.text) << c.value << " " << c.width;
  }
}

}  // namespace

// The program shell: picture geometry, key codes, the sky cursor, the panel hiding, a run of the
// whole program from the title screen to its exit code, and the screen's text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/sun_planets.h"
#include "graphics_fixture.h"
#include "info/text_library.h"
#include "screen/backend.h"
#include "screen/crt.h"
#include "screen/modes.h"
#include "screen/scan_codes.h"
#include "screen_reading.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "shell/command_loop.h"
#include "shell/exit_codes.h"
#include "shell/key_reader.h"
#include "shell/program.h"
#include "shell/screen_text.h"
#include "shell/sky_cursor.h"
#include "shell/text_screens.h"
#include "sky/camera.h"
#include "sky/colour.h"
#include "sky/star_catalogue.h"

namespace {

// The expected columns depend on each other, so a new mode's row can be checked by hand. At 640 x
// 350, bottom is height + 1 = 307, centreX is (4 + 635) / 2 = 319.5 and centreY is 307 / 2 =
// 153.5. The rates are (635 - 4 - 2) / 36 = 17.4722 across and -(306 - 1) / 24 = -12.7083 down,
// negative because screen rows count downwards.
TEST(PictureGeometryTest, AllModes) {
  struct Case {
    int16_t w, h, height, left, right, bottom;
    double centreX, centreY, perMmX, perMmY;
  } cases[] = {
      {640, 350, 306, 4, 635, 307, 319.5, 153.5, 17.4722, -12.7083},
      {640, 480, 420, 4, 635, 421, 319.5, 210.5, 17.4722, -17.4583},
      {640, 200, 175, 4, 635, 176, 319.5, 88.0, 17.4722, -7.25},
      {640, 400, 350, 4, 635, 351, 319.5, 175.5, 17.4722, -14.5417},
      {720, 348, 309, 4, 714, 310, 359.0, 155.0, 19.6667, -12.8333},
      {720, 350, 308, 4, 714, 309, 359.0, 154.5, 19.6667, -12.7917},
  };
  for (const Case& c : cases) {
    const PictureGeometry g = ComputePictureGeometry(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(g.height, c.height);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.right, c.right);
    EXPECT_EQ(g.top, 0);
    EXPECT_EQ(g.bottom, c.bottom);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.centreX), c.centreX);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.centreY), c.centreY);
    // The table gives the rates to four decimals, so the tolerance is half a unit of the last one.
    // The centres are whole or half pixels, which a double holds exactly, and need no such margin.
    EXPECT_NEAR(static_cast<double>(g.pixelsPerMmX), c.perMmX, 5e-5);
    EXPECT_NEAR(static_cast<double>(g.pixelsPerMmY), c.perMmY, 5e-5);
  }
}

// The rule agrees with the page count of every mode the drivers offer.
TEST(PagingTest, TwoPagesExactlyWhereTheModeHasThem) {
  for (const ModeInfo& m : kModes) {
    EXPECT_EQ(ModeHasTwoPages(m.driver, m.mode), m.pages >= 2) << m.driver << "/" << m.mode;
  }
  // Two modes are also fixed by hand, because the loop would still pass if the rule and the table
  // were wrong in the same way.
  EXPECT_TRUE(ModeHasTwoPages(kEga, 1)) << "menu key 1";
  EXPECT_FALSE(ModeHasTwoPages(kVga, 2)) << "menu key 2";
}

// All keys are queued before the first is read, so the test also covers their order: an extended
// key that took one byte too few or too many would shift the codes after it.
TEST(KeyReaderTest, CharactersAndExtendedKeys) {
  HeadlessBackend backend;
  SetBackend(&backend);
  // A key left over from earlier would be read first and put the comparisons below out of step.
  ClearKeyBuffer();
  struct Case {
    bool extended;
    uint8_t code;
    int16_t keyCode;
  } cases[] = {{true, kScanF1, kKeyF1},
               {true, kScanF2, kKeyF2},
               {true, kScanF4, kKeyF4},
               {true, kScanShiftTab, kKeyShiftTab},
               {true, kScanDel, kKeyDel},
               {true, kScanEnd, kKeyEnd},
               {true, kScanIns, kKeyIns},
               {true, kScanUp, kKeyUp},
               {false, 'D', 'D'},
               {false, '\t', kKeyTab},
               {false, '\r', kKeyEnter},
               {false, '\x1b', kKeyEsc},
               {false, static_cast<uint8_t>(kKeyUp), kKeyUp}};  // character 200 equals Up
  // The braces make a one-character string of the code. Both branches are there for their effect
  // on the queue, and the value of the conditional is dropped.
  for (const Case& c : cases)
    c.extended ? backend.Extended(c.code) : backend.Type({static_cast<char>(c.code)});
  for (const Case& c : cases) {
    // None of the cases expects 0, so a read that stores nothing fails here instead of passing on
    // an old value.
    int16_t code = 0;
    ReadKeyCode(code);
    EXPECT_EQ(code, c.keyCode);
  }
}

// The key codes other parts of the system rely on.
TEST(KeyReaderTest, KeyCodesHoldTheirNumbers) {
  // An extended key's number is its PC scan code plus 128: F1 is 59 + 128 = 187 and Up is 72 + 128
  // = 200. Tab, Enter and Esc keep their character codes.
  struct Case {
    int16_t keyCode;
    int16_t number;
  } cases[] = {{kKeyF1, 187},  {kKeyF2, 188},  {kKeyF3, 189},       {kKeyF4, 190},
               {kKeyUp, 200},  {kKeyEnd, 207}, {kKeyShiftTab, 143}, {kKeyDel, 211},
               {kKeyIns, 210}, {kKeyTab, 9},   {kKeyEnter, 13},     {kKeyEsc, 27}};
  for (const Case& c : cases) EXPECT_EQ(c.keyCode, c.number);
}

// The cursor lives in globals such as CursorX and KeyCode, while the backend belongs to the
// fixture and is new for each test. A test must therefore call Start before it touches the cursor
// or the screen.
class CursorTest : public ::testing::Test {
 protected:
  void Start(int16_t driver, int16_t mode) { StartGraphicsScreen(backend_, driver, mode); }
  // Moves the cursor with one arrow key; the key read after the move is a harmless 'x'.
  void Move(uint8_t scan) {
    // MoveCursor reads the following key itself, so that key has to be queued before the call.
    backend_.Type("x");
    // The arrow goes straight into KeyCode, as if it had just been read, and does not pass through
    // the queue.
    KeyCode = ExtendedKey(scan);
    MoveCursor(CursorX, CursorY, KeyCode, CursorBackground);
    // The 'x' in KeyCode shows that the move took the queued key, so repeated moves do not pile
    // keys up.
    EXPECT_EQ(KeyCode, 'x');
  }
  HeadlessBackend backend_;
};

// The position is the top left corner of a cross 7 pixels wide. Its middle is 317 + 3 = 320 across
// and, on 640 x 480, 208 + 7 / 2 = 211 down, which is the picture centre (319.5, 210.5) rounded
// up.
TEST_F(CursorTest, StartsHiddenAtThePictureCentre) {
  struct Case {
    int16_t driver, mode, x, y, height;
  } cases[] = {{3, 1, 317, 152, 5}, {9, 2, 317, 208, 7}};
  for (const Case& c : cases) {
    Start(c.driver, c.mode);
    PlaceCursor();
    EXPECT_EQ(CursorX, c.x);
    EXPECT_EQ(CursorY, c.y);
    EXPECT_EQ(CursorHeight, c.height);
    // This pixel lies on the upright bar of the cross, so 0 means that placing the cursor has not
    // drawn it.
    EXPECT_EQ(GetPixel(static_cast<int16_t>(c.x + 3), static_cast<int16_t>(c.y + 1)), 0);
  }
}

// One step right takes the corner from 317 to 324, so the cross covers columns 324 to 330 with its
// middle at (327, 211). The colour 4 put there beforehand must return when the cross steps back to
// 317 and covers (320, 211) instead.
TEST_F(CursorTest, CrossIsDrawnAndTheBackgroundPutBack) {
  Start(9, 2);
  PlaceCursor();
  PutPixel(320, 211, 4);  // under the cross after one step right
  PutPixel(327, 211, 4);
  Move(kScanRight);
  EXPECT_EQ(CursorX, 324);
  const int centre_y = CursorY + CursorHeight / 2;
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(GetPixel(static_cast<int16_t>(324 + i), static_cast<int16_t>(centre_y)), 3);
  for (int j = 0; j < 7; ++j) EXPECT_EQ(GetPixel(327, static_cast<int16_t>(CursorY + j)), 3);
  EXPECT_EQ(GetPixel(324, static_cast<int16_t>(CursorY)), 0) << "corners stay free";
  Move(kScanLeft);
  EXPECT_EQ(GetPixel(327, 211), 4) << "the picture under the cross is back";
  EXPECT_EQ(GetPixel(320, 211), 3);
}

// From 317 in steps of 7, the last place on the left is 317 - 45 * 7 = 2 and on the right 2 + 90 *
// 7 = 632. From 152 in steps of 5, the rows end at 2 and 2 + 59 * 5 = 297. A hundred moves are
// more than any of these walks needs, so the surplus ones test the blocking.
TEST_F(CursorTest, GridAndBlockedEdgesOn640x350) {
  Start(3, 1);
  PlaceCursor();
  for (int i = 0; i < 100; ++i) Move(kScanLeft);
  EXPECT_EQ(CursorX, 2);
  for (int i = 0; i < 100; ++i) Move(kScanRight);
  EXPECT_EQ(CursorX, 632);
  for (int i = 0; i < 100; ++i) Move(kScanUp);
  EXPECT_EQ(CursorY, 2);
  for (int i = 0; i < 100; ++i) Move(kScanDown);
  EXPECT_EQ(CursorY, 297);
  // The middle of the cross at (632, 297) is 3 columns and 5 / 2 = 2 rows further on.
  EXPECT_EQ(GetPixel(635, 299), 3) << "a blocked step still draws the cross";
}

// On 640 x 200 the steps of 3 rows from the centre (87) end exactly on the top row.
TEST_F(CursorTest, StepsUpReachTheTopRowOn640x200) {
  Start(9, 0);
  PlaceCursor();
  // The walk can end on row 0 only if the start is a multiple of the step, here 87 = 29 * 3.
  // Without that the final check would mean nothing, so the test stops here.
  ASSERT_EQ(CursorY % CursorStep(), 0);
  for (int i = 0; i < 100; ++i) Move(kScanUp);
  EXPECT_EQ(CursorY, 0);
}

// RemoveLines keeps reading keys until the panel is back, so the whole script, checks included, is
// queued before the call. Either way of restoring must leave the same state behind.
TEST_F(CursorTest, RemoveLinesHidesThePanelUntilInsOrEsc) {
  // The 0 stands for Esc, which is typed as a character and has no scan code in this list.
  for (const uint8_t restore : {uint8_t{kScanIns}, uint8_t{0}}) {
    Start(9, 2);
    // This runs inside RemoveLines, when it waits for its first key, the one moment at which the
    // test can see the panel hidden.
    backend_.Then([] {
      EXPECT_EQ(CellColour(1, 23), 0);
      EXPECT_EQ(CellColour(1, 25), 0);
    });
    backend_.Extended(kScanEnd).Type("dq\t").Extended(kScanUp);  // all ignored while hidden
    restore != 0 ? backend_.Extended(restore) : backend_.Type("\x1b");
    // Hiding and redrawing the panel both need drawing colours of their own, so an unusual one is
    // set to show that the caller's comes back.
    SetDrawColour(5);
    RemoveLines();
    // Whichever key restored the panel, the caller finds Shift-Tab in KeyCode and field 1 current.
    EXPECT_EQ(KeyCode, kKeyShiftTab);
    EXPECT_EQ(CurrentField, 1);
    EXPECT_EQ(GetColor(), 5) << "the drawing colour is kept";
    EXPECT_EQ(CellText(23, 1, 8), "latitude");
    EXPECT_EQ(CellText(25, 1, 9), "D,F1=draw");
    EXPECT_EQ(CellColour(1, 24), 7);
    // An empty script shows that the ignored keys were really read and not left for the next
    // reader.
    EXPECT_TRUE(backend_.ScriptDone());
  }
}

// The padded texts are filled with blanks on the right up to their width, and a longer number is
// kept whole: 1234 stays four characters in a width of 3. Reals are rounded to whole numbers
// first, halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
TEST(PanelTextTest, NumberTexts) {
  EXPECT_EQ(TwoDigitText(5), "05");
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(59), "59");
  EXPECT_EQ(PadText5(2025), "2025 ");
  EXPECT_EQ(PadText5(-9999), "-9999");
  EXPECT_EQ(PadText5(99999), "99999");
  EXPECT_EQ(PadText5(7), "7    ");
  EXPECT_EQ(PadText3(-5), "-5 ");
  EXPECT_EQ(PadText3(1234), "1234");
  EXPECT_EQ(RealPadText5(12.0L), "12   ");
  EXPECT_EQ(RealPadText5(2.5L), "3    ");
  EXPECT_EQ(RealPadText5(-2.5L), "-3   ");
  // A row of the panel has 640 / 8 = 80 cells, and a template of another length would shift or cut
  // the fields.
  EXPECT_EQ(KeyHelpRow.size(), 80u);
  EXPECT_EQ(CameraRowTemplate.size(), 80u);
  EXPECT_EQ(AnimationRowTemplate.size(), 80u);
}

// The panel exists twice, as the text in PanelRow23 and as the cells drawn on the screen, and the
// two may differ after a partial refresh. The test checks both. Positions in the text count from 0
// and screen columns from 1, so substr(10, 3) is columns 11 to 13.
TEST(PanelTextTest, RowsAfterStartAndRefresh) {
  HeadlessBackend backend;
  StartGraphicsScreen(backend, 9, 2);
  // One-digit values show the two kinds of filling: day, month and minute get a leading zero,
  // while the year gets blanks behind it.
  Settings.Day = 5;
  Settings.Month = 3;
  Settings.Year = 7;
  Settings.Hour = 0;
  Settings.Minute = 9;
  BuildPanelRows();
  DrawSettingsPanel();
  EXPECT_EQ(PanelRow23,
            "latitude  52        date  05/03/7       time 00:09          focus  12           ");
  EXPECT_EQ(CellText(23, 1, 37), PanelRow23.substr(0, 37));
  EXPECT_EQ(CellColour(78, 23), 0) << "columns 78..80 are not drawn at start";
  EXPECT_EQ(CellText(25, 1, 80), KeyHelpRow);
  // The 25 rows of 19 pixels stand on the bottom edge: row 1 starts at 480 - 25 * 19 = 5 and row
  // 25 at 480 - 19 = 461.
  EXPECT_EQ(CellTop(1), 5);
  EXPECT_EQ(CellTop(25), 461);

  // Latitude and focus change along with the year, to show that the refresh renews the whole row
  // text but puts just part of it on the screen.
  Settings.Latitude = 5;
  Settings.Focus = 135.0L;
  Settings.Year = -9999;
  RefreshDateTimeCells();
  EXPECT_EQ(PanelRow23.substr(10, 3), "5  ");
  EXPECT_EQ(PanelRow23.substr(67, 5), "135  ");
  EXPECT_EQ(CellText(23, 33, 37), "-9999");
  EXPECT_EQ(CellText(23, 11, 13), "52 ") << "the latitude cells are not rewritten";
}

// A whole run: title, menu key, help key, panel, cursor moves, Del/Ins, End, key, key.
TEST(ProgramTest, WholeRunFromTitleToExitCode) {
  HeadlessBackend backend;
  backend.SetClock(2025, 6, 21, 23, 5);
  SetBackend(&backend);
  backend.Then([] {
    EXPECT_FALSE(Video.graphics);
    EXPECT_EQ(ConsoleRow(11).substr(19, 51), "Indicate the kind of monitor driver you want, press");
    EXPECT_EQ(ConsoleRow(17).substr(19, 28), "    3      for autodetection");
  });
  backend.Type("1");
  backend.Then([] {
    EXPECT_FALSE(Video.graphics) << "help screen on the console";
    EXPECT_EQ(ConsoleRow(25).substr(26, 26), "Press any key to continue.");
    // The graphics mode is already chosen while the help text is still on the console, so its size
    // can be checked before any picture is drawn.
    EXPECT_EQ(ScreenWidth, 640);
    EXPECT_EQ(ScreenHeight, 350);
    EXPECT_TRUE(PagingAvailable);
  });
  backend.Type(" ");
  backend.Then([] {
    EXPECT_TRUE(Video.graphics);
    EXPECT_EQ(CellText(23, 1, 50), "latitude  52        date  21/06/2025    time 23:05");
    EXPECT_EQ(CellText(25, 1, 17), "automatic steps N");
    EXPECT_EQ(Video.palette[4].r, 31) << "grey set on entering graphics";
    EXPECT_EQ(Video.palette[1].b, 0);
  });
  backend.Extended(kScanRight).Extended(kScanDown);
  // The corner has gone from (317, 152) to (324, 157), which puts the middle of the cross at (324
  // + 3, 157 + 2).
  backend.Then([] { EXPECT_EQ(VisiblePixel(327, 159), 3) << "cross one step right and down"; });
  backend.Extended(kScanDel);
  backend.Then([] { EXPECT_EQ(CellColour(1, 23), 0); });
  backend.Extended(kScanEnd).Extended(kScanIns);  // End waits until the panel is back
  backend.Then([] { EXPECT_EQ(CellColour(1, 23), 7); });
  backend.Extended(kScanEnd);
  backend.Then([] { EXPECT_TRUE(Video.graphics) << "the last picture stays until a key"; });
  backend.Type("x");
  backend.Then([] {
    EXPECT_FALSE(Video.graphics);
    EXPECT_EQ(ConsoleRow(25).substr(28, 22), "Press any key to exit.");
    EXPECT_EQ(Video.textColumn, 80);
    EXPECT_EQ(Video.textRow, 25);
  });
  backend.Type("y");
  EXPECT_EQ(RunProgram(), kExitNormal);
  EXPECT_TRUE(backend.ScriptDone());
}

// The first run queues no key, so it has to end before the title asks for one. The second needs
// the key 3, because the failing detection comes into play only when autodetection is chosen.
TEST(ProgramTest, StartUpFailuresEndWithTheirExitCodes) {
  HeadlessBackend registration;
  registration.failingDriver = 3;
  SetBackend(&registration);
  EXPECT_EQ(RunProgram(), kExitDriverRegistration);
  EXPECT_EQ(ConsoleRow(1).substr(0, 6), "Herc: ");

  HeadlessBackend no_display;
  no_display.detectedMode.driver = -2;
  no_display.Type("3");
  SetBackend(&no_display);
  EXPECT_EQ(RunProgram(), kExitGraphicsError);
  EXPECT_EQ(ConsoleRow(25).substr(9, 16), "Graphics error: ");
}

// The reporting function ends the program by throwing ProgramEnd, which is caught here in place of
// RunProgram. The message holds the count given, 1195, and then the count expected, 1196.
TEST(ProgramTest, TextLibraryCountFailureEndsWithItsExitCode) {
  HeadlessBackend backend;
  SetBackend(&backend);
  ResetProgramState();
  // No exit code expected here is -1, so a report that returns without throwing fails the check
  // below.
  int code = -1;
  try {
    ReportTextLibraryFailure(CheckTextLibraryCount(1195).message);
  } catch (const ProgramEnd& end) {
    code = end.code;
  }
  EXPECT_EQ(code, kExitTextLibrary);
  EXPECT_EQ(ConsoleRow(1).substr(0, 9), "1195 1196");
  EXPECT_EQ(ConsoleForeground(1, 1), 14);
}

TEST(TextScreensTest, HelpScreenRowsAndPlanetSquares) {
  HeadlessBackend backend;
  SetBackend(&backend);
  ResetProgramState();
  // The colour is set before clearing because the screen is shown without RunProgram, and the
  // planet names are later expected in this grey, 7.
  TextColor(LightGray);
  ClrScr();
  ShowHelpScreen();
  for (int row = 1; row <= 25; ++row) {
    std::string expected(kHelpLines[row - 1]);
    // The stored lines are shorter than the console row or equal to it, and the rest of the row
    // must be blank.
    expected.resize(80, ' ');
    EXPECT_EQ(ConsoleRow(row), expected) << "row " << row;
  }
  for (int row = 7; row <= 15; ++row) EXPECT_EQ(kHelpLines[row - 1].size(), 68u) << row;
  EXPECT_EQ(kHelpLines[18].size(), 80u) << "row 19 fills the row without scrolling";
  // The legend: each planet's row names it and shows its square in the planet's colour.
  for (const PlanetElementsRow& planet : PlanetElements) {
    // The row comes from the planet table, so the legend text and the table have to be changed
    // together.
    const int row = planet.legendRow;
    SCOPED_TRACE(planet.name);
    EXPECT_EQ(ConsoleRow(row).substr(5, std::string_view(planet.name).size()), planet.name);
    // The cells are one array counted from 0, so column 1 of a row is at (row - 1) * 80. 0xFE is
    // the filled square of code page 437.
    EXPECT_EQ(Video.cells[(row - 1) * 80].ch, 0xFE);
    EXPECT_EQ(ConsoleForeground(1, row), planet.colour);
    EXPECT_EQ(ConsoleForeground(6, row), 7) << "the planet name stays grey";
  }
  EXPECT_EQ(ConsoleRow(17).substr(5, 7), "Mercury") << "the legend starts with Mercury";
  // Index 6 * 80 + 66 is row 7, column 67, and 0xF8 is the degree sign of code page 437.
  EXPECT_EQ(Video.cells[6 * 80 + 66].ch, 0xF8) << "degree sign";
}

// The text starts on row 2, so line n is on row n + 1 and the 22 lines leave rows 1 and 24 blank.
// The lengths are written out to catch a blank lost or added inside a line, which the comparison
// with the screen would not notice.
TEST(TextScreensTest, ClosingScreenLayout) {
  HeadlessBackend backend;
  SetBackend(&backend);
  ResetProgramState();
  ShowClosingScreen();
  const size_t lengths[] = {73, 80, 74, 6,  71, 77, 75, 32, 75, 76, 77,
                            73, 75, 75, 40, 79, 58, 75, 40, 74, 80, 38};
  EXPECT_EQ(ConsoleRow(1), std::string(80, ' '));
  for (int line = 1; line <= 22; ++line) {
    const std::string_view text = kClosingLines[line - 1];
    EXPECT_EQ(text.size(), lengths[line - 1]) << "line " << line;
    EXPECT_EQ(ConsoleRow(line + 1).substr(0, text.size()), text);
  }
  // A paragraph opens with three blanks, so the first other character among its first four is at
  // position 3.
  for (const int first_line : {1, 5, 9, 13, 16, 18, 20}) {
    EXPECT_EQ(kClosingLines[first_line - 1].substr(0, 4).find_first_not_of(' '), 3u)
        << "paragraph starting at line " << first_line;
  }
  EXPECT_EQ(ConsoleRow(24), std::string(80, ' '));
  EXPECT_EQ(ConsoleRow(25).substr(0, 50), "                            Press any key to exit.");
  EXPECT_EQ(Video.textColumn, 80);
  EXPECT_EQ(Video.textRow, 25);
}

// Type a place, a date and a time, draw, and find the bright stars where the camera puts them.
TEST(ProgramTest, TypedSettingsAreDrawn) {
  HeadlessBackend backend;
  backend.SetClock(2025, 6, 21, 23, 5);
  SetBackend(&backend);
  backend.Type("2 ");                           // VGA, leave the help screen
  // Typed characters replace the old ones cell by cell, which is why 40 and 1990 are followed by a
  // blank to fill fields of three and five cells. Tab goes to the next field and D draws.
  backend.Type("40 \t15\t08\t1990 \t21\t30D");  // latitude, day, month, year, hour, minute
  backend.Then([] {
    EXPECT_EQ(Settings.Latitude, 40);
    EXPECT_EQ(Settings.Year, 1990);
    EXPECT_EQ(Settings.Minute, 30);
    EXPECT_EQ(CellText(23, 74, 80), "ready  ");
    // The camera is taken after the drawing, from the typed settings, so the projection below
    // repeats the one the picture was made with.
    const ProjectionCamera camera = CurrentCamera();
    int bright_seen = 0;
    for (int i = 1; i <= StarCount; ++i) {
      // The magnitude is held in hundredths and is smaller for brighter stars, so only stars
      // brighter than 1.00 are looked for.
      if (StarCatalogue[i].magnitude100 >= 100) continue;
      // Project leaves its result in the globals ProjectedVisible, ProjectedX and ProjectedY,
      // which must be read before the next star is projected.
      Project(camera, StarDirection(i), false);
      if (!ProjectedVisible) continue;
      ++bright_seen;
      EXPECT_EQ(VisiblePixel(ProjectedX, ProjectedY), 15) << "star " << i;
      EXPECT_EQ(VisiblePixel(ProjectedX + 1, ProjectedY + 1), 15) << "star " << i;
    }
    // Without a minimum the test would pass if no star were visible at all.
    EXPECT_GE(bright_seen, 3) << "the summer sky in the south has several";
  });
  backend.Extended(kScanEnd).Type("xy");
  EXPECT_EQ(RunProgram(), kExitNormal);
}

// What the screen says as text, from the title to the constellation's information and back.
TEST(ScreenTextTest, FollowsTheScreens) {
  HeadlessBackend backend;
  backend.SetClock(2025, 12, 1, 22, 0);
  SetBackend(&backend);
  std::vector<std::string> said;
  const auto say = [&] { said.push_back(ScreenText()); };
  backend.Then(say).Type("2").Then(say).Type(" ").Then(say).Type("D").Then(say);
  backend.Type("\t").Then(say).Type("F").Then(say).Type("G").Then(say).Type("H").Then(say);
  backend.Type("\x1b").Then(say).Extended(kScanEnd).Type(" ").Then(say).Type(" ");
  RunProgram();
  // The checks below index up to said[9], so a run that ended early must stop here.
  ASSERT_EQ(said.size(), 10u);
  EXPECT_NE(said[0].find("1      for EGA-driver"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("You can adjust:\nLatitude of the place on earth"), std::string::npos)
      << "lines without their blanks: " << said[1];
  EXPECT_EQ(said[2], "latitude: 52");
  EXPECT_EQ(said[3], "ready\nlatitude: 52");
  EXPECT_EQ(said[4], "ready\ndate, day: 01");
  EXPECT_EQ(said[5], "ready\nhighlighted: CETUS  Whale (Sea Monster)") << "by its name line";
  EXPECT_EQ(said[6].find('\n'), std::string::npos) << "the name alone: " << said[6];
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(said[7].rfind(said[6] + "\n", 0), 0u) << "the name, then its text: " << said[7];
  EXPECT_GT(std::count(said[7].begin(), said[7].end(), '\n'), 3);
  EXPECT_EQ(said[8], "ready\nlatitude: 52") << "the text is gone with the picture put back";
  EXPECT_NE(said[9].find("Press any key to exit."), std::string::npos) << said[9];
}

// The field being edited, named and read from its own row with what has been typed into it, on
// the two-page panel: every field by Tabs from the latitude, a Y/N field while it is edited, and
// digits typed but not yet entered.
TEST(ScreenTextTest, NamesTheFieldBeingEditedAsTyped) {
  const std::vector<std::string> by_tabs = {
      "latitude: 52",       "date, day: 01",        "date, month: 12", "date, year: 2025",
      "time, hour: 22",     "time, minute: 00",     "focus: 12",       "view direction: 180",
      "view height: 45",    "linear projection: Y", "sun: Y",          "planets: Y",
      "automatic steps: N", "realtime: N",          "years step: 0",   "months step: 0",
      "days step: 0",       "hours step: 0",        "minutes step: 0"};
  struct Case {
    int tabs;
    std::string typed;
    std::string expected;
  };
  std::vector<Case> cases;
  // The position in the list is also the number of Tabs that leads to the field, so the list must
  // keep the panel's order.
  for (size_t field = 0; field < by_tabs.size(); ++field) {
    cases.push_back({static_cast<int>(field), "", by_tabs[field]});
  }
  cases.push_back({9, "N", "linear projection: N"});
  // The field held "52 " and two characters are typed, giving "-3 ", whose blank is left out of
  // the spoken text.
  cases.push_back({0, "-3", "latitude: -3"});  // over "52 ": the blank stays
  cases.push_back({17, "7", "hours step: 7"});
  cases.push_back({18, "8", "minutes step: 8"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HeadlessBackend backend;
    backend.SetClock(2025, 12, 1, 22, 0);
    SetBackend(&backend);
    std::string said;
    backend.Type("1 ").Type(std::string(static_cast<size_t>(c.tabs), '\t')).Type(c.typed);
    // The text is taken while the field is still being edited. End then leaves the program, and
    // two blanks answer the last picture and the closing screen.
    backend.Then([&] { said = ScreenText(); }).Extended(kScanEnd).Type("  ");
    RunProgram();
    EXPECT_EQ(said, c.expected);
  }
}

// Pointer presses: each case runs the whole program twice, once with the presses and once with
// the keys they stand for, and the screens and the loop's state must agree at the check.
struct Observed {
  std::vector<uint8_t> screen;  // the visible page, or the console's characters
  int16_t cursorX, cursorY, keyCode;
  uint8_t currentField;
  bool crossShown;
  KeyWait waitingFor;
  // The count covers the run up to the check, so a walk that rang once for every arrow refused
  // would differ from a single refused key.
  int bells;
};

void ExpectSame(const Observed& pressed, const Observed& typed) {
  // If neither run reached its check, both observations would be empty and equal, and the
  // comparison would pass without having tested anything.
  EXPECT_FALSE(pressed.screen.empty());
  // Compared as a truth value, so that a failure prints one sentence and not the contents of two
  // screens.
  EXPECT_TRUE(pressed.screen == typed.screen) << "the screens differ";
  EXPECT_EQ(pressed.cursorX, typed.cursorX);
  EXPECT_EQ(pressed.cursorY, typed.cursorY);
  EXPECT_EQ(pressed.keyCode, typed.keyCode);
  EXPECT_EQ(pressed.currentField, typed.currentField);
  EXPECT_EQ(pressed.crossShown, typed.crossShown);
  EXPECT_EQ(pressed.waitingFor, typed.waitingFor);
  EXPECT_EQ(pressed.bells, typed.bells);
}

Observed Observe(int bells) {
  // The values are given by position and must follow the order of the members in Observed.
  Observed seen{{}, CursorX, CursorY, KeyCode, CurrentField, CursorCrossShown, WaitingFor, bells};
  if (Video.graphics) {
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) seen.screen.push_back(VisiblePixel(x, y));
    }
  } else {
    for (int row = 1; row <= 25; ++row) {
      for (const char c : ConsoleRow(row)) seen.screen.push_back(static_cast<uint8_t>(c));
    }
  }
  return seen;
}

// count presses of an extended key as the key buffer holds them.
std::string Extended(uint8_t scan_code, int count = 1) {
  std::string keys;
  // An extended key is a zero followed by its scan code. The braces build the two characters
  // directly, since a string literal would be taken to end at the zero.
  for (int i = 0; i < count; ++i) keys += std::string{'\0', static_cast<char>(scan_code)};
  return keys;
}

// Runs the program with the keys before, then the presses or the keys in their place, and
// observes it at the next key wait; End and two keys finish the run.
Observed RunWithInput(const std::string& before, const std::vector<PointerPress>& presses,
                      const std::string& keys) {
  HeadlessBackend backend;
  backend.SetClock(2025, 6, 21, 23, 5);
  SetBackend(&backend);
  backend.Type(before);
  for (const PointerPress& press : presses) backend.Press(press);
  backend.Type(keys);
  Observed seen{};
  // The block runs during RunProgram, while both captured locals still exist. The bells are
  // counted up to that moment, before the closing keys can add any.
  backend.Then([&seen, &backend] { seen = Observe(backend.bellCount); });
  // The ending has to work from several states. With the panel shown, the first End leaves and the
  // next two keys answer the final waits. With it hidden, that End is ignored, Ins restores the
  // panel, the second End leaves and x and y answer. Some keys may remain unread, so the script is
  // not checked for being done.
  backend.Type(Extended(kScanEnd) + Extended(kScanIns) + Extended(kScanEnd) + "xyz");
  RunProgram();
  return seen;
}

// Cell (column, row) of the graphics screen as a press, a pixel inside it.
PointerPress OnCell(int column, int row, int16_t screen_height, int16_t cell_height) {
  // Rows are measured from the bottom edge, where row 25 ends. Cell (35, 24) on 480 lines of
  // 19-pixel cells gives x = 34 * 8 + 3 = 275 and y = 480 - 19 * 2 + 3 = 445. The last two values
  // make it a single press by a mouse.
  return {static_cast<int16_t>((column - 1) * 8 + 3),
          static_cast<int16_t>(screen_height - cell_height * (26 - row) + 3), 1, false};
}

// The expected keys follow from the grid. A press at (400, 100) is 80 right of and 111 above the
// centre (320, 211), which in steps of 7 rounds to 11 and 16 arrows. On EGA, (100, 300) is 220
// left of and 146 below (320, 154), giving 220 / 7 = 31 and 146 / 5 = 29.
TEST(PointerTest, PressesActAsTheirKeys) {
  const std::string vga_drawn = "2 D";  // 640 x 480, 12 fields; latitude edited, cross hidden
  const std::string ega_drawn = "1 D";  // 640 x 350, 19 fields
  const std::string right = Extended(kScanRight);
  const PointerPress at_centre{320, 211, 1, false};  // the hidden cross after a drawing (VGA)
  const PointerPress one_right{327, 211, 1, false};  // the cross after one step right
  const auto vga_cell = [](int column, int row) { return OnCell(column, row, 480, 19); };
  const auto ega_cell = [](int column, int row) { return OnCell(column, row, 350, 14); };
  // For panel fields the keys go the shorter way round: with 12 fields, the view height is 8 Tabs
  // from the latitude but only 4 Shift-Tabs. With the 19 fields of the EGA panel, the last step
  // field is one Shift-Tab away.
  struct Case {
    const char* what;
    std::string before;
    std::vector<PointerPress> presses;
    std::string keys;
  } cases[] = {
      {"title: any key", "", {{5, 5, 1, false}}, "\r"},
      {"help: any key", "2", {{5, 5, 1, false}}, "\r"},
      {"picture: arrows to the nearest grid position",
       vga_drawn,
       {{400, 100, 1, false}},
       Extended(kScanRight, 11) + Extended(kScanUp, 16)},
      {"picture corner: as far as the arrows go",
       vga_drawn,
       {{0, 0, 1, false}},
       Extended(kScanLeft, 45) + Extended(kScanUp, 29)},
      {"EGA picture: its own steps",
       ega_drawn,
       {{100, 300, 1, false}},
       Extended(kScanLeft, 31) + Extended(kScanDown, 29)},
      {"on the hidden cross: aside and back", vga_drawn, {at_centre}, Extended(kScanLeft) + right},
      {"on the drawn cross: highlight", vga_drawn + right, {one_right}, "F"},
      {"a finger beside the cross: highlight", vga_drawn + right, {{333, 218, 1, true}}, "F"},
      {"a mouse beside the cross: one step",
       vga_drawn + right,
       {{333, 218, 1, false}},
       right + Extended(kScanDown)},
      {"double press away: walk, then highlight",
       vga_drawn,
       {{400, 100, 2, false}},
       Extended(kScanRight, 11) + Extended(kScanUp, 16) + "F"},
      {"a number that does not read: one bell, no walk",
       vga_drawn + "5-",
       {{400, 100, 1, false}},
       right},
      {"a Y/N field: the walk leaves it",
       vga_drawn + std::string(9, '\t'),
       {{400, 100, 1, false}},
       Extended(kScanRight, 11) + Extended(kScanUp, 16)},
      {"double press on the cross: one highlight",
       vga_drawn + right,
       {one_right, {one_right.x, one_right.y, 2, false}},
       "F"},
      {"highlighted: name", vga_drawn + right + "F", {{5, 5, 1, false}}, "G"},
      {"name shown: info", vga_drawn + right + "FG", {{5, 5, 1, false}}, "H"},
      {"info shown: leave", vga_drawn + right + "FGH", {{5, 5, 1, false}}, "\x1b"},
      {"after the mode the hidden cross shows again",
       vga_drawn + right + "F\x1b",
       {one_right},
       Extended(kScanLeft) + right},
      {"panel field: the shorter way", vga_drawn, {vga_cell(35, 24)}, Extended(kScanShiftTab, 4)},
      {"field label: its field", vga_drawn, {vga_cell(21, 23)}, "\t"},
      {"Y/N field while a Y/N field is edited",
       vga_drawn + std::string(9, '\t'),
       {vga_cell(72, 24)},
       "\t\t"},
      {"outside the editor: the loop's own field",
       vga_drawn + right,
       {vga_cell(12, 23)},
       std::string("\t").append(Extended(kScanShiftTab))},
      {"outside the editor: the next field", vga_drawn + right, {vga_cell(28, 23)}, "\t"},
      {"the status cells: no field", vga_drawn, {vga_cell(77, 23)}, ""},
      {"the key help row: no field", vga_drawn, {vga_cell(5, 25)}, ""},
      {"EGA step field: Shift-Tab round", ega_drawn, {ega_cell(80, 25)}, Extended(kScanShiftTab)},
      {"panel hidden: restore",
       vga_drawn + Extended(kScanDel),
       {{5, 5, 1, false}},
       Extended(kScanIns)},
      {"automatic steps: any key stops",
       std::string("1 ").append(12, '\t').append("Y\t\t\t\t\t\t1D"),
       {{5, 5, 1, false}},
       "\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both runs start from the same keys and the same clock, so a difference can come only from
    // the presses or the keys that replace them.
    ExpectSame(RunWithInput(c.before, c.presses, ""), RunWithInput(c.before, {}, c.keys));
  }
}

}  // namespace

// The command line: options parsed into the start-up settings the panel shows, the display
// answer, the rejection of bad options and values, and the settings written back as options.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "screen/headless.h"
#include "screen_reading.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "settings/settings.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/program.h"
#include "shell/render.h"
#include "shell/settings_link.h"
#include "sky/draw_sky.h"

namespace {

// Runs the program with the parsed options past the help screen and calls check in the
// command loop, on the graphics screen with its panel.
void RunToCommandLoop(const StartOptions& options, const std::function<void()>& check) {
  // The clock is set before the program starts, so a run with no date or time option has a known
  // start: the first case below expects 21/06/2025 and 12:30 from it.
  HeadlessBackend backend;
  backend.SetClock(2025, 6, 21, 12, 30);
  bool checked = false;
  // A start without a display answer still has to be given one from the keyboard, so "2" is queued
  // ahead of the blank. When the options hold the answer, the extra key must not be queued, as a
  // later key read would get it.
  if (options.driverKey == 0) backend.Type("2");
  // The blank leaves the help screen, and the callback is queued behind it, so check runs while
  // the program is still in its loop. The callback refers to locals of this function, which live
  // until RunProgram has returned.
  backend.Type(" ").Then([&] {
    check();
    checked = true;
  });
  SetBackend(&backend);
  RunProgram(options);
  // Without this flag, a run that ended before the callback would pass with none of its
  // expectations evaluated.
  EXPECT_TRUE(checked);
}

TEST(CommandLineTest, SettingsAsIfTypedIntoThePanel) {
  struct Case {
    std::vector<std::string> args;
    std::function<void()> check;
  } cases[] = {
      {{},
       [] {
         EXPECT_EQ(Settings.Latitude, 52);
         EXPECT_EQ(PanelRow23.substr(0, 50), "latitude  52        date  21/06/2025    time 12:30");
         EXPECT_EQ(CellText(23, 1, 13), "latitude  52 ");
         EXPECT_TRUE(Settings.LinearProjection && Settings.ShowSun && Settings.ShowPlanets);
       }},
      {{"--latitude", "-33"},
       [] {
         EXPECT_EQ(Settings.Latitude, -33);
         EXPECT_NEAR(static_cast<double>(Settings.LatitudeRad), -33 * M_PI / 180, 1e-12);
         EXPECT_EQ(CellText(23, 11, 13), "-33");
       }},
      {{"--latitude=4"},  // a short number ends in blanks, as "4 " typed over "52 "
       [] {
         EXPECT_EQ(Settings.Latitude, 4);
         EXPECT_EQ(CellText(23, 11, 13), "4  ");
       }},
      {{"--latitude", "10", "--latitude", "20"}, [] { EXPECT_EQ(Settings.Latitude, 20); }},
      {{"--date", "0/13/-44"},  // day and month wrap as in the panel
       [] {
         EXPECT_EQ(Settings.Day, 31);
         EXPECT_EQ(Settings.Month, 1);
         EXPECT_EQ(Settings.Year, -44);
         EXPECT_EQ(CellText(23, 27, 37), "31/01/-44  ");
       }},
      {{"--date=5/3/02025"},  // the year's text stays as typed
       [] {
         EXPECT_EQ(Settings.Year, 2025);
         EXPECT_EQ(CellText(23, 27, 37), "05/03/02025");
       }},
      // The defaults by their names, also after another value.
      {{"--date", "1/1/2000", "--time", "8:15", "--date", "today", "--time=Now", "--latitude=95"},
       [] {
         EXPECT_EQ(CellText(23, 11, 50), "95        date  21/06/2025    time 12:30");
         EXPECT_EQ(Settings.Latitude, 95) << "what the panel field takes";
       }},
      {{"--time", "24:-1"},
       [] {
         EXPECT_EQ(Settings.Hour, 0);
         EXPECT_EQ(Settings.Minute, 59);
         EXPECT_EQ(CellText(23, 46, 50), "00:59");
       }},
      {{"--focus", "50", "--direction", "90", "--height", "90"},
       [] {
         EXPECT_EQ(Settings.Focus, 50);
         EXPECT_EQ(Settings.ViewDirection, 90);
         EXPECT_EQ(Settings.ViewHeight, 90);
         EXPECT_NEAR(static_cast<double>(Settings.ViewHeightRad), M_PI / 2, 1e-12);
         EXPECT_EQ(CellText(23, 68, 72), "50   ");
         EXPECT_EQ(CellText(24, 16, 18), "90 ");
         EXPECT_EQ(CellText(24, 34, 36), "90 ");
       }},
      {{"--fisheye", "--no-sun", "--no-planets"},
       [] {
         EXPECT_FALSE(Settings.LinearProjection || Settings.ShowSun || Settings.ShowPlanets);
         EXPECT_EQ(CellText(24, 59, 59) + CellText(24, 68, 68) + CellText(24, 80, 80), "NNN");
       }},
      {{"--display", "ega"},
       [] {
         EXPECT_EQ(ScreenHeight, 350);
         EXPECT_TRUE(PagingAvailable);
       }},
      {{"--display=VGA"},  // the names in any case
       [] {
         EXPECT_EQ(ScreenHeight, 480);
         EXPECT_FALSE(PagingAvailable);
       }},
      {{"--display", "Detect"}, [] { EXPECT_EQ(GraphDriver, 9) << "the detected VGA"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    ASSERT_EQ(line.action, CommandLine::kRun) << line.error;
    RunToCommandLoop(line.start, c.check);
  }
}

TEST(CommandLineTest, ActionsAndNonFieldValues) {
  EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::kHelp);
  EXPECT_EQ(ParseCommandLine({"--latitude", "5", "-h"}).action, CommandLine::kHelp);
  const CommandLine window = ParseCommandLine({"--fullscreen", "--window-scale", "3"});
  EXPECT_EQ(window.action, CommandLine::kRun);
  EXPECT_TRUE(window.window.fullscreen);
  EXPECT_EQ(window.window.scale, 3);
  EXPECT_EQ(ParseCommandLine({}).window.scale, 0) << "the size that fits";
  EXPECT_EQ(ParseCommandLine({"--latitude", "5", "--version"}).action, CommandLine::kVersion);
  EXPECT_EQ(ParseCommandLine({"--step-ms", "250"}).start.stepDwellMs, 250);
  const CommandLine render = ParseCommandLine({"--render", "sky.png", "--scale=3"});
  EXPECT_EQ(render.action, CommandLine::kRender);
  EXPECT_EQ(render.renderPath, "sky.png");
  EXPECT_EQ(render.renderScale, 3);
  EXPECT_EQ(ParseCommandLine({"--render", "-"}).renderPath, "-") << "standard output";
  EXPECT_EQ(ParseCommandLine({"--render", "--bogus.png"}).renderPath, "--bogus.png");
  for (const char* png : {"sky", "sky.PNG", "sky.jpg.png", "pictures.gif/sky.png", ".jpg"}) {
    EXPECT_EQ(ParseCommandLine({"--render", png}).renderPath, png) << "a PNG or no format";
  }
  EXPECT_EQ(VersionText().substr(0, VersionText().find('\n')), "zodivoro 1.2.1");
}

// --draw opens on the first picture with no key: the same screen as the title answered (by
// detection unless --display answers it), the help screen's key and D typed; then the
// latitude is edited as after any drawing. The picture drawn for a file is drawn once.
TEST(CommandLineTest, DrawOpensOnTheSky) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;  // what the same screen takes without --draw
  } cases[] = {
      {{"--draw"}, "3 D"},
      {{"--display=ega", "--latitude=-34", "--draw"}, " D"},
  };
  const auto screen_after = [](const std::vector<std::string>& args, const std::string& keys) {
    HeadlessBackend backend;
    backend.SetClock(2025, 6, 21, 22, 0);
    FrameImage frame;
    bool editing_latitude = false;
    backend.Type(keys).Then([&] {
      RenderFrame(frame);
      editing_latitude = WaitingFor == KeyWait::kField && CurrentField == kLatitudeField;
    });
    backend.Extended(kScanEnd).Type("  ");
    SetBackend(&backend);
    RunProgram(ParseCommandLine(args).start);
    EXPECT_TRUE(editing_latitude);
    return frame.argb;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const int32_t drawings = DrawingsMade;
    const std::vector<uint32_t> drawn = screen_after(c.args, "");
    EXPECT_EQ(DrawingsMade, drawings + 1);
    std::vector<std::string> plain = c.args;
    plain.pop_back();
    EXPECT_TRUE(drawn == screen_after(plain, c.typed)) << "the screens differ";
    FrameImage file_picture;
    const int32_t before_file = DrawingsMade;
    EXPECT_EQ(DrawFirstPicture(ParseCommandLine(c.args).start, file_picture), 0);
    EXPECT_EQ(DrawingsMade, before_file + 1);
  }
  EXPECT_EQ(ParseCommandLine({"--draw=yes"}).action, CommandLine::kUsageError);
}

// Every line fits 80 columns, and the option texts start in one column, at least two blanks
// after the longest option form.
TEST(CommandLineTest, HelpLinesFitAndTheOptionTextsLineUp) {
  std::istringstream help(HelpText());
  std::set<size_t> text_columns;
  for (std::string line; std::getline(help, line);) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 80u);
    // Finding the prefix at position 0 means the line starts with it; headings and continuation
    // lines are passed over.
    if (line.rfind("  --", 0) != 0) continue;
    // The search starts at 2 to skip the indent, itself two blanks. In "  --abc   text" the form
    // ends at 7 and the text starts at column 10.
    const size_t form_end = line.find("  ", 2);  // a form holds single blanks only
    ASSERT_NE(form_end, std::string::npos);
    text_columns.insert(line.find_first_not_of(' ', form_end));
  }
  // Exactly one column also rules out a help text in which no option line was found.
  EXPECT_EQ(text_columns.size(), 1u);
}

// The text with each line break before an indented line made one blank.
std::string Unwrapped(const std::string& text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' || i + 1 == text.size() || text[i + 1] != ' ') {
      joined.push_back(text[i]);
      continue;
    }
    joined.push_back(' ');
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return joined;
}

// --help states each option's values as its error does.
TEST(CommandLineTest, HelpSaysTheValuesAsTheErrorsDo) {
  const std::string help = Unwrapped(HelpText());
  for (const char* option : {"--latitude", "--date", "--time", "--focus", "--direction", "--height",
                             "--step-ms", "--render", "--scale", "--window-scale"}) {
    const std::string error = ParseCommandLine({option, "x.gif"}).error;
    const size_t open = error.find(" (");
    ASSERT_NE(open, std::string::npos) << error;
    const std::string values = error.substr(open + 2, error.rfind(')') - open - 2);
    EXPECT_NE(help.find("; " + values), std::string::npos) << option << ": " << values;
  }
}

TEST(CommandLineTest, BadOptionsAndValuesNameThemAndTheAcceptedForm) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;  // part of the error line
  } cases[] = {
      {{"--latitude", "1000"}, "'1000' for --latitude; use --latitude DEG (-99 to 999)"},
      {{"--latitude", "4.5"}, "'4.5' for --latitude"},
      {{"--latitude", "+5"}, "'+5' for --latitude"},
      {{"--latitude", "-"}, "'-' for --latitude"},
      {{"--latitude="}, "'' for --latitude"},
      {{"--latitude"}, "'--latitude' needs a value; use --latitude DEG"},
      {{"--date", "1/2"}, "use --date D/M/Y|today (day and month -9 to 99, year -9999 to 99999)"},
      {{"--date", "yesterday"}, "'yesterday' for --date"},
      {{"--time", "later"}, "'later' for --time"},
      {{"--date", "1/2/3/4"}, "'1/2/3/4' for --date"},
      {{"--date", "1/2/100000"}, "'1/2/100000' for --date"},
      {{"--time", "12"}, "use --time H:M"},
      {{"--time", "123:00"}, "'123:00' for --time"},
      {{"--focus", "123456"}, "use --focus MM (-9999 to 99999)"},
      {{"--height", " 45"}, "' 45' for --height"},
      {{"--display", "cga"}, "use --display ega|vga|detect"},
      {{"--step-ms", "-1"}, "use --step-ms N (0 to 3600000)"},
      {{"--step-ms", "3600001"}, "'3600001' for --step-ms"},
      {{"--step-ms", "99999999999"}, "'99999999999' for --step-ms"},
      {{"--render", "a.png", "--scale", "9"}, "use --scale N (1 to 8)"},
      {{"--scale", "2"}, "'--scale' needs --render FILE.png"},
      {{"--render"}, "'--render' needs a value"},
      // A PNG under the name of another format would mislead whatever opens it.
      {{"--render", "sky.jpg"}, "'sky.jpg' for --render; use --render FILE.png (PNG only"},
      {{"--render=out/sky.TIFF"}, "'out/sky.TIFF' for --render"},
      {{"--render", "sky.webp", "--scale", "2"}, "'sky.webp' for --render"},
      // A NUL anywhere, as a link may hold one, is no part of any option.
      {{std::string("--latitude=5\0", 13)}, "'5\\x00' for --latitude"},
      {{std::string("--lat\0itude=5", 14)}, "unknown option '--lat\\x00itude'"},
      {{"--fisheye=yes"}, "'--fisheye' takes no value; use --fisheye"},
      {{"--bogus"}, "unknown option '--bogus'; options are --latitude DEG, --date D/M/Y"},
      {{"sky.png"}, "unexpected argument 'sky.png'"},
      {{"-x"}, "unexpected argument '-x'"},
      {{"-H"}, "unexpected argument '-H'"},
      {{"--window-scale", "0"}, "use --window-scale N (1 to 8)"},
      {{"--window-scale", "9"}, "'9' for --window-scale"},
      {{"--fullscreen=1"}, "'--fullscreen' takes no value"},
      {{"--latitude", "5", "--"}, "unexpected argument '--'"},
      // A value forgotten before the next option: that option is not taken as the value.
      {{"--render", "--fisheye"}, "'--render' needs a value, not the option '--fisheye'"},
      {{"--render", "--scale=2"}, "not the option '--scale=2'"},
      {{"--date=--time", "1:2"}, "not the option '--time'"},
      // What the user typed is shown escaped: no terminal control reaches the terminal.
      {{"--latitude", "4\x1b[31m\n2"}, "'4\\x1b[31m\\n2' for --latitude"},
      {{"--height", "a\\b\tc\x7f"}, "'a\\\\b\\tc\\x7f' for --height"},
      {{"--bogus\r\xc2\x9b"}, "'--bogus\\x0d\\xc2\\x9b'"},
      {{"--display", "\xc3\xa9ga"}, "'\xc3\xa9ga' for --display"},
      {{"--display", "\xc3"}, "'\\xc3' for --display"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(line.action, CommandLine::kUsageError);
    EXPECT_EQ(line.error.rfind("zodivoro: ", 0), 0u) << line.error;
    EXPECT_NE(line.error.find(c.expected), std::string::npos) << line.error;
    EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(line.error.find('\x1b'), std::string::npos) << "no escape character";
  }
}

// A link starts the program with the options of a sky only: a bad option is refused in the
// command line's words, and an option of the window, the picture file or the program's own
// answers by its name.
TEST(CommandLineTest, LinksRefuseWhatOnlyTheCommandLineTakes) {
  const auto refused = [](const std::string& option) {
    return "zodivoro: option '" + option +
           "' is for the command line; a link takes the options of a sky";
  };
  struct Case {
    std::vector<std::string> args;
    std::string refusal;
  } cases[] = {
      {{}, ""},
      {{"--latitude=-34", "--fisheye", "--display=ega", "--step-ms=200", "--longitude=4.9",
        "--look-at=Orion", "--night"},
       ""},
      {{"--fullscreen"}, refused("--fullscreen")},
      {{"--latitude=5", "--window-scale=2"}, refused("--window-scale")},
      {{"--render=sky.png", "--scale=2"}, refused("--scale")},
      {{"--render=sky.png"}, refused("--render")},
      {{"--help"}, refused("--help")},
      {{"--version"}, refused("--version")},
      {{"--latitude=5000"}, ParseCommandLine({"--latitude=5000"}).error},
      {{"--scale=2"}, "zodivoro: option '--scale' needs --render FILE.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(LinkRefusal(ParseCommandLine(c.args), c.args), c.refusal);
  }
}

// The options of the settings drawn name every value that an option sets (a wrapped date as
// it wrapped), and started with them the program has the same settings again.
TEST(SettingsOptionsTest, GiveTheSameSettingsAgain) {
  struct Case {
    std::vector<std::string> args;
    // The complete list in its fixed order. Values come back normalised: 32/12 as 1/12, 7:5 as
    // 7:05 and "detect" as the display found. Switches appear only when they differ from the
    // start-up state.
    std::vector<std::string> expected;
  } cases[] = {
      {{"--display=vga"},
       {"--latitude=52", "--date=21/6/2025", "--time=12:30", "--focus=12", "--direction=180",
        "--height=45", "--display=vga"}},
      {{"--latitude=-34", "--date=32/12/-44", "--time=7:5", "--focus=200", "--direction=90",
        "--height=-10", "--fisheye", "--no-sun", "--no-planets", "--display=ega", "--step-ms=200"},
       {"--latitude=-34", "--date=1/12/-44", "--time=7:05", "--focus=200", "--direction=90",
        "--height=-10", "--fisheye", "--no-sun", "--no-planets", "--display=ega", "--step-ms=200"}},
      {{"--display=detect", "--date=1/13/99999"},
       {"--latitude=52", "--date=1/1/99999", "--time=12:30", "--focus=12", "--direction=180",
        "--height=45", "--display=vga"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    // Filled by the callback while the program runs and compared afterwards; if the callback never
    // ran, the empty list would fail the comparison.
    std::vector<std::string> options;
    RunToCommandLoop(ParseCommandLine(c.args).start, [&] { options = SettingsOptions(); });
    EXPECT_EQ(options, c.expected);
    const CommandLine again = ParseCommandLine(options);
    ASSERT_EQ(again.action, CommandLine::kRun) << again.error;
    // Writing the options again must change nothing: a date already wrapped to 1/12/-44 stays as
    // it is on the second pass.
    RunToCommandLoop(again.start, [&] { EXPECT_EQ(SettingsOptions(), c.expected); });
  }
}

}  // namespace

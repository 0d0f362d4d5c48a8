#include "shell/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>

#include "info/constellation_names.h"
#include "settings/field_handlers.h"
#include "settings/panel_fields.h"
#include "shell/exit_codes.h"
#include "zodivoro_version.h"

namespace {

constexpr char kProgramName[] = "zodivoro";
constexpr int kLongestDwellMs = 3600000;
constexpr int kLargestScale = 8;
constexpr char kHelpIndent[] = "  ";  // before each option form of --help
constexpr size_t kHelpGap = 2;        // blanks after the longest form, before the texts
constexpr size_t kHelpColumns = 80;   // the longest line of --help
constexpr double kLongestLongitudeDeg = 180;
constexpr size_t kSuggestedNames = 3;  // names offered for an unknown constellation

// The --display names and the title screen's menu keys they answer with.
struct DisplayAnswer {
  const char* name;
  int16_t menuKey;
};
constexpr DisplayAnswer kDisplayAnswers[] = {{"ega", '1'}, {"vga", '2'}, {"detect", kDetectAnswer}};

using Kind = OptionKind;

// "lowest to highest": the whole numbers an option takes.
std::string WholeNumbers(int lowest, int highest) {
  return std::to_string(lowest) + " to " + std::to_string(highest);
}

// Whether the page's address takes an option: the options of a sky do, those of the window,
// the picture file and the program's own answers do not.
enum Link : bool { kNotInLink = false, kInLink = true };

struct OptionSpec {
  const char* name;
  const char* value;      // the value's form, nullptr for a switch
  const char* help;       // what it does; --help adds the values it takes and its default
  const char* byDefault;  // what holds without it, nullptr where nothing is said
  Kind kind;
  std::string (*range)();  // the values it takes where its form does not say them all
  Link link;
};

const OptionSpec kOptions[] = {
    {"latitude", "DEG", "whole degrees, south negative", "52", Kind::kLatitude,
     [] { return FieldRangeText(kLatitudeField); }, kInLink},
    {"date", "D/M/Y|today", "day/month/year, negative years BC", "today", Kind::kDate,
     [] {
       return "day and month " + FieldRangeText(kDayField) + ", year " + FieldRangeText(kYearField);
     },
     kInLink},
    {"time", "H:M|now", "local time at the observer's meridian", "now", Kind::kTime,
     [] { return "hour and minute " + FieldRangeText(kHourField); }, kInLink},
    {"longitude", "DEG", "east positive: now is its local mean time", nullptr, Kind::kLongitude,
     [] { return std::string("-180 to 180, whole or with decimals"); }, kInLink},
    {"focus", "MM", "focal length of the lens in whole mm", "12", Kind::kFocus,
     [] { return FieldRangeText(kFocusField); }, kInLink},
    {"direction", "DEG", "view direction, N 0, E 90, S 180, W 270", "180", Kind::kDirection,
     [] { return FieldRangeText(kViewDirectionField); }, kInLink},
    {"height", "DEG", "view height above the horizon, zenith 90", "45", Kind::kHeight,
     [] { return FieldRangeText(kViewHeightField); }, kInLink},
    {"fisheye", nullptr, "fish-eye instead of linear projection", nullptr, Kind::kFisheye, nullptr,
     kInLink},
    {"no-sun", nullptr, "do not draw the sun", nullptr, Kind::kNoSun, nullptr, kInLink},
    {"no-planets", nullptr, "do not draw the planets", nullptr, Kind::kNoPlanets, nullptr, kInLink},
    {"look-at", "NAME", "turn to a constellation and highlight it", nullptr, Kind::kLookAt, nullptr,
     kInLink},
    {"night", nullptr, "night picture: red on black (F9 toggles it)", nullptr, Kind::kNight,
     nullptr, kInLink},
    {"display", "ega|vga|detect", "answer the display menu of the title screen", nullptr,
     Kind::kDisplay, nullptr, kInLink},
    {"draw", nullptr, "open on the drawn sky, title and help answered", nullptr, Kind::kDraw,
     nullptr, kInLink},
    {"step-ms", "N", "each automatic step at least N ms", "0", Kind::kStepMs,
     [] { return WholeNumbers(0, kLongestDwellMs); }, kInLink},
    {"render", "FILE.png", "draw the picture without a window into a file", nullptr, Kind::kRender,
     [] { return std::string("PNG only, - for standard output"); }, kNotInLink},
    {"scale", "N", "with --render: enlarge it N times", "1", Kind::kScale,
     [] { return WholeNumbers(1, kLargestScale); }, kNotInLink},
    {"fullscreen", nullptr, "open the window fullscreen (Alt+Enter toggles)", nullptr,
     Kind::kFullscreen, nullptr, kNotInLink},
    {"window-scale", "N", "open the window at N times 640 x 480", "fits", Kind::kWindowScale,
     [] { return WholeNumbers(1, kLargestWindowScale); }, kNotInLink},
    {"help", nullptr, "show this help and exit (also -h)", nullptr, Kind::kHelp, nullptr,
     kNotInLink},
    {"version", nullptr, "show the version and exit", nullptr, Kind::kVersion, nullptr, kNotInLink},
};

// The words that spell the defaults of the date and the time.
constexpr char kToday[] = "today";
constexpr char kNow[] = "now";

// The image formats other than PNG, by the extensions their files have: --render refuses to
// write a PNG under such a name.
constexpr const char* kOtherImageExtensions[] = {
    ".jpg",  ".jpeg", ".jpe",  ".jfif", ".gif", ".bmp", ".dib", ".tif", ".tiff", ".webp",
    ".avif", ".heic", ".heif", ".jxl",  ".jp2", ".ico", ".tga", ".ppm", ".pgm",  ".pbm",
    ".pnm",  ".pam",  ".xpm",  ".xbm",  ".pcx", ".svg", ".psd", ".exr", ".qoi",  ".eps"};

std::string Form(const OptionSpec& option) {
  std::string form = std::string("--") + option.name;
  if (option.value != nullptr) form += std::string(" ") + option.value;
  return form;
}

// -h stands for --help.
constexpr char kShortHelp[] = "-h";
constexpr char kLongHelp[] = "--help";

// ASCII letters compared without their case.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Names must match in full and in case, so "lat" does not find "latitude". The pointer refers to
// the constant table and stays valid.
const OptionSpec* FindOption(const std::string& name) {
  for (const OptionSpec& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// The values the option takes, where its form does not say them all.
std::string Detail(const OptionSpec& option) {
  return option.range == nullptr ? "" : option.range();
}

// What a bad value of the option should look like.
std::string Expected(const OptionSpec& option) {
  const std::string detail = Detail(option);
  return Form(option) + (detail.empty() ? "" : " (" + detail + ")");
}

// A number value as the panel field takes it, written out in full: with a digit and no blank.
bool FieldTakesValue(uint8_t field, const std::string& text) {
  // The field parse alone would read an empty text or a lone "-" as 0 and accept blanks after a
  // number. Requiring a digit and no blank turns "--latitude=" into an error instead of latitude
  // 0.
  return text.find_first_of("0123456789") != std::string::npos &&
         text.find(' ') == std::string::npos && FieldTakesText(field, text);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starting with one empty part keeps empty pieces: "1//2000" gives three parts, and AddFields
  // then rejects the middle one for having no digit.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Forgets the fields given so far, so that their initial values hold again.
void ForgetFields(CommandLine& line, const std::vector<uint8_t>& fields) {
  std::erase_if(line.start.fields, [&](const StartField& given) {
    return std::find(fields.begin(), fields.end(), given.field) != fields.end();
  });
}

// Whether the path's extension names an image format other than PNG.
bool NamesOtherImageFormat(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return std::any_of(std::begin(kOtherImageExtensions), std::end(kOtherImageExtensions),
                     [&](const char* other) { return SameIgnoringCase(extension, other); });
}

// Adds the field texts, each of which must be a whole number the field takes.
bool AddFields(CommandLine& line, const std::vector<uint8_t>& fields,
               const std::vector<std::string>& texts) {
  // A wrong number of parts, such as "1/2" for a date, is rejected before anything is queued.
  if (texts.size() != fields.size()) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!FieldTakesValue(fields[i], texts[i])) return false;
    // Earlier parts stay queued when a later one fails. That has no effect, because the caller
    // then returns a new CommandLine in place of this one.
    line.start.fields.push_back({fields[i], texts[i]});
  }
  return true;
}

std::optional<int> BoundedInteger(const std::string& text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "8x", "+8", an empty text and a number too large for
  // int all give no value, as does one outside the bounds.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
      value > highest) {
    return std::nullopt;
  }
  return value;
}

// Degrees written as digits with at most one decimal point, an optional minus before them.
std::optional<double> LongitudeOf(const std::string& text) {
  const size_t digits_from = text.rfind('-', 0) == 0 ? 1 : 0;
  const size_t point = text.find('.');
  const bool well_formed =
      text.size() > digits_from &&
      text.find_first_not_of("0123456789.", digits_from) == std::string::npos &&
      (point == std::string::npos || (point > digits_from && point + 1 < text.size() &&
                                      text.find('.', point + 1) == std::string::npos));
  if (!well_formed) return std::nullopt;
  double degrees = 0;
  double place = 1;  // of the next digit after the point, once it is passed
  for (size_t i = digits_from; i < text.size(); ++i) {
    if (i == point) {
      place = 0.1;
    } else if (place < 1) {
      degrees += (text[i] - '0') * place;
      place /= 10;
    } else {
      degrees = degrees * 10 + (text[i] - '0');
    }
  }
  if (degrees > kLongestLongitudeDeg) return std::nullopt;
  return digits_from == 1 ? -degrees : degrees;
}

// Takes the value of one option; false when the value is not of the option's form.
bool TakeValue(CommandLine& line, const OptionSpec& option, const std::string& value) {
  switch (option.kind) {
    case Kind::kLatitude:
      return AddFields(line, {kLatitudeField}, {value});
    case Kind::kDate:
      if (SameIgnoringCase(value, kToday)) {
        ForgetFields(line, {kDayField, kMonthField, kYearField});
        return true;
      }
      return AddFields(line, {kDayField, kMonthField, kYearField}, Split(value, '/'));
    case Kind::kTime:
      if (SameIgnoringCase(value, kNow)) {
        ForgetFields(line, {kHourField, kMinuteField});
        return true;
      }
      return AddFields(line, {kHourField, kMinuteField}, Split(value, ':'));
    case Kind::kLongitude:
      line.start.longitudeDeg = LongitudeOf(value);
      return line.start.longitudeDeg.has_value();
    case Kind::kLookAt:
      line.start.lookAt = FindConstellation(value);
      return line.start.lookAt > 0;
    case Kind::kFocus:
      return AddFields(line, {kFocusField}, {value});
    case Kind::kDirection:
      return AddFields(line, {kViewDirectionField}, {value});
    case Kind::kHeight:
      return AddFields(line, {kViewHeightField}, {value});
    case Kind::kDisplay: {
      for (const DisplayAnswer& answer : kDisplayAnswers) {
        if (SameIgnoringCase(value, answer.name)) {
          line.start.driverKey = answer.menuKey;
          return true;
        }
      }
      return false;
    }
    case Kind::kStepMs: {
      const std::optional<int> ms = BoundedInteger(value, 0, kLongestDwellMs);
      if (ms) line.start.stepDwellMs = *ms;
      return ms.has_value();
    }
    case Kind::kRender:
      line.renderPath = value;
      return !value.empty() && !NamesOtherImageFormat(value);
    case Kind::kScale: {
      const std::optional<int> scale = BoundedInteger(value, 1, kLargestScale);
      if (scale) line.renderScale = *scale;
      return scale.has_value();
    }
    case Kind::kWindowScale: {
      const std::optional<int> scale = BoundedInteger(value, 1, kLargestWindowScale);
      if (scale) line.window.scale = *scale;
      return scale.has_value();
    }
    default:
      return false;
  }
}

void TakeSwitch(CommandLine& line, const OptionSpec& option) {
  switch (option.kind) {
    case Kind::kFisheye:
      line.start.fields.push_back({kLinearProjectionField, "N"});
      break;
    case Kind::kNoSun:
      line.start.fields.push_back({kSunField, "N"});
      break;
    case Kind::kNoPlanets:
      line.start.fields.push_back({kPlanetsField, "N"});
      break;
    case Kind::kDraw:
      line.start.draw = true;
      break;
    case Kind::kNight:
      line.start.night = true;
      break;
    case Kind::kFullscreen:
      line.window.fullscreen = true;
      break;
    case Kind::kHelp:
      line.action = CommandLine::kHelp;
      break;
    case Kind::kVersion:
      line.action = CommandLine::kVersion;
      break;
    default:
      break;
  }
}

// The message names the arguments escaped.
CommandLine UsageError(const std::string& message) {
  // Starts from a new CommandLine, so no option accepted before the error reaches the caller.
  CommandLine line;
  line.action = CommandLine::kUsageError;
  line.error = std::string(kProgramName) + ": " + EscapedText(message);
  return line;
}

// The option an argument "--name" or "--name=value" names, nullptr for any other argument.
const OptionSpec* NamedOption(const std::string& arg) {
  if (arg.rfind("--", 0) != 0) return nullptr;
  return FindOption(arg.substr(2, arg.find('=') - 2));
}

// The bytes of the UTF-8 character that starts at text[i], 2..4, or 0 where none starts there
// or where it is a control character (U+0080..U+009F).
size_t CharacterLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // 80 to BF are continuation bytes, and C0, C1 and F5 to FF do not occur in UTF-8, so none of
  // these can start a character.
  const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  // Also catches a character cut off by the end of the text, before its missing bytes would be
  // read.
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = i + 1; k < i + length; ++k) {
    // Continuation bytes have 10 as their top two bits.
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  // C2 85 is such a control character and gives 0, while C2 A0 gives 2.
  if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;
  return length;
}

// An unknown name for --look-at, with the names nearest to it.
std::string UnknownConstellation(const std::string& name) {
  std::string nearest;
  for (const std::string& shown : NearestNames(name, kSuggestedNames)) {
    nearest += (nearest.empty() ? "" : ", ") + shown;
  }
  return "unknown constellation '" + name + "' for --look-at; nearest: " + nearest;
}

// The option's line of --help: what it does, the values it takes, its default.
std::string HelpOf(const OptionSpec& option) {
  std::string help = option.help;
  const std::string detail = Detail(option);
  if (!detail.empty()) help += "; " + detail;
  if (option.byDefault != nullptr) help += std::string(" (") + option.byDefault + ")";
  return help;
}

// The words after the start, in lines of at most kHelpColumns that break only after a comma
// or a semicolon, the later lines indented to indent.
std::string Wrapped(const std::string& start, const std::string& words, size_t indent) {
  std::string text;
  std::string line = start;
  size_t at = 0;
  while (at < words.size()) {
    const size_t end = std::min(words.find_first_of(",;", at), words.size());
    const std::string phrase = words.substr(at, end + 1 - at);  // with its comma
    if (line.size() > indent && line.size() + phrase.size() > kHelpColumns) {
      text += line + "\n";
      line = std::string(indent, ' ');
    }
    line += line.size() == indent && phrase.front() == ' ' ? phrase.substr(1) : phrase;
    at = end + 1;
  }
  return text + line + "\n";
}

std::string OptionList() {
  std::string list;
  for (const OptionSpec& option : kOptions) list += (list.empty() ? "" : ", ") + Form(option);
  return list;
}

const OptionSpec& SpecOf(Kind kind) {
  for (const OptionSpec& option : kOptions) {
    if (option.kind == kind) return option;
  }
  return kOptions[0];  // every kind has its row
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool scale_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i] == kShortHelp ? kLongHelp : args[i];
    if (arg.rfind("--", 0) != 0 || arg == "--") {
      return UsageError("unexpected argument '" + arg + "'; options are " + OptionList());
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
    const OptionSpec* option = FindOption(name);
    if (option == nullptr) {
      return UsageError("unknown option '--" + name + "'; options are " + OptionList());
    }
    if (option->value == nullptr) {
      if (equals != std::string::npos) {
        return UsageError("option '--" + name + "' takes no value; use --" + name);
      }
      TakeSwitch(line, *option);
      if (line.action == CommandLine::kHelp || line.action == CommandLine::kVersion) return line;
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return UsageError("option '--" + name + "' needs a value; use " + Expected(*option));
    }
    if (NamedOption(value) != nullptr) {  // a value forgotten before the next option
      return UsageError("option '--" + name + "' needs a value, not the option '" + value +
                        "'; use " + Expected(*option));
    }
    if (!TakeValue(line, *option, value)) {
      if (option->kind == Kind::kLookAt) return UsageError(UnknownConstellation(value));
      return UsageError("invalid value '" + value + "' for --" + name + "; use " +
                        Expected(*option));
    }
    scale_given = scale_given || option->kind == Kind::kScale;
  }
  if (!line.renderPath.empty()) line.action = CommandLine::kRender;
  if (scale_given && line.action != CommandLine::kRender) {
    return UsageError("option '--scale' needs --render FILE.png");
  }
  return line;
}

std::string OptionArgument(OptionKind kind, const std::string& value) {
  const OptionSpec& option = SpecOf(kind);
  return std::string("--") + option.name + (option.value == nullptr ? "" : "=" + value);
}

std::string LinkRefusal(const CommandLine& line, const std::vector<std::string>& args) {
  if (line.action == CommandLine::kUsageError) return line.error;
  std::string refused;
  for (const std::string& given : args) {
    const OptionSpec* option = NamedOption(given == kShortHelp ? kLongHelp : given);
    if (option != nullptr && option->link == kNotInLink) refused = std::string("--") + option->name;
  }
  if (refused.empty()) return "";
  return std::string(kProgramName) + ": option '" + refused +
         "' is for the command line; a link takes the options of a sky";
}

std::string EscapedText(const std::string& text) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string escaped;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const size_t length = CharacterLength(text, i);
      if (length > 0) {
        escaped += text.substr(i, length);
        // The loop adds the last step itself. A byte that starts no valid character falls through
        // and is written as \x with two digits.
        i += length - 1;
        continue;
      }
    }
    if (byte == '\\') {
      // Doubled so that a typed backslash and n remain distinct from a real newline, which becomes
      // a single backslash and n.
      escaped += "\\\\";
    } else if (byte == '\n') {
      escaped += "\\n";
    } else if (byte == '\t') {
      escaped += "\\t";
    } else if (byte >= 0x20 && byte < 0x7F) {
      escaped += static_cast<char>(byte);
    } else {
      // High half first: byte 1B becomes \x1b.
      escaped += std::string("\\x") + kHexDigits[byte >> 4] + kHexDigits[byte & 0xF];
    }
  }
  return escaped;
}

std::string HelpText() {
  std::string text =
      std::string("Usage: ") + kProgramName +
      " [OPTION]...\n"
      "An interactive star chart: the sky of any latitude, date and time.\n"
      "Numbers take the panel's rules: day, month, hour and minute wrap into range;\n"
      "each value must fit its panel field.\n\n";
  size_t longest_form = 0;
  for (const OptionSpec& option : kOptions)
    longest_form = std::max(longest_form, Form(option).size());
  const size_t text_column = sizeof kHelpIndent - 1 + longest_form + kHelpGap;
  for (const OptionSpec& option : kOptions) {
    std::string form = kHelpIndent + Form(option);
    form.resize(text_column, ' ');
    text += Wrapped(form, HelpOf(option), text_column);
  }
  const auto code = [](int exit_code) { return std::to_string(exit_code); };
  text += "\nExit status: " + code(kExitNormal) + " normal end, " + code(kExitDriverRegistration) +
          " a display driver could not be registered,\n" + code(kExitGraphicsError) +
          " graphics could not start or the display was lost,\n" + code(kExitTextLibrary) +
          " the text library is incomplete, " + code(kExitUsage) + " bad command line,\n" +
          code(kExitCannotWrite) +
          " the picture file could not be written.\n\nHome page: " + kHomePageUrl + "\n";
  return text;
}

std::string VersionText() {
  return std::string(kProgramName) + " " + kProgramVersion + "\n";
}

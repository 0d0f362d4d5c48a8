// Build-time tool: checks data/texts.txt (UTF-8, one library line per file line) and writes a
// C++ source with its lines in code page 437 as the four batches of the text library.
// Usage: embed_texts <texts.txt> <output.cpp>. On a bad line it prints
// "texts.txt:<line>: <what is wrong>" and exits with 1, writing nothing.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxTextCharacters = 40;  // after the two digits
constexpr int kLastConstellation = 89;

struct BatchRange {
  int firstConstellation;
  int lastConstellation;
  const char* name;
};

constexpr std::array<BatchRange, 4> kBatches = {{{1, 15, "Lines01To15"},
                                                 {16, 30, "Lines16To30"},
                                                 {31, 60, "Lines31To60"},
                                                 {61, 89, "Lines61To89"}}};

struct CodePage437Glyph {
  char32_t unicode;
  unsigned char code;
};

// The characters outside printable ASCII that the texts may use.
constexpr std::array<CodePage437Glyph, 10> kAllowedGlyphs = {{{U'α', 224},
                                                              {U'ß', 225},
                                                              {U'π', 227},
                                                              {U'σ', 229},
                                                              {U'τ', 231},
                                                              {U'Θ', 233},
                                                              {U'δ', 235},
                                                              {U'ε', 238},
                                                              {U'°', 248},
                                                              {U'ö', 148}}};

struct Line {
  int constellation = 0;
  std::string bytes;  // code page 437, digits included
};

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Decodes the UTF-8 character at pos into c and advances pos past it; false if malformed.
bool DecodeUtf8(const std::string& s, std::size_t& pos, char32_t& c) {
  constexpr std::array<char32_t, 4> kSmallestOfLength = {0, 0x80, 0x800, 0x10000};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  if (lead < 0x80) {
    c = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return false;
  }
  if (pos + extra >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    if ((byte(pos + k) & 0xC0) != 0x80) return false;
    c = (c << 6) | (byte(pos + k) & 0x3F);
  }
  pos += 1 + extra;
  return c >= kSmallestOfLength[extra];
}

// Sets code to the code page 437 byte of one text character; returns what is wrong, if anything.
std::string ToCodePage437(char32_t c, unsigned char& code) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return "control character " + Hex(c);
  if (c < 0x7F) {
    code = static_cast<unsigned char>(c);
    return "";
  }
  for (const CodePage437Glyph& glyph : kAllowedGlyphs) {
    if (glyph.unicode == c) {
      code = glyph.code;
      return "";
    }
  }
  return "character " + Hex(c) + " is not one of the allowed characters";
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks one file line and converts it to code page 437; returns what is wrong, if anything.
std::string ConvertLine(const std::string& utf8, Line& line) {
  if (utf8.size() < 2 || !IsDigit(utf8[0]) || !IsDigit(utf8[1])) {
    return "line does not begin with two digits";
  }
  line.constellation = (utf8[0] - '0') * 10 + (utf8[1] - '0');
  if (line.constellation < 1 || line.constellation > kLastConstellation) {
    return "constellation number " + utf8.substr(0, 2) + " is not in 01..89";
  }
  line.bytes = utf8.substr(0, 2);
  int characters = 0;
  for (std::size_t pos = 2; pos < utf8.size(); ++characters) {
    char32_t c = 0;
    if (!DecodeUtf8(utf8, pos, c)) return "invalid UTF-8";
    unsigned char code = 0;
    if (const std::string wrong = ToCodePage437(c, code); !wrong.empty()) return wrong;
    line.bytes += static_cast<char>(code);
  }
  if (characters > kMaxTextCharacters) {
    return "text has " + std::to_string(characters) + " characters, at most " +
           std::to_string(kMaxTextCharacters) + " are allowed";
  }
  if (line.bytes.size() > 2 && line.bytes.back() == ' ') return "trailing space";
  return "";
}

// Returns the line as a C++ string literal; non-ASCII bytes as three-digit octal escapes.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (code >= 0x80) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", code);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string GenerateSource(const std::vector<Line>& lines) {
  std::ostringstream out;
  out << "// Generated from data/texts.txt by tools/embed_texts: do not edit.\n"
      << "#include \"info/text_library.h\"\n\nnamespace {\n";
  for (const BatchRange& batch : kBatches) {
    std::vector<const Line*> members;
    for (const Line& line : lines) {
      if (line.constellation >= batch.firstConstellation &&
          line.constellation <= batch.lastConstellation) {
        members.push_back(&line);
      }
    }
    out << "\nconst std::array<const char*, " << members.size() << "> " << batch.name << " = {\n";
    for (const Line* line : members) out << "    " << Literal(line->bytes) << ",\n";
    out << "};\n";
  }
  out << "\n}  // namespace\n\nconst std::array<TextBatch, 4> kEmbeddedTextBatches = {";
  for (std::size_t i = 0; i < kBatches.size(); ++i) {
    out << (i == 0 ? "" : ", ") << "TextBatch(" << kBatches[i].name << ")";
  }
  out << "};\n";
  return out.str();
}

// Reads and checks every line; prints each bad one and returns nothing if there was any.
std::optional<std::vector<Line>> ReadLines(std::istream& in, const std::string& file_name) {
  std::vector<Line> lines;
  bool ok = true;
  int previous = 0;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    Line line;
    std::string wrong = ConvertLine(text, line);
    if (wrong.empty() && line.constellation < previous) {
      wrong = "constellation " + text.substr(0, 2) + " comes after a higher number";
    }
    if (!wrong.empty()) {
      std::cerr << file_name << ":" << number << ": " << wrong << "\n";
      ok = false;
      continue;
    }
    previous = line.constellation;
    lines.push_back(std::move(line));
  }
  if (!ok) return std::nullopt;
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_texts <texts.txt> <output.cpp>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const auto lines = ReadLines(in, std::filesystem::path(argv[1]).filename().string());
  if (!lines) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << GenerateSource(*lines);
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}

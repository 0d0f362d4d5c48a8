// Host build tool: checks the star table and writes the C++ source that embeds it as
// StarCatalogue. Usage: embed_stars <stars.csv> <output.cpp>. On a malformed table it prints
// "<csv>:<line>: <problem>", writes nothing and exits with status 1.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sky/star_catalogue.h"

namespace {

constexpr std::string_view kHeader =
    "index,raHours,decDegrees,magnitude100,mark,constellation,letter,source";
constexpr int kFieldCount = 8;
constexpr double kHoursPerDay = 24.0;
constexpr double kPoleDegrees = 90.0;
constexpr long kLowestLetter = 32;
constexpr long kHighestLetter = 255;

// One checked row, its reals kept as written.
struct CsvStar {
  std::string raHours;
  std::string decDegrees;
  long magnitude100 = 0;
  long mark = 0;
  long constellation = 0;
  long letter = 0;
};

// A closed range, or half-open when highIncluded is false.
struct Limits {
  double low;
  double high;
  bool highIncluded;
};

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// Returns the number of decimal digits at the start of text.
size_t DigitsLength(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') ++length;
  return length;
}

std::string_view WithoutMinus(std::string_view text) {
  return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

// An integer is an optional minus sign and at least one digit.
bool IsInteger(std::string_view text) {
  const std::string_view digits = WithoutMinus(text);
  return !digits.empty() && DigitsLength(digits) == digits.size();
}

// A decimal is an integer, optionally followed by a point and at least one digit.
bool IsDecimal(std::string_view text) {
  const std::string_view unsigned_part = WithoutMinus(text);
  const size_t integer_length = DigitsLength(unsigned_part);
  if (integer_length == 0) return false;
  const std::string_view rest = unsigned_part.substr(integer_length);
  if (rest.empty()) return true;
  return rest[0] == '.' && rest.size() > 1 && DigitsLength(rest.substr(1)) == rest.size() - 1;
}

// Returns the problem with an integer field, or "" when it is an integer in low..high.
std::string CheckInteger(std::string_view name, std::string_view text, long low, long high,
                         long& value) {
  std::ostringstream problem;
  if (!IsInteger(text) ||
      std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    problem << name << " '" << text << "' is not an integer";
  } else if (value < low || value > high) {
    problem << name << " " << value << " is outside " << low << ".." << high;
  }
  return problem.str();
}

// Returns the problem with a decimal field, or "" when it is a decimal within limits.
std::string CheckDecimal(std::string_view name, std::string_view text, Limits limits) {
  std::ostringstream problem;
  if (!IsDecimal(text)) {
    problem << name << " '" << text << "' is not a decimal number";
    return problem.str();
  }
  // The text is a plain decimal (checked above), so strtod reads all of it; unlike
  // from_chars it is available for doubles in every standard library this builds with.
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  if (value < limits.low || value > limits.high || (value == limits.high && !limits.highIncluded)) {
    problem << name << " " << text << " is outside [" << limits.low << ", " << limits.high
            << (limits.highIncluded ? "]" : ")");
  }
  return problem.str();
}

// Returns the problem with the numbers of a row, or "" after storing them in star.
std::string CheckNumbers(const std::vector<std::string_view>& fields, long row_number,
                         CsvStar& star) {
  if (fields[0] != std::to_string(row_number)) {
    return "index must be " + std::to_string(row_number) + ", found '" + std::string(fields[0]) +
           "'";
  }
  std::string problem = CheckDecimal("raHours", fields[1], {0.0, kHoursPerDay, false});
  if (problem.empty()) {
    problem = CheckDecimal("decDegrees", fields[2], {-kPoleDegrees, kPoleDegrees, true});
  }
  if (problem.empty()) {
    problem = CheckInteger("magnitude100", fields[3], kBrightestMagnitude100, kFaintestMagnitude100,
                           star.magnitude100);
  }
  if (problem.empty()) problem = CheckInteger("mark", fields[4], 0, kHighestMark, star.mark);
  if (problem.empty()) {
    problem = CheckInteger("constellation", fields[5], 1, ConstellationCount, star.constellation);
  }
  if (problem.empty()) {
    problem = CheckInteger("letter", fields[6], kLowestLetter, kHighestLetter, star.letter);
  }
  star.raHours = fields[1];
  star.decDegrees = fields[2];
  return problem;
}

// Returns the problem with the row, or "" after storing it in star. previous_constellation is
// the constellation of the row before (0 for the first row); runs must not go backwards.
std::string CheckRow(std::string_view line, long row_number, long previous_constellation,
                     CsvStar& star) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (static_cast<int>(fields.size()) != kFieldCount) {
    return "expected " + std::to_string(kFieldCount) + " fields, found " +
           std::to_string(fields.size());
  }
  std::string problem = CheckNumbers(fields, row_number, star);
  if (problem.empty() && star.constellation < previous_constellation) {
    problem = "constellation " + std::to_string(star.constellation) + " follows " +
              std::to_string(previous_constellation);
  }
  return problem;
}

// Returns text as a long double literal.
std::string RealLiteral(const std::string& text) {
  return text + (text.find('.') == std::string::npos ? ".0L" : "L");
}

std::string GeneratedSource(const std::vector<CsvStar>& stars) {
  std::ostringstream source;
  source << "// Generated by embed_stars from data/stars.csv. Do not edit.\n"
            "#include \"sky/star_catalogue.h\"\n\n"
            "const StarTable StarCatalogue = {{{\n";
  for (const CsvStar& star : stars) {
    source << "    {" << RealLiteral(star.raHours) << ", " << RealLiteral(star.decDegrees) << ", "
           << star.magnitude100 << ", " << star.mark << ", " << star.constellation << ", "
           << star.letter << "},\n";
  }
  source << "}}};\n";
  return source.str();
}

int Fail(const std::string& path, long line, const std::string& problem) {
  std::cerr << path << ":" << line << ": " << problem << "\n";
  return 1;
}

int FailFile(const std::string& path, const std::string& problem) {
  std::cerr << path << ": " << problem << "\n";
  return 1;
}

// Reads one line without its line end (LF or CRLF); returns false at the end of the file.
bool ReadLine(std::istream& input, std::string& line) {
  if (!std::getline(input, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Reads and checks the whole table; returns the process status.
int ReadStars(const std::string& csv_path, std::vector<CsvStar>& stars) {
  std::ifstream csv(csv_path);
  if (!csv) return FailFile(csv_path, "cannot be read");
  std::string line;
  long line_number = 1;
  if (!ReadLine(csv, line) || line != kHeader) {
    return Fail(csv_path, line_number, "header must be '" + std::string(kHeader) + "'");
  }
  while (ReadLine(csv, line)) {
    ++line_number;
    if (static_cast<long>(stars.size()) == StarCount) {
      return Fail(csv_path, line_number, "more than " + std::to_string(StarCount) + " rows");
    }
    CsvStar star;
    const long previous = stars.empty() ? 0 : stars.back().constellation;
    const std::string problem = CheckRow(line, line_number - 1, previous, star);
    if (!problem.empty()) return Fail(csv_path, line_number, problem);
    stars.push_back(star);
  }
  if (static_cast<long>(stars.size()) != StarCount) {
    return Fail(
        csv_path, line_number + 1,
        "expected " + std::to_string(StarCount) + " rows, found " + std::to_string(stars.size()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_stars <stars.csv> <output.cpp>\n";
    return 2;
  }
  std::vector<CsvStar> stars;
  if (const int status = ReadStars(argv[1], stars); status != 0) return status;
  std::ofstream output(argv[2]);
  output << GeneratedSource(stars);
  output.close();
  if (!output) return FailFile(argv[2], "cannot be written");
  return 0;
}

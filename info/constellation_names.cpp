#include "info/constellation_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string_view>

#include "info/text_library.h"

namespace {

constexpr size_t kNumberDigits = 2;  // each library line begins with its constellation's number

// U+00C0..U+00FF without their accents ('.' for the two signs among them).
constexpr std::string_view kLatinOneLetters =
    "aaaaaaaceeeeiiiidnooooo.ouuuuytsaaaaaaaceeeeiiiidnooooo.ouuuuyty";
constexpr unsigned char kLatinOneLead = 0xC3;  // UTF-8 of U+00C0..U+00FF: C3 80..C3 BF
constexpr unsigned char kContinuationBits = 0x3F;

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "CANES VENATICI" as "Canes Venatici".
std::string TitleCase(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    out[i] = static_cast<char>(i == 0 || out[i - 1] == ' ' ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

// A header line "NNLATIN  English (note)": its Latin name, then its English one without the
// note.
ConstellationName NameOfHeader(int16_t constellation, std::string_view header) {
  const std::string_view text = header.substr(kNumberDigits);
  const size_t start = text.find_first_not_of(' ');
  const size_t gap = text.find("  ", start);
  std::string english = Trimmed(text.substr(std::min(gap, text.size())));
  english = Trimmed(english.substr(0, english.find('(')));
  return {constellation, TitleCase(Trimmed(text.substr(0, gap))), english};
}

std::vector<ConstellationName> ReadNames() {
  std::vector<ConstellationName> names;
  for (const TextBatch& batch : kEmbeddedTextBatches) {
    for (const std::string_view line : batch) {
      const int number = (line[0] - '0') * 10 + (line[1] - '0');
      if (names.empty() || names.back().constellation != number) {
        names.push_back(NameOfHeader(static_cast<int16_t>(number), line));
      }
    }
  }
  return names;
}

// The letters and digits of a UTF-8 text in lower case, accents of U+00C0..U+00FF taken off.
std::string Folded(const std::string& text) {
  std::string folded;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == kLatinOneLead && i + 1 < text.size()) {
      c = static_cast<unsigned char>(
          kLatinOneLetters[static_cast<unsigned char>(text[++i]) & kContinuationBits]);
    }
    if (std::isalnum(c) != 0 && c < 0x80) folded += static_cast<char>(std::tolower(c));
  }
  return folded;
}

// The fewest letters to insert, remove or change to make a into b.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// How far the text is from a name: 0 where the name begins with it, else one more than the
// edits between them.
size_t Distance(const std::string& folded_text, const std::string& name) {
  const std::string folded_name = Folded(name);
  if (folded_name.rfind(folded_text, 0) == 0) return 0;
  return EditDistance(folded_text, folded_name) + 1;
}

}  // namespace

const std::vector<ConstellationName>& ConstellationNames() {
  static const std::vector<ConstellationName> kNames = ReadNames();
  return kNames;
}

std::string ShownName(const ConstellationName& name) {
  if (name.english.empty() || Folded(name.english) == Folded(name.latin)) return name.latin;
  return name.latin + " (" + name.english + ")";
}

int16_t FindConstellation(const std::string& text) {
  const std::string folded = Folded(text);
  if (folded.empty()) return 0;
  for (const ConstellationName& name : ConstellationNames()) {
    if (folded == Folded(name.latin) || folded == Folded(name.english)) return name.constellation;
  }
  return 0;
}

std::vector<std::string> NearestNames(const std::string& text, size_t count) {
  const std::string folded = Folded(text);
  struct Candidate {
    size_t distance;
    const ConstellationName* name;
  };
  std::vector<Candidate> candidates;
  for (const ConstellationName& name : ConstellationNames()) {
    candidates.push_back(
        {std::min(Distance(folded, name.latin), Distance(folded, name.english)), &name});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  std::vector<std::string> nearest;
  for (size_t i = 0; i < std::min(count, candidates.size()); ++i) {
    nearest.push_back(ShownName(*candidates[i].name));
  }
  return nearest;
}

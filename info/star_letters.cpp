/*
 * Covers the picture with letters and later uncovers it, each list entry carrying its own saved
 * pixels from DrawStarLetters to RestoreStarLetters.
 */
#include "info/star_letters.h"

#include <string>

#include "sky/colour.h"

namespace {
constexpr int16_t kLetterColour = 1;
}

void DrawStarLetters(StarLetterList& letters) {
  const int16_t colour = GetColor();
  SetDrawColour(kLetterColour);
  for (StarLetter& entry : letters) {
    const auto left = static_cast<int16_t>(entry.x + 1);
    const auto top = static_cast<int16_t>(entry.y + 1);
    entry.saved = GetImage(left, top, static_cast<int16_t>(left + kLetterSize - 1),
                           static_cast<int16_t>(top + kLetterSize - 1));
    MoveTo(left, top);
    OutText(std::string(1, static_cast<char>(entry.letter)));
  }
  SetDrawColour(colour);
}

void RestoreStarLetters(StarLetterList& letters) {
  // Blocks of close stars can overlap, so a later block may hold part of an earlier letter;
  // undoing them in reverse brings back the bare picture.
  for (auto entry = letters.rbegin(); entry != letters.rend(); ++entry) {
    PutImage(static_cast<int16_t>(entry->x + 1), static_cast<int16_t>(entry->y + 1), entry->saved,
             CopyPut);
    entry->saved = SavedImage{};
  }
}

// The constellations' names as their texts give them, Latin and English, and finding one by a
// name typed in any case, with or without accents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ConstellationName {
  int16_t constellation;  // 1..89
  std::string latin;      // "Canis Major"
  std::string english;    // "Big Dog"
};

// Every constellation's names, in the order of their numbers, from the embedded texts.
const std::vector<ConstellationName>& ConstellationNames();

// "Canis Major (Big Dog)", or the Latin name alone where the English one is the same.
std::string ShownName(const ConstellationName& name);

// Returns the constellation whose Latin or English name the text is, letters compared without
// case and accents and everything else left out ("canis-major", "Boötes"); 0 for none.
int16_t FindConstellation(const std::string& text);

// The shown names of the constellations whose names come nearest the text, nearest first: those
// that begin with it, then by the fewest letters to change.
std::vector<std::string> NearestNames(const std::string& text, size_t count);

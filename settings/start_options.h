// Start-up choices given on the command line: panel fields that replace their initial values,
// the answer to the driver menu, the least time an automatic-steps picture stays, the
// observer's longitude, the constellation to look at, the night picture, and whether the
// program opens on the sky drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The driver menu's answer for autodetection.
constexpr int16_t kDetectAnswer = '3';

struct StartField {
  uint8_t field;     // panel field number
  std::string text;  // entered as if typed over the whole field
};

struct StartOptions {
  std::vector<StartField> fields;      // in the order given; a later one wins
  int16_t driverKey = 0;               // the driver menu's answer ('1', '2', '3'), 0 = ask
  int stepDwellMs = 0;                 // least time each automatic-steps picture stays
  std::optional<double> longitudeDeg;  // east positive: "now" is its local mean time
  int16_t lookAt = 0;                  // constellation the first picture turns to, 0 = none
  bool night = false;                  // the night picture from the start
  bool draw = false;                   // past the title and help screens, draw at once
};

extern StartOptions StartUp;

// Enters the start-up fields into the row strings and the Settings, after the panel rows
// have been built from the initial values.
void EnterStartFields();

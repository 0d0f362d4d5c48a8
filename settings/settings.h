// The user parameters of a drawing: one global record, edited through the settings panel.
#pragma once

#include <cstdint>

#include "astro/real.h"

struct SettingsRecord {
  int16_t Latitude = 0;  // whole degrees, negative = south
  Real LatitudeRad;      // Latitude in radians
  int16_t Day = 0;
  int16_t Month = 0;
  int32_t Year = 0;  // negative years are BC, -1 being 1 BC
  int16_t Hour = 0;
  int16_t Minute = 0;
  Real Focus;          // focal length in mm
  Real ViewDirection;  // azimuth in degrees: North 0, East 90, South 180, West 270
  Real ViewHeight;     // altitude in degrees: 0 horizon, 90 zenith
  Real ViewHeightRad;  // ViewHeight in radians
  bool LinearProjection = false;
  bool ShowSun = false;
  bool ShowPlanets = false;
  bool AutomaticSteps = false;
  bool RealTime = false;
  int32_t StepYears = 0;
  int16_t StepMonths = 0;
  int16_t StepDays = 0;
  int16_t StepHours = 0;
  int16_t StepMinutes = 0;
};

extern SettingsRecord Settings;

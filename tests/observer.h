// An observer as the settings give it, and the frames the drawing pass computes for it.
#pragma once

#include <cmath>
#include <cstdint>

#include "astro/arithmetic.h"
#include "astro/frames.h"
#include "astro/vectors.h"
#include "settings/settings.h"

struct Observer {
  int16_t latitude;  // degrees
  int16_t day;
  int16_t month;
  int32_t year;
  int16_t hour;
  int16_t minute;
  long double viewDirection = 180;  // degrees; the start-up view
  long double viewHeight = 45;      // degrees
};

// Sets the settings to the observer and computes the time and frames of a drawing.
inline void ObserveFrom(const Observer& o) {
  Settings = SettingsRecord{};
  Settings.Latitude = o.latitude;
  Settings.LatitudeRad = DegToRad(o.latitude);
  Settings.Day = o.day;
  Settings.Month = o.month;
  Settings.Year = o.year;
  Settings.Hour = o.hour;
  Settings.Minute = o.minute;
  Settings.ViewDirection = o.viewDirection;
  Settings.ViewHeight = o.viewHeight;
  Settings.ViewHeightRad = DegToRad(o.viewHeight);
  ComputeDrawingFrames();
}

// Converts a direction back to right ascension (hours, 0..24) and declination (degrees).
inline void ToEquatorial(SkyVector v, long double& ra_hours, long double& dec_degrees) {
  dec_degrees = RadToDeg(std::asin(static_cast<long double>(v.z)));
  ra_hours = -std::atan2(static_cast<long double>(v.x), static_cast<long double>(v.y)) * 12 / kPi;
  if (ra_hours < 0) ra_hours += 24;
}

/*
 * Splits one reading of the active backend's local time into the caller's variables. Each call
 * takes its own reading, so a date and a time fetched one after the other can straddle midnight.
 */
#include "screen/clock.h"

#include "screen/backend.h"

void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& day_of_week) {
  const LocalTime now = ActiveBackend().Now();
  year = static_cast<uint16_t>(now.year);
  month = static_cast<uint16_t>(now.month);
  day = static_cast<uint16_t>(now.day);
  day_of_week = static_cast<uint16_t>(now.dayOfWeek);
}

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths) {
  const LocalTime now = ActiveBackend().Now();
  hour = static_cast<uint16_t>(now.hour);
  minute = static_cast<uint16_t>(now.minute);
  second = static_cast<uint16_t>(now.second);
  hundredths = static_cast<uint16_t>(now.hundredths);
}

// The system clock, as local time.
#pragma once

#include <cstdint>

void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& day_of_week);
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

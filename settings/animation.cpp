#include "settings/animation.h"

#include "screen/crt.h"
#include "settings/date_arithmetic.h"
#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "settings/system_clock.h"
#include "shell/key_reader.h"
#include "sky/draw_sky.h"

namespace {

constexpr int32_t kFirstYear = -9999;
constexpr int32_t kLastYear = 99999;
constexpr int16_t kPagingColour = 3;
constexpr int16_t kRealDrawingColour = 1;
constexpr int16_t kRealWaitingColour = 2;

void DrawRealTimePicture() {
  WriteStatus("real   ", kRealDrawingColour);
  DrawSky();
  RefreshDateTimeCells();
  WriteStatus("real   ", kRealWaitingColour);
}

}  // namespace

// Each picture stays on screen with its own date and "paging " until the next one is drawn
// over it, through the dwell of --step-ms too; "ready  " comes when the run ends.
void RunAutomaticSteps() {
  WaitingFor = KeyWait::kAnyKey;
  bool stop = false;
  WriteStatus("paging ", kPagingColour);
  while (!stop) {
    const DateTime next =
        AddDateTime({Settings.Year, Settings.Month, Settings.Day, Settings.Hour, Settings.Minute},
                    {Settings.StepYears, Settings.StepMonths, Settings.StepDays, Settings.StepHours,
                     Settings.StepMinutes});
    if (next.year > kLastYear || next.year < kFirstYear) {
      stop = true;
      continue;
    }
    Settings.Year = next.year;
    Settings.Month = next.month;
    Settings.Day = next.day;
    Settings.Hour = next.hour;
    Settings.Minute = next.minute;
    DrawSky();
    RefreshDateTimeCells();
    WriteStatus("paging ", kPagingColour);
    if (StartUp.stepDwellMs > 0) WaitForKey(StartUp.stepDwellMs);
    if (KeyPressed()) {
      int16_t key = 0;
      ReadKeyCode(key);
      stop = true;
    }
  }
  WriteReady();
  ReturnToLatitudeField();
}

// Follows the clock: a new picture at every new minute. Between minutes the program sleeps in
// the key wait until the next minute, so a key still ends the mode at once; the wait ends early
// when the clock is set, which is then read again.
void RunRealTime() {
  WaitingFor = KeyWait::kAnyKey;
  CopyClockToSettings(ReadClock());
  DrawRealTimePicture();
  for (;;) {
    const ClockReading clock = ReadClock();
    if (SettingsShowClock(clock)) {
      if (WaitForKeyOrClockSet(clock.msToNextMinute)) break;
      continue;
    }
    if (KeyPressed()) break;
    CopyClockToSettings(clock);
    DrawRealTimePicture();
    if (KeyPressed()) break;
  }
  WriteReady();
  int16_t key = 0;
  ReadKeyCode(key);
  ReturnToLatitudeField();
}

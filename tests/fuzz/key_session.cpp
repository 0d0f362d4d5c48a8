#include "key_session.h"

#include <string_view>

#include "screen/scan_codes.h"
#include "session_backend.h"
#include "shell/exit_codes.h"
#include "shell/program.h"

namespace {

// Bytes that stand for themselves: the characters a person types into the panel and its modes.
constexpr std::string_view kLiteralKeys = "0123456789- YNynDdFfGgHh\t\r\b\x1b";
// Bytes 0x80 + scan code stand for the extended keys the program knows.
constexpr uint8_t kExtendedBase = 0x80;
constexpr uint8_t kKnownScanCodes[] = {kScanShiftTab, kScanF1,     kScanF1 + 1,  kScanF1 + 2,
                                       kScanF1 + 3,   kScanUp,     kScanDown,    kScanLeft,
                                       kScanRight,    kScanDel,    kScanIns,     kScanEnd,
                                       kScanHome,     kScanPageUp, kScanPageDown};
// Bytes with a meaning of their own; each but the clock bytes takes the next byte as argument.
constexpr uint8_t kIdleByte = '~';         // that many key waits pass without a key (1..16)
constexpr uint8_t kRawCharByte = '\\';     // the next byte as a character
constexpr uint8_t kRawExtendedByte = '|';  // the next byte as a scan code
constexpr uint8_t kLeapSecondByte = '^';
constexpr uint8_t kClockBackByte = '<';
constexpr int kMaxIdleWaits = 16;
// A pointer press; the next two bytes give its place across and down the widest screen (the
// top bit of the second a double press), the low bit of the first a finger.
constexpr uint8_t kPressByte = '*';
constexpr int kWidestScreen = 720;
constexpr int kTallestScreen = 480;

// Every other byte picks from this list, which repeats what a person types most.
struct Choice {
  bool extended;
  uint8_t code;
};
constexpr Choice kWeightedKeys[] = {
    {false, '0'},          {false, '1'},     {false, '2'},        {false, '3'},
    {false, '4'},          {false, '5'},     {false, '6'},        {false, '7'},
    {false, '8'},          {false, '9'},     {false, '0'},        {false, '1'},
    {false, '9'},          {false, '-'},     {false, '-'},        {false, ' '},
    {false, 'Y'},          {false, 'N'},     {false, 'y'},        {false, 'n'},
    {false, '\t'},         {false, '\t'},    {false, '\t'},       {false, '\r'},
    {false, '\b'},         {false, '\x1b'},  {false, 'D'},        {false, 'd'},
    {false, 'F'},          {false, 'G'},     {false, 'H'},        {true, kScanShiftTab},
    {true, kScanShiftTab}, {true, kScanF1},  {true, kScanF1 + 1}, {true, kScanF1 + 2},
    {true, kScanF1 + 3},   {true, kScanUp},  {true, kScanDown},   {true, kScanLeft},
    {true, kScanRight},    {true, kScanUp},  {true, kScanRight},  {true, kScanDel},
    {true, kScanIns},      {true, kScanEnd},
};

// Keys after the input that end the program from wherever it stands: Esc leaves a mode or
// restores a field's text, End leaves the command loop, then a key for the last picture and
// one for the closing screen. Repeated, since an animation takes the first keys it sees.
constexpr Choice kEndingKeys[] = {{false, '\x1b'}, {true, kScanEnd}, {false, ' '}, {false, ' '}};
constexpr int kEndingRounds = 6;

bool IsKnownScanCode(uint8_t code) {
  for (const uint8_t known : kKnownScanCodes) {
    if (known == code) return true;
  }
  return false;
}

void AddKey(SessionBackend& backend, bool extended, uint8_t code) {
  extended ? backend.Extended(code) : backend.Type(std::string(1, static_cast<char>(code)));
}

// Turns the bytes into the backend's script.
void ScriptBytes(SessionBackend& backend, const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t byte = data[i];
    const bool has_argument = i + 1 < size;
    if (kLiteralKeys.find(static_cast<char>(byte)) != std::string_view::npos) {
      AddKey(backend, false, byte);
    } else if (byte >= kExtendedBase && IsKnownScanCode(byte - kExtendedBase)) {
      AddKey(backend, true, byte - kExtendedBase);
    } else if (byte == kIdleByte && has_argument) {
      backend.Idle(1 + data[++i] % kMaxIdleWaits);
    } else if (byte == kRawCharByte && has_argument) {
      AddKey(backend, false, data[++i]);
    } else if (byte == kRawExtendedByte && has_argument) {
      AddKey(backend, true, data[++i]);
    } else if (byte == kPressByte && i + 2 < size) {
      const uint8_t across = data[++i];
      const uint8_t down = data[++i];
      backend.Press({static_cast<int16_t>(across * kWidestScreen / 256),
                     static_cast<int16_t>((down & 0x7F) * kTallestScreen / 128),
                     static_cast<uint8_t>(1 + (down >> 7)), (across & 1) != 0});
    } else if (byte == kLeapSecondByte) {
      backend.Then([&backend] { backend.ReadLeapSecondNext(); });
    } else if (byte == kClockBackByte) {
      backend.Then([&backend] { backend.StepClockBack(); });
    } else {
      const Choice& choice = kWeightedKeys[byte % std::size(kWeightedKeys)];
      AddKey(backend, choice.extended, choice.code);
    }
  }
}

void ScriptEnding(SessionBackend& backend) {
  for (int round = 0; round < kEndingRounds; ++round) {
    for (const Choice& key : kEndingKeys) AddKey(backend, key.extended, key.code);
  }
}

// The first two bytes set the clock: a year around today's and a time of day; the rest are
// keys, beginning with the title screen's display choice.
void SetSessionClock(SessionBackend& backend, const uint8_t* data, size_t size) {
  constexpr int kBaseYear = 1990;
  constexpr int kYearSpan = 64;
  constexpr int kMinutesPerDay = 24 * 60;
  const int year_byte = size > 0 ? data[0] : 0;
  const int time_byte = size > 1 ? data[1] : 0;
  const int minute_of_day = time_byte * kMinutesPerDay / 256 + time_byte % 60;
  backend.SetClock(kBaseYear + year_byte % kYearSpan, 1 + year_byte % 12, 1 + time_byte % 28,
                   minute_of_day / 60 % 24, minute_of_day % 60, time_byte % 60);
}

}  // namespace

SessionFigures RunKeySession(const uint8_t* data, size_t size) {
  constexpr size_t kClockBytes = 2;
  SessionBackend backend;
  SetSessionClock(backend, data, size);
  if (size > kClockBytes) ScriptBytes(backend, data + kClockBytes, size - kClockBytes);
  ScriptEnding(backend);
  SetBackend(&backend);
  const int code = RunProgram();
  SetBackend(nullptr);
  Require(code != kScriptExhausted, "the program did not end after End and further keys");
  Require(code == kExitNormal, "the program ended with an error code");
  return {code, backend.keys_consumed};
}

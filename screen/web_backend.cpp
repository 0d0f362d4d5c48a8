#include "screen/web_backend.h"

#include <emscripten.h>

#include <array>

#include "screen/bell.h"
#include "screen/video.h"
#include "screen/web_keys.h"

namespace {

// The page keeps the keys in a queue of packed bytes: 256 + scan code for an extended key,
// else the character. A key wakes the program when it sleeps in a wait.
constexpr int kExtendedFlag = 256;
constexpr int kNoKey = -1;
constexpr int kPointerPressNext = -2;  // the queue's next entry is a pointer press
constexpr int kPressFields = 4;        // x, y (0..1 across the canvas), clicks, coarse
constexpr int kClockFields = 8;        // the fields of LocalTime, in its order

// clang-format off
EM_JS(void, WebOpenPage, (), {
  const page = Module.zodivoroPage = {
    keys: new Map(), queue: [], wake: null, audio: null, bellEnd: 0, ended: false,
    canvas: document.getElementById("screen"),
  };
  // Within a key or a tap: browsers allow audio to start only within a gesture.
  page.startAudio = () => {
    if (page.audio || !window.AudioContext) return;
    page.audio = new AudioContext();
    page.audio.suspend();  // a running context costs CPU even when silent
  };
  const printable = (key) => key.length == 1 && key >= " " && key <= "~";
  document.addEventListener("keydown", (event) => {
    if (page.ended || event.ctrlKey || event.altKey || event.metaKey) return;
    const name = event.key == "Tab" && event.shiftKey ? "Shift+Tab" : event.key;
    const packed = page.keys.has(name) ? page.keys.get(name)
                 : printable(name) ? name.charCodeAt(0) : null;
    if (packed === null) return;
    event.preventDefault();
    page.startAudio();
    page.queue.push(packed);
    page.canvas.dataset.waiting = "0";
    if (page.wake) page.wake(1);
  });
});

EM_JS(void, WebAddKey, (const char* name, int packed), {
  Module.zodivoroPage.keys.set(UTF8ToString(name), packed);
});

// Presses on the canvas, mouse or finger, join the key queue as {x, y, clicks, coarse}: the
// place as fractions of the canvas's box, 2 clicks for a second press soon after and near the
// first. The canvas's presses are the program's: no scrolling, zooming or going back from it.
EM_JS(void, WebListenToPointer, (), {
  const page = Module.zodivoroPage;
  const canvas = page.canvas;
  const doubleMs = 500;
  const nearCssPx = {mouse: 6, other: 24};
  let last = null;
  canvas.style.touchAction = "none";
  canvas.addEventListener("pointerdown", (event) => {
    if (page.ended || !event.isPrimary || event.button != 0) return;
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width;
    const y = (event.clientY - box.top) / box.height;
    if (!(x >= 0 && x < 1 && y >= 0 && y < 1)) return;
    const coarse = event.pointerType != "mouse";
    const near = coarse ? nearCssPx.other : nearCssPx.mouse;
    const second = last !== null && event.timeStamp - last.time < doubleMs &&
                   Math.hypot(event.clientX - last.x, event.clientY - last.y) <= near;
    last = second ? null : {time: event.timeStamp, x: event.clientX, y: event.clientY};
    page.queue.push({x: x, y: y, clicks: second ? 2 : 1, coarse: coarse});
    canvas.dataset.waiting = "0";
    if (page.wake) page.wake(1);
  });
  canvas.addEventListener("pointerup", () => page.startAudio());
});

EM_JS(int, WebTakeKey, (), {
  const queue = Module.zodivoroPage.queue;
  if (!queue.length) return -1;
  return typeof queue[0] == "object" ? -2 : queue.shift();
});

EM_JS(void, WebTakePointerPress, (double* fields), {
  const press = Module.zodivoroPage.queue.shift();
  HEAPF64.set([press.x, press.y, press.clicks, press.coarse ? 1 : 0], fields >> 3);
});

// Sleeps until a key arrives (result 1) or timeout_ms passes (result 0); negative: no timeout.
EM_JS(int, WebSleep, (int timeout_ms), {
  return Asyncify.handleSleep((wakeUp) => {
    const page = Module.zodivoroPage;
    let timer = null;
    page.wake = (result) => {
      page.wake = null;
      if (timer !== null) clearTimeout(timer);
      wakeUp(result);
    };
    page.canvas.dataset.waiting = "1";
    if (timeout_ms >= 0) timer = setTimeout(() => page.wake(0), timeout_ms);
  });
});

EM_JS(void, WebDraw, (const void* rgba, int width, int height), {
  const canvas = Module.zodivoroPage.canvas;
  if (canvas.width != width || canvas.height != height) {
    canvas.width = width;
    canvas.height = height;
  }
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext("2d").putImageData(new ImageData(bytes.slice(), width, height), 0, 0);
});

// Sleeps until the page has shown what was drawn: the next animation frame (or, where the page
// is hidden and draws no frames, a moment later).
EM_JS(void, WebAwaitFrame, (), {
  return Asyncify.handleSleep((wakeUp) => {
    let done = false;
    const wake = () => {
      if (!done) wakeUp();
      done = true;
    };
    requestAnimationFrame(() => setTimeout(wake, 0));
    setTimeout(wake, 100);
  });
});

EM_JS(void, WebReadClock, (int* fields), {
  const now = new Date();
  const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getDay(),
                  now.getHours(), now.getMinutes(), now.getSeconds(),
                  Math.floor(now.getMilliseconds() / 10)];
  HEAP32.set(values, fields >> 2);
});

// Silent until the page has had a key: browsers start audio only after a user gesture. The
// audio runs only while a bell sounds.
EM_JS(void, WebBeep, (int frequency_hz, int duration_ms, int ramp_ms, double amplitude), {
  const page = Module.zodivoroPage;
  const audio = page.audio;
  if (!audio) return;
  audio.resume();
  const duration = duration_ms / 1000;
  if (page.bellEnd - audio.currentTime > 2 * duration) return;  // several still queued
  const start = Math.max(audio.currentTime, page.bellEnd);
  const ramp = ramp_ms / 1000;
  const tone = audio.createOscillator();
  const gain = audio.createGain();
  tone.type = "square";
  tone.frequency.value = frequency_hz;
  gain.gain.setValueAtTime(0, start);
  gain.gain.linearRampToValueAtTime(amplitude, start + ramp);
  gain.gain.setValueAtTime(amplitude, start + duration - ramp);
  gain.gain.linearRampToValueAtTime(0, start + duration);
  tone.connect(gain).connect(audio.destination);
  tone.start(start);
  tone.stop(start + duration);
  tone.onended = () => {
    if (audio.currentTime >= page.bellEnd) audio.suspend();
  };
  page.bellEnd = start + duration;
});

EM_JS(void, WebShowEnded, (int exit_code), {
  Module.zodivoroPage.ended = true;  // the keys are the page's again
  document.getElementById("screen").hidden = true;
  document.getElementById("keys").hidden = true;
  const ended = document.getElementById("ended");
  if (exit_code != 0) ended.querySelector("p").textContent += " (exit code " + exit_code + ")";
  ended.hidden = false;
  ended.querySelector("button").focus();
});
// clang-format on

// The pointer press next in the page's queue, at the pixel of the frame shown.
PointerPress TakePointerPress(const FrameImage& shown) {
  std::array<double, kPressFields> fields{};
  WebTakePointerPress(fields.data());
  return {static_cast<int16_t>(fields[0] * shown.width),
          static_cast<int16_t>(fields[1] * shown.height), static_cast<uint8_t>(fields[2]),
          fields[3] != 0};
}

void TakeKeys(const FrameImage& shown) {
  for (int packed = WebTakeKey(); packed != kNoKey; packed = WebTakeKey()) {
    if (packed == kPointerPressNext) {
      PushPointerPress(TakePointerPress(shown));
    } else if (packed >= kExtendedFlag) {
      PushExtendedKey(static_cast<uint8_t>(packed - kExtendedFlag));
    } else {
      PushKey(static_cast<uint8_t>(packed));
    }
  }
}

int Packed(const KeyBytes& bytes) {
  return bytes.kind == KeyBytes::kExtended ? kExtendedFlag + bytes.code : bytes.code;
}

// 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
uint32_t ToCanvasOrder(uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

WebBackend::WebBackend() {
  WebOpenPage();
  WebListenToPointer();
  for (const WebKey& key : WebKeys()) WebAddKey(key.name.c_str(), Packed(key.bytes));
}

// Each frame is drawn and then shown by the page before the program goes on.
void WebBackend::Present() {
  RenderFrame(frame_);
  rgba_.resize(frame_.argb.size());
  for (std::size_t i = 0; i < rgba_.size(); ++i) rgba_[i] = ToCanvasOrder(frame_.argb[i]);
  WebDraw(rgba_.data(), frame_.width, frame_.height);
  WebAwaitFrame();
}

void WebBackend::WaitForInput(int timeout_ms) {
  TakeKeys(frame_);
  while (KeyBufferEmpty()) {
    const bool key_arrived = WebSleep(timeout_ms) != 0;
    TakeKeys(frame_);
    if (!key_arrived) return;
  }
}

void WebBackend::PollInput() {
  emscripten_sleep(0);  // lets the page show the picture and deliver its keys
  TakeKeys(frame_);
}

LocalTime WebBackend::Now() {
  std::array<int, kClockFields> fields{};
  WebReadClock(fields.data());
  return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
}

void WebBackend::Beep() {
  WebBeep(kBellFrequencyHz, kBellDurationMs, kBellRampMs, kBellAmplitude);
}

void WebBackend::ShowEnded(int exit_code) {
  WebShowEnded(exit_code);
}

#include "screen/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "screen/bell.h"
#include "screen/clock_units.h"
#include "screen/night_colours.h"
#include "screen/picture_name.h"
#include "screen/video.h"
#include "screen/web_keys.h"

namespace {

// The page keeps the keys in a queue of packed bytes: 256 + scan code for an extended key,
// else the character. A key wakes the program when it sleeps in a wait.
constexpr int kExtendedFlag = 256;
constexpr int kNoKey = -1;
constexpr int kPointerPressNext = -2;  // the queue's next entry is a pointer press
constexpr int kPressFields = 4;        // x, y (0..1 across the canvas), clicks, coarse
constexpr int kClockFields = 9;        // the fields of LocalTime, in its order

// Why a sleep ended, and what the page asks for (the numbers the page's script uses too).
constexpr int kWokeByTimeout = 0;
constexpr int kRequestPicture = 2;  // save the picture
constexpr int kRequestNight = 3;    // the night picture was switched on or off
constexpr int kNoRequest = -1;

// clang-format off
EM_JS(int, WebArgumentCount, (), { return (Module.arguments || []).length; });
EM_JS(int, WebArgumentBytes, (int index), { return lengthBytesUTF8(Module.arguments[index]); });
EM_JS(void, WebCopyArgument, (int index, char* bytes, int size), {
  stringToUTF8Array(Module.arguments[index], HEAPU8, bytes, size);
});

EM_JS(void, WebOpenPage, (), {
  const page = Module.zodivoroPage = {
    keys: new Map(), queue: [], requests: [], wake: null, audio: null, bellEnd: 0, ended: false,
    canvas: document.getElementById("screen"), kept: null, graphics: null, context: null,
    frame: document.createElement("canvas"),  // the frame shown last, at its own size
    waiting: [], putCount: 0, shown: true, onShown: null,  // frames behind the one shown
    display: {width: 0, height: 0},  // the whole picture's size in device pixels
    // The canvas's size and where the whole frame lies on it, in device pixels; set by the
    // layout (a zoomed picture lies partly outside the canvas).
    viewport: {width: 0, height: 0}, view: {x: 0, y: 0, width: 0, height: 0},
  };
  // Puts the frame on the canvas, scaled by the browser without smoothing: every frame pixel is
  // a whole number of device pixels at whole factors.
  page.paint = () => {
    const frame = page.frame, canvas = page.canvas, viewport = page.viewport, view = page.view;
    if (!frame.width || !viewport.width) return;
    if (canvas.width != viewport.width || canvas.height != viewport.height) {
      canvas.width = viewport.width;
      canvas.height = viewport.height;
      page.context = null;
    }
    if (!page.context) page.context = canvas.getContext("2d", {alpha: false});
    const context = page.context;
    context.imageSmoothingEnabled = false;
    if (view.x > 0 || view.y > 0 || view.x + view.width < viewport.width ||
        view.y + view.height < viewport.height) {
      context.fillRect(0, 0, viewport.width, viewport.height);
    }
    context.drawImage(frame, view.x, view.y, view.width, view.height);
  };
  // The page has shown what was put last: the frame waiting behind it goes on, or the program
  // waiting to present is woken.
  const painted = () => {
    if (page.waiting.length) {
      page.put(page.waiting.shift());
    } else {
      page.shown = true;
      page.canvas.dataset.shown = "1";
    }
    if (page.onShown) page.onShown();
  };
  // Puts {rgba, width, height}, the pixels in the module's memory, on the canvas.
  page.put = (pixels) => {
    const frame = page.frame;
    if (frame.width != pixels.width || frame.height != pixels.height) {
      frame.width = pixels.width;
      frame.height = pixels.height;
    }
    const size = pixels.width * pixels.height * 4;
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels.rgba, size);
    frame.getContext("2d").putImageData(new ImageData(bytes, pixels.width, pixels.height), 0, 0);
    page.paint();
    const count = ++page.putCount;
    page.shown = false;
    requestAnimationFrame(() => setTimeout(() => count == page.putCount && painted(), 0));
  };
  // The frame presented last at its own size, as canvas pixels.
  Object.defineProperty(page, "source", {get: () => {
    const kept = page.kept;
    if (!kept) return null;
    const image = new ImageData(kept.width, kept.height);
    const pixels = new Uint32Array(image.data.buffer);
    const colours = HEAPU32.subarray(kept.colours >> 2, (kept.colours >> 2) + kept.paletteSize);
    const indices = HEAPU8.subarray(kept.indices, kept.indices + pixels.length);
    for (let i = 0; i < pixels.length; ++i) pixels[i] = colours[indices[i] % kept.paletteSize];
    return image;
  }});
  // Within a key or a tap: browsers allow audio to start only within a gesture.
  page.startAudio = () => {
    if (page.audio || !window.AudioContext) return;
    page.audio = new AudioContext();
    page.audio.suspend();  // a running context costs CPU even when silent
  };
  const printable = (key) => key.length == 1 && key >= " " && key <= "~";
  // Queues a key by its KeyboardEvent name; false when the program does not take it.
  page.press = (name) => {
    const packed = page.keys.has(name) ? page.keys.get(name)
                 : printable(name) ? name.charCodeAt(0) : null;
    if (page.ended || packed === null) return false;
    page.startAudio();
    page.queue.push(packed);
    page.canvas.dataset.waiting = "0";
    if (page.wake) page.wake(1);
    return true;
  };
  // Asks the program for something; it is served at the next wait or at once when it sleeps.
  page.request = (what) => {
    if (!page.requests.includes(what)) page.requests.push(what);
    if (page.wake) page.wake(2);
  };
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.target.closest && event.target.closest("form")) return;  // typed into the page's form
    const name = event.key == "Tab" && event.shiftKey ? "Shift+Tab" : event.key;
    if (page.press(name)) event.preventDefault();
  });
  if (Module.onPageOpen) Module.onPageOpen(page);
});

EM_JS(void, WebAddKey, (const char* name, int packed), {
  Module.zodivoroPage.keys.set(UTF8ToString(name), packed);
});

// Presses on the canvas, mouse or finger, join the key queue as {x, y, clicks, coarse}: the
// place as fractions of the frame (which the page may show zoomed), 2 clicks for a second press
// soon after and near the first. A mouse presses at its button's press; a finger at its lift,
// and only when it stayed in place and no other finger came meanwhile (two fingers zoom and
// move the picture). The canvas's presses are the program's: no scrolling, zooming or going
// back from it.
EM_JS(void, WebListenToPointer, (), {
  const page = Module.zodivoroPage;
  const canvas = page.canvas;
  const doubleMs = 500;
  const nearCssPx = {mouse: 6, other: 24};
  let last = null;
  let finger = null;  // the press of a finger down alone
  const press = (event) => {
    const box = canvas.getBoundingClientRect();
    const view = page.view;
    const toCanvas = canvas.width / box.width;
    const x = ((event.clientX - box.left) * toCanvas - view.x) / view.width;
    const y = ((event.clientY - box.top) * toCanvas - view.y) / view.height;
    if (!(x >= 0 && x < 1 && y >= 0 && y < 1)) return;
    const coarse = event.pointerType != "mouse";
    const near = coarse ? nearCssPx.other : nearCssPx.mouse;
    const second = last !== null && event.timeStamp - last.time < doubleMs &&
                   Math.hypot(event.clientX - last.x, event.clientY - last.y) <= near;
    last = second ? null : {time: event.timeStamp, x: event.clientX, y: event.clientY};
    page.queue.push({x: x, y: y, clicks: second ? 2 : 1, coarse: coarse});
    canvas.dataset.waiting = "0";
    if (page.wake) page.wake(1);
  };
  canvas.style.touchAction = "none";
  canvas.addEventListener("pointerdown", (event) => {
    if (page.ended || event.button != 0) return;
    event.preventDefault();
    if (event.pointerType == "mouse") {
      if (event.isPrimary) press(event);
      return;
    }
    finger = event.isPrimary ? {id: event.pointerId, x: event.clientX, y: event.clientY} : null;
  });
  canvas.addEventListener("pointermove", (event) => {
    if (finger && event.pointerId == finger.id &&
        Math.hypot(event.clientX - finger.x, event.clientY - finger.y) > nearCssPx.other) {
      finger = null;
    }
  });
  canvas.addEventListener("pointercancel", () => { finger = null; });
  canvas.addEventListener("pointerup", (event) => {
    page.startAudio();
    if (!finger || event.pointerId != finger.id || page.ended) return;
    finger = null;
    press(event);
  });
  // A canvas that takes clicks is a tap's target of its own: the browser's touch adjustment then
  // keeps a tap near its edge on it instead of moving it to a key beside it.
  canvas.addEventListener("click", () => page.startAudio());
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

EM_JS(int, WebTakeRequest, (), {
  const requests = Module.zodivoroPage.requests;
  return requests.length ? requests.shift() : -1;
});

// Sleeps until a key arrives (result 1), the page asks for something (2) or timeout_ms passes
// (0); negative: no timeout.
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

EM_JS(int, WebHidden, (), { return document.hidden ? 1 : 0; });

// Sleeps until the page is shown again.
EM_JS(void, WebSleepWhileHidden, (), {
  return Asyncify.handleSleep((wakeUp) => {
    const shown = () => {
      if (document.hidden) return;
      document.removeEventListener("visibilitychange", shown);
      wakeUp();
    };
    document.addEventListener("visibilitychange", shown);
    shown();
  });
});

EM_JS(int, WebDisplayWidth, (), { return Module.zodivoroPage.display.width; });

// Keeps where the frame lies (what the tests read as page.source, made into pixels only when
// read) and tells the page when the screen's kind changed.
EM_JS(void, WebKeepFrame, (const uint8_t* indices, const uint32_t* colours, int palette_size,
                           int width, int height, int graphics), {
  const page = Module.zodivoroPage;
  page.kept = {indices: indices, colours: colours, paletteSize: palette_size, width: width,
               height: height};
  if (page.graphics != !!graphics) {
    page.graphics = !!graphics;
    if (Module.onScreenKind) Module.onScreenKind(page.graphics);
  }
});

// The frame, in the canvas's byte order, at its own size: on the canvas at once where the page
// has shown the one before, else after those waiting, each shown in turn (its pixels stay
// where they are until then); the program does not wait for it. The page marks when it has
// shown everything: after the next animation frame has painted.
EM_JS(void, WebDraw, (const void* rgba, int width, int height), {
  const page = Module.zodivoroPage;
  const pixels = {rgba: rgba, width: width, height: height};
  page.canvas.dataset.shown = "0";
  if (page.shown) {
    page.put(pixels);
  } else {
    page.waiting.push(pixels);
  }
});

EM_JS(int, WebFramesWaiting, (), { return Module.zodivoroPage.waiting.length; });

// Sleeps until one of the frames waiting to be shown is on the canvas (or, where the page is
// hidden and paints nothing, longest_ms at most, when it goes on the canvas all the same).
EM_JS(void, WebAwaitShown, (int longest_ms), {
  return Asyncify.handleSleep((wakeUp) => {
    const page = Module.zodivoroPage;
    let timer = null;
    page.onShown = () => {
      page.onShown = null;
      clearTimeout(timer);
      wakeUp();
    };
    timer = setTimeout(() => {
      if (page.waiting.length) page.put(page.waiting.shift());
      page.onShown();
    }, longest_ms);
  });
});

EM_JS(void, WebReadClock, (int* fields, int ms_per_hundredth), {
  const now = new Date();
  const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getDay(),
                  now.getHours(), now.getMinutes(), now.getSeconds(),
                  Math.floor(now.getMilliseconds() / ms_per_hundredth),
                  -now.getTimezoneOffset() * 60];
  HEAP32.set(values, fields >> 2);
});

// Silent until the page has had a key: browsers start audio only after a user gesture. The
// audio runs only while a bell sounds; the page's sound switch can silence it.
EM_JS(void, WebBeep, (int frequency_hz, int duration_ms, int ramp_ms, double amplitude,
                      int ms_per_second), {
  const page = Module.zodivoroPage;
  const audio = page.audio;
  if (!audio || page.muted) return;
  audio.resume();
  const duration = duration_ms / ms_per_second;
  if (page.bellEnd - audio.currentTime > 2 * duration) return;  // several still queued
  const start = Math.max(audio.currentTime, page.bellEnd);
  const ramp = ramp_ms / ms_per_second;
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

// Hands the picture to the page's save control as a PNG download.
EM_JS(void, WebSavePicture, (const void* rgba, int width, int height, const char* name), {
  const file = UTF8ToString(name);
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext("2d").putImageData(new ImageData(bytes.slice(), width, height), 0, 0);
  canvas.toBlob((blob) => Module.onPicture && Module.onPicture(blob, file), "image/png");
});

EM_JS(void, WebShowText, (const char* text, int length), {
  if (Module.onText) Module.onText(HEAPU8.slice(text, text + length));
});

EM_JS(void, WebAddBarKey, (const char* name, const char* label), {
  if (Module.onBarKey) Module.onBarKey(UTF8ToString(name), UTF8ToString(label));
});

EM_JS(void, WebShowLink, (const char* options), {
  if (Module.onLink) Module.onLink(UTF8ToString(options).split("\n"));
});

EM_JS(void, WebShowPanel, (const char* entries), {
  if (Module.onPanel) Module.onPanel(UTF8ToString(entries));
});

EM_JS(int, WebNightWanted, (), { return Module.zodivoroPage.night ? 1 : 0; });

EM_JS(void, WebTell, (const char* line), {
  if (Module.onTell) Module.onTell(UTF8ToString(line));
});

EM_JS(void, WebOfferNames, (const char* names), {
  if (Module.onNames) Module.onNames(UTF8ToString(names).split("\n").map((n) => n.split("\t")));
});

EM_JS(void, WebShowOptionError, (const char* line), {
  Module.zodivoroPage.ended = true;  // the program stops here: the keys are the page's
  if (Module.onOptionError) Module.onOptionError(UTF8ToString(line));
});

EM_JS(void, WebShowEnded, (int exit_code), {
  Module.zodivoroPage.ended = true;  // the keys are the page's again
  if (Module.onEnded) Module.onEnded(exit_code);
});
// clang-format on

// The longest a frame waits for the page to show the ones before (a hidden page shows none).
constexpr int kLongestFrameWaitMs = 100;

// The pointer press next in the page's queue, at the pixel of the frame shown.
PointerPress TakePointerPress(const IndexedFrame& shown) {
  std::array<double, kPressFields> fields{};
  WebTakePointerPress(fields.data());
  return {static_cast<int16_t>(fields[0] * shown.width),
          static_cast<int16_t>(fields[1] * shown.height), static_cast<uint8_t>(fields[2]),
          fields[3] != 0};
}

void TakeKeys(const IndexedFrame& shown) {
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

// The texts a line each, as the page splits them.
std::string JoinedLines(const std::vector<std::string>& texts) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) joined.append(i == 0 ? "" : "\n").append(texts[i]);
  return joined;
}

// 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
uint32_t ToCanvasOrder(uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

std::vector<std::string> WebPageArguments() {
  std::vector<std::string> args;
  for (int index = 0; index < WebArgumentCount(); ++index) {
    std::string arg(static_cast<size_t>(WebArgumentBytes(index)) + 1, '\0');
    WebCopyArgument(index, arg.data(), static_cast<int>(arg.size()));
    arg.pop_back();  // the copy's terminating NUL
    args.push_back(arg);
  }
  return args;
}

WebBackend::WebBackend() {
  WebOpenPage();
  WebListenToPointer();
  for (const WebKey& key : WebKeys()) WebAddKey(key.name.c_str(), Packed(key.bytes));
}

// Each frame goes to the page at its own size, which the browser scales; the program runs at
// most kFramesAhead frames ahead of what the page has shown, so that the frames of a drawing
// (its status, the sky, the status after it) are each seen without holding the drawing up,
// while automatic steps go at the page's pace. The palette is turned into the canvas's byte order
// first, so that everything made from the frame is in that order.
void WebBackend::Present() {
  KeepFrame();
  if (WebFramesWaiting() >= kFramesAhead) WebAwaitShown(kLongestFrameWaitMs);
  DrawKept();
}

// The page's night switch holds for every frame from now on, the one shown too.
void WebBackend::KeepFrame() {
  NightPicture = WebNightWanted() != 0;
  CaptureFrame(frame_);
  for (uint32_t& colour : frame_.colours) colour = ToCanvasOrder(colour);
  WebKeepFrame(frame_.indices.data(), frame_.colours.data(), kPaletteSize, frame_.width,
               frame_.height, Video.graphics ? 1 : 0);
}

// The kept frame onto the canvas, from the next of the frames' buffers.
void WebBackend::DrawKept() {
  slot_ = (slot_ + 1) % rgba_.size();
  std::vector<uint32_t>& rgba = rgba_[slot_];
  ExpandPixels(frame_, rgba);
  WebDraw(rgba.data(), frame_.width, frame_.height);
}

void WebBackend::ServeRequests() {
  for (int request = WebTakeRequest(); request != kNoRequest; request = WebTakeRequest()) {
    if (request == kRequestPicture) SavePicture();
    if (request == kRequestNight && !frame_.indices.empty()) {
      KeepFrame();
      DrawKept();
    }
  }
}

// The picture key's picture: 4:3 at the whole scale of the page's display, named by the time.
void WebBackend::SavePicture() {
  if (frame_.indices.empty()) return;
  const int scale = std::max(1, WebDisplayWidth() / kFourByThreeWidth);
  // in the palette's canvas order
  const FrameImage picture = FourByThree(ExpandedFrame(frame_), scale);
  const std::string name = PictureStamp(std::time(nullptr)) + kPictureSuffix;
  WebSavePicture(picture.argb.data(), picture.width, picture.height, name.c_str());
}

void WebBackend::WaitForInput(int timeout_ms) {
  const double end_ms = emscripten_get_now() + timeout_ms;
  TakeKeys(frame_);
  ServeRequests();
  while (KeyBufferEmpty()) {
    const int left_ms =
        timeout_ms < 0 ? -1 : std::max(0, static_cast<int>(end_ms - emscripten_get_now()));
    const int woke = WebSleep(left_ms);
    TakeKeys(frame_);
    ServeRequests();
    if (woke == kWokeByTimeout) return;
  }
}

void WebBackend::PollInput() {
  emscripten_sleep(0);  // lets the page show the picture and deliver its keys
  TakeKeys(frame_);
  ServeRequests();
}

LocalTime WebBackend::Now() {
  std::array<int, kClockFields> fields{};
  WebReadClock(fields.data(), kMsPerHundredth);
  return {fields[0], fields[1], fields[2], fields[3], fields[4],
          fields[5], fields[6], fields[7], fields[8]};
}

void WebBackend::Beep() {
  WebBeep(kBellFrequencyHz, kBellDurationMs, kBellRampMs, kBellAmplitude, kMsPerSecond);
}

void WebBackend::PauseWhileHidden() {
  if (WebHidden() != 0) WebSleepWhileHidden();
}

void WebBackend::ShowText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  WebShowText(text.data(), static_cast<int>(text.size()));
}

void WebBackend::AddBarKey(const std::string& name, const std::string& label) {
  WebAddBarKey(name.c_str(), label.c_str());
}

void WebBackend::ShowLink(const std::vector<std::string>& options) {
  WebShowLink(JoinedLines(options).c_str());
}

void WebBackend::ShowPanel(const std::string& entries) {
  WebShowPanel(entries.c_str());
}

void WebBackend::Tell(const std::string& line) {
  WebTell(line.c_str());
}

void WebBackend::OfferNames(const std::vector<std::string>& names) {
  WebOfferNames(JoinedLines(names).c_str());
}

void WebBackend::ShowOptionError(const std::string& line) {
  WebShowOptionError(line.c_str());
}

void WebBackend::ShowEnded(int exit_code) {
  WebShowEnded(exit_code);
}

// The page around the program: loads its module with a progress bar, hands it the options of
// the address, lays the screen out at whole device pixels, and offers the on-screen keys, the
// panel as a form, the toolbar (full screen, save picture, sound, keys, form, copy link), the
// text mirror for screen readers and the offline cache. The program's side of it is screen/web_backend.cpp.
"use strict";

(function () {
  const kSource = {width: 640, height: 480}; // the 4:3 picture at scale 1
  const kRequestPicture = 2; // the request web_backend.cpp serves
  const kLineCss = 36; // the height of the line of tools and keys under the picture
  const kKeyBarMinCss = 180; // the least room the key bar takes beside or below the picture
  const kKeyMinWidthCss = 48; // the narrowest key of the graphics screen's bar
  const kTextKeyMinWidthCss = 96; // the text screens' keys, which are few
  const kKeyRowCss = 64; // the height the key rows are laid out for: a thumb's
  const kKeyMostRowCss = 96; // the highest a key row stretches to
  const kKeyBarStore = "zodivoro-key-bar";
  const kFormStore = "zodivoro-form";
  const kRequestNight = 3;
  const kNightStore = "zodivoro-night";
  const kGoOnStore = "zodivoro-go-on"; // a start the page made: past the help screen, then this
  const kPlaceTimeoutMs = 20000; // the longest the browser may take to tell its place
  const kMostZoom = 8; // the closest look, in times the whole picture
  const kWheelZoomPerPixel = 1 / 200; // a wheel's notch (100 px) zooms e^0.5 times

  // The keys of the bar for the text screens and the typing keys of the graphics screen, as
  // KeyboardEvent names with their labels; the program adds its command keys after these.
  const kTextScreenKeys = [
    ["1", "1"],
    ["2", "2"],
    ["3", "3"],
    ["Space", "Space"],
    ["Enter", "Enter"],
  ];
  const kTypingKeys = [
    ..."1234567890".split("").map((d) => [d, d]),
    ["-", "\u2212"],
    ["Y", "Y"],
    ["N", "N"],
    ["Space", "Space"],
    ["Backspace", "\u232b"],
  ];
  const commandKeys = [];
  // Code page 437 from 128 up, and the arrows the key help row shows.
  const kCodePage437 =
    "\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec\u00c4\u00c5" +
    "\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2\u00a3\u00a5\u20a7\u0192" +
    "\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac\u00bd\u00bc\u00a1\u00ab\u00bb" +
    "\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255d\u255c\u255b\u2510" +
    "\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569\u2566\u2560\u2550\u256c\u2567" +
    "\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c\u2588\u2584\u258c\u2590\u2580" +
    "\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9\u03b4\u221e\u03c6\u03b5\u2229" +
    "\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7\u221a\u207f\u00b2\u25a0\u00a0";
  const kArrows = {0x18: "\u2191", 0x19: "\u2193", 0x1a: "\u2192", 0x1b: "\u2190"};

  const $ = (id) => document.getElementById(id);
  const canvas = $("screen");
  const coarse = matchMedia("(any-pointer: coarse)").matches;
  let page = null; // the program's side, once it runs
  let display = {width: 0, height: 0}; // the whole picture, in device pixels
  let wholeAt = {left: 0, top: 0}; // where it lies in the page, in device pixels
  let room = {left: 0, top: 0, width: 0, height: 0}; // the picture's room, in device pixels
  // The zoomed picture: its width and place in the room in device pixels, or null for the
  // whole picture.
  let zoom = null;
  let keyBarShown = (localStorage.getItem(kKeyBarStore) ?? (coarse ? "1" : "0")) === "1";
  let formShown = localStorage.getItem(kFormStore) === "1";
  let graphicsScreen = false;
  let cssFullScreen = false;
  document.body.classList.toggle("coarse", coarse);
  let night =
    localStorage.getItem(kNightStore) === "1" || new URLSearchParams(location.search).has("night");
  const goOn = sessionStorage.getItem(kGoOnStore); // "draw", "shown" or null
  sessionStorage.removeItem(kGoOnStore);
  let helpPassed = false;
  let linksWritten = 0; // the addresses written after drawings
  let noticedAt = 0; // the number of them when the notice was given

  // ---- The options of the address, as the command line's arguments.
  function addressArguments() {
    const args = [];
    for (const [name, value] of new URLSearchParams(location.search)) {
      args.push(value === "" ? "--" + name : "--" + name + "=" + value);
    }
    return args;
  }

  // The options of the picture on screen back into the address, "/" and ":" left readable.
  function showLink(options) {
    const query = options.map((option) => {
      const [name, ...value] = option.slice(2).split("=");
      if (!value.length) return encodeURIComponent(name);
      const text = encodeURIComponent(value.join("=")).replace(/%2F/g, "/").replace(/%3A/g, ":");
      return encodeURIComponent(name) + "=" + text;
    });
    history.replaceState(null, "", location.pathname + "?" + query.join("&"));
  }

  // ---- Layout: the picture in whole device pixels, the key bar beside or below it.
  function fit(width, height) {
    const w = Math.max(0, Math.min(width, Math.floor((height * 4) / 3)));
    return {width: w - (w % 4), height: ((w - (w % 4)) * 3) / 4};
  }

  // The key bar, or on the graphics screen the form where chosen; none once the program stopped.
  function sideElement() {
    if (canvas.hidden) return null;
    if (formShown && graphicsScreen) return $("panel-form");
    return keyBarShown ? $("keybar") : null;
  }

  function layout() {
    const dpr = devicePixelRatio || 1;
    const vw = innerWidth,
      vh = innerHeight;
    const bar = sideElement();
    $("keybar").hidden = bar !== $("keybar");
    $("panel-form").hidden = bar !== $("panel-form");
    // The page's own full screen gives the tool line's room to the picture, but not over keys.
    // The line is higher where its help wraps.
    const line = cssFullScreen && !bar ? 0 : Math.max(kLineCss, $("line").offsetHeight);
    let area = {x: 0, y: 0, width: vw, height: vh - line};
    let below = false;
    if (bar) {
      const under = fit(vw, vh - line - kKeyBarMinCss),
        beside = fit(vw - kKeyBarMinCss, vh - line);
      below = under.width >= beside.width;
      if (below) area.height = Math.min((vw * 3) / 4, vh - line - kKeyBarMinCss);
      else area.width = Math.min(((vh - line) * 4) / 3, vw - kKeyBarMinCss);
    }
    // Device pixels: a whole factor of the picture where it fits, the line yielding its room to
    // it when that makes the difference (not beside the key bar, nor on a touch screen, where a
    // line shown on demand would be tapped unseen); else the largest 4:3 size.
    let size = fit(Math.floor(area.width * dpr), Math.floor(area.height * dpr));
    const spare = bar || coarse ? 0 : line;
    const whole = Math.floor(
      Math.min((area.width * dpr) / kSource.width, ((area.height + spare) * dpr) / kSource.height),
    );
    const yields = spare > 0 && whole >= 1 && whole * kSource.width > size.width;
    if (whole >= 1 && whole * kSource.width >= size.width) {
      size = {width: whole * kSource.width, height: whole * kSource.height};
    }
    document.body.classList.toggle("line-yields", yields);
    const space = {width: area.width * dpr, height: (area.height + (yields ? line : 0)) * dpr};
    wholeAt = {
      left: Math.round(area.x * dpr + (space.width - size.width) / 2),
      top: Math.round(area.y * dpr + (space.height - size.height) / 2),
    };
    // The picture's room, where it zooms; under the picture it ends where the keys begin.
    room = {
      left: Math.round(area.x * dpr),
      top: Math.round(area.y * dpr),
      width: Math.floor(area.width * dpr),
      height: below ? wholeAt.top + size.height : Math.floor(area.height * dpr),
    };
    // The rest of the page down to the line is the keys' or the form's.
    if (below) {
      placeSide(bar, 0, room.height / dpr, vw, vh - line - room.height / dpr);
    } else if (bar) {
      placeSide(bar, area.width, 0, vw - area.width, vh - line);
    }
    if (size.width !== display.width) zoom = null;
    display = size;
    if (zoom) {
      zoomTo(zoom.width, 0, 0, zoom.x, zoom.y); // kept within the new room
    } else {
      showView();
    }
  }

  // The form fills its room and scrolls; the keys take their room in rows of about kKeyRowCss,
  // in fewer columns where few keys would leave rows empty, and their rows stretch to fill it
  // (up to kKeyMostRowCss each, the bar then at the room's end, nearest the thumbs).
  function placeSide(element, x, y, width, height) {
    if (element !== $("keybar")) {
      place(element, x, y, width, height);
      return;
    }
    const style = getComputedStyle(element);
    const gap = parseFloat(style.rowGap),
      across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight),
      down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
    const keys = element.children.length;
    const keyWidth = graphicsScreen ? kKeyMinWidthCss : kTextKeyMinWidthCss;
    const most = Math.max(1, Math.floor((width - across + gap) / (keyWidth + gap)));
    const rowsThatFill = Math.max(1, Math.floor((height - down + gap) / (kKeyRowCss + gap)));
    const columns = Math.min(most, Math.max(1, Math.ceil(keys / rowsThatFill)));
    const rows = Math.ceil(keys / columns);
    const filled = Math.min(height, down + rows * kKeyMostRowCss + (rows - 1) * gap);
    element.style.gridTemplateColumns = `repeat(${columns}, 1fr)`;
    place(element, x, y + height - filled, width, filled);
  }

  // ---- Zoom: the picture larger within its room, at whole frame pixels per device pixel
  // (steps of 640 device pixels across), moved by two fingers, a trackpad or the wheel.
  function showView() {
    const dpr = devicePixelRatio || 1;
    let viewport = display,
      view = {x: 0, y: 0, ...display};
    if (zoom) {
      viewport = {width: room.width, height: room.height};
      view = {x: zoom.x, y: zoom.y, width: zoom.width, height: Math.round((zoom.width * 3) / 4)};
      place(canvas, room.left / dpr, room.top / dpr, room.width / dpr, room.height / dpr);
    } else {
      place(
        canvas,
        wholeAt.left / dpr,
        wholeAt.top / dpr,
        display.width / dpr,
        display.height / dpr,
      );
    }
    $("whole-picture").hidden = !zoom;
    if (page) {
      Object.assign(page, {display, viewport, view});
      page.paint();
    }
  }

  // The picture's width and place in the room now, in device pixels.
  function shownPicture() {
    if (zoom) return {...zoom, height: Math.round((zoom.width * 3) / 4)};
    return {x: wholeAt.left - room.left, y: wholeAt.top - room.top, ...display};
  }

  // The zoom step nearest below width; the whole picture below the first step.
  function zoomStep(width) {
    const most = kMostZoom * display.width;
    const step = Math.min(Math.floor(width / kSource.width), Math.floor(most / kSource.width));
    return step * kSource.width > display.width ? step * kSource.width : 0;
  }

  // Zooms to the step for width, the picture's point at (fx, fy) (fractions of it) under the
  // room's device pixel (x, y), kept within the room.
  function zoomTo(width, fx, fy, x, y) {
    const step = zoomStep(width);
    if (!step) {
      zoom = null;
    } else {
      const height = Math.round((step * 3) / 4);
      const within = (at, size, roomSize) =>
        size <= roomSize
          ? Math.round((roomSize - size) / 2)
          : Math.min(0, Math.max(roomSize - size, Math.round(at)));
      zoom = {
        width: step,
        x: within(x - fx * step, step, room.width),
        y: within(y - fy * height, height, room.height),
      };
    }
    showView();
  }

  // A client point in the room's device pixels, and as fractions of the picture shown.
  function roomPoint(clientX, clientY) {
    const dpr = devicePixelRatio || 1;
    const at = {x: clientX * dpr - room.left, y: clientY * dpr - room.top};
    const shown = shownPicture();
    return {...at, fx: (at.x - shown.x) / shown.width, fy: (at.y - shown.y) / shown.height};
  }

  let wheelWidth = null; // the width the wheel asks for, between the steps
  const fingers = new Map(); // the fingers on the picture, by pointer id
  let pinch = null; // the two fingers' start: spread, picture width, point held
  const spread = () => {
    const [a, b] = [...fingers.values()];
    return {distance: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2};
  };
  canvas.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") return;
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (fingers.size !== 2) return;
    const start = spread();
    const held = roomPoint(start.x, start.y);
    pinch = {
      distance: Math.max(1, start.distance),
      width: shownPicture().width,
      fx: held.fx,
      fy: held.fy,
    };
    wheelWidth = null;
  });
  canvas.addEventListener("pointermove", (event) => {
    if (!fingers.has(event.pointerId)) return;
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (!pinch || fingers.size !== 2) return;
    const now = spread();
    const at = roomPoint(now.x, now.y);
    zoomTo((pinch.width * now.distance) / pinch.distance, pinch.fx, pinch.fy, at.x, at.y);
  });
  for (const ending of ["pointerup", "pointercancel"]) {
    canvas.addEventListener(ending, (event) => {
      fingers.delete(event.pointerId);
      if (fingers.size < 2) pinch = null;
    });
  }
  // Ctrl+wheel and a trackpad's pinch zoom at the pointer; the wheel moves a zoomed picture.
  document.addEventListener(
    "wheel",
    (event) => {
      if (canvas.hidden) return;
      const at = roomPoint(event.clientX, event.clientY);
      if (event.ctrlKey) {
        event.preventDefault();
        const wanted =
          (wheelWidth ?? shownPicture().width) * Math.exp(-event.deltaY * kWheelZoomPerPixel);
        wheelWidth = Math.min(Math.max(wanted, display.width), kMostZoom * display.width);
        const within = (fraction) => Math.min(Math.max(fraction, 0), 1);
        zoomTo(wheelWidth, within(at.fx), within(at.fy), at.x, at.y);
      } else if (zoom) {
        event.preventDefault();
        const dpr = devicePixelRatio || 1;
        const shown = shownPicture();
        zoomTo(zoom.width, 0, 0, shown.x - event.deltaX * dpr, shown.y - event.deltaY * dpr);
      }
    },
    {passive: false},
  );

  // Safari's own pinch, which it starts even where the page takes the touches.
  document.addEventListener("gesturestart", (event) => event.preventDefault());

  function showWholePicture() {
    zoom = null;
    wheelWidth = null;
    showView();
  }

  function place(element, x, y, width, height) {
    Object.assign(element.style, {
      left: x + "px",
      top: y + "px",
      width: width + "px",
      height: height + "px",
    });
  }

  // ---- The key bar: the keys the screen takes, each a tap.
  function fillKeyBar(graphics) {
    const bar = $("keybar");
    bar.replaceChildren();
    for (const [name, label] of graphics ? [...kTypingKeys, ...commandKeys] : kTextScreenKeys) {
      const key = document.createElement("button");
      key.type = "button";
      key.tabIndex = -1;
      const [letter, word] = label.split(" ");
      key.textContent = letter; // the name is what the key shows: "D draw"
      if (word)
        key.append(" ", Object.assign(document.createElement("small"), {textContent: word}));
      key.dataset.key = name;
      bar.append(key);
    }
    layout(); // the keys' rows may differ
  }

  $("keybar").addEventListener("click", (event) => {
    const key = event.target.closest("button");
    if (key && page) page.press(key.dataset.key === "Space" ? " " : key.dataset.key);
  });

  // ---- The toolbar.
  function tool(id, action) {
    $(id).addEventListener("click", (event) => {
      action();
      event.currentTarget.blur(); // the keys go to the program again
    });
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.fullscreenEnabled) {
      document.documentElement
        .requestFullscreen({navigationUI: "hide"})
        .then(() => navigator.keyboard && navigator.keyboard.lock(["Escape"]))
        .catch(() => {});
    } else {
      cssFullScreen = !cssFullScreen; // where the API is missing: the page's own room
      document.body.classList.toggle("css-full-screen", cssFullScreen);
      layout();
    }
  }

  function setSound(on) {
    if (page) page.muted = !on;
    $("sound").setAttribute("aria-pressed", String(on));
  }

  function setForm(shown) {
    formShown = shown;
    localStorage.setItem(kFormStore, shown ? "1" : "0");
    $("form-toggle").setAttribute("aria-pressed", String(shown));
    layout();
  }

  function setKeyBar(shown) {
    keyBarShown = shown;
    localStorage.setItem(kKeyBarStore, shown ? "1" : "0");
    $("keybar-toggle").setAttribute("aria-pressed", String(shown));
    layout();
  }

  function say(text) {
    $("said").textContent = text;
  }

  // A line beside the picture, until the next drawing's; empty hides it.
  function notice(text) {
    $("notice").textContent = text;
    $("notice").hidden = text === "";
    noticedAt = linksWritten;
  }

  function setNight(on) {
    night = on;
    localStorage.setItem(kNightStore, on ? "1" : "0");
    $("night").setAttribute("aria-pressed", String(on));
    document.body.classList.toggle("night", on);
    if (page) {
      page.night = on;
      page.request(kRequestNight);
    }
  }

  // Starts the program afresh with the address's options changed, past the help screen.
  function startWith(changes, then) {
    const params = new URLSearchParams(location.search);
    for (const [name, value] of Object.entries(changes)) {
      if (value === null) params.delete(name);
      else params.set(name, value);
    }
    if (!params.has("display")) params.set("display", "detect");
    params.delete("draw"); // the start goes on as `then` says, not as the link's drawing
    sessionStorage.setItem(kGoOnStore, then);
    location.assign(
      location.pathname + "?" + params.toString().replace(/%2F/g, "/").replace(/%3A/g, ":"),
    );
  }

  // The sky of the browser's place at this moment: asked for only here, on the tap.
  function hereAndNow() {
    const refused = (why) => notice("Here and now: " + why + "; the sky stays as it is.");
    if (!navigator.geolocation) {
      refused("this browser cannot tell its place");
      return;
    }
    notice("Here and now: asking the browser for its place\u2026");
    navigator.geolocation.getCurrentPosition(
      (position) => {
        const {latitude, longitude} = position.coords;
        startWith(
          {
            latitude: String(Math.round(latitude)),
            longitude: String(Math.round(longitude * 100) / 100),
            date: null,
            time: null,
            "look-at": null,
          },
          "draw",
        );
      },
      (error) => {
        refused(
          error.code === error.PERMISSION_DENIED
            ? "the browser was not allowed to tell its place"
            : error.code === error.TIMEOUT
              ? "the browser did not tell its place in time"
              : "the browser could not find its place",
        );
      },
      {timeout: kPlaceTimeoutMs, maximumAge: 0},
    );
  }

  function fillFind(names) {
    const find = $("find");
    for (const [value, label] of names) {
      find.append(Object.assign(document.createElement("option"), {value, textContent: label}));
    }
    find.disabled = false;
  }

  $("find").addEventListener("change", (event) => {
    const name = event.target.value;
    event.target.blur();
    if (name) startWith({"look-at": name}, "shown");
  });

  tool("full-screen", toggleFullScreen);
  tool("save", () => page && page.request(kRequestPicture));
  tool("sound", () => setSound($("sound").getAttribute("aria-pressed") !== "true"));
  tool("keybar-toggle", () => setKeyBar(!keyBarShown));
  tool("form-toggle", () => setForm(!formShown));
  tool("night", () => setNight(!night));
  // F9 switches the night picture as in the window; the program does not see it.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "F9" || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) setNight(!night);
  });
  tool("here", hereAndNow);
  tool("whole-picture", showWholePicture);
  tool("copy-link", () => {
    const done = () => {
      $("told").textContent = "link copied";
    }; // the screen's text stays
    if (navigator.clipboard) {
      navigator.clipboard.writeText(location.href).then(done, () => prompt("Link:", location.href));
    } else {
      prompt("Link:", location.href);
    }
  });
  document.addEventListener("fullscreenchange", () => {
    if (!document.fullscreenElement && navigator.keyboard) navigator.keyboard.unlock();
    setTimeout(layout, 0);
  });
  $("keybar-toggle").setAttribute("aria-pressed", String(keyBarShown));
  $("form-toggle").setAttribute("aria-pressed", String(formShown));
  $("night").setAttribute("aria-pressed", String(night));
  document.body.classList.toggle("night", night);
  $("start-again").addEventListener("click", () => location.assign(location.pathname));
  addEventListener("resize", layout);

  // ---- The panel as a form: a control a field (date and time one each, written as links write
  // them), filled from the program's panel at every wait for a key. An entry becomes the keys
  // that lead to its field and type its text, so the program keeps its values, rules and bell.
  const kJoined = {date: "/", time: ":"}; // the separators of the fields one control joins
  const kFormats = {date: "day/month/year, as 21/6/2025", time: "hour:minute, as 22:00"};
  let entries = []; // the program's panel at its last wait: {name, yesNo, reach, text}
  let controls = []; // {name, fields: [numbers], yesNo, input}
  const pending = []; // the form's entries and commands not yet given, each a function of keys

  function readEntries(text) {
    return text === ""
      ? []
      : text.split("\n").map((line) => {
          const [name, yesNo, reach, value] = line.split("\t");
          return {
            name,
            yesNo: yesNo === "Y",
            reach: reach === "" ? [] : reach.split(" "),
            text: value,
          };
        });
  }

  function addControl(control, number) {
    const id = "field-" + number;
    const row = document.createElement("div");
    const label = Object.assign(document.createElement("label"), {htmlFor: id});
    label.textContent = control.name;
    const input = Object.assign(document.createElement("input"), {id, autocomplete: "off"});
    if (control.yesNo) {
      input.type = "checkbox";
      input.setAttribute("role", "switch");
    } else if (control.fields.length > 1) {
      input.type = "text";
      input.spellcheck = false;
      input.enterKeyHint = "done";
      input.setAttribute("aria-describedby", id + "-format");
      label.append(
        Object.assign(document.createElement("small"), {
          id: id + "-format",
          textContent: kFormats[control.name],
        }),
      );
    } else {
      input.type = "number"; // the numeric keyboard, with a minus
      input.step = "1";
      input.enterKeyHint = "done";
    }
    input.addEventListener("change", () => enter(control));
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") input.blur(); // a phone keyboard's Done: the entry is made
    });
    control.input = input;
    row.append(label, input);
    $("form-controls").append(row);
  }

  // Builds the controls for the fields of the program's set: "date, day", "date, month" and
  // "date, year" become one control, "date".
  function buildForm() {
    $("form-controls").replaceChildren();
    controls = [];
    entries.forEach((entry, number) => {
      const [group, part] = entry.name.split(", ");
      const last = controls.at(-1);
      if (part && last && last.name === group) {
        last.fields.push(number);
      } else {
        controls.push({name: part ? group : entry.name, fields: [number], yesNo: entry.yesNo});
      }
    });
    controls.forEach((control) => addControl(control, control.fields[0]));
  }

  // The program's values in every control but the one being typed into.
  function showValues() {
    if (!entries.length) return; // the panel takes no entries now: the form keeps its values
    for (const control of controls) {
      const input = control.input;
      if (input === document.activeElement && !control.yesNo) continue;
      const texts = control.fields.map((number) => entries[number].text.trim());
      if (control.yesNo) {
        input.checked = texts[0] === "Y";
      } else {
        input.value = texts.join(kJoined[control.name] ?? "");
      }
    }
  }

  // The keys of an entry, against the program's panel when they are given; null where the
  // text has not the control's form.
  function entryKeys(control) {
    const first = () => entries[control.fields[0]]?.reach ?? []; // none: the panel has gone
    if (control.yesNo) return () => [...first(), control.input.checked ? "Y" : "N"];
    const parts = control.input.value.trim().split(kJoined[control.name] ?? /$^/);
    const widths = control.fields.map((number) => entries[number].text.length);
    const fits =
      parts.length === widths.length &&
      parts.every((part, i) => /^-?\d+$/.test(part) && part.length <= widths[i]);
    if (!fits) return null;
    // Typed over the whole field, blanks after the number; Tab from one part to the next.
    const typed = parts.flatMap((part, i) => [...(i ? ["Tab"] : []), ...part.padEnd(widths[i])]);
    return () => (entries.length ? [...first(), ...typed] : []);
  }

  function enter(control) {
    const keys = entryKeys(control);
    control.input.setAttribute("aria-invalid", String(!keys));
    $("form-error").textContent = keys
      ? ""
      : control.name + ": " + (kFormats[control.name] ?? "a whole number that fits the field");
    if (!keys) return;
    pending.push(keys);
    givePending();
  }

  // Gives the next entry while the program waits (at its wait, or asleep in it) with no key
  // before it; the next waits give the rest.
  function givePending(atWait = false) {
    if (!page || !pending.length || page.queue.length) return;
    if (!atWait && page.canvas.dataset.waiting !== "1") return;
    for (const key of pending.shift()()) page.press(key);
  }

  let formNames = ""; // the fields the controls were made for
  function followPanel(text) {
    entries = readEntries(text);
    const names = entries.map(({name}) => name).join();
    if (entries.length && names !== formNames) {
      formNames = names;
      buildForm();
    }
    $("form-fields").disabled = !entries.length;
    showValues();
    givePending(true);
  }

  $("form-commands").addEventListener("click", (event) => {
    const command = event.target.closest("button");
    if (!command) return;
    command.blur(); // the keyboard's keys go to the program again
    pending.push(() => [command.dataset.key]);
    givePending();
  });
  $("panel-form").addEventListener("submit", (event) => {
    event.preventDefault();
    if (document.activeElement) document.activeElement.blur(); // enters it, closes the keyboard
  });

  // ---- Loading: the module fetched with its progress shown, then started.
  function showFailed() {
    for (const id of ["screen", "loading", "keybar", "panel-form"]) $(id).hidden = true;
    $("failed").hidden = false;
  }

  async function fetchModule(file, expectedBytes) {
    const response = await fetch(file);
    if (!response.ok) throw new Error("HTTP " + response.status);
    if (!response.body) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      $("loading").value = Math.min(received / expectedBytes, 1);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) bytes.set(part, (at += part.length) - part.length);
    return bytes.buffer;
  }

  // The module's download starts at once, beside the program's script.
  const files = document.currentScript.dataset;
  const moduleBytes = fetchModule(files.module, Number(files.moduleBytes));
  moduleBytes.catch(() => {}); // reported when the program asks for it
  window.Module = {
    arguments: addressArguments(),
    instantiateWasm(imports, receive) {
      moduleBytes
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance), showFailed);
      return {};
    },
    onAbort: showFailed,
    onPageOpen(opened) {
      page = opened;
      page.night = night;
      showView();
      setSound($("sound").getAttribute("aria-pressed") === "true"); // a choice made while loading
    },
    onScreenKind(graphics) {
      if (!$("loading").hidden) keepOffline();
      $("loading").hidden = true;
      graphicsScreen = graphics;
      fillKeyBar(graphics); // and lays the page out for the screen
      // A start the page made goes past the help screen, and draws where it asked for that.
      if (goOn && !graphics && !helpPassed) {
        helpPassed = true;
        page.press(" ");
      } else if (goOn === "draw" && graphics && helpPassed) {
        helpPassed = false;
        page.press("D");
      }
    },
    onTell: notice,
    onNames: fillFind,
    onText(bytes) {
      let text = "";
      for (const byte of bytes) {
        text +=
          byte >= 0x80
            ? kCodePage437[byte - 0x80]
            : (kArrows[byte] ?? (byte === 10 ? "\n" : String.fromCharCode(byte)));
      }
      say(text);
    },
    onBarKey(name, label) {
      commandKeys.push([name, label]);
    },
    onLink(options) {
      // What was said stays with its own picture; the next one's link takes it away.
      if (++linksWritten > noticedAt + 1 && !$("notice").hidden) notice("");
      showLink(options);
    },
    onPanel: followPanel,
    onPicture(blob, name) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      // Some browsers start the download later: the picture's address lives a while.
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    onOptionError(line) {
      for (const id of ["screen", "loading", "keybar", "panel-form"]) $(id).hidden = true;
      $("option-error").querySelector("p").textContent = line;
      $("option-error").hidden = false;
    },
    onEnded(exitCode) {
      for (const id of ["screen", "keybar", "panel-form", "line"]) $(id).hidden = true;
      const ended = $("ended");
      if (exitCode != 0) ended.querySelector("p").textContent += " (exit code " + exitCode + ")";
      ended.hidden = false;
      ended.querySelector("button").focus();
    },
  };

  fillKeyBar(false);
  const script = document.createElement("script");
  script.src = files.program;
  script.onerror = showFailed;
  document.body.append(script);

  // ---- Offline: the files of this version kept by the service worker, fetched once the first
  // frame is shown, so that they do not share a slow link with the first visit's own.
  function keepOffline() {
    if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }
})();

// The page around the program: loads its module with a progress bar, hands it the options of
// the address, lays the screen out at whole device pixels, and offers the on-screen keys, the
// toolbar (full screen, save picture, sound, keys, copy link), the text mirror for screen
// readers and the offline cache. The program's side of it is screen/web_backend.cpp.
"use strict";

(function () {
  const kSource = {width: 640, height: 480};  // the 4:3 picture at scale 1
  const kRequestLayout = 1;                   // the requests web_backend.cpp serves
  const kRequestPicture = 2;
  const kLineCss = 36;        // the height of the line of tools and keys under the picture
  const kKeyBarMinCss = 180;  // the least room the key bar takes beside or below the picture
  const kKeyBarStore = "zodivoro-key-bar";

  // The keys of the bar for the text screens and the typing keys of the graphics screen, as
  // KeyboardEvent names with their labels; the program adds its command keys after these.
  const kTextScreenKeys = [["1", "1"], ["2", "2"], ["Space", "Space"], ["Enter", "Enter"]];
  const kTypingKeys = [
    ..."1234567890".split("").map((d) => [d, d]), ["-", "\u2212"], ["Y", "Y"], ["N", "N"],
    ["Space", "Space"], ["Backspace", "\u232b"],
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
  let page = null;  // the program's side, once it runs
  let display = {width: 0, height: 0};
  let keyBarShown = (localStorage.getItem(kKeyBarStore) ?? (coarse ? "1" : "0")) === "1";
  let cssFullScreen = false;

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
    const w = Math.max(0, Math.min(width, Math.floor(height * 4 / 3)));
    return {width: w - (w % 4), height: (w - (w % 4)) * 3 / 4};
  }

  function layout() {
    const dpr = devicePixelRatio || 1;
    const vw = innerWidth, vh = innerHeight;
    // The page's own full screen gives the tool line's room to the picture, but not over keys.
    const line = cssFullScreen && !keyBarShown ? 0 : kLineCss;
    let area = {x: 0, y: 0, width: vw, height: vh - line};
    const bar = $("keybar");
    bar.hidden = !keyBarShown || canvas.hidden;  // no keys once the program has stopped
    if (keyBarShown) {
      const below = fit(vw, vh - line - kKeyBarMinCss), beside = fit(vw - kKeyBarMinCss, vh - line);
      if (below.width >= beside.width) {
        const h = Math.min(vw * 3 / 4, vh - line - kKeyBarMinCss);
        area = {x: 0, y: 0, width: vw, height: h};
        place(bar, 0, h, vw, vh - line - h);
      } else {
        const w = Math.min((vh - line) * 4 / 3, vw - kKeyBarMinCss);
        area = {x: 0, y: 0, width: w, height: vh - line};
        place(bar, w, 0, vw - w, vh - line);
      }
    }
    // Device pixels: a whole factor of the picture where it fits, the line yielding its room to
    // it when that makes the difference (not beside the key bar, nor on a touch screen, where a
    // line shown on demand would be tapped unseen); else the largest 4:3 size.
    let size = fit(Math.floor(area.width * dpr), Math.floor(area.height * dpr));
    const spare = keyBarShown || coarse ? 0 : line;
    const whole = Math.floor(Math.min(area.width * dpr / kSource.width,
                                      (area.height + spare) * dpr / kSource.height));
    const yields = spare > 0 && whole >= 1 && whole * kSource.width > size.width;
    if (whole >= 1 && whole * kSource.width >= size.width) {
      size = {width: whole * kSource.width, height: whole * kSource.height};
    }
    document.body.classList.toggle("line-yields", yields);
    const room = {width: area.width * dpr, height: (area.height + (yields ? line : 0)) * dpr};
    const left = Math.round(area.x * dpr + (room.width - size.width) / 2);
    const top = Math.round(area.y * dpr + (room.height - size.height) / 2);
    place(canvas, left / dpr, top / dpr, size.width / dpr, size.height / dpr);
    if (size.width !== display.width || size.height !== display.height) {
      display = size;
      if (page) {
        page.display = display;
        page.request(kRequestLayout);
      }
    }
  }

  function place(element, x, y, width, height) {
    Object.assign(element.style,
                  {left: x + "px", top: y + "px", width: width + "px", height: height + "px"});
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
      key.textContent = letter;
      key.setAttribute("aria-label", label);
      if (word) key.append(Object.assign(document.createElement("small"), {textContent: word}));
      key.dataset.key = name;
      bar.append(key);
    }
    bar.classList.toggle("text-screen", !graphics);
  }

  $("keybar").addEventListener("click", (event) => {
    const key = event.target.closest("button");
    if (key && page) page.press(key.dataset.key === "Space" ? " " : key.dataset.key);
  });

  // ---- The toolbar.
  function tool(id, action) {
    $(id).addEventListener("click", (event) => {
      action();
      event.currentTarget.blur();  // the keys go to the program again
    });
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.fullscreenEnabled) {
      document.documentElement.requestFullscreen({navigationUI: "hide"})
          .then(() => navigator.keyboard && navigator.keyboard.lock(["Escape"]))
          .catch(() => {});
    } else {
      cssFullScreen = !cssFullScreen;  // where the API is missing: the page's own room
      document.body.classList.toggle("css-full-screen", cssFullScreen);
      layout();
    }
  }

  function setSound(on) {
    if (page) page.muted = !on;
    $("sound").setAttribute("aria-pressed", String(on));
  }

  function setKeyBar(shown) {
    keyBarShown = shown;
    localStorage.setItem(kKeyBarStore, shown ? "1" : "0");
    $("keybar-toggle").setAttribute("aria-pressed", String(shown));
    layout();
  }

  function say(text) { $("said").textContent = text; }

  tool("full-screen", toggleFullScreen);
  tool("save", () => page && page.request(kRequestPicture));
  tool("sound", () => setSound($("sound").getAttribute("aria-pressed") !== "true"));
  tool("keybar-toggle", () => setKeyBar(!keyBarShown));
  tool("copy-link", () => {
    const done = () => { $("told").textContent = "link copied"; };  // the screen's text stays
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
  addEventListener("resize", layout);

  // ---- Loading: the module fetched with its progress shown, then started.
  function showFailed() {
    for (const id of ["screen", "loading", "keybar"]) $(id).hidden = true;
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
  moduleBytes.catch(() => {});  // reported when the program asks for it
  window.Module = {
    arguments: addressArguments(),
    instantiateWasm(imports, receive) {
      moduleBytes.then((bytes) => WebAssembly.instantiate(bytes, imports))
          .then((result) => receive(result.instance), showFailed);
      return {};
    },
    onAbort: showFailed,
    onPageOpen(opened) {
      page = opened;
      page.display = display;
      setSound($("sound").getAttribute("aria-pressed") === "true");  // a choice made while loading
    },
    onScreenKind(graphics) {
      if (!$("loading").hidden) keepOffline();
      $("loading").hidden = true;
      fillKeyBar(graphics);
    },
    onText(bytes) {
      let text = "";
      for (const byte of bytes) {
        text += byte >= 0x80 ? kCodePage437[byte - 0x80]
              : kArrows[byte] ?? (byte === 10 ? "\n" : String.fromCharCode(byte));
      }
      say(text);
    },
    onBarKey(name, label) {
      commandKeys.push([name, label]);
    },
    onLink: showLink,
    onPicture(blob, name) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      // Some browsers start the download later: the picture's address lives a while.
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    onOptionError(line) {
      for (const id of ["screen", "loading", "keybar"]) $(id).hidden = true;
      $("option-error").querySelector("p").textContent = line;
      $("option-error").hidden = false;
    },
    onEnded(exitCode) {
      for (const id of ["screen", "keybar", "line"]) $(id).hidden = true;
      const ended = $("ended");
      if (exitCode != 0) ended.querySelector("p").textContent += " (exit code " + exitCode + ")";
      ended.hidden = false;
      ended.querySelector("button").focus();
    },
  };

  fillKeyBar(false);
  layout();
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

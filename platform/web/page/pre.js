// The page side of the web backend, run inside vexlorn.js before the program starts (--pre-js):
// the store's folder in IndexedDB, the tilt from the device's motion sensor (with its permission
// request and a fallback where there is none), the first tap that unlocks sound, the hidden text
// input behind the on-screen keyboard, new tabs, sharing, and the hooks the browser tests read.
//
// The program calls Module.vexlornPage.*; the page calls the program's vx_web_* exports.

var vexlornStore = "/persistent";

// The start-up's phases as performance marks ("vexlorn:script", "vexlorn:wasm", ... up to
// "vexlorn:first-frame"), which web/tests/figures.mjs reads: where the time before the first
// frame goes on a phone.
function vexlornMark(phase) {
  if (typeof performance !== "undefined" && performance.mark) performance.mark("vexlorn:" + phase);
}
vexlornMark("script");

// A page from the service worker's cache starts at once; index.html has asked the worker which
// build the network's page is (sw.js). Where that is another build and the program has not
// started, nothing has been written to the store yet: the program is held for good (a run
// dependency never removed) and the page loads again, now the network's. Where the answer comes
// once the program runs, this build plays on and the next visit is the new one (the worker has
// noted it). A page that already loaded again for that build does not do so twice (a server whose
// page keeps changing would have it loading for ever).
var vexlornFresh = {
  build: (function () {
    var meta = typeof document !== "undefined" &&
      document.querySelector('meta[name="vexlorn-build"]');
    return meta ? meta.content : null;
  })(),
  // "not asked" (no worker controls the page), "asking", "same", "unknown" (the network cannot
  // say), "leaving" (loading the network's build), "next visit" (the answer came too late).
  state: "not asked",
  network: null,
  running: false,
};
if (Module.vexlornCheck && vexlornFresh.build) {
  vexlornFresh.state = "asking";
  Module.vexlornCheck.then(function (answer) {
    var build = answer && typeof answer.build === "string" ? answer.build : null;
    vexlornFresh.network = build;
    if (!build) {
      vexlornFresh.state = "unknown";
      return;
    }
    if (build === vexlornFresh.build) {
      vexlornFresh.state = "same";
      return;
    }
    var key = "vexlorn-loaded-again-for";
    var already = null;
    try {
      already = sessionStorage.getItem(key);
    } catch (err) {
      already = null;
    }
    if (vexlornFresh.running || already === build) {
      vexlornFresh.state = "next visit";
      return;
    }
    vexlornFresh.state = "leaving";
    addRunDependency("vexlorn-another-build");
    try {
      sessionStorage.setItem(key, build);
    } catch (err) {
      // without the guard: still loads the new build once here
    }
    location.reload();
  });
}
// The page's worker is told this page's build (sw.js drops an older version's files only once
// no page of it is open).
function vexlornTellBuild() {
  var worker = navigator.serviceWorker && navigator.serviceWorker.controller;
  if (worker && vexlornFresh.build) worker.postMessage({ vexlornBuild: vexlornFresh.build });
}

// Files of the browser's Cache Storage read by a worker and handed to the page whole: the kept
// pixels of the first screen are megabytes, and reading bodies that size takes the page's thread
// tens of milliseconds at a phone's speed (each comes in pieces, each piece a task of its own) in
// the middle of the start, while the store's read and the program wait for that thread. The
// worker's buffers move to the page without a copy. What this script asks for is read by one
// worker, told what to read in its script rather than by a message (a message waits until the
// page's thread has heard that the script ran, and in the start that thread is busy).
// vexlornReadCached resolves to the file's bytes, or null when no cache has it; where there are
// no workers, or the worker fails, the page reads it itself. `cacheName` null looks in every
// cache of the site.
function vexlornReaderScript(asked, slower) {
  // One file after another, the small ones first (the worker's thread is the one resource they
  // share, and a small file asked for after the kept pixels would wait for their megabytes).
  // Chromium's CPU emulation slows the page's thread but not its workers: under it the figures
  // ask the worker to read each body as slowly as that much slower a core would.
  function read(i) {
    if (i === asked.length) return close();
    var file = asked[i];
    (file.cache === null ? Promise.resolve(caches) : caches.open(file.cache))
      .then(function (where) {
        return where.match(file.url);
      })
      .then(function (response) {
        if (!response) return null;
        var began = performance.now();
        return response.arrayBuffer().then(function (buffer) {
          var until = began + (performance.now() - began) * (slower > 1 ? slower : 1);
          while (performance.now() < until) {
            // a slower core
          }
          return buffer;
        });
      })
      .then(function (buffer) {
        postMessage({ i: i, buffer: buffer }, buffer ? [buffer] : []);
      }, function (err) {
        postMessage({ i: i, error: String(err) });
      })
      .then(function () {
        read(i + 1);
      });
  }
  read(0);
}
var vexlornReads = { asked: [], answers: [] };
function vexlornReadOnThePage(cacheName, url) {
  return (cacheName === null ? Promise.resolve(caches) : caches.open(cacheName))
    .then(function (where) {
      return where.match(url);
    })
    .then(function (response) {
      return response ? response.arrayBuffer() : null;
    });
}
// One worker for everything asked so far (run once this script has been through).
function vexlornStartReader() {
  var order = vexlornReads.asked.map(function (file, i) {
    return i;
  }).sort(function (a, b) {
    return vexlornReads.asked[a].large - vexlornReads.asked[b].large || a - b;
  });
  var asked = order.map(function (i) {
    return { cache: vexlornReads.asked[i].cache, url: vexlornReads.asked[i].url };
  });
  var answers = order.map(function (i) {
    return vexlornReads.answers[i];
  });
  vexlornReads.asked = [];
  vexlornReads.answers = [];
  var readHere = function (why) {
    answers.forEach(function (answer, i) {
      if (answer) answer({ error: why });
      answers[i] = null;
    });
  };
  if (typeof Worker !== "function" || typeof Blob !== "function" || !URL.createObjectURL) {
    return readHere(null); // as in a browser before workers
  }
  var script = null;
  try {
    // Set by web/tests/figures.mjs only, with the page's CPU emulation.
    var slower = typeof vexlornFiguresSlowerCpu === "number" ? vexlornFiguresSlowerCpu : 1;
    script = URL.createObjectURL(new Blob(["(" + vexlornReaderScript.toString() + ")(" +
      JSON.stringify(asked) + ", " + slower + ");"], { type: "text/javascript" }));
    var worker = new Worker(script);
    var left = asked.length;
    worker.onmessage = function (e) {
      var answer = answers[e.data.i];
      answers[e.data.i] = null;
      if (answer) answer(e.data);
      if (--left === 0) URL.revokeObjectURL(script);
    };
    // A worker that cannot run (no caches in workers, say): what it was asked is read here.
    worker.onerror = function (e) {
      e.preventDefault();
      worker.terminate();
      URL.revokeObjectURL(script);
      readHere("the reading worker stopped");
    };
  } catch (err) {
    if (script) URL.revokeObjectURL(script);
    readHere(String(err));
  }
}
// `large`: read after the others.
function vexlornReadCached(cacheName, url, large) {
  var reads = vexlornReads;
  if (!reads.asked.length) Promise.resolve().then(vexlornStartReader);
  reads.asked.push({ cache: cacheName, url: url, large: large ? 1 : 0 });
  return new Promise(function (resolve) {
    reads.answers.push(resolve);
  }).then(function (got) {
    if (got.error === undefined) return got.buffer;
    if (got.error !== null) {
      console.warn("vexlorn: " + url + " is read on the page (" + got.error + ")");
    }
    return vexlornReadOnThePage(cacheName, url);
  });
}

// The wasm the page started compiling (index.html) is instantiated with the program's imports.
// Where that compilation failed (a server sending the wasm under another type), the file is
// fetched and compiled whole, as the program itself would; a file that cannot be had at all stops
// the game with the reason on the page.
if (Module.vexlornWasm) {
  Module.instantiateWasm = function (imports, receiveInstance) {
    var file = Module.locateFile("vexlorn.wasm", "");
    function instantiateCompiled(module) {
      vexlornMark("compiled");
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        return { instance: instance, module: module };
      });
    }
    function compileWhole(reason) {
      console.warn("vexlorn: streaming compilation failed (" + reason + "); compiling " + file +
        " whole");
      return fetch(file, { credentials: "same-origin" })
        .then(function (response) {
          if (!response.ok) throw new Error(file + ": HTTP " + response.status);
          return response.arrayBuffer();
        })
        .then(function (bytes) {
          return WebAssembly.instantiate(bytes, imports);
        });
    }
    // The program starts inside receiveInstance: what it throws is not a loading failure.
    Module.vexlornWasm.then(instantiateCompiled, compileWhole).then(
      function (result) {
        receiveInstance(result.instance, result.module);
      },
      function (reason) {
        abort("the game's program cannot be loaded: " + reason);
      });
    return {};
  };
}

// The canvas's WebGL context, made by the page while its thread would otherwise wait (for the
// program's files on a first visit; for the store's read from IndexedDB and the tab lock on every
// visit) rather than inside the program's start, with the attributes the program asks for: SDL's
// OpenGL ES 2 renderer through emscripten's EGL asks for no alpha, a depth buffer, no stencil and
// no antialiasing. A canvas has one context, so the program's own getContext returns this one.
// The program enables no extension (SDL's renderer needs none; the link asks emscripten not to
// enable every one offered, which took some 70 ms of a repeat visit's start at 4x). The work is done in small steps, in idle moments and
// in tasks of their own while the store is read, so that it holds up neither the wasm's bytes
// (which the page's thread hands to the compiler) nor the store's replies; what is not done by
// the time the program runs, the program does itself as before. Until the game draws, the canvas
// shows the page's colour, not a black rectangle.
var vexlornEarly = { context: null, closed: false, idle: null };
// The one step: the context. False when nothing is left to do.
function vexlornContextStep() {
  if (vexlornEarly.closed || !Module.canvas) return false;
  var gl = vexlornEarly.context;
  if (!gl) {
    // The canvas gets the size in pixels SDL gives it (its CSS size times the pixel ratio, cut
    // to whole pixels) first, so its drawing buffer is made at that size here and not made again
    // when the program opens its window (SDL then sets the size it already has).
    var css = Module.canvas.getBoundingClientRect();
    Module.canvas.width = Math.trunc(css.width * Math.fround(devicePixelRatio));
    Module.canvas.height = Math.trunc(css.height * Math.fround(devicePixelRatio));
    try {
      gl = Module.canvas.getContext("webgl",
        { alpha: false, depth: true, stencil: false, antialias: false });
    } catch (err) {
      gl = null;
    }
    vexlornEarly.closed = !gl; // the program says what is missing
    if (!gl) return false;
    gl.clearColor(0xf2 / 255, 0xed / 255, 0xe0 / 255, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    vexlornEarly.context = gl;
  }
  return false;
}
function vexlornContextWhenIdle(deadline) {
  vexlornEarly.idle = null;
  while (deadline.timeRemaining() > 0) {
    if (!vexlornContextStep()) return;
  }
  vexlornEarly.idle = requestIdleCallback(vexlornContextWhenIdle);
}
function vexlornContextInTasks() {
  if (vexlornEarly.idle !== null) cancelIdleCallback(vexlornEarly.idle);
  vexlornEarly.idle = null;
  if (vexlornContextStep()) setTimeout(vexlornContextInTasks, 0);
}
if (typeof requestIdleCallback === "function") {
  vexlornEarly.idle = requestIdleCallback(vexlornContextWhenIdle);
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function makeTheContextWhileTheStoreIsRead() {
  // A task of its own: the store's read is asked for first (mountStore, below, runs before this).
  setTimeout(vexlornContextInTasks, 0);
});
// The program's preRun steps start once its wasm is compiled and instantiated.
Module.preRun.unshift(function () {
  vexlornMark("wasm");
});
Module.onRuntimeInitialized = function () {
  vexlornMark("files");
  vexlornFresh.running = true;
  // main runs next: from here on the program makes the context if the page has not.
  vexlornEarly.closed = true;
  if (vexlornEarly.idle !== null) cancelIdleCallback(vexlornEarly.idle);
};
// Two tabs on one store would each save over the other's progress: the first tab holds the
// store's lock for as long as it is open, and another tab says so and starts only once the lock
// is free (the first tab closed). The store is read only once the lock is held, so a tab that
// waited starts with what the first tab saved up to its close. The lock is asked for as soon as
// this script runs: the browser answers while the wasm compiles instead of after it.
var vexlornTab = { held: !navigator.locks, whenHeld: [] };
function vexlornStoreHeld(then) {
  if (vexlornTab.held) then();
  else vexlornTab.whenHeld.push(then);
}
if (navigator.locks) {
  (function () {
    var russian = /^(ru|uk|be)\b/i.test(navigator.language || "");
    var waiting = russian
      ? "Игра уже открыта в другой вкладке. Закройте её там, чтобы играть здесь."
      : "The game is already open in another tab. Close it there to play here.";
    var loading = document.getElementById("vx-loading");
    var holdUntilClosed = function () {
      document.getElementById("vx-tab").hidden = true;
      if (loading) loading.hidden = false;
      vexlornTab.held = true;
      vexlornTab.whenHeld.splice(0).forEach(function (then) {
        then();
      });
      return new Promise(function () {});
    };
    navigator.locks.request("vexlorn-store", { ifAvailable: true }, function (lock) {
      if (lock) return holdUntilClosed();
      var box = document.getElementById("vx-tab");
      box.textContent = waiting;
      box.hidden = false;
      if (loading) loading.hidden = true;
      Module.vexlornPage.test.otherTab = true;
      navigator.locks.request("vexlorn-store", holdUntilClosed);
    });
  })();
}
Module.preRun.push(function mountStore() {
  // The store is read from IndexedDB before main runs, so the game starts with the saved progress.
  FS.mkdir(vexlornStore);
  FS.mount(IDBFS, {}, vexlornStore);
  addRunDependency("vexlorn-store");
  vexlornStoreHeld(function () {
    FS.syncfs(true, function (err) {
      if (err) {
        console.warn("vexlorn: the saved progress cannot be read (" + err + "); starting afresh");
        Module.vexlornPage.note("Progress cannot be saved in this browser.");
      }
      removeRunDependency("vexlorn-store");
    });
  });
});

Module.vexlornPage = (function () {
  var started = false;
  var firstFrameMs = null;

  // --- the store: every flush of the game copies the folder to IndexedDB ------------------------
  var sync = { busy: false, again: false, done: 0, waiting: [] };
  function syncStore() {
    if (sync.busy) {
      sync.again = true;
      return;
    }
    sync.busy = true;
    FS.syncfs(false, function (err) {
      sync.busy = false;
      if (err) console.warn("vexlorn: progress not saved to IndexedDB: " + err);
      else sync.done++;
      if (sync.again) {
        sync.again = false;
        syncStore();
        return;
      }
      var waiting = sync.waiting;
      sync.waiting = [];
      waiting.forEach(function (resolve) {
        resolve(sync.done);
      });
    });
  }
  // Resolves (with the number of finished syncs) once no copy to IndexedDB is under way.
  function storeSynced() {
    return new Promise(function (resolve) {
      if (!sync.busy && !sync.again) resolve(sync.done);
      else sync.waiting.push(resolve);
    });
  }

  // --- notes on the page ------------------------------------------------------------------------
  function element(id) {
    return document.getElementById(id);
  }
  function note(text) {
    var box = element("vx-note");
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
    setTimeout(function () {
      box.hidden = true;
    }, 6000);
  }
  function fatal(text) {
    var box = element("vx-error");
    if (box) {
      box.textContent = text;
      box.hidden = false;
    }
    var loading = element("vx-loading");
    if (loading) loading.hidden = true;
  }

  // --- tilt ---------------------------------------------------------------------------------------
  // The game's axes: x to the right of the screen, y to its top, z out of it, in units of gravity;
  // a phone lying flat reads (0, 0, -1). The browser's accelerationIncludingGravity has the same
  // axes but the opposite sign (lying flat it reads +9.81 on z), and iOS reports it negated.
  var iOS = /iP(hone|ad|od)/.test(navigator.userAgent) ||
    (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);
  var tilt = {
    sensor: false, asked: false, denied: false, standIn: false, language: null, keys: {}, pad: {},
  };
  var G = 9.80665;

  function sendTilt(x, y, z) {
    if (started) _vx_web_tilt(x, y, z);
  }
  // The screen's rotation from the device's natural (portrait) orientation, in degrees.
  function screenAngle() {
    if (screen.orientation && typeof screen.orientation.angle === "number") {
      return screen.orientation.angle;
    }
    return typeof window.orientation === "number" ? window.orientation : 0;
  }
  function onMotion(event) {
    var g = event.accelerationIncludingGravity;
    if (!g || g.x === null || g.y === null || g.z === null) return;
    if (!tilt.sensor) {
      tilt.sensor = true;
      showTiltPad(false);
    }
    var sign = iOS ? 1 : -1;
    var x = (sign * g.x) / G, y = (sign * g.y) / G, z = (sign * g.z) / G;
    var a = (screenAngle() * Math.PI) / 180;
    var c = Math.cos(a), s = Math.sin(a);
    sendTilt(x * c + y * s, -x * s + y * c, z);
  }
  window.addEventListener("devicemotion", onMotion);

  // The stand-in where there is no sensor: arrow keys or the on-screen arrows tilt the phone by
  // 30 degrees that way while held.
  function applyHeldTilt() {
    if (tilt.sensor) return;
    var dx = 0, dy = 0, held = Object.assign({}, tilt.keys, tilt.pad);
    if (held.left) dx -= 1;
    if (held.right) dx += 1;
    if (held.up) dy += 1;
    if (held.down) dy -= 1;
    var len = Math.hypot(dx, dy);
    if (len === 0) return sendTilt(0, 0, -1);
    var k = Math.sin(Math.PI / 6) / len;
    sendTilt(dx * k, dy * k, -Math.cos(Math.PI / 6));
  }
  var arrowKeys = { ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down" };
  function onArrowKey(event) {
    var dir = arrowKeys[event.key];
    if (!dir || document.activeElement === element("vx-keyboard")) return;
    tilt.keys[dir] = event.type === "keydown";
    applyHeldTilt();
    event.preventDefault();
  }
  window.addEventListener("keydown", onArrowKey);
  window.addEventListener("keyup", onArrowKey);

  // The arrows stand in for a missing sensor (standIn), and show only while the game says they
  // are of use: a level that reads the tilt is playing with no panel over it.
  function showTiltPad(standIn) {
    tilt.standIn = standIn;
    updateTiltPad();
  }
  function updateTiltPad() {
    var box = element("vx-tilt");
    if (!box) return;
    var state = started ? JSON.parse(UTF8ToString(_vx_web_tilt_pad())) : { wanted: false };
    var show = tilt.standIn && state.wanted;
    if (!show && Object.keys(tilt.pad).length) {
      // Hidden while an arrow was held: nothing is left leaning.
      tilt.pad = {};
      applyHeldTilt();
    }
    box.hidden = !show;
    if (show && state.toggle !== tilt.language) {
      tilt.language = state.toggle;
      element("vx-tilt-toggle").textContent = state.toggle;
      element("vx-tilt-toggle").title = state.help;
      element("vx-tilt-help").textContent = state.help;
      box.querySelectorAll("button[data-dir]").forEach(function (button) {
        button.setAttribute("aria-label", state[button.getAttribute("data-dir")]);
      });
    }
  }
  function setUpTiltPad() {
    var pad = element("vx-tilt-pad"), toggle = element("vx-tilt-toggle");
    if (!pad || !toggle) return;
    setInterval(updateTiltPad, 200);
    toggle.addEventListener("click", function () {
      pad.hidden = !pad.hidden;
      toggle.setAttribute("aria-expanded", String(!pad.hidden));
    });
    pad.querySelectorAll("button[data-dir]").forEach(function (button) {
      var dir = button.getAttribute("data-dir");
      function hold(on) {
        return function (event) {
          event.preventDefault();
          if (on) tilt.pad[dir] = true;
          else delete tilt.pad[dir];
          applyHeldTilt();
        };
      }
      button.addEventListener("pointerdown", hold(true));
      button.addEventListener("pointerup", hold(false));
      button.addEventListener("pointercancel", hold(false));
      button.addEventListener("pointerleave", hold(false));
    });
  }
  // No reading soon after the start (or after the permission was asked): no sensor to use.
  function expectSensor(ms) {
    setTimeout(function () {
      if (!tilt.sensor) showTiltPad(true);
    }, ms);
  }
  function askMotionPermission() {
    if (tilt.asked) return;
    tilt.asked = true;
    if (typeof DeviceMotionEvent === "undefined" ||
        typeof DeviceMotionEvent.requestPermission !== "function") return;
    DeviceMotionEvent.requestPermission().then(
      function (state) {
        if (state === "granted") expectSensor(1500);
        else {
          tilt.denied = true;
          showTiltPad(true);
        }
      },
      function () {
        tilt.denied = true;
        showTiltPad(true);
      });
  }

  // --- the first tap: sound, the motion permission ------------------------------------------------
  function resumeAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== "running" && ctx.resume) ctx.resume();
  }
  function onGesture() {
    resumeAudio();
    askMotionPermission();
    // The keyboard opens inside the gesture: iOS shows it only for a focus made there.
    if (started && _vx_web_field_focused()) focusKeyboard();
  }
  ["touchend", "mouseup", "keydown"].forEach(function (type) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  });

  // --- the on-screen keyboard ---------------------------------------------------------------------
  function focusKeyboard() {
    var input = element("vx-keyboard");
    if (input && document.activeElement !== input) input.focus({ preventScroll: true });
  }
  function setUpKeyboard() {
    var input = element("vx-keyboard");
    if (!input) return;
    input.addEventListener("input", function () {
      if (started) ccall("vx_web_typed", null, ["string"], [input.value]);
    });
    input.addEventListener("keydown", function (event) {
      if (event.key === "Enter" && started) {
        event.preventDefault();
        _vx_web_enter();
      }
    });
  }
  function keyboardShow(text) {
    var input = element("vx-keyboard");
    if (!input) return;
    input.value = text;
    focusKeyboard();
  }
  function keyboardValue(text) {
    var input = element("vx-keyboard");
    if (input && input.value !== text) input.value = text;
  }
  function keyboardHide() {
    var input = element("vx-keyboard");
    if (input && document.activeElement === input) input.blur();
  }

  // --- addresses and sharing ----------------------------------------------------------------------
  function openUrl(url) {
    var tab = window.open(url, "_blank", "noopener");
    if (!tab) note("Open " + url);
  }
  function download(blob, name) {
    var a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () {
      URL.revokeObjectURL(a.href);
    }, 10000);
  }
  function share(path, type, subject, text) {
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (err) {
      console.warn("vexlorn: nothing to share at " + path);
      return;
    }
    var name = path.split("/").pop() || "vexlorn.png";
    var blob = new Blob([bytes], { type: type });
    var file = typeof File === "function" ? new File([blob], name, { type: type }) : null;
    var data = { files: file ? [file] : [], title: subject, text: text };
    if (file && navigator.share && navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).catch(function (err) {
        // The player closing the share sheet is no reason for a download.
        if (!err || err.name !== "AbortError") download(blob, name);
      });
    } else {
      download(blob, name);
    }
  }

  function vibrate() {
    if (navigator.vibrate) navigator.vibrate(40);
  }

  // --- start -------------------------------------------------------------------------------------
  function onStarted() {
    started = true;
    setUpKeyboard();
    setUpTiltPad();
    var needsAsking = typeof DeviceMotionEvent !== "undefined" &&
      typeof DeviceMotionEvent.requestPermission === "function";
    if (typeof DeviceMotionEvent === "undefined") showTiltPad(true);
    else if (!needsAsking) expectSensor(2000);
    else showTiltPad(true); // until the first tap grants the sensor
  }
  function onFirstFrame() {
    firstFrameMs = performance.now();
    vexlornMark("first-frame");
    var loading = element("vx-loading");
    if (loading) loading.hidden = true;
    (Module.vexlornAfterFirstFrame || function (then) { then(); })(registerOfflineCopy);
  }

  // --- the offline copy ---------------------------------------------------------------------------
  // The service worker (sw.js beside the page) keeps the game's files for visits without a network.
  // It is registered after the first frame: its copies then come from the browser's HTTP cache
  // instead of competing with the first download.
  function registerOfflineCopy() {
    var worker = Module.vexlornServiceWorker;
    if (!worker || !("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register(worker).catch(function (err) {
      console.warn("vexlorn: no offline copy in this browser (" + err + ")");
    });
    navigator.serviceWorker.addEventListener("controllerchange", vexlornTellBuild);
    vexlornTellBuild();
  }

  return {
    syncStore: syncStore,
    storeSynced: storeSynced,
    note: note,
    fatal: fatal,
    keyboardShow: keyboardShow,
    keyboardValue: keyboardValue,
    keyboardHide: keyboardHide,
    openUrl: openUrl,
    share: share,
    vibrate: vibrate,
    started: onStarted,
    firstFrame: onFirstFrame,
    mark: vexlornMark,
    // For the browser tests: read-only looks into the running game.
    test: {
      point: function (path) {
        return JSON.parse(ccall("vx_web_point", "string", ["string"], [path]));
      },
      // A target as the scenario runner reads it (an object path, "Class.field", "@Class.Method()"
      // or a world point "x,y"): its screen point in CSS pixels, or {error}.
      target: function (text) {
        return JSON.parse(ccall("vx_web_target", "string", ["string"], [text]));
      },
      withComponent: function (type) {
        return JSON.parse(ccall("vx_web_with_component", "string", ["string"], [type]));
      },
      input: function () {
        return JSON.parse(UTF8ToString(_vx_web_input()));
      },
      // Puts a store file in place (as a phone would have it from an earlier game) and copies it
      // to IndexedDB; the next load of the page starts with it.
      writeStore: function (text) {
        var dir = vexlornStore + "/vexlorn";
        FS.mkdirTree(dir);
        FS.writeFile(dir + "/prefs.json", text);
        syncStore();
        return storeSynced();
      },
      // The store file as the game last flushed it (null when it has none).
      readStore: function () {
        var file = vexlornStore + "/vexlorn/prefs.json";
        return FS.analyzePath(file).exists ? FS.readFile(file, { encoding: "utf8" }) : null;
      },
      pref: function (key) {
        return JSON.parse(ccall("vx_web_pref", "string", ["string"], [key]));
      },
      ads: function () {
        return JSON.parse(UTF8ToString(_vx_web_ads()));
      },
      frameStats: function () {
        return JSON.parse(UTF8ToString(_vx_web_frame_stats()));
      },
      resetFrameStats: function () {
        _vx_web_reset_frame_stats();
      },
      // The level files still to be built after the start.
      contentLeft: function () {
        return _vx_web_content_left();
      },
      // "mixer" (the shared SDL2_mixer output opened), "unavailable" (it did not open) or
      // "not built" (a tree without it).
      sound: function () {
        return Module.vexlornPage.sound;
      },
      // The page's build and what the service worker said of the network's.
      fresh: function () {
        return Object.assign({}, vexlornFresh);
      },
      firstFrameMs: function () {
        return firstFrameMs;
      },
      // The WebGL context: whether the page made it before the program ran, whether the program
      // draws with that one, the attributes the program asked for and those it draws with.
      context: function () {
        var drawing = typeof GL !== "undefined" && GL.currentContext ? GL.currentContext.GLctx : null;
        var made = vexlornEarly.context;
        return {
          early: !!made,
          same: !!made && drawing === made,
          asked: typeof EGL !== "undefined" ? Object.assign({}, EGL.contextAttributes) : null,
          got: drawing ? drawing.getContextAttributes() : null,
        };
      },
      storeSynced: storeSynced,
      tiltSensor: function () {
        return tilt.sensor;
      },
      tiltPadWanted: function () {
        return JSON.parse(UTF8ToString(_vx_web_tilt_pad())).wanted;
      },
    },
  };
})();

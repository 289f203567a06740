// The program's second part (run inside vexlorn.js before the program starts, --pre-js): the
// build splits the wasm in two (web/split-wasm.mjs). vexlorn.wasm holds what runs up to the first
// frame and a little after it; vexlorn.deferred.wasm the rest (the other levels' scripts, the
// physics, the sound decoder, error paths). Until the second part is in, each of its functions is
// a placeholder in the program's function table.
//
// On a first visit the second part is fetched and compiled in the background once the first
// frame is shown, so it does not share the network with what the first frame needs; it comes
// before the later packs (later.js: pictures, sounds), whose arrival runs code of it and which a
// tap needs less. On a later visit the service worker has it: it is compiled at once, beside the
// first part, for a player whose saved level needs it to start. Instantiating it (which fills the
// function table with its functions, on the page's thread) waits until one of its functions is
// called or the first frame is shown, whichever comes first, so a start that does not need it
// does not wait for it. A placeholder called before the second part is compiled (a tap in the
// first moment) loads it there and then, synchronously: a pause, logged, but the game goes on.
// The second part is instantiated once, always after the first part.
//
// A program that was not split (no "vexlorn.deferred.wasm" among the page's files) has nothing to
// load.

Module.vexlornSecondPart = (function () {
  var name = "vexlorn.deferred.wasm";
  // The page's locateFile names each file of the site by its hashed name; a file the site does
  // not have comes back under its plain name.
  var file = Module.locateFile ? Module.locateFile(name, "") : name;
  var split = file !== name;
  var state = split ? "waiting" : "none"; // waiting, fetching, compiled, in, failed, none
  var how = null;
  var fetching = null;
  var compiled = null; // compiled, not yet instantiated: {module, way}

  function install(module, way) {
    if (state === "in") return;
    // The second part imports the first's exports, memory, table and exception tag.
    new WebAssembly.Instance(module, { primary: Module["asm"] });
    state = "in";
    how = way;
    compiled = null;
    if (Module.vexlornPage && Module.vexlornPage.mark) Module.vexlornPage.mark("second-part");
  }
  function installCompiled() {
    if (compiled && Module["asm"]) install(compiled.module, compiled.way);
    return state;
  }

  // `cached`: read from the offline copy off the page's thread (pre.js), from the network when it
  // is not there.
  function fetchAndCompile(cached) {
    var fetched = function () {
      return fetch(file, { credentials: "same-origin" }).then(function (response) {
        if (!response.ok) throw new Error("HTTP " + response.status);
        return response.arrayBuffer();
      });
    };
    var read = !cached ? fetched() : vexlornReadCached(null, new URL(file, location.href).href)
      .then(function (bytes) {
        return bytes || fetched();
      });
    return read
      .then(function (bytes) {
        return WebAssembly.compile(bytes);
      });
  }
  // Fetches and compiles the second part without holding up the page; resolves once it is
  // compiled (or has failed: the first use then tries again, synchronously).
  function compile(way, cached) {
    if (!split || state === "in") return Promise.resolve(state);
    if (fetching) return fetching;
    state = "fetching";
    fetching = fetchAndCompile(cached)
      .then(function (module) {
        // A compile that finishes after a load at a first use is dropped.
        if (state === "in") return state;
        compiled = { module: module, way: way || "fetched after the first frame" };
        state = "compiled";
        return state;
      }, function (err) {
        if (state === "in") return state;
        state = "failed";
        console.warn("vexlorn: the program's second part could not be fetched (" + err +
          "); it is loaded when first needed");
        fetching = null;
        return state;
      });
    return fetching;
  }

  // A synchronous XHR cannot ask for an ArrayBuffer on a page; a text read byte for byte
  // (x-user-defined maps each byte to one character) gives the same bytes.
  function readNow() {
    var xhr = new XMLHttpRequest();
    xhr.open("GET", file, false);
    xhr.overrideMimeType("text/plain; charset=x-user-defined");
    xhr.send(null);
    if (xhr.status !== 200) throw new Error(file + ": HTTP " + xhr.status);
    var text = xhr.responseText;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // emscripten calls this when a placeholder runs; the function it stands for is then called
  // through the table.
  Module.loadSplitModule = function (deferred, imports, index) {
    if (state === "in") return;
    if (compiled) {
      install(compiled.module, compiled.way);
      return;
    }
    console.warn("vexlorn: function " + index + " of the program's second part was called " +
      "before that part arrived; loading it now");
    try {
      install(new WebAssembly.Module(readNow()), "loaded at the first use of function " + index);
    } catch (err) {
      state = "failed";
      abort("the game's program cannot be loaded: " + err);
    }
  };

  // Fetched and compiled if need be, then instantiated in a task of its own (after the first
  // frame: once the browser has shown it).
  function load() {
    return compile().then(function () {
      return new Promise(function (instantiated) {
        setTimeout(function () {
          instantiated(installCompiled());
        }, 0);
      });
    });
  }

  if (split && typeof navigator !== "undefined" && navigator.serviceWorker &&
      navigator.serviceWorker.controller) {
    compile("compiled from the offline copy at the start", true);
  }

  // The page's step after the first frame (pre.js calls it; later.js, before this script, set it
  // to fetch the later packs): the second part first, then that step.
  var afterFirstFrame = Module.vexlornAfterFirstFrame || function (then) {
    then();
  };
  Module.vexlornAfterFirstFrame = function (then) {
    load().then(function () {
      afterFirstFrame(then);
    });
  };

  return {
    load: function () {
      return load();
    },
    // "none" (the program is whole), "waiting", "fetching", "compiled" (not yet instantiated),
    // "in" or "failed".
    state: function () {
      return state;
    },
    // How the second part came in (after the first frame or at a first use), once it has.
    how: function () {
      return how;
    },
  };
})();

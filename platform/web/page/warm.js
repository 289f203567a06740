// The first part's functions compiled ahead of the program (run inside vexlorn.js before the
// program starts, --pre-js, after split.js). V8 compiles a wasm function when it is first called,
// on the thread that calls it: without this, the page's thread compiles some 3,000 functions in
// the middle of the start-up (loading the content, building the scene, the first draw), and every
// one of them is time before the first frame. The compiled code belongs to the module, which every
// instance of it in the page's process shares, a worker's too: so a worker that calls the
// functions the start-up runs, in the order it first runs them, has them compiled on another core
// by the time the program gets there, and the program finds them ready.
//
// The build (web/split-wasm.mjs) puts those functions in the function table past its end and their
// list in a custom section of the first part ("vexlorn.warm": the first slot, how many, which take
// 64-bit integers). The worker makes an instance of its own (its own memory; every import a
// function that throws, so nothing it runs reaches the page) and calls each function with zeros:
// what it computes does not matter, the call compiles it; a call that fails or throws stops only
// itself. The worker ends once it has been through the list, or a few seconds after the first
// frame whatever it is doing. A page without workers, or a program without the list, just
// compiles on its own thread as before.

Module.vexlornCompileAhead = (function () {
  var state = "none"; // none, compiling, done, stopped, failed
  var worker = null;
  var url = null;
  var reached = 0; // how far through the list the worker is (in steps of 256)

  // The worker's whole script (made into a blob: no file of its own to fetch).
  function workerScript() {
    onmessage = function (e) {
      var module = e.data.module;
      var list = e.data.list;
      // Chromium's CPU emulation slows the page's thread but not its workers: under it the
      // figures ask the worker to take as long as a core that much slower would (each step is
      // followed by a wait of (slower - 1) times its own length).
      var slower = e.data.slower > 1 ? e.data.slower : 1;
      function asSlow(since) {
        if (slower === 1) return;
        var until = since + (performance.now() - since) * slower;
        while (performance.now() < until) {
          // a slower core
        }
      }
      var began = performance.now();
      var imports = {};
      WebAssembly.Module.imports(module).forEach(function (imp) {
        imports[imp.module] = imports[imp.module] || {};
        imports[imp.module][imp.name] = function () {
          throw new Error("not in the worker");
        };
      });
      var instance = new WebAssembly.Instance(module, imports);
      asSlow(began);
      var table = null;
      var globals = [];
      WebAssembly.Module.exports(module).forEach(function (ex) {
        if (ex.kind === "table") table = instance.exports[ex.name];
        if (ex.kind === "global") globals.push(instance.exports[ex.name]);
      });
      // A call that traps leaves the stack pointer where it was: put back after each call.
      var saved = globals.map(function (g) {
        return g.value;
      });
      var wide = {};
      list.wide.forEach(function (w) {
        wide[w[0]] = w[1];
      });
      var skip = {};
      list.skip.forEach(function (i) {
        skip[i] = true;
      });
      for (var i = 0; i < list.count; i++) {
        if (i % list.every === 0) postMessage({ at: i });
        if (skip[i]) continue;
        var f = table.get(list.first + i);
        var args = [];
        for (var k = 0; k < f.length; k++) args.push(0);
        if (wide[i]) {
          wide[i].forEach(function (k) {
            args[k] = BigInt(0);
          });
        }
        var called = performance.now();
        try {
          f.apply(null, args);
        } catch (err) {
          // compiled all the same
        }
        asSlow(called);
        globals.forEach(function (g, n) {
          try {
            g.value = saved[n];
          } catch (err) {
            // an immutable global: not changed by the call either
          }
        });
      }
      postMessage({ done: list.count });
    };
  }

  function stop(now) {
    if (worker) worker.terminate();
    worker = null;
    if (url) URL.revokeObjectURL(url);
    url = null;
    if (state === "compiling") state = now;
  }

  function start(module) {
    var found = WebAssembly.Module.customSections(module, "vexlorn.warm");
    if (!found.length) return;
    var list = JSON.parse(new TextDecoder().decode(found[0]));
    url = URL.createObjectURL(new Blob([Module.vexlornCompileAhead.script],
      { type: "text/javascript" }));
    worker = new Worker(url);
    state = "compiling";
    worker.onmessage = function (e) {
      if (e.data.done === undefined) reached = e.data.at;
      else {
        reached = e.data.done;
        stop("done");
      }
    };
    worker.onerror = function (e) {
      e.preventDefault();
      stop("failed");
    };
    list.every = 256;
    // Set by web/tests/figures.mjs only, with the page's CPU emulation (see the worker's script).
    var slower = typeof vexlornFiguresSlowerCpu === "number" ? vexlornFiguresSlowerCpu : 1;
    worker.postMessage({ module: module, list: list, slower: slower });
  }

  if (Module.vexlornWasm && typeof Worker === "function" && typeof Blob === "function" &&
      typeof URL === "function" && URL.createObjectURL && WebAssembly.Module.customSections) {
    Module.vexlornWasm.then(function (module) {
      try {
        start(module);
      } catch (err) {
        stop();
        state = "failed";
      }
    }, function () {});
  }

  // A few seconds after the first frame the worker ends whatever it is doing (a call that does
  // not end would otherwise keep a core busy).
  var afterFirstFrame = Module.vexlornAfterFirstFrame || function (then) {
    then();
  };
  Module.vexlornAfterFirstFrame = function (then) {
    if (worker) {
      setTimeout(function () {
        stop("stopped");
      }, 5000);
    }
    afterFirstFrame(then);
  };

  return {
    // The worker's script (the build runs it too, to leave out the calls that do not end).
    script: "(" + workerScript.toString() + ")();",
    // "none" (no list, or no workers), "compiling", "done" (through the list), "stopped" (ended
    // after the first frame before the end of the list) or "failed".
    state: function () {
      return state;
    },
    // How many functions of the list the worker had been through when it last said.
    reached: function () {
      return reached;
    },
  };
})();

// The first screen's pictures as this build rasterised them on an earlier visit, kept in the
// browser's Cache Storage, so a repeat visit copies them into textures instead of rasterising
// each SVG again (the largest part of drawing the first frame). The program asks for a picture
// by its key (the hash of its file's content and its size step: PictureCache::pixelKey) before
// it rasterises one, and hands over each one it rasterised; after the first frame the pictures
// that frame used are written back as one entry, named after this build's program so that
// another build (another rasteriser, perhaps) never reads them. Nothing the player owns is in
// it: an entry that is missing, unreadable or broken in any part means those pictures are
// rasterised as on a first visit.
//
// The entry's body: records of [key length u32][key, ASCII][width u32][height u32][RGBA pixels],
// little-endian, one after another.
var vexlornPixels = (function () {
  var cacheName = "vx-pixels";
  var url = new URL("vexlorn-first-screen-pixels?" +
    encodeURIComponent(Module.locateFile ? Module.locateFile("vexlorn.wasm", "") : "vexlorn.wasm"),
    location.href).href;
  var kept = new Map(); // key -> {w, h, rgba: Uint8Array}, as read
  var used = new Map(); // the pictures this visit drew from the store or rasterised
  // found: kept pictures drawn, of which uploaded: handed to the graphics card from here.
  var stats = { read: "none", found: 0, uploaded: 0, rasterised: 0, saved: 0 };

  function parse(buffer) {
    var view = new DataView(buffer), at = 0, out = new Map();
    var bytes = new Uint8Array(buffer);
    while (at < buffer.byteLength) {
      if (at + 4 > buffer.byteLength) return null;
      var n = view.getUint32(at, true);
      if (n === 0 || n > 64 || at + 4 + n + 8 > buffer.byteLength) return null;
      var key = String.fromCharCode.apply(null, bytes.subarray(at + 4, at + 4 + n));
      at += 4 + n;
      var w = view.getUint32(at, true), h = view.getUint32(at + 4, true);
      at += 8;
      var size = w * h * 4;
      if (!(w > 0 && h > 0 && w <= 4096 && h <= 4096) || at + size > buffer.byteLength) return null;
      out.set(key, { w: w, h: h, rgba: bytes.subarray(at, at + size) });
      at += size;
    }
    return out;
  }

  // Read off the page's thread where it can be (pre.js): the entry is some megabytes.
  var read = typeof caches === "undefined" ? Promise.resolve()
    : vexlornReadCached(cacheName, url, true)
      .then(function (buffer) {
        if (!buffer || stats.read === "late") return;
        var entries = parse(buffer);
        stats.read = entries ? "read" : "broken";
        if (entries) kept = entries;
      })
      .catch(function (err) {
        stats.read = "failed";
        console.warn("vexlorn: the kept pictures cannot be read (" + err + "); rasterising them");
      });
  // The program waits for the read, but not for long: a cache that does not answer (it happens
  // in some private windows) only means rasterising.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function waitForTheKeptPictures() {
    addRunDependency("vexlorn-pixels");
    var waiting = true;
    var done = function () {
      if (!waiting) return;
      waiting = false;
      removeRunDependency("vexlorn-pixels");
    };
    read.then(done);
    setTimeout(function () {
      if (waiting && stats.read === "none") stats.read = "late";
      done();
    }, 3000);
  });

  // Written when this visit rasterised a picture anew, or left one unused (a first-start
  // question answered since): the entry holds what the first screen drew last time.
  function save() {
    if (typeof caches === "undefined" || (!stats.rasterised && used.size === kept.size)) return;
    var parts = [];
    used.forEach(function (e, key) {
      var head = new DataView(new ArrayBuffer(4 + key.length + 8));
      head.setUint32(0, key.length, true);
      for (var i = 0; i < key.length; i++) head.setUint8(4 + i, key.charCodeAt(i));
      head.setUint32(4 + key.length, e.w, true);
      head.setUint32(8 + key.length, e.h, true);
      parts.push(head.buffer, e.rgba);
    });
    caches.open(cacheName).then(function (cache) {
      return cache.keys().then(function (requests) {
        // Another build's pictures are of no use to this one.
        return Promise.all(requests.filter(function (r) {
          return r.url !== url;
        }).map(function (r) {
          return cache.delete(r);
        }));
      }).then(function () {
        return cache.put(url, new Response(new Blob(parts)));
      });
    }).then(function () {
      stats.saved++;
    }, function (err) {
      console.warn("vexlorn: the first screen's pictures are not kept (" + err + ")");
    });
  }

  return {
    // The size of a kept picture as w * 65536 + h, or 0 when there is none.
    size: function (key) {
      var e = kept.get(key);
      return e ? e.w * 65536 + e.h : 0;
    },
    // Copies a kept picture's pixels to the program's memory at `to`.
    copy: function (key, to) {
      var e = kept.get(key);
      HEAPU8.set(e.rgba, to);
      used.set(key, e);
      stats.found++;
    },
    // Fills the texture bound in `gl` (the program made it at the kept picture's size) with a
    // kept picture's pixels, in the form the program's own upload gives them (RGBA bytes, rows
    // top to bottom); 0 when it cannot (the program then copies them).
    upload: function (key, gl) {
      var e = kept.get(key);
      if (!e || !gl) return 0;
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, e.w, e.h, gl.RGBA, gl.UNSIGNED_BYTE, e.rgba);
      used.set(key, e);
      stats.found++;
      stats.uploaded++;
      return 1;
    },
    // A picture the program rasterised: its pixels are copied out of the program's memory.
    keep: function (key, w, h, from) {
      used.set(key, { w: w, h: h, rgba: HEAPU8.slice(from, from + w * h * 4) });
      stats.rasterised++;
    },
    // The first frame is out and its pictures handed over: what it rasterised anew is written
    // once the page is quieter.
    firstScreenDrawn: function () {
      setTimeout(save, 2000);
    },
    stats: stats,
  };
})();
Module.vexlornPixels = vexlornPixels;

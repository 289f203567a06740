// Two packs come after the first frame of a first visit: vexlorn-pictures.data (the pictures the
// first screens do not draw) and vexlorn-sounds.data (the sounds). Over a phone's network their
// bytes would otherwise share the line with the files the first frame needs. Each pack's files
// are written into the program's folders and the program is told: vx_web_pictures_arrived (the
// pictures are drawn from the next frame), vx_web_sounds_arrived (the sound output opens and the
// music starts). The pictures come first (the player may soon be on the next level), then the
// sounds; the service worker is registered once both are settled, so its copies of them come
// from the browser's cache.
//
// On a repeat visit (the service worker controls the page, so the packs come from its cache and
// take nothing off the network) the pictures pack is read before the program starts, so a
// returning player's first screen, whatever the level, is drawn whole; the sounds still come
// after the first frame, which keeps opening the sound output off the start.
//
// A pack (web/stage-assets.mjs writes them): a 4-byte little-endian length, that many bytes of
// JSON listing the files ([["/sounds/tap.wav", size], ...]), then their bytes in that order.

Module.vexlornLater = {
  pictures: { file: "vexlorn-pictures.data", state: "waiting", error: null },
  sounds: { file: "vexlorn-sounds.data", state: "waiting", error: null },
};

// The pack's files as [path, bytes]; throws when the pack is not whole.
function vexlornUnpack(buffer) {
  if (buffer.byteLength < 4) throw new Error("the pack is shorter than its header");
  var indexLength = new DataView(buffer).getUint32(0, true);
  var at = 4 + indexLength;
  if (at > buffer.byteLength) throw new Error("the pack is shorter than its list");
  var list = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, indexLength)));
  var files = list.map(function (entry) {
    var path = entry[0], size = entry[1];
    if (at + size > buffer.byteLength) throw new Error("the pack is cut short in " + path);
    var bytes = new Uint8Array(buffer, at, size);
    at += size;
    return [path, bytes];
  });
  if (at !== buffer.byteLength) throw new Error("the pack is longer than its list");
  return files;
}

// `cached`: read from the offline copy off the page's thread (pre.js), from the network when it
// is not there.
function vexlornFetchPack(pack, cached) {
  var file = Module.locateFile(pack.file, "");
  pack.state = "loading";
  var fetched = function () {
    return fetch(file, { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error(file + ": HTTP " + response.status);
      return response.arrayBuffer();
    });
  };
  if (!cached) return fetched();
  return vexlornReadCached(null, new URL(file, location.href).href).then(function (buffer) {
    return buffer || fetched();
  });
}

// Writes a fetched pack's files into their folders; resolves to whether it is in.
function vexlornPlacePack(pack, fetched) {
  return fetched
    .then(function (buffer) {
      // Each folder is made once (making one that is there throws inside emscripten's file
      // system, for every part of its path); the files keep their bytes in the pack's buffer
      // rather than a copy of them. A file new to an in-memory folder is made in place, which is
      // what FS.writeFile with canOwn ends with, without a stream opened, written and closed
      // for each (a pack of some 260 pictures took 50-80 ms of a phone's start that way).
      var folders = {};
      vexlornUnpack(buffer).forEach(function (entry) {
        var path = entry[0], bytes = entry[1];
        var slash = path.lastIndexOf("/");
        var dir = path.slice(0, slash) || "/", name = path.slice(slash + 1);
        var folder = folders[dir];
        if (!folder) {
          FS.mkdirTree(dir);
          folder = folders[dir] = FS.lookupPath(dir).node;
        }
        if (folder.node_ops.mknod === MEMFS.node_ops.mknod && name &&
            !Object.prototype.hasOwnProperty.call(folder.contents, name)) {
          var file = folder.node_ops.mknod(folder, name, 33206 /* a file, 0666 */, 0);
          file.contents = bytes;
          file.usedBytes = bytes.length;
        } else {
          FS.writeFile(path, bytes, { canOwn: true });
        }
      });
      pack.state = "in";
      return true;
    })
    .catch(function (err) {
      pack.state = "failed";
      pack.error = String(err);
      console.warn("vexlorn: " + pack.file + " cannot be had (" + err + ")");
      return false;
    });
}

if (typeof navigator !== "undefined" && navigator.serviceWorker &&
    navigator.serviceWorker.controller) {
  var vexlornEarlyPictures = vexlornFetchPack(Module.vexlornLater.pictures, true);
  vexlornEarlyPictures.catch(function () {}); // placed (and reported) in preRun
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function picturesBeforeTheStart() {
    addRunDependency("vexlorn-pictures");
    vexlornPlacePack(Module.vexlornLater.pictures, vexlornEarlyPictures).then(function () {
      removeRunDependency("vexlorn-pictures");
    });
  });
}

// Called by the page after the first frame (pre.js), with what to do once the packs are settled.
Module.vexlornAfterFirstFrame = function (then) {
  var later = Module.vexlornLater;
  var pictures = later.pictures.state === "in" ? Promise.resolve(false)
    : vexlornPlacePack(later.pictures, vexlornFetchPack(later.pictures));
  pictures
    .then(function (arrived) {
      if (arrived) {
        vexlornMark("pictures");
        _vx_web_pictures_arrived();
      } else if (later.pictures.state === "failed") {
        _vx_web_pictures_arrived(); // none are coming: the missing ones are said so
      }
      return vexlornPlacePack(later.sounds, vexlornFetchPack(later.sounds));
    })
    .then(function (arrived) {
      if (arrived) {
        vexlornMark("sounds");
        _vx_web_sounds_arrived();
      } else {
        console.warn("vexlorn: the game plays silently");
      }
    })
    .then(then);
};

// For the browser tests: a pack's state ("waiting", "loading", "in", "failed") and error, and of
// the sounds the program's output ({output: "later" | "mixer" | "unavailable", loop: a looping
// clip such as the music plays on it}).
Module.vexlornPage.test.pictures = function () {
  return { pack: Module.vexlornLater.pictures.state, error: Module.vexlornLater.pictures.error };
};
Module.vexlornPage.test.sounds = function () {
  var out = JSON.parse(UTF8ToString(_vx_web_sound()));
  out.output = Module.vexlornPage.sound;
  out.pack = Module.vexlornLater.sounds.state;
  out.error = Module.vexlornLater.sounds.error;
  return out;
};

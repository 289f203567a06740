// The game's sounds come in a pack of their own (vexlorn-sounds.data), asked for once the first
// frame is drawn: over a phone's network its bytes would otherwise share the line with the files
// the first frame needs. The pack's files are written into the program's folders (/sounds) and
// the program opens its sound output (vx_web_sounds_arrived); until then the game plays silently,
// and the music starts when the output opens. The service worker is registered after the pack
// has come (or failed), so its copy of the pack comes from the browser's cache.
//
// The pack (web/stage-assets.mjs writes it): a 4-byte little-endian length, that many bytes of
// JSON listing the files ([["/sounds/tap.wav", size], ...]), then their bytes in that order.

var vexlornSounds = { state: "waiting", error: null };

// The pack's files as [path, bytes]; throws when the pack is not whole.
function vexlornUnpackSounds(buffer) {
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

// Called by the page after the first frame (pre.js), with what to do once the pack is settled.
Module.vexlornAfterFirstFrame = function (then) {
  var file = Module.locateFile("vexlorn-sounds.data", "");
  vexlornSounds.state = "loading";
  fetch(file, { credentials: "same-origin" })
    .then(function (response) {
      if (!response.ok) throw new Error(file + ": HTTP " + response.status);
      return response.arrayBuffer();
    })
    .then(function (buffer) {
      vexlornUnpackSounds(buffer).forEach(function (entry) {
        var dir = entry[0].slice(0, entry[0].lastIndexOf("/"));
        if (dir) FS.mkdirTree(dir);
        FS.writeFile(entry[0], entry[1]);
      });
      vexlornSounds.state = "in";
      vexlornMark("sounds");
      _vx_web_sounds_arrived();
    })
    .catch(function (err) {
      vexlornSounds.state = "failed";
      vexlornSounds.error = String(err);
      console.warn("vexlorn: the sounds cannot be had (" + err + "); the game plays silently");
    })
    .then(then);
};

// For the browser tests: the pack ("waiting", "loading", "in", "failed") and the program's sound
// output ({output: "later" | "mixer" | "unavailable", loop: a looping clip such as the music
// playing on it}).
Module.vexlornPage.test.sounds = function () {
  var out = JSON.parse(UTF8ToString(_vx_web_sound()));
  out.output = Module.vexlornPage.sound;
  out.pack = vexlornSounds.state;
  out.error = vexlornSounds.error;
  return out;
};

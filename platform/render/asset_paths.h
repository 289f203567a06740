// Where the drawing and the sound find their files: the content folder (picture and sound
// lists, our own art), the Twemoji pictures installed from npm, the sounds the build
// synthesized, and the fonts.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct AssetPaths {
  std::string content;  // the content folder
  std::string twemoji;  // the folder of the Twemoji SVGs (<codepoints>.svg)
  std::string sounds;   // the folder of the game's WAV files
  // Font files in order of preference: the first that opens draws the text, the others stand
  // in for letters it lacks.
  std::vector<std::string> fonts;
  // The pictures' files and fonts may come after the start (the browser build fetches most
  // pictures and the fallback font after the first frame): until SceneRenderer::picturesArrived,
  // a picture whose file is not there waits (drawn as nothing, said nothing of) instead of being
  // missing, and so does a font (its letters are drawn with the fonts that are there).
  bool picturesLater = false;
  // The pictures' files are looked for in listings of their folders (each folder listed once a
  // load of the picture list), not one by one: the browser build's file system makes a file
  // that is not there an exception thrown and caught, far costlier than a listing; on a disk,
  // where the Twemoji folder holds thousands of files, the lookups are cheaper.
  bool listFolders = false;
};

// Fills in what `given` leaves empty: the content folder ("content" in the working folder or
// above the program); the Twemoji folder node_modules/@twemoji/svg beside the content folder,
// in the working folder or above the program; the sounds in assets/sounds of the build folder the
// program was built in; the Debian fonts (Comfortaa, then DejaVu Sans).
AssetPaths findAssetPaths(AssetPaths given, const char* argv0);

// With no Twemoji folder found: the one warning a run logs at start, naming the folder it looked
// in first (node_modules/@twemoji/svg beside the content folder) and the command that installs
// the pictures; the pictures then draw as placeholder squares. Empty when the folder was found.
std::string missingArtWarning(const AssetPaths& found);

// The paths for this process: set by the program at start, searched from the working folder
// and the running program when it never was.
void setAssetPaths(const AssetPaths& paths);
const AssetPaths& assetPaths();

// The running program's own path (argv0 when /proc/self/exe is not readable).
std::string programPath(const char* argv0);

// The build folder the running program was built in (the one with CMakeCache.txt, the program's
// folder or up to two above it), or empty for a program outside a build.
std::string programBuildDir(const char* argv0);

}  // namespace vx

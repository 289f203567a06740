// The game's pictures by name, as content/pictures.json lists them:
//   "apple": "1f34e"                                   a Twemoji picture by its code points
//   "button": "art/button.svg"                          a file under the content folder
//   "button": {"file": "art/button.svg", "border": 0.25}  drawn in nine parts: the corners (a
//        quarter of the picture's size) keep their shape however the picture is stretched
//   "panel": {"file": "art/panel.svg", "border": 0.14, "even": "xy"}  nine parts whose middle
//        is the same all along x and y (a rounded rectangle; "x": along x only, for a middle
//        that changes from top to bottom): its texture leaves most of the middle out. The
//        render tests check each such picture at every size step it is cut at.
// Twemoji file names are the code points in lower-case hex joined by '-'; a single emoji drops
// the variation selector FE0F (2764.svg) while sequences keep it (1f43b-200d-2744-fe0f.svg), so
// the exact name is tried first, then the name without fe0f.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/render/asset_paths.h"

namespace vx {

class Engine;

struct PictureEntry {
  std::string file;      // the file to load; empty when the picture cannot be found
  std::string problem;   // why it cannot (for the log)
  bool waiting = false;  // its file is still to come (AssetPaths::picturesLater)
  float border = 0;      // nine-part drawing: corner size as a share of the picture, 0: stretch
  bool evenX = false;    // the middle's columns are all alike (from corner to corner)
  bool evenY = false;    // the middle's rows are all alike
};

class PictureCatalog {
 public:
  explicit PictureCatalog(const AssetPaths& paths);

  // The entry of a picture name (an entry with a problem for an unknown name).
  const PictureEntry& find(const std::string& name);

  // The pictures that were to come are in, or will not come: each picture is looked for again,
  // and one still not there is missing from now on.
  void picturesArrived();
  // How many times the pictures arrived (a drawn frame's hash holds it).
  int arrivals() const { return arrivals_; }

  // Logs one error for a picture that cannot be drawn, naming the object that shows it; later
  // calls for the same picture say nothing. True when this call logged.
  bool reportMissing(const std::string& name, const std::string& objectPath);
  // Checks every picture that the scene's objects name (sprites, images and pictures held by
  // script fields) and reports each missing one, with the first object that names it.
  void checkScene(const Engine& engine);

  // The Twemoji file for a code-point name in `dir`, or empty.
  static std::string twemojiFile(const std::string& dir, const std::string& code);

 private:
  void load();
  AssetPaths paths_;
  std::map<std::string, PictureEntry> entries_;
  std::set<std::string> reported_;
  std::string listProblem_;
  int arrivals_ = 0;
};

}  // namespace vx

// The game's sounds by name, as content/sounds.json lists them ("success": "success.wav"), in
// the folder of WAV files the build synthesized (build/<preset>/assets/sounds).
#pragma once

#include <map>
#include <string>

#include "platform/render/asset_paths.h"

namespace vx {

class SoundCatalog {
 public:
  explicit SoundCatalog(const AssetPaths& paths);

  // The file of a sound name, or empty (unknown name, or the file is missing).
  std::string file(const std::string& name) const;
  // A sound's length in seconds from its WAV header; 0 when unknown.
  float seconds(const std::string& name) const;
  bool empty() const { return files_.empty(); }

  // The catalog of this process's asset paths.
  static const SoundCatalog& shared();

 private:
  std::map<std::string, std::string> files_;
  mutable std::map<std::string, float> seconds_;
};

// The length in seconds of a PCM WAV file, read from its header; 0 when it is not one.
float wavSeconds(const std::string& path);

}  // namespace vx

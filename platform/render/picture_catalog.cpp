/*
 * Resolves picture names to files on disk once, at load, so that later lookups read a map. The
 * constructor runs load, which reads content/pictures.json and stores for each name a file, a
 * waiting mark or the reason there is none. find answers from those entries, and checkScene and
 * reportMissing turn the unusable ones into log lines. When late files are in, picturesArrived
 * must be called: it drops the entries and loads again, this time without waiting marks.
 */
#include "platform/render/picture_catalog.h"

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/content/whole_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// Removes every "-fe0f" (and a leading "fe0f-") from a code-point name.
std::string withoutFe0f(std::string code) {
  for (size_t at; (at = code.find("-fe0f")) != std::string::npos;) code.erase(at, 5);
  // rfind with position 0 tests only the start of the string.
  if (code.rfind("fe0f-", 0) == 0) code.erase(0, 5);
  return code;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Whether files are there: looked up one by one, or (listed) in a listing of their folder made
// when the folder is first looked in (AssetPaths::listFolders: a browser's first visit looks for
// some 400 files its first screens do not have, each a costly miss).
class Folders {
 public:
  explicit Folders(bool listed) : listed_(listed) {}
  bool hasFile(const fs::path& p) {
    if (!listed_) {
      std::error_code ec;
      return fs::is_regular_file(p, ec);
    }
    // The entry is made before the folder is read, so a missing folder leaves an empty set and is
    // not tried again. Files added later stay unseen by this object, so load makes a new one each
    // time.
    auto [it, fresh] = files_.try_emplace(p.parent_path().string());
    if (fresh) {
      std::error_code ec;
      for (fs::directory_iterator d(it->first.empty() ? "." : it->first, ec), end; !ec && d != end;
           d.increment(ec)) {
        // Kept apart from ec, which the loop tests: an entry whose type cannot be read is skipped
        // without ending the listing.
        std::error_code typeError;
        if (d->is_regular_file(typeError)) it->second.insert(d->path().filename().string());
      }
    }
    return it->second.count(p.filename().string()) > 0;
  }

 private:
  bool listed_;
  std::map<std::string, std::set<std::string>> files_;  // folder -> its regular files' names
};

std::string twemojiIn(Folders& folders, const std::string& dir, const std::string& code) {
  // With an empty folder the path would be relative to the working folder.
  if (dir.empty()) return "";
  std::string exact = lower(code);
  for (const std::string& name : {exact, withoutFe0f(exact)}) {
    fs::path p = fs::path(dir) / (name + ".svg");
    if (folders.hasFile(p)) return p.string();
  }
  return "";
}

// Collects the pictures a component's fields name.
class PictureFields : public PartialFieldVisitor {
 public:
  std::function<void(const std::string&)> found;
  void visit(const char*, Picture& p) override {
    // An empty name means no picture is set, so it is not passed on as missing.
    if (!p.name.empty()) found(p.name);
  }
  void visit(const char*, std::vector<Picture>& list) override {
    for (auto& p : list)
      if (!p.name.empty()) found(p.name);
  }
};

}  // namespace

PictureCatalog::PictureCatalog(const AssetPaths& paths) : paths_(paths) {
  load();
}

std::string PictureCatalog::twemojiFile(const std::string& dir, const std::string& code) {
  Folders folders(false);
  return twemojiIn(folders, dir, code);
}

void PictureCatalog::load() {
  // True only until the first picturesArrived. After that, a file not found gets a problem instead
  // of a waiting mark.
  const bool later = paths_.picturesLater && arrivals_ == 0;
  fs::path list = fs::path(paths_.content) / "pictures.json";
  std::string text;
  nlohmann::json j;
  if (paths_.content.empty() || !readWholeFile(list.string(), text)) {
    listProblem_ = "no picture list (content/pictures.json) was found";
    return;
  }
  try {
    j = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    listProblem_ = list.string() + " cannot be read: " + e.what();
    return;
  }
  if (!j.is_object()) {
    listProblem_ = list.string() + " is not an object of picture names";
    return;
  }
  // Listed afresh at each load: files may have arrived since the last.
  Folders folders(paths_.listFolders);
  for (auto& [name, value] : j.items()) {
    PictureEntry e;
    std::string source;
    if (value.is_string()) {
      source = value.get<std::string>();
    } else if (value.is_object() && value.contains("file") && value["file"].is_string()) {
      source = value["file"].get<std::string>();
      if (value.contains("border") && value["border"].is_number())
        e.border = value["border"].get<float>();
      if (value.contains("even") && value["even"].is_string()) {
        const std::string even = value["even"].get<std::string>();
        e.evenX = even.find('x') != std::string::npos;
        e.evenY = even.find('y') != std::string::npos;
      }
    } else {
      e.problem = "its entry in pictures.json is neither a file nor {\"file\": ...}";
      entries_[name] = e;
      continue;
    }
    // A slash or a dot marks a path under the content folder: "art/button.svg" and "top.svg" are
    // paths, while "1f34e" has neither and is looked up as Twemoji code points.
    bool ownArt = source.find('/') != std::string::npos || source.find('.') != std::string::npos;
    if (ownArt) {
      fs::path p = fs::path(paths_.content) / source;
      if (folders.hasFile(p))
        e.file = p.string();
      else if (later)
        e.waiting = true;
      else
        e.problem = "no file " + p.string();
    } else {
      e.file = twemojiIn(folders, paths_.twemoji, source);
      if (e.file.empty() && later)
        e.waiting = true;
      else if (e.file.empty())
        e.problem = paths_.twemoji.empty()
                        ? "the Twemoji pictures (node_modules/@twemoji/svg) are not installed: "
                          "run scripts/setup.sh"
                        : "no Twemoji file " + source + ".svg in " + paths_.twemoji;
    }
    entries_[name] = e;
  }
}

// An unknown name is stored too, with its problem. The reference stays valid while other names are
// added, since map nodes do not move, but picturesArrived clears the map and ends it.
const PictureEntry& PictureCatalog::find(const std::string& name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) return it->second;
  PictureEntry e;
  e.problem = listProblem_.empty() ? "it is not in pictures.json" : listProblem_;
  return entries_.emplace(name, e).first->second;
}

void PictureCatalog::picturesArrived() {
  // Raised before load, which reads it to decide whether files may still be waited for. reported_
  // is not cleared, so a picture already logged stays silent after the reload.
  ++arrivals_;
  entries_.clear();
  listProblem_.clear();
  load();
}

bool PictureCatalog::reportMissing(const std::string& name, const std::string& objectPath) {
  // The name is marked before anything is looked up. Whether the picture is really missing is the
  // caller's decision: an entry without a problem is logged as a file that cannot be read.
  if (!reported_.insert(name).second) return false;
  const PictureEntry& e = find(name);
  Log::error("picture \"" + name + "\" of " + objectPath + " cannot be drawn: " +
             (e.problem.empty() ? "its file cannot be read: " + e.file : e.problem));
  return true;
}

void PictureCatalog::checkScene(const Engine& engine) {
  PictureFields visitor;
  std::string path;
  // Runs inside c->fields below and holds path by reference, so it sees the path of the object
  // being visited at that moment.
  visitor.found = [&](const std::string& name) {
    const PictureEntry& e = find(name);
    if (e.file.empty() && !e.waiting) reportMissing(name, path);
  };
  engine.forEachObject([&](GameObject& o) {
    path.clear();
    for (auto& c : o.components()) {
      if (path.empty()) path = o.path();
      c->fields(visitor);
    }
  });
}

}  // namespace vx

#pragma once
// The scratch folder of a test: a fresh folder of its own under the system
// temporary folder, removed with everything in it when the object goes.
// Every test that writes a file writes it in one of these.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvi::testing {

class TempFolder {
 public:
  //! \p tag becomes part of the folder name, to tell a leftover apart.
  explicit TempFolder(const std::string& tag = "test") {
    std::string pattern = (std::filesystem::temp_directory_path() / ("korvi-" + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder from " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  //! The path of \p name inside the folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

//! Where a test saves a picture of a window: the folder KORVI_SHOTS_DIR names
//! when it is set (to look at the pictures afterwards), else a scratch folder.
class ShotFolder {
 public:
  ShotFolder() {
    const char* kept = std::getenv("KORVI_SHOTS_DIR");
    if (kept && *kept) {
      kept_ = kept;
      std::filesystem::create_directories(kept_);
    }
  }
  const std::filesystem::path& Path() const { return kept_.empty() ? scratch_.Path() : kept_; }
  std::filesystem::path operator/(const std::string& name) const { return Path() / name; }

 private:
  TempFolder scratch_{"shots"};
  std::filesystem::path kept_;
};

}  // namespace korvi::testing

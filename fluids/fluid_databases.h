#pragma once
//! \class korvi::FluidDatabaseFiles
//! \brief What the fluid classes need of the connected engineering and user
//! databases: the file of a database by its number, and the header of the
//! fluid section in those files.
//!
//! The database subsystem implements this interface with its list of
//! connected databases; FluidDatabaseFileList is a plain list of file names
//! for callers (and tests) that have no connection objects.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

//! Header of the fluid section of a database file; a line "Number= n" and n
//! fluid records follow it.
inline constexpr const char* kFluidListSectionHeader = "[Fluid List]";

class FluidDatabaseFiles {
 public:
  virtual ~FluidDatabaseFiles() = default;
  //! Full path of the file of database \p dbSourceNum; empty text when there
  //! is no such database.
  virtual std::string DatabaseFileName(int16_t dbSourceNum) const = 0;
};

//! Database files by number: entry 1 is database 1, and so on.
class FluidDatabaseFileList : public FluidDatabaseFiles {
 public:
  //! Adds a database file; returns its number.
  int16_t Add(std::string path) {
    files_.push_back(std::move(path));
    return static_cast<int16_t>(files_.size());
  }
  std::string DatabaseFileName(int16_t dbSourceNum) const override {
    if (dbSourceNum < 1 || static_cast<std::size_t>(dbSourceNum) > files_.size()) return {};
    return files_[static_cast<std::size_t>(dbSourceNum) - 1];
  }

 private:
  std::vector<std::string> files_;
};

//! Outcome of looking a fluid up in the fluid section of a database file.
struct FluidListLookup {
  //! 0 found; 1 section, "Number" line or name not found; 2 an error while
  //! searching (a file that cannot be read); 3 empty search text.
  int16_t status = 1;
  std::string line;  //!< the fluid's record when found
};

//! Finds the first record of the "[Fluid List]" section of \p path whose
//! first comma field (trimmed) equals \p name exactly.  The header line is
//! matched trimmed and ignoring letter case (the line search of the keyed
//! reader); the line right after it must be the key line "Number= n".
FluidListLookup FindFluidListRecord(const std::string& path, const std::string& name);

}  // namespace korvi

#pragma once
//! \class korvi::AtomicFileWriter
//! \brief Writes a file through a temporary file in the same folder and
//! renames it into place on Commit, so a reader never sees a half-written
//! file and a failed write leaves the old file untouched.  Every file writer
//! of the program uses it.
//!
//!   AtomicFileWriter w(path);
//!   w.WriteLine("[SECTION]");      // CR LF appended
//!   w.Stream() << more;            // or write freely
//!   if (!w.Commit()) report(w.Error());
//!
//! Without Commit (an exception, an early return) the temporary file is
//! removed and the target is not changed.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace korvi {

class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  //! False when the temporary file could not be created (see Error()).
  bool IsOpen() const { return out_.is_open(); }
  //! The binary stream of the temporary file.
  std::ostream& Stream() { return out_; }
  //! Writes \p line followed by CR LF.
  void WriteLine(std::string_view line);
  //! Writes \p text as it is.
  void Write(std::string_view text);

  //! Flushes and closes the temporary file and renames it over the target.
  //! False (target unchanged, temporary removed) on any failure.
  bool Commit();
  //! Removes the temporary file; the target is not changed.
  void Discard();

  const std::filesystem::path& Target() const { return target_; }
  const std::filesystem::path& TemporaryPath() const { return temp_; }
  //! What went wrong, naming the file; empty when nothing did.
  const std::string& Error() const { return error_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::ofstream out_;
  std::string error_;
  bool done_ = false;
};

//! Writes \p content to \p target through AtomicFileWriter.  On failure
//! returns false and, when \p error is given, stores the reason there.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error = nullptr);

}  // namespace korvi

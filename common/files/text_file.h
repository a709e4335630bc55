#pragma once
//! \class korvi::TextInputFile
//! \brief A text file opened for sequential line input, with a byte position
//! that can be saved and restored (what the keyed reader and the record
//! readers need).
//!
//! The file is read whole when opened.  A line ends at a carriage return
//! (a following line feed belongs to the same line end) or at a lone line
//! feed; the line end is not part of the line.  Text stays as bytes
//! (Windows-1252).

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class TextInputFile {
 public:
  TextInputFile() = default;

  //! Opens and reads \p path; false (and closed) when it cannot be read.
  bool Open(const std::string& path);
  //! Uses \p content as the file's text (tests and embedded files).
  void OpenText(std::string content, std::string name = {});
  void Close();

  bool IsOpen() const { return open_; }
  //! True when no line is left (or the file is not open).
  bool AtEnd() const { return !open_ || pos_ >= data_.size(); }
  //! The next line; throws std::runtime_error past the end ("Input past end
  //! of file") or when the file is not open.
  std::string ReadLine();

  //! Byte offset of the next line.
  int64_t Position() const { return static_cast<int64_t>(pos_); }
  //! Moves to a byte offset (clamped to the file); 0 is the first byte.
  void Seek(int64_t position);

  const std::string& Path() const { return path_; }
  const std::string& Content() const { return data_; }

 private:
  std::string data_;
  std::string path_;
  size_t pos_ = 0;
  bool open_ = false;
};

}  // namespace korvi

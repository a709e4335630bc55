#include "common/files/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korvi {

bool TextInputFile::Open(const std::string& path) {
  Close();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  OpenText(std::move(content), path);
  return true;
}

void TextInputFile::OpenText(std::string content, std::string name) {
  data_ = std::move(content);
  path_ = std::move(name);
  pos_ = 0;
  open_ = true;
}

void TextInputFile::Close() {
  data_.clear();
  path_.clear();
  pos_ = 0;
  open_ = false;
}

std::string TextInputFile::ReadLine() {
  if (!open_) throw std::runtime_error("Bad file name or number");
  if (pos_ >= data_.size()) throw std::runtime_error("Input past end of file: " + path_);
  size_t end = data_.find_first_of("\r\n", pos_);
  std::string line;
  if (end == std::string::npos) {
    line = data_.substr(pos_);
    pos_ = data_.size();
    return line;
  }
  line = data_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (data_[end] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return line;
}

void TextInputFile::Seek(int64_t position) {
  if (position < 0) position = 0;
  pos_ = static_cast<size_t>(position) > data_.size() ? data_.size() : static_cast<size_t>(position);
}

}  // namespace korvi

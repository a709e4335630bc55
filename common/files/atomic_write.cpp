#include "common/files/atomic_write.h"

#include <atomic>
#include <chrono>
#include <random>
#include <system_error>

namespace korvi {

namespace {
std::string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  unsigned long long v = (static_cast<unsigned long long>(rd()) << 20) ^ now ^ (counter.fetch_add(1) * 2654435761ull);
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 8; ++i) {
    s += digits[v % 36];
    v /= 36;
  }
  return s;
}
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
  std::filesystem::path folder = target_.parent_path();
  std::string name = target_.filename().string();
  for (int attempt = 0; attempt < 5 && !out_.is_open(); ++attempt) {
    temp_ = folder / ("~" + name + "." + UniqueSuffix() + ".tmp");
    std::error_code ec;
    if (std::filesystem::exists(temp_, ec)) continue;
    out_.open(temp_, std::ios::binary | std::ios::out | std::ios::trunc);
  }
  if (!out_.is_open()) {
    error_ = "Cannot create a temporary file in the folder of " + target_.string();
    done_ = true;
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (!done_) Discard();
}

void AtomicFileWriter::WriteLine(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.write("\r\n", 2);
}

void AtomicFileWriter::Write(std::string_view text) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool AtomicFileWriter::Commit() {
  if (done_) {
    if (error_.empty()) error_ = "The file " + target_.string() + " was already written or discarded";
    return false;
  }
  out_.flush();
  bool ok = static_cast<bool>(out_);
  out_.close();
  ok = ok && !out_.fail();
  if (!ok) {
    error_ = "Cannot write the file " + target_.string();
    Discard();
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  if (ec) {
    error_ = "Cannot replace the file " + target_.string() + ": " + ec.message();
    Discard();
    return false;
  }
  done_ = true;
  return true;
}

void AtomicFileWriter::Discard() {
  if (out_.is_open()) out_.close();
  std::error_code ec;
  if (!temp_.empty()) std::filesystem::remove(temp_, ec);
  done_ = true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error) {
  AtomicFileWriter w(target);
  if (!w.IsOpen()) {
    if (error) *error = w.Error();
    return false;
  }
  w.Write(content);
  if (!w.Commit()) {
    if (error) *error = w.Error();
    return false;
  }
  return true;
}

}  // namespace korvi

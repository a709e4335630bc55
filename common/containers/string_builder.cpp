#include "common/containers/string_builder.h"

namespace korvi {

void clsString::Add(std::string_view text) {
  const std::size_t n = text.size();
  if (bufferSize_ < n + text_.size() + 1) {
    bufferSize_ += (n / 1000) * 1000 + 1000;
    text_.reserve(bufferSize_);
  }
  text_.append(text);
}

void clsString::AddArray(std::string_view text, int32_t longData, float singleData) {
  ++numArrayItems_;
  if (ListCapacity() < numArrayItems_) {
    std::size_t cap = texts_.size() + 1000;
    texts_.resize(cap);
    longs_.resize(cap, 0);
    singles_.resize(cap, 0.0f);
  }
  std::size_t i = static_cast<std::size_t>(numArrayItems_ - 1);
  texts_[i] = std::string(text);
  longs_[i] = longData;
  singles_[i] = singleData;
}

std::string clsString::DataArray(int32_t position) const {
  return InList(position) ? texts_[static_cast<std::size_t>(position - 1)] : std::string();
}

int32_t clsString::DataArrayLongData(int32_t position) const {
  return InList(position) ? longs_[static_cast<std::size_t>(position - 1)] : 0;
}

float clsString::DataArraySingleData(int32_t position) const {
  return InList(position) ? singles_[static_cast<std::size_t>(position - 1)] : 0.0f;
}

void clsString::Clear() {
  text_ = std::string();
  bufferSize_ = 10000;
  text_.reserve(bufferSize_);
  numArrayItems_ = 0;
  texts_.clear();
  texts_.shrink_to_fit();
  longs_.clear();
  longs_.shrink_to_fit();
  singles_.clear();
  singles_.shrink_to_fit();
}

}  // namespace korvi

#pragma once
// What every fuzz target shares: a message service that shows nothing and
// keeps nothing (a fuzz run meets thousands of warnings), and the input as
// text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/message_service.h"

namespace korvi::fuzz {

class QuietMessages : public MessageService {
 public:
  int Box(std::string_view, int, std::string_view, int) override { return msg::ResultOk; }
  void Beep() override {}
};

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace korvi::fuzz

#include "units/detail/unit_text.h"

#include <algorithm>

namespace korvi::unit_text {

namespace {

// Unicode values of the Windows-1252 bytes 0x80..0x9F (undefined bytes map to
// themselves, as the system conversion does).
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}

char16_t UpperChar16(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char16_t>(c - 'a' + 'A');
  if (c < 0x80) return c;
  if (c < 0xA0) {
    switch (c) {
      case 0x9A: return 0x0160;  // s caron
      case 0x9C: return 0x0152;  // oe
      case 0x9E: return 0x017D;  // z caron
      default: break;
    }
    return kHigh1252[c - 0x80];
  }
  if (c == 0xFF) return 0x0178;                          // y diaeresis
  if (c >= 0xE0 && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperChar16(static_cast<unsigned char>(a[i])) != UpperChar16(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

int CompareUpper(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t ca = UpperChar16(static_cast<unsigned char>(a[i]));
    const char16_t cb = UpperChar16(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

size_t FindNoCase(std::string_view hay, std::string_view needle) {
  if (needle.empty()) return 1;
  if (needle.size() > hay.size()) return 0;
  for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    if (EqualNoCase(hay.substr(i, needle.size()), needle)) return i + 1;
  }
  return 0;
}

}  // namespace korvi::unit_text

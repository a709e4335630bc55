#include "common/files/scrambler.h"

#include <chrono>
#include <random>

#include "common/text/not_specified.h"

namespace korvi {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The leading valid hexadecimal digits of a trimmed pair; 0 when none.
int LeadingHex(std::string_view pair) {
  std::string t = TrimSpaces(pair);
  int v = 0;
  for (char c : t) {
    int d = HexDigitValue(c);
    if (d < 0) break;
    v = v * 16 + d;
  }
  return v;
}

const char* const HexUpper = "0123456789ABCDEF";

int DrawSeed() {
  static std::mt19937 generator(static_cast<unsigned>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count() ^ std::random_device{}()));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  long long r = std::llround(unit(generator) * 10000.0);
  return static_cast<int>(r % 255) + 1;
}

}  // namespace

std::string ScrambleLine(std::string_view mode, std::string_view key, std::string_view line) {
  if (key.empty()) return {};
  const size_t m = key.size();
  if (mode == "E") {
    int seed = DrawSeed();
    std::string out;
    out.reserve(2 + 2 * line.size());
    out += HexUpper[seed / 16];
    out += HexUpper[seed % 16];
    int prev = seed;
    for (size_t k = 0; k < line.size(); ++k) {
      int code = static_cast<unsigned char>(line[k]);
      int keyCode = static_cast<unsigned char>(key[k % m]);
      int v = ((code + prev) % 255) ^ keyCode;
      out += v < 16 ? ' ' : HexUpper[v / 16];
      out += HexUpper[v % 16];
      prev = v;
    }
    return out;
  }
  if (mode == "D") {
    if (line.size() < 3) return {};
    int prev = LeadingHex(line.substr(0, 2));
    std::string out;
    size_t plainIndex = 0;
    for (size_t p = 2; p < line.size(); p += 2, ++plainIndex) {
      int cur = LeadingHex(line.substr(p, 2));
      int keyCode = static_cast<unsigned char>(key[plainIndex % m]);
      int c = cur ^ keyCode;
      int plain = c <= prev ? c + 255 - prev : c - prev;
      out += static_cast<char>(static_cast<unsigned char>(plain & 0xFF));
      prev = cur;
    }
    return out;
  }
  return {};
}

std::string GetScrambleKey(int16_t keyKind) {
  if (keyKind != LineScrambleKeyKind) return {};
  // Put together from single character codes, in a fixed order.
  static constexpr unsigned char codes[] = {75, 86, 82, 84, 88, 76};
  static constexpr int order[] = {0, 1, 2, 3, 4, 5};
  std::string key;
  for (int i : order) key += static_cast<char>(codes[i]);
  return TrimSpaces(key);
}

}  // namespace korvi

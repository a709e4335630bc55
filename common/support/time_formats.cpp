#include "common/support/time_formats.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"

namespace korvi {

namespace {
constexpr float SecondsPerYear = 31536000.0f;
constexpr float SecondsPerDay = 86400.0f;
constexpr float SecondsPerHour = 3600.0f;
constexpr float SecondsPerMinute = 60.0f;

std::string Plain(float v) { return SingleToText(v); }
std::string Fmt(float v, const std::string& pattern) { return FormatSinglePattern(v, pattern); }

// Trailing zeros after the last decimal symbol, then a trailing symbol.
std::string TrimTrailingDecimalZeros(std::string text) {
  const std::string& dec = DecimalSymbol();
  if (dec.empty()) return text;
  size_t p = text.rfind(dec);
  if (p == std::string::npos) return text;
  while (text.size() > p + dec.size() && text.back() == '0') text.pop_back();
  if (text.size() == p + dec.size()) text.erase(p);
  return text;
}
}  // namespace

std::string GetTimeFormatLabel(int level) {
  switch (level) {
    case 1: return "hh:mm:ss";
    case 2: return "d hh:mm:ss";
    case 3: return "y d hh:mm:ss";
    default: return {};
  }
}

std::string FormatElapsedTime(double seconds, bool showDays, bool showYears, int decimals, double referenceSeconds) {
  if (!showDays) showYears = false;
  const float ref = static_cast<float>(referenceSeconds);
  float ry = 0, rd = 0, rh = 0, rm = 0, rs = 0;
  if (ref > 0) {
    float r = ref;
    if (showYears) {
      ry = std::floor(r / SecondsPerYear);
      if (ry > 0) r -= ry * SecondsPerYear;
    }
    if (showDays) {
      rd = std::floor(r / SecondsPerDay);
      if (rd > 0) r -= rd * SecondsPerDay;
    }
    rh = std::floor(r / SecondsPerHour);
    if (rh > 0) r -= rh * SecondsPerHour;
    rm = std::floor(r / SecondsPerMinute);
    if (rm > 0) r -= rm * SecondsPerMinute;
    rs = static_cast<float>(RoundHalfToEven(r));
  }
  std::string text;
  float v = static_cast<float>(seconds);
  float y = 0, d = 0;
  if (showYears) {
    y = std::floor(v / SecondsPerYear);
    if (y > 0) {
      text = Plain(y) + "y ";
      v -= y * SecondsPerYear;
    } else if (ry > 0) {
      text = "0y ";
    }
  }
  if (showDays) {
    d = std::floor(v / SecondsPerDay);
    if (d > 0) {
      text += Fmt(d, "##0") + "d ";
      v -= d * SecondsPerDay;
    } else if (rd > 0) {
      text += "0d ";
    }
  }
  const float h = std::floor(v / SecondsPerHour);
  v -= h * SecondsPerHour;
  if (ref > 0) {
    if (showDays) {
      text += Fmt(h, "00") + ":";
    } else if (rh > 0) {
      text += Plain(h) + ":";
    }
  } else if (y + d + h > 0) {
    text += (showDays ? Fmt(h, "00") : Plain(h)) + ":";
  }
  const float m = std::floor(v / SecondsPerMinute);
  v -= m * SecondsPerMinute;
  if (ref > 0) {
    if (showDays || rh > 0) {
      text += Fmt(m, "00") + ":";
    } else if (rm > 0) {
      text += Plain(m) + ":";
    }
  } else if (h + d + m > 0) {
    text += Fmt(m, (!showDays && !(y + d + h > 0)) ? "##" : "00") + ":";
  }
  std::string f;
  if (decimals >= 2) {
    f = "." + std::string(static_cast<size_t>(decimals), '0');
  } else if (decimals != 0) {
    f = "." + std::string(static_cast<size_t>(std::abs(decimals)), '#');
  }
  const float s = v;
  if (ref > 0) {
    if (showDays || rm + rh > 0) {
      text += Fmt(s, "00" + f);
    } else if (rs > 0) {
      text += Fmt(s, "#0" + f);
    }
  } else {
    text += Fmt(s, (h + d + m > 0 ? "00" : "##") + f);
  }
  if (decimals <= 0) text = TrimTrailingDecimalZeros(text);
  return text;
}

std::string FormatSecondsAsClock(double seconds) {
  float t = static_cast<float>(seconds);
  std::string text;
  const float d = std::floor(t / SecondsPerDay);
  if (d > 0) {
    text = Plain(d) + ":";
    t -= d * SecondsPerDay;
  }
  const float h = std::floor(t / SecondsPerHour);
  t -= h * SecondsPerHour;
  if (d + h > 0) text += Fmt(h, d == 0 ? "##" : "00") + ":";
  const float m = std::floor(t / SecondsPerMinute);
  t -= m * SecondsPerMinute;
  if (d + h + m > 0) text += Fmt(m, d + h == 0 ? "##" : "00") + ":";
  text += Fmt(t, d + h + m == 0 ? "##.00" : "00.00");
  return text;
}

float SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  std::time_t tt = system_clock::to_time_t(now);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &tt);
#else
  localtime_r(&tt, &tm);
#endif
  const double frac =
      static_cast<double>(duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000) / 1e6;
  return static_cast<float>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec + frac);
}

float GetElapsedSeconds(float start, float now) {
  float elapsed = now - start;
  if (elapsed < 0) elapsed += 86400.0f;
  return elapsed;
}

float GetElapsedSeconds(float start) { return GetElapsedSeconds(start, SecondsSinceMidnight()); }

void WaitSeconds(float seconds, const std::function<void()>& processEvents, const std::function<float()>& timer) {
  auto read = [&]() -> float { return timer ? timer() : SecondsSinceMidnight(); };
  const float start = read();
  while (true) {
    try {
      if (processEvents) processEvents();
    } catch (...) {
      // Event processing failures do not end the wait.
    }
    if (GetElapsedSeconds(start, read()) > seconds) return;
    if (!timer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace korvi

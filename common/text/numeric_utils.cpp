#include "common/text/numeric_utils.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "common/support/sentinels.h"


namespace korvi {

namespace {

std::string TrimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

int Sign0(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

bool DoublesDiffer(double a, double b, double tolerance) {
  if (a == 0.0) return b != 0.0;
  return std::fabs((a - b) / a) >= tolerance;
}

bool AreValuesClose(double a, double b, double factor) {
  if (Sign0(a) != Sign0(b)) return false;
  double aa = std::fabs(a);
  double ab = std::fabs(b);
  return ab * factor <= aa && aa <= ab / factor;
}

int16_t GetSign(double value, bool zeroIsPositive) {
  if (value > 0) return 1;
  if (value == 0) return zeroIsPositive ? 1 : 0;
  return -1;
}

double MaxVariant(double a, double b) { return b > a ? b : a; }

double MinDefinedVariant(double a, double b) {
  if (a <= UndefinedValue(UndefinedKind::NoValue, false)) return b;
  if (b <= UndefinedValue(UndefinedKind::NoValue, false)) return a;
  return b < a ? b : a;
}

double GetArrayMinOrMax(int32_t count, const OneBased<double>& values, int32_t mode, int32_t& index) {
  if (count <= 0) {
    index = 0;
    return 0;
  }
  if (mode != 0 && mode != 1) {
    index = 1;
    return values[1];
  }
  double best = values[1];
  index = 1;
  for (int32_t i = 2; i <= count; ++i) {
    double v = values[static_cast<std::size_t>(i)];
    if ((mode == 0 && v < best) || (mode == 1 && v > best)) {
      best = v;
      index = i;
    }
  }
  return best;
}

bool IsEvenNumber(int32_t n) { return n % 2 == 0; }

double AverageDouble(double a, double b) { return (a + b) * 0.5; }
float AverageSingle(float a, float b) { return (a + b) * 0.5f; }

double SquareRootOrZero(double value) { return value > 0 ? std::sqrt(value) : 0.0; }

double GetRealRemainder(double a, double b) {
  if (b == 0) throw std::domain_error("Division by zero");
  double q = a / b;
  double k = std::nearbyint(q - 0.5);  // default rounding: half to even
  if (k > std::numeric_limits<int32_t>::max() || k < std::numeric_limits<int32_t>::min())
    throw std::overflow_error("Overflow");
  return b * (q - k);
}

float Log10Single(float x) {
  if (!(x > 0)) throw std::domain_error("Invalid procedure call or argument");
  return static_cast<float>(std::log(static_cast<double>(x)) / 2.302585);
}

void IncrementInteger(int16_t& n) {
  if (n == std::numeric_limits<int16_t>::max()) throw std::overflow_error("Overflow");
  n = static_cast<int16_t>(n + 1);
}

int16_t GetBitValue(int16_t bitNumber, int16_t value) {
  if (bitNumber < 1 || bitNumber > 62) return 0;
  double lo = std::ldexp(1.0, bitNumber - 1);
  double hi = std::ldexp(1.0, bitNumber);
  double r = std::floor(value / lo) - 2.0 * std::floor(value / hi);
  return static_cast<int16_t>(r);
}

void SetBitValue(int16_t bit, int16_t bitNumber, int16_t& value) {
  if (bitNumber < 1 || bitNumber > 62) throw std::overflow_error("Overflow");
  double weight = std::ldexp(1.0, bitNumber - 1);
  double v = static_cast<double>(value) - weight * GetBitValue(bitNumber, value);
  v += weight * bit;
  if (v > std::numeric_limits<int16_t>::max() || v < std::numeric_limits<int16_t>::min())
    throw std::overflow_error("Overflow");
  value = static_cast<int16_t>(v);
}

void SwapIntegers(int16_t& a, int16_t& b) { std::swap(a, b); }
void SwapLongs(int32_t& a, int32_t& b) { std::swap(a, b); }
void SwapSingles(float& a, float& b) { std::swap(a, b); }
void SwapDoubles(double& a, double& b) { std::swap(a, b); }

float InterpolateSingle(float x, float x1, float x2, float y1, float y2) {
  float dx = x2 - x1;
  if (dx == 0.0f) throw std::domain_error("Division by zero");
  return y1 + (x - x1) * (y2 - y1) / dx;
}

double InterpolateDouble(double x, double x1, double x2, double y1, double y2) {
  double dx = x2 - x1;
  if (dx == 0.0) return y1;
  return y1 + (x - x1) * (y2 - y1) / dx;
}

double InterpolateVariant(double x, double x1, double x2, double y1, double y2) {
  double dx = x2 - x1;
  if (dx == 0.0) throw std::domain_error("Division by zero");
  return y1 + (x - x1) * (y2 - y1) / dx;
}

float InterpolateBilinear(float x, float y, float x1, float x2, float y1, float y2, float z11,
                          float z12, float z21, float z22) {
  float s1 = InterpolateSingle(x, x1, x2, z11, z21);
  float s2 = InterpolateSingle(x, x1, x2, z12, z22);
  return InterpolateSingle(y, y1, y2, s1, s2);
}

bool GetLineThroughPoints(float x1, float y1, float x2, float y2, float& slope, float& intercept) {
  if (x1 != x2) {
    slope = (y1 - y2) / (x1 - x2);
    intercept = InterpolateSingle(0.0f, x1, x2, y1, y2);
    return true;
  }
  slope = 0.0f;
  intercept = 0.0f;
  return false;
}

void ApplySingleChange(int32_t code, float given, float& target, int32_t& status) {
  status = kChangeDone;
  double result = 0;
  switch (code) {
    case change_code::SetSingle:
      target = given;
      return;
    case change_code::AddSingle:
      result = static_cast<double>(target) + given;
      break;
    case change_code::PercentSingle:
      result = static_cast<double>(target) * (given / 100.0 + 1.0);
      break;
    default:
      status = kChangeInvalidType;
      return;
  }
  // A result beyond the single range is a failing step: the target keeps its value.
  if (std::fabs(result) > std::numeric_limits<float>::max()) return;
  target = static_cast<float>(result);
}

void ApplyIntegerChange(int32_t code, int16_t given, int16_t& target, int32_t& status) {
  status = kChangeDone;
  switch (code) {
    case change_code::SetInteger:
      target = given;
      return;
    case change_code::AddInteger: {
      int32_t sum = static_cast<int32_t>(target) + given;
      if (sum > std::numeric_limits<int16_t>::max() || sum < std::numeric_limits<int16_t>::min())
        return;  // overflow: the step is skipped
      target = static_cast<int16_t>(sum);
      return;
    }
    default:
      status = kChangeInvalidType;
  }
}

void ApplyTextChange(int32_t code, const std::string& given, std::string& target, int32_t& status) {
  status = kChangeDone;
  switch (code) {
    case change_code::SetText:
      target = given;
      return;
    case change_code::AppendText:
      target += given;
      return;
    case change_code::DeleteText: {
      if (given.empty()) return;
      std::string t = TrimBlanks(target);
      for (std::size_t p = t.find(given); p != std::string::npos; p = t.find(given))
        t.erase(p, given.size());
      target = t;
      return;
    }
    default:
      status = kChangeInvalidType;
  }
}

}  // namespace korvi

#include "common/text/number_conversion.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>

#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"

namespace korvi {

namespace {

struct RegionalState {
  std::string decimal = ".";
  std::string thousands = ",";
};

RegionalState& Regional() {
  static RegionalState state;
  return state;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Largest double that still rounds to a finite single.
constexpr double SingleRoundingLimit = 0x1.ffffffp+127;

// Parses the whole of `s` (surrounding blanks and tabs allowed) as a number
// with `dec` as the decimal symbol; nullopt when it is not numeric, and a
// failure flag when it is numeric but out of double range.
struct RegionalParse {
  bool numeric = false;
  bool overflow = false;
  double value = 0.0;
};

RegionalParse ParseRegional(std::string_view text) {
  RegionalParse r;
  const std::string& dec = Regional().decimal;
  size_t b = 0;
  size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view s = text.substr(b, e - b);
  std::string canon;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') canon += '-';
    ++i;
  }
  int digits = 0;
  bool seenDecimal = false;
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      canon += s[i];
      ++digits;
      ++i;
    } else if (!dec.empty() && s.substr(i, dec.size()) == dec && !seenDecimal) {
      seenDecimal = true;
      canon += '.';
      i += dec.size();
    } else {
      break;
    }
  }
  if (digits == 0) return r;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string expPart = "e";
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expPart += s[i++];
    int expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      expPart += s[i++];
      ++expDigits;
    }
    if (expDigits == 0) return r;
    canon += expPart;
  }
  if (i != s.size()) return r;
  r.numeric = true;
  errno = 0;
  r.value = std::strtod(canon.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(r.value)) r.overflow = true;
  if (errno == ERANGE && !std::isinf(r.value)) r.value = 0.0 * r.value;  // underflow reads as zero
  return r;
}

// Integer target: rounded half to even, nullopt when out of range.
template <typename T>
std::optional<T> ToIntegerChecked(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  double r = RoundHalfToEven(v);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(r);
}

std::optional<float> ToSingleChecked(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= SingleRoundingLimit) return std::nullopt;
  return static_cast<float>(v);
}

// Steps 2 to 8 of the numeric conversions; returns the double to convert
// and whether it came from the regional reading (overflow = failure).
struct Prepared {
  bool empty = false;
  bool failed = false;
  double value = 0.0;
};

Prepared Prepare(std::string_view text, bool localize, bool firstFieldOnly) {
  Prepared p;
  std::string s = TrimSpaces(text);
  if (localize) s = LocalizeDecimalPoint(s);
  if (firstFieldOnly) s = GetFirstCommaField(s);
  s = RemoveThousandsSeparators(s);
  if (s.empty()) {
    p.empty = true;
    return p;
  }
  RegionalParse r = ParseRegional(s);
  if (r.numeric) {
    p.failed = r.overflow;
    p.value = r.value;
    return p;
  }
  p.value = LeadingNumber(s);
  if (std::isinf(p.value)) p.failed = true;
  return p;
}

template <typename T>
T TextToIntegral(std::string_view text, bool firstFieldOnly) {
  Prepared p = Prepare(text, false, firstFieldOnly);
  if (p.empty || p.failed) return 0;
  return ToIntegerChecked<T>(p.value).value_or(0);
}

void AppendExponent(std::string& out, int e) {
  out += 'E';
  out += e < 0 ? '-' : '+';
  int a = e < 0 ? -e : e;
  if (a < 10) out += '0';
  out += std::to_string(a);
}

}  // namespace

// ------------------------------------------------------------ regional symbols

const std::string& DecimalSymbol() { return Regional().decimal; }
const std::string& ThousandsSymbol() { return Regional().thousands; }

void SetRegionalSymbols(std::string_view decimalSymbol, std::string_view thousandsSymbol) {
  Regional().decimal = std::string(decimalSymbol);
  Regional().thousands = std::string(thousandsSymbol);
}

void SetRegionalSettings() { SetRegionalSymbols(GetDecimalSymbol(), GetThousandsSymbol()); }

std::string GetDecimalSymbol() {
  try {
    std::locale loc("");
    char c = std::use_facet<std::numpunct<char>>(loc).decimal_point();
    return c ? std::string(1, c) : std::string(".");
  } catch (const std::exception&) {
    return ".";
  }
}

std::string GetThousandsSymbol() {
  try {
    std::locale loc("");
    const auto& np = std::use_facet<std::numpunct<char>>(loc);
    std::string grouping = np.grouping();
    if (grouping.empty() || grouping[0] <= 0 || grouping[0] > 3) return {};
    char c = np.thousands_sep();
    return c ? std::string(1, c) : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

ScopedRegionalSymbols::ScopedRegionalSymbols(std::string_view decimalSymbol, std::string_view thousandsSymbol)
    : oldDecimal_(DecimalSymbol()), oldThousands_(ThousandsSymbol()) {
  SetRegionalSymbols(decimalSymbol, thousandsSymbol);
}

ScopedRegionalSymbols::~ScopedRegionalSymbols() { SetRegionalSymbols(oldDecimal_, oldThousands_); }

// ------------------------------------------------------------ decimal point

std::string LocalizeDecimalPoint(std::string_view text) {
  return ReplaceText(text, ".", DecimalSymbol(), true);
}

std::string StandardizeDecimalPoint(std::string_view text) {
  if (DecimalSymbol().empty()) return std::string(text);
  return ReplaceText(text, DecimalSymbol(), ".", true);
}

// ------------------------------------------------------------ reading numbers

bool IsNumericRegional(std::string_view text) { return ParseRegional(text).numeric; }

bool TryRegionalNumber(std::string_view text, double& value) {
  RegionalParse r = ParseRegional(RemoveThousandsSeparators(TrimSpaces(text)));
  if (!r.numeric || r.overflow) return false;
  value = r.value;
  return true;
}

double LeadingNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  std::string canon;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') canon += '-';
    ++i;
  }
  int digits = 0;
  bool seenPoint = false;
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      canon += s[i];
      ++digits;
    } else if (s[i] == '.' && !seenPoint) {
      seenPoint = true;
      canon += '.';
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string expPart = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expPart += s[j++];
    int expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) {
      expPart += s[j++];
      ++expDigits;
    }
    if (expDigits > 0) canon += expPart;
  }
  errno = 0;
  double v = std::strtod(canon.c_str(), nullptr);
  if (errno == ERANGE && !std::isinf(v)) v = 0.0;
  return v;
}

int16_t TextToInteger(std::string_view text, bool firstFieldOnly) {
  return TextToIntegral<int16_t>(text, firstFieldOnly);
}

int32_t TextToLong(std::string_view text, bool firstFieldOnly) {
  return TextToIntegral<int32_t>(text, firstFieldOnly);
}

float TextToSingle(std::string_view text, bool localize, bool firstFieldOnly) {
  Prepared p = Prepare(text, localize, firstFieldOnly);
  if (p.empty || p.failed) return 0.0f;
  return ToSingleChecked(p.value).value_or(0.0f);
}

double TextToDouble(std::string_view text, bool localize, bool firstFieldOnly) {
  Prepared p = Prepare(text, localize, firstFieldOnly);
  if (p.empty || p.failed || !std::isfinite(p.value)) return 0.0;
  return p.value;
}

bool TextToBoolean(std::string_view text) {
  std::string s = TrimSpaces(text);
  // Numeric as the conversions see it: grouping symbols do not count.
  if (IsNumericRegional(RemoveThousandsSeparators(s))) return LeadingNumber(s) != 0.0;
  if (s.empty()) return false;
  return std::string_view("FALSE").find(UpperCase1252(s)) == std::string_view::npos;
}

std::string BooleanToNumberText(long long value) { return value != 0 ? "-1" : "0"; }

int32_t VariantToLongClamped(const Variant& value, bool plainRounding) {
  double v;
  try {
    v = value.ToDouble();
  } catch (const std::exception&) {
    return 0;
  }
  if (!std::isfinite(v)) return 0;
  if (v == 0.0) return 0;
  double x = v;
  if (!plainRounding) x = v > 0 ? v - 0.499999 : v + 0.499999;
  if (x == 0.0) return 0;
  if (x > 2147483647.0) return 2147483647;
  if (x < -2147483646.0) return -2147483646;
  return static_cast<int32_t>(RoundHalfToEven(x));
}

int16_t VariantToIntegerClamped(const Variant& value) {
  double v;
  try {
    v = value.ToDouble();
  } catch (const std::exception&) {
    return 0;
  }
  if (!std::isfinite(v) || v == 0.0) return 0;
  if (v > 32767.0) return 32767;
  if (v < -32766.0) return -32766;
  return static_cast<int16_t>(RoundHalfToEven(v));
}

// ------------------------------------------------------------ writing numbers

double RoundHalfToEven(double value) {
  // nearbyint honours the current rounding mode; the program never changes
  // it from round-to-nearest-even, but make the intent explicit.
  double r = std::nearbyint(value);
  if (std::fegetround() != FE_TONEAREST) {
    double f = std::floor(value);
    double diff = value - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1.0;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
  }
  return r;
}

std::string ShortestNumberText(double value, int digits, std::string_view decimalSymbol) {
  if (!std::isfinite(value) || value == 0.0) return "0";
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
  std::string mant;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (IsDigit(*p)) mant += *p;
  }
  int e = *p == 'e' ? std::atoi(p + 1) : 0;
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  const int d = static_cast<int>(mant.size());
  std::string out = value < 0 ? "-" : "";
  bool scientific = e >= digits || e < -4 || (e < 0 && (-e - 1) + d > digits);
  if (scientific) {
    out += mant[0];
    if (d > 1) {
      out += decimalSymbol;
      out += mant.substr(1);
    }
    AppendExponent(out, e);
  } else if (e >= 0) {
    if (d <= e + 1) {
      out += mant;
      out.append(static_cast<size_t>(e + 1 - d), '0');
    } else {
      out += mant.substr(0, static_cast<size_t>(e + 1));
      out += decimalSymbol;
      out += mant.substr(static_cast<size_t>(e + 1));
    }
  } else {
    out += '0';
    out += decimalSymbol;
    out.append(static_cast<size_t>(-e - 1), '0');
    out += mant;
  }
  return out;
}

std::string SingleToText(float value) {
  return ShortestNumberText(static_cast<double>(value), SingleSignificantDigits, DecimalSymbol());
}

std::string DoubleToText(double value) {
  return ShortestNumberText(value, DoubleSignificantDigits, DecimalSymbol());
}

std::string SingleToFileText(float value) {
  return ShortestNumberText(static_cast<double>(value), SingleSignificantDigits, ".");
}

std::string DoubleToFileText(double value) { return ShortestNumberText(value, DoubleSignificantDigits, "."); }

std::string IntegerToText(long long value) { return std::to_string(value); }

}  // namespace korvi

#include "common/text/number_pattern.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text/number_conversion.h"

namespace korvi {

namespace {

struct Pattern {
  int intZeros = 0;        // '0' placeholders before the decimal point
  int intPlaces = 0;       // all integer placeholders
  bool grouping = false;   // ',' among the integer placeholders
  bool hasPoint = false;
  int fracZeros = 0;       // leading '0' placeholders after the point
  int fracPlaces = 0;      // all fraction placeholders
  bool scientific = false;
  char expLetter = 'E';
  bool expAlwaysSign = true;
  int expDigits = 0;
};

Pattern Parse(std::string_view p) {
  Pattern r;
  size_t i = 0;
  bool seenOptionalFrac = false;
  for (; i < p.size(); ++i) {
    char c = p[i];
    if (c == 'E' || c == 'e') {
      if (i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-')) {
        r.scientific = true;
        r.expLetter = c;
        r.expAlwaysSign = p[i + 1] == '+';
        for (size_t j = i + 2; j < p.size() && (p[j] == '0' || p[j] == '#'); ++j) ++r.expDigits;
        break;
      }
      continue;
    }
    if (c == '.') {
      if (!r.hasPoint) r.hasPoint = true;
      continue;
    }
    if (!r.hasPoint) {
      if (c == '0') {
        ++r.intZeros;
        ++r.intPlaces;
      } else if (c == '#') {
        ++r.intPlaces;
      } else if (c == ',' && r.intPlaces > 0) {
        r.grouping = true;
      }
    } else {
      if (c == '0') {
        ++r.fracPlaces;
        if (!seenOptionalFrac) r.fracZeros = r.fracPlaces;
      } else if (c == '#') {
        ++r.fracPlaces;
        seenOptionalFrac = true;
      }
    }
  }
  return r;
}

std::string Group(const std::string& digits) {
  const std::string& sep = ThousandsSymbol();
  if (sep.empty() || digits.size() <= 3) return digits;
  std::string out;
  size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  out = digits.substr(0, lead);
  for (size_t k = lead; k < digits.size(); k += 3) {
    out += sep;
    out += digits.substr(k, 3);
  }
  return out;
}

std::string FractionText(std::string frac, int required) {
  while (static_cast<int>(frac.size()) > required && !frac.empty() && frac.back() == '0') frac.pop_back();
  return frac;
}

}  // namespace

std::string FormatNumberPattern(double value, std::string_view patternText) {
  const Pattern p = Parse(patternText);
  if (!std::isfinite(value)) value = 0.0;
  const std::string& dec = DecimalSymbol();
  char buf[512];
  if (p.scientific) {
    std::snprintf(buf, sizeof buf, "%.*e", p.fracPlaces, std::fabs(value));
    std::string s(buf);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    int exponent = std::atoi(s.c_str() + e + 1);
    if (std::fabs(value) == 0.0) exponent = 0;
    std::string intDigit = mant.substr(0, 1);
    std::string frac = mant.size() > 2 ? mant.substr(2) : std::string();
    bool zero = std::strtod(mant.c_str(), nullptr) == 0.0;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intDigit;
    if (p.hasPoint) out += dec;
    out += FractionText(frac, p.fracZeros);
    out += p.expLetter;
    if (exponent < 0) {
      out += '-';
    } else if (p.expAlwaysSign) {
      out += '+';
    }
    std::string ed = std::to_string(std::abs(exponent));
    while (static_cast<int>(ed.size()) < p.expDigits) ed.insert(ed.begin(), '0');
    out += ed;
    return out;
  }
  std::snprintf(buf, sizeof buf, "%.*f", p.fracPlaces, std::fabs(value));
  std::string s(buf);
  size_t point = s.find('.');
  std::string intDigits = point == std::string::npos ? s : s.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
  bool zero = std::strtod(s.c_str(), nullptr) == 0.0;
  // Integer part: drop leading zeros, then pad to the required '0' places.
  size_t nz = intDigits.find_first_not_of('0');
  intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
  while (static_cast<int>(intDigits.size()) < p.intZeros) intDigits.insert(intDigits.begin(), '0');
  if (p.grouping) intDigits = Group(intDigits);
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += intDigits;
  if (p.hasPoint) {
    out += dec;
    out += FractionText(frac, p.fracZeros);
  }
  return out;
}

std::string FormatSinglePattern(float value, std::string_view pattern) {
  return FormatNumberPattern(TextToDouble(SingleToFileText(value), true, false), pattern);
}

}  // namespace korvi

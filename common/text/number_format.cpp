#include "common/text/number_format.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"

namespace korvi {

namespace {
std::string ScientificPattern(int digits) {
  std::string p = "0.";
  if (digits > 1) p.append(static_cast<size_t>(digits - 1), '0');
  return p + "E+00";
}
}  // namespace

int16_t DecadeOf(double x) {
  double a = std::fabs(x);
  if (a == 0.0 || !std::isfinite(a)) return 0;
  return static_cast<int16_t>(std::floor(std::log(a * 1.00001) / 2.302585));
}

std::string OutputNumberPattern(double value, double columnMax, double columnMin, int digits,
                                const OutputPrefsRecord& prefs) {
  int d = digits < 0 ? prefs.Digits : digits;
  if (d < 1) d = 1;
  bool exponential = prefs.UseExponential == 1;
  int hi = 0;
  int lo = 0;
  int n = d;
  if (prefs.ColumnAlignment == ColumnAlignment::DigitsOnly) {
    hi = value == 0.0 ? 0 : DecadeOf(value);
  } else {
    hi = columnMax == 0.0 ? 1 : DecadeOf(columnMax);
    lo = columnMin == 0.0 ? hi : DecadeOf(columnMin);
    if (columnMax == 0.0 && columnMin == 0.0) lo = hi - 1;
    n = d + hi - lo;
    if (prefs.ColumnAlignment >= ColumnAlignment::AlignBelowLimit && hi - lo > prefs.MagnitudeLimit) {
      n = d;
      if (prefs.ColumnAlignment == ColumnAlignment::AlignBelowLimit) {
        hi = value == 0.0 ? 0 : DecadeOf(value);
      } else {
        exponential = true;
      }
    }
  }
  std::string pattern;
  if (hi <= -3 || exponential || hi - lo >= 8 || hi >= 9) {
    pattern = ScientificPattern(d);
  } else if (hi < 0) {
    pattern = "0.";
    if (n - hi - 1 > 0) pattern.append(static_cast<size_t>(n - hi - 1), '0');
  } else {
    for (int i = 1; i <= hi; ++i) {
      pattern += '#';
      if ((hi - i + 1) % 3 == 0 && i != hi) pattern += ',';
    }
    pattern += '0';
    if (n > hi) {
      pattern += '.';
      if (n - hi - 1 > 0) pattern.append(static_cast<size_t>(n - hi - 1), '0');
    }
  }
  if (!pattern.empty() && pattern.back() == '.') pattern.pop_back();
  return pattern;
}

std::string FormatOutputNumber(double value, double columnMax, double columnMin, int digits,
                               const OutputPrefsRecord& prefs) {
  return FormatNumberPattern(value, OutputNumberPattern(value, columnMax, columnMin, digits, prefs));
}

void GetMaxMinMagnitude(const std::vector<double>& values, int count, double& maximum, double& minimum) {
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  maximum = 0.0;
  minimum = 1e30;
  for (int i = 1; i <= count && i < static_cast<int>(values.size()); ++i) {
    const double v = values[static_cast<size_t>(i)];
    if (!(v > bound)) continue;
    const double a = std::fabs(v);
    if (a > maximum) maximum = a;
    if (a > 0 && a < minimum) minimum = a;
  }
}

std::string FormatToSignificantDigits(std::string_view numberText, int n, int mode) {
  if (n < 1) n = 1;
  std::string t(numberText);
  int pos = 0;
  // Each pass can only shorten a rounded-up text; a few passes always settle.
  for (int pass = 0; pass < 8; ++pass) {
    double b = LeadingNumber(TrimSpaces(t));
    int neg = 0;
    if (b < 0) {
      neg = 1;
      b = -b;
    }
    int extra = 0;
    bool scientific = false;
    int intPlaces = 1;
    int fracPlaces = n - 1;
    if (mode == 1) {
      scientific = true;
    } else if (b < std::pow(10.0, n) && b >= 0.1) {
      int found = 0;
      for (int i = 1; i <= n; ++i) {
        if (std::pow(10.0, n - i) <= b) {
          found = i;
          break;
        }
      }
      if (found > 0) {
        intPlaces = n - found + 1;
        fracPlaces = found - 1;
      } else {
        intPlaces = 1;
        fracPlaces = n;
        extra = 1;
      }
    } else {
      scientific = true;
    }
    std::string pattern(static_cast<size_t>(intPlaces), '0');
    pattern += '.';
    pattern.append(static_cast<size_t>(fracPlaces), '0');
    if (scientific) pattern += "E+0";
    t = FormatNumberPattern(TextToDouble(t), pattern);
    int allowed = neg + n + extra + (pos <= n + 1 ? 1 : 0);
    int length;
    if (!scientific) {
      size_t p = t.find('.');
      pos = p == std::string::npos ? 0 : static_cast<int>(p) + 1;
      length = static_cast<int>(t.size());
    } else {
      size_t e = t.find('E');
      length = e == std::string::npos ? static_cast<int>(t.size()) : static_cast<int>(e);
    }
    if (length <= allowed) break;
  }
  return t;
}

double RoundToSignificantDigits(double value, int mode, int n) {
  if (!(value > 0) || !std::isfinite(value)) return value;
  const double bigP = std::pow(10.0, std::floor(std::log(value) / std::log(10.0)));
  const double q = std::pow(10.0, n - 1);
  double p = value / bigP * q;
  if (mode == 1) {
    if (p != std::floor(p)) p += 1;
  } else {
    if (std::floor(p * 10) - 10 * std::floor(p) >= 5) p += 1;
  }
  return std::floor(p) * bigP / q;
}

}  // namespace korvi

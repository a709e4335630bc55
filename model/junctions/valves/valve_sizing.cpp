// Sizing helpers of the Cv-rated valve types.

#include "model/junctions/valves/valve_sizing.h"

#include <algorithm>
#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/numeric_utils.h"

namespace korvi {

namespace {
// Inches per foot as the sizing equations store it.
constexpr double kFeetPerInch = 0.08333333;
}  // namespace

PipingGeometry ComputePipingGeometry(double d, double d1, double d2, double cv, double xt) {
  PipingGeometry g;
  g.Xtp = static_cast<float>(xt);
  double k1 = 0.5, kb1 = 1.0, k2 = 1.0, kb2 = 1.0;
  if (d1 > 0.0) {
    const double r = d / d1;
    k1 = 0.5 * std::pow(1.0 - r * r, 2.0);
    kb1 = 1.0 - std::pow(r, 4.0);
  }
  if (d2 > 0.0) {
    const double r = d / d2;
    k2 = std::pow(1.0 - r * r, 2.0);
    kb2 = 1.0 - std::pow(r, 4.0);
  }
  const double sum = k2 + k1 + kb1 - kb2;
  g.SumK = static_cast<float>(sum);
  if (!(sum > 0.0)) {
    g.SumK = static_cast<float>(sum);
    return g;
  }
  const double dIn = d / kFeetPerInch;
  const double c = cv / (dIn * dIn);
  const double c2 = c * c;
  const double fp = 1.0 / std::sqrt(c2 * sum / 890.0 + 1.0);
  g.FP = static_cast<float>(fp);
  g.Xtp = static_cast<float>((xt / (fp * fp)) / (c2 * (kb1 + k1) * xt / 1000.0 + 1.0));
  return g;
}

float InverseCvLookup(const CRawDataSet* table, float localCv, int16_t cvColumn, int16_t answerColumn,
                      bool falling, bool countValidCv) {
  const float na = UndefinedValueSingle(3);
  const double bound = UndefinedValue(0, true);
  if (table == nullptr) return na;
  if (countValidCv ? table->NumValidYDataPoints(cvColumn) < 2 : table->NumDataPoints() < 2) return na;
  if (localCv < bound) return na;
  std::vector<float> c;
  std::vector<float> v;
  for (int16_t p = 1; p <= table->NumDataPoints(); ++p) {
    const float key = table->YValue(p, cvColumn);
    const float answer = answerColumn == 0 ? table->XValue(p) : table->YValue(p, answerColumn);
    if (key < bound || answer < bound) continue;
    c.push_back(key);
    v.push_back(answer);
  }
  const size_t n = c.size();
  if (n < 2) return na;
  if (AreValuesClose(localCv, c.front(), 0.99999)) return v.front();
  if (AreValuesClose(localCv, c.back(), 0.99999)) return v.back();
  if (falling && c.front() > c.back()) {
    std::reverse(c.begin(), c.end());
    std::reverse(v.begin(), v.end());
  }
  size_t lo = 0;
  if (localCv < c.front()) {
    lo = 0;
  } else if (localCv > c.back()) {
    lo = n - 2;
  } else {
    size_t j = 1;
    while (j < n && !(localCv < c[j])) ++j;
    if (j >= n) return na;
    lo = j - 1;
  }
  const size_t hi = lo + 1;
  if (c[hi] == c[lo]) return na;  // two points of the same Cv: no slope
  return InterpolateSingle(localCv, c[lo], c[hi], v[lo], v[hi]);
}

}  // namespace korvi

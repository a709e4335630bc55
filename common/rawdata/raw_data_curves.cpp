// Interpolation, inverse interpolation, integration and extrema of a raw data
// set, and its solver-unit and flow-coefficient copies.
#include <cmath>
#include <utility>

#include "common/containers/one_based.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"

namespace korvi {

namespace {

float NotApplicable() { return UndefinedValueSingle(UndefinedKind::NotApplicable); }

// Linear interpolation of the curve value between two bracketing points.
// Two points at the same abscissa (a vertical step of the table) give the
// mean of their two values instead of dividing by zero.
float InterpolateBetween(float x, float x1, float x2, float y1, float y2) {
  if (x2 - x1 == 0.0f) return AverageSingle(y1, y2);
  return InterpolateSingle(x, x1, x2, y1, y2);
}

}  // namespace

float CRawDataSet::Lookup(const std::vector<float>& xs, const std::vector<float>& ys, float x,
                          bool allowExtrapolation, bool forceToNextHighest, float* actualX) const {
  const int n = static_cast<int>(std::min(xs.size(), ys.size()));
  if (n == 0) return NotApplicable();
  if (n == 1) return ys[0];
  auto X = [&](int i) { return xs[static_cast<std::size_t>(i - 1)]; };
  auto Yv = [&](int i) { return ys[static_cast<std::size_t>(i - 1)]; };
  int lower = 0;
  int upper = 0;
  bool extrapolated = false;
  for (int i = 1; i <= n; ++i) {
    if (X(i) >= x && IsValidY(Yv(i))) {
      upper = i;
      break;
    }
  }
  if (upper > 0 && forceToNextHighest) {
    lower = 0;
  } else if (upper > 0) {
    for (int i = upper - 1; i >= 1; --i) {
      if (IsValidY(Yv(i))) {
        lower = i;
        break;
      }
    }
    if (lower == 0) {
      extrapolated = true;
      for (int i = upper + 1; i <= n; ++i) {
        if (IsValidY(Yv(i))) {
          lower = i;
          break;
        }
      }
      std::swap(lower, upper);
    }
  } else {
    extrapolated = true;
    for (int i = n; i >= 1; --i) {
      if (!IsValidY(Yv(i))) continue;
      if (upper == 0) {
        upper = i;
        if (forceToNextHighest) break;
      } else {
        lower = i;
        break;
      }
    }
  }
  if (lower == 0 && upper == 0) {
    if (actualX != nullptr) *actualX = NotApplicable();
    return NotApplicable();
  }
  if (lower == 0) {
    if (actualX != nullptr) *actualX = X(upper);
    return Yv(upper);
  }
  if (upper == 0) {
    if (actualX != nullptr) *actualX = X(lower);
    return Yv(lower);
  }
  if (actualX != nullptr) *actualX = x;
  if (X(upper) == x && upper < n - 1) {
    return X(upper + 1) == X(upper) ? (Yv(upper) + Yv(upper + 1)) / 2.0f : Yv(upper);
  }
  if (!allowExtrapolation && extrapolated) return x <= X(lower) ? Yv(lower) : Yv(upper);
  return InterpolateBetween(x, X(lower), X(upper), Yv(lower), Yv(upper));
}

float CRawDataSet::GetInterpolatedValue(float x, int16_t column, bool allowExtrapolation, bool forceToNextHighest) {
  if (!GroupOk(column)) return NotApplicable();
  return Lookup(x_, y_[static_cast<std::size_t>(column - 1)], x, allowExtrapolation, forceToNextHighest,
                NumDataPoints() >= 2 ? &ActualXValueUsed : nullptr);
}

float CRawDataSet::GetInterpolatedValueSolverUnits(float x, int16_t column, bool allowExtrapolation,
                                                   int16_t /*startIndex*/, bool* /*dataWasExtrapolated*/,
                                                   bool /*valveWithKData*/) const {
  if (!GroupOk(column) || static_cast<std::size_t>(column) > ySolver_.size()) return NotApplicable();
  return Lookup(xSolver_, ySolver_[static_cast<std::size_t>(column - 1)], x, allowExtrapolation, false, nullptr);
}

void CRawDataSet::SetupArraysInSolverUnits(const UnitConversionView& units, float baseAreaRatio, float steadyK) {
  const int n = NumDataPoints();
  xSolver_.assign(static_cast<std::size_t>(n), 0.0f);
  ySolver_.assign(static_cast<std::size_t>(numYGroups_), std::vector<float>(static_cast<std::size_t>(n), 0.0f));

  auto convert = [&](int16_t family, const std::string& unit, const std::string& base, float factor, float v) {
    if (family == unit_family::Pressure || family == unit_family::PressureDifferential ||
        family == unit_family::AbsolutePressure)
      return units.ConvertPressure(v, unit, base);
    if (family == unit_family::Temperature) return units.ConvertTemperature(v, unit, base);
    return factor * v;
  };

  int16_t family = units.GetFamilyIndexOfUnit(XUnits);
  std::string base = family >= 0 ? units.BaseUnit(family) : std::string();
  float factor = family >= 0 ? units.GetUnitConversionFactor(family, XUnits, base) : 1.0f;
  for (int i = 0; i < n; ++i) xSolver_[static_cast<std::size_t>(i)] = convert(family, XUnits, base, factor, x_[static_cast<std::size_t>(i)]);

  const float sentinelBound = UndefinedValueSingle(UndefinedKind::NoValue, true);
  for (int g = 1; g <= numYGroups_; ++g) {
    const std::string unit = YUnits(g);
    int16_t gFamily = -1;
    std::string gBase;
    float gFactor = 1.0f;
    if (IsSpecified(unit)) {
      gFamily = units.GetFamilyIndexOfUnit(unit);
      if (gFamily >= 0) {
        gBase = units.BaseUnit(gFamily);
        gFactor = units.GetUnitConversionFactor(gFamily, unit, gBase);
      }
    }
    if (baseAreaRatio > 0) gFactor = gFactor / (baseAreaRatio * baseAreaRatio);
    if (steadyK > 0) gFactor = gFactor * steadyK;
    auto& out = ySolver_[static_cast<std::size_t>(g - 1)];
    for (int i = 1; i <= n; ++i) {
      float v = Y(g, i);
      out[static_cast<std::size_t>(i - 1)] = v <= sentinelBound ? v : convert(gFamily, unit, gBase, gFactor, v);
    }
  }
  if (n > 0) {
    MinXSolver = xSolver_.front();
    MaxXSolver = xSolver_.back();
    DeltaXSolver = MaxXSolver - MinXSolver;
  }
}

float CRawDataSet::GetInterpolatedXValueFromY(float y, int16_t column, bool allowExtrapolation,
                                              int16_t /*startIndex*/, bool valveWithKData) const {
  if (!GroupOk(column) || static_cast<std::size_t>(column) > ySolver_.size()) return NotApplicable();
  const auto& ys = ySolver_[static_cast<std::size_t>(column - 1)];
  const int n = static_cast<int>(std::min(xSolver_.size(), ys.size()));
  if (n == 0) return NotApplicable();
  auto X = [&](int i) { return xSolver_[static_cast<std::size_t>(i - 1)]; };
  auto Yv = [&](int i) { return ys[static_cast<std::size_t>(i - 1)]; };
  auto Cv = [&](int i) { return YCv(static_cast<int16_t>(i), column); };
  auto xValid = [&](int i) { return IsValidY(X(i)); };
  if (n == 1) return X(1);
  if (AreValuesClose(y, Yv(1), 0.99999)) return X(1);

  float first = 0.0f;
  float second = 0.0f;
  int found = 0;
  for (int i = 1; i <= n && found < 2; ++i) {
    if (!IsValidY(Yv(i))) continue;
    (found == 0 ? first : second) = Yv(i);
    ++found;
  }
  const bool falling = found == 2 && first > second;

  int lower = 0;
  int upper = 0;
  bool extrapolated = false;
  for (int i = 1; i <= n; ++i) {
    if (xValid(i) && (falling ? Yv(i) <= y : Yv(i) >= y)) {
      upper = i;
      break;
    }
  }
  if (upper > 0) {
    for (int i = upper - 1; i >= 1; --i) {
      if (xValid(i)) {
        lower = i;
        break;
      }
    }
    if (lower == 0) {
      extrapolated = true;
      for (int i = upper + 1; i <= n; ++i) {
        if (xValid(i)) {
          lower = i;
          break;
        }
      }
      std::swap(lower, upper);
    }
  } else {
    extrapolated = true;
    for (int i = n; i >= 1; --i) {
      if (!xValid(i)) continue;
      if (upper == 0) {
        upper = i;
      } else {
        lower = i;
        break;
      }
    }
  }
  if (lower == 0 && upper == 0) return NotApplicable();
  if (lower == 0) return X(upper);
  if (upper == 0) return X(lower);
  if (Yv(upper) == y && upper < n - 1) return Yv(upper + 1) == Yv(upper) ? (X(upper) + X(upper + 1)) / 2.0f : X(upper);
  if (!allowExtrapolation && extrapolated) {
    if (!falling) return y <= Yv(lower) ? X(lower) : X(upper);
    return y >= Yv(lower) ? X(lower) : X(upper);
  }
  if (!valveWithKData || (y >= 0 && Yv(lower) >= 0 && Yv(upper) >= 0))
    return InterpolateBetween(y, Yv(lower), Yv(upper), X(lower), X(upper));
  // A closed valve at one end or as the target: interpolate in the flow
  // coefficient.  A target of exactly 0 leaves the target coefficient at 0.
  float target = 0.0f;
  if (y > 0) {
    if (Yv(lower) > 0) {
      target = Cv(lower) * std::sqrt(Yv(lower) / y);
    } else if (Yv(upper) > 0) {
      target = Cv(upper) * std::sqrt(Yv(upper) / y);
    }
  }
  return InterpolateBetween(target, Cv(lower), Cv(upper), X(lower), X(upper));
}

void CRawDataSet::SetupArraysInCvUnits(int16_t /*pipeIndex*/) {
  const int n = NumDataPoints();
  yCv_.assign(static_cast<std::size_t>(numYGroups_), std::vector<float>(static_cast<std::size_t>(n), 0.0f));
  for (int g = 1; g <= numYGroups_; ++g) {
    for (int i = 1; i <= n; ++i) {
      const float k = Y(g, i);
      float& cv = yCv_[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(i - 1)];
      if (k < 0) {
        cv = 0.0f;
      } else if (k == 0) {
        cv = 1e10f;
      } else {
        cv = static_cast<float>(1.0 / std::sqrt(static_cast<double>(k)));
      }
    }
  }
}

float CRawDataSet::GetIntegratedValue(float start, float end, int16_t column) {
  if (!GroupOk(column) || NumDataPoints() == 0) return NotApplicable();
  const int n = NumDataPoints();
  if (n == 1) return (end - start) * Y(column, 1);
  auto X = [&](int i) { return x_[static_cast<std::size_t>(i - 1)]; };
  auto Yv = [&](int i) { return Y(column, i); };
  auto yAt = [&](float x) { return GetInterpolatedValue(x, column, true, false); };
  int upper = 0;
  for (int i = 1; i <= n; ++i) {
    if (X(i) > start && IsValidY(Yv(i))) {
      upper = i;
      break;
    }
  }
  if (upper > 0) {
    float sum = (yAt(start) + Yv(upper)) / 2.0f * (X(upper) - start);
    int lower = upper;
    for (int i = lower + 1; i <= n; ++i) {
      if (!IsValidY(Yv(i))) continue;
      if (X(i) > end) return sum + (yAt(end) + Yv(lower)) / 2.0f * (end - X(lower));
      sum += (Yv(lower) + Yv(i)) / 2.0f * (X(i) - X(lower));
      if (X(i) == end) return sum;
      lower = i;
    }
    return sum + (yAt(end) + Yv(lower)) / 2.0f * (end - X(lower));
  }
  int last = 0;
  int before = 0;
  for (int i = n; i >= 1; --i) {
    if (!IsValidY(Yv(i))) continue;
    if (last == 0) {
      last = i;
    } else {
      before = i;
      break;
    }
  }
  if (last > 0 && before > 0) return (Yv(before) + Yv(last)) / 2.0f * (end - start);
  if (last > 0) return Yv(last) * (end - start);
  return 0.0f;
}

namespace {
Variant Extreme(const std::vector<float>& values, int32_t mode) {
  if (values.empty()) return Variant();
  OneBased<double> list;
  for (float v : values) list.Add(v);
  int32_t index = 0;
  return Variant(static_cast<float>(GetArrayMinOrMax(static_cast<int32_t>(values.size()), list, mode, index)));
}
}  // namespace

Variant CRawDataSet::GetMaxXValue() const { return Extreme(x_, 1); }
Variant CRawDataSet::GetMinXValue() const { return Extreme(x_, 0); }

Variant CRawDataSet::GetMaxYValue(int16_t column) const {
  if (!GroupOk(column)) return Variant();
  return Extreme(y_[static_cast<std::size_t>(column - 1)], 1);
}

Variant CRawDataSet::GetMinYValue(int16_t column) const {
  if (!GroupOk(column)) return Variant();
  return Extreme(y_[static_cast<std::size_t>(column - 1)], 0);
}

float CRawDataSet::GetIndependentAtMaxValue(int16_t column) const {
  if (!GroupOk(column) || NumDataPoints() == 0) return NotApplicable();
  if (NumDataPoints() == 1) return x_[0];
  float best = NotApplicable();
  float x = 0.0f;
  for (int i = 1; i <= NumDataPoints(); ++i) {
    if (Y(column, i) >= best) {
      best = Y(column, i);
      x = x_[static_cast<std::size_t>(i - 1)];
    }
  }
  return x;
}

int16_t CRawDataSet::NumValidYDataPoints(int16_t column) const {
  if (!GroupOk(column)) return 0;
  int16_t count = 0;
  for (int i = 1; i <= NumDataPoints(); ++i)
    if (IsValidY(Y(column, i))) ++count;
  return count;
}

}  // namespace korvi

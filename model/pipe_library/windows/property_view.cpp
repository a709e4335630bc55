#include "model/pipe_library/windows/property_view.h"

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_names.h"

namespace korvi {

namespace {

std::string ShortName(const PhysicalProperties& p, int16_t i) {
  return p.PropertyCount() == 5 ? GetMaterialPropertyName(i, true) : GetInsulationPropertyName(i, true);
}

std::string Letter(int16_t k) { return std::string(1, static_cast<char>('a' + k)); }

}  // namespace

std::vector<std::pair<std::string, std::string>> PhysicalPropertyGridRows(const PhysicalProperties& p) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int16_t i = 0; i < p.PropertyCount(); ++i) {
    if (!p.PhysicalPropertyIsUsed(i)) continue;
    rows.emplace_back("Parameter", UpperCase1252(ShortName(p, i)));
    const std::string units = p.PropertyUnits(i);
    if (p.PhysicalPropertyIsPolynomial(i)) {
      const int16_t n = p.NumCurveFitConsts(i);
      if (n == 0 || !IsSpecified(units)) {
        rows.emplace_back("Data", "None");
      } else if (p.CurveFitType(i) == CurveFit::Polynomial) {
        rows.emplace_back("Units", units);
        for (int16_t k = 0; k < n; ++k) rows.emplace_back(Letter(k), SingleToText(p.CurveFitConstant(i, k)));
      } else if (p.CurveFitType(i) == CurveFit::Interpolated) {
        rows.emplace_back("Interpolated Data", UndefinedValueText(UndefinedValue(UndefinedKind::NotApplicable)));
      }
    } else if (IsSpecified(units)) {
      rows.emplace_back("Units", units);
      rows.emplace_back("a", SingleToText(p.CurveFitConstant(i, 0)));
    } else {
      rows.emplace_back("Data", "None");
    }
  }
  return rows;
}

std::vector<std::string> InsulationPropertyLines(const PhysicalProperties& p) {
  const std::string u = p.TemperatureUnits;
  const std::string x = "Temperature (" + u + ")";
  std::vector<std::string> lines{"Max Temperature= " + SingleToText(p.MaxTemp) + " (" + u + ")",
                                 "Min Temperature= " + SingleToText(p.MinTemp) + " (" + u + ")"};
  for (int16_t i = 0; i < p.PropertyCount(); ++i) {
    const bool polynomial = p.PhysicalPropertyIsPolynomial(i);
    if (!polynomial && !p.PhysicalPropertyIsUsed(i)) continue;
    lines.push_back(std::string(32, '='));
    lines.push_back(GetInsulationPropertyName(i, false) + ":");
    const std::string s = ShortName(p, i);
    const std::string units = p.PropertyUnits(i);
    if (polynomial && p.CurveFitType(i) == CurveFit::Polynomial) {
      lines.push_back("Polynomial");
      lines.push_back(s + " (" + units + ") vs. " + x);
      lines.push_back(s + "(T) = a + bT + cT^2 + dT^3 + eT^4");
      for (int16_t k = 0; k < p.NumCurveFitConsts(i); ++k) {
        lines.push_back(Letter(k) + "= \t" + SingleToText(p.CurveFitConstant(i, k)));
      }
    } else if (polynomial && p.CurveFitType(i) == CurveFit::Interpolated) {
      lines.push_back("X-Y Interpolated Data");
      lines.push_back(s + " (" + units + ") vs. " + x);
      lines.push_back("Num\tX Data\tY Data");
      if (const CRawDataSet* raw = p.RawDataSet()) {
        const std::string list = raw->DataList(p.InterpolatedColumn(i), true, SepType::Tab, true);
        size_t start = 0;
        while (!list.empty() && start <= list.size()) {
          const size_t end = list.find("\r\n", start);
          lines.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
          if (end == std::string::npos) break;
          start = end + 2;
        }
      }
    } else if (!polynomial && i == 0) {
      lines.push_back(s + " = " + SingleToText(p.CurveFitConstant(0, 0)) + " (" + units + ")");
    }
  }
  return lines;
}

std::vector<std::string> PropertyGraphHeadings(const PhysicalProperties& p, int16_t i, const std::string& name) {
  const std::string s = ShortName(p, i);
  const std::string x = "Temperature (" + p.TemperatureUnits + ")";
  std::vector<std::string> lines{name};
  if (p.CurveFitType(i) == CurveFit::Polynomial) {
    lines.push_back("Polynomial, " + s + " (" + p.PropertyUnits(i) + ") vs. " + x);
    lines.push_back(s + "(T) = a + bT + cT^2 + dT^3 + eT^4");
    for (int16_t k = 0; k < p.NumCurveFitConsts(i); ++k) {
      lines.push_back(Letter(k) + ": " + SingleToText(p.CurveFitConstant(i, k)));
    }
  } else if (p.CurveFitType(i) == CurveFit::Interpolated) {
    lines.push_back("X-Y Interpolated Data, " + s + " (" + p.PropertyUnits(i) + ") vs. " + x);
  }
  return lines;
}

std::optional<std::vector<std::pair<float, float>>> PropertyGraphPoints(const PhysicalProperties& p, int16_t i,
                                                                        int n) {
  if (n < 1) n = 1;
  const int16_t type = p.CurveFitType(i);
  float constants[5];
  for (int16_t k = 0; k < 5; ++k) constants[k] = p.CurveFitConstant(i, k);
  const float step = (p.MaxTemp - p.MinTemp - 0.000001f) / static_cast<float>(n);
  std::vector<std::pair<float, float>> points;
  float t = p.MinTemp;
  while (t <= p.MaxTemp && static_cast<int>(points.size()) < n + 1) {
    float value = 0.0f;
    if (type == CurveFit::Polynomial) {
      value = EvalPropertyPolynomial(type, t, constants);
    } else if (type == CurveFit::Interpolated) {
      value = p.PropertyValue(i, t);
    }
    if (value < -9999.0f) return std::nullopt;
    points.emplace_back(t, value);
    const float next = t + step;
    if (!(next > t)) break;  // a range that does not advance ends the sweep
    t = next;
  }
  const std::pair<float, float> last = points.empty() ? std::pair<float, float>{t, 0.0f} : points.back();
  while (static_cast<int>(points.size()) < n + 1) points.push_back(last);
  return points;
}

}  // namespace korvi

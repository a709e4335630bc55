#include "output/window/pipe_internal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "output/catalogue/output_units.h"
#include "output/window/output_layout.h"

namespace korvi {

namespace {

constexpr int16_t SegmentCount = 28;
constexpr int16_t LengthParam = 102;
constexpr int16_t ReynoldsSegment = 16;
constexpr int16_t MassFlowSegment = 18;

enum class Conversion { None, Factor, Temperature, Pressure, PressureLoss, MassFlow };

struct SegmentRule {
  Conversion kind;
  float (UnitConverter::*factor)(std::string_view) const;
};

SegmentRule RuleFor(int16_t s) {
  using U = UnitConverter;
  switch (s) {
    case 1:
      return {Conversion::Factor, &U::FeetToLengthFactor};
    case 3:
    case 4:
    case 24:
      return {Conversion::Temperature, nullptr};
    case 5:
    case 6:
      return {Conversion::Pressure, nullptr};
    case 7:
    case 8:
      return {Conversion::Factor, &U::LbmPerCuFtToDensityFactor};
    case 9:
    case 10:
      return {Conversion::Factor, &U::BtuPerLbmToEnthalpyFactor};
    case 11:
      return {Conversion::Factor, &U::BtuPerHrFtRToConductivityFactor};
    case 12:
      return {Conversion::Factor, &U::LbmPerSecFtToViscosityFactor};
    case 13:
      return {Conversion::Factor, &U::BtuPerLbmRToSpecificHeatFactor};
    case 14:
    case 15:
      return {Conversion::Factor, &U::FeetPerSecToVelocityFactor};
    case 17:
      return {Conversion::Factor, &U::CuFtPerSecToVolumeFlowFactor};
    case 18:
      return {Conversion::MassFlow, nullptr};
    case 22:
    case 23:
      return {Conversion::Factor, &U::BtuPerHrSqFtRToConvectionFactor};
    case 25:
    case 26:
    case 27:
    case 28:
      return {Conversion::PressureLoss, nullptr};
    default:
      return {Conversion::None, nullptr};
  }
}

}  // namespace

int16_t SegmentParamForPipeParam(int16_t p) {
  struct Range {
    int16_t first, last, segment;
  };
  static constexpr std::array<Range, 27> Table = {{
      {83, 85, 2},  {32, 34, 3},  {35, 37, 4},  {8, 10, 5},   {11, 13, 6},  {50, 52, 7},  {53, 55, 8},
      {39, 41, 9},  {42, 44, 10}, {62, 64, 11}, {59, 61, 12}, {65, 67, 13}, {5, 7, 14},   {75, 77, 15},
      {87, 89, 16}, {1, 3, 17},   {4, 4, 18},   {93, 95, 19}, {96, 98, 20}, {86, 86, 21}, {81, 81, 22},
      {80, 80, 23}, {71, 73, 24}, {21, 21, 25}, {20, 20, 26}, {19, 19, 27}, {18, 18, 28},
  }};
  for (const Range& r : Table) {
    if (p >= r.first && p <= r.last) return r.segment;
  }
  return 0;
}

void SetupPipeSegmentOutputParams(OutputCatalogues& c, const OutputParamList& pipeOrder,
                                  const std::string& preferredLengthUnits, PipeSegmentSelection& sel) {
  std::array<bool, SegmentCount + 1> taken{};
  sel.ShownSegmentParams = OneBased<int16_t>(SegmentCount);
  sel.NumShownSegmentParams = 1;
  sel.ShownSegmentParams[1] = 1;
  COutputParam& length = c.PipeSectionParams[1];
  length.Units = IsPipeOutputParamShown(c, LengthParam) ? c.PipeOutputParams[LengthParam].Units : preferredLengthUnits;
  length.DisplayOrder = 1;
  taken[1] = true;
  const int16_t count = pipeOrder.Count;
  for (int i = 1; i <= count; ++i) {
    const int16_t p = pipeOrder.Id(i);
    const int16_t s = SegmentParamForPipeParam(p);
    if (s == 0 || taken[static_cast<std::size_t>(s)] || !c.PipeOutputParams.Valid(p)) continue;
    ++sel.NumShownSegmentParams;
    sel.ShownSegmentParams[static_cast<std::size_t>(sel.NumShownSegmentParams)] = s;
    COutputParam& seg = c.PipeSectionParams[static_cast<std::size_t>(s)];
    seg.Units = c.PipeOutputParams[static_cast<std::size_t>(p)].Units;
    seg.DisplayOrder = sel.NumShownSegmentParams;
    taken[static_cast<std::size_t>(s)] = true;
  }
}

std::vector<double> GetPipeSegmentValues(const PipePointResults& results, int16_t s, std::string_view units,
                                         int16_t pipe, int32_t n, const UnitConverter& conv) {
  if (n < 0) return {};
  std::vector<double> values(static_cast<std::size_t>(n) + 1, 0.0);
  const SegmentRule rule = RuleFor(s);
  if (rule.kind == Conversion::MassFlow) {
    std::fill(values.begin(), values.end(), results.MassFlowRate(pipe, units));
    return values;
  }
  const float factor = rule.kind == Conversion::Factor ? (conv.*rule.factor)(units) : 1.0f;
  for (int32_t k = 0; k <= n; ++k) {
    const float v = results.PointValue(pipe, k, s);
    double out = v;
    switch (rule.kind) {
      case Conversion::Factor:
        out = static_cast<double>(v * factor);
        break;
      case Conversion::Temperature:
        out = conv.ConvertTemperature(v, "", units);
        break;
      case Conversion::Pressure:
        out = conv.ConvertPressure(v, "", units);
        break;
      case Conversion::PressureLoss:
        out = -static_cast<double>(conv.ConvertPressure(v, "", units));
        break;
      default:
        break;
    }
    // Undefined values stay as their sentinels.
    if (!(v > UndefinedValue(0, true))) out = v;
    values[static_cast<std::size_t>(k)] = out;
  }
  return values;
}

void FillPipeInternalGrid(Grid& grid, int16_t pipe, const PipeInternalFill& f) {
  const bool wasVisible = grid.Visible();
  grid.SetTag("Internal Pipe Results");
  grid.SetVisible(false);
  const int16_t columns = f.Selection->NumShownSegmentParams;
  grid.SetRows(1);
  grid.SetCols(columns + 1);
  for (int32_t c = 0; c <= columns; ++c) grid.SetTextMatrix(0, c, "");
  const float headerHeight = std::max<float>(f.WrapHeaders ? 625.0f : 425.0f, f.ComboHeight + 225.0f);
  grid.SetRowHeight(0, static_cast<GridTwips>(std::lround(headerHeight)));

  const int32_t n = f.Results->SegmentCount(pipe);
  const int32_t rows = n >= 0 ? n + 1 : 0;  // no per-point results: the header row only
  grid.SetRows(rows + 1);
  for (int32_t i = 1; i <= rows; ++i) {
    grid.SetTextMatrix(i, 0, std::to_string(i));
    grid.SetRowHeight(i, 225);
  }
  for (int16_t c = 1; c <= columns; ++c) {
    const int16_t s = f.Selection->ShownSegmentParams[static_cast<std::size_t>(c)];
    const COutputParam& param = f.Catalogues->PipeSectionParams[static_cast<std::size_t>(s)];
    if (rows > 0) {
      const std::vector<double> values = GetPipeSegmentValues(*f.Results, s, param.Units, pipe, n, *f.Converter);
      double largest = 0;
      double smallest = 1e30;
      std::vector<double> oneBased(values.size() + 1, 0.0);
      std::copy(values.begin(), values.end(), oneBased.begin() + 1);
      GetMaxMinMagnitude(oneBased, static_cast<int>(values.size()), largest, smallest);
      for (int32_t i = 1; i <= rows; ++i) {
        const double v = values[static_cast<std::size_t>(i - 1)];
        std::string text;
        if (s == ReynoldsSegment) {
          const int digits = std::max<int>(f.Prefs.Digits, 1);
          text = FormatNumberPattern(v, "0." + std::string(static_cast<std::size_t>(digits - 1), '0') + "E+00");
        } else if (v > UndefinedValue(0, true)) {
          text = FormatOutputNumber(v, largest, smallest, f.Prefs.Digits, f.Prefs);
        } else if (f.Results->SolutionStatus(pipe) != 0) {
          text = f.Label ? f.Label(5, "No Solution") : "No Solution";
        } else {
          text = UndefinedValueText(v);
        }
        grid.SetTextMatrix(i, c, text);
      }
    }
  }
  grid.SetColAlignment(0, 5);
  grid.SetFixedAlignment(0, 5);
  grid.SetTextMatrix(0, 0, "Point");
  grid.SetColWidth(0, 800);
  for (int16_t c = 1; c <= columns; ++c) {
    const int16_t s = f.Selection->ShownSegmentParams[static_cast<std::size_t>(c)];
    const COutputParam& param = f.Catalogues->PipeSectionParams[static_cast<std::size_t>(s)];
    grid.SetColAlignment(c, 8);
    grid.SetFixedAlignment(c, 3);
    grid.SetColData(c, s);
    std::string header = param.HeaderText();
    if (f.WrapHeaders && f.Measure != nullptr) {
      grid.SetTextMatrix(0, c, "");
      const float cells = GetGridColumnWidth(grid, c, false, *f.Measure, f.Font);
      grid.SetTextMatrix(0, c, param.HeaderNoUnits());
      const float headerOnly = GetGridColumnWidth(grid, c, true, *f.Measure, f.Font);
      header = cells < headerOnly ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
    }
    grid.SetTextMatrix(0, c, header);
    if (f.Measure != nullptr) {
      grid.SetColWidth(c, static_cast<GridTwips>(std::lround(GetGridColumnWidth(grid, c, false, *f.Measure, f.Font))));
    }
  }
  grid.SetVisible(wasVisible);
}

}  // namespace korvi

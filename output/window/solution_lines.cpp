#include "output/window/solution_lines.h"

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"

namespace korvi {

namespace {

constexpr int32_t SolutionInfoGroup = 11;
constexpr int32_t GeneralGroup = 2;
constexpr int32_t SystemPropertiesGroup = 14;

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

class Block {
 public:
  Block(std::vector<std::string>& lines, const LabelLookup& label) : lines_(lines), label_(label) {}
  std::string Label(std::string_view english) const { return label_(SolutionInfoGroup, english); }
  std::string General(std::string_view english) const { return label_(GeneralGroup, english); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  void Tolerance(std::string_view english, const ToleranceSetting& t) {
    const std::string absolute = Label(english) + "= " + SingleToText(t.Absolute) + " " + Trim(t.AbsoluteUnits);
    const std::string relative = SingleToText(t.Relative) + " " + Label("relative change");
    switch (t.Type) {
      case 0:
        Add(absolute);
        break;
      case 1:
        Add(Label(english) + "= " + relative);
        break;
      case 2:
        Add(absolute);
        Add(UpperCase1252(General("Or")) + " = " + relative);
        break;
      case 3:
        Add(absolute);
        Add(UpperCase1252(General("And")) + " = " + relative);
        break;
      default:
        break;
    }
  }

 private:
  std::vector<std::string>& lines_;
  const LabelLookup& label_;
};

}  // namespace

void AddSolutionControlLines(std::vector<std::string>& lines, const SolutionControlLinesData& c,
                             float loweredFlowRelaxation, float loweredFlowTolerance, const LabelLookup& label) {
  Block out(lines, label);
  out.Add(" ");
  const std::string machLine = out.Label("Mach Number Increment") + "= " + SingleToText(c.MachSize);
  const std::string segmentLine =
      UpperCase1252(c.SegmentUnits) == "NONE"
          ? out.Label("Segments Per Pipe") + "= " + SingleToText(c.Segments)
          : out.Label("Length Step Size") + "= " + SingleToText(c.Segments) + " " + Trim(c.SegmentUnits);
  switch (c.Method) {
    case 2:
      out.Add(out.Label("Mach Number March Solution Method"));
      out.Add(machLine);
      break;
    case 3:
      out.Add(out.Label("Length March Solution Method"));
      out.Add(segmentLine);
      break;
    case 4:
      out.Add(out.Label("Mach Number March Solution Method with Length Limits"));
      out.Add(machLine);
      out.Add(segmentLine);
      break;
    case 5:
      out.Add(out.Label("Length March Solution Method with Mach Number Limits"));
      out.Add(segmentLine);
      out.Add(machLine);
      break;
    case 6:
      out.Add(out.Label("Lumped Adiabatic Method"));
      break;
    case 7:
      out.Add(out.Label("Lumped Isothermal Method"));
      out.Add(label(SystemPropertiesGroup, "Temperature") + "= " + SingleToText(c.IsothermalTemp) + " " +
              Trim(c.IsothermalTempUnits));
      break;
    default:
      break;
  }
  out.Tolerance("Pressure Tolerance", c.Pressure);
  out.Tolerance("Mass Flow Rate Tolerance", c.Flow);
  if (loweredFlowTolerance > 0) {
    std::string text =
        out.Label("Relative flow tolerance lowered to xxxx because relaxation was reduced automatically.");
    const auto marker = text.find("xxxx");
    if (marker != std::string::npos) {
      text.replace(marker, 4, FormatSinglePattern(loweredFlowTolerance, "0.0#####E+00"));
    }
    out.Add(Trim(text));
  }
  out.Tolerance("Enthalpy Tolerance", c.Enthalpy);
  if (c.ConcentrationBalance) out.Tolerance("Concentration Tolerance", c.Concentration);

  auto loweredRelaxation = [&] {
    if (loweredFlowRelaxation <= 0) return;
    std::string text = out.Label("Flow relaxation automatically lowered to xxxx");
    const auto marker = text.find("xxxx");
    if (marker != std::string::npos) text.replace(marker, 4, FormatSinglePattern(loweredFlowRelaxation, "0.0####"));
    out.Add(Trim(text));
  };
  if (c.RelaxationType != 0) {
    out.Add(out.Label("Flow Relaxation") + "= " + SingleToText(c.FlowRelaxation));
    loweredRelaxation();
    out.Add(out.Label("Pressure Relaxation") + "= " + SingleToText(c.PresRelaxation));
    out.Add(out.Label("Resistance Relaxation") + "= " + SingleToText(c.ResistRelaxation));
  } else {
    // Two blanks between the equals sign and the parenthesis.
    const std::string autoText = "=  (" + out.General("Automatic") + ")";
    out.Add(out.Label("Flow Relaxation") + autoText);
    loweredRelaxation();
    out.Add(out.Label("Pressure Relaxation") + autoText);
    out.Add(out.Label("Resistance Relaxation") + autoText);
  }
  if (!c.FlowBalance) out.Add(out.Label("Global Mass Balance Disabled"));
  if (!c.EnergyBalance) out.Add(out.Label("Global Energy Balance Disabled"));
  if (IsSpecified(c.TempLimitUnits)) {
    if (c.TempLimitUpper > 0) {
      out.Add(out.Label("Maximum Temperature Limit") + "= " + SingleToText(c.TempLimitUpper) + " " + c.TempLimitUnits);
    }
    if (c.TempLimitLower > 0) {
      out.Add(out.Label("Minimum Temperature Limit") + "= " + SingleToText(c.TempLimitLower) + " " + c.TempLimitUnits);
    }
  }
  if (IsSpecified(c.PresLimitUnits)) {
    if (c.PresLimitUpper > 0) {
      out.Add(out.Label("Maximum Pressure Limit") + "= " + SingleToText(c.PresLimitUpper) + " " + c.PresLimitUnits);
    }
    if (c.PresLimitLower > 0) {
      out.Add(out.Label("Minimum Pressure Limit") + "= " + SingleToText(c.PresLimitLower) + " " + c.PresLimitUnits);
    }
  }
}

std::string GetDefaultOutputTitle(const std::string& applicationTitle) { return applicationTitle + " Model"; }

}  // namespace korvi

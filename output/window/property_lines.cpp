#include "output/window/property_lines.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "fluids/fluid_codes.h"

namespace korvi {

namespace {

constexpr int32_t SystemPropertiesGroup = 14;
constexpr double UniversalGasConstant = 1.9858532979618;  // Btu/lbmol-R
constexpr double SteamMolecularWeight = 18.016;

bool SameName(std::string_view a, std::string_view b) { return UpperCase1252(a) == UpperCase1252(b); }

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Formatted(double value, const OutputPrefsRecord& prefs) {
  return FormatOutputNumber(value, value, value, prefs.Digits, prefs);
}

std::string FluidNameText(const std::string& name, const std::string& alias) {
  if (SameName(name, alias)) return name;
  return alias + " (" + name + ")";
}

class Lines {
 public:
  Lines(std::vector<std::string>& lines, const LabelLookup& label) : lines_(lines), label_(label) {}
  std::string Label(std::string_view english) const { return label_(SystemPropertiesGroup, english); }
  //! A text of the "[General]" group.
  std::string GeneralText(std::string_view english) const { return label_(2, english); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Add(std::string_view english, const std::string& rest) { Add(Label(english) + rest); }
  std::string Accuracy(int16_t code) const {
    if (code == 1) return Label("High");
    if (code == 2) return Label("Standard");
    return {};
  }

 private:
  std::vector<std::string>& lines_;
  const LabelLookup& label_;
};

void OwnLibraryLines(Lines& out, const CFluid& f, const PropertyLinesData& d) {
  if (!IsSpecified(f.Fluidname)) return;
  out.Add("Fluid Database", ": QEB Standard");
  out.Add("Fluid", ": " + FluidNameText(f.Fluidname, f.FluidNameAlias));
  out.Add("Max Fluid Temperature Data", "= " + SingleToText(f.MaxTemp) + " " + f.TemperatureUnits);
  out.Add("Min Fluid Temperature Data", "= " + SingleToText(f.MinTemp) + " " + f.TemperatureUnits);
  out.Add("Molecular Weight", " =" + SingleToText(f.MolecularWeight) + " amu");
  if (f.MolecularWeight != 0) {
    const auto r = static_cast<float>(d.SpecificHeatFactor * UniversalGasConstant / f.MolecularWeight);
    out.Add("Gas Constant", " =" + Formatted(r, d.OutputPrefs) + " " + d.SpecificHeatUnits);
  } else {
    // No molecular weight: no gas constant can be derived.
    out.Add("Gas Constant", " =" + out.GeneralText("N/A") + " " + d.SpecificHeatUnits);
  }
  if (IsSpecified(f.PcUnits)) out.Add("Critical Pressure", " =" + SingleToText(f.PC) + " " + f.PcUnits);
  if (IsSpecified(f.TcUnits)) out.Add("Critical Temperature", " =" + SingleToText(f.TC) + " " + f.TcUnits);
  if (f.AcentricFactor != 0) out.Add("Acentric Factor", " =" + SingleToText(f.AcentricFactor));
  out.Add("Equation of State", "= " + Trim(GetEquationOfStateName(d.StateModel)));
  out.Add("Enthalpy Model", "= " + Trim(GetEnthalpyModelName(d.EnthalpyModel)));
}

void ChempakLines(Lines& out, const OneBased<CFluid>& fluids, const PropertyLinesData& d) {
  out.Add("Fluid Database", ": Chempak");
  bool anyMixture = false;
  for (const CFluid& f : fluids) anyMixture = anyMixture || f.CPNumFluidsInMixture() != 0;
  if (anyMixture) {
    if (d.FractionUnitsType == 1) out.Add("Fraction Basis for Mixture", "= " + out.Label("Mass"));
    if (d.FractionUnitsType == 2) out.Add("Fraction Basis for Mixture", "= " + out.Label("Mole"));
  }
  for (std::size_t i = 1; i <= fluids.Count(); ++i) {
    const CFluid& f = fluids[i];
    const int16_t members = f.CPNumFluidsInMixture();
    if (members == 0) {
      out.Add("Fluid", ": " + FluidNameText(f.Fluidname, f.FluidNameAlias));
      continue;
    }
    out.Add(out.Label("Fluid") + " " + std::to_string(i) + ": " + f.Fluidname + " " + "(mixture)");
    for (int16_t j = 1; j <= members; ++j) {
      const auto m = f.CPMixture(j);
      if (!m) continue;
      const std::string percent = SingleToText(m->MixtureFraction * 100.0f);
      out.Add(out.Label("Fluid") + " " + std::to_string(j) + ": " + FluidNameText(m->Fluidname, m->FluidNameAlias) +
              " (" + percent + "%)");
    }
  }
}

void SteamLines(Lines& out, const CFluid& f, const PropertyLinesData& d) {
  if (!IsSpecified(f.Fluidname)) return;
  out.Add("Fluid Database", ": ASME Steam Tables");
  out.Add("Fluid", ": " + FluidNameText(f.Fluidname, f.FluidNameAlias));
  out.Add("Molecular Weight= 18.016 amu");
  out.Add("Gas Constant= " + DoubleToText(d.SpecificHeatFactor * UniversalGasConstant / SteamMolecularWeight) + " " +
          d.SpecificHeatUnits);
}

}  // namespace

void BuildFluidDataText(std::vector<std::string>& lines, const PropertyLinesData& data, const LabelLookup& label) {
  Lines out(lines, label);
  out.Add(" ");
  if (data.Fluids == nullptr) return;
  const OneBased<CFluid>& fluids = *data.Fluids;
  switch (data.FluidPropertyMethod) {
    case 1:
      if (!fluids.Empty()) OwnLibraryLines(out, fluids[1], data);
      break;
    case 2:
      ChempakLines(out, fluids, data);
      break;
    case 4:
      if (!fluids.Empty()) SteamLines(out, fluids[1], data);
      break;
    default:
      break;
  }
}

void AddSystemPropertiesLines(std::vector<std::string>& lines, const PropertyLinesData& d, const LabelLookup& label) {
  Lines out(lines, label);
  if (d.FluidPropertyMethod == 2) {
    out.Add("State Property Accuracy", " = " + out.Accuracy(d.InterpolationType));
    out.Add("Sonic Velocity Accuracy", " = " + out.Accuracy(d.SonicAccuracy));
  }
  if (d.GammaSource != 0) {
    out.Add("Specific Heat Ratio User Specified", " = " + Formatted(d.GammaUser, d.OutputPrefs));
  } else {
    out.Add("Specific Heat Ratio Accuracy", " = " + out.Accuracy(d.GammaAccuracy));
  }
  out.Add("Atmospheric Pressure", "= " + SingleToText(d.AtmosphericPressure) + " " + d.AtmosphericPressureUnits);
  if (d.AccelerationSource == 0) {
    out.Add("Gravitational Acceleration", "= " + SingleToText(d.Gravity) + (d.Gravity == 1.0f ? " g" : " g's"));
  } else if (d.AccelerationSource == 1) {
    out.Add("Rotational Velocity", "= " + SingleToText(d.Gravity) + " rpm");
  }
  out.Add("Standard Pressure", "= " + SingleToText(d.StpPressure) + " " + d.StpPressureUnits);
  out.Add("Standard Temperature", "= " + SingleToText(d.StpTemperature) + " " + d.StpTemperatureUnits);
  out.Add("Turbulent Flow Above Reynolds Number", "= " + SingleToText(d.ReTransTurb));
  out.Add("Laminar Flow Below Reynolds Number", "= " + SingleToText(d.ReTransLam));
}

}  // namespace korvi

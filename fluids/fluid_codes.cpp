#include "fluids/fluid_codes.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "common/files/field_reader.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "fluids/fluid.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

constexpr const char* kPurePrefix = "PXXXXX";
constexpr const char* kHTCorrelationName = "Dittus-Boelter";
constexpr int16_t kHTCorrelationIndex = -1;

int32_t CodeNumberPart(std::string_view part) {
  int32_t value = 0;
  if (!StandardWholeNumber(part, value))
    throw std::invalid_argument("fluid code number is not a whole number: " + std::string(part));
  return value;
}

bool Contains(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

}  // namespace

std::string MakeFluidCode(int16_t kind, int32_t number) {
  char digits[32];
  switch (kind) {
    case fluid_code_kind::PureFluid:
      return kPurePrefix;
    case fluid_code_kind::Mixture:
      std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
      return std::string("MP") + digits;
    case fluid_code_kind::MixtureComponent:
      std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
      return std::string("MC") + digits;
    default:
      return {};
  }
}

int16_t GetFluidCodeKind(std::string_view code) {
  if (code.starts_with("PX")) return fluid_code_kind::PureFluid;
  if (code.starts_with("MP")) return fluid_code_kind::Mixture;
  if (code.starts_with("MC")) return fluid_code_kind::MixtureComponent;
  return fluid_code_kind::PureFluid;
}

int32_t GetFluidCodeNumber(std::string_view code) {
  if (code.size() < 7) return 0;
  return CodeNumberPart(code.substr(6));
}

int32_t GetFluidCodeMixtureNumber(std::string_view code) {
  if (code.size() < 6) return 0;
  return CodeNumberPart(code.substr(2, 4));
}

std::string GetFluidNameAlias(std::string_view name, const OneBased<CFluid>& fluids) {
  for (const CFluid& f : fluids) {
    if (f.CPMixtureNumber != 0) {
      for (int i = 1; i <= f.CPNumFluidsInMixture(); ++i) {
        auto m = f.CPMixture(static_cast<int16_t>(i));
        if (m && m->Fluidname == name) return m->FluidNameAlias;
      }
    } else if (f.Fluidname == name) {
      return f.FluidNameAlias;
    }
  }
  return std::string(name);
}

std::string GetCurveFitVariableName(int32_t variableType, bool capitalised, int32_t form) {
  if (form == 0) {
    switch (variableType) {
      case 0: return capitalised ? "Temperature" : "temperature";
      case 1: return capitalised ? "Solids Concentration (Newtonian)" : "solids concentration (Newtonian)";
      case 2:
        return capitalised ? "Solids Concentration (Bingham Plastic)" : "solids concentration (Bingham Plastic)";
      default: return {};
    }
  }
  if (form == 1) {
    switch (variableType) {
      case 0: return capitalised ? "T" : "t";
      case 1:
      case 2: return capitalised ? "Solids" : "solids";
      default: return {};
    }
  }
  return {};
}

std::string GetFluidPropertyName(int32_t propertyNumber, int32_t form) {
  static const char* const kLong[] = {"Density", "Viscosity", "Specific Heat", "Thermal Conductivity",
                                      "Vapor Pressure", "Bulk Modulus of Elasticity", "Rigidity Coefficient",
                                      "Yield Stress", "Enthalpy", "Density"};
  static const char* const kShort[] = {"Rho", "Mu", "Cp", "k", "Pv", "K", "Rig. Coef.", "Yld Stress", "h", "Rho"};
  if (propertyNumber < 0 || propertyNumber > 9) return {};
  if (form == 0) return kLong[propertyNumber];
  if (form == -1) return kShort[propertyNumber];
  return {};
}

std::string GetEquationOfStateName(int32_t number) {
  switch (number) {
    case 2: return "Constant Z";
    case 3: return "Ideal Gas";
    case 5: return "Redlich-Kwong";
    case 6: return "Three-parameter";
    case 7: return "Table";
    case 8: return "Steam Tables";
    case 9: return "QEB Chempak";
    default: return {};
  }
}

std::string GetEnthalpyModelName(int32_t number) {
  switch (number) {
    case 1: return "Reference";
    case 2: return "Generalized";
    case 3: return "Table";
    case 4: return "Steam Tables";
    case 5: return "QEB Chempak";
    default: return {};
  }
}

std::string GetHTCorrelationName(int32_t /*index*/) { return kHTCorrelationName; }

int16_t GetHTCorrelationIndex(std::string_view /*name*/) { return kHTCorrelationIndex; }

std::string GetHTCorrelationList() {
  std::vector<std::string> names;
  for (int32_t i = kHTCorrelationIndex; i <= kHTCorrelationIndex; ++i) names.push_back(GetHTCorrelationName(i));
  std::sort(names.begin(), names.end());
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += '|';
    out += names[i];
  }
  return out;
}

std::string GetSteamPropertyUnitName(int32_t propertyCode) {
  switch (propertyCode) {
    case 1: return "psia";
    case 2: return "deg. R";
    case 3: return "Btu/lbm";
    case 4: return "lbm/ft3";
    case 9:
    case 10: return "None";
    case 12: return "Btu/hr-ft-R";
    case 13: return "lbm/s-ft";
    case 14:
    case 15: return "Btu/lbm-R";
    case 16: return "ft/sec";
    case 17: return "None";
    default: return {};
  }
}

bool HasChempakFluids(const SystemPropertiesView& systemData) {
  for (const CFluid& f : systemData.Fluids())
    if (f.FluidType == fluid_type::Chempak || f.FluidType == fluid_type::ChempakAlt) return true;
  return false;
}

bool HasChempakMixtures(const SystemPropertiesView& systemData) {
  if (systemData.FluidPropertyMethod() != 2) return false;
  for (const CFluid& f : systemData.Fluids())
    if (f.CPNumFluidsInMixture() > 0) return true;
  return false;
}

bool AreSystemPropertiesDefined(const SystemPropertiesView& systemData) {
  const OneBased<CFluid>& fluids = systemData.Fluids();
  if (fluids.Count() < 1 || !IsSpecified(fluids[1].Fluidname)) return false;
  if (!IsSpecified(systemData.AtmosphericPressureUnits())) return false;
  if (systemData.GravitationalAcceleration() < 0) return false;
  if (!IsSpecified(systemData.StandardPressureUnits())) return false;
  if (!IsSpecified(systemData.StandardTemperatureUnits())) return false;
  return true;
}

std::vector<FluidSearchResult> FindFluidListMatches(const FluidListView& list, const std::string& searchText) {
  std::vector<FluidSearchResult> results;
  const std::string upperSearch = UpperCase1252(searchText);
  for (int32_t item = 1; item <= list.ItemCount(); ++item) {
    const std::string text = list.ItemText(item);
    const std::string key = list.ItemKey(item);
    auto number = [&]() -> int32_t {
      try {
        return GetFluidCodeNumber(key);
      } catch (const std::invalid_argument&) {
        return 0;  // an item whose key is no pure-fluid code can't be selected back
      }
    };
    if (Contains(text, searchText)) {
      results.push_back({text, number()});
      continue;
    }
    for (int32_t col = 1; col <= list.ColumnHeaderCount() - 1; ++col) {
      const std::string sub = list.SubItemText(item, col);
      if (Contains(UpperCase1252(sub), upperSearch)) results.push_back({text + " (" + sub + ")", number()});
    }
  }
  return results;
}

void SearchFluidList(FluidListView& list, FluidSearchDialogs& dialogs, AppContext& app) {
  std::string text;
  bool ok = dialogs.AskText("Search for Fluid", text);
  while (ok && text.empty()) {
    if (app.Messages) app.Messages->Box("Please enter a search text.", msg::Information, app.ApplicationTitle);
    ok = dialogs.AskText("Search for Fluid", text);
  }
  if (!ok) return;

  const std::vector<FluidSearchResult> matches = FindFluidListMatches(list, text);
  if (matches.empty()) {
    if (app.Messages)
      app.Messages->Box("Could not find any matches to: " + text + ".", msg::OkOnly, app.ApplicationTitle);
    return;
  }
  std::vector<std::pair<std::string, int32_t>> shown;
  shown.reserve(matches.size());
  for (const auto& m : matches) shown.emplace_back(m.text, m.itemData);
  int32_t chosen = 0;
  if (!dialogs.ChooseResult(shown, chosen)) return;
  list.SelectAndShowKey(MakeFluidCode(fluid_code_kind::PureFluid, 0) + std::to_string(chosen));
}

}  // namespace korvi

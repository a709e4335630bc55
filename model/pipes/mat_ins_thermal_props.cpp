#include "model/pipes/mat_ins_thermal_props.h"

#include <cctype>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipe_library/pipe_library.h"
#include "platform/message_service.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
std::string Lower(const std::string& s) {
  std::string l = s;
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l;
}
}  // namespace

int16_t TemperatureUnitCode(const std::string& unit) {
  const std::string u = Lower(unit);
  if (u == "deg. c") return 1;
  if (u == "deg. f") return 2;
  if (u == "deg. k") return 3;
  return 4;
}

float TemperatureFromDegR(float degR, int16_t code) {
  switch (code) {
    case 1: return degR / 1.8f - 273.15f;
    case 2: return degR - 459.67f;
    case 3: return degR / 1.8f;
    case 4: return degR;
    default: return 0.0f;
  }
}

CMatInsThermalProps::CMatInsThermalProps() = default;
CMatInsThermalProps::~CMatInsThermalProps() = default;

int16_t CMatInsThermalProps::CurveFitType(int16_t index) const {
  if (index < 1 || index > Count()) return 0;
  return entries_[static_cast<size_t>(index - 1)].curveFitType;
}

int16_t CMatInsThermalProps::FindThermalEntry(const std::string& name, int16_t kind) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name && entries_[i].kind == kind) return static_cast<int16_t>(i + 1);
  return 0;
}

int16_t CMatInsThermalProps::AddThermalEntry(const std::string& name, int16_t kind) {
  entries_.emplace_back();
  Entry& e = entries_.back();
  e.kind = kind;
  const PipeModelContext* ctx = pipes_ ? &pipes_->Context() : nullptr;
  const PipeLibrary* lib = ctx ? ctx->Library : nullptr;
  const UnitConverter* units = ctx ? ctx->Units : nullptr;
  auto fill = [&](const PhysicalProperties& props, const std::string& propName, bool checkUnits) {
    e.name = propName;
    e.curveFitType = props.CurveFitType(1);
    e.temperatureCode = TemperatureUnitCode(props.TemperatureUnits);
    if (e.curveFitType == 1) {
      e.numCoefficients = props.NumCurveFitConsts(1);
      const std::string pu = props.PropertyUnits(1);
      const bool haveUnits = IsSpecified(pu);
      if (checkUnits && !haveUnits && ctx && ctx->App) {
        ShowMessage(*ctx->App, "No thermal conductivity data exists for the " + propName +
                               " pipe material. Without this data, the heat transfer calculations will not be "
                               "completely accurate. Please enter the appropriate values in the Pipe Material "
                               "Database or in the pipes directly.",
                    msg::OkOnly);
      }
      const float f = haveUnits && units ? units->ConductivityToBtuPerHrFtRFactor(pu) : (haveUnits ? 1.0f : 0.0f);
      for (int16_t k = 0; k < 5; ++k) e.coefficients[k] = (checkUnits && !haveUnits) ? 0.0f : props.CurveFitConstant(1, k) * f;
    } else if (e.curveFitType == 2 && props.RawDataSet()) {
      e.dataSet = std::make_unique<CRawDataSet>(*props.RawDataSet());
      if (rawUnits_) e.dataSet->SetupArraysInSolverUnits(*rawUnits_, -1.0f, -1.0f);
    }
  };
  if (lib && kind == 0) {
    const CPipeMaterial* m = lib->PipeMaterial(lib->GetPipeMaterialIndex(name));
    if (m) fill(*m, m->Name, true);
  } else if (lib && kind == 1) {
    for (int32_t i = 1; i <= lib->InsulationCount(); ++i) {
      const CInsulation& ins = lib->Insulations[static_cast<size_t>(i)];
      if (ins.Name == name) fill(ins, ins.Name, false);
    }
  }
  if (e.name.empty()) e.name = name;
  return Count();
}

void CMatInsThermalProps::SetupObj(PipeCollection& pipes, const UnitConversionView* rawUnits) {
  pipes_ = &pipes;
  rawUnits_ = rawUnits;
  entries_.clear();
  const PipeModelContext& ctx = pipes.Context();
  auto entryOf = [this](const std::string& name, int16_t kind) {
    const int16_t found = FindThermalEntry(name, kind);
    return found ? found : AddThermalEntry(name, kind);
  };
  std::vector<int16_t> newlyAdiabatic;
  for (int i = 1; i <= pipes.PipeCount(); ++i) {
    CPipe& p = *pipes.Pipe(i);
    // The solver's model starts as the pipe's own at every set-up.
    p.SetSolverHeatTransferModel(p.HeatTransferModel());
    if (p.HeatTransferModel() != 2) continue;
    if (!IsSpecified(p.ConductivityUnits)) {
      // Without conductivity units the layers cannot be evaluated: the run
      // treats the pipe as adiabatic; the model (and the file saved from it)
      // keeps the convective model the user chose.
      p.SetSolverHeatTransferModel(0);
      if (reportedAdiabatic_.insert(p.Number()).second) newlyAdiabatic.push_back(p.Number());
      continue;
    }
    const float f = ctx.Units ? ctx.Units->ConductivityToBtuPerHrFtRFactor(p.ConductivityUnits) : 1.0f;
    for (int slot = 2; slot <= 5; ++slot) {
      const CHTResistance* l = p.HTResistance(slot);
      if (!l) continue;
      if (!l->Applied) {
        p.SetWallConductivityConstantData(slot, -1.0f);
        continue;
      }
      switch (l->ConductivitySourceType) {
        case 0:
          p.SetWallConductivityConstantData(slot, l->Conductivity * f);
          break;
        case 1: {
          p.SetWallConductivityConstantData(slot, -1.0f);
          if (slot == 2) {
            p.SetWallConductivityIndex(slot, entryOf(p.Material, 0));
            break;
          }
          std::string name = l->SolverConductivitySourceName();
          if (ctx.Library) {
            const CPipeType* t = ctx.Library->FindPipeType(p.Material, p.Size, p.MaterialType);
            const int16_t k = t ? t->InsulationDataSetIndex(name, -1, true) : 0;
            if (k > 0) name = t->InsulationDatabase(k);
          }
          p.SetWallConductivityIndex(slot, entryOf(name, 1));
          break;
        }
        case 2:
          if (slot == 2) break;
          p.SetWallConductivityConstantData(slot, -1.0f);
          p.SetWallConductivityIndex(slot, entryOf(l->SolverConductivitySourceName(), 1));
          break;
        default:
          break;
      }
    }
  }
  if (!newlyAdiabatic.empty() && ctx.App) {
    const bool one = newlyAdiabatic.size() == 1;
    std::string text = one ? "This pipe uses" : "These pipes use";
    text += " convective heat transfer, but the units of the thermal conductivity of ";
    text += one ? "its" : "their";
    text += " layers are not set:\r\n";
    for (int16_t n : newlyAdiabatic) text += "\r\n     Pipe " + std::to_string(n);
    text += one ? "\r\n\r\nThe run treats it as adiabatic (no heat transfer); the pipe keeps its convective "
                  "settings. Set the conductivity units in the pipe's heat transfer data to include its layers."
                : "\r\n\r\nThe run treats them as adiabatic (no heat transfer); the pipes keep their convective "
                  "settings. Set the conductivity units in each pipe's heat transfer data to include its layers.";
    ShowMessage(*ctx.App, text, msg::OkOnly | msg::Exclamation);
  }
}

float CMatInsThermalProps::Conductivity(int16_t index, float temperatureDegR) const {
  if (index < 1 || index > Count()) return 0.0f;
  const Entry& e = entries_[static_cast<size_t>(index - 1)];
  const float t = TemperatureFromDegR(temperatureDegR, e.temperatureCode);
  float k = 0.0f;
  if (e.curveFitType == 1) {
    float power = 1.0f;
    for (int16_t i = 0; i < e.numCoefficients && i < 5; ++i) {
      k += e.coefficients[i] * power;
      power *= t;
    }
  } else if (e.curveFitType == 2 && e.dataSet) {
    k = e.dataSet->GetInterpolatedValueSolverUnits(t, 1, true, 0);
  }
  return k > 0.0f ? k : 0.0f;
}

// ------------------------------------------------------------------ pipe members

double CPipe::IsothermalTemperatureDegR() const {
  const PipeSolutionSettings s = ctx_ ? ctx_->Solution : PipeSolutionSettings{};
  if (s.Method == 7) {
    if (s.UsePipeIsothermal && isothermalCache_ > 0.0f) return isothermalCache_;
    return s.IsothermalTempDegR;
  }
  return isothermalCache_;
}

float CPipe::WallConductivity(int16_t index, double temperatureDegR) const {
  if (index < 2 || index > 5) return 0.0f;
  const CHTResistance* l = layers_[static_cast<size_t>(index)].get();
  if (!l || !l->Applied) return 0.0f;
  const float c = wallConstant_[static_cast<size_t>(index)];
  if (c > 0.0f) return c;
  const CMatInsThermalProps* table = ctx_ ? ctx_->WallThermalProps : nullptr;
  if (!table) return 0.0f;
  return table->Conductivity(wallIndex_[static_cast<size_t>(index)], static_cast<float>(temperatureDegR));
}

void CPipe::SetWallConductivityConstantData(int16_t index, float value) {
  if (index >= 2 && index <= 5) wallConstant_[static_cast<size_t>(index)] = value;
}

float CPipe::WallConductivityConstantData(int16_t index) const {
  return index >= 2 && index <= 5 ? wallConstant_[static_cast<size_t>(index)] : 0.0f;
}

int16_t CPipe::WallConductivityIndex(int16_t index) const {
  return index >= 2 && index <= 5 ? wallIndex_[static_cast<size_t>(index)] : 0;
}

void CPipe::SetWallConductivityIndex(int16_t index, int16_t value) {
  if (index >= 2 && index <= 5) wallIndex_[static_cast<size_t>(index)] = value;
}

}  // namespace korvi

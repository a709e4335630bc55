#include "program/results_file_model.h"

#include <algorithm>

#include "common/support/sentinels.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/catalogue/output_catalogue.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/concentration_columns.h"
#include "output/junctions/heat_exchanger_output_values.h"
#include "output/junctions/junction_output_context.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/tank_output_values.h"
#include "output/junctions/valve_output_values.h"
#include "output/pipes/pipe_results_for_file.h"
#include "solver/network/solver_fluids.h"
#include "solver/run/run_services.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

double NotApplicable() { return UndefinedValue(UndefinedKind::NotApplicable); }

//! The rows of a type table: the model indexes asked for, in order.
bool TypeTableValues(JunctionOutputContext& out, int32_t kind, int16_t param, const std::vector<int32_t>& indexes,
                     std::vector<double>& values) {
  const auto count = static_cast<int16_t>(std::min<std::size_t>(indexes.size(), INT16_MAX));
  OneBased<int16_t> rows;
  for (int16_t k = 0; k < count; ++k) rows.Add(static_cast<int16_t>(indexes[static_cast<std::size_t>(k)]));
  OneBased<double> v(static_cast<std::size_t>(count));
  for (std::size_t k = 1; k <= v.Count(); ++k) v[k] = NotApplicable();
  switch (kind) {
    case ResultsObjectType::Compressor:
      GetCompressorOutputValues(out, count, rows, v, param, "", 0, false, -1, false);
      break;
    case ResultsObjectType::Valve: GetValveOutputValues(out, count, rows, v, param, "", 0, false, -1, false); break;
    case ResultsObjectType::HeatExchanger:
      GetHeatExchangerOutputValues(out, count, rows, v, param, "", 0, false, -1, false);
      break;
    case ResultsObjectType::Tank: GetTankOutputValues(out, count, rows, v, param, "", 0, false, -1, false); break;
    default: return false;
  }
  values.assign(indexes.size(), NotApplicable());
  for (std::size_t k = 1; k <= v.Count(); ++k) values[k - 1] = v[k];
  return true;
}

}  // namespace

RunResultsFileModel::RunResultsFileModel(SolverContext& run, JunctionOutputContext& output,
                                         ResultsFileSettings settings)
    : run_(run), out_(output), settings_(std::move(settings)) {}

int16_t RunResultsFileModel::AnalysisType() const { return run_.AnalysisType == 1 ? int16_t{1} : int16_t{0}; }
int16_t RunResultsFileModel::GscAccess() const { return run_.GscAccess; }
const TransientControlRecord& RunResultsFileModel::TransientControl() const { return run_.Run.TransientControl; }

int16_t RunResultsFileModel::FluidPropertyMethod() const {
  return run_.Fluids != nullptr ? run_.Fluids->FluidPropertyMethod() : int16_t{1};
}

double RunResultsFileModel::CreationDate() const {
  return settings_.CreationDate ? settings_.CreationDate() : TransientOutputModel::CreationDate();
}

int32_t RunResultsFileModel::PipeCount() const { return run_.Pipes != nullptr ? run_.Pipes->PipeCount() : 0; }

int16_t RunResultsFileModel::PipeNumber(int32_t pipe) const {
  const CPipe* p = run_.Pipes != nullptr ? run_.Pipes->Pipe(static_cast<int16_t>(pipe)) : nullptr;
  return p != nullptr ? p->Number() : int16_t{0};
}

bool RunResultsFileModel::IsPipeDiscreteOrDependent(int32_t pipe) const {
  if (settings_.OptimizationLevel < 4) return false;
  const CPipe* p = run_.Pipes != nullptr ? run_.Pipes->Pipe(static_cast<int16_t>(pipe)) : nullptr;
  return p != nullptr && p->IsPipeDiscreteOrDependent();
}

int32_t RunResultsFileModel::JunctionCount() const {
  return run_.Junctions != nullptr ? run_.Junctions->JunctionCount() : 0;
}

int16_t RunResultsFileModel::JunctionNumber(int32_t jct) const {
  const CJctCommon* j = run_.Junctions != nullptr ? run_.Junctions->Junction(static_cast<int16_t>(jct)) : nullptr;
  return j != nullptr ? j->Number() : int16_t{0};
}

int16_t RunResultsFileModel::JunctionType(int32_t jct) const {
  const CJctCommon* j = run_.Junctions != nullptr ? run_.Junctions->Junction(static_cast<int16_t>(jct)) : nullptr;
  return j != nullptr ? j->JctType : int16_t{0};
}

int32_t RunResultsFileModel::ArchiveTransient(int32_t kind, int16_t param) const {
  const OutputCatalogues* c = out_.Pipe != nullptr ? out_.Pipe->Catalogues : nullptr;
  if (c == nullptr) return 0;
  const OutputParamArray* a = nullptr;
  switch (kind) {
    case ResultsObjectType::Pipe: a = &c->PipeOutputParams; break;
    case ResultsObjectType::Junction: a = &c->JctOutputParams; break;
    case ResultsObjectType::Compressor: a = &c->CompressorSummaryParams; break;
    case ResultsObjectType::Valve: a = &c->ValveSummaryParams; break;
    case ResultsObjectType::HeatExchanger: a = &c->HexSummaryParams; break;
    case ResultsObjectType::Tank: a = &c->TankSummaryParams; break;
    case ResultsObjectType::OptimizedPipe: a = &c->OptimizedPipeParams; break;
    default: return 0;
  }
  return a->Valid(param) ? (*a)[static_cast<std::size_t>(param)].ArchiveTransient : 0;
}

bool RunResultsFileModel::GetValues(int32_t kind, int16_t param, const std::vector<int32_t>& indexes,
                                    std::vector<double>& values) const {
  if (out_.Pipe == nullptr) return false;
  switch (kind) {
    case ResultsObjectType::Pipe:
    case ResultsObjectType::OptimizedPipe: return GetPipeValuesForResultsFile(*out_.Pipe, kind, param, indexes, values);
    case ResultsObjectType::Junction: {
      OneBased<double> all(static_cast<std::size_t>(std::max(out_.JunctionCount(), 0)));
      for (std::size_t k = 1; k <= all.Count(); ++k) all[k] = NotApplicable();
      GetJunctionOutputValues(out_, all, param, "", 0, false, -1, false);
      values.assign(indexes.size(), NotApplicable());
      for (std::size_t k = 0; k < indexes.size(); ++k)
        if (all.Valid(indexes[k])) values[k] = all[static_cast<std::size_t>(indexes[k])];
      return true;
    }
    case ResultsObjectType::Compressor:
    case ResultsObjectType::Valve:
    case ResultsObjectType::HeatExchanger:
    case ResultsObjectType::Tank: return TypeTableValues(out_, kind, param, indexes, values);
    default: return false;
  }
}

int16_t RunResultsFileModel::OutputSpeciesCount() const {
  const int16_t method = FluidPropertyMethod();
  if (method != 2 && method != 3) return 0;
  return std::max<int16_t>(run_.SpeciesCount, 0);
}

int16_t RunResultsFileModel::OutputSpeciesId(int16_t species) const {
  return run_.SpeciesChempakIds.Valid(species) ? run_.SpeciesChempakIds[static_cast<std::size_t>(species)]
                                               : int16_t{0};
}

bool RunResultsFileModel::GetConcentrationValues(int32_t kind, int16_t param, int16_t species,
                                                 std::vector<double>& values) const {
  if (out_.Pipe == nullptr) return false;
  if (kind == ResultsObjectType::PipeConcentration)
    return GetPipeSpeciesValuesForResultsFile(*out_.Pipe, param, species, values);
  if (kind != ResultsObjectType::JunctionConcentration) return false;
  OneBased<double> v(static_cast<std::size_t>(std::max(out_.JunctionCount(), 0)));
  for (std::size_t k = 1; k <= v.Count(); ++k) v[k] = NotApplicable();
  GetConcentrationColumnValues(*out_.Pipe, v, ResultsObjectType::JunctionConcentration, param, species, 0, -1, false);
  values.assign(v.begin(), v.end());
  return true;
}

void RunResultsFileModel::BindTotals(RunServices& services) {
  services.ResultValues = [this](int32_t kind, int16_t param, const std::vector<int32_t>& indexes,
                                 std::vector<double>& values) {
    if (!GetValues(kind, param, indexes, values)) return false;
    // A rate without a value adds nothing to its total.
    for (double& v : values)
      if (!(v > UndefinedValue(UndefinedKind::NoValue, true))) v = 0.0;
    return true;
  };
}

}  // namespace korvi

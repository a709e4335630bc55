#include "program/results_file_model.h"

#include "output/junctions/junction_output_context.h"
#include "solver/run/run_services.h"
#include "solver/solver_context.h"

namespace korvi {

RunResultsFileModel::RunResultsFileModel(SolverContext& run, JunctionOutputContext& output,
                                         ResultsFileSettings settings)
    : run_(run), out_(output), settings_(std::move(settings)) {}

int16_t RunResultsFileModel::AnalysisType() const { return run_.AnalysisType == 1 ? 1 : 0; }
int16_t RunResultsFileModel::GscAccess() const { return run_.GscAccess; }
const TransientControlRecord& RunResultsFileModel::TransientControl() const { return run_.Run.TransientControl; }
int16_t RunResultsFileModel::FluidPropertyMethod() const { return 1; }
double RunResultsFileModel::CreationDate() const {
  return settings_.CreationDate ? settings_.CreationDate() : TransientOutputModel::CreationDate();
}
int32_t RunResultsFileModel::PipeCount() const { return 0; }
int16_t RunResultsFileModel::PipeNumber(int32_t) const { return 0; }
bool RunResultsFileModel::IsPipeDiscreteOrDependent(int32_t) const { return false; }
int32_t RunResultsFileModel::JunctionCount() const { return 0; }
int16_t RunResultsFileModel::JunctionNumber(int32_t) const { return 0; }
int16_t RunResultsFileModel::JunctionType(int32_t) const { return 0; }
int32_t RunResultsFileModel::ArchiveTransient(int32_t, int16_t) const { return 0; }
bool RunResultsFileModel::GetValues(int32_t, int16_t, const std::vector<int32_t>&, std::vector<double>&) const {
  return false;
}
int16_t RunResultsFileModel::OutputSpeciesCount() const { return 0; }
int16_t RunResultsFileModel::OutputSpeciesId(int16_t) const { return 0; }
bool RunResultsFileModel::GetConcentrationValues(int32_t, int16_t, int16_t, std::vector<double>&) const {
  return false;
}
void RunResultsFileModel::BindTotals(RunServices&) {}

}  // namespace korvi

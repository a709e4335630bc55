// Results of the last run held by a pipe, and its result archive line.

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"

namespace korvi {

double CPipe::OutputConc(int16_t i) const { return conc_.Valid(i) ? conc_[static_cast<size_t>(i)] : 0.0; }

void CPipe::SetOutputConc(int16_t i, double value) {
  if (conc_.Valid(i)) conc_[static_cast<size_t>(i)] = value;
}

double CPipe::GetSavedConc(int16_t i) const {
  return savedConc_.Valid(i) ? savedConc_[static_cast<size_t>(i)] : 0.0;
}

void CPipe::InitializeConcentrations(int16_t numConcentrations) {
  const size_t n = numConcentrations > 0 ? static_cast<size_t>(numConcentrations) : 0;
  conc_ = OneBased<double>(n);
  savedConc_ = OneBased<double>(n);
}

void CPipe::SaveRestoreConcentrations(int32_t action) {
  const size_t n = conc_.Count();
  for (size_t i = 1; i <= n; ++i) {
    switch (action) {
      case 0: savedConc_[i] = conc_[i]; break;
      case 1: conc_[i] = savedConc_[i]; break;
      case 2: savedConc_[i] = 0.0; break;
      default: return;
    }
  }
}

void CPipe::ClearOutput() {
  for (auto& pair : ends_) pair = {0.0, 0.0};
  OutputFlowPipe = 0.0;
}

void CPipe::SetupInitialSolverData(int32_t) {
  OutputFlowPipeSteady = OutputFlowPipe;
  SpecialConditionSolver = specialCondition_;
}

void CPipe::SaveRecentOutputToTempVars() {
  recentFlow_ = OutputFlowPipe;
  recentP1_ = OutputPressureStag(1);
  recentP2_ = OutputPressureStag(2);
  recentT1_ = OutputTemperatureStag(1);
  recentT2_ = OutputTemperatureStag(2);
}

void CPipe::LoadRecentOutputFromTempVars() {
  OutputFlowPipe = recentFlow_;
  SetOutputPressureStag(1, recentP1_);
  SetOutputPressureStag(2, recentP2_);
  SetOutputTemperatureStag(1, recentT1_);
  SetOutputTemperatureStag(2, recentT2_);
}

double CPipe::OutputPipePressureAverage(int16_t sectionNumber) const {
  const double p1 = OutputPressureStag(1), p2 = OutputPressureStag(2);
  if (p1 + p2 == 0.0) return 14.7;
  const int32_t n = wallHT_ ? wallHT_->NumSections() : 0;
  // Without wall sections there is no position along the pipe: the mean.
  if (sectionNumber < 0 || n <= 0) return (p1 + p2) / 2.0;
  return p1 + (p2 - p1) * sectionNumber / (2.0 * n);
}

namespace {
// The eight archived end-value quantities, in archive order.
constexpr int kArchived[] = {0, 1, 2, 3, 4, 5, 6, 7};
}  // namespace

std::string CPipe::ArchiveOutput() const {
  std::string s = IntegerToText(number_) + "," + DoubleToFileText(OutputFlowPipe);
  for (int q : kArchived) s += "," + DoubleToFileText(ends_[q][0]) + "," + DoubleToFileText(ends_[q][1]);
  s += "," + IntegerToText(NumConcentrations());
  for (int i = 1; i <= NumConcentrations(); ++i) s += "," + DoubleToFileText(OutputConc(i));
  s += "," + IntegerToText(ModelStatus) + "," + IntegerToText(ChokeStatus);
  s += ",";
  s += heatTransferModel_ == 0 || !wallHT_ ? std::string("0") : wallHT_->ArchiveOutput();
  return s;
}

void CPipe::UnarchiveOutput(const std::string& archiveString) {
  int32_t pos = 1;
  int16_t status = 0;
  int16_t ignored = 0;
  GetNextIntegerField(archiveString, pos, 0, ignored, status);
  GetNextDoubleField(archiveString, pos, 0, OutputFlowPipe, status);
  for (int q : kArchived) {
    GetNextDoubleField(archiveString, pos, 0, ends_[q][0], status);
    GetNextDoubleField(archiveString, pos, 0, ends_[q][1], status);
  }
  int16_t n = 0;
  GetNextIntegerField(archiveString, pos, 0, n, status);
  // A line that ends before its count keeps no concentrations.
  InitializeConcentrations(n);
  for (int i = 1; i <= n; ++i) {
    double v = 0.0;
    GetNextDoubleField(archiveString, pos, 0, v, status);
    SetOutputConc(i, v);
  }
  GetNextIntegerField(archiveString, pos, 0, ModelStatus, status);
  int16_t choke = static_cast<int16_t>(ChokeStatus);
  GetNextIntegerField(archiveString, pos, 0, choke, status);
  ChokeStatus = choke;
  if (!wallHT_) wallHT_ = std::make_unique<CPipeWallHT>();
  wallHT_->UnarchiveOutput(archiveString, pos);
}

}  // namespace korvi

#pragma once
//! \file
//! \brief The result checks of this folder put into the General section
//! builder's list of checks: each entry builds the check environment from
//! the builder's check context and the run's data given here, and writes
//! through the General page.

#include <string>
#include <vector>

#include "output/driver/checks/check_env.h"
#include "output/driver/checks/local_iteration_checks.h"
#include "output/driver/output_checks.h"

namespace korvi {

class GeneralPage;

//! The sink over the General page (Warnings and General lists, level) and
//! its Output window (Sonic Choking list, tabs, pipe table, time texts).
class PageCheckSink : public CheckSink {
 public:
  explicit PageCheckSink(GeneralPage& page);
  void AddWarningLine(const std::string& line) override;
  std::string LastWarningLine() const override;
  void RaiseWarningLevel(int16_t level) override;
  void AddGeneralLine(const std::string& line) override;
  void ClearSonicChoking() override;
  void AddSonicChokingLine(const std::string& line) override;
  void AddGeneralTab(const std::string& key, const std::string& caption) override;
  void MarkPipeTableColoured() override;
  void ColourPipeCell(int32_t row, int32_t col, uint32_t colour) override;
  std::string TimeText(int32_t step, bool withUnits) const override;

 private:
  GeneralPage& page_;
  FormCheckSink form_;
};

//! What the checks need beyond the builder's context.  Pointers must
//! outlive the bound checks; null services leave their checks silent.
struct CheckBinding {
  SolverContext* Solver = nullptr;
  CheckPropertyServices* Properties = nullptr;
  CheckJunctionServices* Junctions = nullptr;
  CheckFluidSetup Fluid;
  std::string OutputTimeUnits = "seconds";
  //! Local-iteration failures of every step of an extended-time run
  //! (KeepLocalIterationFailuresOfStep); null lists the solver's list.
  const std::vector<TimedLocalIterationFailure>* StepFailures = nullptr;
  //! Pipe ends whose steam state was moved to saturated vapour.
  const std::vector<ClampedPipeEnd>* ForcedSteamStates = nullptr;
};

//! The environment of one check call.
CheckEnv MakeCheckEnv(const OutputCheckContext& ctx, CheckSink& sink, const CheckBinding& binding);

//! Fills every entry of \p checks this folder provides.
void BindOutputChecks(OutputChecks& checks, const CheckBinding& binding);

}  // namespace korvi

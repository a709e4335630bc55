#pragma once
//! \file
//! \brief The run window ("Iterating..."): the iteration counts and
//! out-of-tolerance values, the settings summary, the message list and the
//! buttons Pause/Continue, Cancel, Solution Control, View Output, View
//! Visual Report, History, Help, Accept Optimum and View Optimization
//! Parameters, with the automatic-continuation timer.
//!
//! The window is the run's progress sink (Sink()): its first activation
//! starts the run driver, which yields through the sink; the yields let the
//! GUI process events (at most every 50 ms) and, while the run is paused,
//! wait until Continue or Cancel.  The buttons only set flags and settings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/run_progress.h"
#include "platform/timer.h"

namespace korvi {

struct AnalysisRunEnv;
struct SolutionSummaryTexts;

class IterateForm : public Form {
 public:
  explicit IterateForm(AnalysisRunEnv& env);
  ~IterateForm() override;

  // ---- window state
  bool Cancelled() const { return cancelled_; }
  void SetCancelled(bool v) { cancelled_ = v; }
  bool Paused() const { return paused_; }
  void SetPaused(bool v) { paused_ = v; }
  bool Minimized() const { return minimized_; }
  void SetMinimized(bool v) { minimized_ = v; }
  //! The automatic-continuation timer may act.
  bool UseTimer = false;
  bool RunStarted() const { return runStarted_; }
  //! The window closed itself (batch timer) after a run that ended without
  //! output: no user cancelled it, so a batch goes on with its next entry.
  bool AutoClosed() const { return autoClosed_; }
  std::optional<bool> CancelledFlag() const override { return cancelled_; }

  //! The run driver's view of the window.
  RunProgressSink& Sink();

  //! Adds a line at the end of the message list, keeps it in view, yields.
  void AddProgressMessage(std::string_view text);
  //! Arms the automatic continuation: nothing unless 0 < seconds <= 60.
  void StartTimer(float delaySeconds);
  //! Writes the settings summary into the labels.
  void ApplySummary(const SolutionSummaryTexts& texts);
  //! Lets pending events run (throttled) and waits while paused.
  void YieldToUser();
  //! "Iterating..." or "Optimizing...".
  std::string RunCaption() const;

  // ---- controls
  TextBox TXT_Time{"TXT_Time"};
  Frame FRM_SolverControls{"FRM_SolverControls"};
  Frame FRM_PressureIter{"FRM_PressureIter"}, FRM_FlowIter{"FRM_FlowIter"},
      FRM_TemperatureIter{"FRM_TemperatureIter"}, FRM_ConcIter{"FRM_ConcIter"};
  Label LBL_Pressure{"LBL_Pressure"}, LBL_Flow{"LBL_Flow"}, LBL_Temperature{"LBL_Temperature"},
      LBL_Concentration{"LBL_Concentration"};
  TextBox TXT_Pressure_Iter{"TXT_Pressure_Iter"}, TXT_Pressure_Out_Abs{"TXT_Pressure_Out_Abs"},
      TXT_Pressure_Out_Rel{"TXT_Pressure_Out_Rel"};
  TextBox TXT_Flow_Iter{"TXT_Flow_Iter"}, TXT_Flow_Out_Abs{"TXT_Flow_Out_Abs"}, TXT_Flow_Out_Rel{"TXT_Flow_Out_Rel"};
  TextBox TXT_Temperature_Iter{"TXT_Temperature_Iter"}, TXT_Temperature_Out_Abs{"TXT_Temperature_Out_Abs"},
      TXT_Temperature_Out_Rel{"TXT_Temperature_Out_Rel"};
  TextBox TXT_Concentration_Iter{"TXT_Concentration_Iter"}, TXT_Concentration_Out_Abs{"TXT_Concentration_Out_Abs"},
      TXT_Concentration_Out_Rel{"TXT_Concentration_Out_Rel"};
  Label LBL_Iter{"LBL_Iter"}, LBL_TolAbs{"LBL_TolAbs"}, LBL_TolRel{"LBL_TolRel"};
  Frame FRM_Transient{"FRM_Transient"};
  Label LBL_PercentComplete{"LBL_PercentComplete"};
  Frame FRM_OptIter{"FRM_OptIter"};
  TextBox TXT_Opt_Iter{"TXT_Opt_Iter"}, TXT_Cost{"TXT_Cost"}, TXT_BestCost{"TXT_BestCost"};
  Label LBL_CostHeader{"LBL_CostHeader"}, LBL_BestCostHeader{"LBL_BestCostHeader"}, LBL_Optimization{"LBL_Optimization"};
  ListBox LST_Message{"LST_Message"};
  Label LBL_Solutionheader{"LBL_Solutionheader"}, LBL_Solution{"LBL_Solution"};
  Label LBL_RelaxationHeader{"LBL_RelaxationHeader"}, LBL_Relaxation{"LBL_Relaxation"};
  Label LBL_MaxIterHeader{"LBL_MaxIterHeader"}, LBL_MaxIter{"LBL_MaxIter"};
  Label LBL_TimeHeader{"LBL_TimeHeader"};
  Label LBL_TransientInfoHeader{"LBL_TransientInfoHeader"}, LBL_TransientInfo{"LBL_TransientInfo"};
  Label LBL_OptMethodHeader{"LBL_OptMethodHeader"}, LBL_OptMethod{"LBL_OptMethod"};
  Label LBL_OptObjHeader{"LBL_OptObjHeader"}, LBL_OptObj{"LBL_OptObj"};
  Frame FRM_Buttons{"FRM_Buttons"};
  Button BTN_Pause{"BTN_Pause"}, BTN_Cancel{"BTN_Cancel"}, BTN_SolutionControl{"BTN_SolutionControl"},
      BTN_TransientControl{"BTN_TransientControl"}, BTN_ViewOutput{"BTN_ViewOutput"},
      BTN_ViewVisualResults{"BTN_ViewVisualResults"}, BTN_History{"BTN_History"}, BTN_Help{"BTN_Help"},
      BTN_AcceptOptimum{"BTN_AcceptOptimum"}, BTN_ViewOptCtrl{"BTN_ViewOptCtrl"};
  //! The automatic continuation (interval 5000 ms); null without a clock.
  std::unique_ptr<Timer> TIM_Auto;
  //! Percent shown in the transient bar (0..100).
  double TransientPercent = 0.0;

  // ---- handlers (the buttons call them)
  void PauseClick();
  void CancelClick();
  //! Cancel; \p ask: ask "Are you sure..." when the run has no error code.
  void CancelRun(bool ask);
  void SolutionControlClick();
  void AcceptOptimumClick();
  void ViewOutputClick();
  void ViewVisualResultsClick();
  void HistoryClick();
  void HelpClick();
  void ViewOptCtrlClick();
  void TimerTick();

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnKeyDown(int& key, int shift) override;
  void OnUnload(bool& cancel) override;

 private:
  class SinkAdapter;
  void ColourToleranceBoxes();
  void DisablePauseButtons();
  void LeaveForResults(int16_t requested);
  void SetPointer(int kind);

  AnalysisRunEnv& env_;
  std::unique_ptr<SinkAdapter> sink_;
  bool cancelled_ = false;
  bool paused_ = false;
  bool minimized_ = false;
  bool runStarted_ = false;
  bool autoClosed_ = false;
  int64_t lastPumpMs_ = -1000;
};

}  // namespace korvi

#pragma once
//! \file
//! \brief The Output window (primary window 3) as a toolkit-neutral form: its
//! three tab-strip sections (General, Pipes, Junctions) with the lists and
//! grids that lie on them, the pipe internal chooser, the time-step bar, the
//! section layout for the Show choice, the selected-tab switching, the time
//! text of a stored step and the print-format tables that printing walks.
//!
//! The tables are filled by the output builders; this form only holds,
//! places, shows and clears them.  A Qt view is the generic form host.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/transient_control.h"
#include "output/window/output_layout.h"
#include "output/window/transient_files.h"
#include "platform/controls/basic.h"
#include "platform/controls/lists.h"
#include "platform/controls/tab_control.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace korvi {

class UnitConverter;

//! What the Output window reads of the main window and the run.
struct OutputWindowEnvironment {
  //! List index of the Show combo (tool 417 of the "Output" band); -1 none.
  int ShowComboIndex = 0;
  //! The main window is minimized.
  bool MainWindowMinimized = false;
  //! 0 "Both Steady and Transient", 1 "Steady Only".
  int16_t AnalysisType = 1;
  //! Screen twips per pixel.
  double TwipsPerPixelX = 15.0;
  double TwipsPerPixelY = 15.0;
  //! Measures texts for column widths (null: fixed metrics).
  const TextMeasure* Measure = nullptr;
  //! The extended-time control of the run shown.
  TransientControlRecord TransientControl;
  //! The output time format ("seconds", ... or a clock code "1" to "3") and
  //! its derived display settings.
  std::string TimeFormat = "seconds";
  TimeDisplaySettings TimeDisplay;
  //! Converts seconds to the time unit; null shows seconds.
  const UnitConverter* Units = nullptr;
};

//! One entry of a print-format table: the section's name (its tab key),
//! whether it is printed and its control type (0 none, 1 list, 2 grid).
struct PrintFormatItem {
  std::string Name;
  bool Use = true;
  int32_t ControlType = 2;
};

//! The section kinds of the print-format tables.
namespace printsection {
inline constexpr int16_t General = 0;
inline constexpr int16_t Pipe = 1;
inline constexpr int16_t Junction = 2;
inline constexpr int16_t Special = 3;
}  // namespace printsection

//! What GetOutputControl hands out for a section.
struct OutputSectionControl {
  ListBox* List = nullptr;
  korvi::Grid* Grid = nullptr;
  TabControl* Strip = nullptr;
  //! General 0: the output reference text; pipe 2: every pipe's internal table.
  bool Special = false;
};

//! Fills the optimization summary list for special section 0..3 and returns
//! it (the optimization summary window); null: no list.
using OptimizationSummaryFiller = std::function<ListBox*(int16_t index)>;

class OutputForm : public Form {
 public:
  OutputForm();
  ~OutputForm() override;

  // ---- controls (names as the output builders use them)
  TabControl TBS_OutputGeneral{"TBS_OutputGeneral"};
  TabControl TBS_OutputPipes{"TBS_OutputPipes"};
  TabControl TBS_OutputJunctions{"TBS_OutputJunctions"};
  ListBox LST_GeneralOutput{"LST_GeneralOutput"};
  ListBox LST_GeneralWarnings{"LST_GeneralWarnings"};
  ListBox LST_SonicChoking{"LST_SonicChoking"};
  ListBox LST_EventMessagesByJct{"LST_EventMessagesByJct"};
  ListBox LST_EventMessagesByTime{"LST_EventMessagesByTime"};
  Grid GRD_CostReport{"GRD_CostReport"};
  Grid GRD_GSCVariables{"GRD_GSCVariables"};
  Grid GRD_GSCGoals{"GRD_GSCGoals"};
  Grid GRD_PipeOutput{"GRD_PipeOutput"};
  Grid GRD_TransientPipeOutput{"GRD_TransientPipeOutput"};
  Grid GRD_PipeInternal{"GRD_PipeInternal"};
  Grid GRD_PipeComposition{"GRD_PipeComposition"};
  Grid GRD_PipeConstraints{"GRD_PipeConstraints"};
  Grid GRD_PipeHeatTransfer{"GRD_PipeHeatTransfer"};
  Grid GRD_PipeOptOutput{"GRD_PipeOptOutput"};
  Grid GRD_PipeDBSource{"GRD_PipeDBSource"};
  Grid GRD_JunctionLoss{"GRD_JunctionLoss"};
  Grid GRD_JunctionTransient{"GRD_JunctionTransient"};
  Grid GRD_JctComposition{"GRD_JctComposition"};
  Grid GRD_JunctionDBSource{"GRD_JunctionDBSource"};
  ComboBox CMB_PipeInternal{"CMB_PipeInternal"};
  Frame PIC_TimeStep{"PIC_TimeStep"};
  Label LBL_TimeStep{"LBL_TimeStep"};
  Slider SLD_TimeStep{"SLD_TimeStep"};
  Label LBL_Directions{"LBL_Directions"};

  //! Member \p k (1..11) of the summary grid array; null for another index.
  Grid* GRD_Summary(int k) const;
  //! Member \p k (0, 9, 17) of the junction constraint grid array; null for another.
  Grid* GRD_JctConstraints(int k) const;
  //! Member \p k of the junction output grid array: 0 the all-junction
  //! table, t a junction type the program offers; null for another.
  Grid* GRD_JunctionOutput(int k) const;
  //! Button \p k (0..3) of the time-step bar; null for another index.
  Button* BTN_TimeStep(int k) const;

  // ---- grid tags (the output writers put them in the Tag of the grid they
  // fill; the quick graph and printing tell the tables by them)
  static std::string GridTagPipe() { return "Pipe Output"; }
  static std::string GridTagPipeInternal() { return "Internal Pipe Results"; }
  static std::string GridTagPipeTransient() { return "Pipe Transient"; }
  static std::string GridTagPipeComposition() { return "Pipe Composition"; }
  static std::string GridTagPipeHeatTransfer() { return "Pipe Heat Transfer"; }
  static std::string GridTagPipeOptimization() { return "Pipe Optimization"; }
  static std::string GridTagPipeConstraints() { return "Pipe Constraints"; }
  static std::string GridTagPipeDatabaseSource() { return "Pipe Database Source"; }
  static std::string GridTagJct() { return "Junction Output"; }
  static std::string GridTagJctTransient() { return "Junction Transient"; }
  static std::string GridTagJctComposition() { return "Junction Composition"; }
  static std::string GridTagJctOptimization() { return "Junction Optimization"; }
  static std::string GridTagJctConstraints() { return "Junction Constraints"; }
  static std::string GridTagJctDatabaseSource() { return "Junction Database Source"; }
  static std::string GridTagJctMultiLoss() { return "Junction Losses"; }
  //! The type's display name and " Output" for a type the program offers;
  //! empty for any other number.
  static std::string GridTagJctAll(int16_t jctType);
  //! The tag of summary grid \p k (1..8); empty for 9..11 and outside 1..11.
  static std::string GridTagSummary(int16_t k);

  // ---- environment
  const OutputWindowEnvironment& Environment() const { return env_; }
  OutputWindowEnvironment& Environment() { return env_; }

  // ---- layout
  //! Lays the window out for the current Show choice: nothing while the
  //! window is minimized; afterwards a pipe output table or all-junction
  //! table of at most one row or column is hidden.
  void ArrangeOutputGrids();
  //! Shows the sections flagged, places them and their tables and brings the
  //! selected tab's table of each to the front (nothing while the main window
  //! is minimized).
  void LayoutOutputSections(bool showGeneral, bool showPipes, bool showJunctions);
  //! The table of the selected General tab in front, the other summary,
  //! cost and goal-seek grids hidden.
  void ShowSelectedGeneralTab();
  //! The table named by the selected Pipes tab's tag in front.
  void ShowSelectedPipeTab();
  //! The table named by the selected Junctions tab's tag in front.
  void ShowSelectedJunctionTab();
  //! Width in twips that column \p col of \p grid needs in this window's font.
  float GetGridColumnWidth(const Grid& grid, int16_t col, bool headerOnly) const;

  // ---- contents
  //! Empties and hides the tables of an area: 0 all, 1 General, 2 Pipes,
  //! 3 Junctions.  The cleared areas' tab strips lose their tabs.
  void ClearOutputFormCtrls(int area);
  //! The directions shown while there is no output (true), or hidden.
  //! \p multiScenario: several scenarios are displayed.
  void ShowLabelDirections(bool state, bool multiScenario = false);
  //! The numbers of the pipes shown in output, ascending, each with its
  //! index as item data; the first is selected.  No pipe hides the chooser.
  void FillPipeNumbers(const std::vector<std::pair<int32_t, int32_t>>& numberAndIndex);
  //! Widens the time-step label to the widest "Time: " text of the stored
  //! steps, in the label's font, plus 10 pixels.  \p prefix is the
  //! translated "Time" and ": ".
  void SizeTimeStepLabel(const std::string& prefix = "Time: ");
  //! The time text of stored step \p step, with the unit name when asked.
  std::string CurrentTimeText(int32_t step, bool showUnits) const;
  //! The extended-time step whose values the output writers show.
  int32_t CurrentStep = 0;
  //! Highest warning level of the results shown: only ever raised, 0 after
  //! load and after ClearWarningLevel.
  int16_t WarningLevel() const { return warningLevel_; }
  void RaiseWarningLevel(int16_t level) {
    if (level > warningLevel_) warningLevel_ = level;
  }
  void ClearWarningLevel() { warningLevel_ = 0; }

  // ---- printing
  bool PrintModelDataExtra = false;
  bool PrintSectionNewPage() const { return printSectionNewPage_; }
  void SetPrintSectionNewPage(bool v) { printSectionNewPage_ = v; }
  bool PrintIgnoreEmpty() const { return printIgnoreEmpty_; }
  void SetPrintIgnoreEmpty(bool v) { printIgnoreEmpty_ = v; }
  int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
  int16_t Orientation = 0, PaperSize = 0, PaperBin = 0;
  std::string DeviceName;

  int16_t NumPrintFormat(int16_t kind) const;
  //! The table of a section kind (empty for another kind).
  const std::vector<PrintFormatItem>& PrintFormats(int16_t kind) const;
  std::string PrintFormatName(int16_t kind, int16_t index) const;
  int32_t PrintFormatControlType(int16_t kind, int16_t index) const;
  bool PrintFormatUse(int16_t kind, int16_t index) const;
  void SetPrintFormatUse(int16_t kind, int16_t index, bool use);
  //! Clears the new-page option and the model-data flag; the Use flags and
  //! the ignore-empty option stay.
  void ClearAllOutputPrintOptions();
  //! The control of section \p index of kind \p kind; an index the table does
  //! not name gives only the strip.  Special sections ask \p summary.
  OutputSectionControl GetOutputControl(int16_t kind, int16_t index,
                                        const OptimizationSummaryFiller& summary = {}) const;

 protected:
  void OnResize() override;

 private:
  struct Sizes;
  void SetupPrintFormats();
  //! Control of a tag of the Pipes section (and the chooser for -1).
  std::vector<Control*> PipeTagControls(int tag) const;
  std::vector<Control*> JunctionTagControls(int tag) const;
  std::vector<Control*> GeneralTables() const;
  std::vector<Grid*> PipeGrids() const;
  static int SelectedTab(const TabControl& strip);
  static void Front(Control& c);

  OutputWindowEnvironment env_;
  std::map<int, std::unique_ptr<Grid>> summary_;
  std::map<int, std::unique_ptr<Grid>> jctConstraints_;
  std::map<int, std::unique_ptr<Grid>> jctOutput_;
  std::vector<std::unique_ptr<Button>> timeButtons_;
  std::vector<PrintFormatItem> printGeneral_, printPipe_, printJunction_, printSpecial_;
  bool printSectionNewPage_ = false;
  bool printIgnoreEmpty_ = false;
  int16_t warningLevel_ = 0;
};

}  // namespace korvi

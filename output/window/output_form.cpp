#include "output/window/output_form.h"

#include <algorithm>
#include <cmath>

#include "common/support/time_formats.h"
#include "common/text/display_text.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr int kSummaryCount = 11;
constexpr int kJctConstraintMembers[] = {0, 9, 17};

const std::vector<PrintFormatItem> kNoFormats;

std::unique_ptr<Grid> HiddenGrid(const std::string& name, int index, const std::string& tag) {
  auto g = std::make_unique<Grid>(name, index);
  g->SetTag(tag);
  g->SetVisible(false);
  return g;
}

}  // namespace

OutputForm::OutputForm() : Form("OutputForm") {
  SetCaption("Output");
  SetMdiChild(true);
  for (int k = 1; k <= kSummaryCount; ++k) summary_[k] = HiddenGrid("GRD_Summary", k, GridTagSummary(int16_t(k)));
  for (int k : kJctConstraintMembers)
    jctConstraints_[k] = HiddenGrid("GRD_JctConstraints", k, k == 0 ? std::string() : std::to_string(-300 - k));
  jctOutput_[0] = HiddenGrid("GRD_JunctionOutput", 0, {});
  for (int16_t t : AvailableJctTypes()) jctOutput_[t] = HiddenGrid("GRD_JunctionOutput", t, std::to_string(t + 300));
  for (int k = 0; k <= 3; ++k) timeButtons_.push_back(std::make_unique<Button>("BTN_TimeStep", k));

  for (Control* c : std::initializer_list<Control*>{&TBS_OutputGeneral, &TBS_OutputPipes, &TBS_OutputJunctions,
                                                    &LST_GeneralOutput, &LST_GeneralWarnings, &LST_SonicChoking,
                                                    &LST_EventMessagesByJct, &LST_EventMessagesByTime})
    AddControl(*c);
  for (auto& [k, g] : summary_) AddControl(*g);
  for (Grid* g : {&GRD_CostReport, &GRD_GSCVariables, &GRD_GSCGoals}) AddControl(*g);
  for (Grid* g : PipeGrids()) AddControl(*g);
  AddControl(CMB_PipeInternal);
  for (Grid* g : {&GRD_JunctionLoss, &GRD_JunctionTransient, &GRD_JctComposition, &GRD_JunctionDBSource})
    AddControl(*g);
  for (auto& [k, g] : jctConstraints_) AddControl(*g);
  for (auto& [k, g] : jctOutput_) AddControl(*g);
  AddControl(PIC_TimeStep);
  LBL_TimeStep.SetCaption("Time: ");
  for (Control* c : std::initializer_list<Control*>{&LBL_TimeStep, &SLD_TimeStep}) {
    c->SetContainer(&PIC_TimeStep);
    AddControl(*c);
  }
  for (auto& b : timeButtons_) {
    b->SetContainer(&PIC_TimeStep);
    AddControl(*b);
  }
  AddControl(LBL_Directions);

  LST_GeneralWarnings.SetTag("588");
  GRD_PipeOutput.SetTag(GridTagPipe());
  GRD_PipeInternal.SetTag(GridTagPipeInternal());
  GRD_TransientPipeOutput.SetTag(GridTagPipeTransient());
  GRD_PipeComposition.SetTag(GridTagPipeComposition());
  GRD_PipeHeatTransfer.SetTag(GridTagPipeHeatTransfer());
  GRD_PipeOptOutput.SetTag(GridTagPipeOptimization());
  GRD_PipeConstraints.SetTag(GridTagPipeConstraints());
  GRD_PipeDBSource.SetTag(GridTagPipeDatabaseSource());
  GRD_JunctionLoss.SetTag(GridTagJctMultiLoss());
  GRD_JunctionTransient.SetTag(GridTagJctTransient());
  GRD_JctComposition.SetTag(GridTagJctComposition());
  GRD_JunctionDBSource.SetTag(GridTagJctDatabaseSource());

  SetupPrintFormats();
  ClearOutputFormCtrls(0);
}

OutputForm::~OutputForm() = default;

Grid* OutputForm::GRD_Summary(int k) const {
  auto it = summary_.find(k);
  return it == summary_.end() ? nullptr : it->second.get();
}
Grid* OutputForm::GRD_JctConstraints(int k) const {
  auto it = jctConstraints_.find(k);
  return it == jctConstraints_.end() ? nullptr : it->second.get();
}
Grid* OutputForm::GRD_JunctionOutput(int k) const {
  auto it = jctOutput_.find(k);
  return it == jctOutput_.end() ? nullptr : it->second.get();
}
Button* OutputForm::BTN_TimeStep(int k) const {
  return k >= 0 && k < static_cast<int>(timeButtons_.size()) ? timeButtons_[static_cast<size_t>(k)].get() : nullptr;
}

std::string OutputForm::GridTagJctAll(int16_t jctType) {
  if (!IsJctTypeAvailable(jctType)) return {};
  return GetJctTypeName(jctType) + " Output";
}

std::string OutputForm::GridTagSummary(int16_t k) {
  static const char* const tags[] = {"Compressor/Fan Summary", "Compressor/Fan Transient", "Valve Summary",
                                     "Valve Transient",        "Heat Exchanger Summary",   "Heat Exchanger Transient",
                                     "Tank Summary",           "Tank Transient"};
  return k >= 1 && k <= 8 ? tags[k - 1] : std::string();
}

// ================================================================ layout

std::vector<Control*> OutputForm::GeneralTables() const {
  std::vector<Control*> out = {const_cast<ListBox*>(&LST_GeneralOutput), const_cast<ListBox*>(&LST_GeneralWarnings),
                               const_cast<ListBox*>(&LST_SonicChoking)};
  for (const auto& [k, g] : summary_) out.push_back(g.get());
  out.push_back(const_cast<Grid*>(&GRD_CostReport));
  out.push_back(const_cast<Grid*>(&GRD_GSCVariables));
  out.push_back(const_cast<Grid*>(&GRD_GSCGoals));
  return out;
}

std::vector<Grid*> OutputForm::PipeGrids() const {
  auto* self = const_cast<OutputForm*>(this);
  return {&self->GRD_PipeOutput,      &self->GRD_TransientPipeOutput, &self->GRD_PipeInternal,
          &self->GRD_PipeComposition, &self->GRD_PipeConstraints,     &self->GRD_PipeHeatTransfer,
          &self->GRD_PipeOptOutput,   &self->GRD_PipeDBSource};
}

std::vector<Control*> OutputForm::PipeTagControls(int tag) const {
  std::vector<Control*> out;
  for (const std::string& name : PipeTablesForTag(tag))
    if (Control* c = FindControl(name)) out.push_back(c);
  return out;
}

std::vector<Control*> OutputForm::JunctionTagControls(int tag) const {
  auto* self = const_cast<OutputForm*>(this);
  if (tag <= -300) {
    if (Grid* g = GRD_JctConstraints(std::abs(tag + 300))) return {g};
    return {};
  }
  if (tag >= 0) {
    if (Grid* g = GRD_JunctionOutput(tag)) return {g};
    return {};
  }
  switch (tag) {
    case -1: return {&self->GRD_JunctionLoss};
    case -2: return {&self->GRD_JctComposition};
    case -5: return {&self->GRD_JunctionDBSource};
    case -7: return {&self->GRD_JunctionTransient};
    default: return {};
  }
}

int OutputForm::SelectedTab(const TabControl& strip) {
  if (strip.Tabs() <= 0) return -1;
  return strip.Tab() >= 0 && strip.Tab() < strip.Tabs() ? strip.Tab() : 0;
}

void OutputForm::Front(Control& c) {
  c.SetVisible(true);
  c.ZOrder(0);
}

void OutputForm::ArrangeOutputGrids() {
  if (WindowState() == 1) return;
  const OutputSections shown = SectionsForShowIndex(env_.ShowComboIndex);
  LayoutOutputSections(shown.General, shown.Pipes, shown.Junctions);
  if (GRD_PipeOutput.Cols() <= 1 || GRD_PipeOutput.Rows() <= 1) GRD_PipeOutput.SetVisible(false);
  Grid& all = *GRD_JunctionOutput(0);
  if (all.Cols() <= 1 || all.Rows() <= 1) all.SetVisible(false);
}

void OutputForm::LayoutOutputSections(bool showGeneral, bool showPipes, bool showJunctions) {
  if (env_.MainWindowMinimized) return;
  const bool barWanted = env_.AnalysisType == 0;
  OutputSections shown;
  shown.General = showGeneral;
  shown.Pipes = showPipes;
  shown.Junctions = showJunctions;
  if (shown.Count() == 0) return;
  const OutputSectionLayout layout = korvi::LayoutOutputSections(shown, ScaleWidth(), ScaleHeight(), env_.TwipsPerPixelX,
                                                                 env_.TwipsPerPixelY, barWanted);

  // Visibility first, before anything moves.
  TBS_OutputGeneral.SetVisible(showGeneral);
  for (Control* c : GeneralTables()) c->SetVisible(showGeneral);
  TBS_OutputPipes.SetVisible(showPipes);
  for (int i = 0; i < TBS_OutputPipes.Tabs(); ++i)
    for (Control* c : PipeTagControls(static_cast<int>(TextToInteger(TBS_OutputPipes.TabTag(i))))) c->SetVisible(showPipes);
  TBS_OutputJunctions.SetVisible(showJunctions);
  for (int i = 0; i < TBS_OutputJunctions.Tabs(); ++i)
    for (Control* c : JunctionTagControls(static_cast<int>(TextToInteger(TBS_OutputJunctions.TabTag(i)))))
      c->SetVisible(showJunctions);
  PIC_TimeStep.SetVisible(barWanted);
  if (barWanted) {
    LBL_TimeStep.SetVisible(true);
    SLD_TimeStep.SetVisible(true);
    for (auto& b : timeButtons_) b->SetVisible(true);
  }

  auto place = [](TabControl& strip, const OutputRect& r, const std::vector<Control*>& tables) {
    strip.Move(r.Left, r.Top, r.Width, r.Height);
    for (Control* c : tables)
      c->Move(strip.Left() + strip.ClientLeft(), strip.Top() + strip.ClientTop(), strip.ClientWidth(),
              strip.ClientHeight());
  };
  if (showGeneral) {
    place(TBS_OutputGeneral, layout.General, GeneralTables());
    ShowSelectedGeneralTab();
  }
  if (showPipes) {
    std::vector<Control*> grids;
    for (Grid* g : PipeGrids()) grids.push_back(g);
    place(TBS_OutputPipes, layout.Pipes, grids);
    // The chooser lies over the internal table's top-left cell.
    GRD_PipeInternal.SetRow(0);
    GRD_PipeInternal.SetCol(0);
    const auto px = static_cast<Twips>(std::lround(env_.TwipsPerPixelX));
    const auto py = static_cast<Twips>(std::lround(env_.TwipsPerPixelY));
    const Twips cellWidth = GRD_PipeInternal.Cols() > 0 ? static_cast<Twips>(GRD_PipeInternal.ColWidth(0)) : 0;
    CMB_PipeInternal.Move(GRD_PipeInternal.Left() + 2 * px, GRD_PipeInternal.Top() + 2 * py, cellWidth,
                          CMB_PipeInternal.Height());
    ShowSelectedPipeTab();
  }
  if (showJunctions) {
    std::vector<Control*> tables = {&GRD_JunctionLoss, &GRD_JunctionTransient, &GRD_JctComposition,
                                    &GRD_JunctionDBSource};
    for (int i = 0; i < TBS_OutputJunctions.Tabs(); ++i) {
      const auto tag = static_cast<int>(TextToInteger(TBS_OutputJunctions.TabTag(i)));
      if (tag <= -300)
        if (Grid* g = GRD_JctConstraints(std::abs(tag + 300))) tables.push_back(g);
    }
    for (auto& [t, g] : jctOutput_) tables.push_back(g.get());
    place(TBS_OutputJunctions, layout.Junctions, tables);
    ShowSelectedJunctionTab();
  }
  if (barWanted) {
    const OutputRect& r = layout.TimeBar;
    PIC_TimeStep.Move(r.Left, r.Top, r.Width, r.Height);
  }
}

void OutputForm::ShowSelectedGeneralTab() {
  if (!TBS_OutputGeneral.Visible()) return;
  const int tab = SelectedTab(TBS_OutputGeneral);
  if (tab < 0) return;
  for (auto& [k, g] : summary_) g->SetVisible(false);
  for (Grid* g : {&GRD_CostReport, &GRD_GSCVariables, &GRD_GSCGoals}) g->SetVisible(false);
  const std::string key = UpperCase1252(TBS_OutputGeneral.TabKey(tab));
  Control* table = nullptr;
  if (key == "GENERAL") table = &LST_GeneralOutput;
  else if (key == "WARNINGS") table = &LST_GeneralWarnings;
  else if (key == "SONIC CHOKING") table = &LST_SonicChoking;
  else if (key == "JUNCTION DELTAS") table = GRD_Summary(9);
  else if (key == "SOLUTION BALANCE SUMMARY") table = GRD_Summary(11);
  else if (key == "COST REPORT") table = &GRD_CostReport;
  else if (key == "GSC VARIABLES") table = &GRD_GSCVariables;
  else if (key == "GSC GOALS") table = &GRD_GSCGoals;
  else {
    for (int k = 1; k <= 8 && !table; ++k)
      if (key == UpperCase1252(GridTagSummary(int16_t(k)))) table = GRD_Summary(k);
  }
  if (table) Front(*table);
}

void OutputForm::ShowSelectedPipeTab() {
  if (!TBS_OutputPipes.Visible()) return;
  const int tab = SelectedTab(TBS_OutputPipes);
  if (tab < 0) return;
  const auto tag = static_cast<int>(TextToInteger(TBS_OutputPipes.TabTag(tab)));
  if (tag < -7 || tag > 0) return;  // names nothing
  for (Control* c : PipeTagControls(tag)) Front(*c);
}

void OutputForm::ShowSelectedJunctionTab() {
  if (!TBS_OutputJunctions.Visible()) return;
  const int tab = SelectedTab(TBS_OutputJunctions);
  if (tab < 0) return;
  const auto tag = static_cast<int>(TextToInteger(TBS_OutputJunctions.TabTag(tab)));
  for (Control* c : JunctionTagControls(tag)) Front(*c);
}

float OutputForm::GetGridColumnWidth(const Grid& grid, int16_t col, bool headerOnly) const {
  static const FixedMetrics fixed;
  const TextMeasure& measure = env_.Measure ? *env_.Measure : fixed;
  return korvi::GetGridColumnWidth(grid, col, headerOnly, measure, Font());
}

void OutputForm::OnResize() {
  if (WindowState() != 1) ShowLabelDirections(LBL_Directions.Visible());
}

// ================================================================ contents

void OutputForm::ClearOutputFormCtrls(int area) {
  const bool all = area == 0;
  if (all || area == 1) {
    TBS_OutputGeneral.SetVisible(false);
    LST_GeneralOutput.Clear();
    LST_GeneralOutput.SetVisible(false);
    for (ListBox* l : {&LST_GeneralWarnings, &LST_SonicChoking, &LST_EventMessagesByJct, &LST_EventMessagesByTime})
      l->SetVisible(false);
    LST_GeneralWarnings.Clear();
    LST_EventMessagesByJct.Clear();
    LST_EventMessagesByTime.Clear();
    for (auto& [k, g] : summary_) g->SetVisible(false);
    for (Grid* g : {&GRD_GSCVariables, &GRD_GSCGoals, &GRD_CostReport}) g->SetVisible(false);
    ShowLabelDirections(true);
  }
  if (all || area == 2) {
    while (TBS_OutputPipes.Tabs() > 0) TBS_OutputPipes.RemoveTab(TBS_OutputPipes.Tabs() - 1);
    TBS_OutputPipes.SetVisible(false);
    for (Grid* g : PipeGrids()) g->SetVisible(false);
    CMB_PipeInternal.SetVisible(false);
    for (Grid* g : {&GRD_PipeOutput, &GRD_PipeComposition, &GRD_PipeOptOutput}) g->SetRows(1);
  }
  if (all || area == 3) {
    while (TBS_OutputJunctions.Tabs() > 0) TBS_OutputJunctions.RemoveTab(TBS_OutputJunctions.Tabs() - 1);
    TBS_OutputJunctions.SetVisible(false);
    for (auto& [t, g] : jctOutput_) {
      g->SetVisible(false);
      g->SetRows(1);
    }
    GRD_JunctionTransient.SetVisible(false);
    GRD_JunctionLoss.SetVisible(false);
    GRD_JctComposition.SetVisible(false);
    GRD_JctComposition.SetRows(1);
    for (auto& [k, g] : jctConstraints_) g->SetVisible(false);
    GRD_JunctionDBSource.SetVisible(false);
  }
  PIC_TimeStep.SetVisible(false);
}

void OutputForm::ShowLabelDirections(bool state, bool multiScenario) {
  if (!state) {
    LBL_Directions.SetVisible(false);
    LBL_Directions.SetTop(-500);
    return;
  }
  const std::string first =
      "To see output first complete the Checklist then choose Run Model from the Analysis Menu or toolbar.";
  if (multiScenario) {
    LBL_Directions.SetCaption(first +
                              "\r\n\r\nWhen multiple scenarios are displayed the current scenario must be run and have "
                              "valid output.\r\nPlease run the current scenario or switch to one of the scenarios "
                              "for which output is available.");
    LBL_Directions.SetTop(Height() / 4);
  } else {
    LBL_Directions.SetCaption(first);
    LBL_Directions.SetTop(120);
  }
  LBL_Directions.SetWidth(static_cast<Twips>(0.8 * Width()));
  LBL_Directions.SetVisible(true);
}

void OutputForm::FillPipeNumbers(const std::vector<std::pair<int32_t, int32_t>>& numberAndIndex) {
  auto sorted = numberAndIndex;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  CMB_PipeInternal.Clear();
  if (sorted.empty()) {
    CMB_PipeInternal.SetVisible(false);
    return;
  }
  for (const auto& [number, index] : sorted) {
    CMB_PipeInternal.AddItem(std::to_string(number));
    CMB_PipeInternal.SetItemData(CMB_PipeInternal.ListCount() - 1, index);
  }
  CMB_PipeInternal.SetListIndex(0);
}

void OutputForm::SizeTimeStepLabel(const std::string& prefix) {
  static const FixedMetrics fixed;
  const TextMeasure& measure = env_.Measure ? *env_.Measure : fixed;
  const FontSpec font = LBL_TimeStep.Font();
  const float width = TimeStepLabelWidth(
      env_.TransientControl,
      [&](int32_t step) { return static_cast<float>(measure.TextWidth(prefix + CurrentTimeText(step, true), font)); },
      env_.TwipsPerPixelX);
  LBL_TimeStep.SetWidth(static_cast<Twips>(std::lround(width)));
}

std::string OutputForm::CurrentTimeText(int32_t step, bool showUnits) const {
  const TransientControlRecord& tc = env_.TransientControl;
  const float t = tc.TimeStepInternal * static_cast<float>(step) + tc.StartTimeInternal;
  const int16_t format = env_.TimeDisplay.TimeFormatIndex;
  if (format >= 1 && format <= 3)
    return FormatElapsedTime(t, format >= 2, format == 3, -10, tc.StopTimeInternal);
  const float factor = env_.Units ? env_.Units->SecondsToTimeFactor(env_.TimeFormat) : 1.0f;
  std::string text = FormatNumberPattern(static_cast<double>(t * factor), env_.TimeDisplay.TimeNumberFormat);
  TrimTrailingZeros(text, true);
  if (showUnits) text += " " + env_.TimeFormat;
  return text;
}

// ================================================================ printing

void OutputForm::SetupPrintFormats() {
  printGeneral_ = {{"Model Reference Information", true, 0},
                   {"General", true, 1},
                   {"Warnings", true, 1},
                   {"Sonic Choking", true, 1},
                   {"Compressor/Fan Summary", true, 2},
                   {"Compressor/Fan Transient", true, 2},
                   {"Valve Summary", true, 2},
                   {"Valve Transient", true, 2},
                   {"Heat Exchanger Summary", true, 2},
                   {"Heat Exchanger Transient", true, 2},
                   {"Tank Summary", true, 2},
                   {"Tank Transient", true, 2},
                   {"Junction Deltas", true, 2},
                   {"Junction Deltas Transient", true, 2},
                   {"Solution Balance Summary", true, 2},
                   {"Cost Report", true, 2},
                   {"Event Messages By Jct", true, 1},
                   {"Event Messages By Time", true, 1},
                   {"GSC Variables", true, 2},
                   {"GSC Goals", true, 2}};
  printPipe_ = {{"Pipe Output Table", true, 2},
                {"Internal Pipe Results Table (Currently Displayed Only)", false, 2},
                {"Internal Pipe Results Table (All Pipes)", false, 2},
                {"Pipe Transient Results", false, 2},
                {"Pipe Optimized Output Table", true, 2},
                {"Pipe Constraints", true, 2},
                {"Database Sources", true, 2},
                {"Composition", false, 2},
                {"Pipe Heat Transfer Table", false, 2}};
  printJunction_ = {{"All Junction Table", true, 2}, {"Junction Loss Table", true, 2},
                    {"Junction Transient Data", false, 2}, {"Comp Constraints", true, 2},
                    {"CV Constraints", true, 2},     {"Jct Constraints", true, 2},
                    {"Database Sources", true, 2},   {"Composition", false, 2}};
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) printJunction_.push_back({GetJctTypeName(t) + " Table", false, 2});
  printSpecial_ = {{"Constraint Set Summary", false, 1},
                   {"Range Set Summary", false, 1},
                   {"Linking Summary", false, 1},
                   {"Cost Database Summary", false, 1}};
}

const std::vector<PrintFormatItem>& OutputForm::PrintFormats(int16_t kind) const {
  switch (kind) {
    case printsection::General: return printGeneral_;
    case printsection::Pipe: return printPipe_;
    case printsection::Junction: return printJunction_;
    case printsection::Special: return printSpecial_;
    default: return kNoFormats;
  }
}

int16_t OutputForm::NumPrintFormat(int16_t kind) const { return static_cast<int16_t>(PrintFormats(kind).size()); }

std::string OutputForm::PrintFormatName(int16_t kind, int16_t index) const {
  const auto& t = PrintFormats(kind);
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)].Name : std::string();
}

int32_t OutputForm::PrintFormatControlType(int16_t kind, int16_t index) const {
  const auto& t = PrintFormats(kind);
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)].ControlType : 0;
}

bool OutputForm::PrintFormatUse(int16_t kind, int16_t index) const {
  const auto& t = PrintFormats(kind);
  return index >= 0 && index < static_cast<int>(t.size()) && t[static_cast<size_t>(index)].Use;
}

void OutputForm::SetPrintFormatUse(int16_t kind, int16_t index, bool use) {
  auto& t = const_cast<std::vector<PrintFormatItem>&>(PrintFormats(kind));
  if (index >= 0 && index < static_cast<int>(t.size())) t[static_cast<size_t>(index)].Use = use;
}

void OutputForm::ClearAllOutputPrintOptions() {
  printSectionNewPage_ = false;
  PrintModelDataExtra = false;
}

OutputSectionControl OutputForm::GetOutputControl(int16_t kind, int16_t index,
                                                  const OptimizationSummaryFiller& summary) const {
  auto* self = const_cast<OutputForm*>(this);
  OutputSectionControl out;
  switch (kind) {
    case printsection::General:
      out.Strip = &self->TBS_OutputGeneral;
      if (index == 0) out.Special = true;
      else if (index == 1) out.List = &self->LST_GeneralOutput;
      else if (index == 2) out.List = &self->LST_GeneralWarnings;
      else if (index == 3) out.List = &self->LST_SonicChoking;
      else if (index >= 4 && index <= 14) out.Grid = GRD_Summary(index - 3);
      else if (index == 15) out.Grid = &self->GRD_CostReport;
      else if (index == 16) out.List = &self->LST_EventMessagesByJct;
      else if (index == 17) out.List = &self->LST_EventMessagesByTime;
      else if (index == 18) out.Grid = &self->GRD_GSCVariables;
      else if (index == 19) out.Grid = &self->GRD_GSCGoals;
      break;
    case printsection::Pipe: {
      out.Strip = &self->TBS_OutputPipes;
      Grid* grids[] = {&self->GRD_PipeOutput,      &self->GRD_PipeInternal,    &self->GRD_PipeInternal,
                       &self->GRD_TransientPipeOutput, &self->GRD_PipeOptOutput, &self->GRD_PipeConstraints,
                       &self->GRD_PipeDBSource,    &self->GRD_PipeComposition, &self->GRD_PipeHeatTransfer};
      if (index >= 0 && index < 9) out.Grid = grids[index];
      out.Special = index == 2;
      break;
    }
    case printsection::Junction:
      out.Strip = &self->TBS_OutputJunctions;
      if (index == 0) out.Grid = GRD_JunctionOutput(0);
      else if (index == 1) out.Grid = &self->GRD_JunctionLoss;
      else if (index == 2) out.Grid = &self->GRD_JunctionTransient;
      else if (index == 3) out.Grid = GRD_JctConstraints(17);
      else if (index == 4) out.Grid = GRD_JctConstraints(9);
      else if (index == 5) out.Grid = GRD_JctConstraints(0);
      else if (index == 6) out.Grid = &self->GRD_JunctionDBSource;
      else if (index == 7) out.Grid = &self->GRD_JctComposition;
      else if (index >= 8) out.Grid = GRD_JunctionOutput(index - 7);
      break;
    case printsection::Special:
      if (summary) out.List = summary(index);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace korvi

#include "solver/run/windows/solution_control_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/controls/control_state.h"
#include "common/controls/number_entry.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/number_conversion.h"
#include "platform/message_service.h"
#include "platform/services.h"

namespace korvi {

namespace same_as_parent_menu {
int16_t LevelOf(int32_t toolId) {
  switch (toolId) {
    case Tolerance: return 1;
    case Relaxation: return 2;
    case MaximumIteration: return 3;
    case Limits: return 4;
    case All: return 0;
    case SolutionMethod: return 5;
    case Other: return 6;
    default: return -1;
  }
}
}  // namespace same_as_parent_menu

namespace {

const char* const kMachText =
    "The Mach Number March Method solves the governing equations by marching down each pipe in increments of Mach "
    "number. This method offers more accurate answers especially when Mach Numbers are high (>0.5) and when sonic "
    "choking occurs.";
const char* const kLengthText =
    "The Length March Method solves the governing equations by marching down each pipe in increments of constant "
    "length. This method offers the best accuracy for cases where Mach Number changes are small. It also is the "
    "least sensitive to initial conditions.";
const char* const kLimitTextA =
    "When the length required to reach the specified Mach Number exceeds the Maximum Length Step criteria for a "
    "particular pipe, the solution method changes to the Length March method to ensure that length steps are not "
    "too large across the computing section.";
const char* const kLimitTextB =
    "When the length of the step results in the Maximum Mach Number Increment being exceeded, the solution method "
    "changes to the Mach March method to ensure that excessive Mach Numbers changes to do not occur across the "
    "computing section.";
const char* const kLumpedAdiabaticText =
    "The Lumped Adiabatic Method ignores all heat transfer input on pipes and junction elevation changes. For most "
    "applications junction elevation effects are negligible.";
const char* const kLumpedIsothermalText =
    "The Lumped Isothermal Method sets all pipes to the specified termperature and ignores junction elevation "
    "changes. For most applications junction elevation effects are negligible.";
const char* const kLumpedSentence = " It offers greatly reduced solution times and improved convergence.";

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool Specified(const std::string& unit) {
  const std::string t = Trim(unit);
  return !t.empty() && t != "None";
}

void Place(Form& f, Control& c, Control* container, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

std::string Plain(float v) { return SingleToText(v); }

//! Selects the entry of \p combo whose text is \p text; false when none.
bool SelectText(ComboBox& combo, const std::string& text) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == text) {
      combo.SetListIndex(i);
      return true;
    }
  return false;
}

float DefaultToRankine(float v, const std::string& unit) {
  const std::string u = Trim(unit);
  if (u == "deg. F") return v + 459.67f;
  if (u == "deg. C") return (v + 273.15f) * 1.8f;
  if (u == "deg. K" || u == "K") return v * 1.8f;
  return v;
}

//! A 32-bit integer from the user's text; values beyond the range are
//! clamped to it (an iteration limit typed as 99999999999 is 2147483647).
int32_t TextToLongClamped(const std::string& text) {
  const double v = TextToDouble(text);
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::lround(v));
}

}  // namespace

SolutionControlForm::SolutionControlForm(SolutionControlWindowEnv& env) : Form("SolutionControlForm"), env_(env) {
  SetCaption("Solution Control");
  SetKeyPreview(true);
  Move(0, 0, 8520, 6960);

  Place(*this, SSTab, nullptr, 120, 120, 8160, 5640);
  SSTab.SetClientArea(60, 420, 8040, 5160);
  for (const char* caption : {"  Solution &Method  ", "  Toleran&ce  ", "  &General  ", "  Optimi&zation Specific  "})
    SSTab.AddTab(caption);
  Frame* folders[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int i = 0; i < 4; ++i) {
    Place(*this, *folders[i], &SSTab, 60, 420, 8040, 5160);
    folders[i]->SetContainer(&SSTab, i);
  }

  // ---- tab 0: solution method
  Frame& t0 = FRM_TabFolder0;
  Place(*this, OPT_SolutionMethod, &t0, 120, 120, 3600, 2160);
  const char* methods[] = {"Mach Number Ma&rch", "&Length March", "Mach Number March W&ith Length Limits",
                           "Length March &With Mach Number Limits", "Lumped &Adiabatic", "L&umped Isothermal"};
  for (int m = 2; m <= 7; ++m) {
    OPT_SolutionMethod.AddButton(m, methods[m - 2]);
    OPT_SolutionMethod.SetButtonGeometry(m, 120, 120 + (m - 2) * 340, 3600, 300);
  }
  Place(*this, FRM_Control, &t0, 3840, 120, 4080, 2160);
  FRM_Control.SetCaption("Increment Size");
  Place(*this, OPT_IncrementType, &FRM_Control, 120, 300, 1800, 600);
  OPT_IncrementType.AddButton(0, "&Percentage");
  OPT_IncrementType.AddButton(1, "A&bsolute");
  OPT_IncrementType.SetButtonGeometry(0, 120, 300, 1500, 285);
  OPT_IncrementType.SetButtonGeometry(1, 1740, 300, 1500, 285);
  Place(*this, LBL_LengthSegments, &FRM_Control, 120, 720, 2220, 285);
  LBL_LengthSegments.SetCaption("L&ength Segments Per Pipe:");
  Place(*this, TXT_LengthSegments, &FRM_Control, 2400, 720, 720, 315);
  Place(*this, CMB_LengthUnits, &FRM_Control, 3180, 720, 840, 315);
  Place(*this, LBL_MachIncrement, &FRM_Control, 120, 1200, 2220, 285);
  LBL_MachIncrement.SetCaption("Mach &Number Increment:");
  Place(*this, TXT_MachIncrement, &FRM_Control, 2400, 1200, 720, 315);
  Place(*this, LBL_IsothermalTemperature, &t0, 120, 2460, 2100, 285);
  LBL_IsothermalTemperature.SetCaption("I&sothermal Temperature:");
  Place(*this, TXT_IsothermalTemperature, &t0, 2280, 2460, 900, 315);
  Place(*this, CMB_IsothermalTemperatureUnits, &t0, 3240, 2460, 1200, 315);
  Place(*this, CHK_AllowIsothermalPipeOverride, &t0, 120, 2880, 7800, 285);
  CHK_AllowIsothermalPipeOverride.SetCaption(
      "Use Pipe Isot&hermal Temperatures When Available Instead of This Value");
  Place(*this, CHK_UseLumpedMethodFirst, &t0, 120, 3240, 7800, 285);
  CHK_UseLumpedMethodFirst.SetCaption(
      "&First Use Lumped Adiabatic Method To Obtain Initial Starting Point For Marching Solution");
  Place(*this, LBL_SolutionExplanation, &t0, 120, 3660, 7800, 1200);
  LBL_SolutionExplanation.SetWordWrap(true);

  // ---- tab 1: tolerances
  Frame& t1 = FRM_TabFolder1;
  struct Tol {
    Frame* frame;
    const char* caption;
    OptionGroup* opt;
    TextBox* boxes[2];
    Label* labels[2];
    ComboBox* units;
    const char* absCaption;
    const char* keys[4];
  } tols[] = {
      {&FRM_PressureTolerance, "Pressure Tolerance", &OPT_PressureToleranceType,
       {&TXT_Pressure_Tolerance0, &TXT_Pressure_Tolerance1}, {&LBL_Pressure_Tolerance0, &LBL_Pressure_Tolerance1},
       &CMB_Pressure_AbsToleranceUnits, "Absolute Tolerance:",
       {"&Absolute", "&Relative", "&Either Absolute or Relative", "&Both Absolute and Relative"}},
      {&FRM_FlowTolerance, "Flow Rate Tolerance", &OPT_FlowToleranceType,
       {&TXT_Flowrate_Tolerance0, &TXT_Flowrate_Tolerance1}, {&LBL_Flowrate_Tolerance0, &LBL_Flowrate_Tolerance1},
       &CMB_Flowrate_AbsToleranceUnits, "Absolute Tolerance:",
       {"A&bsolute", "Re&lative", "E&ither Absolute or Relative", "Bot&h Absolute and Relative"}},
      {&FRM_EnthalpyTolerance, "Enthalpy Tolerance", &OPT_EnthalpyToleranceType,
       {&TXT_Enthalpy_Tolerance0, &TXT_Enthalpy_Tolerance1}, {&LBL_Enthalpy_Tolerance0, &LBL_Enthalpy_Tolerance1},
       &CMB_Enthalpy_AbsToleranceUnits, "Abolute Tolerance:",
       {"Abs&olute", "Relati&ve", "Eit&her Absolute or Relative", "Both Absol&ute and Relative"}},
      {&FRM_ConcentrationTolerance, "Concentration Tolerance", &OPT_ConcentrationToleranceType,
       {&TXT_Concentration_Tolerance0, &TXT_Concentration_Tolerance1},
       {&LBL_Concentration_Tolerance0, &LBL_Concentration_Tolerance1}, nullptr, "Absolute Tolerance:",
       {"Absolu&te", "Relat&ive", "Either Absolute or Relati&ve", "Both Absolute and Relati&ve"}}};
  for (int q = 0; q < 4; ++q) {
    Tol& t = tols[q];
    const Twips left = (q % 2) * 4020 + 60, top = (q / 2) * 2400 + 60;
    Place(*this, *t.frame, &t1, left, top, 3900, 2280);
    t.frame->SetCaption(t.caption);
    Place(*this, *t.opt, t.frame, 120, 240, 3600, 1200);
    for (int c = 0; c < 4; ++c) {
      t.opt->AddButton(c, t.keys[c]);
      t.opt->SetButtonGeometry(c, 120, 240 + c * 280, 3600, 270);
    }
    for (int i = 0; i < 2; ++i) {
      Place(*this, *t.labels[i], t.frame, 120, 1440 + i * 360, 1560, 285);
      t.labels[i]->SetCaption(i == 0 ? t.absCaption : "Relative Tolerance:");
      Place(*this, *t.boxes[i], t.frame, 1740, 1440 + i * 360, 960, 315);
    }
    if (t.units) Place(*this, *t.units, t.frame, 2760, 1440, 1080, 315);
  }
  Place(*this, LBL_ConcentrationPercent, &FRM_ConcentrationTolerance, 2760, 1440, 600, 285);
  LBL_ConcentrationPercent.SetCaption("(%)");
  Place(*this, CHK_UseExhaustivePressureTolerance, &FRM_PressureTolerance, 1740, 240, 2100, 285);
  CHK_UseExhaustivePressureTolerance.SetCaption("E&xhaustive Tolerance Criteria");

  // ---- tab 2: general
  Frame& t2 = FRM_TabFolder2;
  Place(*this, FRM_IterationLimit, &t2, 60, 60, 3900, 1260);
  FRM_IterationLimit.SetCaption("Iteration Limit");
  struct LB {
    Label* l;
    const char* c;
    TextBox* b;
  } iter[] = {{&LBL_MaxIterations, "Glo&bal Iterations:", &TXT_MaxIterations},
              {&LBL_LocalIterations, "Local &Iterations:", &TXT_LocalIterations},
              {&LBL_AutoDetect, "Iteration Span for AutoDetect:", &TXT_AutoDetect}};
  for (int i = 0; i < 3; ++i) {
    Place(*this, *iter[i].l, &FRM_IterationLimit, 120, 240 + i * 330, 2400, 285);
    iter[i].l->SetCaption(iter[i].c);
    Place(*this, *iter[i].b, &FRM_IterationLimit, 2580, 240 + i * 330, 1200, 300);
  }
  Place(*this, FRM_Relaxation, &t2, 4020, 60, 3960, 1740);
  FRM_Relaxation.SetCaption("Relaxation");
  Place(*this, OPT_Relax, &FRM_Relaxation, 120, 240, 3000, 285);
  OPT_Relax.AddButton(0, "&Automatic");
  OPT_Relax.AddButton(1, "&Fixed");
  OPT_Relax.SetButtonGeometry(0, 120, 240, 1300, 285);
  OPT_Relax.SetButtonGeometry(1, 1500, 240, 1300, 285);
  LB relax[] = {{&LBL_FlowRelaxation, "Flow &Rate Relaxation:", &TXT_FlowRelaxation},
                {&LBL_PressureRelaxation, "&Pressure Relaxation:", &TXT_PressureRelaxation},
                {&LBL_ResistanceRelaxation, "Resistance Re&laxation:", &TXT_ResistanceRelaxation}};
  for (int i = 0; i < 3; ++i) {
    Place(*this, *relax[i].l, &FRM_Relaxation, 120, 570 + i * 330, 2300, 285);
    relax[i].l->SetCaption(relax[i].c);
    Place(*this, *relax[i].b, &FRM_Relaxation, 2460, 570 + i * 330, 1000, 300);
  }
  Place(*this, CHK_UseAutoRelax, &FRM_Relaxation, 120, 1440, 3700, 270);
  CHK_UseAutoRelax.SetCaption("Use Automatic Relaxation Reduction");
  Place(*this, FRM_LocalIteration, &t2, 60, 1380, 3900, 1200);
  FRM_LocalIteration.SetCaption("Local Iteration Control");
  Place(*this, LBL_LocalIteration, &FRM_LocalIteration, 120, 240, 2800, 480);
  LBL_LocalIteration.SetCaption("Max Number of Retries After Incomplete Local Con&vergence:");
  LBL_LocalIteration.SetWordWrap(true);
  Place(*this, CMB_LocalIteration, &FRM_LocalIteration, 3000, 240, 780, 315);
  Place(*this, LBL_LocalIterationTolerance, &FRM_LocalIteration, 120, 780, 2800, 285);
  LBL_LocalIterationTolerance.SetCaption("Factor on Allowable Tolerance Violation:");
  Place(*this, TXT_LocalIterationTolerance, &FRM_LocalIteration, 3000, 780, 780, 300);
  Place(*this, FRM_MatrixMethod, &t2, 4020, 1860, 3960, 720);
  FRM_MatrixMethod.SetCaption("Matrix Method");
  Place(*this, CMB_MatrixMethod, &FRM_MatrixMethod, 120, 270, 3700, 315);
  struct Lim {
    Frame* f;
    const char* caption;
    TextBox* max;
    Label* maxL;
    TextBox* min;
    Label* minL;
    ComboBox* units;
    Twips left;
  } limits[] = {{&FRM_PressureLimits, "Pressure Limits (Optional)", &TXT_PressureMax, &LBL_PressureMax,
                 &TXT_PressureMin, &LBL_PressureMin, &CMB_PressureLimitUnits, 60},
                {&FRM_TemperatureLimits, "Temperature Limits (Optional)", &TXT_TemperatureMax, &LBL_TemperatureMax,
                 &TXT_TemperatureMin, &LBL_TemperatureMin, &CMB_TemperatureLimitUnits, 4020}};
  for (Lim& l : limits) {
    Place(*this, *l.f, &t2, l.left, 2640, 3900, 1020);
    l.f->SetCaption(l.caption);
    Place(*this, *l.maxL, l.f, 120, 270, 900, 285);
    l.maxL->SetCaption("Ma&ximum:");
    Place(*this, *l.max, l.f, 1080, 270, 1000, 300);
    Place(*this, *l.minL, l.f, 120, 630, 900, 285);
    l.minL->SetCaption("Mi&nimum:");
    Place(*this, *l.min, l.f, 1080, 630, 1000, 300);
    Place(*this, *l.units, l.f, 2220, 270, 1560, 315);
  }
  Place(*this, FRM_GlobalBalance, &t2, 60, 3720, 3900, 900);
  FRM_GlobalBalance.SetCaption("Global Balance");
  Place(*this, CHK_NoEnergyBalance, &FRM_GlobalBalance, 120, 240, 3600, 270);
  CHK_NoEnergyBalance.SetCaption("Disable Global Energy Balance");
  Place(*this, CHK_NoFlowBalance, &FRM_GlobalBalance, 120, 540, 3600, 270);
  CHK_NoFlowBalance.SetCaption("Disabl&e Global Mass Balance");
  Place(*this, CHK_KeepHistory, &t2, 4020, 3780, 3900, 285);
  CHK_KeepHistory.SetCaption("&Keep Track of Iteration History");

  // ---- tab 3: optimization
  Frame& t3 = FRM_TabFolder3;
  Place(*this, FRM_NonProgress, &t3, 60, 60, 7800, 900);
  FRM_NonProgress.SetCaption("Solver Non-Progress Criteria During Optimization");
  Place(*this, LBL_SolverNonprogress, &FRM_NonProgress, 120, 360, 4200, 285);
  LBL_SolverNonprogress.SetCaption("&Maximum Iterations Before Discarding Design:");
  Place(*this, TXT_SolverNonprogress, &FRM_NonProgress, 4380, 360, 1200, 300);

  // ---- buttons
  struct Btn {
    Button* b;
    const char* caption;
    Twips left, width;
  } btns[] = {{&BTN_OK, "&OK", 120, 900},          {&BTN_Cancel, "Cancel", 1080, 900},
              {&BTN_Help, "&Help", 2040, 900},      {&BTN_SetAsDefault, "&Set as Default", 3000, 1320},
              {&BTN_UserDefault, "&User Default", 4380, 1200}, {&BTN_AppDefaults, "", 5640, 1260},
              {&BTN_SameAsParent, "Same As Paren&t    ", 6960, 1320}};
  for (Btn& b : btns) {
    Place(*this, *b.b, nullptr, b.left, 5940, b.width, 375);
    b.b->SetCaption(b.caption);
  }
  BTN_OK.SetDefault(true);
  BTN_Cancel.SetCancel(true);
  Place(*this, PIC_ButtonImage, nullptr, 8040, 6030, 180, 195);

  Band band;
  band.name = same_as_parent_menu::Band;
  band.caption = "Same As Parent";
  band.type = cbr::BandType::Popup;
  const int bandIndex = ABR_Local.AddBand(band);
  const struct {
    int32_t id;
    const char* caption;
  } tools[] = {{same_as_parent_menu::Tolerance, "Tolerance Data"},
               {same_as_parent_menu::Relaxation, "Relaxation Data"},
               {same_as_parent_menu::MaximumIteration, "Maximum Iteration Data"},
               {same_as_parent_menu::Limits, "Temperature and Pressure Limit Data"},
               {same_as_parent_menu::All, "All Data"},
               {same_as_parent_menu::SolutionMethod, "Solution Method Data"},
               {same_as_parent_menu::Other, "Other Data"}};
  for (const auto& t : tools) {
    ToolDefinition def;
    def.id = t.id;
    def.name = t.caption;
    def.caption = t.caption;
    ABR_Local.DefineTool(def);
    ToolCopy copy;
    copy.id = t.id;
    ABR_Local.AddToolToBand(bandIndex, copy);
  }
  ABR_Local.onClick = [this](int32_t id) { SameAsParentChoice(id); };

  // ---- events
  for (int q = 0; q < 4; ++q) Tolerance(q).criterion->onClick = [this, q](int c) { CriterionClick(q, c); };
  OPT_Relax.onClick = [this](int i) { RelaxClick(i); };
  OPT_SolutionMethod.onClick = [this](int m) { MethodClick(m); };
  OPT_IncrementType.onClick = [this](int i) { IncrementTypeClick(i); };
  SSTab.onClick = [this](int previous) { TabClick(previous); };
  BTN_OK.onClick = [this] { OkClick(); };
  BTN_Cancel.onClick = [this] { CancelClick(); };
  BTN_Help.onClick = [this] {
    if (env_.Ui && env_.Ui->help) env_.Ui->help->ShowTopic(548);
  };
  BTN_SetAsDefault.onClick = [this] { SetAsDefaultClick(); };
  BTN_UserDefault.onClick = [this] { UserDefaultClick(); };
  BTN_AppDefaults.onClick = [this] { AppDefaultsClick(); };
  BTN_SameAsParent.onClick = [this] { SameAsParentClick(); };
  PIC_ButtonImage.onClick = [this] { SameAsParentClick(); };
}

SolutionControlForm::ToleranceSet SolutionControlForm::Tolerance(int which) {
  switch (which) {
    case 0:
      return {&OPT_PressureToleranceType, &TXT_Pressure_Tolerance0, &TXT_Pressure_Tolerance1,
              &LBL_Pressure_Tolerance0, &LBL_Pressure_Tolerance1, &CMB_Pressure_AbsToleranceUnits,
              "Pressure Tolerance"};
    case 1:
      return {&OPT_EnthalpyToleranceType, &TXT_Enthalpy_Tolerance0, &TXT_Enthalpy_Tolerance1,
              &LBL_Enthalpy_Tolerance0, &LBL_Enthalpy_Tolerance1, &CMB_Enthalpy_AbsToleranceUnits,
              "Enthalpy Tolerance"};
    case 2:
      return {&OPT_FlowToleranceType, &TXT_Flowrate_Tolerance0, &TXT_Flowrate_Tolerance1,
              &LBL_Flowrate_Tolerance0, &LBL_Flowrate_Tolerance1, &CMB_Flowrate_AbsToleranceUnits,
              "Flow Rate Tolerance"};
    default:
      return {&OPT_ConcentrationToleranceType, &TXT_Concentration_Tolerance0, &TXT_Concentration_Tolerance1,
              &LBL_Concentration_Tolerance0, &LBL_Concentration_Tolerance1, nullptr, "Concentration"};
  }
}

void SolutionControlForm::FillUnits(ComboBox& combo, const std::vector<std::string>& units) {
  combo.Clear();
  for (const std::string& u : units) combo.AddItem(u);
}

void SolutionControlForm::SelectOption(OptionGroup& group, int index) {
  group.ClearAll();
  if (group.HasButton(index)) group.SetValue(index, true);
}

void SolutionControlForm::Message(const std::string& text, int style) {
  if (env_.App) ShowMessage(*env_.App, text, style);
}

void SolutionControlForm::OnLoad() {
  cancelled_ = false;
  loading_ = true;
  SSTab.SetTab(0);
  Frame* folders[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int i = 0; i < 4; ++i) folders[i]->SetEnabled(i == 0);
  BTN_AppDefaults.SetCaption(Trim(env_.ProductName) + " &Default");
  FillUnits(CMB_Pressure_AbsToleranceUnits, env_.AbsPressureUnits);
  FillUnits(CMB_Flowrate_AbsToleranceUnits, env_.MassFlowUnits);
  FillUnits(CMB_Enthalpy_AbsToleranceUnits, env_.EnthalpyUnits);
  FillUnits(CMB_TemperatureLimitUnits, env_.TemperatureUnits);
  FillUnits(CMB_PressureLimitUnits, env_.PressureUnits);
  FillUnits(CMB_IsothermalTemperatureUnits, env_.TemperatureUnits);
  CMB_LocalIteration.Clear();
  for (int i = 0; i <= 10; ++i) CMB_LocalIteration.AddItem(std::to_string(i));
  CMB_LocalIteration.SetListIndex(3);
  CMB_MatrixMethod.Clear();
  const char* matrix[] = {"Gaussian Elimination", "Gaussian Elimination with Pivoting", "LU Decomposition"};
  for (int m = 0; m < 3; ++m) {
    CMB_MatrixMethod.AddItem(matrix[m]);
    CMB_MatrixMethod.SetItemData(m, m);
  }
  CMB_MatrixMethod.SetListIndex(0);
  FillSolutionControlWindow();
  if (env_.ParentSettings == nullptr) {
    PIC_ButtonImage.SetVisible(false);
    BTN_SameAsParent.SetEnabled(false);
  }
  loading_ = false;
}

void SolutionControlForm::TabClick(int previous) {
  Frame* folders[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  if (previous >= 0 && previous < 4) folders[previous]->SetEnabled(false);
  if (SSTab.Tab() >= 0 && SSTab.Tab() < 4) folders[SSTab.Tab()]->SetEnabled(true);
}

void SolutionControlForm::FillSolutionControlWindow() {
  SolutionControlSettings& s = *env_.SolutionControl;
  struct Q {
    int which;
    int16_t type;
    float abs, rel;
    const std::string& units;
  } qs[] = {{0, s.PresTolType, s.PresAbsTol, s.PresRelTol, s.PresAbsTolUnits},
            {1, s.EnthTolType, s.EnthAbsTol, s.EnthRelTol, s.EnthAbsTolUnits},
            {2, s.FlowTolType, s.FlowAbsTol, s.FlowRelTol, s.FlowAbsTolUnits},
            {3, s.ConsTolType, s.ConsAbsTol, s.ConsRelTol, s.ConsAbsTolUnits}};
  for (const Q& q : qs) {
    ToleranceSet t = Tolerance(q.which);
    t.abs->SetText("");
    t.rel->SetText("");
    SelectOption(*t.criterion, q.type);
    if (q.type == 0 || q.type == 2 || q.type == 3) t.abs->SetText(Plain(q.abs));
    if (q.type == 1 || q.type == 2 || q.type == 3) t.rel->SetText(Plain(q.rel));
    if (t.units && q.type != 1) SelectText(*t.units, Trim(q.units));
  }
  CHK_UseExhaustivePressureTolerance.SetValue(s.Exhaustive ? 1 : 0);

  SelectOption(OPT_Relax, s.RelaxationType);
  if (s.RelaxationType == 1) {
    TXT_FlowRelaxation.SetText(Plain(s.FlowRelaxation));
    TXT_PressureRelaxation.SetText(Plain(s.PresRelaxation));
    TXT_ResistanceRelaxation.SetText(Plain(s.ResistRelaxation));
    CHK_UseAutoRelax.SetValue(s.AutoRelax ? 1 : 0);
  }
  SelectText(CMB_LocalIteration, std::to_string(s.MaxLocalIterationRetries));
  TXT_LocalIterationTolerance.SetText(Plain(s.LocalIterationTolerance));
  TXT_AutoDetect.SetText(s.AutoDetect > 0 ? std::to_string(s.AutoDetect) : std::string());
  TXT_MaxIterations.SetText(std::to_string(s.MaximumIterations));
  TXT_LocalIterations.SetText(std::to_string(s.MaximumLocalIterations));
  TXT_SolverNonprogress.SetText(std::to_string(s.SolverNonProgress));

  if (s.Method == 1) s.Method = 6;
  SelectOption(OPT_SolutionMethod, s.Method);
  if (s.Method == 7) {
    TXT_IsothermalTemperature.SetText("");
    if (Specified(s.IsothermalTempUnits) && SelectText(CMB_IsothermalTemperatureUnits, Trim(s.IsothermalTempUnits)))
      TXT_IsothermalTemperature.SetText(Plain(s.IsothermalTemp));
    CHK_AllowIsothermalPipeOverride.SetValue(s.UsePipeIsothermal ? 1 : 0);
  } else if (s.Method >= 2 && s.Method <= 5) {
    if (s.Method != 3 && s.MachSize > 0) TXT_MachIncrement.SetText(Plain(s.MachSize));
    if (s.Method != 2) {
      TXT_LengthSegments.SetText(Plain(s.Segments));
      if (Specified(s.SegmentUnits)) {
        SelectOption(OPT_IncrementType, 1);
        SelectText(CMB_LengthUnits, Trim(s.SegmentUnits));
      } else {
        SelectOption(OPT_IncrementType, 0);
      }
    }
    CHK_UseLumpedMethodFirst.SetValue(s.UseLumpedMethodToInitialize ? 1 : 0);
  }
  CHK_KeepHistory.SetValue(s.KeepIterationHistory == 1 ? 1 : 0);
  CHK_NoEnergyBalance.SetValue(s.EnergyBalance ? 0 : 1);
  CHK_NoFlowBalance.SetValue(s.FlowBalance ? 0 : 1);

  for (TextBox* b : {&TXT_TemperatureMax, &TXT_TemperatureMin, &TXT_PressureMax, &TXT_PressureMin}) b->SetText("");
  if (Specified(s.TempLimitUnits) && SelectText(CMB_TemperatureLimitUnits, Trim(s.TempLimitUnits))) {
    if (s.TempLimitUpper > -10000) TXT_TemperatureMax.SetText(Plain(s.TempLimitUpper));
    if (s.TempLimitLower > -10000) TXT_TemperatureMin.SetText(Plain(s.TempLimitLower));
  }
  if (Specified(s.PresLimitUnits) && SelectText(CMB_PressureLimitUnits, Trim(s.PresLimitUnits))) {
    if (s.PresLimitUpper > -10000) TXT_PressureMax.SetText(Plain(s.PresLimitUpper));
    if (s.PresLimitLower > -10000) TXT_PressureMin.SetText(Plain(s.PresLimitLower));
  }
  CMB_MatrixMethod.SetListIndex(-1);
  for (int i = 0; i < CMB_MatrixMethod.ListCount(); ++i)
    if (CMB_MatrixMethod.ItemData(i) == s.MatrixMethod) CMB_MatrixMethod.SetListIndex(i);
}

void SolutionControlForm::CriterionClick(int which, int criterion) {
  ToleranceSet t = Tolerance(which);
  const bool absOn = criterion != 1;
  const bool relOn = criterion != 0;
  if (t.units) t.units->SetEnabled(absOn);
  t.abs->SetEnabled(absOn);
  t.absLabel->SetEnabled(absOn);
  t.rel->SetEnabled(relOn);
  t.relLabel->SetEnabled(relOn);
  if (criterion == 0) t.rel->SetText("");
  if (criterion == 1) t.abs->SetText("");
  TextBox* focus = criterion == 1 ? t.rel : t.abs;
  if (!loading_ && focus->Visible() && focus->Enabled()) focus->SetFocus();
}

void SolutionControlForm::RelaxClick(int index) {
  const bool fixed = index == 1;
  for (Control* c : std::initializer_list<Control*>{&TXT_FlowRelaxation, &TXT_PressureRelaxation,
                                                    &TXT_ResistanceRelaxation, &LBL_FlowRelaxation,
                                                    &LBL_PressureRelaxation, &LBL_ResistanceRelaxation})
    c->SetEnabled(fixed);
  CHK_UseAutoRelax.SetEnabled(fixed);
  if (fixed) {
    TXT_FlowRelaxation.SetText("0.1");
    TXT_PressureRelaxation.SetText("0.5");
    TXT_ResistanceRelaxation.SetText("1");
    CHK_UseAutoRelax.SetValue(1);
  } else {
    TXT_FlowRelaxation.SetText("");
    TXT_PressureRelaxation.SetText("");
    TXT_ResistanceRelaxation.SetText("");
    CHK_UseAutoRelax.SetValue(0);
  }
}

void SolutionControlForm::IncrementTypeClick(int index) {
  const int method = OPT_SolutionMethod.Selected();
  if (index == 1) {
    CMB_LengthUnits.SetEnabled(true);
    const std::string keep = CMB_LengthUnits.Text();
    FillUnits(CMB_LengthUnits, env_.LengthUnits);
    if (!SelectText(CMB_LengthUnits, keep)) CMB_LengthUnits.SetListIndex(0);
    LBL_LengthSegments.SetCaption(method == 4 ? "Max. L&ength Step Size:" : "L&ength Step Size:");
  } else {
    CMB_LengthUnits.Clear();
    CMB_LengthUnits.SetEnabled(false);
    LBL_LengthSegments.SetCaption(method == 4 ? "Min. S&egments Per Pipe:" : "S&egments Per Pipe:");
  }
}

void SolutionControlForm::MethodClick(int method) {
  const bool marching = method >= 2 && method <= 5;
  EnableFrameControls(*this, FRM_Control, marching, false, false);
  const bool isothermal = method == 7;
  LBL_IsothermalTemperature.SetEnabled(isothermal);
  TXT_IsothermalTemperature.SetEnabled(isothermal);
  CMB_IsothermalTemperatureUnits.SetEnabled(isothermal);
  CHK_AllowIsothermalPipeOverride.SetEnabled(isothermal);
  if (!isothermal) TXT_IsothermalTemperature.SetText("");
  if (marching) {
    CHK_UseLumpedMethodFirst.SetEnabled(calledFromMenu_);
  } else {
    CHK_UseLumpedMethodFirst.SetEnabled(false);
    CHK_UseLumpedMethodFirst.SetValue(0);
  }
  std::string explanation;
  switch (method) {
    case 2: explanation = kMachText; break;
    case 3: explanation = kLengthText; break;
    case 4: explanation = std::string(kMachText) + " " + kLimitTextA; break;
    case 5: explanation = std::string(kLengthText) + " " + kLimitTextB; break;
    case 6: explanation = std::string(kLumpedAdiabaticText) + kLumpedSentence; break;
    case 7: explanation = std::string(kLumpedIsothermalText) + kLumpedSentence; break;
    default: break;
  }
  LBL_SolutionExplanation.SetCaption(explanation);
  if (!marching) {
    if (isothermal && !loading_ && TXT_IsothermalTemperature.Visible()) TXT_IsothermalTemperature.SetFocus();
    return;
  }
  const bool usesMach = method != 3;
  const bool usesLength = method != 2;
  TXT_MachIncrement.SetEnabled(usesMach);
  LBL_MachIncrement.SetEnabled(usesMach);
  LBL_MachIncrement.SetCaption(method == 5 ? "Max. Mach &Number Increment:" : "Mach &Number Increment:");
  if (usesMach && TXT_MachIncrement.Text().empty()) TXT_MachIncrement.SetText(".01");
  TXT_LengthSegments.SetEnabled(usesLength);
  LBL_LengthSegments.SetEnabled(usesLength);
  if (usesLength && TXT_LengthSegments.Text().empty()) TXT_LengthSegments.SetText("2");
  if (!usesLength) {
    OPT_IncrementType.SetButtonEnabled(0, false);
    OPT_IncrementType.SetButtonEnabled(1, false);
    OPT_IncrementType.SetEnabled(false);
    CMB_LengthUnits.SetEnabled(false);
  } else {
    OPT_IncrementType.SetEnabled(true);
    OPT_IncrementType.SetButtonEnabled(0, true);
    OPT_IncrementType.SetButtonEnabled(1, true);
    int inc = OPT_IncrementType.Selected();
    if (inc < 0) inc = 0;
    SelectOption(OPT_IncrementType, inc);
  }
  if (!loading_) {
    TextBox& focus = (method == 2 || method == 4) ? TXT_MachIncrement : TXT_LengthSegments;
    if (focus.Visible() && focus.Enabled()) focus.SetFocus();
  }
}

bool SolutionControlForm::ReadSolutionControlWindow() {
  SolutionControlSettings& s = *env_.SolutionControl;
  bool complete = true;
  struct Q {
    int which;
    int16_t* type;
    float* abs;
    float* rel;
    std::string* units;
  } qs[] = {{0, &s.PresTolType, &s.PresAbsTol, &s.PresRelTol, &s.PresAbsTolUnits},
            {1, &s.EnthTolType, &s.EnthAbsTol, &s.EnthRelTol, &s.EnthAbsTolUnits},
            {2, &s.FlowTolType, &s.FlowAbsTol, &s.FlowRelTol, &s.FlowAbsTolUnits},
            {3, &s.ConsTolType, &s.ConsAbsTol, &s.ConsRelTol, &s.ConsAbsTolUnits}};
  for (const Q& q : qs) {
    ToleranceSet t = Tolerance(q.which);
    *q.abs = TextToSingle(t.abs->Text());
    *q.rel = TextToSingle(t.rel->Text());
    *q.type = static_cast<int16_t>(t.criterion->Selected());
    if (*q.type == 1)
      *q.units = "None";
    else
      *q.units = t.units ? t.units->Text() : "Percent";
    if ((*q.rel == 0 && *q.type != 0) || (*q.abs == 0 && *q.type != 1)) complete = false;
    if (q.which == 0) s.Exhaustive = CHK_UseExhaustivePressureTolerance.Value() == 1;
  }

  const int method = OPT_SolutionMethod.Selected();
  s.Method = static_cast<int16_t>(method);
  s.SegmentUnits = "None";
  const std::string keepIsoUnits = s.IsothermalTempUnits;
  s.IsothermalTempUnits = "None";
  if (method == 6) s.UseLumpedMethodToInitialize = false;
  if (method == 7) {
    if (TXT_IsothermalTemperature.Text().empty()) {
      complete = false;
    } else {
      s.IsothermalTempUnits = Trim(CMB_IsothermalTemperatureUnits.Text());
      s.IsothermalTemp = TextToSingle(TXT_IsothermalTemperature.Text());
      s.UsePipeIsothermal = CHK_AllowIsothermalPipeOverride.Value() == 1;
    }
    s.UseLumpedMethodToInitialize = false;
  }
  (void)keepIsoUnits;
  if (method >= 3 && method <= 5) {
    s.Segments = TextToSingle(TXT_LengthSegments.Text());
    s.SegmentUnits = OPT_IncrementType.Selected() == 1 ? Trim(CMB_LengthUnits.Text()) : "None";
    if (s.Segments == 0) complete = false;
  }
  if (method == 2 || method == 4 || method == 5) {
    s.MachSize = TextToSingle(TXT_MachIncrement.Text());
    if (s.MachSize == 0) complete = false;
  }
  if (method >= 2 && method <= 5) s.UseLumpedMethodToInitialize = CHK_UseLumpedMethodFirst.Value() == 1;

  s.RelaxationType = static_cast<int16_t>(OPT_Relax.Selected());
  if (s.RelaxationType == 1) {
    s.FlowRelaxation = TextToSingle(TXT_FlowRelaxation.Text());
    s.PresRelaxation = TextToSingle(TXT_PressureRelaxation.Text());
    s.ResistRelaxation = TextToSingle(TXT_ResistanceRelaxation.Text());
    if (s.FlowRelaxation == 0 || s.PresRelaxation == 0 || s.ResistRelaxation == 0) complete = false;
    s.AutoRelax = CHK_UseAutoRelax.Value() == 1;
  }
  s.FlowBalance = CHK_NoFlowBalance.Value() == 0;
  s.EnergyBalance = CHK_NoEnergyBalance.Value() == 0;

  auto limits = [](const TextBox& max, const TextBox& min, const ComboBox& units, float& upper, float& lower,
                   std::string& unit) {
    upper = lower = -10000;
    if (!max.Text().empty()) {
      unit = Trim(units.Text());
      upper = TextToSingle(max.Text());
    }
    if (!min.Text().empty()) {
      unit = Trim(units.Text());
      lower = TextToSingle(min.Text());
    }
    if (upper == -10000 && lower == -10000) unit = "None";
  };
  limits(TXT_TemperatureMax, TXT_TemperatureMin, CMB_TemperatureLimitUnits, s.TempLimitUpper, s.TempLimitLower,
         s.TempLimitUnits);
  limits(TXT_PressureMax, TXT_PressureMin, CMB_PressureLimitUnits, s.PresLimitUpper, s.PresLimitLower,
         s.PresLimitUnits);

  s.MaximumIterations = TextToLongClamped(TXT_MaxIterations.Text());
  if (s.MaximumIterations == 0) complete = false;
  s.MaximumLocalIterations = TextToLongClamped(TXT_LocalIterations.Text());
  if (s.MaximumLocalIterations == 0) complete = false;
  s.MaxLocalIterationRetries = static_cast<int16_t>(TextToLong(CMB_LocalIteration.Text()));
  s.LocalIterationTolerance = std::max(1.0f, TextToSingle(TXT_LocalIterationTolerance.Text()));
  s.AutoDetect = TXT_AutoDetect.Text().empty() ? 0 : TextToLongClamped(TXT_AutoDetect.Text());
  s.SolverNonProgress = TextToLongClamped(TXT_SolverNonprogress.Text());
  const int mm = CMB_MatrixMethod.ListIndex();
  s.MatrixMethod = static_cast<int16_t>(mm >= 0 ? CMB_MatrixMethod.ItemData(mm) : 0);
  s.KeepIterationHistory = static_cast<int16_t>(CHK_KeepHistory.Value() == 1 ? 1 : 0);
  if (env_.SetChecklistItem) env_.SetChecklistItem(complete);
  return complete;
}

bool SolutionControlForm::OkClick() {
  entriesValid_ = true;
  bool error = false;
  const AppContext fallback;
  const AppContext& app = env_.App ? *env_.App : fallback;
  auto check = [&](TextBox& box, const char* label, float lower, int lowerMode, float upper, int upperMode) {
    ValidateNumberEntry(box, label, lower, lowerMode, upper, upperMode, error, app);
  };
  constexpr int kIncl = 0, kExcl = 1, kNone = 2;
  const char* labels[] = {"Flow Rate Tolerance", "Pressure Tolerance", "Enthalpy Tolerance", "Concentration"};
  const int order[] = {2, 0, 1, 3};
  for (int i = 0; i < 4; ++i) check(*Tolerance(order[i]).abs, labels[i], 0, kExcl, 0, kNone);
  for (int i = 0; i < 4; ++i) check(*Tolerance(order[i]).rel, labels[i], 0, kExcl, 0, kNone);
  check(TXT_SolverNonprogress, "Solver Non-Progress Iterations", 0, kExcl, 0, kNone);
  check(TXT_MaxIterations, "Iterations", 0, kExcl, 0, kNone);
  check(TXT_LocalIterations, "Local Iterations", 0, kExcl, 0, kNone);
  check(TXT_FlowRelaxation, "Flow Relaxation", 0, kExcl, 1, kIncl);
  check(TXT_PressureRelaxation, "Pressure Relaxation", 0, kExcl, 1, kIncl);
  check(TXT_ResistanceRelaxation, "Resistance Relaxation", 0, kExcl, 1, kIncl);
  check(TXT_LocalIterationTolerance, "Allowable Tolerance Violation", 1, kIncl, 0, kNone);
  const int method = OPT_SolutionMethod.Selected();
  if (method >= 2 && method <= 5) {
    check(TXT_LengthSegments, "Length Segment Size", 0, kExcl, 0, kNone);
    check(TXT_MachIncrement, "Mach Number Increment ", 0, kExcl, 1, kExcl);
  } else if (method == 7 && !TXT_IsothermalTemperature.Text().empty()) {
    const auto toR = env_.ToRankine ? env_.ToRankine : DefaultToRankine;
    if (toR(TextToSingle(TXT_IsothermalTemperature.Text()), CMB_IsothermalTemperatureUnits.Text()) < 0) {
      Message("Isothermal temperature is less than absolute zero.", msg::Information);
      error = true;
    }
  }
  check(TXT_AutoDetect, "Iteration AutoDetect", 10, kExcl, 0, kNone);
  // Temperature limits must lie above absolute zero; pressure limits are numbers.
  const auto toR = env_.ToRankine ? env_.ToRankine : DefaultToRankine;
  for (TextBox* b : {&TXT_TemperatureMax, &TXT_TemperatureMin}) {
    check(*b, b == &TXT_TemperatureMax ? "Max Temperature Limit" : "Min Temperature Limit", 0, kNone, 0, kNone);
    if (!b->Text().empty() && toR(TextToSingle(b->Text()), CMB_TemperatureLimitUnits.Text()) < 0) {
      Message("Temperature is less than absolute zero.", msg::Information);
      error = true;
    }
  }
  check(TXT_PressureMax, "Max Pressure Limit", 0, kNone, 0, kNone);
  check(TXT_PressureMin, "Min Pressure Limit", 0, kNone, 0, kNone);
  if (!TXT_TemperatureMax.Text().empty() && !TXT_TemperatureMin.Text().empty() &&
      !(TextToSingle(TXT_TemperatureMin.Text()) < TextToSingle(TXT_TemperatureMax.Text()))) {
    Message("Minimum temperature limit cannot be greater than the maximum limit.", msg::Information);
    error = true;
  }
  check(TXT_MaxIterations, "Number of Iterations", 0, kExcl, 0, kNone);
  entriesValid_ = !error;
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(pointer::Default);
  if (error) return false;

  if (calledFromMenu_ && env_.ClearResults) {
    bool declined = false;
    env_.ClearResults(false, true, true, true, declined);
    if (declined) return false;
  }
  ReadSolutionControlWindow();
  if (env_.RefreshModelDataGeneralList) env_.RefreshModelDataGeneralList();
  if (env_.MarkModelChanged) env_.MarkModelChanged();
  if (calledFromMenu_ && env_.ClearResults) {
    bool declined = false;
    env_.ClearResults(false, true, false, false, declined);
  }
  Unload();
  return true;
}

void SolutionControlForm::CancelClick() {
  cancelled_ = true;
  Unload();
}

void SolutionControlForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox) cancelled_ = true;
}

void SolutionControlForm::OnKeyDown(int& key, int shift) {
  if (key == 75 && (shift & 2) != 0) {
    if (env_.Ui && env_.Ui->help) env_.Ui->help->StartCalculator();
    key = 0;
  }
}

void SolutionControlForm::WithScratchSettings(const std::function<void()>& step) {
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(pointer::Hourglass);
  const SolutionControlSettings saved = *env_.SolutionControl;
  step();
  *env_.SolutionControl = saved;
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(pointer::Default);
  if (BTN_OK.Visible() && BTN_OK.Enabled()) BTN_OK.SetFocus();
}

void SolutionControlForm::SameAsParentClick() {
  if (Runner() == nullptr) return;
  const int32_t id = ABR_Local.ShowPopup(*Runner(), same_as_parent_menu::Band, BTN_SameAsParent.Left(),
                                         BTN_SameAsParent.Top() + BTN_SameAsParent.Height());
  if (id != 0) SameAsParentChoice(id);
}

void SolutionControlForm::SameAsParentChoice(int32_t toolId) {
  const int16_t level = same_as_parent_menu::LevelOf(toolId);
  if (level < 0 || env_.ParentSettings == nullptr) return;
  WithScratchSettings([&] {
    SetSettingsSameAsParent(*env_.SolutionControl, *env_.ParentSettings, level);
    FillSolutionControlWindow();
  });
}

void SolutionControlForm::SetAsDefaultClick() {
  if (env_.Ui && env_.Ui->messages) {
    const int answer = env_.Ui->messages->Box(
        "Setting current window solution control preferences as the default will erase all previous user default "
        "settings. Are you sure you want to change the user defaults?",
        msg::YesNo + msg::Question, env_.App ? env_.App->ApplicationTitle : std::string());
    if (answer != msg::ResultYes) return;
  }
  WithScratchSettings([&] {
    ReadSolutionControlWindow();
    if (env_.WriteUserDefaults) env_.WriteUserDefaults(*env_.SolutionControl);
  });
}

void SolutionControlForm::UserDefaultClick() {
  if (!env_.ReadUserDefaults) return;
  SolutionControlSettings probe = *env_.SolutionControl;
  if (!env_.ReadUserDefaults(probe)) return;
  WithScratchSettings([&] {
    *env_.SolutionControl = probe;
    FillSolutionControlWindow();
  });
}

void SolutionControlForm::AppDefaultsClick() {
  WithScratchSettings([&] {
    LoadSolutionControlDefaults(*env_.SolutionControl);
    FillSolutionControlWindow();
  });
}

void SolutionControlForm::ShowFromSolutionProgress(Form* owner) {
  calledFromMenu_ = false;
  const int method = OPT_SolutionMethod.Selected();
  for (int m = 2; m <= 7; ++m) {
    bool enabled = true;
    if (method == 6 || method == 7) enabled = m == method;
    else if (m == 6 || m == 7) enabled = false;
    OPT_SolutionMethod.SetButtonEnabled(m, enabled);
  }
  if (method == 7) {
    LBL_IsothermalTemperature.SetEnabled(false);
    TXT_IsothermalTemperature.SetEnabled(false);
    CMB_IsothermalTemperatureUnits.SetEnabled(false);
  }
  CHK_UseLumpedMethodFirst.SetEnabled(false);
  CHK_AllowIsothermalPipeOverride.SetEnabled(false);
  Show(true, owner);
}

bool SolutionControlForm::ShowFromMenu(SolutionControlWindowEnv& env) {
  if (env.Ui && env.Ui->screen) env.Ui->screen->SetMousePointer(pointer::Hourglass);
  SolutionControlForm window(env);
  if (env.Ui) window.SetRunner(env.Ui->runner);
  window.Load();
  window.SetCalledFromMenu(true);
  if (env.Ui && env.Ui->screen) env.Ui->screen->SetMousePointer(pointer::Default);
  window.Show(true);
  const bool cancelled = window.Cancelled() || window.Loaded();
  window.Unload();
  if (env.ClearWorkspaceUndo) env.ClearWorkspaceUndo();
  return !cancelled;
}

}  // namespace korvi

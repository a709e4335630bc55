#include "ui/form_catalogue.h"

#include "files/databases/database_context.h"
#include "files/databases/database_libraries.h"
#include "files/databases/windows/component_windows.h"
#include "files/databases/windows/database_manager_form.h"
#include "files/settings/settings_file.h"
#include "files/settings/window_layout.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/fittings/windows/add_loss_pipe_form.h"
#include "model/pipe_library/windows/import_material_form.h"
#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/lookup_forms.h"
#include "model/pipe_library/windows/mat_name_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipe_library/windows/property_graph_form.h"
#include "output/window/output_form.h"
#include "platform/graph_customize_form.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/windows/scenario_mgr_form.h"
#include "scenarios/windows/select_scenario_form.h"
#include "ui/shell/about_windows.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/customize_toolbars_form.h"
#include "ui/shell/general_preference_form.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/history_form.h"
#include "ui/shell/main_window_state.h"
#include "program/program_model.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/shell_windows.h"
#include "solver/run/windows/batch_manager_form.h"
#include "solver/run/windows/iterate_form.h"
#include "solver/run/windows/solution_control_form.h"
#include "ui/windows/window_samples.h"
#include "units/windows/unit_forms.h"

namespace korvi::ui {

namespace {

//! A form that owns the object it edits (the customise dialog's graph).
template <typename F, typename Owned>
class Owning : public F {
 public:
  template <typename... A>
  explicit Owning(std::unique_ptr<Owned> owned, A&&... args) : F(*owned, std::forward<A>(args)...), owned_(std::move(owned)) {}

 private:
  std::unique_ptr<Owned> owned_;
};

std::unique_ptr<Form> MakeGraphCustomize(Services&) {
  auto graph = std::make_unique<GraphModel>("GRA_Sample");
  graph->SetNumSets(2);
  graph->SetLegendText(1, "Inlet");
  graph->SetLegendText(2, "Outlet");
  graph->SetTitle("Pressure");
  return std::make_unique<Owning<GraphCustomizeForm, GraphModel>>(std::move(graph));
}

//! A scenario tree with a few scenarios for the scenario windows.
std::unique_ptr<CScenarioManager> SampleScenarioTree() {
  auto tree = std::make_unique<CScenarioManager>();
  const std::string base = tree->Scenario(1)->FullPath;
  for (const char* name : {"Summer", "Winter"})
    tree->AddScenario(name, base + "/" + name, base, "", false, false);
  tree->AddScenario("Peak", base + "/Summer/Peak", base + "/Summer", "", false, false);
  tree->AddToSelectedScenarios(2);
  return tree;
}

//! The main window's state without its window, for the checklist.
struct SampleShellState {
  CommandBar bar;
  StatusBar status{"SBR_StatusBar"};
  shell::MainWindowState state{bar, status};
};

SampleShellState& ShellSample() {
  static SampleShellState s;
  return s;
}

ProgramModel& ModelSample() {
  static ProgramModel m(Samples().app);
  return m;
}

shell::TransientControlSettings& TransientSample() {
  static shell::TransientControlSettings t{0.0f, 600.0f, 1.0f};
  return t;
}

PrimarySettings& PrimarySample() {
  static PrimarySettings p;
  return p;
}

OneBased<IterationHistoryRecord>& HistorySample() {
  static OneBased<IterationHistoryRecord> records = [] {
    OneBased<IterationHistoryRecord> r(3);
    const char kinds[3] = {'P', 'F', 'E'};
    for (int i = 1; i <= 3; ++i) {
      r[static_cast<size_t>(i)].Kind = kinds[i - 1];
      r[static_cast<size_t>(i)].FlowIteration = i;
      r[static_cast<size_t>(i)].PressureIterationTotal = 2 * i;
      r[static_cast<size_t>(i)].MaxAbsChange = 0.5f / static_cast<float>(i);
      r[static_cast<size_t>(i)].MaxRelChange = 0.01f / static_cast<float>(i);
      r[static_cast<size_t>(i)].MaxAbsPipe = 3;
      r[static_cast<size_t>(i)].MaxAbsJunction = 2;
    }
    return r;
  }();
  return records;
}

DatabaseTable& DatabaseSample() {
  static DatabaseTable table;
  return table;
}

bool& TipSetting() {
  static bool on = true;
  return on;
}

//! The state a run window, the Solution Control window and the Batch Run
//! window show in the pictures.
struct RunWindowSamples {
  AppContext app;
  SolutionControlSettings settings;
  SolverRunState run;
  int16_t errorCode = 0;
  RunOutputPreferences prefs;
  AnalysisRunEnv env;
  SolutionControlWindowEnv solutionEnv;
  BatchWindowEnv batchEnv;
  RunWindowSamples() {
    LoadSolutionControlDefaults(settings);
    env.App = &app;
    env.SolutionControl = &settings;
    env.Run = &run;
    env.SolverErrorCode = &errorCode;
    env.OutputPrefs = &prefs;
    solutionEnv.App = &app;
    solutionEnv.SolutionControl = &settings;
    batchEnv.Run = &env;
  }
};

RunWindowSamples& RunSamples() {
  static RunWindowSamples samples;
  return samples;
}

std::unique_ptr<Form> MakeIterateForm(Services&) {
  RunWindowSamples& d = RunSamples();
  auto f = std::make_unique<IterateForm>(d.env);
  f->Load();
  SolutionSummaryInputs in;
  in.MaximumIterations = d.settings.MaximumIterations;
  f->ApplySummary(BuildSolutionControlSummary(d.settings, in));
  for (const char* line : {"Determining connectivity...", "Setting up input...", "Solving network...",
                           "Solution converged in 12 iterations."})
    f->LST_Message.AddItem(line);
  f->TXT_Pressure_Iter.SetText("12");
  f->TXT_Pressure_Out_Rel.SetText("3.2E-05");
  f->TXT_Flow_Iter.SetText("12");
  f->TXT_Flow_Out_Rel.SetText("8.1E-05");
  f->TXT_Temperature_Iter.SetText("4");
  f->TXT_Time.SetText("0.42");
  f->SetCaption("Converged");
  f->BTN_Pause.SetEnabled(false);
  f->BTN_ViewOutput.SetEnabled(true);
  f->BTN_ViewVisualResults.SetEnabled(true);
  f->BTN_Help.SetEnabled(true);
  return f;
}

std::unique_ptr<Form> MakeSolutionControlForm(Services& s) {
  RunWindowSamples& d = RunSamples();
  auto f = std::make_unique<SolutionControlForm>(d.solutionEnv);
  f->SetRunner(s.runner);
  f->Load();
  return f;
}

std::unique_ptr<Form> MakeBatchManagerForm(Services&) {
  RunWindowSamples& d = RunSamples();
  auto f = std::make_unique<BatchManagerForm>(d.batchEnv);
  f->Load();
  for (const char* p : {"/home/user/models/steam_header.krv", "EXPORT", "/home/user/models/plant_air.krv"})
    f->LST_Files.AddItem(p);
  f->BTN_Start.SetEnabled(true);
  f->BTN_ClearList.SetEnabled(true);
  f->BTN_SaveListFile.SetEnabled(true);
  f->LBL_ItemsToRun.SetCaption("Model Files to &Run:");
  return f;
}

}  // namespace

const std::vector<FormEntry>& AllForms() {
  static const std::vector<FormEntry> forms = {
      {"UnitChangeForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<UnitChangeForm>(d.units, d.converter, *d.resultTable, s, d.app.ApplicationTitle);
         f->SetObjType(2);
         f->OutputParameter = 1;
         f->ChangeColumn = 1;
         f->FillUnitList();
         return f;
       }},
      {"CustomUnitForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<CustomUnitForm>(d.units, s, d.app.ApplicationTitle);
         f->FamilyType = 0;
         return f;
       }},
      {"ApplyUnitsForm",
       [](Services&) -> std::unique_ptr<Form> {
         auto f = std::make_unique<ApplyUnitsForm>(Samples().units);
         f->LoadPreferredUnits();
         return f;
       }},
      {"AddLossPipeForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<AddLossPipeForm>(d.fittings, s, d.app.ApplicationTitle);
         f->PipeDiameter = 0.5f;
         f->SetLossDataString("100001:2 200002:1 2:1:30:0.5 800:1:2.5:-1");
         f->SetInitialInfo();
         return f;
       }},
      {"AddLossEditForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         return std::make_unique<AddLossEditForm>(d.fittings, *d.fittingsStore, s, d.app.ApplicationTitle);
       }},
      {"InsulationEditListForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<InsulationEditListForm>(d.pipeLibrary, *d.insulationStore, s,
                                                           d.app.ApplicationTitle);
         f->Load();
         f->LST_Insulation.SetListIndex(0);
         return f;
       }},
      {"MaterialEditForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<MaterialEditForm>(d.pipeLibrary, *d.materialStore, s, d.app.ApplicationTitle);
         f->Load();
         f->SelectMaterialTreeNode("Steel", "1 inch", "STD");
         f->NodeClick();
         return f;
       }},
      {"MatNameForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         auto f = std::make_unique<MatNameForm>(d.pipeLibrary, d.units, d.converter, d.pipePrefs, s,
                                                d.app.ApplicationTitle);
         f->Load();
         f->TXT_Material.SetText("Steel");
         f->TXT_Size.SetText("2 inch");
         f->TXT_Type.SetText("STD");
         f->TXT_InnerDiameter.SetText("2.067");
         f->TXT_FrictionDescription.SetText("New Friction Data Set");
         f->TXT_Roughness.SetText("0.0018");
         return f;
       }},
      {"ImportMaterialForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         return std::make_unique<ImportMaterialForm>(*d.materialStore, d.units, d.converter, d.app, s);
       }},
      {"DiameterForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         return std::make_unique<DiameterForm>(d.pipeLibrary, d.units, d.converter, s, d.app.ApplicationTitle);
       }},
      {"WeightDensityConversionForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         return std::make_unique<WeightDensityConversionForm>(d.units, d.converter, s, d.app.ApplicationTitle);
       }},
      {"FluidGraphForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<FluidGraphForm>(s);
         GraphModel& g = f->GRA_Curve;
         g.SetNumPoints(21);
         for (int p = 1; p <= 21; ++p) {
           g.SetX(1, p, 60 + 10 * (p - 1));
           g.SetY(1, p, 26 - 0.01 * (p - 1) * (p - 1));
         }
         g.SetXTitle("Temperature (deg. F)");
         g.SetYTitle("k (Btu/hr-ft-F)");
         f->LBL_Text[0]->SetCaption("Steel");
         f->LBL_Text[1]->SetCaption("Polynomial, k (Btu/hr-ft-F) vs. Temperature (deg. F)");
         g.SetDrawMode(graphdraw::Draw);
         return f;
       }},
      {"GraphCustomizeForm", MakeGraphCustomize},
      {"OutputForm",
       [](Services&) -> std::unique_ptr<Form> {
         auto f = std::make_unique<OutputForm>();
         f->UserResize(9600, 7200, 9600, 7200);
         f->TBS_OutputGeneral.AddTab("General", "General");
         f->TBS_OutputGeneral.AddTab("Warnings", "Warnings");
         f->LST_GeneralOutput.AddItem("Title: Steam Line");
         f->LST_GeneralOutput.AddItem("Total Inflow = 12.5 lbm/s");
         f->TBS_OutputPipes.AddTab("Pipes");
         f->TBS_OutputPipes.SetTabTag(0, "0");
         Grid& p = f->GRD_PipeOutput;
         p.SetCols(3);
         p.SetRows(3);
         p.SetFixedRows(1);
         p.SetRowHeight(0, 480);
         const char* cells[3][3] = {{"Pipe", "P Static In\r\n(psia)", "Mass Flow\r\n(lbm/sec)"},
                                    {"1", "150.0", "12.50"},
                                    {"2", "141.3", "12.50"}};
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 3; ++c) p.SetTextMatrix(r, c, cells[r][c]);
         f->TBS_OutputJunctions.AddTab("All Junctions");
         f->TBS_OutputJunctions.SetTabTag(0, "0");
         Grid& j = *f->GRD_JunctionOutput(0);
         j.SetCols(2);
         j.SetRows(2);
         j.SetRowHeight(0, 480);
         j.SetTextMatrix(0, 0, "Jct");
         j.SetTextMatrix(0, 1, "P Static\r\n(psia)");
         j.SetTextMatrix(1, 0, "1");
         j.SetTextMatrix(1, 1, "150.0");
         f->ShowLabelDirections(false);
         f->ArrangeOutputGrids();
         return f;
       }},
      {"ScenarioMgrForm",
       [](Services& s) -> std::unique_ptr<Form> {
         ScenarioWindowServices ws;
         ws.Platform = &s;
         return std::make_unique<Owning<ScenarioMgrForm, CScenarioManager>>(SampleScenarioTree(), ws);
       }},
      {"SelectScenarioForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<Owning<SelectScenarioForm, CScenarioManager>>(SampleScenarioTree(),
                                                                                  s.textMeasure);
         f->SetRunner(s.runner);
         return f;
       }},
      {"GeneralOptionsForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<shell::GeneralOptionsForm>(s, "QEB Korvi");
         f->SetCaption("Clear Results");
         f->LBL_GeneralOptions.SetCaption("The results of the current scenario will be cleared.");
         f->NumOptions = 2;
         f->OPT_GeneralOptions.SetButtonCaption(0, "Clear the results");
         f->OPT_GeneralOptions.SetButtonCaption(1, "Keep the results");
         f->OPT_GeneralOptions.SetValue(0, true);
         f->ArrangeForm(false);
         return f;
       }},
      {"NameForm", [](Services& s) -> std::unique_ptr<Form> { return std::make_unique<shell::NameForm>(s, "QEB Korvi"); }},
      {"CancelForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<shell::CancelForm>(s);
         f->SetLabel("Sorting Pipe Table by Name");
         return f;
       }},
      {"DataFormatForm", [](Services& s) -> std::unique_ptr<Form> { return std::make_unique<shell::DataFormatForm>(s); }},
      {"TransientControlForm",
       [](Services& s) -> std::unique_ptr<Form> {
         return std::make_unique<shell::TransientControlForm>(s, "QEB Korvi", TransientSample());
       }},
      {"InfoForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<shell::InfoForm>(s, "QEB Korvi");
         const auto lines = shell::BuildWorkspaceToolKeyList();
         for (size_t i = 1; i < lines.size(); ++i) f->LST_Info.AddItem(lines[i]);
         return f;
       }},
      {"TipForm",
       [](Services& s) -> std::unique_ptr<Form> {
         return std::make_unique<shell::TipForm>(s, "QEB Korvi", std::string(), TipSetting());
       }},
      {"CheckListForm",
       [](Services& s) -> std::unique_ptr<Form> {
         return std::make_unique<shell::CheckListForm>(s, ShellSample().state);
       }},
      {"AboutForm", [](Services& s) -> std::unique_ptr<Form> { return std::make_unique<shell::AboutForm>(s, "QEB Korvi"); }},
      {"SupportForm",
       [](Services& s) -> std::unique_ptr<Form> { return std::make_unique<shell::SupportForm>(s, "QEB Korvi", ""); }},
      {"ToolbarForm",
       [](Services& s) -> std::unique_ptr<Form> {
         return std::make_unique<shell::ToolbarForm>(s, "QEB Korvi", PrimarySample());
       }},
      {"HistoryForm",
       [](Services& s) -> std::unique_ptr<Form> {
         return std::make_unique<shell::HistoryForm>(s, "QEB Korvi", HistorySample(), 3, std::string("."));
       }},
      {"DatabaseManagerForm",
       [](Services& s) -> std::unique_ptr<Form> {
         auto f = std::make_unique<DatabaseManagerForm>(Samples().app, DatabaseSample(), DatabaseManagerServices{});
         f->SetRunner(s.runner);
         return f;
       }},
      {"UndefinedObjectsForm",
       [](Services& s) -> std::unique_ptr<Form> {
         ProgramModel& m = ModelSample();
         return std::make_unique<shell::UndefinedObjectsForm>(s, "QEB Korvi", m.Pipes(), m.Junctions());
       }},
      {"StartForm",
       [](Services&) -> std::unique_ptr<Form> {
         auto f = std::make_unique<shell::StartForm>();
         f->SetUp("QEB Korvi");
         f->AnimateSplashLogo(100);
         return f;
       }},
      {"CustomizeToolbarsForm",
       [](Services& s) -> std::unique_ptr<Form> {
         static CommandBar bar;
         if (bar.BandCount() == 0) shell::LoadBuiltInLayout(bar);
         return std::make_unique<shell::CustomizeToolbarsForm>(s, bar);
       }},
      {"GeneralPreferenceForm",
       [](Services& s) -> std::unique_ptr<Form> {
         static GeneralPrefsRecord prefs;
         static CAutoSave timer;
         static SettingsFile settings(Samples().app, "");
         prefs.DefaultFolders = {"/home/user/models", "/srv/shared/models"};
         prefs.DefaultFolder = "/home/user/models";
         return std::make_unique<shell::GeneralPreferenceForm>(s, Samples().app, prefs, timer, settings);
       }},
      {"DatabaseVerificationForm",
       [](Services& s) -> std::unique_ptr<Form> {
         WindowSamples& d = Samples();
         static DatabaseTable table;
         static DatabaseContext ctx{d.app, table, d.pipeLibrary};
         static DatabaseLibraries libs(ctx);
         ProgramModel& m = ModelSample();
         if (m.Junctions().JunctionCount() == 0) {
           const struct {
             int16_t type;
             const char* component;
             int16_t mark;
           } marked[] = {{4, "Plant Gate Valve", 1}, {9, "Old Control Valve", 2}};
           for (const auto& j : marked) {
             if (CJctCommon* jct = m.Junctions().AddNewJunction(j.type)) {
               jct->CustomName = j.component;
               jct->CustomJctStatusFlag = j.mark;
             }
           }
         }
         ComponentWindowServices cs;
         cs.Junctions = &m.Junctions();
         cs.RawData = &m.RawData();
         auto f = std::make_unique<DatabaseVerificationForm>(libs, cs);
         f->SetRunner(s.runner);
         return f;
       }},
      {"IterateForm", MakeIterateForm},
      {"SolutionControlForm", MakeSolutionControlForm},
      {"BatchManagerForm", MakeBatchManagerForm},
  };
  return forms;
}

}  // namespace korvi::ui

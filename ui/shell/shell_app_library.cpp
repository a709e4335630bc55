// The windows of the engineering libraries (pipe materials, insulation,
// fittings and losses) opened from the Database menu over the program's
// libraries, the start-up load of those libraries, and the dialogs the
// scenario store asks the shell for.

#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipe_library/windows/material_entry_commands.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "files/databases/database_settings.h"
#include "files/databases/windows/component_windows.h"
#include "files/paths/path_objects.h"
#include "model/pipes/pipe_collection.h"
#include "program/program_libraries.h"
#include "program/program_scenarios.h"
#include "ui/shell/shell_app.h"
#include "ui/shell/shell_windows.h"
#include "ui/shell/version_info.h"
#include "ui/windows/fittings_library_store.h"

namespace korvi::shell {

std::optional<std::string> ShellApp::AskName(const NameRequest& r) {
  NameForm name(*bundle_, ApplicationTitle);
  name.SetRunner(bundle_->runner);
  name.Load();
  name.SetCaption(r.Caption);
  name.LBL_Header.SetCaption(r.Prompt);
  name.TXT_Name.SetText(r.Initial);
  name.CharsNotAllowed = r.CharsNotAllowed;
  name.DontAllowOnlyNumeric = r.DontAllowOnlyNumeric;
  name.Cancelled = true;
  name.Show(true);
  std::optional<std::string> out;
  if (!name.Cancelled) out = name.TXT_Name.Text();
  name.Unload();
  return out;
}

void ShellApp::LoadLibraries() {
  const std::string settingsPath = settings_->Paths.Slot(PathSlot::SettingsFile).FileNameAndPath();
  SettingsFileConnections connections(settingsPath);
  host_->LoadLibraries(LibraryFilesFromPaths(settings_->Paths, app_.ProgramFolder),
                       settingsPath.empty() ? nullptr : &connections);
}

void ShellApp::ConnectScenarioDialogs(ProgramModel& model) {
  ProgramScenarios& hooks = model.ScenarioHooks();
  // The scenario panel shows what a load is doing; the scenario path comes
  // back when the load is over.
  hooks.statusText = [this](const std::string& text) { window_.Status().SetPanelText(9, text); };
  hooks.showYesNoCancelList = [this](const std::string& caption, const std::string& header,
                                     const std::string& question, const std::vector<std::string>& lines) {
    InfoForm form(*bundle_, ApplicationTitle);
    form.SetRunner(bundle_->runner);
    form.Load();
    form.SetCaption(caption);
    form.LBL_Header.SetCaption(header);
    form.LBL_Question.SetCaption(question);
    std::vector<std::string> numbered(1);
    numbered.insert(numbered.end(), lines.begin(), lines.end());
    form.ShowYesNoCancelWithArray(numbered, static_cast<int16_t>(lines.size()), true);
    const int16_t answer = form.Cancelled ? int16_t{0} : form.ResponseYesorNo;
    form.Unload();
    return answer;
  };
  // The Database Verification window over the junctions the component
  // check marked; true when the user cancelled the load.
  hooks.showDatabaseVerification = [this, &model] {
    ComponentWindowServices cs;
    cs.Junctions = &model.Junctions();
    cs.RawData = &model.RawData();
    cs.AskName = [this](const std::string& caption, const std::string& header, const std::string& text) {
      NameRequest r;
      r.Caption = caption;
      r.Prompt = header;
      r.Initial = text;
      r.CharsNotAllowed = ",";
      return AskName(r);
    };
    cs.MarkModelChanged = [&model] { model.Parts().ModelSaved = false; };
    cs.ShowHelpTopic = [this](int32_t id) {
      if (bundle_->help) bundle_->help->ShowTopic(static_cast<int>(id));
    };
    DatabaseVerificationForm form(host_->Libraries().Components(), cs);
    form.SetRunner(bundle_->runner);
    form.Show(true);
    const bool cancelled = form.Cancelled;
    form.Unload();
    return cancelled;
  };
  hooks.chooseGeneralOption = [this](const std::string& caption, const std::string& message,
                                     const std::vector<std::string>& options) {
    GeneralOptionsForm form(*bundle_, ApplicationTitle);
    form.SetRunner(bundle_->runner);
    form.Load();
    form.SetCaption(caption);
    form.LBL_GeneralOptions.SetCaption(message);
    form.NumOptions = static_cast<int16_t>(options.size());
    for (size_t i = 0; i < options.size(); ++i)
      form.OPT_GeneralOptions.SetButtonCaption(static_cast<int>(i), options[i]);
    if (!options.empty()) form.OPT_GeneralOptions.SetValue(0, true);
    form.SetShowRemember(false);
    form.ArrangeForm(false);
    form.Show(true);
    const int chosen = form.CancelProp ? -1 : form.OptChosen;
    form.Unload();
    return chosen;
  };
}

void ShellApp::RegisterLibraryCommands() {
  CommandDispatcher& d = *dispatcher_;
  d.Register(1505, [this](int32_t) { ShowMaterialDatabase(); });
  d.Register(1506, [this](int32_t) { ShowInsulationDatabase(); });
  d.Register(1515, [this](int32_t) { ShowFittingsLibrary(); });
  d.Register(1511, [this](int32_t) { ReloadLibraries(); });
}

void ShellApp::ReloadLibraries() {
  ProgramLibraries& libs = host_->Libraries();
  libs.Reload();
  libs.ReadFittingsInto(host_->Model().Fittings());
}

void ShellApp::ShowMaterialDatabase() {
  ProgramLibraries& libs = host_->Libraries();
  ProgramModel& model = host_->Model();
  ui::DatabaseMaterialStore store(libs.Context());
  MaterialEditForm form(libs.PipeMaterials(), store, *bundle_, ApplicationTitle,
                        settings_->General.MaxDataPointsInTables);
  const MaterialEntryContext ctx{model.Units(), model.Converter(), model.Pipes().Context().Prefs, *bundle_,
                                 ApplicationTitle,
                                 [this](const std::string& caption, const std::string& current) {
                                   NameRequest r;
                                   r.Caption = caption;
                                   r.Prompt = caption + ":";
                                   r.Initial = current;
                                   // Names are fields of comma-separated database lines.
                                   r.CharsNotAllowed = ",";
                                   return AskName(r);
                                 }};
  form.openEntryWindow = [&ctx](const std::string& command, MaterialEditForm& f) {
    return RunMaterialEntryCommand(command, f, ctx);
  };
  form.SetRunner(bundle_->runner);
  form.Show(true);
  form.Unload();
}

void ShellApp::ShowInsulationDatabase() {
  ProgramLibraries& libs = host_->Libraries();
  ui::DatabaseInsulationStore store(libs.Context());
  InsulationEditListForm form(libs.PipeMaterials(), store, *bundle_, ApplicationTitle);
  form.SetRunner(bundle_->runner);
  form.Show(true);
  form.Unload();
}

void ShellApp::ShowFittingsLibrary() {
  ProgramLibraries& libs = host_->Libraries();
  CAddLossMgr& fittings = host_->Model().Fittings();
  ui::DatabaseItemStore store(libs.Context(), fittings);
  AddLossEditForm form(fittings, store, *bundle_, ApplicationTitle);
  form.SetRunner(bundle_->runner);
  form.Show(true);
  form.Unload();
}

}  // namespace korvi::shell

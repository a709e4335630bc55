#include "ui/shell/run_commands.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <memory>

#include "common/support/app_context.h"
#include "files/open_commands.h"
#include "output/driver/output_driver.h"
#include "output/window/output_form.h"
#include "platform/system_services.h"
#include "program/program_run.h"
#include "solver/network/windows/reference_pressure_form.h"
#include "ui/shell/shell_app.h"
#include "ui/solver/reference_pressure_view.h"
#include "ui/solver/run_event_loop.h"

namespace korvi::shell {

namespace {

//! Keeps the Output window with the main window: a child object of it, so
//! the window goes when the main window goes.
class OutputWindowHolder : public QObject {
 public:
  explicit OutputWindowHolder(QObject* parent) : QObject(parent) { setObjectName("korviOutputWindow"); }
  OutputForm& Form() {
    if (!form_) form_ = std::make_unique<OutputForm>();
    return *form_;
  }
  //! What the output driver keeps between builds.
  OutputDriverState State;

 private:
  std::unique_ptr<OutputForm> form_;
};

}  // namespace

namespace {

OutputWindowHolder& Holder(ShellApp& app) {
  auto* holder = app.Window().findChild<OutputWindowHolder*>("korviOutputWindow", Qt::FindDirectChildrenOnly);
  if (holder == nullptr) holder = new OutputWindowHolder(&app.Window());
  return *holder;
}

}  // namespace

OutputForm& OutputWindow(ShellApp& app) { return Holder(app).Form(); }

bool RunModel(ShellApp& app) {
  AppContext& ctx = app.App();
  Services& sv = app.ServicesBundle();
  ProgramModelHost& host = app.Host();

  ReferencePressureForm reference;
  ReferencePressureView::Attach(reference, &app.Window());

  ModelAnalysisRunSetup setup;
  setup.Ui = &sv;
  setup.ReferenceWindow = &reference;
  setup.CurrentFolder = ctx.System != nullptr ? ctx.System->WorkingFolder().string() : std::string();
  setup.SaveModelFileAs = [&ctx, &host] {
    int16_t result = 0;
    return SaveModelFileAs(ctx, host, result) && result != -1;
  };
  setup.ShowResultsWindow = [&app, &sv](int16_t requested) {
    if (requested != 1) return;
    // The Output window shows what the output builders filled.
    OutputForm& output = OutputWindow(app);
    output.SetRunner(sv.runner);
    if (!output.Loaded()) output.Load();
    output.Show(false);
  };
  // View Output fills the Output window through the output driver while
  // the run's objects still exist.
  OutputWindowHolder& output = Holder(app);
  // The readers of an earlier build may belong to a model no longer open.
  CloseOutputReaders(output.State);
  output.State = OutputDriverState{};
  setup.OutputWindow = &output.Form();
  setup.OutputState = &output.State;
  setup.Now = [] { return QLocale::c().toString(QDateTime::currentDateTime(), "M/d/yyyy h:mm:ss AP").toStdString(); };

  ModelAnalysisRun command(host.Model(), setup);
  ui::BindRunEventLoop(command.Env().Hooks);
  const AnalysisRunOutcome outcome = command.Start();
  // The run leaves the menus as the command found them; the results
  // change what they offer.
  MainWindowState& state = app.State();
  state.ChangeMenus(state.PrimaryWindowActive() == 0 ? primary::Workspace : state.PrimaryWindowActive());
  return outcome == AnalysisRunOutcome::Results;
}

}  // namespace korvi::shell

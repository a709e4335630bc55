#include "ui/solver/run_event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace korvi::ui {

void BindRunEventLoop(AnalysisRunHooks& hooks) {
  hooks.ProcessEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); };
  hooks.WaitForEvents = [] {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  };
}

}  // namespace korvi::ui

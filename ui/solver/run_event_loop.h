#pragma once
//! \file
//! \brief The GUI's event loop as the run window's yields see it: during a
//! run pending events run once per yield; while the run is paused the
//! window waits for the next event instead of spinning.

#include "solver/run/windows/analysis_run.h"

namespace korvi::ui {

//! Sets the ProcessEvents and WaitForEvents hooks of \p hooks to the Qt
//! event loop.
void BindRunEventLoop(AnalysisRunHooks& hooks);

}  // namespace korvi::ui

#pragma once
//! \file
//! \brief The run commands of the main window: Analysis > Run Model runs the
//! open model in the run window ("Iterating..."), whose first activation
//! starts the solver on the GUI's thread and yields to the event loop while
//! it works; View Output opens the Output window afterwards.

namespace korvi {
class OutputForm;
}

namespace korvi::shell {

class ShellApp;

//! Analysis > Run Model on the open model.  The model-ready check is the
//! caller's.  Returns true when the run ended with results.
bool RunModel(ShellApp& app);

//! The Output window of the main window (created on first use; it lives as
//! long as the main window).
OutputForm& OutputWindow(ShellApp& app);

}  // namespace korvi::shell

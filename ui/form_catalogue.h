#pragma once
//! \brief Every window of the program, by form name, with a factory.  The
//! generic offscreen test loads each one, fails on a control that no widget
//! mirrors, and saves a picture of it.  Window issues add their forms to
//! the list in form_catalogue.cpp.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

namespace korvi::ui {

struct FormEntry {
  std::string name;
  //! Builds the form with the services it uses (not yet loaded).
  std::function<std::unique_ptr<Form>(Services&)> make;
};

const std::vector<FormEntry>& AllForms();

}  // namespace korvi::ui

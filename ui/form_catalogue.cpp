#include "ui/form_catalogue.h"

namespace korvi::ui {

const std::vector<FormEntry>& AllForms() {
  static const std::vector<FormEntry> forms = {
      // {"NameForm", [](Services& s) { return std::make_unique<NameForm>(s); }},
  };
  return forms;
}

}  // namespace korvi::ui

#include "platform/headless/scripted_runner.h"

#include <stdexcept>

#include "platform/form.h"

namespace korvi {

void ScriptedRunner::RunModal(Form& form, Form*) {
  shown.push_back("*" + form.Name());
  Script script;
  auto q = queued_.find(form.Name());
  if (q != queued_.end() && !q->second.empty()) {
    script = std::move(q->second.front());
    q->second.pop_front();
  } else if (auto s = scripts_.find(form.Name()); s != scripts_.end()) {
    script = s->second;
  } else {
    form.Hide();
    throw std::logic_error("modal form without a script: \"" + form.Caption() + "\" (" + form.Name() + ")");
  }
  script(form);
  if (form.Loaded() && form.Visible()) {
    form.Hide();
    throw std::logic_error("modal form still shown after its script: \"" + form.Caption() + "\" (" + form.Name() + ")");
  }
}

void ScriptedRunner::ShowModeless(Form& form, Form*) { shown.push_back(form.Name()); }

int32_t ScriptedRunner::ShowPopup(CommandBar&, const std::string& band, Twips, Twips) {
  popupBands.push_back(band);
  if (popups_.empty()) return 0;
  int32_t id = popups_.front();
  popups_.pop_front();
  return id;
}

}  // namespace korvi

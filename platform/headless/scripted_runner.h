#pragma once
//! \brief The headless form runner: for each form name a script plays the
//! user while the form is shown modally (it sets controls and presses OK or
//! Cancel, which hide or unload the form).  A modal form without a script,
//! or still shown after its script, throws naming its caption, so a test
//! never hangs.  Popup menus answer from a queue of tool ids.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace korvi {

class ScriptedRunner : public FormRunner {
 public:
  using Script = std::function<void(Form&)>;

  //! Plays \p script each time a form named \p formName is shown modally.
  void SetScript(const std::string& formName, Script script) { scripts_[formName] = std::move(script); }
  //! Plays \p script once, before any standing script of that form.
  void QueueScript(const std::string& formName, Script script) { queued_[formName].push_back(std::move(script)); }
  //! The answer of the next popup menu (0: nothing chosen).
  void QueuePopupAnswer(int32_t toolId) { popups_.push_back(toolId); }

  void RunModal(Form& form, Form* owner) override;
  void ShowModeless(Form& form, Form* owner) override;
  int32_t ShowPopup(CommandBar& bar, const std::string& band, Twips x, Twips y) override;

  //! Names of the forms shown, in order ("*" marks a modal show).
  std::vector<std::string> shown;
  //! Bands of the popups shown, in order.
  std::vector<std::string> popupBands;

 private:
  std::map<std::string, Script> scripts_;
  std::map<std::string, std::deque<Script>> queued_;
  std::deque<int32_t> popups_;
};

}  // namespace korvi

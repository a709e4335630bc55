#include "ui/shell/customize_toolbars_form.h"

#include "ui/shell/shell_dialogs.h"

namespace korvi::shell {

CustomizeToolbarsForm::CustomizeToolbarsForm(Services& services, CommandBar& bar)
    : Form("CustomizeToolbarsForm"), bar_(bar) {
  SetCaption("Customize Toolbars");
  SetRunner(services.runner);
  Move(0, 0, 4320, 4680);
  LBL_Toolbars.SetCaption("&Toolbars Shown:");
  Place(*this, LBL_Toolbars, 240, 180, 3720, 255);
  LST_Toolbars.SetStyle(1);
  Place(*this, LST_Toolbars, 240, 480, 3720, 3000);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 240, 3660, 1680, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2280, 3660, 1680, 375);
  BTN_OK.onClick = [this] { Ok(); };
  BTN_Cancel.onClick = [this] { Unload(); };
}

void CustomizeToolbarsForm::OnLoad() {
  LST_Toolbars.Clear();
  toolbars_.clear();
  for (int b = 0; b < bar_.BandCount(); ++b) {
    const Band& band = bar_.BandAt(b);
    if (band.type != cbr::BandType::Toolbar) continue;
    toolbars_.push_back(band.name);
    LST_Toolbars.AddItem(band.caption.empty() ? band.name : band.caption);
    LST_Toolbars.SetSelected(LST_Toolbars.NewIndex(), band.visible);
  }
}

void CustomizeToolbarsForm::Ok() {
  for (size_t i = 0; i < toolbars_.size(); ++i) {
    const bool shown = LST_Toolbars.Selected(static_cast<int>(i));
    if (bar_.BandVisible(toolbars_[i]) == shown) continue;
    bar_.SetBandVisible(toolbars_[i], shown);
    Changed = true;
  }
  Unload();
}

}  // namespace korvi::shell

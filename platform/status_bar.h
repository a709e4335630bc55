#pragma once
//! \brief The status bar of a window: panels numbered from 1, each with its
//! text, width in twips, bevel and visibility.  Window helpers measure the
//! free width from these members, so the bar on screen follows them.

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

namespace sbr {
inline constexpr int BevelNone = 0;
inline constexpr int BevelInset = 1;
inline constexpr int BevelRaised = 2;
inline constexpr int AutoSizeNone = 0;
inline constexpr int AutoSizeSpring = 1;
inline constexpr int AutoSizeContents = 2;
inline constexpr int AlignLeft = 0;
inline constexpr int AlignCenter = 1;
inline constexpr int AlignRight = 2;
}  // namespace sbr

class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name, int index = -1) : Control(ControlKind::StatusBar, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
    SetHeight(315);
  }

  //! Appends a panel; returns its number.
  int AddPanel(std::string text = {}, Twips width = 1440);
  void RemovePanel(int i);
  void ClearPanels();
  int PanelCount() const { return static_cast<int>(panels_.size()); }

  std::string PanelText(int i) const { return At(i).text; }
  void SetPanelText(int i, std::string t);
  Twips PanelWidth(int i) const { return At(i).width; }
  void SetPanelWidth(int i, Twips w);
  Twips PanelMinWidth(int i) const { return At(i).minWidth; }
  void SetPanelMinWidth(int i, Twips w);
  bool PanelVisible(int i) const { return At(i).visible; }
  void SetPanelVisible(int i, bool v);
  int PanelBevel(int i) const { return At(i).bevel; }
  void SetPanelBevel(int i, int bevel);
  int PanelAutoSize(int i) const { return At(i).autoSize; }
  void SetPanelAutoSize(int i, int v);
  PictureId PanelPicture(int i) const { return At(i).picture; }
  void SetPanelPicture(int i, PictureId p);
  int PanelAlignment(int i) const { return At(i).alignment; }
  void SetPanelAlignment(int i, int a);
  std::string PanelKey(int i) const { return At(i).key; }
  void SetPanelKey(int i, std::string k) { AtMut(i).key = std::move(k); }

  //! Spreads the bar's width over spring panels (AutoSize 1): each gets an
  //! equal share of what the fixed panels leave, not below its MinWidth.
  void Layout();

  //! The user clicks or double-clicks panel \p i.
  void UserPanelClick(int i);
  void UserPanelDblClick(int i);

  std::function<void(int panel)> onPanelClick;
  std::function<void(int panel)> onPanelDblClick;

 private:
  struct Panel {
    std::string text;
    std::string key;
    Twips width = 1440;
    Twips minWidth = 0;
    bool visible = true;
    int bevel = sbr::BevelInset;
    int autoSize = sbr::AutoSizeNone;
    PictureId picture = NoPicture;
    int alignment = sbr::AlignLeft;
  };
  const Panel& At(int i) const;
  Panel& AtMut(int i);
  std::vector<Panel> panels_;
};

}  // namespace korvi

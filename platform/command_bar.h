#pragma once
//! \brief The command registry behind a window's menus and toolbars.  Tools
//! are defined once by numeric id (name, caption, tooltip, category, status
//! description, kind); each id has one shared state (enabled, visible,
//! checked, tag, combo entries).  Bands (menu bar, menus, toolbars, popups)
//! hold ordered copies of tools with per-copy captions and separators.  A
//! change of enabled, visible or checked state reaches every copy; captions
//! are per copy.  The Qt view (platform/qt/qt_command_bar.h) mirrors it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace korvi {

class FormRunner;

namespace cbr {
//! Tool kinds.
inline constexpr int KindButton = 0;
inline constexpr int KindLabel = 1;
inline constexpr int KindSubmenu = 2;  //!< a title that opens another band
inline constexpr int KindCombo = 4;
//! Band types.
enum class BandType { MenuBar, Menu, Toolbar, Popup };
//! Dock areas of toolbars.
inline constexpr int DockTop = 0;
inline constexpr int DockBottom = 1;
inline constexpr int DockLeft = 2;
inline constexpr int DockRight = 3;
inline constexpr int DockFloat = 4;
}  // namespace cbr

struct ToolDefinition {
  int32_t id = 0;
  std::string name;
  std::string caption;  //!< "&Open...\tCtrl+O": the part after a tab is the shortcut
  std::string toolTip;
  std::string category;
  std::string description;  //!< status-bar text
  int kind = cbr::KindButton;
  std::string subBand;  //!< band opened by a submenu title
  int style = 0;
  int captionPosition = 0;
  PictureId picture = NoPicture;
};

struct ToolCopy {
  int32_t id = 0;
  std::optional<std::string> caption;  //!< per-copy caption; none = the definition's
  bool beginGroup = false;             //!< separator line above this copy
  int style = 0;
};

struct Band {
  std::string name;
  std::optional<int> bandId;
  std::string caption;
  cbr::BandType type = cbr::BandType::Toolbar;
  bool visible = true;
  int flags = 0;
  int dock = cbr::DockTop;
  std::vector<ToolCopy> tools;
};

//! What changed, for the view.
enum class CommandChange { Layout, ToolState, ToolCaption, BandState, ComboItems };

class CommandBar {
 public:
  CommandBar() = default;
  CommandBar(const CommandBar&) = delete;
  CommandBar& operator=(const CommandBar&) = delete;

  // ---- layout
  //! Defines (or redefines) a tool; its state is created on first definition.
  void DefineTool(ToolDefinition def);
  bool HasTool(int32_t id) const { return tools_.count(id) != 0; }
  //! The definition of tool \p id (error 35601 when unknown).
  const ToolDefinition& Tool(int32_t id) const;
  //! Ids of the defined tools, ascending.
  std::vector<int32_t> ToolIds() const;
  //! Appends a band; returns its position.
  int AddBand(Band band);
  //! Appends a copy of tool \p id to band \p bandIndex (the tool must exist).
  void AddToolToBand(int bandIndex, ToolCopy copy);
  int BandCount() const { return static_cast<int>(bands_.size()); }
  const Band& BandAt(int index) const;
  //! Position (from 0) of the first band named exactly \p name; -1 when none.
  int GetBandIndex(const std::string& name) const;
  //! The band with id \p bandId, or null.
  const Band* BandById(int bandId) const;
  //! Removes every band and tool.
  void ClearLayout();

  // ---- shared tool state (error 35601 for an unknown id)
  bool ToolEnabled(int32_t id) const { return State(id).enabled; }
  //! Writes only on change; reaches every copy.
  void SetToolEnabled(int32_t id, bool v);
  bool ToolVisible(int32_t id) const { return State(id).visible; }
  void SetToolVisible(int32_t id, bool v);
  bool ToolCheck(int32_t id) const { return State(id).checked; }
  void SetToolCheck(int32_t id, bool v);
  void ToggleToolCheck(int32_t id) { SetToolCheck(id, !ToolCheck(id)); }
  const std::string& ToolTag(int32_t id) const { return State(id).tag; }
  void SetToolTag(int32_t id, std::string tag) { StateMut(id).tag = std::move(tag); }

  //! The caption of the copy in \p band, or the definition's caption for an
  //! empty band name.  Error 35601 when the band holds no such tool.
  std::string ToolCaption(int32_t id, const std::string& band = {}) const;
  //! An empty band name sets every copy whose caption differs (bands without
  //! the tool are skipped); a band name sets that band's copy only.
  void SetToolCaption(int32_t id, const std::string& caption, const std::string& band = {});
  //! Sets or clears the separator above the tool's copy in \p band; an empty
  //! band name does nothing.
  void SetBandToolSeparator(const std::string& band, int32_t id, bool v);
  bool BandToolSeparator(const std::string& band, int32_t id) const;

  bool BandVisible(const std::string& band) const;
  void SetBandVisible(const std::string& band, bool v);
  void SetBandDock(const std::string& band, int dock);

  // ---- combo box tools
  const std::vector<std::string>& ComboItems(int32_t id) const { return State(id).comboItems; }
  void AddComboItem(int32_t id, std::string text);
  void ClearComboItems(int32_t id);
  int ComboListIndex(int32_t id) const { return State(id).listIndex; }
  //! Selects entry \p index (-1 none); error 380 when out of range.  No event.
  void SelectComboEntry(int32_t id, int index);
  std::string ComboText(int32_t id) const;
  void SetComboText(int32_t id, std::string text);
  //! Replaces the last entry by \p text (appends when the list is empty).
  void ReplaceLastComboEntry(int32_t id, std::string text);

  //! Shows popup band \p band at (x, y) twips of the screen through
  //! \p runner and returns the chosen tool id (0: none).  The choice is not
  //! dispatched through onClick; error 35601 for an unknown band.
  int32_t ShowPopup(FormRunner& runner, const std::string& band, Twips x, Twips y);

  // ---- user actions (the view calls these)
  //! A click on a tool: fires onClick when it is enabled and visible.  The
  //! check mark is left to the command (a view that toggled it re-mirrors).
  void UserClick(int32_t id);
  //! The user picks entry \p index of a combo tool: onComboSelChange.
  void UserComboSelect(int32_t id, int index);
  void UserBandOpen(const std::string& band);
  void UserMenuItemEnter(int32_t id);
  void Reset();

  std::function<void(int32_t id)> onClick;
  std::function<void(int32_t id)> onComboSelChange;
  std::function<void(const std::string& band)> onBandOpen;
  std::function<void(int32_t id)> onMenuItemEnter;
  std::function<void()> onReset;

  //! The view: called with the change kind, the tool id (0 for layout and
  //! band changes) and the band position (-1 for every band).
  using ViewObserver = std::function<void(CommandChange, int32_t id, int band)>;
  void SetViewObserver(ViewObserver o) { observer_ = std::move(o); }
  //! Expires when the bar is destroyed: a view that may outlive the bar
  //! checks it before touching the bar.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 private:
  struct ToolState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::string tag;
    std::vector<std::string> comboItems;
    int listIndex = -1;
    std::string text;
  };
  const ToolState& State(int32_t id) const;
  ToolState& StateMut(int32_t id);
  ToolCopy* CopyIn(int bandIndex, int32_t id);
  int RequireBand(const std::string& name) const;
  void Notify(CommandChange c, int32_t id, int band) {
    if (observer_) observer_(c, id, band);
  }
  std::map<int32_t, ToolDefinition> tools_;
  std::map<int32_t, ToolState> states_;
  std::vector<Band> bands_;
  ViewObserver observer_;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace korvi

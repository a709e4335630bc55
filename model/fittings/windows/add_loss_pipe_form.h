#pragma once
//! \class korvi::AddLossPipeForm
//! \brief The "Pipe Fittings & Losses" window: the fittings and losses of
//! one pipe.  One tab per fitting category (the library's outline grids,
//! quantities edited in column 1), the Area Changes tab (kind, shape,
//! angle, ratio and the pipe's list of area changes) and the Summary tab
//! (summary list, Additional K, total K).  The caller sets PipeDiameter and
//! LossDataString, calls SetInitialInfo, shows the window modally and, when
//! not Cancelled, reads BuildLossDataString and LBL_TotalLossFactor.
//!
//! Entries of the loss string whose item is not in the library (its
//! database is not connected) are kept as they were and written back on OK,
//! so opening a pipe without its database never loses its fittings.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"

namespace korvi {

class CAddLossMgr;

class AddLossPipeForm : public Form {
 public:
  static constexpr int kCategories = 8;  //!< 0 area change, 1..7 grid categories

  AddLossPipeForm(CAddLossMgr& library, Services& services, std::string appTitle);
  ~AddLossPipeForm() override;

  float PipeDiameter = 0.0f;  //!< inner diameter [ft]
  const std::string& LossDataString() const { return lossDataString_; }
  void SetLossDataString(std::string s) { lossDataString_ = std::move(s); }
  bool Cancelled() const { return cancelled_; }
  std::optional<bool> CancelledFlag() const override { return cancelled_; }
  std::array<float, kCategories> CategoryTotalK{};
  std::array<int32_t, kCategories> CategoryUsedCount{};

  void SetInitialInfo();
  std::string BuildLossDataString() const;
  float CalcTotalLossFactor() const;
  //! Opens the library editor (set by the caller; the command is unavailable
  //! without one).
  std::function<void(Form& owner)> openLossEditor;

  // Operations the Parts name.
  void ClearAllLosses();
  void ShowPipeLosses();
  void AddAreaChangeToPipe();
  void UpdateAreaChangeTotals();
  float GetListItemK(const ListBox& list, int index) const;
  void SetListItemQuantity(ListBox& list, const std::string& text);
  void FillSummaryList();
  void RefreshSummary();
  void SetupCategoryControls();
  void CountUsedGridRows(int c);
  void FilterGridBySource(int c);
  void UpdateAreaChangeK();
  //! After the quantity cell of row \p row of grid \p c changed.
  void GridAfterEdit(int c, int32_t row, int32_t col);

  TabControl TAB_Losses{"TAB_Losses"};
  std::array<std::unique_ptr<Frame>, 9> FRM_TabFolder;
  std::array<std::unique_ptr<Grid>, kCategories> GRD_AddLoss;  //!< 1..7
  std::array<std::unique_ptr<Label>, kCategories> LBL_TotalK;
  std::array<std::unique_ptr<Label>, kCategories> LBL_TitleTotalK;
  //! Source boxes of tabs 1..7, by source code 0..4 (null when the tab lacks one).
  std::array<std::array<std::unique_ptr<CheckBox>, 5>, kCategories> CHK_Source;
  std::array<std::unique_ptr<Frame>, kCategories> FRM_Source;  //!< "Loss Source" of tabs 1..7

  // Summary tab
  Label LBL_SummaryHeader{"LBL_SummaryHeader"};
  Label LBL_SummaryK{"LBL_SummaryK"};
  Label LBL_SummaryQuantity{"LBL_SummaryQuantity"};
  std::array<std::unique_ptr<Label>, 5> LBL_PipeInfoHeader;
  ListBox LST_Summary{"LST_Summary"};
  Button BTN_DeleteSummary{"BTN_DeleteSummary"};
  Button BTN_Clear{"BTN_Clear"};
  Button BTN_Editor{"BTN_Editor"};
  Label LBL_AdditionalLoss{"LBL_AdditionalLoss"};
  TextBox TXT_AdditionalLoss{"TXT_AdditionalLoss"};
  Label LBL_TotalLossHeader{"LBL_TotalLossHeader"};
  Label LBL_TotalLossFactor{"LBL_TotalLossFactor"};
  Frame FRM_PipeInfo{"FRM_PipeInfo"};
  Label LBL_PipeNumber{"LBL_PipeNumber"};
  Label LBL_PipeName{"LBL_PipeName"};
  Label LBL_PipeSpec{"LBL_PipeSpec"};
  Label LBL_PipeDiameter{"LBL_PipeDiameter"};
  Label LBL_BaseArea{"LBL_BaseArea"};
  Label LBL_Legend{"LBL_Legend"};

  // Area Changes tab
  OptionGroup OPT_AreaChangeType{"OPT_AreaChangeType"};
  OptionGroup OPT_Shape{"OPT_Shape"};
  Label LBL_AreaChangeAngle{"LBL_AreaChangeAngle"};
  ComboBox CMB_AreaChangeAngle{"CMB_AreaChangeAngle"};
  Label LBL_AreaChangeAreaRatio{"LBL_AreaChangeAreaRatio"};
  ComboBox CMB_AreaChangeAreaRatio{"CMB_AreaChangeAreaRatio"};
  Label LBL_AreaChangeSource{"LBL_AreaChangeSource"};
  Label LBL_LossK0{"LBL_LossK", 0};
  Button BTN_AddLoss0{"BTN_AddLoss", 0};
  Label LBL_AreaChangeListHeader{"LBL_AreaChangeListHeader"};
  Label LBL_AreaChangeListK{"LBL_AreaChangeListK"};
  Label LBL_AreaChangeListQuantity{"LBL_AreaChangeListQuantity"};
  ListBox LST_PipeLosses0{"LST_PipeLosses", 0};
  Button BTN_DeleteLoss0{"BTN_DeleteLoss", 0};
  Label LBL_EditQuant0{"LBL_EditQuant", 0};
  TextBox TXT_EditQuant0{"TXT_EditQuant", 0};

  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  int32_t RowLibraryIndex(const Grid& g, int32_t row) const;
  float RowK(const Grid& g, int32_t row) const;
  void SetRowK(Grid& g, int32_t row, float k);
  void ShowTotalK(int c);
  void TabChanged(int previous);
  void FillAreaChangeRatios();
  CAddLossMgr& library_;
  Services& services_;
  std::string appTitle_;
  std::string lossDataString_;
  bool cancelled_ = false;
  //! Entries whose item the library does not hold, kept as read.
  std::vector<std::string> unresolved_;
  //! Library revision the grids were filled at; row indexes are resolved
  //! again by ID when it changed.
  uint64_t revision_ = 0;
  std::vector<std::vector<int32_t>> rowIDs_;
};

}  // namespace korvi

#pragma once
//! \class korvi::CAddLossCategory
//! \brief The items of one category (1 to 7) of a fittings library: their
//! library indexes in order of addition, and a two-level grouping of those
//! items by type text and sub-type text (the type tables) that the category
//! views, the bill of materials and the fittings summaries list from.
//!
//! A category reaches its items through its library (a link it does not
//! own).  The type tables are derived and rebuilt only by SetTypeInfo;
//! NumTypes() 0 means they are not built (or the category is empty).
//! Positions are 1-based throughout.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/dyn_array.h"

namespace korvi {

class CAddLoss;
class CAddLossMgr;
class ComboBox;
class Grid;
class TextMeasure;
class TreeView;

class CAddLossCategory {
 public:
  CAddLossCategory() = default;
  CAddLossCategory(std::string name, int32_t type) : CategoryName(std::move(name)), CategoryType(type) {}

  //! The category text ("Elbow/Bend" ...).
  std::string CategoryName;
  //! The category number 1 to 7.
  int32_t CategoryType = 0;

  //! Fills \p lossTextArray and \p lossIDArray (positions 1..numItems; element
  //! 0 unused) with the type text and ID of every item, grouped by type and
  //! sub-type; builds the type tables first when NumTypes() is 0.
  void BuildLossItemArrays(std::vector<std::string>& lossTextArray, std::vector<int32_t>& lossIDArray,
                           int32_t& numItems, bool showSourceLetter);
  //! Appends a library index (type tables are not rebuilt).
  void AddItem(int32_t lossIndex);
  //! The library item at list position \p listIndex; null outside 1..count.
  const CAddLoss* AddLossItem(int32_t listIndex) const;
  //! Sets the link to the library (not owned).
  void SetCategoryParentMgr(const CAddLossMgr* localMgr) { parent_ = localMgr; }
  const CAddLossMgr* ParentMgr() const { return parent_; }
  int32_t count() const { return static_cast<int32_t>(indexes_.size()); }
  //! Removes the list entry equal to \p lossIndex.
  void DeleteItem(int32_t lossIndex);
  //! The library index at list position \p listIndex; 0 outside 1..count.
  int32_t LossItemIndex(int32_t listIndex) const;
  int32_t NumTypes() const { return static_cast<int32_t>(typeNames_.size()); }
  //! Rebuilds the type tables from the list.
  void SetTypeInfo();
  //! After the library deleted the item at \p lossIndex: every entry above
  //! it is lowered by one, then the type tables are rebuilt.
  void ShiftLossItemIndexes(int32_t lossIndex);
  //! Type text at 1..NumTypes(); empty outside.
  std::string TypeName(int32_t index) const;

  // ---- the type tables, read by the views ----
  //! Number of distinct sub-types of type \p type (1-based); 0 outside.
  int16_t NumSubTypes(int32_t type) const;
  //! Largest NumSubTypes, at least 1.
  int16_t MaxSubTypes() const { return maxSubTypes_; }
  //! Sub-type text of (type, sub-type); empty outside.
  std::string SubTypeName(int32_t type, int32_t subType) const;
  //! Number of the item list of (type, sub-type); 0 outside.
  int16_t SubTypeListNumber(int32_t type, int32_t subType) const;
  int16_t NumSubTypeLists() const { return static_cast<int16_t>(subTypeLists_.size()); }
  //! The library indexes of item list \p listNumber (1-based) in list order;
  //! empty outside.
  std::vector<int32_t> SubTypeListIndexes(int32_t listNumber) const;
  //! Library indexes of the category in grouped order: types, their
  //! sub-types, then list order.
  std::vector<int32_t> GroupedIndexes() const;

  // ---- views: the windows' controls filled with the category's items ----
  // Every entry, row and node is tied to its item by the library index.
  //! One entry per item in grouped order: type text, item data the index.
  void FillLossCombo(ComboBox& localCombo, bool showSourceLetter);
  //! "All Types" (0) when asked, one entry per type (data t), "User Type"
  //! (0) when still empty; the first entry selected.  Uses the type tables
  //! as they stand.
  void FillLossTypeCombo(ComboBox& localCombo, bool addAllText) const;
  //! "None" (0) when asked, then each specified sub-type s of the type
  //! (data s); the first entry selected.
  void FillLossSubTypeCombo(ComboBox& localCombo, int32_t localType, bool addNoneText) const;
  //! Geometry codes 0..6 with \p showAll, else 0 and those the category offers.
  void FillGeometryComboForCategory(ComboBox& localCombo, bool showAll) const;
  //! Rebuilds the outline grid below its heading row: type rows (level 1,
  //! row data "t<n>"), specified sub-type rows (level 2, "t<n>s<m>") and item
  //! rows (level 3, "i<library index>", source letter as cell data of column
  //! 0).  Column widths are fitted with \p measure when given.
  void FillLossGrid(Grid& localGrid, const TextMeasure* measure = nullptr);
  //! Appends the category's branch: "C<c>", "C<c>T<t>", "C<c>T<t>S<s>" and
  //! item nodes "...I<index>" tagged with the library index (other nodes 0).
  void FillLossTree(TreeView& localTree);

 private:
  void ClearTypeInfo();

  const CAddLossMgr* parent_ = nullptr;
  std::vector<int32_t> indexes_;  // list position p at p - 1
  std::vector<std::string> typeNames_;
  std::vector<std::vector<std::string>> subTypeNames_;   // [type-1][sub-1]
  std::vector<std::vector<int16_t>> subTypeListNumbers_;  // [type-1][sub-1]
  int16_t maxSubTypes_ = 1;
  std::vector<CDynArray> subTypeLists_;  // list n at n - 1
};

}  // namespace korvi

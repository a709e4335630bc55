#pragma once
//! \brief The logic behind the pipe material database window: tree node keys
//! and icons, the summary of the selected item, the rows of the data-set
//! lists, which items and data sets may be changed, the delete guards and
//! cascade, setting a default down the tree and proposing data-set names.
//!
//! The window (ui/windows/) fills its controls from these results.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/pipe_library/pipe_library.h"

namespace korvi {

//! Tree node key of an item: "m3", "s2 m3", "t1 s2 m3"; the root "PipeMaster".
std::string MstNodeKey(const MSTIndices& item);
//! The positions a key names; all 0 for the root or any other key.
MSTIndices ParseMstNodeKey(std::string_view key);
//! Level of a selection: 0 material, 1 size, 2 type, -1 the root.
int16_t MstSelectionLevel(const MSTIndices& item);

//! Icon number 1 to 9 of an item or data set: 3 x level + s, s being 1 for
//! database position 1, 3 for position 2 and 2 for any other.
int16_t MstImageIndex(int16_t level, int16_t sourceDB);

//! True when the item or data set of database \p sourceDB may be changed:
//! that database is the local user database (source type 2).
bool IsEditableSource(const PipeLibraryServices& services, int16_t sourceDB);

//! The item of a selection (material, size or type); nullptr for the root or
//! positions that name no item.
CMstItem* SelectedMstItem(PipeLibrary& library, const MSTIndices& item);

//! The summary lines of the selected node, with the two data-set counts
//! after the item lines (none at the root).
std::vector<std::string> MstSummaryLines(const PipeLibrary& library, const MSTIndices& item);

//! Captions of the New, Edit and Delete commands for a selection level.
struct MstCommandCaptions {
  std::string New;
  std::string Edit;
  std::string Delete;
};
MstCommandCaptions MstCaptions(int16_t level);

//! One row of a data-set list.
struct DataSetRow {
  std::string Key;          //!< "a" + k (friction) or "i" + k (insulation)
  std::string Description;  //!< the row text
  std::string Kind;         //!< friction model name, or the insulation material
  std::string Value;        //!< value or thickness, with its units when specified
  std::string Default;      //!< "Yes" for the item's default
  int16_t Image = 0;        //!< MstImageIndex of the set's origin and database
};
std::vector<DataSetRow> FrictionDataSetRows(const CMstItem& item);
std::vector<DataSetRow> InsulationDataSetRows(const CMstItem& item);

//! Assigns \p name as the friction (or insulation) default of the selected
//! item and of every item below it.
void SetFrictionDefaultForAll(PipeLibrary& library, const MSTIndices& item, const std::string& name);
void SetInsulationDefaultForAll(PipeLibrary& library, const MSTIndices& item, const std::string& name);

//! "New Friction Data Set", then "New Friction Data Set 1", 2, ... : the
//! first name the item does not use.
std::string ProposeFrictionDataSetName(const CMstItem& item);
inline std::string ProposeInsulationDataSetName() { return "New Insulation Data Set"; }

//! The refusal shown when deleting an item of a read-only database (source
//! type 1, 3 or 4); empty for the local user database.  Material and size
//! messages end with the cascade sentence: those commands go on.
std::string DeleteGuardMessage(int16_t level, int16_t sourceType);
//! The confirmation question of a delete, from the node texts.
std::string DeleteQuestion(int16_t level, std::string_view materialText, std::string_view sizeText,
                           std::string_view typeText);
//! Deletes the items of database \p sourceDB under material \p m (each size
//! from the last), then the material when no size is left.  True when the
//! material itself was removed.
bool DeleteMaterialItems(PipeLibrary& library, int16_t m, int16_t sourceDB);

}  // namespace korvi

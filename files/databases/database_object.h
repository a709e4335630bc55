#pragma once
//! \brief One database known to the program (CDatabaseObject): its file, its
//! description (the file's first line), its category and source type, one
//! flag per numbered section saying whether the section is in the file and
//! whether the model uses it, the working copy of those flags that the
//! Database Manager edits, and for a cost database its parent engineering
//! database, ten user cost multipliers and two scale-table flags.
//!
//! Also the section table shared by every reader and writer of database files
//! (numbers, header lines, display names, the component headers of section 2)
//! and the database info string by which a connection is stored in the
//! settings file and in every scenario of a model file.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/junctions/jct_catalogue.h"

namespace korvi {

//! Section numbers of a database file.
namespace DBSection {
inline constexpr int16_t Fluids = 1;
inline constexpr int16_t Components = 2;
inline constexpr int16_t PipeMaterials = 3;
inline constexpr int16_t OutputPreferences = 4;
inline constexpr int16_t WorkspacePreferences = 5;
inline constexpr int16_t ToolboxPreferences = 6;
inline constexpr int16_t ParameterPreferences = 7;
inline constexpr int16_t UnitPreferences = 8;
inline constexpr int16_t ModelDataPreferences = 9;
inline constexpr int16_t VisualPreferences = 10;
inline constexpr int16_t ComponentCosts = 11;
inline constexpr int16_t PipeCosts = 12;
inline constexpr int16_t AddLossCosts = 13;
inline constexpr int16_t CostScaleTables = 14;
inline constexpr int16_t EnergyCosts = 15;
inline constexpr int16_t Insulation = 16;
inline constexpr int16_t AddLosses = 20;
inline constexpr int16_t GraphPreferences = 21;
inline constexpr int16_t Count = 21;
}  // namespace DBSection

//! Section flag values.
namespace DBFlag {
inline constexpr int16_t Absent = -1;
inline constexpr int16_t Present = 0;
inline constexpr int16_t Connected = 1;
inline constexpr int16_t Inactive = 2;
}  // namespace DBFlag

//! Database categories.
namespace DBCategoryCode {
inline constexpr int16_t Engineering = 1;
inline constexpr int16_t Cost = 2;
inline constexpr int16_t MeansCost = 3;
inline constexpr int16_t VozirCost = 4;
inline constexpr int16_t EnergyCost = 5;
}  // namespace DBCategoryCode

//! Source types: where a database was found.
namespace DBSourceCode {
inline constexpr int16_t Internal = 1;   //!< the internal database, read-only
inline constexpr int16_t LocalUser = 2;  //!< the local user database
inline constexpr int16_t SharedList = 3; //!< listed in DATABASE.LIB, read-only
inline constexpr int16_t UserList = 4;   //!< listed in the user's directory file
inline constexpr int16_t ModelFile = 5;  //!< the current model file as a source of items
}  // namespace DBSourceCode

//! Looks a database file up by description (FindDBFileFromDescription of the
//! connected table); "None" when none.
using DatabaseFileFinder = std::function<std::string(std::string_view description)>;

class CDatabaseObject {
 public:
  CDatabaseObject();

  //! Fills a connection whose file and description are known (tests and
  //! callers without an info string): every section flag becomes \p sectionFlag.
  void SetUp(std::string fileName, std::string description, int16_t sourceType,
             int16_t category = DBCategoryCode::Engineering, int16_t sectionFlag = DBFlag::Connected);

  // ---------------------------------------------------------------- identity
  const std::string& Description() const { return description_; }
  const std::string& FileName() const { return fileName_; }
  int16_t DBCategory() const { return category_; }
  int16_t DBSourceType() const { return sourceType_; }
  const std::string& DBParentDesc() const { return parentDesc_; }
  const std::string& DBParentFileName() const { return parentFileName_; }
  //! The info string marked this connection as removed in a scenario.
  bool DBDeletedFlag = false;

  // ---------------------------------------------------------------- sections
  //! Section flag, 0 for a number outside 1 to 21.
  int16_t DBField(int16_t section) const;
  //! Stores a section flag; numbers outside 1 to 21 are ignored.
  void SetDBField(int16_t section, int16_t flag);
  //! True when the section's flag is 1 (connected and used; not for 2).
  bool IsDBFieldConnected(int16_t section) const { return DBField(section) == DBFlag::Connected; }
  //! Number of sections whose flag is 1 or 2.
  int16_t NumberOfFieldsConnectedOrInactive() const;
  static constexpr int16_t NumberOfFields() { return DBSection::Count; }

  //! Working copy of a section flag; 0 outside 1 to 21.
  int16_t GetTempField(int16_t section) const;
  //! Stores \p setting in the working flag unless it is negative (an absent
  //! section stays absent).  True when \p setting is 1 and the section may be
  //! supplied by one connection only (every number except 1, 2, 3, 11 to 14,
  //! 16 and 20): the caller then clears it in every other connection.
  bool SetTempField(int16_t section, int16_t setting);
  //! Working flags := section flags.
  void InitTempFields();
  //! Section flags := working flags; true when any flag differed.
  bool TransferTempFields();

  //! Header line of a section in a database file ("[Pipe Material List]");
  //! "UNDEFINED" for numbers without a section; without its last character
  //! when \p stripLastCharacter is set.
  static std::string GetDBSectionHeader(int16_t section, bool stripLastCharacter = false);
  //! Display name of a section ("Pipe Materials"); empty for numbers without one.
  static std::string GetDBListNames(int16_t section);
  //! Directory-file header of a category; empty for 3 and 4.
  static std::string GetCategoryHeader(int16_t category);
  //! The engineering section whose items a cost section prices (11 to 2,
  //! 12 to 3, 13 to 20); 0 otherwise.
  static int16_t GetEngFieldFromCost(int16_t costSection);
  //! True for the sections several connections may supply at once.
  static bool IsItemsSection(int16_t section);

  //! The section list of a list box or combo box: display name and section
  //! number (item data), by \p flag: -2 every section present except 14;
  //! -1 the sections found in \p fileName (the object's file when empty; as
  //! 0 when neither is specified), with component types listed one by one
  //! (item data 200 + type) when \p showComponentTypes; 0 sections 1 to 10;
  //! 1 sections 4 to 10; 2 sections 11 to 21.
  std::vector<std::pair<std::string, int32_t>> FillDBSections(int16_t flag, const std::string& fileName = {},
                                                               bool showComponentTypes = false) const;

  // ---------------------------------------------------------------- cost data
  float UserCostMultiplier(int16_t index) const;
  void SetUserCostMultiplier(int16_t index, float value);
  static constexpr int16_t NumUserCostMultipliers() { return 10; }
  //! Flag of scale table type 3 (slot 1) or 4 (slot 2); 1 for other types.
  int16_t ScaleTableFlag(int16_t tableType) const;
  void SetScaleTableFlag(int16_t tableType, int16_t value);
  static constexpr int16_t NumScaleTableFlags() { return 2; }

  // ---------------------------------------------------------------- info string
  //! Fills the object from an info string.  With \p fileName not empty the
  //! object takes that file and scans it for its sections; otherwise the
  //! stored file name (a bare name) is kept for CheckDBFileName.
  //! \p findFile resolves the parent database's file (may be empty).
  void ParseDBInfo(std::string_view info, const std::string& fileName, const DatabaseFileFinder& findFile = {});
  //! The object's info string.
  std::string BuildDBString() const;
  //! Reads the file's section headers into the flags: a section found and
  //! absent so far becomes 0; flags 1 and 2 stay.  A component section still
  //! headed "[Pump List]" is renamed "[Compressor/Fan List]" in the file.
  void ScanDBFileSections();

  //! The database's file: FileName when its first line is still the
  //! description; otherwise the file \p findFile gives for the description
  //! (FileName is repaired).
  std::string CheckDBFileName(const DatabaseFileFinder& findFile);
  //! True when the file can serve as an engineering database: it has a known
  //! section, is the local user database (\p applicationTitle), or holds
  //! only its description line (and perhaps one blank line).
  bool IsValidDBFile(std::string_view applicationTitle) const;

 private:
  std::string description_;
  std::string fileName_ = "None";
  std::string parentDesc_ = "None";
  std::string parentFileName_ = "None";
  int16_t category_ = DBCategoryCode::Engineering;
  int16_t sourceType_ = DBSourceCode::UserList;
  std::array<int16_t, DBSection::Count> fields_{};
  std::array<int16_t, DBSection::Count> temp_{};
  std::array<float, 10> multipliers_{};
  std::array<int16_t, 2> scaleFlags_{};
};

}  // namespace korvi

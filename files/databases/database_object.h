#pragma once
//! \brief One database known to the program (CDatabaseObject): its file, its
//! description (the file's first line), its category and source type, and one
//! flag per numbered section saying whether the section is in the file and
//! whether the model uses it.  Also the section table shared by every reader
//! and writer of database files (numbers, header lines, display names).
//!
//! This is the part of the connection object the database readers and
//! writers need; the info string of settings and scenarios, the temp flags of
//! the Database Manager and the cost multipliers extend it.

#include <array>
#include <cstdint>
#include <string>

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

class CDatabaseObject {
 public:
  CDatabaseObject() { fields_.fill(0); }

  //! Fills a connection whose file and description are known (the default
  //! connections and tests): every section flag becomes \p sectionFlag.
  void SetUp(std::string fileName, std::string description, int16_t sourceType,
             int16_t category = DBCategoryCode::Engineering, int16_t sectionFlag = DBFlag::Connected);

  const std::string& Description() const { return description_; }
  const std::string& FileName() const { return fileName_; }
  int16_t DBCategory() const { return category_; }
  int16_t DBSourceType() const { return sourceType_; }

  //! Section flag, 0 for a number outside 1 to 21.
  int16_t DBField(int16_t section) const;
  //! Stores a section flag; numbers outside 1 to 21 are ignored.
  void SetDBField(int16_t section, int16_t flag);
  //! True when the section's flag is 1 (connected and used).
  bool IsDBFieldConnected(int16_t section) const { return DBField(section) == DBFlag::Connected; }

  //! Header line of a section in a database file ("[Pipe Material List]");
  //! "UNDEFINED" for numbers without a section; without its last character
  //! when \p stripLastCharacter is set.
  static std::string GetDBSectionHeader(int16_t section, bool stripLastCharacter = false);
  //! Display name of a section ("Pipe Materials"); empty for numbers without one.
  static std::string GetDBListNames(int16_t section);
  static constexpr int16_t NumberOfFields() { return DBSection::Count; }

 private:
  std::string description_;
  std::string fileName_ = "None";
  int16_t category_ = DBCategoryCode::Engineering;
  int16_t sourceType_ = 4;
  std::array<int16_t, DBSection::Count> fields_{};
};

}  // namespace korvi

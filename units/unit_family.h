#pragma once
//! \brief One unit (`CUnitType`) and one unit family (`CUnitFamily`): the
//! units of one physical quantity kept in name order, the family's base unit
//! and the default unit of each unit system.
//!
//! Built-in units carry no conversion data of their own (they convert by name
//! through UnitConverter); a custom unit carries its multiplier to the base
//! unit.  Units are addressed by position 1..NumUnits(); a position changes
//! when units are added or removed, so files hold names, never positions.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

struct UnitState;

//! One unit of a family.  Plain data: every field is public.
struct CUnitType {
  std::string Name;          //!< the key by which the whole system names the unit
  std::string Description;   //!< long name shown in the unit windows
  int16_t System = 0;        //!< UnitSystemCode: 0 both, 1 English, 2 SI
  int16_t Status = 1;        //!< UnitStatusCode: 0 hidden, 1 available, 2 listed not available
  int16_t Source = 0;        //!< UnitSourceCode: 0 built-in, 1 custom
  float ConvertMultiply = 1; //!< factor from this unit to the family's base unit
  float ConvertAdd = 0;      //!< offset to the base unit (0 for custom units)
  bool UsesOffset = false;   //!< whether ConvertAdd applies (false for custom units)
  bool IsAbsloute = false;   //!< carried and copied only (the field keeps its historical spelling)
  std::string AlternateUnit = "None";  //!< carried and copied only
};

class CUnitFamily {
 public:
  std::string FamilyName;    //!< e.g. "Length Units"; key of the family's availability line
  int16_t FamilyStatus = 0;  //!< 1 listed in the unit-family lists, 0 not listed
  std::string BaseUnit;      //!< name of the unit in which values are held internally

  //! Gives Status 1 to the first unit whose name equals \p preferredUnit
  //! exactly (case counts), whatever its status; nothing when none does.
  void MakePreferredUnitAvailable(std::string_view preferredUnit);

  //! Inserts a unit in name order (upper-case names compared by 16-bit
  //! character value; equal names go after the existing ones), unless a unit
  //! of exactly that name exists, in which case nothing changes.
  void AddUnitType(std::string_view unitName, int16_t unitSystem, int16_t unitStatus,
                   std::string_view unitDescription, int16_t unitSource);

  //! Makes this family an independent copy of \p other.
  void CopyMeFrom(const CUnitFamily& other);

  //! Name of the default unit of \p unitSystem (0..2): the first unit when no
  //! default is set, "None" when the family is empty, "" for another system.
  std::string DefaultUnits(int unitSystem) const;

  //! Removes the unit of exactly that name; nothing when there is none.
  void DeleteUnitType(std::string_view unitName);

  //! Position of the first unit named exactly \p unitName (case counts); 0
  //! when none.
  int16_t GetCustomIndex(std::string_view unitName) const;

  //! Position at which the latest successful AddUnitType inserted its unit.
  int16_t NewUnitTypeIndex() const { return newUnitTypeIndex_; }

  //! Removes every custom unit and repairs the default units.  When this
  //! family's name is that of a family of \p state, that family's entry of
  //! the preferred units is repaired too.
  void RemoveCustomUnits(UnitState& state);

  //! Sets the default unit of system |unitSystem| to the first unit named
  //! exactly \p defaultUnit; a negative system also sets system 0.  Nothing
  //! when no unit has that name.
  void SetDefaultUnitType(std::string_view defaultUnit, int unitSystem);

  //! The unit at \p position (1..NumUnits); nullptr outside that range.
  CUnitType* UnitType(int position);
  const CUnitType* UnitType(int position) const;
  //! Replaces the unit at \p position (1..NumUnits); other positions are
  //! ignored.
  void SetUnitType(int position, const CUnitType& unit);

  int16_t NumUnits() const { return static_cast<int16_t>(units_.size()); }

  //! Default position of a unit system (0 when not set); for tests and copies.
  int16_t DefaultPosition(int unitSystem) const;

 private:
  std::vector<CUnitType> units_;            // position p is units_[p - 1]
  std::array<int16_t, 3> defaults_{0, 0, 0};
  int16_t newUnitTypeIndex_ = 0;
};

}  // namespace korvi

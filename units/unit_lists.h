#pragma once
//! \brief Unit lists, lookups and availability: the content of every unit
//! combo box and unit list (the windows copy it into their controls), the
//! look-ups by family and unit name, and the switching of units between
//! available and listed-but-not-available.
//!
//! Look-ups that take a family index compare unit names trimmed and without
//! regard to case; the selection of a list item by text is exact.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "units/unit_codes.h"
#include "units/unit_state.h"

namespace korvi {

class UnitConverter;

//! One item of a unit combo box or list: its text and its 16-bit item data
//! (the unit's position in its family, or a family index for family lists).
struct UnitListItem {
  std::string Text;
  int16_t ItemData = 0;
  bool Selected = false;  //!< multi-selection lists only
};

//! The content of a combo box or list: its items and the selected (combo) or
//! current (list) item, -1 for none.
struct UnitListContent {
  std::vector<UnitListItem> Items;
  int SelectedIndex = -1;

  //! Index of the first item whose text equals the trimmed \p text exactly
  //! (case counts); -1 when none.
  int FindIndexByText(std::string_view text) const;
  //! Selects the item FindIndexByText finds and returns true; when none is
  //! found the selection stays and the result is false.
  bool SelectItemByText(std::string_view text);
  //! Text of the selected item; empty when none is selected.
  std::string SelectedText() const;
};

// ------------------------------------------------------------------ filling

//! The available units (status 1) of \p family in position order with their
//! positions as item data; selects the preferred unit, else the default of
//! the current unit system, else the first item.  A family index outside
//! 0..36 gives an empty content.
UnitListContent FillUnitCombo(const UnitState& state, int family);

inline UnitListContent FillLengthUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Length); }
inline UnitListContent FillAreaUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Area); }
inline UnitListContent FillVelocityUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Velocity); }
inline UnitListContent FillVolumeFlowUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::VolumeFlow); }
inline UnitListContent FillMassFlowUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::MassFlow); }
inline UnitListContent FillPressureUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Pressure); }
inline UnitListContent FillTemperatureUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Temperature); }
inline UnitListContent FillDensityUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Density); }
inline UnitListContent FillPowerUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Power); }
inline UnitListContent FillDiameterUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Diameter); }
inline UnitListContent FillPressureDiffUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::PressureDiff); }
inline UnitListContent FillAbsPressureUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::PressureAbs); }
inline UnitListContent FillHeatFluxUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::HeatFlux); }
inline UnitListContent FillConductivityUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Conductivity); }
inline UnitListContent FillSpecificHeatUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::SpecificHeat); }
inline UnitListContent FillConvectionUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Convection); }
inline UnitListContent FillMonetaryUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Monetary); }
inline UnitListContent FillEnthalpyUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Enthalpy); }
inline UnitListContent FillHeatRateUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::HeatRate); }
inline UnitListContent FillWeightPerLengthUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::WeightPerLength); }
inline UnitListContent FillEnergyUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::Energy); }
inline UnitListContent FillValveCvUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::ValveCv); }
inline UnitListContent FillTimeLongUnitCombo(const UnitState& s) { return FillUnitCombo(s, UnitFamilyIndex::TimeLong); }

//! Percent/fractional units; with \p percentOnly the single selected item
//! "Percent" with its position as item data.
UnitListContent FillFractionUnitCombo(const UnitState& state, bool percentOnly);

//! The preference list of a family: every unit whose status is not 0 in
//! position order, Selected when its status is 1; no current item.  (The
//! window sets its LoadingForm flag around the copy into its list.)
UnitListContent FillUnitListBox(const UnitState& state, int family);

//! Every listed family (FamilyStatus 1) by index order, with the family
//! index as item data; with \p withPreferred the text is the family name, a
//! tab and the family's preferred unit.
UnitListContent FillUnitFamilyList(const UnitState& state, bool withPreferred);

//! Puts \p unitName into \p combo: selects it when present (true); false and
//! no change when the name is not specified or not a unit of \p family;
//! otherwise inserts it before the first item that sorts after it (case
//! blind), with its position as item data when it is not hidden, selects it
//! when \p select is set, and returns true.
bool AddUnitToCombo(const UnitState& state, UnitListContent& combo, int family, std::string_view unitName,
                    bool select);

//! Names of the available units of \p family joined by "|"; "None" for -1;
//! "" for any other index outside 0..36.
std::string GetAvailableUnitsList(const UnitState& state, int family);
//! Same as GetAvailableUnitsList.
std::string GetAvailableUnitsListAlt(const UnitState& state, int family);

// ------------------------------------------------------------------ lookups

//! True when a unit of \p family, of any status, has that name.
bool IsUnitInFamily(const UnitState& state, int family, std::string_view unitName);
//! The first family 0..36 holding a unit of that name; -1 when none.
int16_t GetFamilyIndexOfUnit(const UnitState& state, std::string_view unitName);
//! The family whose FamilyName equals \p familyName ignoring case; -1 when none.
int16_t GetFamilyIndexByName(const UnitState& state, std::string_view familyName);
//! The family's FamilyName; "" outside 0..36.
std::string GetUnitFamilyName(const UnitState& state, int family);
//! Position of the first unit of that name when its status is not 0; 0 for
//! a hidden unit; -1 when no unit has that name (or the family is invalid).
int16_t GetUnitIndexInFamily(const UnitState& state, int family, std::string_view unitName);
//! The unit's Name; "None" for an invalid family or position.
std::string GetUnitNameByIndex(const UnitState& state, int family, int position);
//! The unit's Status; 0 for an invalid family or position.
int16_t GetUnitStatus(const UnitState& state, int family, int position);
//! The family's DefaultUnits of \p unitSystem; "" for an invalid family.
std::string GetFamilyDefaultUnit(const UnitState& state, int family, int unitSystem);
//! 0 "Whole Units", 2 "Hundreds", 3 "Thousands", 6 "Millions", 9 "Billions
//! (10^9)", 12 "Trillions (10^12)"; "" otherwise.
std::string GetNumberScaleName(int powerOfTen);

//! An area held in squares of \p lengthUnit re-expressed in the preferred
//! area unit: inches with preferred "inches2" stays; "None" gives 0 and "";
//! the first area unit whose name contains the length name converts through
//! ft2 to the preferred unit; otherwise the value stays and the unit is
//! "Sq. " + the length name.
void ConvertSquaredLengthToPreferredArea(const UnitState& state, const UnitConverter& converter,
                                         std::string_view lengthUnit, float& value, std::string& areaUnit);

// ------------------------------------------------------------------ availability

//! Status 2 becomes 1; other statuses stay.
void MakeUnitAvailable(UnitState& state, int family, int position);
//! Status 1 becomes 2; other statuses stay.
void MakeUnitUnavailable(UnitState& state, int family, int position);
void MakeFamilyUnitsUnavailable(UnitState& state, int family);
//! MakeUnitAvailable for every unit of system 1 or 0.
void MakeEnglishUnitsAvailable(UnitState& state, int family);
//! MakeUnitAvailable for every unit of system 2 or 0.
void MakeSIUnitsAvailable(UnitState& state, int family);
//! For every listed family, makes its preferred unit available (status 1
//! whatever it was); run after a model file has been read.
void MakePreferredUnitsAvailable(UnitState& state);

}  // namespace korvi

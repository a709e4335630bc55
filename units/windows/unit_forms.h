#pragma once
//! \brief The three unit windows: "Change Units" (UnitChangeForm, the unit
//! of one result column), "Custom Unit Edit" (CustomUnitForm) and "Use
//! Preferred Units" (ApplyUnitsForm).  Qt-free form states over the neutral
//! controls; the logic they run is in unit_change_logic.h and
//! custom_unit_logic.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "units/unit_state.h"

namespace korvi {

class Grid;
class UnitConverter;

// ------------------------------------------------------------ Custom unit

class CustomUnitForm : public Form {
 public:
  CustomUnitForm(UnitState& units, Services& services, std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return Cancelled != 0; }

  int16_t FamilyType = 0;  //!< family 0 to 36
  int16_t UnitIndex = 0;   //!< 0: new custom unit; above 0: position of the unit to edit
  int16_t Cancelled = 0;

  //! Stores the entries; returns the unit's position, 0 when refused (the
  //! message has been shown).
  int16_t StoreCustomUnit();
  void UpdateUnitExample();

  Label LBL_UnitTypeHeader{"LBL_UnitTypeHeader"};
  Label LBL_UnitType{"LBL_UnitType"};
  Label LBL_BaseUnitHeader{"LBL_BaseUnitHeader"};
  Label LBL_BaseUnit{"LBL_BaseUnit"};
  Label LBL_CustomUnit{"LBL_CustomUnit"};
  TextBox TXT_UnitName{"TXT_UnitName"};
  Label LBL_Description{"LBL_Description"};
  TextBox TXT_Description{"TXT_Description"};
  Label LBL_UnitSystem{"LBL_UnitSystem"};
  OptionGroup OPT_UnitSystem{"OPT_UnitSystem"};
  Label LBL_ConvertHeader{"LBL_ConvertHeader"};
  Label LBL_ConvertMultiply{"LBL_ConvertMultiply"};
  TextBox TXT_ConvertMultiply{"TXT_ConvertMultiply"};
  Label LBL_ConvertAdd{"LBL_ConvertAdd"};
  TextBox TXT_ConvertAdd{"TXT_ConvertAdd"};
  Label LBL_Example{"LBL_Example"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};

 protected:
  void OnActivate() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  UnitState& units_;
  Services& services_;
  std::string appTitle_;
};

// ------------------------------------------------------- Preferred units

class ApplyUnitsForm : public Form {
 public:
  explicit ApplyUnitsForm(const UnitState& units);
  std::optional<bool> CancelledFlag() const override { return Cancelled != 0; }
  int16_t Cancelled = 0;

  //! Fills the list with the listed families, all selected.
  void LoadPreferredUnits();
  //! Whether the family's item is selected (false when it is not listed).
  bool IsFamilySelected(int family) const;

  Label LBL_Header{"LBL_Header"};
  ListBox LST_Units{"LST_Units"};
  Button BTN_Select0{"BTN_Select", 0};
  Button BTN_Select1{"BTN_Select", 1};
  Button BTN_Select2{"BTN_Select", 2};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void SetSelections(int mode);
  const UnitState& units_;
};

// ------------------------------------------------------------ Unit change

//! What the unit change window needs of an output parameter catalogue
//! entry (the Output window's catalogue).
struct OutputParameterUnits {
  std::string HeaderText;
  std::string HeaderNoUnits;
  std::string HeaderText2LineFeeds;
  std::string HeaderText3Lines;
  std::string Description;
  int16_t UnitType = -1;  //!< unit family, -1 none
  std::string Units;
};

//! The Output window as the unit change window sees it: the catalogue entry
//! of a column, the grids of a table kind, the header rebuild and the
//! re-arrangement of the grids.  Implemented by the Output window.
class UnitChangeTables {
 public:
  virtual ~UnitChangeTables() = default;
  //! The catalogue entry; null for a table kind or summary grid not served.
  virtual OutputParameterUnits* Parameter(int16_t objType, int16_t summaryGridIndex, int16_t outputParameter) = 0;
  //! The single grid of a pipe, optimized pipe, summary or heat transfer table.
  virtual Grid* TableGrid(int16_t objType, int16_t summaryGridIndex) = 0;
  //! Junction tab strip: tab count, tag of tab \p tab (from 1), grid by number.
  virtual int JunctionTabCount() = 0;
  virtual int16_t JunctionTabTag(int tab) = 0;
  virtual Grid* JunctionGrid(int16_t number) = 0;
  //! Makes the mixture of row object \p objectIndex (kind 1 junction, 2
  //! pipe) current for a standard-flow conversion; false when the model has
  //! no such adjustment (the factor then stays).
  virtual bool PrepareRowDensity(int objectKind, int32_t objectIndex) = 0;
  //! Fluid property method and the concentration balance switch.
  virtual int FluidPropertyMethod() = 0;
  virtual bool ConcentrationBalance() = 0;
  //! Output preferences: significant digits and "Wrap Headers".
  virtual int Digits() = 0;
  virtual bool WrapHeaders() = 0;
  //! Width of a column (twips): the widest header line and, unless
  //! \p headerOnly, data cell.
  virtual int32_t ColumnWidth(Grid& grid, int32_t col, bool headerOnly) = 0;
  //! Texts of the undefined values in the output language.
  virtual std::string NotApplicableText() = 0;
  virtual std::string NoSolutionText() = 0;
  virtual std::string SeeGeneralText() = 0;
  virtual std::string SeeLossesText() = 0;
  //! Formats a value of a column (FormatOutputNumber with the preferences).
  virtual std::string FormatValue(double value, double largest, double smallest, int digits) = 0;
  virtual void ArrangeOutputGrids() = 0;
  //! Builds the entry's header texts again from its Units (the catalogue's
  //! header rule).
  virtual void UpdateHeaderTexts(OutputParameterUnits& p) = 0;
};

class UnitChangeForm : public Form {
 public:
  UnitChangeForm(const UnitState& units, const UnitConverter& converter, UnitChangeTables& tables,
                 Services& services, std::string appTitle);

  int16_t ApplyTo() const { return applyTo_; }
  void SetApplyTo(int16_t v);
  int16_t ObjType() const { return objType_; }
  void SetObjType(int16_t v);
  int16_t OutputParameter = 0;
  int16_t TabIndex = 0;
  int16_t ChangeColumn = 0;
  int16_t SummaryGridIndex = 0;
  //! True once OK changed a table (tests read it).
  bool Changed = false;

  void FillUnitList();
  void UsePreferred();
  //! Changes the column(s); false when the change stopped on an error (the
  //! message has been shown and the window stays open).
  bool ChangeUnits();

  Label LBL_Grid{"LBL_Grid"};
  Label LBL_Description{"LBL_Description"};
  ListBox LST_Units{"LST_Units"};
  Frame FRA_ApplyTo{"FRA_ApplyTo"};
  OptionGroup OPT_ApplyTo{"OPT_ApplyTo"};
  Button BTN_UsePreferred{"BTN_UsePreferred"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnActivate() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  OutputParameterUnits* Param();
  void ChangeGrid(Grid& grid, int32_t col, OutputParameterUnits& p, const std::string& oldUnit,
                  const std::string& newUnit, bool standardFlowRows, int objectKind);
  const UnitState& units_;
  const UnitConverter& converter_;
  UnitChangeTables& tables_;
  Services& services_;
  std::string appTitle_;
  int16_t applyTo_ = 0;
  int16_t objType_ = 0;
  Twips frameHeight_ = 0;
};

}  // namespace korvi

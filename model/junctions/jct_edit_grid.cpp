// The junction edit grid of global junction edit and "copy data from": every
// parameter of a junction as a row (a tick box, an edit action where the
// row offers a choice, the name and the value), and the copy of the ticked
// rows from a source junction into a target.  The type object adds and
// copies the rows of its own data; the shared helpers of the type classes'
// grids, pop-ups and Model Data columns are here too.

#include <algorithm>
#include <cmath>

#include "common/controls/edit_grid_rows.h"
#include "common/controls/grid_ops.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_edit_grid.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

// Row ids of the junction's own rows.
namespace RowId {
constexpr int32_t JunctionType = 1, Name = 2, DatabaseSource = 3, ShowOnWorkspace = 4, Elevation = 5,
                  InitialPressure = 6, InitialTemperature = 7, Notes = 8, DesignFactor = 14, Icon = 15,
                  OutletElevation = 16, OutletElevationSame = 17, IconSize = 18, CostDatabase = 19,
                  EnergyCostDatabase = 20, FirstMultiplier = 21, LastMultiplier = 24, FirstMaxGroup = 25,
                  LastMaxGroup = 27, ServiceStart = 28, ServiceEnd = 29, SpecialCondition = 101;
}

// Action kinds (the cell data of column 2).
namespace Kind {
constexpr int16_t None = 0, ShowOnWorkspace = 1, Notes = 2, InitialPressure = 4, CostDatabase = 5,
                  EnergyCostDatabase = 6, InitialTemperature = 7;
}

// Edit actions.
constexpr int16_t kReplace = 0, kAdd = 2, kRemove = 4;

constexpr const char* kReplaceWith = "Replace With";
constexpr const char* kCommonData = "Common Data";
constexpr float kNotGiven = -9999.0f;

std::string CostTypeName(int32_t costType) {
  switch (costType) {
    case 1: return "Material";
    case 2: return "Installation";
    case 3: return "Maintenance";
    case 9: return "Operation";
    default: return {};
  }
}

int32_t MultiplierRowId(int32_t costType) {
  switch (costType) {
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    case 9: return 24;
    default: return 0;
  }
}

std::string WithUnits(const std::string& number, const std::string& units) { return number + " " + units; }

// The junction's label display: which texts show on the workspace.
std::string LabelDisplayText(const CJctCommon& j) {
  if (j.ShowNameNum == 0) return "No Label Text";
  const bool number = GetBitValue(1, j.ShowNameNum) != 0;
  const bool name = GetBitValue(2, j.ShowNameNum) != 0;
  if (number && name) return "Number, Name";
  if (number) return "Number";
  if (name) return "Name";
  return {};
}

// The icon size as the grid shows it; empty for a size the list does not know.
std::string IconSizeText(float imageSize) {
  if (imageSize != std::floor(imageSize)) return {};
  switch (static_cast<int>(imageSize)) {
    case -1: return "Default";
    case 0: return "100%";
    case 1: return "75%";
    case 2: return "50%";
    case 3: return "25%";
    case 4: return "200%";
    case 5: return "150%";
    default: return {};
  }
}

bool IsTank(int16_t jctType) { return jctType == JctTypeNum::Tank || jctType == JctTypeNum::PressureKnown; }

// Unit factors of the percent and long-time families, from the unit tables
// when the model has them.
float PercentToDecimal(const UnitConverter* u, const std::string& unit) {
  if (u) return u->PercentToDecimalFactor(unit);
  return UpperCase1252(unit) == "PERCENT" ? 0.01f : 1.0f;
}
float DecimalToPercent(const UnitConverter* u, const std::string& unit) {
  if (u) return u->DecimalToPercentFactor(unit);
  return UpperCase1252(unit) == "PERCENT" ? 100.0f : 1.0f;
}

}  // namespace

// ================================================================ filling the grid

namespace {

class EditGridFiller {
 public:
  EditGridFiller(Grid& grid, JctModelContext* ctx) : grid_(grid), ctx_(ctx) {}

  void Header(const std::string& text) { AddEditGridHeaderRow(grid_, text, 0, 0); }
  void Row(int32_t id, const std::string& name, const std::string& value, int16_t kind = Kind::None) {
    std::string action;
    if (kind != Kind::None) {
      // A fill starts every kind it lists at "Replace With".
      action = kReplaceWith;
      if (ctx_) ctx_->CurrentJctEditAction[static_cast<size_t>(kind)] = action;
    }
    AddEditGridRow(grid_, name, value, kind, static_cast<int16_t>(id), action);
  }

 private:
  Grid& grid_;
  JctModelContext* ctx_;
};

void PrepareGrid(Grid& grid) {
  grid.SetRows(0);
  if (grid.Cols() < 5) grid.SetCols(5);
}

void FinishGrid(Grid& grid) {
  static const FixedMetrics kMetrics;
  static const GridTwips kWidths[] = {100, 100, 1700, 2500, 2000};
  for (int32_t c = 0; c < 5 && c < grid.Cols(); ++c) grid.SetColWidth(c, kWidths[c]);
  grid.AutoSize(1, 1, kMetrics);
  grid.SetColWidth(1, grid.ColWidth(1) + 50);
  grid.AutoSize(3, grid.Cols() - 1, kMetrics);
  RefreshJctGridComboPictures(grid);
}

std::string CostDatabaseText(const CJctCommon& j, bool energy) {
  if (j.IsAllCostDBsSelected(energy)) return "All Connected";
  const int16_t n = energy ? j.NumEnergyCostDBsUsed() : j.NumCostDBsUsed();
  if (n < 1) return "None";
  return IntegerToText(n) + " Selected";
}

}  // namespace

bool CJctCommon::FillEditGrid(Grid& geGrid) {
  PrepareGrid(geGrid);
  EditGridFiller f(geGrid, ctx_);
  f.Header("General Data");
  f.Row(RowId::JunctionType, "Junction Type", GetJctTypeName(JctType));
  f.Row(RowId::Name, "Name", Name());
  // A valve with handbook loss data shows no component source.
  if (IsSpecified(CustomName) &&
      (JctType != JctTypeNum::Valve || (specific_ != nullptr && specific_->ValveSource() == 1)))
    f.Row(RowId::DatabaseSource, "Database Source", CustomName);
  if (IsSpecified(ElevationUnits())) {
    f.Row(RowId::Elevation, "Inlet Elevation", WithUnits(SingleToText(Elevation()), ElevationUnits()));
    if (SecondElevationUsed != 0)
      f.Row(RowId::OutletElevation, "Outlet Elevation", WithUnits(SingleToText(ElevationOut()), ElevationUnits()));
    else
      f.Row(RowId::OutletElevationSame, "Outlet Elevation", "Set Outlet Elev. Equal To Inlet");
  }
  if (specific_ != nullptr) specific_->FillJctTypeGrid(geGrid, *this);

  f.Row(RowId::CostDatabase, "Cost Database", CostDatabaseText(*this, false), Kind::CostDatabase);
  if (JctType == JctTypeNum::Compressor)
    f.Row(RowId::EnergyCostDatabase, "Energy Cost Database", CostDatabaseText(*this, true), Kind::EnergyCostDatabase);
  for (const JctCostMult& m : costMults_) {
    // Only the cost types the copy-back knows get a row.
    const int32_t id = MultiplierRowId(m.CostType);
    if (id == 0) continue;
    f.Row(id, CostTypeName(m.CostType) + " Cost Multiplier",
          SingleToText(m.Value) + (costMultUnits_ == "Percent" ? "%" : ""));
  }
  if (JctType == JctTypeNum::Compressor || JctType == JctTypeNum::ControlValve) {
    bool listed[4] = {false, false, false, false};
    for (const JctMaxCostGroup& g : maxCostGroups_) {
      if (g.CostType < 1 || g.CostType > 3) continue;
      listed[g.CostType] = true;
      f.Row(RowId::FirstMaxGroup + g.CostType - 1, "Max " + CostTypeName(g.CostType) + " Cost From Group",
            IsSpecified(g.GroupName) ? g.GroupName : std::string("None"));
    }
    for (int32_t t = 1; t <= 3; ++t)
      if (!listed[t]) f.Row(RowId::FirstMaxGroup + t - 1, "Max " + CostTypeName(t) + " Cost From Group", "None");
  }
  f.Row(RowId::ServiceStart, "Service Duration Start",
        ServiceStart == kNotGiven ? std::string("None") : WithUnits(SingleToText(ServiceStart), ServiceUnits));
  f.Row(RowId::ServiceEnd, "Service Duration End",
        ServiceEnd == kNotGiven ? std::string("None") : WithUnits(SingleToText(ServiceEnd), ServiceUnits));

  f.Header("Notes");
  // In global edit the scratch junction holds the notes that would be applied.
  const CJctCommon* scratch = ctx_ && ctx_->Junctions ? ctx_->Junctions->Junction(0) : nullptr;
  f.Row(RowId::Notes, "Notes", scratch != nullptr && IsSpecified(scratch->Notes) ? "New Notes" : "No Notes", Kind::Notes);
  FinishGrid(geGrid);
  return false;
}

void CJctCommon::FillEditGridJctCommon(Grid& geGrid, CJctCommon& parent, bool commonJctData) {
  EditGridFiller f(geGrid, ctx_);
  if (commonJctData) {
    PrepareGrid(geGrid);
    f.Header(kCommonData);
    f.Row(RowId::Elevation, "Elevation",
          IsSpecified(parent.ElevationUnits()) ? WithUnits(SingleToText(parent.Elevation()), parent.ElevationUnits())
                                               : std::string("Unspecified"));
  }
  f.Row(RowId::ShowOnWorkspace, "Show on Workspace", LabelDisplayText(parent), Kind::ShowOnWorkspace);
  f.Row(RowId::DesignFactor, "Design Factor", SingleToText(parent.DesignFactor));
  if (commonJctData || !IsTank(parent.JctType)) {
    f.Row(RowId::InitialPressure, "Initial Pressure/HGL",
          IsSpecified(parent.InitialPressureUnits)
              ? WithUnits(DoubleToText(parent.InitialPressure), parent.InitialPressureUnits)
              : std::string("Unspecified"),
          Kind::InitialPressure);
    f.Row(RowId::InitialTemperature, "Initial Temperature",
          IsSpecified(parent.InitialTemperatureUnits)
              ? WithUnits(DoubleToText(parent.InitialTemperature), parent.InitialTemperatureUnits)
              : std::string("Unspecified"),
          Kind::InitialTemperature);
  }
  if (!commonJctData) f.Row(RowId::Icon, "Junction Icon", "Apply Selected Junction Icon");
  const std::string size = IconSizeText(parent.ImageSize());
  if (!size.empty()) f.Row(RowId::IconSize, "Junction Size", size);
  if (commonJctData) FinishGrid(geGrid);
}

// ================================================================ copying the ticked rows

bool CJctCommon::CopyDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  JctEditGridServices* services = ctx_ ? ctx_->EditGrid : nullptr;
  auto ticked = [&geGrid](int32_t r) { return geGrid.CellChecked(r, 1) == gridcheck::Checked; };
  auto action = [&](int32_t r) -> int16_t {
    const int32_t kind = geGrid.CellData(r, 2);
    if (kind <= 0 || kind > 7 || ctx_ == nullptr) return kReplace;
    return GetJctEditActionFromText(ctx_->CurrentJctEditAction[static_cast<size_t>(kind)]);
  };

  // The component library first, so that the rows below see its data.
  bool componentRefused = false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (geGrid.RowData(r) != RowId::DatabaseSource) continue;
    if (ticked(r)) {
      const int16_t slot = ctx_ && ctx_->Junctions ? ctx_->Junctions->GetJctIndexFromNumber(Number()) : 0;
      if (services != nullptr && services->ApplyComponentToJunction(sourceJct.CustomName, slot))
        CustomName = sourceJct.CustomName;
      else
        componentRefused = true;
    }
    break;
  }

  ClearErrorArray();
  bool result = false;
  if (componentRefused) {
    // The junction keeps its own data; the caller learns why.
    AddStringToErrorArray("Junction " + IntegerToText(Number()) + ", component library entry '" +
                          sourceJct.CustomName + "' was not found. Junction data not changed from the library.");
    result = true;
  }
  const UnitConverter* units = ctx_ && ctx_->Pipe ? ctx_->Pipe->Units : nullptr;
  auto copyDatabases = [&](bool energy, int16_t act) {
    const int16_t n = energy ? sourceJct.NumEnergyCostDBsUsed() : sourceJct.NumCostDBsUsed();
    auto desc = [&](int16_t i) { return energy ? sourceJct.EnergyCostDBDesc(i) : sourceJct.CostDBDesc(i); };
    if (act == kReplace) {
      ClearAllCostDBs(energy);
      for (int16_t i = 1; i <= n; ++i) AddCostDB(desc(i), energy);
    } else if (act == kAdd) {
      for (int16_t i = 1; i <= n; ++i) AddCostDB(desc(i), energy);
    } else if (act == kRemove) {
      for (int16_t i = 1; i <= n; ++i) RemoveCostDB(desc(i), energy);
    }
  };

  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!ticked(r)) continue;
    const int32_t id = geGrid.RowData(r);
    switch (id) {
      case RowId::Name: SetName(sourceJct.Name()); break;
      case RowId::DatabaseSource:
        if (!componentRefused) CustomName = sourceJct.CustomName;
        break;
      case RowId::ShowOnWorkspace: {
        const bool number = sourceJct.ShowNameNum != 0 && GetBitValue(1, sourceJct.ShowNameNum) != 0;
        const bool name = sourceJct.ShowNameNum != 0 && GetBitValue(2, sourceJct.ShowNameNum) != 0;
        const int16_t act = action(r);
        if (act == kReplace) {
          ShowNameNum = sourceJct.ShowNameNum;
        } else if (act == kAdd || act == kRemove) {
          const int16_t bit = act == kAdd ? 1 : 0;
          if (number) SetBitValue(bit, 1, ShowNameNum);
          if (name) SetBitValue(bit, 2, ShowNameNum);
        }
        break;
      }
      case RowId::Elevation:
        SetElevation(sourceJct.Elevation());
        SetElevationUnits(TrimSpaces(sourceJct.ElevationUnits()));
        break;
      case RowId::DesignFactor: DesignFactor = sourceJct.DesignFactor; break;
      case RowId::InitialPressure: {
        if (IsTank(sourceJct.JctType)) break;
        const int16_t act = action(r);
        if (act == kReplace) {
          InitialPressureType = sourceJct.InitialPressureType;
          InitialPressure = sourceJct.InitialPressure;
          InitialPressureUnits = TrimSpaces(sourceJct.InitialPressureUnits);
        } else if (act == kAdd && IsNotSpecified(InitialPressureUnits)) {
          InitialPressure = sourceJct.InitialPressure;
          InitialPressureUnits = TrimSpaces(sourceJct.InitialPressureUnits);
        }
        break;
      }
      case RowId::InitialTemperature: {
        if (IsTank(sourceJct.JctType)) break;
        const int16_t act = action(r);
        if (act == kReplace || (act == kAdd && IsNotSpecified(InitialTemperatureUnits))) {
          InitialTemperature = sourceJct.InitialTemperature;
          InitialTemperatureUnits = TrimSpaces(sourceJct.InitialTemperatureUnits);
        }
        break;
      }
      case RowId::Icon: {
        const int16_t oldIcon = IconIndex;
        IconIndex = sourceJct.IconIndex;
        if (ImageIndex > 0 && services != nullptr) {
          const int16_t iconSource = ctx_->Prefs.IconSource;
          if (iconSource == 2 && oldIcon != IconIndex) services->RemoveJctIcon(Number(), JctType, oldIcon, IconRotation);
          services->LoadJctIconPicture(iconSource, Number(), JctType, IconIndex, IconRotation);
        }
        break;
      }
      case RowId::IconSize:
        SetImageSize(sourceJct.ImageSize());
        if (services != nullptr) services->PlaceJctIconOnWorkspace(JctIndex());
        break;
      case RowId::Notes: {
        const int16_t act = action(r);
        if (act == kReplace) {
          Notes = sourceJct.Notes;
        } else if (act == kAdd) {
          Notes = IsNotSpecified(Notes) ? sourceJct.Notes : EncodeLineBreaks(Notes + "\r\n\r\n" + sourceJct.Notes, true);
        }
        break;
      }
      case RowId::SpecialCondition: SetSpecialCondition(sourceJct.SpecialCondition()); break;
      case RowId::CostDatabase: copyDatabases(false, action(r)); break;
      case RowId::EnergyCostDatabase: copyDatabases(true, action(r)); break;
      default:
        if (id >= RowId::FirstMultiplier && id <= RowId::LastMultiplier) {
          static const int32_t kTypes[] = {1, 2, 3, 9};
          const int32_t costType = kTypes[id - RowId::FirstMultiplier];
          if (costMultUnits_ != sourceJct.costMultUnits_) {
            const float f = PercentToDecimal(units, costMultUnits_) * DecimalToPercent(units, sourceJct.costMultUnits_);
            for (JctCostMult& m : costMults_) m.Value *= f;
            costMultUnits_ = sourceJct.costMultUnits_;
          }
          for (const JctCostMult& m : costMults_)
            if (m.CostType == costType) SetCostMult(costType, sourceJct.GetCostMult(costType));
        } else if (id >= RowId::FirstMaxGroup && id <= RowId::LastMaxGroup) {
          const int32_t costType = id - RowId::FirstMaxGroup + 1;
          const std::string group = sourceJct.GetMaxCostGroup(costType);
          const int16_t g = services != nullptr ? services->GetGroupNameIndex(TrimSpaces(group)) : 0;
          const bool member = g > 0 && services->GetObjIndexInGroup(g, 1, Number()) > 0;
          if (member) {
            SetMaxCostGroup(costType, group);
          } else if (costType == 1) {
            AddStringToErrorArray("Junction " + IntegerToText(Number()) + ", error setting Max Cost Group to '" + group +
                                  "'. Junction not in specified group.");
            result = true;
          }
        } else if (id == RowId::ServiceStart || id == RowId::ServiceEnd) {
          // The other end is converted into the source's units first.
          float& other = id == RowId::ServiceStart ? ServiceEnd : ServiceStart;
          if (ServiceUnits != sourceJct.ServiceUnits && other != kNotGiven && units != nullptr)
            other = other * units->TimeToSecondsFactor(ServiceUnits) * units->SecondsToTimeFactor(sourceJct.ServiceUnits);
          ServiceUnits = sourceJct.ServiceUnits;
          if (id == RowId::ServiceStart)
            ServiceStart = sourceJct.ServiceStart;
          else
            ServiceEnd = sourceJct.ServiceEnd;
        }
        break;
    }
  }

  if (geGrid.Rows() > 0 && geGrid.TextMatrix(0, 0) != kCommonData && specific_ != nullptr)
    if (specific_->CopyJctTypeDataFromGrid(sourceJct, geGrid)) result = true;
  return result;
}

}  // namespace korvi

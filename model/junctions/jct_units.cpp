// Preferred units of the junction windows.

#include "model/junctions/jct_units.h"

#include "common/controls/list_ops.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_context.h"
#include "units/unit_codes.h"

namespace korvi {

std::string GetPreferredFlowUnits(const JctModelContext& ctx, int kind) {
  switch (kind) {
    case 0: return TrimSpaces(ctx.PreferredUnit(UnitFamilyIndex::VolumeFlow));
    case 1: return TrimSpaces(ctx.PreferredUnit(UnitFamilyIndex::MassFlow));
    case 2: return TrimSpaces(ctx.PreferredUnit(UnitFamilyIndex::Velocity));
    case 3: return "None";
    default: return {};
  }
}

std::string GetPreferredHeadOrPressureUnits(const JctModelContext& ctx, int kind, bool differential) {
  if (kind == 0) return TrimSpaces(ctx.PreferredUnit(UnitFamilyIndex::Length));
  if (kind == 1)
    return TrimSpaces(ctx.PreferredUnit(differential ? UnitFamilyIndex::PressureDiff : UnitFamilyIndex::Pressure));
  return {};
}

void SelectThicknessUnitsInCombo(const JctModelContext& ctx, ComboBox& combo, const std::string& units) {
  if (SelectComboItem(combo, units, false, false, false)) return;
  if (SelectComboItem(combo, ctx.PreferredUnit(UnitFamilyIndex::Length), false, false, false)) return;
  SelectComboItem(combo, ctx.PreferredUnit(UnitFamilyIndex::Pressure), false, false, false);
}

}  // namespace korvi

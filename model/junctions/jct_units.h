#pragma once
//! \file
//! \brief The preferred units the junction windows start their unit lists
//! with.

#include <string>

namespace korvi {

struct JctModelContext;
class ComboBox;

//! Kind 0 the volumetric flow rate unit, 1 the mass flow rate unit, 2 the
//! velocity unit, 3 "None"; any other kind the empty text.
std::string GetPreferredFlowUnits(const JctModelContext& ctx, int kind);
//! Kind 0 the length (head) unit; kind 1 the pressure unit (the pressure
//! differential unit when \p differential); any other kind the empty text.
std::string GetPreferredHeadOrPressureUnits(const JctModelContext& ctx, int kind, bool differential);
//! Selects \p units in a thickness units list; failing that the preferred
//! length unit, failing that the preferred pressure unit.
void SelectThicknessUnitsInCombo(const JctModelContext& ctx, ComboBox& combo, const std::string& units);

}  // namespace korvi

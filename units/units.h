#pragma once
//! \brief The units subsystem in one include: unit families and their
//! catalogue, conversions by unit name, unit lists and availability, and the
//! custom unit and availability lines of the unit preference section.
//!
//! Start-up creates one UnitState (it builds the catalogue), one
//! ReferenceDensities (0 until the solver sets them) and one UnitConverter
//! over them and the AppContext, and hands them on by reference:
//! \code
//!   UnitState units;                       // the 37 families, preferences
//!   ReferenceDensities densities;          // set later by the solver
//!   UnitConverter convert(app, units, densities);
//!   convert.BindAtmosphericPressure(&systemData.AtmosphericPressurePsia);
//!   float ft   = convert.ToInternal(UnitFamilyIndex::Length, 2.5f, "meters");
//!   float psia = convert.ConvertPressure(10.0f, "psig", "psia");
//! \endcode

#include "units/reference_densities.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_family.h"
#include "units/unit_lists.h"
#include "units/unit_preferences.h"
#include "units/unit_state.h"

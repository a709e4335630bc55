#pragma once
//! \file
//! The fluid block and the system property block of a General section:
//! lines of text appended to a line list.  Labels are looked up in the
//! output language (group 14, "[System Properties]"); values, unit names and
//! the texts behind the labels are not translated.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "fluids/fluid.h"

namespace korvi {

//! Label lookup: the text of English \p english in language group \p group
//! (CLanguage::GetLangString with no replacements).
using LabelLookup = std::function<std::string(int32_t group, std::string_view english)>;

//! The system property values the two blocks show.
struct PropertyLinesData {
  int16_t FluidPropertyMethod = 1;  //!< 1 own library, 2 or 3 Chempak, 4 steam
  const OneBased<CFluid>* Fluids = nullptr;
  int16_t FractionUnitsType = 1;  //!< 1 mass, 2 mole
  int16_t InterpolationType = 1;  //!< 1 high, 2 standard
  int32_t StateModel = 0;
  int32_t EnthalpyModel = 0;
  int16_t GammaAccuracy = 1;
  int16_t SonicAccuracy = 1;
  int16_t GammaSource = 0;
  float GammaUser = 0;
  float AtmosphericPressure = 0;
  std::string AtmosphericPressureUnits;
  int16_t AccelerationSource = 0;  //!< 0 gravity, 1 rotation
  float Gravity = 1;
  float ReTransLam = 0;
  float ReTransTurb = 0;
  float StpPressure = 0;
  std::string StpPressureUnits;
  float StpTemperature = 0;
  std::string StpTemperatureUnits;
  //! The preferred Specific Heat unit and its factor from Btu/lbm-R.
  std::string SpecificHeatUnits = "Btu/lbm-R";
  float SpecificHeatFactor = 1;
  OutputPrefsRecord OutputPrefs;
};

//! Appends the fluid block: a blank line, then the lines of the property
//! method (own library, Chempak or steam).
void BuildFluidDataText(std::vector<std::string>& lines, const PropertyLinesData& data, const LabelLookup& label);

//! Appends the system property block.
void AddSystemPropertiesLines(std::vector<std::string>& lines, const PropertyLinesData& data, const LabelLookup& label);

}  // namespace korvi

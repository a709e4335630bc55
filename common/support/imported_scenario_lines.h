#pragma once
//! \file imported_scenario_lines.h
//! \brief Brings the scenario lines of older model files, and of version 2.0
//! files of the sibling product Brann, to the current record layout, one
//! line at a time, and reads the object number of any scenario line.
//!
//! Brann 2.0 junction lines have only the type and the number in front of
//! the name, number their types differently and write Booleans as "True"
//! and "False".

#include <cstdint>
#include <string>
#include <string_view>

#include "common/support/model_views.h"
#include "common/text/variant.h"

namespace korvi {

//! Product id of the sibling product whose files are converted.
inline constexpr int32_t kBrannProductId = 6;

//! The current type number of a Brann junction type: 1 -> 2 (Tank),
//! 2 -> 3 (Assigned Flow), 3 -> 1 (Branch), 16 -> 17 (Compressor/Fan),
//! 17 -> 20 (General Component); any other unchanged.
int16_t MapImportedJctType(int16_t importedType);

//! A Brann 2.0 junction line in the current layout: Booleans as -1/0, the
//! mapped type, the number, the product id 6 and data version 0 in front of
//! the name, and the fluid "Steam (Simplified)" renamed "Steam".  Also makes
//! the mapped type current in the template junction.
std::string ConvertImportedJctDataLine(std::string_view line, ImportedLineServices& services);

//! A version 2.0 pipe line as the current pipe record writes it.
std::string ConvertImportedPipeDataLine(std::string_view line, ImportedLineServices& services);

//! The type number (16-bit) when the program offers the type, else the
//! 32-bit 1 (Branch).  The product id and version do not matter.
Variant GetSupportedJctTypeVariant(int32_t productId, float version, int16_t jctType,
                                   const ImportedLineServices& services);

//! The object number of a scenario line, deleted ("DELETED,12,...") or not.
int16_t GetObjectNumberFromScenarioLine(std::string_view line);

}  // namespace korvi

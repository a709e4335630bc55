#pragma once
//! \file
//! \brief Product version codes of files and records ("16040006": product
//! 16, version 4.0) and the defaults of the transient control record.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/support/app_context.h"
#include "common/support/transient_control.h"

namespace korvi {

//! The product id: the first two characters of \p versionCode (empty means
//! the program's own code).  Characters that are not a number throw
//! std::invalid_argument.
int16_t GetProductIdFromVersionCode(const AppContext& ctx, std::string_view versionCode = {});

//! The version: characters 3-4, ".", character 5, read as a number (4.0 for
//! "16040006"); 0 when nothing numeric is there.
float GetVersionFromVersionCode(const AppContext& ctx, std::string_view versionCode = {});

//! "Marlow" (1), "Brann" (6), "Oxel" (7), "Vapora" (8), "Quaver" (9),
//! "Sabel" (11), "Dellow" (12), "Korvi" (16); "Unknown" otherwise.
std::string GetProductName(int32_t productId);

//! Sets the default content of the record (see TransientControlRecord); the
//! time units become \p preferredTimeUnit (the preferred time unit of the
//! parameter and unit preferences).  The internal time step and any other
//! field keep their values.
void SetTransientControlDefaults(TransientControlRecord& record, std::string_view preferredTimeUnit);

}  // namespace korvi

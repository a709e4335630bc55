#pragma once
//! \file
//! \brief Creation of the type object that belongs to a junction type number.

#include <cstdint>
#include <memory>

#include "model/junctions/jct_type.h"

namespace korvi {

//! A new, uninitialised type object of the class of \p jctType; null for a
//! number without a class (18, 19, 22 to 25 and numbers outside 1..27).
std::unique_ptr<CJctType> CreateJctTypeObject(int16_t jctType);

}  // namespace korvi

#pragma once
//! \brief The services every item of the pipe material library reaches: the
//! view of the connected-database table (database count and source types) and
//! the unit converter for lengths.  Owned by the library object (PipeLibrary);
//! items keep a pointer to it, so it must outlive them.

#include <cstdint>
#include <string_view>

#include "model/database_source_types.h"

namespace korvi {

class UnitConverter;

struct PipeLibraryServices {
  const DatabaseSourceTypes* Databases = nullptr;
  const UnitConverter* Units = nullptr;

  //! Number of connected databases; 0 without a table.
  int16_t DatabaseCount() const;
  //! Source type of the database at \p position; 0 without a table or for a
  //! position outside it.
  int16_t SourceType(int16_t position) const;
  //! Factor from a length unit to feet (the converter warns about an unknown
  //! name and gives 1); 1 without a converter.
  float LengthToFeetFactor(std::string_view unit) const;
};

}  // namespace korvi

#include "model/pipe_library/pipe_library_services.h"

#include "units/unit_converter.h"

namespace korvi {

int16_t PipeLibraryServices::DatabaseCount() const { return Databases ? Databases->DatabaseCount() : 0; }

int16_t PipeLibraryServices::SourceType(int16_t position) const {
  return Databases ? Databases->DBSourceType(position) : 0;
}

float PipeLibraryServices::LengthToFeetFactor(std::string_view unit) const {
  return Units ? Units->LengthToFeetFactor(unit) : 1.0f;
}

}  // namespace korvi

#include "model/pipes/pipe_name_tables.h"

#include "common/text/not_specified.h"
#include "model/pipe_library/pipe_library.h"

namespace korvi {

std::string GetResistanceGeometryName(int16_t code) {
  switch (code) {
    case 0: return "Radial";
    case 1: return "Linear";
    default: return {};
  }
}

std::string GetInsulationTypeName(int16_t code) {
  switch (code) {
    case 0: return "(None)";
    case 1: return "External";
    case 2: return "Internal";
    default: return {};
  }
}

int16_t GetEventParameterKind(int16_t code) {
  if (code == 0 || code == 23) return 0;
  if ((code >= 1 && code <= 6) || code == 22) return -1;
  if (code >= 15 && code <= 18) return -2;
  if (code == 7 || code == 19 || code == 20 || code == 21 || code == 24 || code == 25) return 1;
  if (code >= 11 && code <= 14) return 2;
  if (code >= 8 && code <= 10) return 3;
  return 0;
}

bool IsInsulationDefined(const PipeLibrary* library, std::string_view name) {
  if (!IsSpecified(name) || !library) return false;
  return library->FindInsulationIndex(name) > 0;
}

}  // namespace korvi

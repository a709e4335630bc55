// The unit preference section: custom unit lines and availability lines
// read into fresh unit families and written again.

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "fuzz/fuzz_support.h"
#include "units/unit_preferences.h"
#include "units/unit_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvi;
  TextInputFile file;
  file.OpenText("[UNIT PREFERENCES]\r\n" + fuzz::Text(data, size));
  KeyedTextReader reader;
  int32_t count = 0;
  reader.ReadSectionVariables(file, "[UNIT PREFERENCES]", count);
  UnitState state;
  std::string message;
  RemoveAllCustomUnits(state);
  ReadCustomUnits(state, reader, message);
  ReadUnitAvailability(state, reader, message);
  (void)BuildCustomUnitLines(state);
  (void)BuildUnitAvailabilityLines(state);
  return 0;
}

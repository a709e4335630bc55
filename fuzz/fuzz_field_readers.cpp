// The shared readers every record reader stands on: the delimited field
// reader with its typed forms and array readers, the keyed section reader,
// and the raw data set record (which the material and insulation lines
// embed).

#include <vector>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/rawdata/raw_data_set.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvi;
  const std::string text = fuzz::Text(data, size);

  for (int32_t sep : {0, 1, 4, 6}) {
    int32_t position = 0;
    int16_t status = 0;
    for (int i = 0; i < 64 && status != FieldStatus::OutOfText && status != FieldStatus::Error; ++i) {
      std::string field;
      int32_t l = 0;
      float f = 0;
      double d = 0;
      int16_t s = 0;
      bool b = false;
      switch (i % 6) {
        case 0: GetNextField(text, position, sep, field, status, true); break;
        case 1: GetNextLongField(text, position, sep, l, status); break;
        case 2: GetNextSingleField(text, position, sep, f, status); break;
        case 3: GetNextIntegerField(text, position, sep, s, status); break;
        case 4: GetNextDoubleField(text, position, sep, d, status); break;
        default: GetNextBooleanField(text, position, sep, b, status); break;
      }
      if (status == FieldStatus::Error) GetNextField(text, position, sep, field, status, false);
    }
  }
  {
    std::string message = "fuzz";
    int count = -1;
    std::vector<int16_t> ints(20);
    int16_t status = 0;
    ParseIntegerArray(text, 1, count, ints, status, message, true);
    count = -1;
    std::vector<float> singles(20);
    ParseSingleArray(text, 1, count, singles, status, message);
    count = -1;
    std::vector<std::string> strings(20);
    ParseStringArray(text, 1, count, strings, status, message);
    float x = 0, y = 0;
    ParseXYPair(text, x, y, message);
    std::string units;
    ParseValueAndUnits(text, x, units, message);
  }
  {
    TextInputFile file;
    file.OpenText("[SECTION]\r\n" + text);
    KeyedTextReader reader;
    int32_t count = 0;
    reader.ReadSectionVariables(file, "[SECTION]", count);
    int32_t index = 0;
    std::string value, message;
    reader.GetVariableValue("Number", index, value, message);
  }
  {
    CRawDataSet set;
    int32_t position = 1;
    set.ParseDataSetData(text, position, true);
    CRawDataSet back;
    position = 1;
    back.ParseDataSetData(set.BuildDataSetData(true), position, true);
  }
  return 0;
}

#include "common/files/field_reader.h"

#include <limits>
#include <stdexcept>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

// Shared walk of GetNextField and the typed forms.  Returns the status; on
// status 0 `field` holds the raw field and `next` the position after it.
int16_t LocateField(std::string_view text, int32_t position, std::string_view delimiter, std::string& field,
                    int32_t& next) {
  if (text.size() > MaxFieldReaderText) return FieldStatus::Error;
  const bool fromStart = position == 0;
  if (fromStart) position = 1;
  const int32_t len = static_cast<int32_t>(text.size());
  if (position < 0 || position > len) {
    // An empty text read from the start yields one empty field.
    if (!(len == 0 && fromStart)) return FieldStatus::OutOfText;
  }
  size_t from = static_cast<size_t>(position - 1);
  size_t d = text.find(delimiter, from);
  if (d == std::string_view::npos) {
    field.assign(text.substr(std::min(from, text.size())));
    next = len + 1;
    return FieldStatus::Read;
  }
  if (d == from) {
    field.clear();
    next = static_cast<int32_t>(d) + 2;
    return FieldStatus::Empty;
  }
  field.assign(text.substr(from, d - from));
  next = static_cast<int32_t>(d) + 2;
  return FieldStatus::Read;
}

// Typed forms: convert before moving; `convert` returns false on failure.
template <typename T, typename Convert>
void NextTyped(std::string_view text, int32_t& position, int32_t sepType, T& value, int16_t& status,
               Convert convert) {
  std::string field;
  int32_t next = position;
  status = LocateField(text, position, GetDelimiter(sepType), field, next);
  if (status == FieldStatus::Read) {
    T v{};
    if (!convert(field, v)) {
      status = FieldStatus::Error;
      return;
    }
    value = v;
    position = next;
  } else if (status == FieldStatus::Empty) {
    position = next;
  }
}

template <typename T, typename Convert>
void ParseArray(std::string_view text, int startIndex, int& count, std::vector<T>& values, int16_t& status,
                std::string& message, bool skipEmpty, Convert convert) {
  status = 0;
  const std::string name = message;
  int32_t pos = 1;
  const int upper = static_cast<int>(values.size()) - 1;
  const int last = count > 0 ? startIndex + count - 1 : upper;
  try {
    for (int idx = startIndex; idx <= last; ++idx) {
      std::string field;
      int16_t st = 0;
      GetNextField(text, pos, SepType::Comma, field, st, true);
      if (skipEmpty && st == FieldStatus::Empty) continue;
      if (count < 0 && st != FieldStatus::Read) {
        message.clear();
        status = 0;
        count = idx - startIndex;
        return;
      }
      if (st != FieldStatus::Read) {
        status = 1;
        message = "Not enough data for " + name;
        return;
      }
      if (idx < 0 || idx > upper) throw std::out_of_range("array index");
      values[static_cast<size_t>(idx)] = convert(field);
    }
    if (count < 0) count = last;
    message.clear();
  } catch (const std::exception&) {
    status = 1;
    message = "Parsing " + name;
  }
}

}  // namespace

bool StandardWholeNumber(std::string_view text, int32_t& value) {
  double d = 0;
  if (!TryRegionalNumber(text, d)) return false;
  double r = RoundHalfToEven(d);
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(r);
  return true;
}

bool StandardWholeNumber(std::string_view text, int16_t& value) {
  int32_t v = 0;
  if (!StandardWholeNumber(text, v)) return false;
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return false;
  value = static_cast<int16_t>(v);
  return true;
}

void GetNextField(std::string_view text, int32_t& position, int32_t sepType, std::string& field, int16_t& status,
                  bool trim) {
  std::string delimiter = GetDelimiter(sepType).substr(0, 1);
  std::string f;
  int32_t next = position;
  status = LocateField(text, position, delimiter, f, next);
  if (status == FieldStatus::Read || status == FieldStatus::Empty) {
    field = trim ? TrimSpaces(f) : f;
    position = next;
  }
}

void GetNextLongField(std::string_view text, int32_t& position, int32_t sepType, int32_t& value, int16_t& status) {
  NextTyped(text, position, sepType, value, status,
            [](const std::string& f, int32_t& v) { return StandardWholeNumber(f, v); });
}

void GetNextSingleField(std::string_view text, int32_t& position, int32_t sepType, float& value, int16_t& status) {
  NextTyped(text, position, sepType, value, status, [](const std::string& f, float& v) {
    v = TextToSingle(f, true, false);
    return true;
  });
}

void GetNextIntegerField(std::string_view text, int32_t& position, int32_t sepType, int16_t& value,
                         int16_t& status) {
  NextTyped(text, position, sepType, value, status, [](const std::string& f, int16_t& v) {
    v = TextToInteger(f, false);
    return true;
  });
}

void GetNextDoubleField(std::string_view text, int32_t& position, int32_t sepType, double& value, int16_t& status) {
  NextTyped(text, position, sepType, value, status, [](const std::string& f, double& v) {
    v = TextToDouble(f, true, false);
    return true;
  });
}

void GetNextBooleanField(std::string_view text, int32_t& position, int32_t sepType, bool& value, int16_t& status) {
  NextTyped(text, position, sepType, value, status, [](const std::string& f, bool& v) {
    v = TextToBoolean(f);
    return true;
  });
}

int32_t SkipFields(std::string_view text, int32_t sepType, int n, int16_t& status, int32_t& position) {
  std::string discard;
  for (int i = 1; i <= n - 1; ++i) GetNextField(text, position, sepType, discard, status, true);
  return position;
}

void ParseXYPair(std::string_view text, float& x, float& y, std::string& message) {
  int32_t pos = 1;
  int16_t st1 = 0;
  int16_t st2 = -9;
  GetNextSingleField(text, pos, SepType::Comma, x, st1);
  if (st1 == FieldStatus::Read) GetNextSingleField(text, pos, SepType::Comma, y, st2);
  if (st1 == FieldStatus::Read && st2 == FieldStatus::Read) {
    message.clear();
  } else {
    message = "Can't determine x and y values for " + message;
  }
}

void ParseValueAndUnits(std::string_view text, float& value, std::string& units, std::string& message) {
  int32_t pos = 1;
  int16_t st1 = 0;
  int16_t st2 = -9;
  GetNextSingleField(text, pos, SepType::Comma, value, st1);
  if (st1 == FieldStatus::Read) GetNextField(text, pos, SepType::Comma, units, st2, true);
  if (st1 == FieldStatus::Read && st2 == FieldStatus::Read) {
    message.clear();
  } else {
    message = "Can't determine value and units for " + message;
  }
}

void ParseIntegerArray(std::string_view text, int startIndex, int& count, std::vector<int16_t>& values,
                       int16_t& status, std::string& message, bool skipEmptyFields) {
  ParseArray(text, startIndex, count, values, status, message, skipEmptyFields, [](const std::string& f) {
    int16_t v = 0;
    if (!StandardWholeNumber(f, v)) throw std::invalid_argument("not a whole number");
    return v;
  });
}

void ParseLongArray(std::string_view text, int startIndex, int& count, std::vector<int32_t>& values, int16_t& status,
                    std::string& message) {
  ParseArray(text, startIndex, count, values, status, message, false, [](const std::string& f) {
    int32_t v = 0;
    if (!StandardWholeNumber(f, v)) throw std::invalid_argument("not a whole number");
    return v;
  });
}

void ParseSingleArray(std::string_view text, int startIndex, int& count, std::vector<float>& values,
                      int16_t& status, std::string& message) {
  ParseArray(text, startIndex, count, values, status, message, false,
             [](const std::string& f) { return TextToSingle(f, true, false); });
}

void ParseStringArray(std::string_view text, int startIndex, int& count, std::vector<std::string>& values,
                      int16_t& status, std::string& message) {
  ParseArray(text, startIndex, count, values, status, message, false, [](const std::string& f) { return f; });
}

}  // namespace korvi

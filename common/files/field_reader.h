#pragma once
//! \file
//! \brief The delimited field reader: walks a record line field by field with
//! a caller-owned 1-based position, as text or as typed values, and reads
//! whole arrays and small pairs out of a line.
//!
//! Position 0 means the start and becomes 1 at the first call; after the last
//! field the position is length + 1.  Every call sets a status:
//!   FieldStatus::Read (0)    a field was read, position moved past it;
//!   FieldStatus::Empty (-1)  a delimiter stands at the position: a text
//!                            field is set empty, a typed value is kept;
//!   FieldStatus::OutOfText (1) position negative or past the end: nothing
//!                            changes;
//!   FieldStatus::Error (2)   text longer than the 32-bit position can
//!                            address, or a failed 32-bit conversion:
//!                            nothing changes.
//! GetNextField splits at the first character of the SepType delimiter; the
//! typed forms split at the whole delimiter text (two blanks for kind 4).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

namespace FieldStatus {
inline constexpr int16_t Read = 0;
inline constexpr int16_t Empty = -1;
inline constexpr int16_t OutOfText = 1;
inline constexpr int16_t Error = 2;
}  // namespace FieldStatus

//! Longest record text the reader accepts: whatever the 32-bit position can
//! address.  (Record lines with long notes or large raw data sets run far past
//! the 32,767 characters older readers stopped at, and must read back whole.)
inline constexpr size_t MaxFieldReaderText = 2147483646;

void GetNextField(std::string_view text, int32_t& position, int32_t sepType, std::string& field, int16_t& status,
                  bool trim);

//! Standard whole-number conversion (blanks ignored, fraction rounded half to
//! even); failure (not a number, out of range) gives status 2.
void GetNextLongField(std::string_view text, int32_t& position, int32_t sepType, int32_t& value, int16_t& status);
//! TextToSingle with localize on.
void GetNextSingleField(std::string_view text, int32_t& position, int32_t sepType, float& value, int16_t& status);
//! TextToInteger.
void GetNextIntegerField(std::string_view text, int32_t& position, int32_t sepType, int16_t& value,
                         int16_t& status);
//! TextToDouble with localize on.
void GetNextDoubleField(std::string_view text, int32_t& position, int32_t sepType, double& value, int16_t& status);
//! TextToBoolean.
void GetNextBooleanField(std::string_view text, int32_t& position, int32_t sepType, bool& value, int16_t& status);

//! Skips n - 1 fields (trimmed, thrown away) so that the next read returns
//! field n counted from \p position; returns the new position.
int32_t SkipFields(std::string_view text, int32_t sepType, int n, int16_t& status, int32_t& position);

//! Reads "x,y".  On success \p message becomes empty; otherwise it becomes
//! "Can't determine x and y values for " + its previous text.
void ParseXYPair(std::string_view text, float& x, float& y, std::string& message);
//! Reads "value,units"; the failure text is "Can't determine value and
//! units for " + the caller's text.
void ParseValueAndUnits(std::string_view text, float& value, std::string& units, std::string& message);

//! Array readers.  Element i of the array is values[i]; the upper bound is
//! values.size() - 1.  Fields are comma separated and trimmed.
//! count > 0: fill startIndex..startIndex+count-1, every field required;
//! count == 0: fill up to the upper bound, every field required;
//! count < 0: fill what the text has, up to the upper bound, and return the
//! number filled in count.
//! On entry \p message names what is read; on return it is empty after
//! success, or "Not enough data for " / "Parsing " + that name (status 1).
void ParseIntegerArray(std::string_view text, int startIndex, int& count, std::vector<int16_t>& values,
                       int16_t& status, std::string& message, bool skipEmptyFields = false);
void ParseLongArray(std::string_view text, int startIndex, int& count, std::vector<int32_t>& values, int16_t& status,
                    std::string& message);
void ParseSingleArray(std::string_view text, int startIndex, int& count, std::vector<float>& values,
                      int16_t& status, std::string& message);
void ParseStringArray(std::string_view text, int startIndex, int& count, std::vector<std::string>& values,
                      int16_t& status, std::string& message);

//! The standard whole-number conversion of the reader: false when the text is
//! not a number or does not fit the target.
bool StandardWholeNumber(std::string_view text, int32_t& value);
bool StandardWholeNumber(std::string_view text, int16_t& value);

}  // namespace korvi

#pragma once
//! \file
//! \brief Text to number conversion under the regional number symbols, and
//! the number texts that the program writes into its own files.
//!
//! The regional decimal and grouping symbols are one process-wide setting,
//! set once at start-up (SetRegionalSettings) before any file is read.
//! Tests change them for a scope with ScopedRegionalSymbols.
//!
//! Reading: the conversions never fail; text that cannot be read gives 0.
//! Files always hold "." as the decimal symbol: writers use SingleToFileText
//! / DoubleToFileText (or StandardizeDecimalPoint of a regional text), and
//! readers convert with the localize option on.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/variant.h"

namespace korvi {

// ------------------------------------------------------------ regional symbols

//! The regional decimal symbol (one character); "." until start-up sets it.
const std::string& DecimalSymbol();
//! The regional grouping symbol (one character or empty); "," until
//! start-up sets it.
const std::string& ThousandsSymbol();

//! Sets both symbols for the whole process.  Start-up calls it once (through
//! SetRegionalSettings); nothing else changes them while the program runs.
void SetRegionalSymbols(std::string_view decimalSymbol, std::string_view thousandsSymbol);

//! Reads the symbols of the user's number format and stores them.
void SetRegionalSettings();

//! The decimal symbol of the user's number format (the character between
//! the digits of 1 formatted as "0.0"); "." when the format gives none.
std::string GetDecimalSymbol();
//! The grouping symbol of the user's number format (empty when it groups
//! no digits).
std::string GetThousandsSymbol();

//! Sets the regional symbols for the lifetime of the object and puts the
//! previous ones back afterwards (tests).
class ScopedRegionalSymbols {
 public:
  ScopedRegionalSymbols(std::string_view decimalSymbol, std::string_view thousandsSymbol);
  ~ScopedRegionalSymbols();
  ScopedRegionalSymbols(const ScopedRegionalSymbols&) = delete;
  ScopedRegionalSymbols& operator=(const ScopedRegionalSymbols&) = delete;

 private:
  std::string oldDecimal_;
  std::string oldThousands_;
};

// ------------------------------------------------------------ decimal point

//! Trimmed text with every "." replaced by the regional decimal symbol;
//! unchanged (untrimmed) when the decimal symbol is ".".
std::string LocalizeDecimalPoint(std::string_view text);
//! Trimmed text with every regional decimal symbol replaced by ".";
//! unchanged (untrimmed) when the decimal symbol is ".".
std::string StandardizeDecimalPoint(std::string_view text);

// ------------------------------------------------------------ reading numbers

//! True when the whole text (blanks around allowed) reads as a number in the
//! regional format: an optional sign, digits with at most one regional
//! decimal symbol, an optional exponent (E or D, optional sign, digits).
bool IsNumericRegional(std::string_view text);

//! True when the text (trimmed, thousands symbols removed) is a regional
//! number that fits double precision; \p value then holds it.  This is the
//! locale's strict conversion: anything else is a failure.
bool TryRegionalNumber(std::string_view text, double& value);

//! The leading number of the text, read with "." as the decimal point
//! whatever the region: blanks, tabs and line feeds are skipped anywhere, a
//! sign, digits with at most one ".", an optional exponent (E or D, either
//! case); reading stops at the first other character; 0 without digits.
double LeadingNumber(std::string_view text);

//! 16-bit integer of a text: trimmed, thousands symbols removed, regional
//! number rounded half to even, or the leading number; 0 when nothing
//! numeric is there or the value is out of range.  With \p firstFieldOnly
//! only the text before the first comma counts.
int16_t TextToInteger(std::string_view text, bool firstFieldOnly = false);
//! 32-bit integer of a text, as TextToInteger.
int32_t TextToLong(std::string_view text, bool firstFieldOnly = false);
//! Single precision of a text.  With \p localize every "." is first turned
//! into the regional decimal symbol (file text).  Out of range gives 0.
float TextToSingle(std::string_view text, bool localize = false, bool firstFieldOnly = false);
//! Double precision of a text, as TextToSingle.
double TextToDouble(std::string_view text, bool localize = false, bool firstFieldOnly = false);

//! Boolean of a text: a regional number is true when non-zero; empty is
//! false; otherwise false when the upper-cased text occurs within "FALSE"
//! ("F", "false", "als"), true for anything else ("True", "yes", "None").
bool TextToBoolean(std::string_view text);

//! "-1" for any non-zero value, "0" for zero (how records store Booleans).
std::string BooleanToNumberText(long long value);
inline std::string BooleanToNumberText(bool value) { return value ? "-1" : "0"; }

//! A value turned into a 32-bit integer clamped to -2147483646..2147483647.
//! Without \p plainRounding the value is truncated toward zero, except that
//! a value within 0.000001 of the next integer in magnitude counts as it.
//! A value that is not a number gives 0.
int32_t VariantToLongClamped(const Variant& value, bool plainRounding = false);
//! A value turned into a 16-bit integer clamped to -32766..32767, rounded
//! half to even; a value that is not a number gives 0.
int16_t VariantToIntegerClamped(const Variant& value);

// ------------------------------------------------------------ writing numbers

//! Significant digits of the shortest text form of each precision.
inline constexpr int SingleSignificantDigits = 7;
inline constexpr int DoubleSignificantDigits = 15;

//! The shortest text of a number rounded (half to even) to \p digits
//! significant digits, with \p decimalSymbol: trailing zeros dropped; the
//! exponent form (mantissa, "E", sign, two or more digits) when the decade
//! is \p digits or more, below -4, or when the fixed form would need more
//! than \p digits places after leading zeros.  1E+07, 0.0001, 1.5E-05.
std::string ShortestNumberText(double value, int digits, std::string_view decimalSymbol);

//! Regional text of a single-precision value (up to 7 significant digits),
//! as shown to the user.
std::string SingleToText(float value);
//! Regional text of a double-precision value (up to 15 significant digits).
std::string DoubleToText(double value);
//! File text of a single-precision value: up to 7 significant digits, "."
//! as decimal symbol whatever the region.  Every record writer uses it.
std::string SingleToFileText(float value);
//! File text of a double-precision value: up to 15 significant digits, ".".
std::string DoubleToFileText(double value);
//! Text of an integer of any width.
std::string IntegerToText(long long value);

//! Rounds half to even to the nearest integer (as double).
double RoundHalfToEven(double value);

}  // namespace korvi

#pragma once
//! \file
//! \brief Formatting a number with a display pattern, with the regional
//! decimal and grouping symbols.
//!
//! Pattern language: "0" a digit always shown; "#" a digit shown only when
//! significant (a zero integer part under "#" placeholders alone is empty);
//! a "," between integer placeholders turns on grouping (the regional
//! grouping symbol every three digits); "." the place of the regional
//! decimal symbol, written whenever the pattern holds it; "E+00" / "E-00"
//! scientific notation (one digit before the decimal symbol, "E", the sign
//! always with "E+" or only when negative with "E-", at least as many
//! exponent digits as zeros).  The value is rounded to the pattern's
//! decimals; an integer part longer than its placeholders is written whole;
//! a negative value gets a leading "-" unless it rounds to zero.

#include <string>
#include <string_view>

namespace korvi {

//! \p value formatted with \p pattern (see above).
std::string FormatNumberPattern(double value, std::string_view pattern);

//! A single-precision value formatted with \p pattern: the value's shortest
//! single-precision decimal form is taken first, so patterns with more
//! optional decimals than single precision holds show no binary noise.
std::string FormatSinglePattern(float value, std::string_view pattern);

}  // namespace korvi

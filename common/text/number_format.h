#pragma once
//! \file
//! \brief Number display formats of the program's output: a value shown with
//! the chosen significant digits, the numbers of one table column aligned on
//! their decimal points, scientific notation for very large and very small
//! magnitudes; plus significant-digit texts for messages and significant-digit
//! rounding for axis limits.
//!
//! A column is shown by GetMaxMinMagnitude over its values, then
//! FormatOutputNumber for every defined value with the two magnitudes (values
//! at or below the undefined bound are shown by UndefinedValueText instead).
//! A lone number passes itself as both magnitudes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/output_prefs.h"

namespace korvi {

//! The decade of a non-zero number: the largest integer not above
//! ln(|x| * 1.00001) / 2.302585.
int16_t DecadeOf(double x);

//! The display pattern FormatOutputNumber uses (exposed for tests and for
//! callers that format many values of one column alike).
std::string OutputNumberPattern(double value, double columnMax, double columnMin, int digits,
                                const OutputPrefsRecord& prefs);

//! Display text of \p value in a column whose largest and smallest non-zero
//! magnitudes are \p columnMax and \p columnMin; \p digits < 0 means the
//! "Digits" preference.  Regional symbols in the text.
std::string FormatOutputNumber(double value, double columnMax, double columnMin, int digits,
                               const OutputPrefsRecord& prefs);

//! Largest magnitude (0 when none) and smallest non-zero magnitude (1E+30
//! when none) of the defined values 1..count (element i is values[i]).
void GetMaxMinMagnitude(const std::vector<double>& values, int count, double& maximum, double& minimum);

//! \p numberText with \p n significant digits: mode 1 scientific
//! ("1.2346E-3"), otherwise fixed ("0.5679", "10.00").
std::string FormatToSignificantDigits(std::string_view numberText, int n, int mode);

//! \p value rounded to \p n significant digits: mode 1 upward, otherwise
//! half up.  Zero and negative values come back unchanged.
double RoundToSignificantDigits(double value, int mode, int n);

}  // namespace korvi

#pragma once
//! \struct korvi::OutputPrefsRecord
//! \brief The program-wide record of output settings.  The number display
//! formats read the four number fields below; the model file's output
//! preference section stores them under "Digits= ", "Use Exponential= ",
//! "Column Alignment= " and "Magnitude Limit= ".  The settings subsystem owns
//! the record's content and may add its other output settings here.

#include <cstdint>

namespace korvi {

//! Values of OutputPrefsRecord::ColumnAlignment.
namespace ColumnAlignment {
inline constexpr int16_t AlwaysAlign = 0;          //!< "Always Align Decimal Points On Output"
inline constexpr int16_t DigitsOnly = 1;           //!< "Show Only Number Of Digits (not aligned)"
inline constexpr int16_t AlignBelowLimit = 2;      //!< "Align Only When Max/Min < Limit"
inline constexpr int16_t ExponentialAboveLimit = 3;  //!< "Use Exponential When Max/Min > Limit"
}  // namespace ColumnAlignment

struct OutputPrefsRecord {
  int16_t Digits = 4;           //!< significant digits, 1 to 8
  int16_t UseExponential = 0;   //!< 1: every output number scientific
  int16_t ColumnAlignment = 0;  //!< see korvi::ColumnAlignment
  int16_t MagnitudeLimit = 6;   //!< decades, 4 to 11
};

}  // namespace korvi

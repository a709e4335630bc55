#pragma once
//! \file
//! \brief Undefined-value sentinels: the large negative numbers that a
//! quantity without a value holds, one kind per reason, with their display
//! texts.
//!
//! Each kind has a marker (stored in the quantity) and a test bound 0.05e30
//! below it (used by comparisons).  Always compare against values from
//! UndefinedValue, never against literals.  A quantity held in single
//! precision compares against the marker or bound converted to single
//! precision (the float overloads below do that).

#include <cstdint>
#include <string>

namespace korvi {

class CLanguage;
struct AppContext;

//! Sentinel kinds, the numbers callers pass to UndefinedValue.
namespace UndefinedKind {
inline constexpr int16_t NoValue = 0;          //!< marker -0.1e30, bound -0.15e30
inline constexpr int16_t SeeGeneral = 1;       //!< -1.0e30, "See General"
inline constexpr int16_t SeeLosses = 2;        //!< -0.7e30, "See Losses"
inline constexpr int16_t NotApplicable = 3;    //!< -0.9e30, "N/A"
inline constexpr int16_t NoSolution = 4;       //!< -0.8e30, "No Solution"
inline constexpr int16_t SeeOptimization = 5;  //!< -0.6e30, "See Optimization"
inline constexpr int16_t SteamInternal = 6;    //!< -0.5e30, steam property routines only
}  // namespace UndefinedKind

//! The marker of a kind (\p bound false) or its test bound (\p bound true);
//! 0.0 for a kind outside 0..6.
double UndefinedValue(int kind, bool bound = false);

//! The same value rounded to single precision.
float UndefinedValueSingle(int kind, bool bound = false);

//! General test: true when the value is at or below the kind-0 test bound.
bool IsUndefined(double value);
bool IsUndefined(float value);

//! Presence test: true when the value is above the kind-0 marker (raw data
//! values, interpolation results, goal seek bounds, cost amounts).
bool IsPresentValue(double value);
bool IsPresentValue(float value);

//! Display text of a value already found undefined: "See Optimization",
//! "See Losses", "No Solution", "N/A", "See General" by band, or "".  With a
//! language object the text is translated (text group 2).
std::string UndefinedValueText(double value, const CLanguage* language = nullptr);

//! "N/A" in the output language (English without a language object).
std::string GetNotApplicableText(const CLanguage* language = nullptr);

//! The same in the program's output language (ctx.LanguageStrings).
std::string UndefinedValueText(double value, const AppContext& ctx);
std::string GetNotApplicableText(const AppContext& ctx);

}  // namespace korvi

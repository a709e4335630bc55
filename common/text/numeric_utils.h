#pragma once
//! \file numeric_utils.h
//! \brief Small arithmetic helpers shared by the whole program: tolerant
//! comparisons, minimum and maximum of values that may be undefined, signs,
//! bit flags packed in 16-bit integers, exchanges, averages, linear and
//! bilinear interpolation, and the three global-edit change operations.
//!
//! None of these keeps state.  An arithmetic error (division by zero in an
//! interpolation with x1 = x2, an overflow of a 16-bit increment) throws
//! std::domain_error or std::overflow_error, so the caller's own handling
//! decides.  Values that may be a number or a text are taken as doubles.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

// ---- Comparisons and selections -------------------------------------------

//! When a = 0: true exactly when b is not 0; otherwise true when
//! |(a - b) / a| >= tolerance.
bool DoublesDiffer(double a, double b, double tolerance);

//! False when a and b have different signs (0 having sign 0); otherwise true
//! when |b| * f <= |a| <= |b| / f.  Callers pass a factor just below 1.
bool AreValuesClose(double a, double b, double factor);

//! 1 when value > 0; for 0: 1 if zeroIsPositive, else 0; -1 when negative.
int16_t GetSign(double value, bool zeroIsPositive);

//! b when b > a, else a (so a on ties).
double MaxVariant(double a, double b);

//! b when a is undefined (at or below the "no value" marker); else a when b is
//! undefined; else the smaller, a on ties.
double MinDefinedVariant(double a, double b);

//! Mode 0: smallest of values(1..count); mode 1: largest; \p index receives
//! its position (the first on ties).  Count 0 gives 0 and index 0; any other
//! mode gives element 1 and index 1.
double GetArrayMinOrMax(int32_t count, const OneBased<double>& values, int32_t mode, int32_t& index);

bool IsEvenNumber(int32_t n);

// ---- Arithmetic ------------------------------------------------------------

double AverageDouble(double a, double b);
float AverageSingle(float a, float b);

//! The square root when value > 0, else 0.
double SquareRootOrZero(double value);

//! q = a / b; k = q - 0.5 rounded to the nearest integer (half to even);
//! returns b * (q - k).  b = 0 throws std::domain_error.
double GetRealRemainder(double a, double b);

//! ln(x) / 2.302585 in single precision; x <= 0 throws std::domain_error.
float Log10Single(float x);

//! n + 1; 32767 throws std::overflow_error (n unchanged).
void IncrementInteger(int16_t& n);

//! Bit n (from 1) of value: 0 or 1; 0 on any failure.
int16_t GetBitValue(int16_t bitNumber, int16_t value);

//! Sets bit n of value to \p bit (0 or 1).  A result outside the 16-bit range
//! throws std::overflow_error and leaves value unchanged.
void SetBitValue(int16_t bit, int16_t bitNumber, int16_t& value);

void SwapIntegers(int16_t& a, int16_t& b);
void SwapLongs(int32_t& a, int32_t& b);
void SwapSingles(float& a, float& b);
void SwapDoubles(double& a, double& b);

// ---- Interpolation ---------------------------------------------------------

//! y1 + (x - x1) * (y2 - y1) / (x2 - x1) in single precision; extrapolates
//! outside [x1, x2].  x1 = x2 throws std::domain_error.
float InterpolateSingle(float x, float x1, float x2, float y1, float y2);

//! The same in double precision; y1 when x2 - x1 = 0.
double InterpolateDouble(double x, double x1, double x2, double y1, double y2);

//! The same in double precision; x1 = x2 throws std::domain_error.
double InterpolateVariant(double x, double x1, double x2, double y1, double y2);

//! z11, z12, z21, z22 are the values at (x1, y1), (x1, y2), (x2, y1),
//! (x2, y2); interpolates along x then along y.
float InterpolateBilinear(float x, float y, float x1, float x2, float y1, float y2, float z11,
                          float z12, float z21, float z22);

//! Slope and intercept of the line through two points; false (both 0) when
//! x1 = x2.
bool GetLineThroughPoints(float x1, float y1, float x2, float y2, float& slope, float& intercept);

// ---- Global-edit changes ---------------------------------------------------

//! Change codes of the spreadsheet import of model changes.
namespace change_code {
inline constexpr int32_t SetSingle = 1;
inline constexpr int32_t AddSingle = 2;
inline constexpr int32_t PercentSingle = 3;
inline constexpr int32_t SetInteger = 11;
inline constexpr int32_t AddInteger = 12;
inline constexpr int32_t SetText = 21;
inline constexpr int32_t AppendText = 22;
inline constexpr int32_t DeleteText = 23;
}  // namespace change_code

//! Change status: 0 done, 5 the code does not fit the value's type.
inline constexpr int32_t kChangeDone = 0;
inline constexpr int32_t kChangeInvalidType = 5;

//! Codes 1 set, 2 add, 3 percentage; other codes leave the target, status 5.
//! A result outside the single range leaves the target unchanged.
void ApplySingleChange(int32_t code, float given, float& target, int32_t& status);

//! Codes 11 set, 12 add; other codes status 5.  A sum outside the 16-bit
//! range leaves the target unchanged with status 0.
void ApplyIntegerChange(int32_t code, int16_t given, int16_t& target, int32_t& status);

//! Codes 21 set, 22 append, 23 delete every occurrence (after trimming the
//! target of blanks); other codes status 5.
void ApplyTextChange(int32_t code, const std::string& given, std::string& target, int32_t& status);

}  // namespace korvi

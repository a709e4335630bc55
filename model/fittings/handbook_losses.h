#pragma once
//! \file
//! \brief Handbook loss correlations: the fully turbulent friction factor fT
//! by diameter, smooth bends, standard elbows and mitre bends, abrupt and
//! conical contractions and expansions, sharp and round-edged orifices,
//! screens, and the handbook valve (a library item at a diameter).
//!
//! Stateless.  Diameters in feet (the fT table is entered in inches), angles
//! in degrees, ratios dimensionless.  Arithmetic is double precision; the
//! single correlations return float, the dispatchers and the handbook valve
//! double.  The trailing ratio AR of the dispatchers and orifices is the
//! calling junction's base area ratio: the K is multiplied by AR squared.
//! A formula that fails arithmetically (a zero ratio under a division, a
//! ratio above 1 under a fractional power) returns 0.

#include <cstdint>

namespace korvi {

class CAddLoss;
class CAddLossMgr;
class FittingPipeView;

//! Bend types of CalcBendLossFactor.
namespace BendType {
inline constexpr int16_t SmoothBend = 0;
inline constexpr int16_t StandardElbow = 1;
inline constexpr int16_t MitreBend = 2;
inline constexpr int16_t Custom = 3;
}  // namespace BendType

//! Screen types of CalcScreenLossFactor.
namespace ScreenType {
inline constexpr int16_t PerforatedSharp = 0;
inline constexpr int16_t PerforatedRound = 1;
inline constexpr int16_t CircularWire = 2;
inline constexpr int16_t SilkThread = 3;
}  // namespace ScreenType

//! fT from the handbook table at diameter \p d in inches (0.027 at 0.5 in
//! and below, 0.012 above 18 in, linear between the table points).
float GetCraneFrictionFactor(float d);

float CalcSmoothBend90K(double D, double rD);
float CalcSmoothBendK(double D, double rD, double angle);
float CalcStandardElbow90K(double D);
float CalcStandardElbow45K(double D);
float CalcMitreBend90K(double D);
float CalcMitreBendK(double D, double angle);
//! AR^2 x K of a bend of the given type; 0 for types other than 0..2.
double CalcBendLossFactor(int16_t bendType, double D, double angle, double rD, double AR);

float CalcAbruptContractionK(double b);
float CalcConicalContractionK(double b, double angle);
float CalcAbruptExpansionK(double b);
float CalcConicalExpansionK(double b, double angle);

float CalcSharpOrificeK(double r1, double r2, double AR);
float CalcRoundEdgedOrificeK(double r1, double r2, double rD, double AR);
float CalcCircularWireScreenK(double f);
float CalcSilkThreadScreenK(double f);
//! AR^2 x K of a screen; 0 when r1 or r2 is 0, or for other types.
double CalcScreenLossFactor(int16_t screenType, double r1, double r2, double rD, double AR);

//! AR^2 x K of the library item at \p lossIndex evaluated for no pipe at
//! diameter \p D [ft] and an undefined flow; 0 for an index below 1 or
//! naming no item, and for a negative item K.
double CalcHandbookValveK(const CAddLossMgr& library, int32_t lossIndex, double D, double AR);
//! The same for a caller that remembers its item by library index and ID:
//! the index is checked against the ID and the item found again by its ID
//! when the library has changed (0 when the library no longer has it).
double CalcHandbookValveK(const CAddLossMgr& library, int32_t lossIndex, int32_t lossID, double D, double AR);

}  // namespace korvi

#pragma once
//! \file
//! \brief Sizing helpers shared by the Cv-rated valve types (check, relief,
//! control and three-way valves): the piping geometry correction of a valve
//! smaller than its pipes, the inverse look-up of an opening table by its Cv
//! column, and the list of check lines of a property check pass.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class CRawDataSet;

//! Result of the piping geometry correction (ANSI/ISA-75.01.01, the gas
//! sizing standard's N2 = 890 and N5 = 1000 for diameters in inches).
struct PipingGeometry {
  //! Piping geometry factor; 1 when not computed.
  float FP = 1.0f;
  //! Xt corrected for the reducer and expander (XTP); Xt when not computed.
  float Xtp = 0.0f;
  //! K1 + K2 + KB1 - KB2; 0 when not computed.
  float SumK = 0.0f;
};

//! The correction of a valve of diameter \p d [ft] between an upstream pipe
//! of diameter \p d1 and a downstream pipe of diameter \p d2 [ft] (a
//! diameter not above 0 counts as an open end), for a valve of flow
//! coefficient \p cv and pressure differential ratio factor \p xt.  When the
//! coefficient sum is not above 0 the factor stays 1 and Xtp is \p xt.
PipingGeometry ComputePipingGeometry(double d, double d1, double d2, double cv, double xt);

//! Inverse look-up of an opening table by one of its Cv columns: the value
//! of \p answerColumn (0 for the opening, X) at the Cv \p localCv, by the
//! straight line through the two neighbouring usable points (also beyond
//! the table's ends).  \p falling allows a Cv column that falls with the
//! opening; with \p countValidCv the table needs two defined Cv values,
//! otherwise two points.  The "N/A" marker when the table
//! gives no answer.
float InverseCvLookup(const CRawDataSet* table, float localCv, int16_t cvColumn, int16_t answerColumn,
                      bool falling, bool countValidCv);

}  // namespace korvi

namespace korvi {

//! The solver's valve routines the control valve asks for its fully open
//! loss: the K (on the connecting pipe's area) that gives the valve's Cv
//! pressure drop at a mass flow, and the Cv the valve needs for its present
//! flow and pressures.  The solver hands one to the valve for a run; without
//! one both answer 0.
class ValveSolverHooks {
 public:
  virtual ~ValveSolverHooks() = default;
  virtual float ValveLossFactors(int16_t jctIndex, double massFlow) const = 0;
  virtual float CalcValveRequiredCv(int16_t jctIndex) const = 0;
};

}  // namespace korvi

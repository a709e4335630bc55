#pragma once
//! \brief Reference densities through which the standard and normal
//! volumetric flow units ("scfm", "Nm3/h", "MMscfd", ...) of the mass flow
//! family convert, and the solver service that sets them.
//!
//! The densities are 0 until the solver has computed them for the pipe or
//! junction at hand: while a density is 0 every unit that multiplies by it
//! converts to 0 lbm/s.  The conversions read them at every call, so nothing
//! may cache a standard-flow factor across a change.

#include <cstdint>

namespace korvi {

struct ReferenceDensities {
  //! Density of the model's gas at the system's standard pressure and
  //! temperature [lbm/ft3]; 0 until computed.  Written only by the solver's
  //! SetStandardDensities.
  float StandardDensity = 0.0f;
  //! Density of the model's gas at the standard pressure and 491.67 deg R
  //! [lbm/ft3]; 0 until computed.  Same life as StandardDensity.
  float NormalDensity = 0.0f;
  //! Reference density of the density unit "S.G. air" [lbm/ft3].  Nothing
  //! assigns it: it stays 0, so "S.G. air" converts every density to 0.
  float StandardAirDensity = 0.0f;
};

//! The solver service that computes the reference densities for one pipe or
//! junction.  The compressible pipe flow code implements it; the output
//! windows and the Chempak engine call it after making a new mixture current.
class StandardDensityService {
 public:
  virtual ~StandardDensityService() = default;

  //! Sets StandardDensity (and NormalDensity) of the shared
  //! ReferenceDensities to the density of the gas of pipe (\p objectKind 2)
  //! or junction (any other kind) \p objectIndex.  Returns 0 when set; for a
  //! fluid property method it does not serve, leaves both unchanged and
  //! returns the method number minus 4.
  virtual int16_t SetStandardDensities(int16_t objectIndex, int16_t objectKind) = 0;
};

}  // namespace korvi

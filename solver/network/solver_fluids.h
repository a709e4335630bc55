#pragma once
//! \class korvi::SolverFluidSource
//! \brief The model's fluids as the solver's input set-up reads them: the
//! fluid list, the property method in use, the Chempak species constants
//! and initialisation, and the two property-evaluation services of the pipe
//! flow code that the set-up calls (the temperature clamp of the fluid's
//! range and the standard densities).  The defaults pass temperatures
//! through and leave the standard densities alone until the pipe flow code
//! supplies its own.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CFluid;
struct SolverContext;

class SolverFluidSource {
 public:
  virtual ~SolverFluidSource() = default;
  //! Fluids 1..FluidCount() of the model.
  virtual int16_t FluidCount() const { return static_cast<int16_t>(fluids.size()); }
  virtual const CFluid* Fluid(int16_t i) const {
    return i >= 1 && i <= FluidCount() ? fluids[static_cast<std::size_t>(i - 1)] : nullptr;
  }
  //! 1 the program's fluid library, 2 Chempak, 4 steam.
  virtual int16_t FluidPropertyMethod() const { return propertyMethod; }
  //! A Chempak constant of species \p species (9: molecular weight).
  virtual float ChempakSpeciesConstant(int16_t code, int16_t species) const {
    (void)code, (void)species;
    return 0.0f;
  }
  virtual std::string GetFluidNameAlias(const std::string& name) const { return name; }
  //! Initialises the Chempak engine for the species list.
  virtual void InitializeChempakSpecies(const OneBased<int16_t>& ids, int16_t count) { (void)ids, (void)count; }
  //! The temperature [deg R] clamped to the fluid's range.
  virtual double ClampTemperatureToFluidRange(const SolverContext& ctx, double degR) const {
    (void)ctx;
    return degR;
  }
  //! The standard densities for object \p index of kind \p kind (2 a pipe).
  virtual void SetStandardDensities(SolverContext& ctx, int16_t index, int16_t kind) const {
    (void)ctx, (void)index, (void)kind;
  }

  std::vector<const CFluid*> fluids;
  int16_t propertyMethod = 1;
};

}  // namespace korvi

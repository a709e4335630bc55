#pragma once
//! \file
//! \brief The solver's side of the Chempak engine: the concentrations of a
//! pipe or junction, the test whether they changed since the mixture was last
//! built (the engine then rebuilds it), and the standard densities after a
//! rebuild.

#include <cstdint>
#include <functional>

#include "common/containers/one_based.h"
#include "fluids/chempak/chempak_engine.h"

namespace korvi {

class PipeCollection;
class JunctionCollection;

class SolverChempakLink final : public chempak::ChempakModelLink {
 public:
  //! \p lastConc is the run's memory of the last mixture (one per species,
  //! zeros at input set-up); \p standardDensities recomputes the standard
  //! densities of an object after a rebuild.
  SolverChempakLink(int16_t fluidPropertyMethod, int16_t speciesCount, const PipeCollection* pipes,
                    const JunctionCollection* junctions, OneBased<double>& lastConc,
                    std::function<void(int16_t, int32_t)> standardDensities = {})
      : method_(fluidPropertyMethod),
        species_(speciesCount),
        pipes_(pipes),
        jcts_(junctions),
        last_(lastConc),
        standard_(std::move(standardDensities)) {}

  //! Every mixture call rebuilds the mixture (developer switch).
  bool AlwaysRebuildMixture = false;

  int16_t FluidPropertyMethod() const override { return method_; }
  bool HaveConcentrationsChanged(int16_t objectIndex, int32_t objectKind) override;
  double OutputConc(int16_t objectIndex, int32_t objectKind, int16_t species) const override;
  void SetStandardDensities(int16_t objectIndex, int32_t objectKind) override {
    if (standard_) standard_(objectIndex, objectKind);
  }

 private:
  int16_t method_;
  int16_t species_;
  const PipeCollection* pipes_;
  const JunctionCollection* jcts_;
  OneBased<double>& last_;
  std::function<void(int16_t, int32_t)> standard_;
};

}  // namespace korvi

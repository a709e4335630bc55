#pragma once
// Small stand-ins for the fittings tests: a table of pipes with inner and
// working diameters and fittings lists, and record lines of library items.

#include <map>
#include <memory>
#include <string>

#include "common/support/app_context.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi::testing {

class FakePipes : public FittingPipeView {
 public:
  struct Pipe {
    double Inner = 0.0;    // ft
    double Working = 0.0;  // ft
    std::unique_ptr<CPipeAddLoss> List;
  };

  //! Adds pipe \p index with its diameters [ft] and an empty list on \p lib.
  CPipeAddLoss& Add(int16_t index, double inner, double working, const CAddLossMgr* lib) {
    Pipe& p = pipes_[index];
    p.Inner = inner;
    p.Working = working;
    p.List = std::make_unique<CPipeAddLoss>(lib, this);
    return *p.List;
  }
  void SetWorking(int16_t index, double working) { pipes_.at(index).Working = working; }

  int16_t PipeCount() const override {
    int16_t n = 0;
    for (const auto& [i, p] : pipes_)
      if (i > n) n = i;
    return n;
  }
  bool PipeExists(int16_t i) const override { return pipes_.count(i) != 0; }
  double IDFeet(int16_t i, int16_t kind) const override {
    auto it = pipes_.find(i);
    if (it == pipes_.end()) return 0.0;
    return kind == PipeDiameterKind::Working ? it->second.Working : it->second.Inner;
  }
  const CPipeAddLoss* AddLossObj(int16_t i) const override {
    auto it = pipes_.find(i);
    return it == pipes_.end() ? nullptr : it->second.List.get();
  }

 private:
  std::map<int16_t, Pipe> pipes_;
};

//! The program's unit conversion for the diameter tables of test libraries.
inline const UnitConversionView& FittingUnits() {
  struct Units {
    AppContext app;
    UnitState state;
    ReferenceDensities densities;
    UnitConverter converter{app, state, densities};
    UnitConverterView view{state, converter};
  };
  static const Units units;
  return units.view;
}

//! A fresh library linked to its categories.
inline std::unique_ptr<CAddLossMgr> NewLibrary() {
  auto lib = std::make_unique<CAddLossMgr>(FittingUnits());
  lib->SetCategoryParentMgr(lib.get());
  return lib;
}

}  // namespace korvi::testing

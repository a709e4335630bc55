#pragma once
//! \file
//! What the pipe results read of the optimization settings and the cost
//! model.  Until those exist the program uses NoOptimization and
//! NoCostModel: no optimization set up, a monetary objective, and unit
//! factors of 1.

#include <cstdint>
#include <string>

namespace korvi {

class OptimizationView {
 public:
  virtual ~OptimizationView() = default;
  //! 0 none, 2 cost report only, 4 continuous, 5 discrete.
  virtual int16_t OptimizationType() const = 0;
  //! 10 "Monetary Cost", 11 "Engineering Parameter", 12 "Non-Monetary Parameter".
  virtual int32_t ObjectiveCategory() const = 0;
  //! The first cost type of the objective (11 to 14 in category 11); 0 when none.
  virtual int32_t FirstObjectiveCostType() const = 0;
};

class CostModelView {
 public:
  virtual ~CostModelView() = default;
  //! Factor from ft3 (11), ft2 (12) or lbm (13, 14) to \p unit; a unit of
  //! another family is first replaced by the family's preferred unit.
  virtual float GetNonMonetaryUnitFactor(int32_t costType, std::string& unit) const = 0;
};

class NoOptimization final : public OptimizationView {
 public:
  int16_t OptimizationType() const override { return 0; }
  int32_t ObjectiveCategory() const override { return 10; }
  int32_t FirstObjectiveCostType() const override { return 0; }
};

class NoCostModel final : public CostModelView {
 public:
  float GetNonMonetaryUnitFactor(int32_t, std::string&) const override { return 1.0f; }
};

}  // namespace korvi

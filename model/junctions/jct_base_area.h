#pragma once
//! \class korvi::JctBaseArea
//! \brief The loss base area, the restricted flow area (CdA) and the loss
//! multipliers by diameter of a junction type whose loss factor refers to a
//! flow area (valve, bend, area change and the other loss-base types).
//!
//! The base area is the flow area the type's loss factor refers to: the
//! area of the upstream (first) or downstream (second) connected pipe, those
//! areas reduced by the pipe's scaling, or an area or diameter the user
//! enters (BaseAreaType 0 to 5).  BaseAreaSqFt() follows the entered value
//! or the pipe through UpdateBaseAreaSqFt(); a change of it makes the owning
//! type recompute its loss factor (UpdateLossFactor with kind 0).  It is -1
//! when it cannot be determined (no units, no pipe).
//!
//! The restricted area is the optional CdA for the solver's choking test.
//! The multiplier table (optional; 4 Y columns for a bend, 8 for a valve)
//! holds, by diameter in its own length unit, a loss multiplier (column 1),
//! a CdA or XT multiplier (3), an FL multiplier (5) and a valve inner
//! diameter multiplier (7); the even columns keep the actual values they
//! stand for and are not read here.
//!
//! Bulk writers (the record reader, copying, the edit grid copy-back) hold a
//! Suspension while they set several base-area fields; Finish() recomputes
//! the base area once and puts the previous state back, so nested writers
//! keep the outer bracket intact.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace korvi {

class CJctType;
class CPipe;
class CRawDataSet;
class UnitConverter;

//! Circle constant of areas and diameters of the junction types.
inline constexpr float kJctPi = 3.1415927f;

//! The model pipe connected at \p position (1-based) of the type's owning
//! junction; null without an owner, a pipe there or a model pipe of that
//! number.
CPipe* JctConnectedPipe(const CJctType& type, int16_t position);
//! The unit converter of the type's model; null for a stand-alone object.
const UnitConverter* JctUnits(const CJctType& type);

class JctBaseArea {
 public:
  //! How the base-area setters behave: run the base-area routine on every
  //! call (valve, area change) or only when the value changes (bend).
  enum class SetPolicy { Always, WhenChanged };

  //! \p multiplierColumns 0 for a type without loss multipliers.
  JctBaseArea(CJctType& type, SetPolicy policy, int16_t multiplierColumns);
  ~JctBaseArea();
  JctBaseArea(const JctBaseArea&) = delete;
  JctBaseArea& operator=(const JctBaseArea&) = delete;

  //! The defaults of a new junction: not suspended; restricted area 0 with
  //! units "None" (through the setters); base area type 0, value 0, units
  //! "None", 0 ft2 stored directly (nothing recomputed); a new empty
  //! multiplier table and a loss multiplier of 1.
  void Initialize();

  // ---- base area
  int16_t BaseAreaType() const { return baseAreaType_; }
  void SetBaseAreaType(int16_t value);
  float BaseAreaValue() const { return baseAreaValue_; }
  void SetBaseAreaValue(float value);
  const std::string& BaseAreaUnits() const { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units);
  float BaseAreaSqFt() const { return baseAreaSqFt_; }
  //! A different value is stored and the type's loss factor recomputed
  //! (kind 0); the same value does nothing.
  void SetBaseAreaSqFt(float value);
  //! Recomputes BaseAreaSqFt from the base area type (does nothing while
  //! suspended).
  void UpdateBaseAreaSqFt();
  //! The owner's base area ratio (base area over the first pipe's working
  //! area, CJctCommon::BaseAreaRatio); 1 without an owner.
  float BaseAreaRatio() const;
  //! The diameter [ft] to which a loss factor multiplied by \p ratio^2 (the
  //! owner's BaseAreaRatio, base area over first pipe area) refers: that of
  //! the area BaseAreaSqFt / ratio; 0 when the ratio is not above 0.
  float LookupDiameterFt(float ratio) const;

  //! Suspends the base-area routine for a bulk write.
  class Suspension {
   public:
    explicit Suspension(JctBaseArea& area);
    ~Suspension();
    //! Ends the suspension: recomputes the base area once, then restores
    //! the state found at the start.
    void Finish();

   private:
    JctBaseArea& area_;
    bool saved_;
    bool finished_ = false;
  };
  bool Suspended() const { return suspended_; }
  void SetSuspended(bool value) { suspended_ = value; }

  // ---- restricted area (CdA)
  float RestrictedArea() const { return restrictedArea_; }
  //! Stores the value; with specified units RestrictedAreaSqFt follows.
  void SetRestrictedArea(float value);
  const std::string& RestrictedAreaUnits() const { return restrictedAreaUnits_; }
  void SetRestrictedAreaUnits(const std::string& units);
  //! The restricted area in ft2 (public field of the types).
  float RestrictedAreaSqFt = 0.0f;

  // ---- loss multipliers by diameter
  int16_t MultiplierColumns() const { return multiplierColumns_; }
  //! The table; null for a type without one or after a release.
  CRawDataSet* LossMultipliers() const { return multipliers_.get(); }
  //! Replaces the table and refreshes the diameter unit factor.
  void SetLossMultipliers(std::unique_ptr<CRawDataSet> table);
  //! Factor from feet to the table's X unit; 1 when that is not specified.
  void SetLossMultDiamUnitFactor();
  float LossMultDiamUnitFactor() const { return diamUnitFactor_; }
  //! Inserts a point at \p diam (after the last point whose X is not
  //! greater) with \p values in Y columns 1, 2, ...
  void AddLossMultiplier(float diam, std::initializer_list<float> values);
  //! True: releases the table.  False: removes the points, resets the Y
  //! columns and sets every unit name to "None".  Both set the loss
  //! multiplier to 1.
  void ClearAllLossMultipliers(bool terminateObject);
  //! The table's value in \p column at diameter \p localDiamFt [ft]:
  //! interpolated, extrapolated past the ends, 0 when negative; the N/A
  //! marker when the table gives none.
  float GetMultiplierFromDiameter(int16_t column, float localDiamFt) const;
  //! The same, replaced by 1 when not above 0 (how the loss updates use it).
  float MultiplierOrOne(int16_t column, float localDiamFt) const;

  //! Current multipliers: the stored value when above 0, else 1.
  float LossMultiplierValue() const { return Positive(lossMultiplier_); }
  void SetLossMultiplierValue(float v) { lossMultiplier_ = v; }
  float CdAMultiplier() const { return Positive(cdaMultiplier_); }
  void SetCdAMultiplier(float v) { cdaMultiplier_ = v; }
  float FLMultiplier() const { return Positive(flMultiplier_); }
  void SetFLMultiplier(float v) { flMultiplier_ = v; }
  float IDMultiplier() const { return Positive(idMultiplier_); }
  void SetIDMultiplier(float v) { idMultiplier_ = v; }

  //! Text of the base area for the edit grid, pop-up and Model Data:
  //! "Upstream Pipe Area" ... for the pipe types (\p shortForm drops the
  //! word "Area": "Upstream Pipe" ...), "" for an entered area or diameter
  //! and for other types.
  std::string PipeBaseText(bool shortForm) const;
  //! "Base Area" or "Base Diameter" (type 3).
  std::string BaseLabel() const { return baseAreaType_ == 3 ? "Base Diameter" : "Base Area"; }

 private:
  static float Positive(float v) { return v > 0.0f ? v : 1.0f; }
  std::unique_ptr<CRawDataSet> NewTable() const;

  CJctType& type_;
  SetPolicy policy_;
  int16_t multiplierColumns_;
  bool suspended_ = false;
  int16_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float baseAreaSqFt_ = 0.0f;
  float restrictedArea_ = 0.0f;
  std::string restrictedAreaUnits_ = "None";
  std::unique_ptr<CRawDataSet> multipliers_;
  float diamUnitFactor_ = 0.0f;
  float lossMultiplier_ = 1.0f;
  float cdaMultiplier_ = 0.0f;
  float flMultiplier_ = 0.0f;
  float idMultiplier_ = 0.0f;
};

}  // namespace korvi

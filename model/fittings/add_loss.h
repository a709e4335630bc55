#pragma once
//! \class korvi::CAddLoss
//! \brief One item of the fittings and losses library: a bend, valve, check
//! valve, orifice, entrance or exit, flange or other loss, with its source,
//! category, type and sub-type texts, one geometry value, and the loss model
//! that yields its loss coefficient K for a pipe diameter.
//!
//! An item is stored as one comma-separated record line (BuildData /
//! ParseData): in the "[ADDITIONAL LOSSES]" section of the database files and
//! at the end of each line of the used-fittings section.  Items are owned by
//! a library (CAddLossMgr) and referred to everywhere else by their ID.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/rawdata/raw_data_set.h"

namespace korvi {

class FittingPipeView;
class UnitConversionView;

class CAddLoss {
 public:
  CAddLoss() = default;
  CAddLoss(const CAddLoss& other);
  CAddLoss& operator=(const CAddLoss& other);
  CAddLoss(CAddLoss&&) noexcept = default;
  CAddLoss& operator=(CAddLoss&&) noexcept = default;
  ~CAddLoss() = default;

  // ---- public fields (declaration order of the record's class) ----
  //! Entry number (from 1) of the connected database the item was read from
  //! or last added to; 0 for none.
  int16_t DBSourceNum = 0;
  //! The item's database may not be changed by the user.
  bool ReadOnly = false;
  //! The item's number, unique within a library; its range gives a category.
  int32_t ID = -1;
  int32_t Source = 0;
  //! Category under which the library files the item (need not agree with ID).
  int32_t Category = 0;
  std::string AddLossType;
  std::string AddLossSubType;
  int32_t AddLossGeometry = 0;
  float AddLossGeometryValue = 0.0f;
  std::string Name;
  std::string Reference;
  int32_t LossModelType = 0;
  //! K (model 1) or K/fT (models -3 and -6), dimensionless.
  float LossValue = 0.0f;
  //! K or K/fT against pipe diameter (models -4 and -5); X held in feet in
  //! the solver copy.  Owned by the item; null for other models.
  std::unique_ptr<CRawDataSet> AddLossRawData;
  //! Bend radius over diameter from an Elbow/Bend sub-type "r/D=<n>"; 0 else.
  float R_D = 0.0f;
  //! The K is not a fixed number for a diameter (model 3).
  bool IsDynamicK = false;
  //! The item's data came from a model's used-fittings section.
  bool OrigFromModelFile = false;

  //! Version of the record line (always 1).
  int16_t DataVersion() const { return dataVersion_; }

  // ---- operations ----
  //! The item record line (no line end).
  std::string BuildData() const;
  //! 1 when \p checkObj differs in its data (not name, reference, origin).
  int16_t CompareLossData(const CAddLoss& checkObj) const;
  //! Display forms: 1 full text, 2 type text, 3 short text, 4 valve text;
  //! empty for any other form.
  std::string GetDisplayName(int16_t showType, bool showSourceLetter) const;
  //! The item's K for a pipe (\p pipeIndex of \p pipes) or, with pipe index
  //! -1, for the diameter \p inputPipeDia [ft].  Negative means no K.
  float CalcLossForItem(int16_t pipeIndex, float inputPipeDia, double inputPipeFlow,
                        const FittingPipeView* pipes = nullptr) const;
  //! Reads a record line from the 1-based position \p iPos and leaves the
  //! position past the last field read.  \p units converts the diameter
  //! table of models -4 and -5 to internal units.  Without it (an item read
  //! outside a library) only a table held in feet is usable; the K of a
  //! table in any other unit is "no K" (negative) at every diameter.
  void ParseData(std::string_view dataString, int32_t& iPos, const UnitConversionView* units = nullptr);

 private:
  int16_t dataVersion_ = 1;
  bool tableInFeet_ = true;
};

}  // namespace korvi

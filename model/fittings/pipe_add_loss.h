#pragma once
//! \class korvi::CPipeAddLoss
//! \brief One pipe's list of fittings and losses: library items with
//! quantities, area changes at the pipe ends and one additional K, with its
//! one-line text form (the loss string) and the pipe's total K.
//!
//! It implements the pipe's PipeFittingsList; a pipe's list is reached as a
//! CPipeAddLoss by dynamic_cast of CPipe::AddLossObj().
//!
//! Loss string: entries separated by one blank; "ID:quantity" for a library
//! item, "ID:quantity:angle:area ratio" for the special IDs below 100000
//! (1..4 area changes, 800 the additional K with its K in the angle field and
//! -1 as area ratio).  "None", "(None)", "NA" and "" are an empty list.
//!
//! Entries hold the library index of their item for speed, but the ID is
//! what names the item: every use checks the index against the ID and finds
//! the item again when the library has changed.  The static total is cached
//! together with the diameter and library revision it was computed for, so
//! that the solver's dynamic-only total follows the pipe's working diameter.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/pipes/pipe_context.h"

namespace korvi {

class CAddLossMgr;
class FittingPipeView;

class CPipeAddLoss : public PipeFittingsList {
 public:
  explicit CPipeAddLoss(const CAddLossMgr* library = nullptr, const FittingPipeView* pipes = nullptr);

  void SetLibrary(const CAddLossMgr* library) { library_ = library; }
  void SetPipes(const FittingPipeView* pipes) { pipes_ = pipes; }
  const CAddLossMgr* Library() const { return library_; }

  //! True when the last full total met no entry with a dynamic K.
  bool AllKsAreSet = false;

  //! Empties the list first unless \p addToExisting; then adds the string's
  //! entries in order.
  void ParseLossString(const std::string& lossString, bool addToExisting) override;
  void ParseLossString(std::string_view lossString) { ParseLossString(std::string(lossString), false); }
  std::string BuildLossString() const override;
  //! Adds or merges one entry.
  void AddNewLoss(int32_t localCat, int32_t localID, int16_t localQuantity, float localAngle, float localAreaRatio,
                  int32_t localLossIndex);
  //! Removes the entry at 1..count; later entries move up.
  void RemoveLoss(int16_t position);
  //! K of a category-0 entry (area change or additional K).
  float CalcSpecialAddLoss(int16_t pipeSpecificLossIndex) const;
  //! Total K: in full mode of every entry (and the static total is cached);
  //! in dynamic-only mode of the dynamic entries plus the cached static total.
  //! \p pipeIndex -1 evaluates at \p inputPipeDia [ft], otherwise at the
  //! pipe's working diameter (inner diameter while the working one is 0).
  float CalcTotalK(bool calcDynamicLossesOnly, int16_t pipeIndex, float inputPipeDia, double inputPipeFlow) override;
  bool AreAllLossesStatic() const;

  int16_t NumAddLosses() const { return static_cast<int16_t>(entries_.size()); }
  //! Entry fields; 0 outside 1..count.
  int16_t LossCategory(int16_t position) const;
  int32_t LossID(int16_t position) const;
  int16_t Quantity(int16_t position) const;
  float Angle(int16_t position) const;
  float AreaRatio(int16_t position) const;
  //! Library index of the entry's item, checked against its ID (0 for
  //! category 0 and for an ID the library does not hold).
  int32_t LossIndex(int16_t position) const;
  bool DynamicKFlag(int16_t position) const;

  //! Empties the list.
  void Class_Initialize() { ClearLosses(); }
  void ClearLosses();

  //! The cached static total (last full total, or its refresh).
  float StaticTotalK() const { return staticTotalK_; }

 private:
  struct Entry {
    int32_t Category = 0;
    int32_t ID = 0;
    int16_t Quantity = 0;
    float Angle = 0.0f;
    float AreaRatio = 0.0f;
    mutable int32_t Index = 0;
    mutable bool Dynamic = false;
  };
  const Entry* At(int16_t position) const;
  int16_t FindLossByID(int32_t id) const;
  //! Refreshes the entries' library indexes and dynamic flags after a change
  //! of the library.
  void Resync() const;
  float Diameter(int16_t pipeIndex, float inputPipeDia) const;
  float EntryK(const Entry& e, int16_t position, float D, double flow) const;

  const CAddLossMgr* library_ = nullptr;
  const FittingPipeView* pipes_ = nullptr;
  std::vector<Entry> entries_;
  float staticTotalK_ = 0.0f;
  // What the cached static total was computed for.
  float staticDiameter_ = -1.0f;
  mutable uint64_t syncedRevision_ = 0;
  uint64_t staticRevision_ = 0;
  bool staticValid_ = false;
};

//! K of an area change of a fittings list: kind 1 to 4, angle in whole
//! degrees (0 or 180 abrupt), area ratio r = A/A(pipe); 0 for other kinds.
//! No guard of its own: r = 0 with kinds 2 and 3 divides by zero, and the
//! handbook formulas count that failed result as K 0.
float CalcAreaChangeK(int16_t kind, int16_t angle, float areaRatio);

//! The whole number after the first "Angle=" (any case) of an area change
//! entry text; 0 when there is none (abrupt).
int16_t GetAreaChangeAngleFromText(std::string_view text);
//! The number after the first "AR=" (any case) of an area change entry text.
float GetAreaChangeRatioFromText(std::string_view text);
//! The whole number after the last tab of a list entry text; 0 for an empty
//! entry or one without a tab.
int16_t GetListItemTrailingNumber(std::string_view entryText);

}  // namespace korvi

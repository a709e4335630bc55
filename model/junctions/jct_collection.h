#pragma once
//! \class korvi::JunctionCollection
//! \brief The model's junctions: elements 1..JunctionCount() of the junction
//! array are the model's junctions, element 0 the scratch junction; one
//! array per junction type (every class but the separator) with a count per
//! type number 1..27; the template junction.  Removing a junction moves the
//! last one into the freed slot (in the junction array and in its type's
//! array) and re-points the moved junction's pipes.
//!
//! It is also the pipes' view of the junctions (PipeJunctionLink).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/containers/number_index.h"
#include "common/containers/one_based.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_context.h"

namespace korvi {

class CJctCommon;

class JunctionCollection : public PipeJunctionLink {
 public:
  //! Maximum number of model junctions (the bulk adders enforce it).
  static constexpr int16_t MaxJunctions = 9999;

  //! Registers itself as \p context's Junctions (and as the pipes' junction
  //! link when the context has a pipe context).
  explicit JunctionCollection(JctModelContext& context);
  ~JunctionCollection() override;

  JctModelContext& Context() const { return ctx_; }

  int16_t JunctionCount() const override { return static_cast<int16_t>(jcts_.Count()); }
  //! Junction at slot 0..JunctionCount(); nullptr outside or for an empty slot.
  CJctCommon* Junction(int16_t index) const;
  //! Junctions of type \p jctType by position 1..JunctionTypeCount().
  CJctCommon* JunctionOfType(int16_t jctType, int16_t position) const;
  int16_t JunctionTypeCount(int16_t jctType) const;

  //! Puts a junction of type \p jctType into slot \p index (which must be
  //! 0..JunctionCount() + 1; JunctionCount() + 1 appends) and into its
  //! type's array.  A non-empty \p dataLine gives the type number in its
  //! first field; a first field that does not read leaves everything
  //! unchanged and its reader status in \p status.  \p keepObject keeps the
  //! object already at \p index (a change of type in place).  Returns the
  //! junction, or nullptr when nothing was created.
  CJctCommon* AddJunction(const std::string& dataLine, int16_t index, int16_t& jctType, bool keepObject,
                          int16_t& status);
  //! Appends a new junction of type \p jctType; nullptr when the model is full.
  CJctCommon* AddNewJunction(int16_t jctType);
  //! Removes junction \p index from its type's array and, unless
  //! \p typeArraysOnly, from the junction array (the last one moves in).
  void RemoveJctFromArrays(int16_t index, bool typeArraysOnly);
  //! Empties every array and count.
  void ClearJctTypeArrays();
  //! Changes the type of junction \p index in place.
  void ChangeJctType(int16_t index, int16_t newType);

  //! The template junction (created on first use).
  CJctCommon& TemplateJunction();

  //! Reads junction record lines into the model, one junction per line.  A
  //! line that cannot be read is reported (debug log and LoadMessages) and
  //! passed over; the others are read.  Returns the number of junctions read.
  int32_t LoadJunctionLines(const std::vector<std::string>& lines, float convertFromVer = 0.0f);

  //! The first slot with that exact number; 0 for 0 or none.
  int16_t GetJctIndexFromNumber(int16_t number) const override;

  //! Walks upstream from pipe \p pipeIndex through two-pipe junctions.
  void FindUpstreamStartOfPipeRun(int16_t pipeIndex, int16_t& firstPipe, int16_t& endJct) const;

  // PipeJunctionLink
  int16_t JunctionNumber(int16_t slot) const override;
  float ImageLeft(int16_t slot) const override;
  float ImageTop(int16_t slot) const override;
  float IconWidth(int16_t slot) const override;
  std::string JctClosedBy(int16_t slot) const override;
  std::string ElevationUnits(int16_t slot) const override;
  float PipeElevationFeet(int16_t slot, int16_t pipeNumber) const override;
  int16_t PipeConnectedAt(int16_t slot, int16_t pipeTag) const override;
  int16_t AddPipe(int16_t slot, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) override;
  bool RemovePipe(int16_t slot, int16_t pipeTag) override;
  void ChangePipeTag(int16_t slot, int16_t oldPipeTag, int16_t newPipeTag) override;
  bool ReversePipeTag(int16_t slot, int16_t pipeNumber) override;
  void UpdatePipeAreaForLoss(int16_t slot, int16_t view) override;
  void UpdateDefineChecklistItem(bool updateNow, bool isDefined) override;

  // ---------------------------------------------------------- model-wide refresh
  //! Recomputes the connections of every junction and pipe from the drawing.
  void UpdateAllConnections(bool fastCheck);
  //! True when every pipe and junction reports itself defined (each one
  //! refreshes its Defined flag).
  bool RecheckAllObjectsDefined();
  //! True when the model has a pipe and two junctions and every stored
  //! Defined flag is true.
  bool AreAllPipesAndJctsDefined() const;
  //! Keeps the checklist item "Define All Pipes and Junctions" in step:
  //! \p objectChanged false recomputes it (redrawing when \p flag);
  //! true reports one object that became defined (\p flag) or undefined.
  void UpdateDefineChecklist(bool objectChanged, bool flag);
  //! Clears the results after an edit; \p cancelled when the user declined.
  void ResetAfterModelChange(bool resetChecklist, bool askFirst, bool& cancelled);
  //! State of the checklist item "Define All Pipes and Junctions" as last set.
  bool DefineChecklistDone() const { return defineChecklistDone_; }

 private:
  JctModelContext& ctx_;
  OneBased<std::unique_ptr<CJctCommon>> jcts_;
  NumberIndex byNumber_;
  //! Per-type arrays by type number 0..27 (non-owning; element 0 unused).
  std::array<OneBased<CJctCommon*>, 28> byType_;
  std::array<int16_t, 28> typeCounts_{};
  std::unique_ptr<CJctCommon> template_;
  bool defineChecklistDone_ = false;
};

}  // namespace korvi

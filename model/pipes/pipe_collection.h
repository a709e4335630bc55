#pragma once
//! \class korvi::PipeCollection
//! \brief The model's pipes: elements 1..PipeCount() are the model's pipes,
//! element 0 is the scratch pipe.  Deleting a pipe moves the last pipe into
//! the freed slot.  It answers the pipe look-ups of the fittings code and of
//! the common routines (FittingPipeView, PipeShapeView).

#include <cstdint>
#include <memory>

#include "common/containers/number_index.h"
#include "common/containers/one_based.h"
#include "common/support/model_views.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/pipes/pipe.h"

namespace korvi {

class PipeCollection : public FittingPipeView, public PipeShapeView {
 public:
  //! Maximum number of model pipes.
  static constexpr int16_t MaxPipes = 9999;

  explicit PipeCollection(PipeModelContext& context);

  PipeModelContext& Context() const { return ctx_; }
  int16_t PipeCount() const override { return static_cast<int16_t>(pipes_.Count()); }
  //! Pipe at slot 0..PipeCount(); nullptr outside or for an empty scratch slot.
  CPipe* Pipe(int16_t index) const;
  //! A new pipe appended to the model (its PipeIndex set); nullptr when full.
  CPipe* AddNewPipe();
  //! Appends \p pipe; returns its slot (0 when full).
  int16_t Add(std::unique_ptr<CPipe> pipe);
  //! Deletes pipe \p index; the last pipe moves into its slot.
  void Remove(int16_t index);
  void Clear();
  //! A fresh scratch pipe in slot 0 (replacing the old one).
  CPipe& NewScratchPipe();

  //! Slot of the first pipe whose number equals |number|; 0 for 0 or none.
  int16_t GetPipeIndexFromNumber(int16_t number) const;
  //! Rescans the model's largest and smallest diameters [ft].
  void UpdatePipeIDRange();

  // FittingPipeView
  bool PipeExists(int16_t pipeIndex) const override;
  double IDFeet(int16_t pipeIndex, int16_t kind) const override;
  const CPipeAddLoss* AddLossObj(int16_t pipeIndex) const override;
  // PipeShapeView
  int16_t ShowOnWorkspace(int16_t pipeIndex) const override;
  int16_t NumVerticies(int16_t pipeIndex) const override;
  float Xwksp(int16_t pipeIndex, int16_t vertex) const override;
  float Ywksp(int16_t pipeIndex, int16_t vertex) const override;

 private:
  PipeModelContext& ctx_;
  OneBased<std::unique_ptr<CPipe>> pipes_;
  NumberIndex byNumber_;
};

}  // namespace korvi

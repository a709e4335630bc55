#pragma once
//! \file
//! \brief What the fittings subsystem needs of the program's pipes: their
//! count, their inner and working diameters and their fittings lists.  The
//! pipe collection implements it; tests use a small table of pipes.

#include <cstdint>

namespace korvi {

class CPipeAddLoss;

//! The program-wide pipe array as the fittings code reads it.  Pipe indexes
//! run 1..PipeCount(); index 0 is the scratch pipe of the property windows.
class FittingPipeView {
 public:
  virtual ~FittingPipeView() = default;

  //! Number of model pipes (elements 1..count).
  virtual int16_t PipeCount() const = 0;
  //! True when a pipe object stands at \p pipeIndex (0 included).
  virtual bool PipeExists(int16_t pipeIndex) const = 0;
  //! Diameter in feet: kind 0 the inner diameter from the entered ID, kind 1
  //! the working diameter (0 before it is first set; replaced by the
  //! optimizer's diameter when it changes the pipe's size).
  virtual double IDFeet(int16_t pipeIndex, int16_t kind) const = 0;
  //! The pipe's fittings list; nullptr when the pipe does not exist.
  virtual const CPipeAddLoss* AddLossObj(int16_t pipeIndex) const = 0;
};

//! Diameter kinds of FittingPipeView::IDFeet.
namespace PipeDiameterKind {
inline constexpr int16_t Inner = 0;
inline constexpr int16_t Working = 1;
}  // namespace PipeDiameterKind

//! The diameter in feet at which a pipe's fittings are evaluated: the
//! working diameter, or the inner diameter while the working one is exactly
//! 0; 0 when \p pipes is null or names no such pipe.
float FittingDiameterOfPipe(const FittingPipeView* pipes, int16_t pipeIndex);

}  // namespace korvi

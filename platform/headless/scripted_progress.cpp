#include "platform/headless/scripted_progress.h"

namespace korvi {

void ScriptedProgress::Yield() {
  ++yields_;
  if (cancelAt_ > 0 && yields_ >= cancelAt_) RequestCancel();
  if (pauseAt_ > 0) {
    if (yields_ == pauseAt_) SetPaused(true);
    if (yields_ == pauseAt_ + pauseLength_) SetPaused(false);
  }
}

}  // namespace korvi

#pragma once
//! \class korvi::ScriptedProgress
//! \brief Headless progress sink for tests: counts yields, keeps every text
//! reported, and cancels (or pauses) after a given number of yields when a
//! test asks it to.

#include <string>
#include <string_view>
#include <vector>

#include "platform/progress.h"

namespace korvi {

class ScriptedProgress : public Progress {
 public:
  //! Cancels at the \p n-th Yield (n >= 1); 0 never cancels.
  void CancelAfterYields(int n) { cancelAt_ = n; }
  //! Pauses at the \p n-th Yield and resumes \p pauseYields yields later.
  void PauseAfterYields(int n, int pauseYields) {
    pauseAt_ = n;
    pauseLength_ = pauseYields;
  }

  void SetText(std::string_view text) override {
    Progress::SetText(text);
    texts_.emplace_back(text);
  }
  void Yield() override;

  int Yields() const { return yields_; }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  int yields_ = 0;
  int cancelAt_ = 0;
  int pauseAt_ = 0;
  int pauseLength_ = 0;
  std::vector<std::string> texts_;
};

}  // namespace korvi

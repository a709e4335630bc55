#pragma once
//! \class korvi::ScriptedMessages
//! \brief Headless message service for tests and batch checks: plays a queue
//! of expected boxes, each a text fragment and the button the "user" presses,
//! and records every box and beep.
//!
//! A box whose text does not contain the fragment at the head of the queue
//! (or any box when the queue is empty and no default answer is set) is
//! unexpected: it is recorded and UnexpectedMessage is thrown carrying the
//! box's text, so a test that meets it fails and names the message.

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_service.h"

namespace korvi {

//! Thrown by ScriptedMessages for a box nobody expected.
class UnexpectedMessage : public std::logic_error {
 public:
  explicit UnexpectedMessage(const std::string& text)
      : std::logic_error("unexpected message box: " + text), text_(text) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class ScriptedMessages : public MessageService {
 public:
  struct Shown {
    std::string text;
    int style = 0;
    std::string title;
    int helpContext = msg::NoHelpContext;
    int answer = 0;
    bool expected = true;
  };

  //! Queues a box whose text contains \p fragment, answered with \p answer.
  ScriptedMessages& Expect(std::string_view fragment, int answer = msg::ResultOk);

  //! Unscripted boxes are answered with \p answer instead of failing
  //! (std::nullopt restores the strict behaviour).
  void SetDefaultAnswer(std::optional<int> answer) { defaultAnswer_ = answer; }

  int Box(std::string_view text, int style, std::string_view title, int helpContext) override;
  void Beep() override { ++beeps_; }
  void SetDefaultPointer() override { ++pointerResets_; }

  const std::vector<Shown>& Boxes() const { return shown_; }
  int Beeps() const { return beeps_; }
  int PointerResets() const { return pointerResets_; }
  //! Fragments still waiting for their box.
  std::vector<std::string> Pending() const;
  bool AllShown() const { return expected_.empty(); }

 private:
  struct Expected {
    std::string fragment;
    int answer;
  };
  std::deque<Expected> expected_;
  std::vector<Shown> shown_;
  std::optional<int> defaultAnswer_;
  int beeps_ = 0;
  int pointerResets_ = 0;
};

}  // namespace korvi

#include "platform/headless/scripted_messages.h"

namespace korvi {

ScriptedMessages& ScriptedMessages::Expect(std::string_view fragment, int answer) {
  expected_.push_back({std::string(fragment), answer});
  return *this;
}

int ScriptedMessages::Box(std::string_view text, int style, std::string_view title,
                          int helpContext) {
  Shown s{std::string(text), style, std::string(title), helpContext, 0, true};
  if (!expected_.empty() && text.find(expected_.front().fragment) != std::string_view::npos) {
    s.answer = expected_.front().answer;
    expected_.pop_front();
    shown_.push_back(s);
    return s.answer;
  }
  if (expected_.empty() && defaultAnswer_) {
    s.answer = *defaultAnswer_;
    shown_.push_back(s);
    return s.answer;
  }
  s.expected = false;
  shown_.push_back(s);
  throw UnexpectedMessage(s.text);
}

std::vector<std::string> ScriptedMessages::Pending() const {
  std::vector<std::string> out;
  for (const auto& e : expected_) out.push_back(e.fragment);
  return out;
}

}  // namespace korvi

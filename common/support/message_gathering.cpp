#include "common/support/message_gathering.h"

#include <algorithm>
#include <exception>

#include "common/support/messages.h"

namespace korvi {

void MessageGathering::Add(std::string_view key, std::string_view text, int style, bool beep) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Key == key; });
  if (it == entries_.end()) {
    entries_.push_back(Entry{std::string(key), std::string(text), style, beep, {}});
    it = entries_.end() - 1;
  }
  if (!object_.empty() && std::find(it->Objects.begin(), it->Objects.end(), object_) == it->Objects.end()) {
    it->Objects.push_back(object_);
  }
}

std::string MessageGathering::ShownText(const Entry& entry) {
  if (entry.Objects.empty()) return entry.Text;
  std::string text = entry.Text + "\r\n\r\nMet in " + entry.Objects.front();
  const size_t others = entry.Objects.size() - 1;
  if (others == 1) text += " and in 1 other object";
  if (others > 1) text += " and in " + std::to_string(others) + " other objects";
  return text + ".";
}

MessageGatheringScope::MessageGatheringScope(AppContext& app, std::string objectName)
    : app_(app), uncaught_(std::uncaught_exceptions()) {
  if (app_.Gathering == nullptr) {
    app_.Gathering = &own_;
    outermost_ = true;
  }
  previousObject_ = app_.Gathering->CurrentObject();
  app_.Gathering->SetCurrentObject(std::move(objectName));
}

void MessageGatheringScope::SetObjectName(std::string name) { app_.Gathering->SetCurrentObject(std::move(name)); }

void MessageGatheringScope::Finish() {
  if (finished_) return;
  finished_ = true;
  app_.Gathering->SetCurrentObject(previousObject_);
  if (!outermost_) return;
  app_.Gathering = nullptr;
  for (const MessageGathering::Entry& e : own_.Entries()) {
    if (e.Beep && app_.Messages) app_.Messages->Beep();
    ShowMessage(app_, MessageGathering::ShownText(e), e.Style);
  }
}

MessageGatheringScope::~MessageGatheringScope() {
  if (finished_) return;
  if (std::uncaught_exceptions() != uncaught_) {
    finished_ = true;
    app_.Gathering->SetCurrentObject(previousObject_);
    if (outermost_) app_.Gathering = nullptr;
    return;
  }
  try {
    Finish();
  } catch (...) {
    // A destructor cannot report: the caller who wants failures calls Finish.
  }
}

}  // namespace korvi

#include "platform/headless/headless_services.h"

#include <stdexcept>

#include "platform/controls/control.h"
#include "platform/form.h"

namespace korvi {

bool HeadlessScreen::ControlToScreen(const Control& control, int& x, int& y) const {
  Twips left = control.Left(), top = control.Top();
  for (const Control* c = control.Container(); c; c = c->Container()) {
    left += c->Left();
    top += c->Top();
  }
  if (const Form* f = control.Owner()) {
    left += f->Left();
    top += f->Top() + CaptionHeight();
  }
  x += ToPixels(left, tppX);
  y += ToPixels(top, tppY);
  return true;
}

namespace {
template <typename Q>
auto Take(Q& q, const std::string& what) {
  if (q.empty()) throw std::logic_error("unexpected " + what + " dialog (no scripted answer)");
  auto a = std::move(q.front());
  q.pop_front();
  return a;
}
}  // namespace

std::optional<FileChoice> ScriptedDialogs::Open(const FileRequest& request) {
  fileRequests.push_back(request);
  return Take(files_, "file open \"" + request.title + "\"");
}

std::optional<FileChoice> ScriptedDialogs::Save(const FileRequest& request) {
  fileRequests.push_back(request);
  return Take(files_, "file save \"" + request.title + "\"");
}

std::optional<Color> ScriptedDialogs::ChooseColor(Color) { return Take(colors_, "colour"); }

std::optional<FontSpec> ScriptedDialogs::ChooseFont(const FontSpec&, float, float) { return Take(fonts_, "font"); }

std::optional<std::string> ScriptedDialogs::BrowseFolder(std::string_view title, std::string_view start) {
  folderStarts.emplace_back(start);
  return Take(folders_, "folder \"" + std::string(title) + "\"");
}

}  // namespace korvi

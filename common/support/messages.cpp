#include "common/support/messages.h"

#include <stdexcept>

#include "common/files/file_paths.h"

namespace korvi {

void ShowMessage(const AppContext& ctx, std::string_view text, int style, int helpContext) {
  if (ctx.BatchRunning) {
    const std::string path = BuildFilePath(ctx, "BATCH.LOG", FileLocation::WorkingFolder);
    if (!AppendBatchLogLine(path, ctx.ModelFilePath, text) && !ctx.ErrorTrappingOn)
      throw std::runtime_error("Cannot write the batch log " + path);
    return;
  }
  if (ctx.Messages == nullptr) {
    if (!ctx.ErrorTrappingOn) throw std::logic_error("No message service for: " + std::string(text));
    return;
  }
  ctx.Messages->SetDefaultPointer();
  if (helpContext == msg::NoHelpContext) {
    ctx.Messages->Box(text, style, ctx.ApplicationTitle);
  } else {
    ctx.Messages->Box(text, style + msg::HelpButton, ctx.ApplicationTitle, helpContext);
  }
}

std::string YesNoText(long long value) { return value != 0 ? "Yes" : "No"; }

}  // namespace korvi

#include "solver/network/solver_messages.h"

#include "common/support/app_context.h"
#include "platform/message_service.h"
#include "platform/system_services.h"
#include "solver/solver_context.h"

namespace korvi {

void ShowSolverMessage(const SolverContext& ctx, std::string_view text, int style, bool beep) {
  if (ctx.App == nullptr) return;
  MessageTarget target;
  target.service = ctx.App->Messages;
  target.batchRunning = ctx.App->BatchRunning;
  target.modelFilePath = ctx.App->ModelFilePath;
  target.title = ctx.App->ApplicationTitle;
  // The batch log goes to the batch's folder (the working folder it pinned).
  if (ctx.App->System != nullptr) target.batchFolder = ctx.App->System->WorkingFolder();
  if (beep && !target.batchRunning && target.service != nullptr) target.service->Beep();
  ShowOrLog(target, text, style, msg::NoHelpContext);
}

}  // namespace korvi

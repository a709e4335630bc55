#include "output/driver/clamped_states.h"

#include "model/pipes/pipe.h"
#include "output/driver/general_page.h"
#include "output/driver/output_checks.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

void AddClampedStateWarnings(OutputCheckContext& ctx, const ClampedStateInputs& in) {
  GeneralPage& page = *ctx.Page;
  PipeOutputContext* pipes = ctx.Pipes();
  for (const ClampedPipeEnd& end : in.ClampedEnds) {
    std::string number = std::to_string(end.Pipe);
    if (pipes != nullptr && end.Pipe >= 1 && end.Pipe <= pipes->PipeCount())
      number = std::to_string(pipes->Pipe(end.Pipe).Number());
    page.AddWarning(warninglevel::Warning, warningword::Warning,
                    "Fluid properties at the yyyy of Pipe xxxx were held at the limit of their range. Results there "
                    "may not be valid.",
                    TextValues{number, end.End == 1 ? "inlet" : "outlet", {}, {}}, {}, textgroup::Warnings);
  }
  if (in.ForcedSteamStates > 0)
    page.AddWarning(warninglevel::Warning, warningword::Warning,
                    "Steam states were moved to saturated vapor xxxx times. Results there may not be valid.",
                    TextValues{std::to_string(in.ForcedSteamStates), {}, {}, {}}, {}, textgroup::Warnings);
}

}  // namespace korvi

#include "output/driver/output_checks.h"

#include "output/junctions/junction_output_context.h"

namespace korvi {

PipeOutputContext* OutputCheckContext::Pipes() const { return Junctions != nullptr ? Junctions->Pipe : nullptr; }

}  // namespace korvi

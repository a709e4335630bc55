// The pipe record reader: any line read as a record of the current layout
// and of an older one, written again and read back.

#include <memory>

#include "common/support/app_context.h"
#include "fuzz/fuzz_support.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/reference_densities.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace {

using namespace korvi;

struct Model {
  fuzz::QuietMessages messages;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter conv{app, units, densities};
  UnitConverterView fittingUnits{units, conv};
  CAddLossMgr fittings{fittingUnits};
  PipeModelContext ctx;
  PipeCollection pipes{ctx};

  Model() {
    app.Messages = &messages;
    units.PreferredUnits[UnitFamilyIndex::Percent] = "Percent";
    units.PreferredUnits[UnitFamilyIndex::TimeLong] = "years";
    units.PreferredUnits[UnitFamilyIndex::Conductivity] = "Btu/hr-ft-R";
    units.PreferredUnits[UnitFamilyIndex::Diameter] = "inches";
    ctx.Units = &conv;
    ctx.UnitPrefs = &units;
    ctx.App = &app;
    ctx.NewFittingsList = [this] { return std::make_unique<CPipeAddLoss>(&fittings, &pipes); };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Model model;
  const std::string line = fuzz::Text(data, size);
  for (float version : {0.0f, 2.0f}) {
    CPipe pipe(&model.ctx);
    pipe.ParseData(line, version);
    CPipe again(&model.ctx);
    again.ParseData(pipe.BuildData(), 0.0f);
    (void)again.BuildData();
  }
  return 0;
}

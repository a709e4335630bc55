// The loss string of a pipe's fittings list: parsed into a list over a small
// library, written again and parsed back.

#include "fuzz/fuzz_support.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvi;
  static AppContext app;
  static UnitState units;
  static ReferenceDensities densities;
  static UnitConverter conv{app, units, densities};
  static UnitConverterView view{units, conv};
  static CAddLossMgr* library = [] {
    auto* lib = new CAddLossMgr(view);
    lib->ParseDatabaseLineAndAdd("1,100001,1,1,Standard Elbow,None,1,90,Standard 90 deg elbow,A-29,-3,30", 1);
    lib->ParseDatabaseLineAndAdd("2,201003,1,1,Gate Valve,None,1,0,Gate valve,A-27,-3,8", 1);
    return lib;
  }();
  const std::string text = fuzz::Text(data, size);
  CPipeAddLoss list(library);
  list.ParseLossString(text, false);
  const std::string built = list.BuildLossString();
  CPipeAddLoss back(library);
  back.ParseLossString(built, false);
  (void)back.BuildLossString();
  (void)list.CalcTotalK(false, -1, 0.5f, 1.0);
  list.ParseLossString(text, true);
  return 0;
}

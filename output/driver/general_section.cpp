#include "output/driver/general_section.h"

#include "output/driver/general_page.h"

namespace korvi {

void BuildGeneralAndWarnings(OutputCheckContext& ctx, GeneralSectionInputs& in) {
  (void)ctx;
  (void)in;
}

void BuildGeneralHeader(GeneralPage& page, const GeneralSectionInputs& in) {
  (void)page;
  (void)in;
}

void AddOverallDeltaPressureLine(OutputCheckContext& ctx, const GeneralSectionInputs& in) {
  (void)ctx;
  (void)in;
}

std::string ScenarioStatusText(int32_t status) {
  switch (status) {
    case 0: return {};
    case 1: return "The output file could not be opened";
    case 2: return "The number of calculation time steps does not match current scenario";
    case 3: return "The output data frequency does not match current scenario";
    case 4: return "The calculation starting time does not match current scenario";
    case 5: return "The calculation time step length does not match current scenario";
    default: return "Incompatible output file";
  }
}

}  // namespace korvi

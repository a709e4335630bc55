#include "output/driver/output_driver.h"

namespace korvi {

void CloseOutputReaders(OutputDriverState& state) {
  (void)state;
}

void BuildOutput(OutputDriverState& state, OutputDriverInputs& in, bool restoring, bool archiveResults,
                 bool fullBuild, int32_t& timeStep) {
  (void)state;
  (void)in;
  (void)restoring;
  (void)archiveResults;
  (void)fullBuild;
  (void)timeStep;
}

}  // namespace korvi

#pragma once
//! \file
//! Names of the per-scenario result files, the stored step nearest a time,
//! and the time display settings (time format index, number pattern of time
//! values, clock text reading, width of the time-step label).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/transient_control.h"
#include "units/unit_converter.h"

namespace korvi {

//! What the file naming needs of the model file, the run and the scenarios.
struct OutputFileContext {
  std::string ModelFileTitle = "Untitled";  //!< model file name without folder
  std::string ModelFilePath;                //!< full path of the model file
  bool BatchMode = false;
  std::string OutputFilePath;  //!< text file of the current automatic output
  struct Scenario {
    std::string TransientOutputFileName;  //!< extended-time results file, no folder
    std::string ScenarioOutputFileName;   //!< stem of its text output files
  };
  std::vector<Scenario> Scenarios;  //!< the tree's scenarios in position order
  int ActiveScenario = 0;           //!< index into Scenarios
};

//! The name without the part from its last "."; with \p dropRunNumber also
//! without the part from the last "_" of what is left.
std::string GetOutputFileBaseName(std::string_view fileName, bool dropRunNumber);
//! True when \p fileName is not a results file of the model (stem compared
//! without regard to case).  An empty name counts as another model's.
bool IsOutputFileOfOtherModel(const OutputFileContext& ctx, std::string_view fileName);
//! "<stem>_<N>.out" for the lowest N (1..10001) no scenario uses; "" when
//! every one is taken.
std::string GetNextTransientOutputFileName(const OutputFileContext& ctx);
//! The automatic output file: "" while an output path is set; in a batch
//! run BuildScenarioOutputFileName; otherwise the model path with
//! \p extension ("" for a path without ".").
std::string BuildOutputFileName(const OutputFileContext& ctx, std::string_view extension);
//! The text output file of the active scenario in a batch run (no folder).
std::string BuildScenarioOutputFileName(const OutputFileContext& ctx, std::string_view extension);

//! The step nearest \p timeSeconds: exact (at most TotalSteps), or snapped
//! to a stored step.  Never negative; a time step of 0 gives step 0.
int32_t GetTransientTimeIndex(const TransientControlRecord& tc, float timeSeconds, bool exactStep);

//! The derived time display state.
struct TimeDisplaySettings {
  int16_t TimeFormatIndex = 0;                    //!< 0 numbers, 1..3 clock formats
  std::string TimeNumberFormat = "###########0";  //!< pattern of numeric time texts
};

//! Index 1..3 when \p timeFormat is "1", "2" or "3"; 0 otherwise.
void SetTimeFormatIndex(TimeDisplaySettings& display, std::string_view timeFormat);
//! The number pattern of time values for a time step shown in
//! \p timeFormat (unchanged for clock formats).
void SetTimeStepNumberFormat(TimeDisplaySettings& display, std::string_view timeFormat,
                             const TransientControlRecord& tc, const UnitConverter& units);

//! Width in twips the time-step label needs: the widest of \p textWidth over
//! the steps 0, Frequency, 2 x Frequency ... TotalSteps, plus 10 pixels.  A
//! Frequency below 1 counts as 1.
float TimeStepLabelWidth(const TransientControlRecord& tc, const std::function<float(int32_t step)>& textWidth,
                         double twipsPerPixelX);

//! A clock text ("1d 02:30:15", "2y 3d 00:00:01", "02:30", "45") of format
//! \p formatIndex as a time in \p unit.  Computed in 64 bits, so long times
//! do not overflow.
float ParseClockTimeText(int16_t formatIndex, std::string_view text, std::string_view unit, const UnitConverter& units);

//! The energy equation is always solved.
inline bool IsEnergyEquationOn() { return true; }

}  // namespace korvi

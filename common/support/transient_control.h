#pragma once
//! \struct korvi::TransientControlRecord
//! \brief The extended-time control settings: the settings file's
//! "[TRANSIENT CONTROL]" section, kept per scenario.  Field names follow the
//! settings keys.  The settings and scenario subsystems own its content and
//! may add fields; SetTransientControlDefaults (version_codes.h) gives the
//! defaults.

#include <cstdint>
#include <string>

namespace korvi {

struct TransientControlRecord {
  float StartTime = 0.0f;                     //!< "Start Time", in TimeUnits
  float StopTime = -1.0f;                     //!< "Stop Time", in TimeUnits
  float TimeStep = 1.0f;                      //!< "Time Step", in TimeStepUnits
  std::string TimeUnits;                      //!< "TimeUnits"
  std::string TimeStepUnits;                  //!< "TimeStepUnits"
  float StartTimeInternal = 0.0f;             //!< s
  float StopTimeInternal = 0.0f;              //!< s
  float TimeStepInternal = 0.0f;              //!< s
  int32_t Frequency = 1;                      //!< "Frequency"
  int32_t TotalSteps = -1;                    //!< "TotalSteps"
  int16_t DifferenceMethod = 0;               //!< "DifferenceMethod"
  float RelativeTolerance = 0.00001f;         //!< "RelativeTolerance"
  float AbsoluteTolerance = 0.0001f;          //!< "AbsoluteTolerance", in AbsoluteToleranceUnits
  std::string AbsoluteToleranceUnits = "feet";  //!< "AbsoluteToleranceUnits"
  int32_t MaxIterations = 10000;              //!< "MaxIterations"
  float Relaxation = 1.0f;                    //!< "Relaxation"
};

}  // namespace korvi

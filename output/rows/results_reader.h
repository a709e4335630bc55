#pragma once
//! \file
//! What the output reads of an extended-time results file, and the shown
//! scenarios of one output pass with their readers.  The output driver fills
//! OutputScenarioSet at the start of each pass; the getters and row maps only
//! read it.

#include <cstdint>
#include <functional>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

//! Object types of a results file.
namespace ResultsObjectType {
inline constexpr int32_t Pipe = 0;
inline constexpr int32_t Junction = 1;
inline constexpr int32_t Compressor = 2;
inline constexpr int32_t Valve = 3;
inline constexpr int32_t HeatExchanger = 4;
inline constexpr int32_t Tank = 5;
inline constexpr int32_t OptimizedPipe = 8;
inline constexpr int32_t PipeConcentration = 13;
inline constexpr int32_t JunctionConcentration = 14;
}  // namespace ResultsObjectType

//! Read access to one scenario's results file.  The run control's results
//! file reader implements it.
class ResultsFileReader {
 public:
  virtual ~ResultsFileReader() = default;
  virtual bool FileIsOpen() const = 0;
  //! The number of the scenario whose results the file holds.
  virtual int16_t ScenarioIndexForFile() const = 0;
  //! 1-based position of the first object of \p objectType numbered
  //! \p number; 0 when the file holds none.
  virtual int32_t GetObjIndexFromTag(int32_t objectType, int16_t number) const = 0;
  //! The value stored for an object and parameter at a stored step, in
  //! internal units; the "N/A" marker for a parameter the file holds no
  //! column for.  \p species addresses the concentration sections.
  virtual float GetSingleValue(int32_t objectType, int32_t objectIndex, int16_t paramNumber, int32_t timeStep,
                               int16_t species) const = 0;
};

//! The shown scenarios of one output pass and the program state the row
//! frame reads.
struct OutputScenarioSet {
  //! 1 steady-state model, any other value extended time.
  int16_t AnalysisType = 1;
  //! Stored steps the Output window and the Visual Report currently show.
  int32_t OutputCurrentStep = 0;
  int32_t VisualCurrentStep = 0;
  //! The current scenario's number.
  int16_t CurrentScenario = 0;
  //! 0 the current scenario only; any other value multi-scenario output.
  int16_t OutputScenarioMode = 0;
  //! 0 rows labelled with the scenario name, 1 with its full path.
  int16_t MSOutputNameFormat = 0;

  //! Scenario numbers of the shown scenarios, in display order.
  OneBased<int16_t> OutputScenarioNumbers;
  //! For each shown scenario the slot of its reader in OutputResultReaders;
  //! 0 the active scenario's reader TransientOutput; below 0 none.
  OneBased<int16_t> OutputScenarioReaderIndex;
  //! The open readers by slot; an entry may be null.
  OneBased<const ResultsFileReader*> OutputResultReaders;
  //! The active scenario's results file; may be null.
  const ResultsFileReader* TransientOutput = nullptr;

  //! The name (\p fullPath false) or full path of a scenario by number.
  std::function<std::string(int16_t scenario, bool fullPath)> ScenarioText;

  int16_t OutputScenarioCount() const { return static_cast<int16_t>(OutputScenarioNumbers.Count()); }
  bool MultiScenario() const { return OutputScenarioMode != 0; }
  //! The reader at a slot: 0 TransientOutput, 1.. OutputResultReaders;
  //! nullptr for any other slot or an empty entry.
  const ResultsFileReader* ReaderAtSlot(int32_t slot) const;
  //! The reader slot of shown scenario \p position; -1 outside the list.
  int16_t SlotOfShownScenario(int32_t position) const;
};

}  // namespace korvi

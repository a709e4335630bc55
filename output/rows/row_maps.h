#pragma once
//! \file
//! The row maps of the seven object tables of the Output window: which
//! objects get rows, in which order, for which shown scenarios, with which
//! indexes and labels.  The Valve Summary lists the five valve types in a
//! fixed group order and gives a three-way valve one row per branch.

#include <array>
#include <cstdint>

#include "common/containers/one_based.h"
#include "output/rows/ms_output.h"
#include "output/rows/results_reader.h"

namespace korvi {

class PipeCollection;
class JunctionCollection;

//! Which valve types the Valve Summary lists (the output preferences'
//! "Detailed Valve Information"); all true by default.
struct DetailedValveFlags {
  bool ControlValve = true;
  bool ReliefValve = true;
  bool CheckValve = true;
  bool Valve = true;
  bool ThreeWayValve = true;
};

//! What a row map build reads.
struct RowMapInputs {
  const OutputScenarioSet* Scenarios = nullptr;
  PipeCollection* Pipes = nullptr;
  JunctionCollection* Junctions = nullptr;
  //! Live pipe and junction indexes in ascending object number.
  OneBased<int16_t> PipeIndexByNumber;
  OneBased<int16_t> JunctionIndexByNumber;
  DetailedValveFlags ValveFlags;
};

//! Rebuilds the number-ordered index lists of \p in from the live model.
void BuildNumberSortedIndexLists(RowMapInputs& in);

//! Empties \p map and fills it for its GridType.  For the pipe and junction
//! tables each object's OutputGridRow is first cleared, then set to the row
//! that stands for it in the current scenario (the later one when the
//! current scenario is shown twice); an object without such a row keeps 0.
void BuildOutputRowMap(CMSOutput& map, const RowMapInputs& in);

//! Builds all seven maps of a pass in the driver's order.
void BuildOutputRowMaps(OutputRowMaps& maps, const RowMapInputs& in);

}  // namespace korvi

#pragma once
//! \file
//! \brief Routines with which the windows fill their pipe, material,
//! friction-model and geometry lists, step to the next or previous pipe,
//! count costed pipes, remove pipes drawn with no length, and the detailed
//! input text of a pipe for the Model Data window.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class ListControl;
class ComboBox;
class PipeCollection;
class PipeLibrary;
class CPipe;
struct PipePreferences;

//! All pipes in ascending number: a list box gets "number<TAB>name", a
//! combo box the number and name; item data the number or the index.
void FillPipeList(const PipeCollection& pipes, ListControl& control, bool selectFromWorkspace,
                  bool itemDataIsNumber);
void FillMaterialCombo(const PipeLibrary& library, ComboBox& combo, bool addUnspecified, bool cylindricalOnly);
void FillFrictionModelCombo(ComboBox& combo, const PipePreferences& prefs);
void FillPipeGeometryCombo(ComboBox& combo);
//! Insulation names sorted and joined by "|".
std::string BuildInsulationNameList(const PipeLibrary& library);
//! The neighbour by number of the pipe at \p index (next), or at -index
//! (previous), wrapping around.
int16_t GetAdjacentPipeIndex(const PipeCollection& pipes, int16_t index);
int16_t CountCostOrOptimizedPipes(const PipeCollection& pipes);
//! Deletes the pipes whose ends coincide (through the workspace).
void DeleteZeroLengthPipes(PipeCollection& pipes);

//! Fills the pipe window's cost information list of \p pipe.
void FillPipeCostInfoList(ListControl& list, const CPipe& pipe);

//! The detailed input text of pipe \p pipeIndex, one entry per line.
std::vector<std::string> GetPipeDetailedInputText(const PipeCollection& pipes, int16_t pipeIndex);

}  // namespace korvi

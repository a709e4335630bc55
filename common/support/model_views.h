#pragma once
//! \file model_views.h
//! \brief What the common routines need of the model's pipes, junctions and
//! workspace groups, as small interfaces that the model and workspace
//! subsystems implement.  Common code never includes the higher folders.

#include <cstdint>
#include <string>

namespace korvi {

//! The drawn polyline of the pipes of the program-wide pipe array, by pipe
//! index (1..PipeCount).
class PipeShapeView {
 public:
  virtual ~PipeShapeView() = default;
  //! Greater than 0 when the pipe is drawn on the workspace.
  virtual int16_t ShowOnWorkspace(int16_t pipeIndex) const = 0;
  //! Number of vertices of the drawn polyline (at least 2 when drawn).
  virtual int16_t NumVerticies(int16_t pipeIndex) const = 0;
  //! Workspace coordinates of vertex 1..NumVerticies.
  virtual float Xwksp(int16_t pipeIndex, int16_t vertex) const = 0;
  virtual float Ywksp(int16_t pipeIndex, int16_t vertex) const = 0;
};

//! Look-ups of pipes and junctions of the live model by number.
class ModelObjectView {
 public:
  virtual ~ModelObjectView() = default;
  //! Index of the first pipe with that number (its absolute value); 0 when
  //! the number is 0 or no pipe has it.
  virtual int16_t GetPipeIndexFromNumber(int16_t number) const = 0;
  //! Index of the first junction with that number; 0 when none.
  virtual int16_t GetJctIndexFromNumber(int16_t number) const = 0;
  virtual int16_t JunctionCount() const = 0;
  //! Type number of the junction at \p index.
  virtual int16_t JctType(int16_t index) const = 0;
};

//! The named groups of the workspace, by group index 1..count.
class WorkspaceGroupsView {
 public:
  virtual ~WorkspaceGroupsView() = default;
  //! False when the index is outside 1..count (no such group).
  virtual bool HasGroup(int16_t group) const = 0;
  virtual int16_t NumSubGroups(int16_t group) const = 0;
  virtual int16_t NumPipes(int16_t group) const = 0;
  virtual int16_t NumJcts(int16_t group) const = 0;
  //! Number of member pipe / junction 1..count; 0 outside.
  virtual int16_t PipeTag(int16_t group, int16_t member) const = 0;
  virtual int16_t JctTag(int16_t group, int16_t member) const = 0;
};

//! What the conversion of imported scenario lines needs: the scratch pipe
//! that re-reads an old pipe record, the template junction, and the list of
//! junction types the program offers.
class ImportedLineServices {
 public:
  virtual ~ImportedLineServices() = default;
  //! Parses a pipe record of data version \p version into a scratch pipe
  //! and returns the record the current layout writes for it.
  virtual std::string RebuildPipeRecord(const std::string& line, float version) = 0;
  //! Makes the junction type current in the template junction and
  //! initialises it.
  virtual void SetTemplateJunctionType(int16_t jctType) = 0;
  //! True for the junction types 1 to 21 except 18 and 19, and for 26.
  virtual bool IsJctTypeAvailable(int16_t jctType) const {
    return (jctType >= 1 && jctType <= 21 && jctType != 18 && jctType != 19) || jctType == 26;
  }
};

}  // namespace korvi

#pragma once
//! \class korvi::ObjectIndexSource
//! \brief What the sorted index lists need of the model, the workspace
//! selection and the tag registers: the pipes and junctions with their
//! numbers and types, the selected ones, and the numbers registered by any
//! scenario.  The model (pipes, junctions), the workspace (selection) and
//! the scenario tree (tag registers) implement it; common/ only reads it.
//!
//! Object kinds: 1 junctions, 2 pipes.  Indices are the 1-based positions in
//! the model's pipe and junction arrays.

#include <cstdint>
#include <vector>

namespace korvi {

namespace objkind {
inline constexpr int32_t Junctions = 1;
inline constexpr int32_t Pipes = 2;
}  // namespace objkind

class ObjectIndexSource {
 public:
  virtual ~ObjectIndexSource() = default;

  //! PipeCount or JunctionCount.
  virtual int16_t ObjectCount(int32_t kind) const = 0;
  //! The user number of object \p index (1..count).
  virtual int16_t ObjectNumber(int32_t kind, int16_t index) const = 0;
  //! The junction type (1..27) of junction \p index.
  virtual int16_t JunctionType(int16_t index) const = 0;
  //! The per-type junction count of \p type (1..27).
  virtual int16_t JunctionTypeCount(int16_t type) const = 0;
  //! The workspace selection of the kind: indices in selection order.
  virtual std::vector<int16_t> SelectedIndices(int32_t kind) const = 0;
  //! The kind's tag register: its number of registered numbers.
  virtual int16_t NumTagsUsed(int32_t kind) const = 0;
  //! The number at register position \p position (1..NumTagsUsed).
  virtual int16_t TagNumber(int32_t kind, int16_t position) const = 0;
  //! True when the number at \p position is used by the current scenario.
  virtual bool IsTagInCurrentScenario(int32_t kind, int16_t position) const = 0;
  //! The index of the first object with \p number (its absolute value for
  //! pipes); 0 when none.
  virtual int16_t IndexFromNumber(int32_t kind, int16_t number) const = 0;
};

}  // namespace korvi

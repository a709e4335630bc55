#pragma once
//! \class korvi::TransientBoundaryType
//! \brief The time-dependent boundary data shared by the tank, the assigned
//! flow and the assigned pressure: two tables of the boundary value against
//! time, how they start (initiation mode), two events with their triggers,
//! repeat flags, absolute or percent values and the transient special
//! condition; with their record fields, copying, definition entries, the
//! consistency check against the steady value and the text block of the
//! Model Data window.
//!
//! Index 0 is the first table and event, 1 the second.  Any other index is a
//! programming error: the accessors throw std::out_of_range.
//!
//! The two tables are shared references: TransientDataRef hands out the
//! object itself and SetTransientData makes this junction share another
//! holder's table.  A copy between junctions copies the points, never the
//! table objects.
//!
//! Initiation modes (AbsoluteTime): 0 at a time (table 0 read at the
//! simulation time), 1 one event starts table 0, 2 events 0 and 1 alternate
//! (cyclic), 3 event 0 then event 1 (sequential).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/junctions/jct_type.h"

namespace korvi {

class JctFieldReader;
class JctFieldWriter;

class TransientBoundaryType : public CJctType {
 public:
  //! The junction edit grid ids of the time-dependent rows of a class.
  struct TransientRowIds {
    int16_t firstEvent, secondEvent, initiation, firstData, secondData, repeat, specialCondition;
  };

  TransientBoundaryType(int16_t jctType, const JctTypeDescriptor& descriptor);
  ~TransientBoundaryType() override;

  // ================================================================ values mode, initiation, run flags
  //! 0 absolute values, 1 percent of the steady value.
  int16_t PctDependentValues() const override { return pctDependentValues_; }
  void SetPctDependentValues(int16_t value) { pctDependentValues_ = value; }
  int16_t AbsoluteTime() const override { return absoluteTime_; }
  void SetAbsoluteTime(int16_t value) { absoluteTime_ = value; }
  //! The boundary value varies with time in this run (solver set-up).
  bool TransientExists() const override { return transientExists_; }
  void SetTransientExists(bool value) override { transientExists_ = value; }
  //! First point the time stepping looks at (reset by an extended-time set-up).
  int16_t StartIndex = 0;

  // ================================================================ repeat flags and events
  //! True when the stored value is not 0.
  bool RepeatTransient(int16_t index) const override { return Slot(repeat_, index) != 0; }
  //! The stored value (1 counts as repeating but is not -1).
  int16_t RepeatTransientValue(int16_t index) const { return Slot(repeat_, index); }
  void SetRepeatTransient(int16_t index, int16_t value) { Slot(repeat_, index) = value; }

  int16_t EventParameter(int16_t index) const override { return Slot(eventParameter_, index); }
  void SetEventParameter(int16_t index, int16_t value) { Slot(eventParameter_, index) = value; }
  int16_t EventOperator(int16_t index) const override { return Slot(eventOperator_, index); }
  void SetEventOperator(int16_t index, int16_t value) { Slot(eventOperator_, index) = value; }
  float EventValue(int16_t index) const override { return Slot(eventValue_, index); }
  void SetEventValue(int16_t index, float value) { Slot(eventValue_, index) = value; }
  std::string EventValueUnits(int16_t index) const override { return Slot(eventValueUnits_, index); }
  void SetEventValueUnits(int16_t index, const std::string& units) override { Slot(eventValueUnits_, index) = units; }
  int16_t EventFirstLocation(int16_t index) const override { return Slot(eventFirstLocation_, index); }
  void SetEventFirstLocation(int16_t index, int16_t value) { Slot(eventFirstLocation_, index) = value; }
  int16_t EventFirstObject(int16_t index) const override { return Slot(eventFirstObject_, index); }
  void SetEventFirstObject(int16_t index, int16_t value) { Slot(eventFirstObject_, index) = value; }
  int16_t EventSecondLocation(int16_t index) const override { return Slot(eventSecondLocation_, index); }
  void SetEventSecondLocation(int16_t index, int16_t value) { Slot(eventSecondLocation_, index) = value; }
  int16_t EventSecondObject(int16_t index) const override { return Slot(eventSecondObject_, index); }
  void SetEventSecondObject(int16_t index, int16_t value) { Slot(eventSecondObject_, index) = value; }
  int16_t EventFirstObjectIndex(int16_t index) const override { return Slot(eventFirstObjectIndex_, index); }
  void SetEventFirstObjectIndex(int16_t index, int16_t value) override { Slot(eventFirstObjectIndex_, index) = value; }
  int16_t EventSecondObjectIndex(int16_t index) const override { return Slot(eventSecondObjectIndex_, index); }
  void SetEventSecondObjectIndex(int16_t index, int16_t value) override {
    Slot(eventSecondObjectIndex_, index) = value;
  }

  // ================================================================ the two tables
  //! The table (null after ClearAllTransientData with terminate).
  CRawDataSet* TransientData(int16_t index) const override { return Slot(data_, index).get(); }
  //! The shared reference itself.
  std::shared_ptr<CRawDataSet> TransientDataRef(int16_t index) const { return Slot(data_, index); }
  //! Makes this junction hold \p data as table \p index (shared, not copied).
  void SetTransientData(int16_t index, std::shared_ptr<CRawDataSet> data) { Slot(data_, index) = std::move(data); }
  //! Adds the point (time, value) to table \p index in ascending time, after
  //! every point whose time is not above \p time.
  void AddTransientData(int16_t index, float time, float trans);
  //! \p terminate: the table is released; otherwise it loses its points and
  //! goes back to one Y column, the transient time unit as X unit and "None".
  void ClearAllTransientData(int16_t index, bool terminate);
  //! The time unit of new and cleared tables ("seconds" without a context).
  std::string TransientTimeUnit() const;

  // ================================================================ checks and texts
  //! Before an extended-time run: the first table starts from the steady
  //! value and a repeating table ends where it begins.  \p errorMessage is
  //! set to "" once the check applies and to the message when it fails.
  virtual bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) = 0;
  //! The junction's time-dependent data as text lines (CR LF between them);
  //! empty when neither table varies.
  std::string GetTransientTextData() const;

 protected:
  template <typename T>
  static T& Slot(std::array<T, 2>& a, int16_t index) {
    if (index < 0 || index > 1) throw std::out_of_range("transient index must be 0 or 1");
    return a[static_cast<size_t>(index)];
  }
  template <typename T>
  static const T& Slot(const std::array<T, 2>& a, int16_t index) {
    if (index < 0 || index > 1) throw std::out_of_range("transient index must be 0 or 1");
    return a[static_cast<size_t>(index)];
  }

  //! New tables, events without trigger (-1, "None"), absolute values,
  //! start at a time, no repeats.  The class sets its transient special
  //! condition itself.
  void InitializeTransientData();

  // Record fields, in record order.
  //! PctDependentValues, TransientSpecialCondition, the two repeat flags,
  //! AbsoluteTime.
  void WriteTransientFlags(JctFieldWriter& w) const;
  void ReadTransientFlags(JctFieldReader& r);
  //! The eight fields of event 0, then of event 1.
  void WriteEvents(JctFieldWriter& w) const;
  void ReadEvents(JctFieldReader& r);
  //! One inline data set record.
  void WriteTable(JctFieldWriter& w, int16_t index) const;
  //! Clears table \p index in place, then reads its record from \p iPos
  //! (the position a JctFieldReader of the same line walks).
  void ReadTable(std::string_view line, int32_t& iPos, int16_t index);

  //! Values mode, transient special condition (through the setter), repeat
  //! flags, initiation, then for each event its eight fields and the points
  //! of its table.
  void CopyTransientFrom(const TransientBoundaryType& other);

  //! The event entries of the property check ("Event Value", "First Event
  //! Value", "Second Event Value"); false when one is undefined.
  bool AddEventDefinedItems();

  //! Steps shared by the consistency checks after the steady value is
  //! known: the first value of table 0 against \p steady (message from
  //! \p detail(S, V) under "Inconsistent input."), then the repeat tests.
  bool CheckStartAndRepeats(float steady, std::string& errorMessage,
                            const std::function<std::string(float, float)>& detail) const;

  //! Text block hooks: the quantity word of the heading and the unit text
  //! in parentheses used for absolute values.
  virtual std::string TransientQuantityName() const = 0;
  virtual std::string TransientUnitName() const = 0;

  //! Model Data columns of the time-dependent data, ids \p firstId to
  //! \p firstId + 7 (first and second table, absolute values, special
  //! condition, repeat, start, first and second event); \p tableHeader ends
  //! the two table headers.  False when \p paramNum is not one of them.
  bool LoadTransientMDHeader(Grid& grid, int16_t& gridCol, int16_t paramNum, int16_t firstId,
                             std::string_view tableHeader) const;
  //! The cell of one of those columns; false when \p paramNum is not one.
  bool AppendTransientMDCell(std::string& clipString, int16_t paramNum, int16_t firstId) const;
  // Junction edit grid rows of the time-dependent data.
  void FillTransientGridRows(Grid& grid, const TransientRowIds& ids) const;
  //! Copies one ticked time-dependent row; false when the row id is not one
  //! of them.  Table rows go through CopyTransientTableRow.
  bool CopyTransientGridRow(const TransientBoundaryType& source, int16_t id, const TransientRowIds& ids,
                            bool& refused);
  //! Copies table \p index from \p source when the units check accepts it;
  //! otherwise writes the refusal lines to the owner's error list and
  //! returns false.
  bool CopyTransientTableRow(const TransientBoundaryType& source, int16_t index);
  //! The units the table's values must be in, and whether "None" accepts
  //! any units (the tank's model without quantity).
  virtual std::string TransientCurrentUnits() const = 0;
  virtual bool TransientAcceptsAnyUnitsWhenNone() const { return false; }
  //! The three error lines of a refused table (junction number, new and
  //! current units).
  virtual std::vector<std::string> TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                         const std::string& currentUnits) const = 0;

  // Model Data cells of the time-dependent columns.
  static std::string InitiationTextShort(int16_t absoluteTime) { return absoluteTime == 0 ? "Start Time" : "Event"; }
  static std::string SpecialConditionTextShort(int16_t tsc);
  static std::string EventExistsText(int16_t parameter) { return parameter < 0 ? "Does Not Exist" : "Exists"; }

  int16_t pctDependentValues_ = 0;
  int16_t absoluteTime_ = 0;
  bool transientExists_ = false;
  std::array<std::shared_ptr<CRawDataSet>, 2> data_{};
  std::array<int16_t, 2> repeat_{};
  std::array<int16_t, 2> eventParameter_{-1, -1};
  std::array<int16_t, 2> eventOperator_{-1, -1};
  std::array<float, 2> eventValue_{};
  std::array<std::string, 2> eventValueUnits_{"None", "None"};
  std::array<int16_t, 2> eventFirstLocation_{-1, -1};
  std::array<int16_t, 2> eventFirstObject_{-1, -1};
  std::array<int16_t, 2> eventSecondLocation_{-1, -1};
  std::array<int16_t, 2> eventSecondObject_{-1, -1};
  std::array<int16_t, 2> eventFirstObjectIndex_{};
  std::array<int16_t, 2> eventSecondObjectIndex_{};
};

}  // namespace korvi

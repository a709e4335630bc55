#pragma once
//! \class korvi::JctTransientData
//! \brief The time-dependent ("transient") input of a junction type for
//! extended-time runs: two tables of time against the type's dependent
//! value, how the transient starts (at the run's times or on events), two
//! events with their trigger conditions, repeat flags and the percentage
//! mode.  The branch (boundary flow) and the valve (Cv or K) keep one each.
//!
//! Index 0 is the first table and event, index 1 the second; other indexes
//! are ignored.  X of a table is time in the table's X unit (the preferred
//! time unit when the table was made); Y column 1 the dependent value, in
//! absolute terms or, with PctDependentValues, in percent of the steady
//! value.  The transient special condition (1 ignore the data) is the owning
//! type's TransientSpecialCondition.
//!
//! The consistency check against the steady input and the text listing are
//! shared; the type gives its steady value, texts and column heading.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace korvi {

class CJctCommon;
class CJctType;
class CRawDataSet;
class JctFieldReader;
class JctFieldWriter;
class JctScenarioWalker;

//! What the consistency check of a type needs to know (see
//! JctTransientData::SteadyTransientConsistent).
struct JctTransientCheck {
  //! Nothing to check: returns true at once (the type's own test).
  bool NothingToCheck = false;
  //! Steady value S compared with the first transient value.
  float SteadyValue = 0.0f;
  //! The junction is closed by its special condition (1).
  bool Closed = false;
  //! Tolerance of the repeat test (0.999 valve, 0.99999 branch).
  double RepeatFactor = 0.999;
  //! Message of a failed first-point test from the first transient value F
  //! (and S); the whole message.
  std::function<std::string(float first, float steady)> FirstPointMessage;
  //! Message when the junction is closed and the data are percentages;
  //! empty: no such test.
  std::string ClosedPercentMessage;
};

class JctTransientData {
 public:
  explicit JctTransientData(CJctType& type);
  ~JctTransientData();
  JctTransientData(const JctTransientData&) = delete;
  JctTransientData& operator=(const JctTransientData&) = delete;

  //! The defaults of InitializeJctType: two new tables (one Y column, the
  //! preferred time unit as X unit, "None" as Y unit), events -1 / "None",
  //! no repeat, absolute values, start at a time.  The event values and the
  //! object indexes are left as they are.
  void Initialize();

  int16_t PctDependentValues = 0;
  int16_t AbsoluteTime = 0;
  bool TransientExists = false;

  // ---- tables
  CRawDataSet* TransientData(int16_t index) const;
  void SetTransientData(int16_t index, std::unique_ptr<CRawDataSet> table);
  //! Inserts (time, value) into table \p index in time order.
  void AddTransientData(int16_t index, float time, float trans);
  //! True: releases the table.  False: removes its points, one Y column,
  //! the preferred time unit as X unit, "None" as Y unit.
  void ClearAllTransientData(int16_t index, bool terminateObject);
  //! The table's Y column 1 varies between its points.
  bool TableVaries(int16_t index) const;

  // ---- events and repeat flags
  bool RepeatTransient(int16_t index) const;
  int16_t RepeatTransientStored(int16_t index) const;
  void SetRepeatTransient(int16_t index, int16_t value);
  int16_t EventParameter(int16_t index) const { return Get(eventParameter_, index, -1); }
  void SetEventParameter(int16_t index, int16_t v) { Set(eventParameter_, index, v); }
  int16_t EventOperator(int16_t index) const { return Get(eventOperator_, index, -1); }
  void SetEventOperator(int16_t index, int16_t v) { Set(eventOperator_, index, v); }
  float EventValue(int16_t index) const { return Get(eventValue_, index, 0.0f); }
  void SetEventValue(int16_t index, float v) { Set(eventValue_, index, v); }
  std::string EventValueUnits(int16_t index) const { return Get(eventValueUnits_, index, std::string("None")); }
  void SetEventValueUnits(int16_t index, const std::string& v) { Set(eventValueUnits_, index, v); }
  int16_t EventFirstLocation(int16_t index) const { return Get(eventFirstLocation_, index, -1); }
  void SetEventFirstLocation(int16_t index, int16_t v) { Set(eventFirstLocation_, index, v); }
  int16_t EventFirstObject(int16_t index) const { return Get(eventFirstObject_, index, -1); }
  void SetEventFirstObject(int16_t index, int16_t v) { Set(eventFirstObject_, index, v); }
  int16_t EventFirstObjectIndex(int16_t index) const { return Get(eventFirstObjectIndex_, index, 0); }
  void SetEventFirstObjectIndex(int16_t index, int16_t v) { Set(eventFirstObjectIndex_, index, v); }
  int16_t EventSecondLocation(int16_t index) const { return Get(eventSecondLocation_, index, -1); }
  void SetEventSecondLocation(int16_t index, int16_t v) { Set(eventSecondLocation_, index, v); }
  int16_t EventSecondObject(int16_t index) const { return Get(eventSecondObject_, index, -1); }
  void SetEventSecondObject(int16_t index, int16_t v) { Set(eventSecondObject_, index, v); }
  int16_t EventSecondObjectIndex(int16_t index) const { return Get(eventSecondObjectIndex_, index, 0); }
  void SetEventSecondObjectIndex(int16_t index, int16_t v) { Set(eventSecondObjectIndex_, index, v); }

  //! Copies the eight stored fields of event \p index from another set.
  void CopyEvent(int16_t index, const JctTransientData& other);
  //! Empties table \p index and copies the other's table into it.
  void CopyTable(int16_t index, const JctTransientData& other);
  //! Copies one ticked edit grid row of the timing when \p row is one of
  //! them: \p repeatRow the repeat flags, the next id the start kind, the
  //! two after it events 0 and 1.  False for any other row.
  bool CopyTimingGridRow(int32_t row, int32_t repeatRow, const JctTransientData& source);
  //! Copies everything: percentage mode, repeat flags, start kind, both
  //! events and both tables (the type copies its special condition).
  void CopyFrom(const JctTransientData& other);

  // ---- record
  //! PctDependentValues, \p specialCondition, both repeat flags,
  //! AbsoluteTime, then the eight fields of event 0 and of event 1.
  void WriteSettings(JctFieldWriter& w, int16_t specialCondition) const;
  void ReadSettings(JctFieldReader& r, int16_t& specialCondition);
  //! Both tables in their record form with their keys.
  void WriteTables(JctFieldWriter& w) const;
  //! Empties each table and reads it from \p line at \p position; a table
  //! record that ends early sets \p errFlag to 1.
  void ReadTables(const std::string& line, int32_t& position, int16_t& errFlag);
  //! Scenario fields of the settings, in record order, under the slots
  //! \p firstSlot (PctDependentValues) to \p firstSlot + 20.
  void AppendScenarioSettings(JctScenarioWalker& walker, int16_t firstSlot) const;
  void AppendScenarioTables(JctScenarioWalker& walker, int16_t slot0, int16_t slot1) const;

  // ---- consistency and listing
  //! Consistency of the transient start with the steady state; \p owner is
  //! the owning junction, \p errorMessage receives the explanation.
  bool SteadyTransientConsistent(const JctTransientCheck& check, std::string& errorMessage) const;
  //! The text listing: empty when neither table varies.  \p label is the
  //! junction's number and name; \p heading(i) gives the value column
  //! heading line of table i (empty for none); with \p appendPercentNote a
  //! percentage table appends " (Percent of Steady Value)" to the last line.
  std::string GetTransientTextData(const std::string& label, const std::function<std::string(int16_t)>& heading,
                                   bool appendPercentNote) const;

 private:
  template <typename T>
  static T Get(const std::array<T, 2>& a, int16_t i, std::type_identity_t<T> fallback) {
    return (i == 0 || i == 1) ? a[static_cast<size_t>(i)] : fallback;
  }
  template <typename T>
  static void Set(std::array<T, 2>& a, int16_t i, std::type_identity_t<T> v) {
    if (i == 0 || i == 1) a[static_cast<size_t>(i)] = std::move(v);
  }
  std::unique_ptr<CRawDataSet> NewTable() const;
  std::string PreferredTimeUnit() const;

  CJctType& type_;
  std::array<std::unique_ptr<CRawDataSet>, 2> tables_;
  std::array<int16_t, 2> repeat_{0, 0};
  std::array<int16_t, 2> eventParameter_{-1, -1};
  std::array<int16_t, 2> eventOperator_{-1, -1};
  std::array<float, 2> eventValue_{0.0f, 0.0f};
  std::array<std::string, 2> eventValueUnits_{"None", "None"};
  std::array<int16_t, 2> eventFirstLocation_{-1, -1};
  std::array<int16_t, 2> eventFirstObject_{-1, -1};
  std::array<int16_t, 2> eventFirstObjectIndex_{0, 0};
  std::array<int16_t, 2> eventSecondLocation_{-1, -1};
  std::array<int16_t, 2> eventSecondObject_{-1, -1};
  std::array<int16_t, 2> eventSecondObjectIndex_{0, 0};
};

}  // namespace korvi

#pragma once
//! \class korvi::JctScenarioWalker
//! \brief Walks the type part of a junction's scenario line and its parent's
//! line in step, field by field in record order, and builds the resulting
//! type part by the scenario field rules (common/text/scenario_deltas.h):
//! plain fields, counted tables and embedded X-Y data set records.
//!
//! A type's BuildJctTypeScenarioData makes one walker over the two lines and
//! calls Field, Table and RawDataSet in the order of its record; Result()
//! is the type part, beginning with a comma.  Every field or table taken from
//! the scenario's own line sets the data source to 1 and, when the action
//! records origins (4), gives the scenario's name to the type's
//! SetDataOrigin with the slot of that field.

#include <cstdint>
#include <string>

#include "common/text/scenario_deltas.h"

namespace korvi {

class CJctType;

class JctScenarioWalker : public DataOriginSink {
 public:
  //! One field of both lines, as read (trimmed) with its reader statuses.
  struct Pair {
    std::string Current;
    std::string Parent;
    int16_t CurrentStatus = 1;
    int16_t ParentStatus = 1;
  };

  JctScenarioWalker(CJctType& type, int16_t action, int32_t& currentPos, const std::string& currentLine,
                    int32_t& parentPos, const std::string& parentLine, int32_t sepType, int16_t& dataSource,
                    const std::string& scenarioName);

  int16_t Action() const { return action_; }
  //! Reads the next field of both lines.
  Pair Read();
  //! Appends a pair by the field rule (\p fieldMode of scenario_deltas.h).
  void Write(const Pair& pair, int16_t slot, int16_t fieldMode = field_mode::EmptyWhenEqual);
  //! Reads and appends one plain field.
  void Field(int16_t slot) { Write(Read(), slot); }
  //! A counted table: the count field (slot \p countSlot) and its rows of
  //! \p columns fields (slot \p tableSlot).  \p forceCurrentCount, when not
  //! empty, replaces the scenario's count (as a field that is present) and
  //! \p skipRows passes the scenario's rows over unwritten.
  void Table(int16_t countSlot, int16_t tableSlot, int16_t columns, const std::string& forceCurrentCount = {},
             bool skipRows = false);
  //! The optimization fields from \p firstSlot: the level, the constraint
  //! names (count and list) and the cost database.
  void Optimization(int16_t firstSlot);
  //! A table whose row counts are known from elsewhere (no count field).
  void Rows(int16_t slot, int16_t currentRows, int16_t parentRows, int16_t columns);
  //! An X-Y data set record with its key (key, number of Y columns, number
  //! of points, X units, Y units, points), all under one slot.
  void RawDataSet(int16_t slot);

  const std::string& Result() const { return line_; }

  // DataOriginSink
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override;

 private:
  void NoteOwn(int16_t slot);

  CJctType& type_;
  int16_t action_;
  int32_t& curPos_;
  const std::string& curLine_;
  int32_t& parPos_;
  const std::string& parLine_;
  int32_t sepType_;
  int16_t& dataSource_;
  const std::string& scenarioName_;
  std::string line_;
};

}  // namespace korvi

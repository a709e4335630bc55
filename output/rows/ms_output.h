#pragma once
//! \file
//! CMSOutput: the row map of one object table of the Output window.  Each row
//! names one object in one shown scenario, the indexes through which its
//! values are read and the text that labels it.  Rows are numbered from 1
//! and counted in 32 bits, so a map of many scenarios and objects never
//! overflows its row numbers.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

//! Table kinds of the row maps (the output object type codes).
namespace OutputGridType {
inline constexpr int32_t Junctions = 1;
inline constexpr int32_t Pipes = 2;
inline constexpr int32_t OptimizedPipes = 12;
inline constexpr int32_t Compressors = 21;
inline constexpr int32_t HeatExchangers = 22;
inline constexpr int32_t Valves = 23;
inline constexpr int32_t Tanks = 26;
}  // namespace OutputGridType

class CMSOutput {
 public:
  CMSOutput() = default;
  explicit CMSOutput(int32_t gridType) : GridType(gridType) {}

  //! The table kind (OutputGridType), set by the map's creator.
  int32_t GridType = 0;

  int32_t NumItems() const { return static_cast<int32_t>(rows_.Count()); }

  //! Appends one row with its seven values.
  void AddGridItem(int16_t objIndex, int16_t currentScenarioObjIndex, int16_t objTag, int16_t scenIndex,
                   int16_t msOutScenIndex, const std::string& dispText, int32_t objTypeIndex);
  //! Empties the map.
  void ClearAll() { rows_.Clear(); }

  //! Values of row \p row; 0 (or "") for a row outside 1..NumItems().
  int16_t ObjIndex(int32_t row) const { return Valid(row) ? rows_[Pos(row)].ObjIndex : 0; }
  int16_t CurrentScenarioObjIndex(int32_t row) const {
    return Valid(row) ? rows_[Pos(row)].CurrentScenarioObjIndex : 0;
  }
  int16_t ObjTag(int32_t row) const { return Valid(row) ? rows_[Pos(row)].ObjTag : 0; }
  int16_t ScenIndex(int32_t row) const { return Valid(row) ? rows_[Pos(row)].ScenIndex : 0; }
  int16_t MSOutScenIndex(int32_t row) const { return Valid(row) ? rows_[Pos(row)].MSOutScenIndex : 0; }
  int32_t ObjTypeIndex(int32_t row) const { return Valid(row) ? rows_[Pos(row)].ObjTypeIndex : 0; }
  std::string DispText(int32_t row) const { return Valid(row) ? rows_[Pos(row)].DispText : std::string(); }

  //! The first row whose ObjTag is \p tag and ScenIndex \p scenario; 0 when none.
  int32_t GetRowFromTag(int16_t tag, int16_t scenario) const;

 private:
  struct Row {
    int16_t ObjIndex = 0;
    int16_t CurrentScenarioObjIndex = 0;
    int16_t ObjTag = 0;
    int16_t ScenIndex = 0;
    int16_t MSOutScenIndex = 0;
    std::string DispText;
    int32_t ObjTypeIndex = 0;
  };
  bool Valid(int32_t row) const { return rows_.Valid(row); }
  static std::size_t Pos(int32_t row) { return static_cast<std::size_t>(row); }
  OneBased<Row> rows_;
};

//! The seven row maps of one output pass.
struct OutputRowMaps {
  CMSOutput Pipes{OutputGridType::Pipes};
  CMSOutput Junctions{OutputGridType::Junctions};
  CMSOutput Compressors{OutputGridType::Compressors};
  CMSOutput Valves{OutputGridType::Valves};
  CMSOutput HeatExchangers{OutputGridType::HeatExchangers};
  CMSOutput Tanks{OutputGridType::Tanks};
  CMSOutput OptimizedPipes{OutputGridType::OptimizedPipes};

  //! The map of a table kind; nullptr for a code that is not one.
  const CMSOutput* ByGridType(int32_t gridType) const;
  CMSOutput* ByGridType(int32_t gridType);
};

}  // namespace korvi

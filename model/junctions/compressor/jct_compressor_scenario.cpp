// The compressor or fan junction type: its part of scenario lines and the
// data origins of its fields.

#include <cstdlib>
#include <string>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/compressor/type_scenario_walker.h"

namespace korvi {

void CJctCompressor::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  const int16_t slot = slotNumber >= 1700 ? static_cast<int16_t>(slotNumber - 1700) : slotNumber;
  if (slot >= 0 && slot < 100) CJctType::SetDataOrigin(slot, scenarioName);
}

std::string CJctCompressor::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
                                                     const std::string& scenarioString, int16_t numScenarioPipes,
                                                     int32_t& parentPos, const std::string& parentString,
                                                     int16_t numParentPipes, int32_t sepType,
                                                     int16_t& jctTypeDataSource, const std::string& scenarioName,
                                                     int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                     int16_t parentAppNum, int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  const int16_t sv = scenarioDataVer != nullptr ? *scenarioDataVer : JctTypeVerNum;
  const int16_t pv = parentDataVer != nullptr ? *parentDataVer : JctTypeVerNum;
  TypeScenarioWalker w(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                       [this, &scenarioName](int16_t slot) { SetDataOrigin(slot, scenarioName); });
  std::string& out = w.Result();
  const bool delta = actionType == 2 || actionType == 3;

  TypeScenarioWalker::Pair type = w.Field(1);
  bool parentCurves = type.Parent == "0" && type.Mine.empty();
  for (int16_t slot = 2; slot <= 11; ++slot) w.Field(slot);
  const size_t currentStart = out.size();
  const TypeScenarioWalker::Pair current = w.Field(12);
  const size_t countStart = out.size();
  TypeScenarioWalker::Pair count = w.Read();
  w.Append(13, count, actionType == 3 ? field_mode::EmptyWhenEqual : field_mode::DashWhenEqual);
  const int16_t mineCount =
      TextToInteger(count.MineStatus == FieldStatus::Read && !count.Mine.empty() ? count.Mine : count.Parent);
  const int16_t parentCount = TextToInteger(count.Parent);

  const int32_t mineStart = iPos;
  const int32_t parentStart = parentPos;
  auto readConfigs = [&](const std::string& line, int32_t& pos, int16_t n, int16_t version, bool write) {
    for (int16_t i = 0; i < n; ++i) {
      CCompressorConfiguration c;
      int16_t err = 0;
      c.ParseData(line, pos, sepType, version, err);
      if (write) out += c.BuildData(version);
    }
  };
  if (std::abs(mineCount) == parentCount) {
    for (int16_t i = 1; i <= parentCount; ++i) {
      CCompressorConfiguration scratch;
      int32_t source = 2;
      scratch.BuildConfigScenarioData(w, source, sv, pv);
      if (delta && source == 1) {
        jctTypeDataSource = 1;
        out.resize(countStart);
        out += "," + std::to_string(std::abs(mineCount));
        iPos = mineStart;
        readConfigs(scenarioString, iPos, static_cast<int16_t>(std::abs(mineCount)), sv, true);
        parentPos = parentStart;
        readConfigs(parentString, parentPos, parentCount, pv, false);
        break;
      }
    }
  } else {
    parentCurves = parentCurves && ((mineCount == 0 && parentCount > 0) || mineCount < 0);
    if (parentCurves) {
      out.resize(currentStart);
      out += "," + current.Parent + "," + count.Parent;
    }
    readConfigs(scenarioString, iPos, mineCount > 0 ? mineCount : int16_t{0}, sv, !parentCurves);
    readConfigs(parentString, parentPos, parentCount, pv, parentCurves);
    jctTypeDataSource = 1;
    w.SetChangeFlag(1);
    w.MarkOwn(14);
  }

  for (int16_t slot = 15; slot <= 17; ++slot) w.Field(slot);
  w.Table(18, 1719, 3);
  for (int16_t slot = 20; slot <= 40; ++slot) w.Field(slot);
  if (actionType != 3) {
    for (int16_t slot = 41; slot <= 43; ++slot) w.Field(slot);
    w.Table(44, 1745, 1);
  }
  for (int16_t slot = 46; slot <= 50; ++slot) w.Field(slot);
  if (actionType != 3) {
    w.Field(51);
    if (!(sv >= 2 && pv >= 2)) {
      for (int16_t slot = 52; slot <= 60; ++slot) {
        TypeScenarioWalker::Pair old{"", "", FieldStatus::OutOfText, FieldStatus::OutOfText};
        if (sv <= 1) GetNextField(scenarioString, iPos, sepType, old.Mine, old.MineStatus, true);
        if (pv <= 1) GetNextField(parentString, parentPos, sepType, old.Parent, old.ParentStatus, true);
        if (sv <= 1 && pv <= 1) w.Append(slot, old);
      }
    }
  }
  w.Field(61);
  if (actionType != 3) {
    w.DataSet(62);
    w.DataSet(63);
    for (int16_t slot = 64; slot <= 86; ++slot) w.Field(slot);
    w.DataSet(87);
    w.DataSet(88);
    w.Field(89);
  }
  TypeScenarioWalker::Pair last = w.Read();
  if (actionType == 3 && IsNotSpecified(last.Parent)) last.Parent = last.Mine;
  w.Append(90, last);
  if (w.ChangeFlag() != 0) jctTypeDataSource = 1;
  return out;
}

}  // namespace korvi

// One curve configuration of a compressor or fan.

#include "model/junctions/compressor/compressor_configuration.h"

#include <algorithm>
#include <cstdlib>

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/compressor/type_scenario_walker.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"

namespace korvi {

CCompressorConfiguration::CCompressorConfiguration(int16_t defaultRunoutFlowType)
    : RunoutFlowType(defaultRunoutFlowType) {}

float CCompressorConfiguration::Get(const std::vector<float>& list, int16_t count, int16_t index) {
  if (index < 0 || index >= count || static_cast<size_t>(index) >= list.size()) return 0.0f;
  return list[static_cast<size_t>(index)];
}

void CCompressorConfiguration::Set(std::vector<float>& list, int16_t count, int16_t index, float value) {
  if (index < 0 || index >= count) return;
  if (static_cast<size_t>(index) >= list.size()) list.resize(static_cast<size_t>(index) + 1, 0.0f);
  list[static_cast<size_t>(index)] = value;
}

namespace {

void WriteConstants(JctFieldWriter& w, const std::vector<float>& list, int16_t count) {
  for (int16_t i = 0; i < count; ++i)
    w.Single(static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0.0f);
}

// Reads |count| constants into positions 0, 1, ...; a list too short for the
// count grows, so every field of the table is consumed and kept.
void ReadConstants(JctFieldReader& r, std::vector<float>& list, int16_t count) {
  const int n = std::abs(static_cast<int>(count));
  if (static_cast<size_t>(n) > list.size()) list.resize(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) r.Single(list[static_cast<size_t>(i)]);
}

}  // namespace

std::string CCompressorConfiguration::BuildData(int16_t buildToVersionNum) const {
  JctFieldWriter w;
  w.Encoded(ConfigName);
  w.Single(RPM);
  w.Single(ImpellerDia);
  w.Text(ImpellerDiaUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  w.Int(NumCurveFitConsts);
  WriteConstants(w, curve_, NumCurveFitConsts);
  w.Encoded(RawDataFileName);
  w.Int(NPSHCurveFitType);
  w.Int(NumNPSHCurveFitConsts);
  WriteConstants(w, npsh_, NumNPSHCurveFitConsts);
  w.Single(NPSHAffinityExponent);
  w.Single(NPSHMinAllowable);
  w.Int(EffCurveFitType);
  w.Int(NumEffCurveFitConsts);
  WriteConstants(w, eff_, NumEffCurveFitConsts);
  w.Int(RunoutFlowType);
  w.Single(RunoutFlow);
  w.Text(RunoutFlowUnits);
  if (buildToVersionNum >= 1) {
    w.Single(BEPUser);
    w.Text(BEPUserUnits);
  }
  return w.Take();
}

void CCompressorConfiguration::ParseData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                         int16_t dataStringVersion, int16_t& errFlag) {
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Encoded(ConfigName);
  r.Single(RPM);
  r.Single(ImpellerDia);
  r.Text(ImpellerDiaUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  r.Int(NumCurveFitConsts);
  ReadConstants(r, curve_, NumCurveFitConsts);
  r.Encoded(RawDataFileName);
  r.Int(NPSHCurveFitType);
  r.Int(NumNPSHCurveFitConsts);
  ReadConstants(r, npsh_, NumNPSHCurveFitConsts);
  r.Single(NPSHAffinityExponent);
  r.Single(NPSHMinAllowable);
  r.Int(EffCurveFitType);
  r.Int(NumEffCurveFitConsts);
  ReadConstants(r, eff_, NumEffCurveFitConsts);
  r.Int(RunoutFlowType);
  r.Single(RunoutFlow);
  r.Text(RunoutFlowUnits);
  if (dataStringVersion >= 1) {
    r.Single(BEPUser);
    r.Text(BEPUserUnits);
  }
}

void CCompressorConfiguration::CopyCurveConstantsFrom(const CJctCommon& tempJctObj, int16_t configIndex) {
  const CJctCompressor* other = tempJctObj.JCompressor();
  if (other == nullptr) return;
  const CCompressorConfiguration* source = other->CompConfig(configIndex);
  if (source == nullptr) return;
  CopyCurveConstantsFrom(*source);
}

void CCompressorConfiguration::CopyCurveConstantsFrom(const CCompressorConfiguration& source) {
  auto copy = [](std::vector<float>& list, int16_t count, const auto& getter) {
    list.assign(static_cast<size_t>(std::max<int>(count, 0)) + 1, 0.0f);
    for (int16_t i = 0; i < count; ++i) list[static_cast<size_t>(i)] = getter(i);
  };
  CurveFitType = source.CurveFitType;
  NumCurveFitConsts = source.NumCurveFitConsts;
  copy(curve_, NumCurveFitConsts, [&](int16_t i) { return source.CurveFitConstant(i); });
  NPSHCurveFitType = source.NPSHCurveFitType;
  NumNPSHCurveFitConsts = source.NumNPSHCurveFitConsts;
  copy(npsh_, NumNPSHCurveFitConsts, [&](int16_t i) { return source.NPSHCurveFitConstant(i); });
  EffCurveFitType = source.EffCurveFitType;
  NumEffCurveFitConsts = source.NumEffCurveFitConsts;
  copy(eff_, NumEffCurveFitConsts, [&](int16_t i) { return source.EffCurveFitConstant(i); });
}

bool CCompressorConfiguration::EfficiencyDataExists(const CRawDataManager* rawData) const {
  if (EffCurveFitType == 1) {
    for (int16_t i = 0; i < NumEffCurveFitConsts; ++i)
      if (EffCurveFitConstant(i) > 0.0f) return true;
    return false;
  }
  if (EffCurveFitType == 2) {
    if (IsNotSpecified(RawDataFileName) || rawData == nullptr) return false;
    const int16_t index = rawData->GetDataSetIndex(RawDataFileName);
    if (index <= 0) return false;
    const CRawDataSet* set = rawData->RawDataSet(index);
    return set != nullptr && set->YDataExists(2);
  }
  return false;
}

bool CCompressorConfiguration::NPSHDataExists() const {
  if (NPSHCurveFitType == 1) {
    for (int16_t i = 0; i < NumNPSHCurveFitConsts; ++i)
      if (NPSHCurveFitConstant(i) > 0.0f) return true;
    return false;
  }
  if (NPSHCurveFitType == 2) return IsSpecified(RawDataFileName);
  return false;
}

}  // namespace korvi

// ------------------------------------------------------------------ scenario lines

namespace korvi {

void CCompressorConfiguration::BuildConfigScenarioData(TypeScenarioWalker& w, int32_t& configDataSource,
                                                       int16_t scenarioDataVer, int16_t parentDataVer) const {
  constexpr int16_t kTableId = 1714;
  const int32_t outerChange = w.ChangeFlag();
  w.SetChangeFlag(0);
  for (int16_t slot = 1; slot <= 6; ++slot) w.Field(slot);
  w.Table(7, kTableId, 1);
  TypeScenarioWalker::Pair name = w.Read();
  if (w.Action() == 3) {
    name.Mine.clear();
    name.Parent.clear();
  } else if (name.Mine == "-") {
    name.Mine.clear();
    name.MineStatus = FieldStatus::Empty;
  }
  w.Append(9, name);
  w.Field(10);
  // The required suction head constants are a table like the others, so a
  // scenario keeps its own suction head curve through a delta and a rebuild.
  w.Table(11, kTableId, 1);
  for (int16_t slot = 13; slot <= 15; ++slot) w.Field(slot);
  w.Table(16, kTableId, 1);
  TypeScenarioWalker::Pair runout[3] = {w.Read(), w.Read(), w.Read()};
  if (runout[0].MineStatus == FieldStatus::Read && runout[0].Mine == "0") {
    const char* const values[] = {"1", "0", "None"};
    for (int i = 0; i < 3; ++i) {
      runout[i].Mine = values[i];
      runout[i].MineStatus = FieldStatus::Read;
    }
  }
  for (int i = 0; i < 3; ++i) w.Append(static_cast<int16_t>(18 + i), runout[i]);
  TypeScenarioWalker::Pair bep{"", "", FieldStatus::OutOfText, FieldStatus::OutOfText};
  TypeScenarioWalker::Pair bepUnits = bep;
  if (scenarioDataVer >= 1) {
    GetNextField(w.ScenarioLine(), w.Pos(), w.SepType(), bep.Mine, bep.MineStatus, true);
    GetNextField(w.ScenarioLine(), w.Pos(), w.SepType(), bepUnits.Mine, bepUnits.MineStatus, true);
  }
  if (parentDataVer >= 1) {
    GetNextField(w.ParentLine(), w.ParentPos(), w.SepType(), bep.Parent, bep.ParentStatus, true);
    GetNextField(w.ParentLine(), w.ParentPos(), w.SepType(), bepUnits.Parent, bepUnits.ParentStatus, true);
  }
  if (w.Action() == 3 && IsNotSpecified(bepUnits.Mine) && bep.ParentStatus == FieldStatus::Read &&
      bepUnits.ParentStatus == FieldStatus::Read)
    bep.Mine = bep.Parent;
  w.Append(21, bep);
  w.Append(22, bepUnits);
  if (w.ChangeFlag() != 0) configDataSource = 1;
  w.SetChangeFlag(outerChange != 0 || w.ChangeFlag() != 0 ? 1 : 0);
}

}  // namespace korvi

#include "model/pipes/ht_resistance.h"

#include "common/files/field_reader.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/scenario_deltas.h"
#include "model/pipe_library/pipe_library.h"
#include "units/unit_converter.h"

namespace korvi {

float CHTResistance::FeetFactor(const std::string& units) const {
  return units_ ? units_->LengthToFeetFactor(units) : 1.0f;
}

void CHTResistance::SetThickness(float value) {
  if (value == thickness_) return;
  thickness_ = value;
  solverThickness_ = value;
  if (IsSpecified(thicknessUnits_)) {
    thicknessFeet_ = value * FeetFactor(thicknessUnits_);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetThicknessUnits(const std::string& units) {
  if (units == thicknessUnits_) return;
  thicknessUnits_ = units;
  solverThicknessUnits_ = units;
  if (IsSpecified(units)) {
    thicknessFeet_ = thickness_ * FeetFactor(units);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetSolverThickness(float value) {
  if (value == solverThickness_ || !IsSpecified(solverThicknessUnits_)) return;
  solverThickness_ = value;
  solverThicknessFeet_ = value * FeetFactor(solverThicknessUnits_);
}

void CHTResistance::SetSolverThicknessUnits(const std::string& units) {
  if (units == solverThicknessUnits_ || !IsSpecified(solverThicknessUnits_)) return;
  solverThicknessUnits_ = units;
  solverThicknessFeet_ = solverThickness_ * FeetFactor(units);
}

float CHTResistance::ThicknessFeet(int32_t diaChangeType) const {
  if (diaChangeType == 0) return thicknessFeet_;
  if (diaChangeType == 1) return solverThicknessFeet_;
  return 0.0f;
}

void CHTResistance::SetConductivitySourceName(const std::string& name) {
  sourceName_ = name;
  solverSourceName_ = name;
}

std::string CHTResistance::BuildData() const {
  std::string s = IntegerToText(ResistanceType) + "," + IntegerToText(FormatCode) + "," +
                  BooleanToNumberText(Applied);
  if (ResistanceType == 1) {
    s += "," + SingleToFileText(HTAreaRatio) + "," + IntegerToText(ConductivitySourceType) + "," +
         SingleToFileText(ConvectionCoeff);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    std::string thick;
    if (!InternalResistanceFlag) {
      thick = SingleToFileText(thickness_);
    } else if (thickness_ == 0.0f) {
      thick = DoubleToFileText(UndefinedValue(UndefinedKind::NotApplicable));
    } else {
      thick = DoubleToFileText(-static_cast<double>(thickness_));
    }
    s += "," + thick + "," + SingleToFileText(HTAreaRatio) + "," + IntegerToText(ConductivitySourceType) + ",";
    // The source name is free text: its commas are encoded like every free
    // text of the pipe record.
    s += ConductivitySourceType != 0 ? EncodeFieldCommas(sourceName_, "", true) : SingleToFileText(Conductivity);
  } else if (ResistanceType == 6) {
    s += "," + SingleToFileText(thickness_) + "," + SingleToFileText(HTAreaRatio) + "," +
         SingleToFileText(ConvectionCoeff);
  }
  return s;
}

void CHTResistance::ParseData(const std::string& dataString, int32_t& iPos) {
  int16_t status = 0;
  int16_t applied = Applied ? -1 : 0;
  GetNextIntegerField(dataString, iPos, 0, ResistanceType, status);
  GetNextIntegerField(dataString, iPos, 0, FormatCode, status);
  GetNextIntegerField(dataString, iPos, 0, applied, status);
  Applied = applied != 0;
  if (ResistanceType == 1) {
    GetNextSingleField(dataString, iPos, 0, HTAreaRatio, status);
    GetNextIntegerField(dataString, iPos, 0, ConductivitySourceType, status);
    GetNextSingleField(dataString, iPos, 0, ConvectionCoeff, status);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    float thick = thickness_;
    GetNextSingleField(dataString, iPos, 0, thick, status);
    SetThickness(thick);
    GetNextSingleField(dataString, iPos, 0, HTAreaRatio, status);
    GetNextIntegerField(dataString, iPos, 0, ConductivitySourceType, status);
    if (ConductivitySourceType != 0) {
      std::string name;
      GetNextField(dataString, iPos, 0, name, status, true);
      SetConductivitySourceName(DecodeFieldCommas(name));
      Conductivity = 0.0f;
    } else {
      GetNextSingleField(dataString, iPos, 0, Conductivity, status);
      SetConductivitySourceName("None");
    }
    if (ResistanceType >= 3) {
      if (thick >= 0.0f) {
        InternalResistanceFlag = false;
      } else {
        InternalResistanceFlag = true;
        const float marker = static_cast<float>(UndefinedValue(UndefinedKind::NotApplicable));
        SetThickness(thick == marker ? 0.0f : -thick);
      }
    }
  } else if (ResistanceType == 6) {
    float thick = thickness_;
    GetNextSingleField(dataString, iPos, 0, thick, status);
    SetThickness(thick);
    GetNextSingleField(dataString, iPos, 0, HTAreaRatio, status);
    GetNextSingleField(dataString, iPos, 0, ConvectionCoeff, status);
  }
}

void CHTResistance::CopyMeFrom(const CHTResistance& other) {
  const std::string record = other.BuildData();
  int32_t pos = 1;
  ParseData(record, pos);
}

bool CHTResistance::IsHTResistanceDefined(const PipeLibrary* library) const {
  if (!Applied) return true;
  auto insulationKnown = [library](const std::string& name) {
    if (!library) return true;
    return IsSpecified(name) && library->FindInsulationIndex(name) > 0;
  };
  switch (ResistanceType) {
    case 1:
      if (HTAreaRatio <= 0.0f) return false;
      if (ConvectionCoeff <= 0.0f && ConductivitySourceType == 0) return false;
      return true;
    case 2:
    case 3:
    case 4:
    case 5:
      if (thickness_ <= 0.0f || HTAreaRatio <= 0.0f) return false;
      if (ConductivitySourceType == 0 && Conductivity <= 0.0f) return false;
      if (ResistanceType >= 3 && ConductivitySourceType == 2 && !insulationKnown(sourceName_)) return false;
      if (ResistanceType >= 3 && ConductivitySourceType == 1 &&
          !insulationKnown(GetLastParenthesizedText(sourceName_)))
        return false;
      return true;
    case 6:
      return HTAreaRatio > 0.0f && ConvectionCoeff > 0.0f;
    default:
      return true;
  }
}

}  // namespace korvi

namespace korvi {

int16_t CHTResistance::FieldCount(int16_t resistanceType) {
  if (resistanceType == 1 || resistanceType == 6) return 6;
  if (resistanceType >= 2 && resistanceType <= 5) return 7;
  return 3;
}

std::string CHTResistance::BuildConfigScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                   int32_t& parentPos, const std::string& parentString,
                                                   int32_t sepType, int16_t& overallDataSource,
                                                   const std::string& scenarioName, int16_t onlyExamineScenarioFlag,
                                                   DataOriginSink* origins) {
  constexpr int16_t kPipeObject = 2;
  constexpr int16_t kLayerSlot = 94;
  std::string result;
  std::string field;
  int16_t status = 0;
  auto record = [&]() {
    if (actionType == scenario_action::RebuildWithOrigin && origins)
      origins->SetDataOrigin(kPipeObject, kLayerSlot, scenarioName);
  };
  auto copyMine = [&](int n) {
    for (int i = 0; i < n; ++i) {
      GetNextField(scenarioString, iPos, sepType, field, status, true);
      result += "," + field;
    }
  };
  if (onlyExamineScenarioFlag == 1) {
    GetNextField(scenarioString, iPos, sepType, field, status, true);
    result += "," + field;
    copyMine(FieldCount(TextToInteger(field)) - 1);
    overallDataSource = 1;
    return result;
  }
  int32_t changeFlag = 0;
  auto pair = [&](std::string& mine, std::string& parent, int16_t& mineStatus) {
    int16_t parentStatus = 0;
    int32_t kind = 0;
    GetNextField(scenarioString, iPos, sepType, mine, mineStatus, true);
    GetNextField(parentString, parentPos, sepType, parent, parentStatus, true);
    AppendScenarioField(actionType, result, mine, parent, kind, changeFlag, mineStatus, parentStatus,
                        field_mode::EmptyWhenEqual);
    if (kind == kFieldKindOwn) record();
  };
  std::string mineType, parentType;
  int16_t mineStatus = 0;
  pair(mineType, parentType, mineStatus);
  const int16_t parentT = TextToInteger(parentType);
  const bool present = mineStatus == FieldStatus::Read && !mineType.empty();
  const int16_t myT = present ? TextToInteger(mineType) : parentT;
  if (myT == parentT) {
    for (int i = 1; i < FieldCount(myT); ++i) {
      std::string a, b;
      int16_t st = 0;
      pair(a, b, st);
    }
  } else {
    copyMine(FieldCount(myT) - 1);
    for (int i = 1; i < FieldCount(parentT); ++i) GetNextField(parentString, parentPos, sepType, field, status, true);
    record();
    changeFlag = 1;
  }
  if (changeFlag != 0) overallDataSource = 1;
  return result;
}

}  // namespace korvi

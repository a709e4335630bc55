// The junction record line: the common part, the tagged blocks closed by
// -999 and the type part, its writer and its reader with the conversions of
// older layouts.

#include "model/junctions/jct_record.h"

#include <algorithm>
#include <cstdlib>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/support/version_codes.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

constexpr int16_t kEndOfBlocks = -999;

//! Half the difference between the 480-square of the record and an icon.
float RecordOffset(float iconSize) { return (480.0f - iconSize) / 2.0f; }

bool IsNumericText(const std::string& text) {
  double v = 0.0;
  return TryRegionalNumber(text, v);
}

//! True when the text from 1-based \p pos opens the tagged blocks as the
//! writer writes them: tag 1 and its six fields, tag 2 and its field, tag 3.
bool BlocksStartAt(std::string_view line, int32_t pos) {
  int32_t p = pos;
  int16_t st = 0;
  std::string f;
  auto next = [&]() {
    GetNextField(line, p, SepType::Comma, f, st, true);
    return st == FieldStatus::Read || st == FieldStatus::Empty;
  };
  if (!next() || f != "1") return false;
  for (int i = 0; i < 6; ++i) {
    if (!next()) return false;
  }
  if (!next() || f != "2") return false;
  if (!next()) return false;
  return next() && f == "3";
}

}  // namespace

// ------------------------------------------------------------------ writing

std::string CJctCommon::BuildData(bool customJctDataOnly) {
  if (customJctDataOnly) return specific_ != nullptr ? specific_->BuildJctTypeData(true) : std::string();
  JctFieldWriter w(false);
  w.Int(JctType);
  w.Int(number_);
  w.Int(JctDataAppNum);
  w.Int(JctDataVersion);
  w.Text(name_);
  w.Int(numPipes_);
  for (int16_t i = 1; i <= numPipes_; ++i) {
    w.Int(static_cast<size_t>(i) < pipeTags_.size() ? pipeTags_[static_cast<size_t>(i)] : 0);
  }
  const float s = JctIconSize();
  w.Single(imageLeft_ - RecordOffset(s));
  w.Single(imageTop_ - RecordOffset(s));
  w.Single(imageSize_);
  w.Int(IconRotation);
  w.Int(IconIndex);
  w.Bool(Defined);
  w.Bool(Locked);
  w.Single(elevation_);
  w.Single(elevationOut_);
  w.Text(elevationUnits_);
  w.Int(SecondElevationUsed);
  w.Single(XActual);
  w.Single(YActual);
  w.Single(ZActual);
  w.Text(ActualXYZUnits);
  w.Single(DesignFactor);
  w.Int(InitialPressureType);
  w.Double(InitialPressure);
  w.Text(InitialPressureUnits);
  w.Double(InitialTemperature);
  w.Text(InitialTemperatureUnits);
  w.Int(NumInitialConcentrations);
  w.Text(CustomName);
  w.Text(RawDataFileName);
  w.Int(specialCondition_);
  w.Int(ModelStatus);
  w.Text(JctClosedBy);
  w.Int(WorkspaceID);
  w.Single(LabelX);
  w.Single(LabelY);
  w.Single(VRLabelX);
  w.Single(VRLabelY);
  w.Int(ShowNameNum);
  w.Int(ShowOnWorkspace);
  w.Int(ShowInModelData);
  w.Int(ShowInOutput);
  w.Int(ShowOnVR);
  Notes = TrimSpaces(Notes);
  w.Int(static_cast<long long>(Notes.size()));
  w.TextAsHeld(Notes);
  // Label font.
  w.Int(1);
  w.Bool(WSLabelDefaultLocation);
  w.Text(WSLabelFontName);
  w.Single(WSLabelFontSize);
  w.Int(WSLabelFontBold);
  w.Int(WSLabelFontItalic);
  w.Int(WSLabelColor);
  // Cost base component.
  w.Int(2);
  w.Int(VozirComponentType);
  // Cost block.
  w.Int(3);
  w.Int(static_cast<long long>(costDBs_.size()));
  for (const std::string& d : costDBs_) w.Encoded(d);
  if (JctType == JctTypeNum::Compressor) {
    w.Int(static_cast<long long>(energyCostDBs_.size()));
    for (const std::string& d : energyCostDBs_) w.Encoded(d);
  }
  w.Int(static_cast<long long>(costMults_.size()));
  w.TextAsHeld(costMultUnits_);
  for (const JctCostMult& m : costMults_) {
    w.Int(m.CostType);
    w.Single(m.Value);
  }
  w.Int(static_cast<long long>(maxCostGroups_.size()));
  for (const JctMaxCostGroup& g : maxCostGroups_) {
    w.Int(g.CostType);
    w.Encoded(g.GroupName);
  }
  w.Int(NumService);
  w.TextAsHeld(ServiceUnits);
  w.Single(ServiceStart);
  w.Single(ServiceEnd);
  w.Int(kEndOfBlocks);
  std::string line = w.Take();
  if (specific_ != nullptr) line += specific_->BuildJctTypeData(false);
  return line;
}

// ------------------------------------------------------------------ reading

bool CJctCommon::ParseData(const std::string& dataString, bool commonJctDataOnly, float convertFromVer) {
  parseProblem_.clear();
  loadFlag_ = true;
  int32_t pos = 1;
  int16_t status = 0;
  JctFieldReader r(dataString, pos, SepType::Comma, &status);
  const bool v2 = convertFromVer == 2.0f;

  // Identity.
  int16_t type = JctType;
  std::string typeText;
  if (r.Text(typeText) != FieldStatus::Read || !StandardWholeNumber(typeText, type)) {
    parseProblem_ = "the junction type cannot be read";
    loadFlag_ = false;
    return false;
  }
  JctType = type;
  {
    // The number identifies the junction everywhere: it must be a whole
    // number, not text that converts to 0.
    std::string numberText;
    int16_t number = 0;
    if (r.Text(numberText) != FieldStatus::Read || !StandardWholeNumber(numberText, number)) {
      parseProblem_ = "the junction number cannot be read";
      loadFlag_ = false;
      return false;
    }
    number_ = number;
  }
  r.Int(JctDataAppNum);
  r.Int(JctDataVersion);
  const int16_t recordDataVersion = JctDataVersion;
  r.Text(name_);

  // Pipes.
  int16_t n = 0;
  if (r.Int(n) != FieldStatus::Read || n < 0 || n > 999) {
    parseProblem_ = "the number of connected pipes cannot be read";
    loadFlag_ = false;
    return false;
  }
  std::vector<int16_t> tags(static_cast<size_t>(n), 0);
  for (int16_t& t : tags) r.Int(t);
  if (!ThisIsATempObj) {
    RemoveAllPipes();
    for (int16_t t : tags) AddPipe(t, false, false);
  } else {
    if (specific_ != nullptr) {
      AddPipe(0, false, true);
      specific_->NumJctTypePipes = 0;
    }
    for (int16_t t : tags) {
      AddPipe(t, false, true);
      if (specific_ != nullptr) specific_->NumJctTypePipes = n;
    }
  }

  // Icon.
  float left = 0.0f, top = 0.0f;
  const bool haveLeft = r.Single(left) == FieldStatus::Read;
  const bool haveTop = r.Single(top) == FieldStatus::Read;
  const float sizeBefore = JctIconSize();
  if (haveLeft) imageLeft_ = left + RecordOffset(sizeBefore);
  if (haveTop) imageTop_ = top + RecordOffset(sizeBefore);
  float sizeCode = imageSize_;
  if (r.Single(sizeCode) == FieldStatus::Read) {
    if (v2 && sizeCode == 1.0f) sizeCode = -1.0f;
    const bool wasTemp = ThisIsATempObj;
    if (convertFromVer > 0.0f) ThisIsATempObj = false;
    SetImageSize(sizeCode);
    ThisIsATempObj = wasTemp;
  }
  r.Int(IconRotation);
  r.Int(IconIndex);
  if (IconIndex < 1) IconIndex = 1;
  if (convertFromVer > 0.0f && convertFromVer <= 3.0f && JctType == JctTypeNum::ReliefValve)
    IconIndex = ctx_ != nullptr ? ctx_->Prefs.Toolbox[JctTypeNum::ReliefValve].IconIndex : 3;
  r.Bool(Defined);
  r.Bool(Locked);

  // Elevations.
  float elev = elevation_;
  float elevOut = elevationOut_;
  std::string elevUnits = elevationUnits_;
  r.Single(elev);
  if (v2) {
    r.Text(elevUnits);
    SecondElevationUsed = 0;
    elevOut = elev;
  } else {
    r.Single(elevOut);
    r.Text(elevUnits);
    r.Int(SecondElevationUsed);
  }
  SetElevationUnits(elevUnits);
  SetElevation(elev);
  SetElevationOut(elevOut);

  // Coordinates and initial conditions.
  r.Single(XActual);
  r.Single(YActual);
  r.Single(ZActual);
  r.Text(ActualXYZUnits);
  r.Single(DesignFactor);
  r.Int(InitialPressureType);
  r.Double(InitialPressure);
  r.Text(InitialPressureUnits);
  if (InitialPressureType == 0) {
    InitialPressure = 0.0;
    InitialPressureUnits = "None";
  }
  r.Double(InitialTemperature);
  r.Text(InitialTemperatureUnits);
  r.Int(NumInitialConcentrations);
  r.Text(CustomName);
  r.Text(RawDataFileName);

  // Status and display.
  int16_t spc = specialCondition_;
  if (r.Int(spc) == FieldStatus::Read) {
    if (JctType == JctTypeNum::HeatExch && spc == -1) spc = 0;
    SetSpecialCondition(spc);
  }
  r.Int(ModelStatus);
  r.Text(JctClosedBy);
  if (JctClosedBy == "None") JctClosedBy.clear();
  r.Int(WorkspaceID);
  r.Single(LabelX);
  r.Single(LabelY);
  r.Single(VRLabelX);
  r.Single(VRLabelY);
  r.Int(ShowNameNum);
  r.Int(ShowOnWorkspace);
  r.Int(ShowInModelData);
  r.Int(ShowInOutput);
  r.Int(ShowOnVR);

  // Notes: a length, then that many characters as held.
  int32_t notesLength = 0;
  const int16_t lengthStatus = r.Long(notesLength);
  const int32_t notesStart = pos;
  const int32_t rest = static_cast<int32_t>(dataString.size()) - notesStart + 1;
  const auto fitsAt = [&](int32_t after) {
    // The notes end where the line ends or a comma follows them.
    return after > static_cast<int32_t>(dataString.size()) || dataString[static_cast<size_t>(after - 1)] == ',';
  };
  if (lengthStatus == FieldStatus::Read && notesLength >= 1 && notesLength <= rest &&
      fitsAt(notesStart + notesLength)) {
    Notes = dataString.substr(static_cast<size_t>(notesStart - 1), static_cast<size_t>(notesLength));
    pos = notesStart + notesLength + 1;
  } else if (lengthStatus != FieldStatus::Read || notesLength <= 0) {
    ++pos;  // past the empty notes field
  } else {
    // The stated length does not fit the line: find where the tagged blocks
    // begin, so that the fields after the notes keep their places.
    int32_t blocks = 0;
    if (!v2) {
      for (int32_t c = notesStart; c <= static_cast<int32_t>(dataString.size()) + 1; ++c) {
        const bool boundary = c == notesStart || dataString[static_cast<size_t>(c - 2)] == ',';
        if (boundary && BlocksStartAt(dataString, c)) {
          blocks = c;
          break;
        }
      }
    }
    if (blocks > 0) {
      const int32_t len = std::max(0, blocks - notesStart - 1);
      Notes = dataString.substr(static_cast<size_t>(notesStart - 1), static_cast<size_t>(len));
      pos = blocks;
      parseProblem_ = "the notes length " + std::to_string(notesLength) + " does not match the notes; read " +
                      std::to_string(len) + " characters";
    } else {
      ++pos;
      parseProblem_ = "the notes length " + std::to_string(notesLength) + " does not match the line";
    }
  }

  // Tagged blocks.
  int16_t tag = 0;
  const int16_t tagStatus = r.Int(tag);
  if (v2 || tagStatus != FieldStatus::Read) {
    for (int i = 0; i < 4; ++i) r.Skip();
    status = 0;
  } else {
    while (tag != kEndOfBlocks) {
      if (tag == 1) {
        r.Bool(WSLabelDefaultLocation);
        r.Text(WSLabelFontName);
        r.Single(WSLabelFontSize);
        r.Int(WSLabelFontBold);
        r.Int(WSLabelFontItalic);
        r.Long(WSLabelColor);
        if (!IsSpecified(WSLabelFontName) || IsNumericText(WSLabelFontName)) {
          const JctPreferences prefs = ctx_ != nullptr ? ctx_->Prefs : JctPreferences{};
          WSLabelFontName = prefs.LabelFontName;
          WSLabelFontSize = prefs.LabelFontSize;
          WSLabelFontBold = prefs.LabelFontBold;
          WSLabelFontItalic = prefs.LabelFontItalic;
        }
        if (WSLabelColor < 0) WSLabelColor = ctx_ != nullptr ? ctx_->Prefs.JunctionLabelColor : 0;
      } else if (tag == 2) {
        r.Int(VozirComponentType);
      } else if (tag == 3) {
        ReadCostBlock(r);
      }
      if (r.Int(tag) != FieldStatus::Read) break;
    }
  }

  if (!commonJctDataOnly) {
    if (specific_ != nullptr) {
      int16_t errFlag = status;
      specific_->ParseJctTypeData(dataString, pos, SepType::Comma, false, recordDataVersion, errFlag, convertFromVer);
    }
    if (v2 && JctType == JctTypeNum::Valve && IsSpecified(CustomName) && specific_ != nullptr) {
      // An old valve named its library valve in the component name.
      const int32_t index = FindLossItemForOldValveName(CustomName, false);
      const CAddLossMgr* lib = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->FittingLossLibrary : nullptr;
      const CAddLoss* item = lib != nullptr && index >= 1 ? lib->AddLossItem(index) : nullptr;
      if (item == nullptr) {
        specific_->SetValveSource(1);
      } else {
        specific_->SetValveSource(0);
        specific_->SetAddLossID(item->ID);
        CustomName = "None";
      }
    }
    if (ctx_ != nullptr && ctx_->Pipe != nullptr && ctx_->Pipe->App != nullptr)
      JctDataAppNum = GetProductIdFromVersionCode(*ctx_->Pipe->App);
    else
      JctDataAppNum = 16;
    if (specific_ != nullptr) {
      JctDataVersion = specific_->JctTypeVerNum;
      if (specific_->JctHasCostData) {
        const std::string desc = specific_->JctCostDBDesc;
        const bool energy = JctType == JctTypeNum::Compressor;
        auto add = [](std::vector<std::string>& list, const std::string& d) {
          if (std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
        };
        if (desc == "All Cost Databases") {
          add(costDBs_, "%ALL%");
          if (energy) add(energyCostDBs_, "%ALL%");
        } else if (desc != "NA" && !desc.empty()) {
          if (!costDBs_.empty() && costDBs_.front() == "%ALL%") costDBs_.erase(costDBs_.begin());
          add(costDBs_, desc);
          if (energy) {
            if (!energyCostDBs_.empty() && energyCostDBs_.front() == "%ALL%")
              energyCostDBs_.erase(energyCostDBs_.begin());
            add(energyCostDBs_, desc);
          }
        }
        specific_->JctCostDBDesc = "NA";
      }
    }
  }
  loadFlag_ = false;
  return true;
}

int32_t CJctCommon::FindLossItemForOldValveName(const std::string& name, bool quiet) const {
  if (!IsSpecified(name)) return 0;
  if (ctx_ != nullptr && ctx_->IsComponentLibraryEntry && ctx_->IsComponentLibraryEntry(name)) return -1;
  const CAddLossMgr* lib = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->FittingLossLibrary : nullptr;
  const std::string wanted = UpperCase1252(name);
  for (int32_t i = 1; lib != nullptr && i <= lib->count(); ++i) {
    const CAddLoss* item = lib->AddLossItem(i);
    if (item == nullptr || item->Category != 2) continue;
    if (UpperCase1252(lib->GetAddLossItemTextFromRef(item->ID, 4, true)) == wanted) return i;
  }
  AppContext* app = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->App : nullptr;
  if (app != nullptr && app->Messages != nullptr) {
    app->Messages->SetDefaultPointer();
    if (!quiet) {
      app->Messages->Beep();
      app->Messages->Box("Error reading in custom junction component '" + name + "'." +
                             " This component is no longer in your user data file.",
                         msg::Exclamation, app->ApplicationTitle);
    }
  }
  return 0;
}

void CJctCommon::ReadCostBlock(JctFieldReader& r) {
  auto readList = [&](std::vector<std::string>& list) {
    int16_t c = 0;
    r.Int(c);
    list.clear();
    for (int16_t i = 0; i < c; ++i) {
      std::string d;
      r.Encoded(d);
      if (!d.empty() && std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
    }
  };
  readList(costDBs_);
  if (JctType == JctTypeNum::Compressor) readList(energyCostDBs_);
  int16_t m = 0;
  r.Int(m);
  if (m > 0) {
    std::string units;
    r.TextAsHeld(units);
    if (!TrimSpaces(units).empty()) costMultUnits_ = TrimSpaces(units);
  }
  for (int16_t i = 0; i < m; ++i) {
    int32_t type = 0;
    float value = 0.0f;
    r.Long(type);
    r.Single(value);
    auto it = std::find_if(costMults_.begin(), costMults_.end(), [&](const JctCostMult& e) { return e.CostType == type; });
    if (it != costMults_.end()) {
      it->Value = value;
    } else {
      costMults_.push_back({type, value});
    }
  }
  int16_t g = 0;
  r.Int(g);
  for (int16_t i = 0; i < g; ++i) {
    int32_t type = 0;
    std::string group;
    r.Long(type);
    r.Encoded(group);
    auto it = std::find_if(maxCostGroups_.begin(), maxCostGroups_.end(),
                           [&](const JctMaxCostGroup& e) { return e.CostType == type; });
    if (it != maxCostGroups_.end()) {
      it->GroupName = group;
    } else {
      maxCostGroups_.push_back({type, group});
    }
  }
  r.Int(NumService);
  r.TextAsHeld(ServiceUnits);
  r.Single(ServiceStart);
  r.Single(ServiceEnd);
}

// ------------------------------------------------------------------ number and name of a line

namespace {

int32_t FirstFieldPosition(std::string_view line, bool& deleted) {
  deleted = line.size() >= 7 && UpperCase1252(line.substr(0, 7)) == "DELETED";
  return deleted ? 9 : 1;
}

std::string FieldAt(std::string_view line, int32_t start, int n) {
  int32_t p = start;
  int16_t st = 0;
  std::string f;
  for (int i = 0; i < n; ++i) {
    GetNextField(line, p, SepType::Comma, f, st, true);
    if (st == FieldStatus::OutOfText) return {};
  }
  return st == FieldStatus::Read ? f : std::string();
}

}  // namespace

int16_t GetNumberFromDataLine(int16_t objKind, std::string_view line) {
  bool deleted = false;
  const int32_t start = FirstFieldPosition(line, deleted);
  return TextToInteger(FieldAt(line, start, objKind == 1 ? 2 : 1));
}

std::string GetNameFromDataLine(int16_t objKind, std::string_view line) {
  bool deleted = false;
  const int32_t start = FirstFieldPosition(line, deleted);
  int n = 2;
  if (objKind == 1) n = deleted ? 3 : 5;
  return TrimSpaces(FieldAt(line, start, n));
}

}  // namespace korvi

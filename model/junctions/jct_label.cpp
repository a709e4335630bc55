// What a junction tells about itself outside its window: the information
// pop-up, the workspace label and its place, the definition status with its
// item list, and the name builders of the type classes.

#include <algorithm>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "platform/controls/lists.h"

namespace korvi {

namespace {

constexpr size_t kMaxPopUpLines = 50;

std::string Num(float v) { return SingleToText(v); }

}  // namespace

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctCommon::FillPopUp(int16_t typeFlag) {
  OneBased<std::string> lines;
  auto add = [&](const std::string& line) {
    if (lines.Count() < kMaxPopUpLines) lines.Add(line);
  };
  if (typeFlag == 0) add("Junction Type: " + GetJctTypeName(JctType));
  if (!name_.empty()) add("Name: " + name_);
  if (IsSpecified(CustomName)) {
    if (JctType == JctTypeNum::Valve) {
      add(std::string("Database Source: ") +
          (specific_ != nullptr && specific_->ValveSource() == 1 ? CustomName : std::string()));
    } else {
      add("Database Source: " + CustomName);
    }
  }
  if (IsSpecified(elevationUnits_)) {
    if (SecondElevationUsed != 0) {
      add("Inlet Elevation= " + Num(elevation_) + " " + elevationUnits_);
      add("Outlet Elevation= " + Num(elevationOut_) + " " + elevationUnits_);
    } else {
      add("Elevation= " + Num(elevation_) + " " + elevationUnits_);
    }
  }
  if (DesignFactor != 1.0f) add("Design Factor= " + Num(DesignFactor));
  if (specific_ != nullptr) {
    OneBased<std::string> typeLines = specific_->FillJctTypePopUp(typeFlag, *this);
    const int16_t n = specific_->NumJctTypePopUpLines;
    for (int16_t i = 1; i <= n && typeLines.Valid(i); ++i) add(typeLines[static_cast<size_t>(i)]);
  }
  const int16_t costLevel = specific_ != nullptr && specific_->JctHasCostData ? specific_->OptimizeFlag() : 0;
  if (costLevel > 1) {
    auto dbLine = [&](const std::string& label, const std::vector<std::string>& list) {
      if (list.size() == 1 && list.front() == "%ALL%") {
        add(label + "= All Connected");
      } else if (list.empty()) {
        add(label + "= None");
      } else {
        add(label + "= " + IntegerToText(static_cast<long long>(list.size())) + " Selected");
      }
    };
    dbLine("Cost Database", costDBs_);
    if (JctType == JctTypeNum::Compressor) dbLine("Energy Cost Database", energyCostDBs_);
    const bool percent = costMultUnits_ == "Percent";
    for (const JctCostMult& m : costMults_) {
      const float fraction = m.Value * (percent ? 0.01f : 1.0f);
      if (fraction == 1.0f) continue;
      add(JctCostTypeName(m.CostType) + " Cost Multiplier= " + Num(m.Value) + (percent ? "%" : ""));
    }
    if (JctType == JctTypeNum::Compressor || JctType == JctTypeNum::ControlValve) {
      for (const JctMaxCostGroup& g : maxCostGroups_) {
        if (IsSpecified(g.GroupName)) add("Max " + JctCostTypeName(g.CostType) + " Cost From Group= " + g.GroupName);
      }
    }
    if (ServiceStart != -9999.0f) add("Service Duration Start= " + Num(ServiceStart) + " " + ServiceUnits);
    if (ServiceEnd != -9999.0f) add("Service Duration End= " + Num(ServiceEnd) + " " + ServiceUnits);
  }
  const bool trapping = ctx_ == nullptr || ctx_->Pipe == nullptr || ctx_->Pipe->App == nullptr ||
                        ctx_->Pipe->App->ErrorTrappingOn;
  if (!trapping && !JctClosedBy.empty()) add(JctClosedBy);
  NumPopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ label

std::string CJctCommon::JctLabelText() const {
  const std::string base = "J" + IntegerToText(number_);
  const JctPreferences prefs = ctx_ != nullptr ? ctx_->Prefs : JctPreferences{};
  if (!prefs.ShowFlowSymbols || specific_ == nullptr) return base;
  if (JctType == JctTypeNum::Branch) {
    const float flow = specific_->BoundaryFlow();
    if (flow > 0.0f) return base + " " + prefs.InflowSymbol;
    if (flow < 0.0f) return base + " " + prefs.OutflowSymbol;
    return base;
  }
  if (JctType == JctTypeNum::FlowKnown) {
    if (specific_->Flow() == 0.0f) return base;
    return base + " " + (specific_->Position() == 0 ? prefs.InflowSymbol : prefs.OutflowSymbol);
  }
  return base;
}

void CJctCommon::SplitNameIntoLabelLines() {
  const std::string t = TrimSpaces(name_);
  const int n = static_cast<int>(t.size());
  FirstNameLine = t;
  SecondNameLine.clear();
  if (n <= 10) return;
  const int half = n / 2;
  for (int i = 0; i <= half - 2; ++i) {
    if (t[static_cast<size_t>(half - i - 1)] == ' ') {
      FirstNameLine = t.substr(0, static_cast<size_t>(half - i - 1));
      SecondNameLine = t.substr(static_cast<size_t>(half - i));
      return;
    }
    if (t[static_cast<size_t>(half + i - 1)] == ' ') {
      FirstNameLine = t.substr(0, static_cast<size_t>(half + i - 1));
      SecondNameLine = t.substr(static_cast<size_t>(half + i));
      return;
    }
  }
}

void CJctCommon::UpdateJctLabel(bool updateLocation) {
  (void)updateLocation;  // the position follows whenever the label sits at its default place
  LabelText = ShowNameNum == 2 ? std::string() : JctLabelText();
  SplitNameIntoLabelLines();
  std::string s = LabelText;
  if (ShowNameNum == 3) s += "\r\n";
  if (ShowNameNum == 2 || ShowNameNum == 3) {
    s += FirstNameLine;
    if (!SecondNameLine.empty()) s += "\r\n" + SecondNameLine;
  }
  const JctPreferences prefs = ctx_ != nullptr ? ctx_->Prefs : JctPreferences{};
  const std::string symbol = TrimSpaces(prefs.SpecialConditionSymbol);
  const bool withSymbol = prefs.ShowSpecialConditionSymbol && (specialCondition_ == 1 || specialCondition_ == 2);
  if (withSymbol) s = symbol + s;
  if (ctx_ != nullptr && ctx_->Workspace != nullptr && jctIndex_ > 0) ctx_->Workspace->UpdateJctLabel(jctIndex_);
  if (!WSLabelDefaultLocation) return;
  const JctWorkspaceHooks* ws = ctx_ != nullptr ? ctx_->Workspace : nullptr;
  const float a = JctIconSize();
  const float w = ws != nullptr ? ws->TextWidth(s) : 0.0f;
  const float h = ws != nullptr ? ws->TextHeight(s) : 0.0f;
  const float p = ws != nullptr ? ws->TwipsPerPixelY() : 15.0f;
  switch (prefs.DefaultLabelLocation) {
    case 1: LabelX = 0.75f * a; LabelY = -h - 4 * p; break;
    case 2: LabelX = a + 3 * p; LabelY = a / 2 - h / 2; break;
    case 3: LabelX = 0.75f * a; LabelY = a + 3 * p; break;
    case 4: LabelX = a / 2 - w / 2; LabelY = a + 3 * p; break;
    case 5: LabelX = 0.25f * a - w; LabelY = a + 3 * p; break;
    case 6: LabelX = -w - 3 * p; LabelY = a / 2 - h / 2; break;
    case 7: LabelX = 0.25f * a - w; LabelY = -h - 4 * p; break;
    default: LabelX = a / 2 - w / 2; LabelY = -h - 4 * p; break;
  }
  if (withSymbol && ws != nullptr) LabelX += ws->TextWidth(symbol);
}

bool CJctCommon::IsTextShownOnWksp(int16_t textType) const {
  switch (textType) {
    case 0: return ShowNameNum == 0;
    case 1: return (ShowNameNum & 1) != 0;
    case 2: return (ShowNameNum & 2) != 0;
    default: return false;
  }
}

float CJctCommon::AbsoluteLabelX() const { return imageLeft_ + LabelX; }
float CJctCommon::AbsoluteLabelY() const { return imageTop_ + LabelY; }
float CJctCommon::AbsoluteLabelX_VR() const { return VRLabelX > -999990.0f ? imageLeft_ + VRLabelX : imageLeft_; }
float CJctCommon::AbsoluteLabelY_VR() const { return VRLabelY > -999990.0f ? imageTop_ + VRLabelY : imageTop_; }

// ------------------------------------------------------------------ definition

void CJctCommon::AddDefinitionItem(const std::string& name, bool defined) {
  definitionItems_.push_back({name, static_cast<int16_t>(defined ? 1 : 0)});
}

int16_t CJctCommon::IsJctDefined(bool allowExtendedResults, bool updateTheCheckList) {
  definitionItems_.clear();
  if (specific_ != nullptr) {
    int16_t reset = -2;
    std::string empty;
    specific_->GetPropertyDefinedString(reset, 0, false, empty);
  }
  const bool e = elevationUnits_ != "None";
  AddDefinitionItem("Elevation", e);
  bool c = false;
  bool p = false;
  if (specific_ != nullptr) {
    c = specific_->JctConnectionsOK(*this);
    p = specific_->JctPropertiesOK(*this, allowExtendedResults);
  }
  int16_t result = 0;
  if (e && c && p) {
    result = -1;
  } else if (allowExtendedResults && e && p && !c) {
    result = 1;
  } else if (allowExtendedResults && p) {
    result = 2;
  }
  const int16_t storedCode = Defined ? -1 : 0;
  if (updateTheCheckList && storedCode != result) {
    if (ctx_ != nullptr && ctx_->Junctions != nullptr && (result == -1 || result == 0))
      ctx_->Junctions->UpdateDefineChecklist(true, result == -1);
    if (ctx_ != nullptr) ctx_->SetRedrawPending();
  }
  Defined = result != 0;
  if (ctx_ != nullptr && ctx_->Workspace != nullptr && ctx_->Workspace->ShowObjectStatus() && WSLabelIndex > 0)
    ctx_->Workspace->UpdateLabelColors(WSLabelIndex);
  return result;
}

void CJctCommon::GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                          std::string& definedString) {
  definedString.clear();
  const int16_t own = static_cast<int16_t>(definitionItems_.size());
  for (int16_t i = static_cast<int16_t>(std::max<int16_t>(prevLineNumber, 0) + 1); i <= own; ++i) {
    const JctDefinitionItem& item = definitionItems_[static_cast<size_t>(i - 1)];
    if (returnStatus != 2 && item.Status != returnStatus) continue;
    definedString = definitionOnly ? item.Name : item.Name + (item.Status != 0 ? " = Defined" : " = Undefined");
    prevLineNumber = i;
    return;
  }
  if (specific_ == nullptr) {
    prevLineNumber = 0;
    return;
  }
  int16_t typeLine = static_cast<int16_t>(std::max(0, prevLineNumber - own));
  specific_->GetPropertyDefinedString(typeLine, returnStatus, definitionOnly, definedString);
  prevLineNumber = typeLine > 0 ? static_cast<int16_t>(typeLine + own) : 0;
  if (prevLineNumber == 0) definedString.clear();
}

void CJctCommon::ShowSpecWindowStatus(ListBox& localListBox) {
  IsJctDefined(false, true);
  std::vector<std::string> names;
  int16_t line = 0;
  do {
    std::string item;
    GetPropertyDefinedString(line, 0, true, item);
    if (line != 0) names.push_back(item);
  } while (line != 0 && names.size() < 100);
  localListBox.Clear();
  if (names.empty()) {
    localListBox.AddItem("   All Items Defined");
    return;
  }
  for (size_t k = 0; k < names.size(); ++k)
    localListBox.AddItem(" " + std::to_string(k + 1) + ")   " + TrimSpaces(names[k]));
}

// ------------------------------------------------------------------ name builders

namespace {

std::string FlowPart(int16_t flowType, const std::string& flowUnits) {
  switch (flowType) {
    case 0: return "Volumetric Flow Rate (" + flowUnits + ")";
    case 1: return "Mass Flow Rate (" + flowUnits + ")";
    case 2: return "Velocity (" + flowUnits + ")";
    case 3: return "Reynolds Number";
    default: return {};
  }
}

std::string PressurePart(int16_t pressureType, const std::string& pressureUnits) {
  if (pressureType == 0) return "Delta Head (" + pressureUnits + ")";
  if (pressureType == 1) return "Delta Pressure (" + pressureUnits + ")";
  return {};
}

}  // namespace

std::string GetLossCurveLabel(int16_t lossModel, int16_t pressureType, int16_t flowType,
                              const std::string& pressureUnits, const std::string& flowUnits) {
  std::string first;
  if (lossModel == 2) {
    first = "K vs. ";
  } else if (lossModel == 3) {
    const std::string p = PressurePart(pressureType, pressureUnits);
    if (!p.empty()) first = p + " vs. ";
  } else if (lossModel == 5) {
    first = "Cv vs. ";
  }
  const std::string second = lossModel == 5 ? PressurePart(pressureType, pressureUnits) : FlowPart(flowType, flowUnits);
  return first + second;
}

std::string GetVariableLossCurveLabel(int16_t lossModel, int16_t pressureType, int16_t flowType,
                                      const std::string& pressureUnits, const std::string& flowUnits) {
  std::string first;
  if (lossModel == 2) {
    first = "Variable: K vs. ";
  } else if (lossModel == 3) {
    const std::string p = PressurePart(pressureType, pressureUnits);
    if (!p.empty()) first = "Variable: " + p + " vs. ";
  }
  return first + FlowPart(flowType, flowUnits);
}

std::string GetEventParameterName(int16_t code, bool restrict, const JunctionCollection* junctions) {
  auto present = [&](int16_t type) { return junctions != nullptr && junctions->JunctionTypeCount(type) > 0; };
  auto tied = [&](const char* name, int16_t type) -> std::string { return !restrict || present(type) ? name : ""; };
  switch (code) {
    case 0: return "Time Absolute";
    case 1: return "Pressure Static at Pipe";
    case 2: return "Pressure Stagnation at Pipe";
    case 3: return "Mass Flow Rate in Pipe";
    case 4: return "Volumetric Flow Rate in Pipe";
    case 5: return "HGL at Pipe";
    case 6: return "EGL at Pipe";
    case 7: return tied("Compressor/Fan Speed", JctTypeNum::Compressor);
    case 8: return tied("Check Valve State", JctTypeNum::CheckValve);
    case 9: return tied("Relief Valve State", JctTypeNum::ReliefValve);
    case 10: return tied("Control Valve State", JctTypeNum::ControlValve);
    case 11: return "Pressure Static Diff. at Junction";
    case 12: return "Pressure Stag. Diff. at Junction";
    case 13: return "HGL Diff. at Junction";
    case 14: return "EGL Diff. at Junction";
    case 15: return "Pressure Static Diff. Between Pipes";
    case 16: return "Pressure Stag. Diff. Between Pipes";
    case 17: return "HGL Diff. Between Pipes";
    case 18: return "EGL Diff. Between Pipes";
    case 19: return tied("Spray Discharge Outflow", JctTypeNum::Spray);
    case 22: return "Velocity in Pipe";
    case 23: return "Time Difference";
    case 24: return tied("Tank Pressure", JctTypeNum::Tank);
    case 25:
      if (!restrict || present(JctTypeNum::Valve) || present(JctTypeNum::ControlValve) ||
          present(JctTypeNum::ThreeWayValve))
        return "Valve Open Percent";
      return {};
    default: return {};
  }
}

std::string GetEventOperatorName(int16_t code) {
  switch (code) {
    case 0: return "Greater Than";
    case 1: return "Greater Than or Equal To";
    case 2: return "Equal To";
    case 3: return "Less Than or Equal To";
    case 4: return "Less Than";
    case 5: return "State Equal To";
    default: return {};
  }
}

std::string GetEventValveStateName(int16_t code, bool controlValve) {
  if (controlValve) {
    switch (code) {
      case 0: return "Controlling";
      case 1: return "Failed Open";
      case 2: return "Failed Closed";
      case 4: return "Start Failing Open";
      case 5: return "Start Failing Closed";
      case 6: return "Re-Opening to Control";
      default: return {};
    }
  }
  switch (code) {
    case 0: return "Valve Open";
    case 1: return "Valve Closed";
    case 3: return "Valve Start Opening";
    case 4: return "Valve Start Closing";
    default: return {};
  }
}

std::string JctCostTypeName(int32_t costType) {
  switch (costType) {
    case 1: return "Material";
    case 2: return "Installation";
    case 3: return "Maintenance";
    case 4: return "Downtime Revenue Loss";
    case 9: return "Operation";
    case 11: return "Flow Volume";
    case 12: return "Pipe Inner Surface Area";
    case 13: return "Pipe Weight";
    case 14: return "Pipe and Fluid Weight";
    default: return {};
  }
}

}  // namespace korvi

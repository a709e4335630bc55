// The definition check of a pipe: the items the solver needs, kept as a
// small checklist, and the pipe's Defined flag.

#include <cstdio>

#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "platform/controls/lists.h"

namespace korvi {

bool CPipe::IsPipeDefined(bool updateTheCheckList) {
  checklist_.clear();
  bool state = true;
  auto item = [this, &state](const char* text, bool defined) {
    checklist_.emplace_back(text, defined ? 1 : 0);
    if (!defined) state = false;
  };
  item("Pipe Length", lengthUnits_ != "None");
  item("Pipe Inner Diameter", idUnits_ != "None");
  item("Upstream Junction", UpstreamJctLabel != 0);
  item("Downstream Junction", DownstreamJctLabel != 0);
  item("Roughness/Friction", (roughnessType_ != 0 || IsSpecified(roughnessUnits_)) &&
                                 !((roughnessType_ == 3 || roughnessType_ == 4) && roughness_ == 0.0f));
  if (geometry_ == PipeGeometry::HelicalTube) item("Coil Diameter", IsSpecified(dim1Units_));
  if (heatTransferModel_ == 3) item("Heat Flux", u_ != 0.0f && IsSpecified(uUnits_));
  if (heatTransferModel_ == 2) {
    item("Convection Coefficient", IsSpecified(uUnits_));
    item("Ambient Temperature", IsSpecified(ambientTemperatureUnits_));
    bool layers = true;
    for (int i = 1; i <= 6; ++i) {
      const CHTResistance* l = layers_[static_cast<size_t>(i)].get();
      if (l && !l->IsHTResistanceDefined(ctx_ ? ctx_->Library : nullptr)) layers = false;
    }
    item("Heat Transfer Resistance Information", layers);
  }
  if (heatTransferModel_ == 1) item("Ambient Temperature", IsSpecified(ambientTemperatureUnits_));
  if (heatTransferModel_ != 2 && layers_[3] && layers_[3]->Applied)
    item("Insulation Thickness", layers_[3]->Thickness() > 0.0f);
  UpdateInternalInsulationFlag();
  if (IsSpecified(idUnits_) && hasInternalInsulation_) {
    bool clamped = false;
    NetHydraulicDiameterFeet(0, clamped);
    item("Internal Insulation Thicker than Pipe Dimensions", !clamped);
  }
  if (IsPipeDiscreteOrDependent()) item("Pipe Size Range", pipeSizeRangeName_ != "None");

  if (updateTheCheckList && Defined != state && ctx_) {
    if (ctx_->Junctions) ctx_->Junctions->UpdateDefineChecklistItem(true, state);
    ctx_->WorkspaceRedrawPending = true;
  }
  Defined = state;
  if (ctx_ && ctx_->Workspace && ctx_->Workspace->ShowObjectStatus() && WSLabelIndex > 0)
    ctx_->Workspace->UpdateLabelColors(WSLabelIndex);
  return state;
}

void CPipe::GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                     std::string& definedString) const {
  const auto count = static_cast<int16_t>(checklist_.size());
  bool examined = false;
  for (int k = static_cast<int16_t>(prevLineNumber + 1); k <= count; ++k) {
    examined = true;
    const auto& [text, flag] = checklist_[static_cast<size_t>(k - 1)];
    if (returnStatus != 2 && flag != returnStatus) continue;
    definedString = definitionOnly ? text : text + (flag == 1 ? " = Defined" : " = Undefined");
    prevLineNumber = k;
    return;
  }
  prevLineNumber = 0;
  if (examined) definedString.clear();
}

std::vector<std::string> CPipe::SpecWindowStatusLines() {
  IsPipeDefined(false);
  std::vector<std::string> texts;
  int16_t line = 0;
  std::string text;
  do {
    GetPropertyDefinedString(line, 0, true, text);
    if (line > 0 && texts.size() < 100) texts.push_back(text);
  } while (line > 0);
  std::vector<std::string> lines;
  for (size_t k = 0; k < texts.size(); ++k) {
    char num[16];
    std::snprintf(num, sizeof num, " %d", static_cast<int>(k + 1));
    lines.push_back(std::string(num) + ")   " + TrimSpaces(texts[k]));
  }
  if (lines.empty()) lines.push_back("   All Items Defined");
  return lines;
}

}  // namespace korvi

namespace korvi {

void CPipe::ShowSpecWindowStatus(ListBox& localListBox) {
  const std::vector<std::string> lines = SpecWindowStatusLines();
  localListBox.Clear();
  for (const std::string& line : lines) localListBox.AddItem(line);
}

}  // namespace korvi

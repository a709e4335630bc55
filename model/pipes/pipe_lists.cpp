#include "model/pipes/pipe_lists.h"

#include <algorithm>
#include <cstdio>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_names.h"
#include "platform/controls/lists.h"

namespace korvi {

void FillPipeList(const PipeCollection& pipes, ListControl& control, bool selectFromWorkspace,
                  bool itemDataIsNumber) {
  auto* list = dynamic_cast<ListBox*>(&control);
  std::vector<int16_t> numbers;
  for (int i = 1; i <= pipes.PipeCount(); ++i) numbers.push_back(pipes.Pipe(i)->Number());
  std::sort(numbers.begin(), numbers.end());
  control.Clear();
  const PipeWorkspaceHooks* ws = pipes.Context().Workspace;
  for (int16_t n : numbers) {
    const int16_t i = pipes.GetPipeIndexFromNumber(n);
    const CPipe& p = *pipes.Pipe(i);
    control.AddItem(list ? IntegerToText(n) + "\t" + p.Name() : p.NumberAndName(false, 3, false));
    control.SetItemData(control.NewIndex(), itemDataIsNumber ? n : i);
    if (list && selectFromWorkspace && ws && ws->IsPipeSelected(i)) list->SetSelected(list->NewIndex(), true);
  }
  if (list) {
    if (list->Style() == 1)
      list->SetListIndex(-1);
    else if (!numbers.empty())
      list->SetListIndex(0);
  } else if (!numbers.empty()) {
    control.SetListIndex(0);
  }
}

void FillMaterialCombo(const PipeLibrary& library, ComboBox& combo, bool addUnspecified, bool cylindricalOnly) {
  combo.Clear();
  if (addUnspecified) combo.AddItem("(Unspecified)");
  for (int i = 1; i <= library.PipeMaterialCount(); ++i) {
    const CPipeMaterial* m = library.PipeMaterial(i);
    if (cylindricalOnly && m->Geometry != 0) continue;
    combo.AddItem(m->Name);
    combo.SetItemData(combo.NewIndex(), i);
  }
}

void FillFrictionModelCombo(ComboBox& combo, const PipePreferences& prefs) {
  combo.Clear();
  for (int16_t model : kListedFrictionModels) {
    combo.AddItem(GetFrictionModelName(model));
    combo.SetItemData(combo.NewIndex(), model);
  }
  combo.SetListIndex(0);
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.ItemData(i) == prefs.DefaultFrictionModel) combo.SetListIndex(i);
}

void FillPipeGeometryCombo(ComboBox& combo) {
  combo.Clear();
  for (int g = 0; g <= 4; ++g) {
    combo.AddItem(GetPipeGeometryName(g));
    combo.SetItemData(combo.NewIndex(), g);
  }
  combo.SetListIndex(0);
}

std::string BuildInsulationNameList(const PipeLibrary& library) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= library.InsulationCount(); ++i) names.push_back(library.Insulations[static_cast<size_t>(i)].Name);
  std::sort(names.begin(), names.end());
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "|" : "") + names[i];
  return out;
}

int16_t GetAdjacentPipeIndex(const PipeCollection& pipes, int16_t index) {
  const bool next = index > 0;
  const CPipe* current = pipes.Pipe(static_cast<int16_t>(next ? index : -index));
  if (!current) return 0;
  const int n = current->Number();
  int16_t best = 0, wrap = 0;
  for (int i = 1; i <= pipes.PipeCount(); ++i) {
    const int m = pipes.Pipe(i)->Number();
    if (next) {
      if (m == n + 1) return i;
      if (m > n && (best == 0 || m < pipes.Pipe(best)->Number())) best = i;
      if (wrap == 0 || m < pipes.Pipe(wrap)->Number()) wrap = i;
    } else {
      if (m == n - 1) return i;
      if (m < n && (best == 0 || m > pipes.Pipe(best)->Number())) best = i;
      if (wrap == 0 || m > pipes.Pipe(wrap)->Number()) wrap = i;
    }
  }
  return best ? best : wrap;
}

int16_t CountCostOrOptimizedPipes(const PipeCollection& pipes) {
  int16_t count = 0;
  for (int i = 1; i <= pipes.PipeCount(); ++i)
    if (pipes.Pipe(i)->OptimizeFlag > 1) ++count;
  return count;
}

void DeleteZeroLengthPipes(PipeCollection& pipes) {
  std::vector<int16_t> zero;
  for (int i = 1; i <= pipes.PipeCount(); ++i) {
    const CPipe& p = *pipes.Pipe(i);
    const float dx = p.Xwksp(1) - p.XEnd(), dy = p.Ywksp(1) - p.YEnd();
    if (dx * dx + dy * dy == 0.0f) zero.push_back(i);
  }
  if (zero.empty() || !pipes.Context().Workspace) return;
  pipes.Context().Workspace->DeletePipes(zero);
}

void FillPipeCostInfoList(ListControl& list, const CPipe& pipe) {
  list.Clear();
  const PipeModelContext* ctx = pipe.Context();
  if (ctx && ctx->ObjectiveCategory != 10) {
    list.AddItem("***** Engineering Parameters Calculated Internally *****");
    return;
  }
  list.AddItem("=== COST DATABASES USED ===");
  if (pipe.OptimizeFlag == 1 || pipe.OptimizeFlag >= 3) {
    list.AddItem("Databases defined by Pipe Size Range Set");
  } else if (pipe.IsAllCostDBsSelected()) {
    list.AddItem("All connected cost databases");
  } else {
    for (int i = 1; i <= pipe.NumCostDBsUsed(); ++i)
      list.AddItem("#" + IntegerToText(i) + " - " + pipe.CostDBDesc(i));
  }
  list.AddItem("");
  list.AddItem("=== COST MULTIPLIERS APPLIED ===");
  std::string units = pipe.CostMultUnits();
  for (char& c : units) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool percent = units == "percent";
  auto mult = [&pipe, percent](int32_t type) {
    const float v = pipe.GetCostMult(type);
    return percent ? FormatSinglePattern(v, "###.#") + " %" : FormatSinglePattern(v, "0.###");
  };
  const char* names[] = {"Material", "Installation", "Maintenance"};
  for (int32_t t = 1; t <= 3; ++t) list.AddItem(std::string(names[t - 1]) + "\t" + mult(t));
  list.AddItem("Fittings/Losses\t" + mult(0));
  list.AddItem("");
  list.AddItem("=== SERVICE DURATION ===");
  auto service = [&pipe](const char* label, float value) {
    return std::string(label) + "\t" +
           (value == -9999.0f ? std::string("None") : SingleToText(value) + " " + pipe.ServiceUnits);
  };
  list.AddItem(service("Start", pipe.ServiceStart));
  list.AddItem(service("End", pipe.ServiceEnd));
}

// ------------------------------------------------------------------ detailed input text

namespace {
std::string LossFactor(float k) { return FormatSinglePattern(k, "###0.00"); }
}  // namespace

std::vector<std::string> GetPipeDetailedInputText(const PipeCollection& pipes, int16_t pipeIndex) {
  std::vector<std::string> lines;
  const CPipe* p = pipes.Pipe(pipeIndex);
  if (!p) return lines;
  const std::string num = IntegerToText(p->Number());
  if (!IsSpecified(p->IDUnits())) {
    lines.push_back("Pipe " + num + " - Unspecified");
    return lines;
  }
  const std::string in5(5, ' '), in10(10, ' ');
  const int16_t g = p->Geometry();
  lines.push_back("Pipe " + num + " Detailed Input Data");
  lines.push_back(in5 + "Name: " + TrimSpaces(p->Name()));
  lines.push_back(in5 + "Geometry: " + GetPipeGeometryName(g));
  lines.push_back(in5 + (IsSpecified(p->Material) ? "Material: " + p->Material + " " + p->Size + " " + p->MaterialType
                                                   : std::string("Material: Unspecified")));
  lines.push_back(in5 + (g == 0 || g == 3 ? "Inner Diameter= " : "Hydraulic Diameter= ") + SingleToText(p->ID()) +
                  " " + p->IDUnits());
  const bool u1 = IsSpecified(p->NonCylinderDimension1Units()), u2 = IsSpecified(p->NonCylinderDimension2Units());
  const std::string d1 = SingleToText(p->NonCylinderDimension1()) + " " + p->NonCylinderDimension1Units();
  const std::string d2 = SingleToText(p->NonCylinderDimension2()) + " " + p->NonCylinderDimension2Units();
  if (g == 1) {
    lines.push_back(in5 + "Outer Diameter= " + (u1 ? d1 : ""));
    lines.push_back(in5 + "Inner Diameter= " + (u1 ? d2 : ""));
  } else if (g == 2) {
    lines.push_back(in5 + "Flow Area= " + (u1 ? d1 : ""));
    lines.push_back(in5 + "Wetted Perimeter= " + (u2 ? d2 : ""));
  } else if (g == 3) {
    lines.push_back(in5 + "Coil Diameter= " + (u1 ? d1 : ""));
  }
  lines.push_back(in5 + "Length= " +
                  (IsSpecified(p->LengthUnits()) ? SingleToText(p->LengthTotal()) + " " + p->LengthUnits() : ""));
  const int16_t model = p->RoughnessType();
  std::string friction = in5 + GetFrictionModelName(model);
  if ((model == 0 || model == 10) && IsSpecified(p->RoughnessUnits()))
    friction += "= " + SingleToText(p->Roughness()) + " " + p->RoughnessUnits();
  else if (model == 1 || model == 3 || model == 4)
    friction += "= " + SingleToText(p->Roughness());
  lines.push_back(friction);
  const size_t totalLine = lines.size();
  lines.push_back(std::string());
  lines.push_back(std::string());

  float total = 0.0f;
  bool variable = false;
  const auto* list = dynamic_cast<const CPipeAddLoss*>(p->AddLossObj());
  const CAddLossMgr* lib = list ? list->Library() : nullptr;
  if (list) {
    for (int cat = 1; cat <= 7; ++cat) {
      int sumQuantity = 0;
      for (int e = 1; e <= list->NumAddLosses(); ++e) {
        if (list->LossCategory(e) != cat) continue;
        if (sumQuantity == 0) lines.push_back(in5 + (lib ? lib->GetAddLossCatText(cat, list->LossID(e)) : "") + ":");
        sumQuantity += list->Quantity(e);
        const CAddLoss* item = lib ? lib->AddLossItem(list->LossIndex(e)) : nullptr;
        std::string kText = "Variable";
        if (!item || item->IsDynamicK) {
          variable = true;
        } else {
          const float k = item->CalcLossForItem(pipeIndex, 0.0f, 0.0, &pipes);
          kText = LossFactor(k);
          total += k * list->Quantity(e);
        }
        lines.push_back(in10 + (item ? item->GetDisplayName(2, false) : std::string()) + ", K= " + kText +
                        ", Quantity= " + IntegerToText(list->Quantity(e)));
      }
    }
    int sumQuantity = 0;
    for (int e = 1; e <= list->NumAddLosses(); ++e) {
      if (list->LossCategory(e) != 0 || list->LossID(e) == 800) continue;
      if (sumQuantity == 0) lines.push_back(in5 + "Area Change:");
      sumQuantity += list->Quantity(e);
      const float k = list->CalcSpecialAddLoss(e);
      lines.push_back(in10 + (lib ? lib->GetSpecialTypeTextFrom(list->LossID(e)) : std::string()) + ", K= " +
                      LossFactor(k) + ", Quantity= " + IntegerToText(list->Quantity(e)));
      total += k;
    }
    for (int e = 1; e <= list->NumAddLosses(); ++e) {
      if (list->LossCategory(e) != 0 || list->LossID(e) != 800) continue;
      const float k = list->CalcSpecialAddLoss(e);
      lines.push_back(in5 + "Additional K:");
      lines.push_back(in10 + "K= " + LossFactor(k));
      total += k;
    }
  }
  lines[totalLine] = in5 + "Fittings & Losses= " + (variable ? std::string("Variable") : SingleToText(total));
  return lines;
}

}  // namespace korvi

// Optimization data of a pipe: links, the optimum's mapping onto the range
// set, the transfer of the optimum, and the optimization archive line.

#include "model/pipes/pipe_optimization.h"

#include <utility>

#include "common/files/field_reader.h"
#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipe_library/pipe_library.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
std::string Lang(const CLanguage* language, int32_t group, const std::string& text) {
  return language ? language->GetLangString(group, text) : text;
}
}  // namespace

bool IsPipeSizeInRangeSet(const PipeRangeSets* sets, const std::string& material, const std::string& size,
                          const std::string& type, const std::string& rangeSetName) {
  if (!sets) return false;
  const int16_t set = sets->GetRangeSetIndex(rangeSetName);
  if (set == 0 || sets->Material(set) != material) return false;
  for (int i = 1; i <= sets->NumSizes(set); ++i) {
    const RangeSetSize e = sets->SizeEntry(set, i);
    if (e.SizeName == size && e.TypeName == type) return true;
  }
  return false;
}

std::string GetPipeLinkStatusText(int16_t modelLevel, int16_t pipeLevel, int16_t linkData,
                                  const CLanguage* language) {
  if (modelLevel == 4 || modelLevel == 5) {
    if (pipeLevel == 5) {
      if (linkData == -1) return Lang(language, 2, "Basis pipe");
      if (linkData > 0) return Lang(language, 2, "Linked to") + " P" + IntegerToText(linkData);
      return Lang(language, 2, "Not linked");
    }
    if (pipeLevel == 1) {
      if (linkData != 0) return Lang(language, 2, "Dependent Linked to") + " P" + IntegerToText(linkData);
      return Lang(language, 2, "Not linked");
    }
  }
  return GetNotApplicableText(language);
}

int16_t CPipe::GetUltimateLinkPipeIndex(bool allowLinkBasis) const {
  PipeCollection* pipes = ctx_ ? ctx_->Pipes : nullptr;
  int16_t t = -1;
  if (OptimizeFlag == 5) {
    t = linkData_;
  } else if (OptimizeFlag == 1) {
    const int16_t i = pipes ? pipes->GetPipeIndexFromNumber(linkData_) : 0;
    const CPipe* p = i > 0 ? pipes->Pipe(i) : nullptr;
    if (!p)
      t = -1;
    else if (p->LinkData() > 0)
      t = p->LinkData();
    else
      t = p->Number();
  }
  if (t > 0) {
    const int16_t i = pipes ? pipes->GetPipeIndexFromNumber(t) : 0;
    return i > 0 ? i : -1;
  }
  return allowLinkBasis && linkData_ == -1 ? PipeIndex : -1;
}

void CPipe::UpdateRangeSetForLinkedPipes() {
  if (linkData_ != -1 || pipeSizeRangeName_ == "None" || !ctx_ || !ctx_->Pipes) return;
  for (int i = 1; i <= ctx_->Pipes->PipeCount(); ++i) {
    CPipe* p = ctx_->Pipes->Pipe(i);
    if (!p || p->LinkData() != number_) continue;
    if (!IsPipeSizeInRangeSet(ctx_->RangeSets, p->Material, p->Size, p->MaterialType, pipeSizeRangeName_))
      p->CopyMeFromMST(*this, true);
  }
}

void CPipe::UpdateOptimizedParams() {
  const CLanguage* language = ctx_ ? ctx_->Language : nullptr;
  if (!IsPipeDiscreteOrDependent()) {
    solverIDFeet_ = static_cast<float>(idFeet_);
    solverAreaSqFeet_ = areaSqFeet_;
    solverDuctWidthFeet_ = static_cast<float>(ductWidthFeet_);
    solverDuctHeightFeet_ = static_cast<float>(ductHeightFeet_);
    SolverSize = GetNotApplicableText(language);
    SolverMaterialType = SolverSize;
    return;
  }
  const PipeRangeSets* sets = ctx_ ? ctx_->RangeSets : nullptr;
  const int16_t set = sets ? sets->GetRangeSetIndex(pipeSizeRangeName_) : 0;
  if (set > 0 && !sets->IsContinuous(set)) {
    const bool duct = sets->Geometry(set) == 4;
    if (duct && solverDuctWidthFeet_ < solverDuctHeightFeet_) {
      std::swap(solverDuctWidthFeet_, solverDuctHeightFeet_);
      std::swap(WidthNumDiscreteFromCont, HeightNumDiscreteFromCont);
      std::swap(ContinuousWidthFt, ContinuousHeightFt);
    }
    auto within = [](float value, float target) {
      return static_cast<float>(0.999 * target) <= value && value <= static_cast<float>(1.001 * target);
    };
    for (int i = 1; i <= sets->NumSizes(set); ++i) {
      const RangeSetSize e = sets->SizeEntry(set, i);
      const bool match = duct ? within(solverDuctWidthFeet_, e.WidthFt) && within(solverDuctHeightFeet_, e.HeightFt)
                              : within(solverIDFeet_, e.DiameterFt);
      if (!match) continue;
      SolverSize = e.SizeName;
      SolverMaterialType = e.TypeName;
      UpdateFlowGeometry(1, false);
      if (!duct) LoadWallThicknessDefault(1);
      return;
    }
  }
  SolverSize = Lang(language, 5, "Unavailable");
  SolverMaterialType = SolverSize;
}

void CPipe::SetPipeSizeToOptimum(bool resetFlag) {
  if (!resetFlag) {
    savedMaterial_ = Material;
    savedSize_ = Size;
    savedMaterialType_ = MaterialType;
  }
  if (!IsPipeDiscreteOrDependent()) return;
  if (resetFlag) {
    Material = savedMaterial_;
    Size = savedSize_;
    MaterialType = savedMaterialType_;
  } else {
    if (IsSpecified(SolverSize)) Size = SolverSize;
    if (IsSpecified(SolverMaterialType)) MaterialType = SolverMaterialType;
  }
  const UnitConverter* u = ctx_ ? ctx_->Units : nullptr;
  auto conv = [u](float v, const std::string& from, const std::string& to) {
    return u ? v * u->LengthToFeetFactor(from) * u->FeetToLengthFactor(to) : v;
  };
  const PipeLibrary* lib = ctx_ ? ctx_->Library : nullptr;
  const MSTIndices idx = lib ? lib->GetMSTIndices(Material, Size, MaterialType) : MSTIndices{};
  if (idx.Material >= 1 && idx.Size >= 1 && idx.Type >= 1) {
    const CPipeType* t = lib->FindPipeType(Material, Size, MaterialType);
    SetGeometry(lib->PipeMaterial(idx.Material)->Geometry);
    if (t) {
      id_ = conv(t->ID, t->IDUnits, idUnits_);
      if (geometry_ == PipeGeometry::RectangularDuct) {
        dim1_ = conv(t->NonCylinder1, t->NonCylinder1Units, dim1Units_);
        dim2_ = conv(t->NonCylinder2, t->NonCylinder2Units, dim2Units_);
      }
    }
  }
  if (resetFlag) {
    idFeet_ = id_ * LengthFactor(idUnits_);
    if (geometry_ == PipeGeometry::RectangularDuct) {
      ductWidthFeet_ = dim1_ * LengthFactor(dim1Units_);
      ductHeightFeet_ = dim2_ * LengthFactor(dim2Units_);
    }
  } else {
    if (solverIDFeet_ > 0.0f) idFeet_ = solverIDFeet_;
    if (solverAreaSqFeet_ > 0.0f) areaSqFeet_ = solverAreaSqFeet_;
    if (geometry_ == PipeGeometry::RectangularDuct) {
      if (solverDuctWidthFeet_ > 0.0f) ductWidthFeet_ = solverDuctWidthFeet_;
      if (solverDuctHeightFeet_ > 0.0f) ductHeightFeet_ = solverDuctHeightFeet_;
    }
  }
  UpdateFlowGeometry(0, true);
  LoadWallThicknessDefault(0);
}

// ------------------------------------------------------------------ archive line

std::string CPipe::ArchiveOptimizationOutput() const {
  std::string s = IntegerToText(number_) + ",1," + IntegerToText(OptimizeFlag);
  auto text = [](const std::string& t) { return "," + EncodeFieldCommas(t, "", true); };
  auto costBlock = [&s, &text](const CostList& l) {
    s += "," + IntegerToText(l.Count());
    for (int i = 1; i <= l.Count(); ++i) {
      s += "," + IntegerToText(l.types[static_cast<size_t>(i)]) + "," +
           DoubleToFileText(l.amounts[static_cast<size_t>(i)]);
      s += text(l.descs[static_cast<size_t>(i)]);
    }
  };
  auto constraintBlock = [this, &s]() {
    if (ConstraintStatusParamCount < 1) {
      s += ",0,0";
      return;
    }
    s += "," + IntegerToText(NumConstraints()) + "," + IntegerToText(ConstraintStatusParamCount);
    for (int i = 1; i <= NumConstraints(); ++i)
      for (int j = 1; j <= ConstraintStatusParamCount; ++j) s += "," + IntegerToText(ContinousConstraintStatus(i, j));
  };
  if (OptimizeFlag == 5 || OptimizeFlag == 1) {
    s += "," + SingleToFileText(solverIDFeet_) + "," + SingleToFileText(solverAreaSqFeet_) + "," +
         IntegerToText(geometry_);
    s += text(Material) + text(SolverSize) + text(SolverMaterialType);
    s += "," + IntegerToText(linkData_) + "," + SingleToFileText(ContinuousDiaFt) + "," +
         SingleToFileText(ContinuousWidthFt) + "," + SingleToFileText(ContinuousHeightFt) + "," +
         IntegerToText(DiaNumDiscreteFromCont) + "," + IntegerToText(WidthNumDiscreteFromCont) + "," +
         IntegerToText(HeightNumDiscreteFromCont);
  }
  if (OptimizeFlag == 5 || OptimizeFlag == 1 || OptimizeFlag == 2) {
    costBlock(pipeCosts_);
    costBlock(fittingCosts_);
  }
  if (OptimizeFlag == 5 || OptimizeFlag == 1 || OptimizeFlag == 2 || OptimizeFlag == 0) constraintBlock();
  return s;
}

void CPipe::UnarchiveOptimizationOutput(const std::string& line) {
  int32_t pos = 1;
  int16_t st = 0;
  int16_t i16 = 0;
  std::string t;
  for (int k = 0; k < 3; ++k) GetNextIntegerField(line, pos, 0, i16, st);
  auto readCosts = [&](int32_t listType) {
    int16_t n = 0;
    GetNextIntegerField(line, pos, 0, n, st);
    ResetCostTypeAmounts(n, listType);
    for (int i = 1; i <= n; ++i) {
      int16_t type = 0;
      float amount = 0.0f;
      std::string desc;
      GetNextIntegerField(line, pos, 0, type, st);
      GetNextSingleField(line, pos, 0, amount, st);
      GetNextField(line, pos, 0, desc, st, true);
      desc = DecodeFieldCommas(desc);
      // The entry's database list is stored description by description.
      auto eachDesc = [&desc](const auto& add) {
        size_t start = 0;
        while (!desc.empty()) {
          const size_t tab = desc.find('\t', start);
          add(desc.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
          if (tab == std::string::npos) break;
          start = tab + 1;
        }
      };
      if (listType == 2) {
        SetCostType(i, type);
        SetCostTypeAmount(i, amount);
        eachDesc([this, i](const std::string& d) { SetCostTypeDBDesc(i, d); });
      } else {
        SetAddLossCostType(i, type);
        SetAddLossCostTypeAmount(i, amount);
        eachDesc([this, i](const std::string& d) { SetAddLossCostTypeDBDesc(i, d); });
      }
    }
  };
  auto readConstraints = [&]() {
    int16_t c = 0;
    GetNextIntegerField(line, pos, 0, c, st);
    GetNextIntegerField(line, pos, 0, ConstraintStatusParamCount, st);
    const int16_t m = ConstraintStatusParamCount;
    if (m > 0 && c == NumConstraints()) {
      ResetContinousConstraintStatus(m);
      for (int i = 1; i <= c; ++i)
        for (int j = 1; j <= m; ++j) {
          int16_t v = 0;
          GetNextIntegerField(line, pos, 0, v, st);
          SetContinousConstraintStatus(i, j, v);
        }
    } else {
      ResetContinousConstraintStatus(0);
    }
  };
  if (OptimizeFlag == 5 || OptimizeFlag == 1) {
    GetNextSingleField(line, pos, 0, solverIDFeet_, st);
    GetNextSingleField(line, pos, 0, solverAreaSqFeet_, st);
    GetNextField(line, pos, 0, t, st, true);
    if (GetNextField(line, pos, 0, t, st, true), st <= 0) Material = DecodeFieldCommas(t);
    if (GetNextField(line, pos, 0, t, st, true), st <= 0) SolverSize = DecodeFieldCommas(t);
    if (GetNextField(line, pos, 0, t, st, true), st <= 0) SolverMaterialType = DecodeFieldCommas(t);
    if (geometry_ == PipeGeometry::RectangularDuct) {
      const PipeLibrary* lib = ctx_ ? ctx_->Library : nullptr;
      solverDuctWidthFeet_ = lib ? lib->GetMSTNonCylinderDim1Feet(Material, SolverSize, SolverMaterialType) : 0.0f;
      solverDuctHeightFeet_ = lib ? lib->GetMSTNonCylinderDim2Feet(Material, SolverSize, SolverMaterialType) : 0.0f;
    }
    UpdateFlowGeometry(1, true);
    GetNextField(line, pos, 0, t, st, true);
    GetNextSingleField(line, pos, 0, ContinuousDiaFt, st);
    GetNextSingleField(line, pos, 0, ContinuousWidthFt, st);
    GetNextSingleField(line, pos, 0, ContinuousHeightFt, st);
    GetNextIntegerField(line, pos, 0, DiaNumDiscreteFromCont, st);
    GetNextIntegerField(line, pos, 0, WidthNumDiscreteFromCont, st);
    GetNextIntegerField(line, pos, 0, HeightNumDiscreteFromCont, st);
  }
  if (OptimizeFlag == 5 || OptimizeFlag == 1 || OptimizeFlag == 2) {
    readCosts(2);
    readCosts(5);
  }
  if (OptimizeFlag == 5 || OptimizeFlag == 1 || OptimizeFlag == 2 || OptimizeFlag == 0) readConstraints();
}

void CPipe::GetOptArchiveOutputValue(const std::string& line, int16_t inputType, std::string& value,
                                     bool& errFlag) const {
  const CLanguage* language = ctx_ ? ctx_->Language : nullptr;
  errFlag = false;
  std::vector<std::string> f;
  {
    int32_t pos = 1;
    int16_t st = 0;
    std::string t;
    while (true) {
      GetNextField(line, pos, 0, t, st, true);
      if (st == FieldStatus::OutOfText || st == FieldStatus::Error) break;
      f.push_back(st == FieldStatus::Read ? DecodeFieldCommas(t) : std::string());
      if (f.size() >= 16) break;
    }
  }
  auto field = [&f](size_t n) { return n <= f.size() ? f[n - 1] : std::string(); };
  const int16_t level = TextToInteger(field(3));
  const bool sized = level == 5 || level == 1;
  auto steps = [](const std::string& text) {
    const int16_t n = TextToInteger(text);
    return n < 1 ? IntegerToText(n) : "+" + IntegerToText(n);
  };
  const std::string na = GetNotApplicableText(language);
  switch (inputType) {
    case 1: value = sized ? field(7) : na; break;
    case 2: value = sized ? field(8) : na; break;
    case 3: value = sized ? field(9) : na; break;
    case 7:
      value = sized ? GetPipeLinkStatusText(ctx_ ? ctx_->OptimizationLevel : 0, level, TextToInteger(field(10)), language)
                    : na;
      break;
    case 14: value = sized && TextToInteger(field(6)) == 0 ? steps(field(14)) : na; break;
    case 15: value = sized && TextToInteger(field(6)) == 4 ? steps(field(15)) : na; break;
    case 16: value = sized && TextToInteger(field(6)) == 4 ? steps(field(16)) : na; break;
    default:
      value = na;
      errFlag = true;
      break;
  }
  value = TrimSpaces(value);
}

}  // namespace korvi

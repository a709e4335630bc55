#include "output/pipes/pipe_text_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipes/pipe.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_result_services.h"

namespace korvi {

namespace {

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return std::string(s.substr(a, b - a));
}

std::string Lang(const PipeOutputContext& ctx, int32_t group, std::string_view english) {
  if (ctx.Language != nullptr) return ctx.Language->GetLangString(group, english);
  return Trim(english);
}

bool Translating(const PipeOutputContext& ctx) {
  return ctx.Language != nullptr && ctx.Language->OutputLanguage() > 0;
}

std::string FrictionText(const PipeOutputContext& ctx, const CPipe& p) {
  const int16_t m = p.RoughnessTypeSelect(1);
  const std::string v = SingleToText(p.RoughnessSelect(1));
  switch (m) {
    case 0: case 10: return v + " " + Trim(p.RoughnessUnitsSelect(1));
    case 1: return "(Eps/D)= " + v;
    case 2: return Lang(ctx, 9, "Smooth");
    case 3: return "CHW= " + v;
    case 4: return Lang(ctx, 9, "User f= ") + v;
    case 7: return Lang(ctx, 9, "Frictionless");
    case 5: case 6: return GetFrictionModelName(m);
    case 8: return "(Weymouth)= " + v;
    case 9: return "(Panhandle)= " + v;
    default: return {};
  }
}

//! The fluid name of a pipe; false when nothing is to be written.
bool FluidText(const PipeOutputContext& ctx, const CPipe& p, std::string& out) {
  const int16_t method = ctx.Rows.FluidPropertyMethod;
  if (method == 1 || method == 4 || ctx.MixtureSpeciesCount == 1) {
    out = ctx.FirstFluidName;
    return true;
  }
  // Both Chempak methods show the mixture: one species by name, else "See Composition".
  if (method != 2 && method != 3) return false;
  int16_t found = 0;
  bool several = false;
  for (int16_t c = 1; c <= ctx.MixtureSpeciesCount; ++c) {
    if (p.OutputConc(c) > 0.0) {
      if (found != 0) {
        several = true;
        break;
      }
      found = c;
    }
  }
  if (found != 0 && !several && ctx.MixtureSpeciesNames.Valid(found))
    out = ctx.MixtureSpeciesNames[static_cast<std::size_t>(found)];
  else
    out = Lang(ctx, 2, "See Composition");
  return true;
}

std::string DesignText(const PipeOutputContext& ctx, const CPipe& p, bool size, int16_t designOption) {
  const std::string& x = size ? p.Size : p.MaterialType;
  const std::string& s = size ? p.SolverSize : p.SolverMaterialType;
  const int16_t optType = ctx.Optimization != nullptr ? ctx.Optimization->OptimizationType() : 0;
  if (designOption == 1 || optType <= 2) return x;
  if (designOption == 0 && (p.OptimizeFlag == 5 || p.OptimizeFlag == 1))
    return UndefinedValueText(UndefinedValue(UndefinedKind::SeeOptimization), ctx.Language);
  if (designOption == 2) return s;
  return x;
}

std::string StatusText(const PipeOutputContext& ctx, int16_t code, const CPipe* pipe) {
  if (code == 3 || code == 4) {
    if (Translating(ctx))
      return Lang(ctx, 5, "Closed By") + " " +
             (pipe == nullptr ? Lang(ctx, 5, "Another Object") : ShortenClosedByTags(pipe->PipeClosedBy));
    return pipe == nullptr ? std::string("Closed By Another Object")
                           : "Closed By " + ShortenClosedByTags(pipe->PipeClosedBy);
  }
  std::string english = PipeStatusText(code);
  return Translating(ctx) ? Lang(ctx, 5, english) : english;
}

}  // namespace

std::string PipeStatusText(int16_t code) {
  switch (code) {
    case 0: return "Normal";
    case 1: return "Closed By User";
    case 3: case 4: return "Closed By";
    case 5: return "Failed Closed";
    case 6: return "Failed Open";
    case 8: return "Indeterminent";
    default: return "Unavilable";
  }
}

std::string ShortenClosedByTags(const std::string& tags) {
  if (tags.empty()) return {};
  auto find = [&](char letter) -> std::size_t {
    for (std::size_t i = 1; i < tags.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(tags[i])) == letter) return i;
    return std::string::npos;
  };
  std::size_t at = find('J');
  if (at == std::string::npos) at = find('P');
  if (at == std::string::npos) return tags;
  return tags.substr(0, at) + "+";
}

void GetPipeTextOutputValues(PipeOutputContext& ctx, OneBased<std::string>& texts, int16_t paramNumber,
                             int16_t rowSelector, int16_t designOption, int32_t /*timeStep*/) {
  const OutputScenarioSet& sc = ctx.Scenarios();
  const bool statusFromFile = sc.AnalysisType != 1;
  const int32_t statusStep = statusFromFile ? sc.OutputCurrentStep : 0;
  const RowRange range = ResolveRowRange(rowSelector, ctx.Rows.Maps ? &ctx.Rows.Maps->Pipes : nullptr, ctx.PipeCount());
  if (range.Last < range.First) return;
  if (!(paramNumber == 89 || paramNumber == 105 || (paramNumber >= 108 && paramNumber <= 115))) return;

  std::string pattern = "0.";
  for (int k = 1; k < ctx.Digits; ++k) pattern += '0';
  pattern += "E+00";

  for (int32_t i = range.First; i <= range.Last; ++i) {
    std::string& out = texts[static_cast<std::size_t>(i)];
    if (paramNumber == 115) {
      PipeRow r = ResolvePipeOutputRow(ctx, rowSelector, i, 115, statusStep, statusFromFile);
      int16_t code = 0;
      const CPipe* pipe = nullptr;
      if (r.PipeIndex >= 1) {
        pipe = &ctx.Pipe(r.PipeIndex);
        code = pipe->ModelStatus;
      } else if (statusFromFile) {
        // The numeric model status stored for this row's own pipe and scenario.
        PipeRow s = ResolvePipeOutputRow(ctx, rowSelector, i, 143, statusStep, true);
        if (std::isfinite(s.RowValue) && !IsUndefined(s.RowValue))
          code = static_cast<int16_t>(std::nearbyint(std::clamp(s.RowValue, -32768.0, 32767.0)));
      } else if (rowSelector == -1) {
        code = GetStoredStateValue(ctx.Rows, OutputGridType::Pipes, i, 143, statusStep);
      }
      out = StatusText(ctx, code, pipe);
      continue;
    }
    PipeRow r = ResolvePipeOutputRow(ctx, rowSelector, i, paramNumber, 0, false);
    if (r.PipeIndex < 1) {
      out = GetNotApplicableText(ctx.Language);
      continue;
    }
    const CPipe& p = ctx.Pipe(r.PipeIndex);
    switch (paramNumber) {
      case 89: {
        double t = GetPipeStaticTemperature(ctx, r.PipeIndex, 0);
        double pr = GetPipeStaticPressure(ctx, r.PipeIndex, 0);
        float re = static_cast<float>(ctx.Services->ReynoldsNumber(r.PipeIndex, std::fabs(p.OutputFlowPipe), t, pr));
        out = std::isfinite(re) ? FormatSinglePattern(re, pattern) : GetNotApplicableText(ctx.Language);
        break;
      }
      case 105: {
        const int16_t m = p.RoughnessTypeSelect(1);
        if ((m >= 0 && m <= 10)) out = FrictionText(ctx, p);
        break;
      }
      case 108: {
        switch (p.HeatTransferModel()) {
          case 0: out = Lang(ctx, 9, "Adiabatic"); break;
          case 1: out = Lang(ctx, 9, "Isothermal"); break;
          case 2: out = Lang(ctx, 9, "Gen'l Heat Tran."); break;
          case 3: out = Lang(ctx, 9, "Constant Q'"); break;
          default: break;
        }
        break;
      }
      case 109: {
        std::string name;
        if (FluidText(ctx, p, name)) out = name;
        break;
      }
      case 110: out = std::to_string(p.UpstreamJctLabel) + ", " + std::to_string(p.DownstreamJctLabel); break;
      case 111: out = IsNotSpecified(p.Material) ? GetPipeGeometryName(p.Geometry()) : p.Material; break;
      case 112: out = DesignText(ctx, p, true, designOption); break;
      case 113: out = DesignText(ctx, p, false, designOption); break;
      case 114: out = p.Name(); break;
      default: break;
    }
  }
}

}  // namespace korvi

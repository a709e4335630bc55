#include "output/pipes/pipe_optimized_values.h"

#include <cstdlib>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/pipes/optimization_view.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }

int16_t OptType(const PipeOutputContext& ctx) {
  return ctx.Optimization != nullptr ? ctx.Optimization->OptimizationType() : 0;
}

std::string Lang(const PipeOutputContext& ctx, std::string_view english) {
  if (ctx.Language != nullptr) return ctx.Language->GetLangString(2, english);
  return std::string(english);
}

RowRange Range(const PipeOutputContext& ctx, int16_t rowSelector, int32_t rowCount) {
  return ResolveRowRange(rowSelector, ctx.Rows.Maps ? &ctx.Rows.Maps->OptimizedPipes : nullptr, rowCount);
}

std::string StepsText(int16_t n) { return n >= 1 ? "+" + std::to_string(n) : std::to_string(n); }

const CPipe* LivePipe(const PipeOutputContext& ctx, int16_t index) {
  return ctx.Pipes != nullptr ? ctx.Pipes->Pipe(index) : nullptr;
}

}  // namespace

std::string GetPipeLinkingText(const PipeOutputContext& ctx, int32_t optimizeFlag, int16_t linkData) {
  const std::string na = GetNotApplicableText(ctx.Language);
  if (OptType(ctx) < 4) return na;
  if (optimizeFlag == 5) {
    if (linkData == -1) return Lang(ctx, "Basis pipe");
    if (linkData != 0) return Lang(ctx, "Linked to") + " P" + std::to_string(linkData);
    return Lang(ctx, "Not linked");
  }
  if (optimizeFlag == 1) {
    if (linkData != 0) return Lang(ctx, "Dependent Linked to") + " P" + std::to_string(linkData);
    return Lang(ctx, "Not linked");
  }
  return na;
}

OptimizedRow ResolvePipeOptimizedRow(const PipeOutputContext& ctx, int16_t rowSelector, int32_t row,
                                     const OneBased<int16_t>& pipeIndexes, int16_t paramNumber, int32_t timeStep,
                                     bool fromResultsFile, bool fromArchive) {
  OptimizedRow out;
  const OutputScenarioSet& sc = ctx.Scenarios();
  const CMSOutput* map = ctx.Rows.Maps ? &ctx.Rows.Maps->OptimizedPipes : nullptr;
  int32_t position = 0;
  int32_t slot = 0;
  int32_t pipe = 0;
  if (rowSelector == -1) {
    pipe = map ? map->ObjIndex(row) : 0;
    position = map ? map->ObjTypeIndex(row) : 0;
    slot = map ? sc.SlotOfShownScenario(map->MSOutScenIndex(row)) : -1;
  } else {
    pipe = pipeIndexes.Valid(row) ? pipeIndexes[static_cast<std::size_t>(row)] : 0;
  }
  if (pipe < 1 || (rowSelector != -1 && LivePipe(ctx, static_cast<int16_t>(pipe)) == nullptr)) {
    out.RowValue = NA();
    out.RowText = GetNotApplicableText(ctx.Language);
    return out;
  }
  // A row map's ObjIndex is a position in a results file; the live pipe of
  // the row is its current-scenario index.
  if (rowSelector == -1 && map && map->CurrentScenarioObjIndex(row) >= 1) pipe = map->CurrentScenarioObjIndex(row);
  out.PipeIndex = static_cast<int16_t>(pipe);
  if (fromResultsFile) {
    if (rowSelector >= 0) {
      const CPipe* p = LivePipe(ctx, out.PipeIndex);
      const int16_t number = p ? p->Number() : 0;
      slot = FindCurrentScenarioTransientOutput(sc);
      const ResultsFileReader* r = sc.ReaderAtSlot(slot);
      if (slot > 0 && (r == nullptr || !r->FileIsOpen())) slot = 0;
      if (slot == 0 && (sc.TransientOutput == nullptr || !sc.TransientOutput->FileIsOpen())) slot = -1;
      position = slot >= 0 ? GetTransientObjectIndex(sc, slot, ResultsObjectType::OptimizedPipe, number) : 0;
    }
    out.RowValue = ReadStoredValue(sc, slot, ResultsObjectType::OptimizedPipe, position, paramNumber, timeStep);
    out.PipeIndex = 0;
    return out;
  }
  if (fromArchive) {
    out.RowValue = 0.0;
    const int16_t scenario = rowSelector == -1 ? (map ? map->ScenIndex(row) : 0) : sc.CurrentScenario;
    const CPipe* live = LivePipe(ctx, out.PipeIndex);
    std::string line;
    if (live == nullptr || !ctx.OptimizedArchiveLine || !ctx.OptimizedArchiveLine(scenario, live->Number(), line)) {
      out.RowText = GetNotApplicableText(ctx.Language);
      if (live == nullptr) out.PipeIndex = 0;
      return out;
    }
    bool err = false;
    live->GetOptArchiveOutputValue(line, paramNumber, out.RowText, err);
    if (!err) out.PipeIndex = 0;
    return out;
  }
  out.RowValue = 0.0;
  if (rowSelector == -1 && ctx.Catalogues != nullptr && ctx.Catalogues->OptimizedPipeParams.Valid(paramNumber) &&
      ctx.Catalogues->OptimizedPipeParams[static_cast<std::size_t>(paramNumber)].TextOnlyOutput && map &&
      map->ScenIndex(row) != sc.CurrentScenario)
    out.PipeIndex = -1;
  return out;
}

void GetPipeOptimizedTextValues(PipeOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& pipeIndexes,
                                OneBased<std::string>& texts, int16_t paramNumber, int16_t rowSelector,
                                bool multiScenario) {
  static constexpr int16_t kTexts[] = {1, 2, 3, 7, 8, 14, 15, 16};
  bool handled = false;
  for (int16_t t : kTexts) handled = handled || t == paramNumber;
  if (!handled) return;
  const RowRange range = Range(ctx, rowSelector, rowCount);
  const std::string na = GetNotApplicableText(ctx.Language);
  const bool optimizing = OptType(ctx) >= 4;
  for (int32_t i = range.First; i <= range.Last; ++i) {
    OptimizedRow r = ResolvePipeOptimizedRow(ctx, rowSelector, i, pipeIndexes, paramNumber, 0, false,
                                             paramNumber == 8 ? false : multiScenario);
    std::string& out = texts[static_cast<std::size_t>(i)];
    if (r.PipeIndex < 1) {
      out = paramNumber == 8 ? na : (r.RowText.empty() ? na : r.RowText);
      continue;
    }
    const CPipe& p = ctx.Pipe(r.PipeIndex);
    const bool opt = p.IsPipeDiscreteOrDependent() && optimizing;
    switch (paramNumber) {
      case 1: out = opt ? p.Material : na; break;
      case 2: out = opt ? p.SolverSize : na; break;
      case 3: out = opt ? p.SolverMaterialType : na; break;
      case 7: out = GetPipeLinkingText(ctx, p.OptimizeFlag, p.LinkData()); break;
      case 8: out = p.Name(); break;
      case 14: out = opt && p.Geometry() == 0 ? StepsText(p.DiaNumDiscreteFromCont) : na; break;
      case 15: out = opt && p.Geometry() == 4 ? StepsText(p.WidthNumDiscreteFromCont) : na; break;
      case 16: out = opt && p.Geometry() == 4 ? StepsText(p.HeightNumDiscreteFromCont) : na; break;
      default: break;
    }
  }
}

void GetPipeOptimizedValues(PipeOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& pipeIndexes,
                            OneBased<double>& values, int16_t paramNumber, const std::string& unitName,
                            int16_t rowSelector, bool convertUnits, bool multiScenario) {
  if (ctx.GscRunActive == 1) return;
  const RowRange range = Range(ctx, rowSelector, rowCount);
  if (range.Last < range.First) return;
  const UnitConverter& u = *ctx.Units;
  const int16_t optType = OptType(ctx);
  auto put = [&](int32_t i, double v) { values[static_cast<std::size_t>(i)] = Finite(v); };
  auto resolve = [&](int32_t i) {
    return ResolvePipeOptimizedRow(ctx, rowSelector, i, pipeIndexes, paramNumber, 0, multiScenario, false);
  };
  const std::string preferredArea =
      ctx.UnitPrefs ? ctx.UnitPrefs->PreferredUnits[UnitFamilyIndex::Area] : std::string("feet2");

  switch (paramNumber) {
    case 4: case 9: case 10: case 11: case 12: case 13: {
      const float f = convertUnits ? u.FeetToLengthFactor(unitName) : 1.0f;
      for (int32_t i = range.First; i <= range.Last; ++i) {
        if (optType < 4) {
          put(i, NA());
          continue;
        }
        OptimizedRow r = resolve(i);
        if (r.PipeIndex < 1) {
          put(i, ByFactor(r.RowValue, f));
          continue;
        }
        const CPipe& p = ctx.Pipe(r.PipeIndex);
        const int16_t geometry = (paramNumber == 4 || paramNumber == 11) ? 0 : 4;
        if (!p.IsPipeDiscreteOrDependent() || p.Geometry() != geometry) {
          put(i, NA());
          continue;
        }
        double ft = 0.0;
        switch (paramNumber) {
          case 4: ft = p.IDFeet(1); break;
          case 9: ft = p.DuctWidthFeet(1); break;
          case 10: ft = p.DuctHeightFeet(1); break;
          case 11: ft = p.ContinuousDiaFt; break;
          case 12: ft = p.ContinuousWidthFt; break;
          default: ft = p.ContinuousHeightFt; break;
        }
        put(i, ByFactor(ft, f));
      }
      return;
    }
    case 5: {
      for (int32_t i = range.First; i <= range.Last; ++i) {
        OptimizedRow r = resolve(i);
        float f = 1.0f;
        if (convertUnits) f = u.SqFeetToAreaFactor(unitName.empty() ? preferredArea : unitName);
        if (r.PipeIndex < 1) {
          put(i, ByFactor(r.RowValue, f));
          continue;
        }
        const CPipe& p = ctx.Pipe(r.PipeIndex);
        if (p.Geometry() == 2) {
          const float toFt2 = u.SqFeetToAreaFactor(p.NonCylinderDimension1Units());
          double ft2 = toFt2 != 0.0f ? p.NonCylinderDimension1() / toFt2 : NA();
          put(i, convertUnits ? ByFactor(ft2, u.SqFeetToAreaFactor(unitName)) : ft2);
        } else if (p.IsPipeDiscreteOrDependent() && optType >= 4) {
          put(i, ByFactor(p.Area(3), f));
        } else {
          put(i, NA());
        }
      }
      return;
    }
    case 6: {
      float f = 1.0f;
      const int32_t category = ctx.Optimization ? ctx.Optimization->ObjectiveCategory() : 10;
      auto& cat = ctx.Catalogues->OptimizedPipeParams;
      if (category == 11) {
        if (convertUnits && ctx.Cost != nullptr && cat.Valid(6)) {
          std::string units = cat[6].Units;
          f = ctx.Cost->GetNonMonetaryUnitFactor(ctx.Optimization->FirstObjectiveCostType(), units);
        }
      } else if (category == 10) {
        if (ctx.UnitPrefs && IsUnitInFamily(*ctx.UnitPrefs, UnitFamilyIndex::Monetary, unitName)) {
          if (convertUnits) f = u.DollarsToMonetaryFactor(unitName);
        } else {
          const std::string preferred =
              ctx.UnitPrefs ? ctx.UnitPrefs->PreferredUnits[UnitFamilyIndex::Monetary] : "U.S. Dollars";
          if (cat.Valid(6)) cat[6].Units = preferred;
          if (convertUnits) f = u.DollarsToMonetaryFactor(preferred);
        }
      }
      for (int32_t i = range.First; i <= range.Last; ++i) {
        if (optType == 0) {
          put(i, NA());
          continue;
        }
        OptimizedRow r = resolve(i);
        if (r.PipeIndex < 1) {
          put(i, ByFactor(r.RowValue, f));
          continue;
        }
        const CPipe& p = ctx.Pipe(r.PipeIndex);
        put(i, p.OptimizeFlag < 1 ? NA() : ByFactor(p.SolverCost, f));
      }
      return;
    }
    default:
      for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
      return;
  }
}

}  // namespace korvi

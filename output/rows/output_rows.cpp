#include "output/rows/output_rows.h"

#include <cmath>
#include <cstdlib>

#include "common/support/sentinels.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

double NotApplicable() { return UndefinedValue(UndefinedKind::NotApplicable); }

bool ReaderOpen(const ResultsFileReader* reader) { return reader != nullptr && reader->FileIsOpen(); }

//! The slot of a live row read from a file: the current scenario's reader
//! when it is open, else the active reader when it is open, else -1.
int32_t SettleLiveSlot(const OutputScenarioSet& scenarios) {
  int32_t slot = FindCurrentScenarioTransientOutput(scenarios);
  if (slot > 0 && !ReaderOpen(scenarios.ReaderAtSlot(slot))) slot = 0;
  if (slot == 0 && !ReaderOpen(scenarios.TransientOutput)) slot = -1;
  return slot;
}

int16_t JunctionNumber(const OutputRowContext& ctx, int16_t index) {
  if (ctx.Junctions == nullptr) return 0;
  const CJctCommon* j = ctx.Junctions->Junction(index);
  return j != nullptr ? j->Number() : 0;
}

}  // namespace

const ResultsFileReader* OutputScenarioSet::ReaderAtSlot(int32_t slot) const {
  if (slot == 0) return TransientOutput;
  if (OutputResultReaders.Valid(slot)) return OutputResultReaders[static_cast<std::size_t>(slot)];
  return nullptr;
}

int16_t OutputScenarioSet::SlotOfShownScenario(int32_t position) const {
  if (!OutputScenarioReaderIndex.Valid(position)) return -1;
  return OutputScenarioReaderIndex[static_cast<std::size_t>(position)];
}

RowSource ResolveRowSource(const OutputScenarioSet& scenarios, int16_t rowSpec, int32_t timeStep,
                           bool fromResultsFile, int16_t requester) {
  RowSource src;
  src.ReadFromFile = fromResultsFile;
  src.TimeStep = timeStep;
  if (scenarios.AnalysisType == 1) {
    if (rowSpec == -1) {
      src.TimeStep = fromResultsFile ? 0 : -1;
    } else {
      src.TimeStep = -1;
      src.ReadFromFile = false;
    }
    return src;
  }
  if (src.TimeStep == -1 && fromResultsFile)
    src.TimeStep = requester == 5 ? scenarios.VisualCurrentStep : scenarios.OutputCurrentStep;
  if (src.TimeStep >= 0) src.ReadFromFile = true;
  return src;
}

RowRange ResolveRowRange(int16_t rowSpec, const CMSOutput* map, int32_t liveCount) {
  RowRange r;
  if (rowSpec >= 1) {
    r.First = r.Last = rowSpec;
  } else if (rowSpec == -1) {
    r.Last = map != nullptr ? map->NumItems() : 0;
  } else {
    r.Last = liveCount;
  }
  return r;
}

RowKind JunctionRowKind(const OutputRowContext& ctx) {
  RowKind k;
  k.TextCatalogue = ctx.Catalogues ? &ctx.Catalogues->JctOutputParams : nullptr;
  return k;
}

namespace {
RowKind TypeKind(int32_t grid, int32_t objType, const OutputParamArray* cat, bool abs) {
  RowKind k;
  k.GridType = grid;
  k.ObjectType = objType;
  k.TextCatalogue = cat;
  k.TypeTable = true;
  k.AbsoluteIndex = abs;
  return k;
}
}  // namespace

RowKind CompressorRowKind(const OutputRowContext& ctx) {
  return TypeKind(OutputGridType::Compressors, ResultsObjectType::Compressor,
                  ctx.Catalogues ? &ctx.Catalogues->CompressorSummaryParams : nullptr, false);
}
RowKind ValveRowKind(const OutputRowContext& ctx) {
  return TypeKind(OutputGridType::Valves, ResultsObjectType::Valve,
                  ctx.Catalogues ? &ctx.Catalogues->ValveSummaryParams : nullptr, true);
}
RowKind HeatExchangerRowKind(const OutputRowContext& ctx) {
  return TypeKind(OutputGridType::HeatExchangers, ResultsObjectType::HeatExchanger,
                  ctx.Catalogues ? &ctx.Catalogues->HexSummaryParams : nullptr, false);
}
RowKind TankRowKind(const OutputRowContext& ctx) {
  return TypeKind(OutputGridType::Tanks, ResultsObjectType::Tank,
                  ctx.Catalogues ? &ctx.Catalogues->TankSummaryParams : nullptr, false);
}
RowKind PipeRowKind(const OutputRowContext& ctx) {
  RowKind k;
  k.GridType = OutputGridType::Pipes;
  k.ObjectType = ResultsObjectType::Pipe;
  k.TextCatalogue = ctx.Catalogues ? &ctx.Catalogues->PipeOutputParams : nullptr;
  return k;
}
RowKind PipeConcentrationRowKind() {
  RowKind k;
  k.GridType = OutputGridType::Pipes;
  k.ObjectType = ResultsObjectType::PipeConcentration;
  k.Concentration = true;
  return k;
}
RowKind JunctionConcentrationRowKind() {
  RowKind k;
  k.GridType = OutputGridType::Junctions;
  k.ObjectType = ResultsObjectType::JunctionConcentration;
  k.Concentration = true;
  return k;
}

ResolvedRow ResolveOutputRow(const OutputRowContext& ctx, const RowKind& kind, int16_t rowSpec, int32_t row,
                             const OneBased<int16_t>* rowList, int16_t paramId, int32_t timeStep, bool readFromFile,
                             int16_t species) {
  ResolvedRow out;
  const OutputScenarioSet& sc = *ctx.Scenarios;
  const CMSOutput* map = ctx.Maps != nullptr ? ctx.Maps->ByGridType(kind.GridType) : nullptr;
  int32_t slot = 0;
  int32_t position = 0;
  int32_t objectIndex = 0;
  bool secondPath = false;
  if (rowSpec == -1) {
    objectIndex = map != nullptr ? map->ObjIndex(row) : 0;
    if (kind.AbsoluteIndex) objectIndex = std::abs(objectIndex);
    slot = map != nullptr ? sc.SlotOfShownScenario(map->MSOutScenIndex(row)) : -1;
    position = kind.TypeTable ? (map != nullptr ? map->ObjTypeIndex(row) : 0) : objectIndex;
  } else if (kind.TypeTable) {
    objectIndex = (rowList != nullptr && rowList->Valid(row)) ? (*rowList)[static_cast<std::size_t>(row)] : 0;
    // The negated row of a three-way valve: its second path, stored as the
    // next object of the valve section.
    secondPath = kind.AbsoluteIndex && objectIndex < 0;
    if (kind.AbsoluteIndex) objectIndex = std::abs(objectIndex);
  } else {
    objectIndex = row;
  }
  if (kind.Concentration && species < 1) objectIndex = 0;
  if (objectIndex < 1 || objectIndex > INT16_MAX) {
    out.StoredValue = NotApplicable();
    out.ObjectIndex = 0;
    return out;
  }
  if (readFromFile) {
    if (rowSpec != -1) {
      slot = SettleLiveSlot(sc);
      if (kind.TypeTable) {
        position = slot >= 0 ? GetTransientObjectIndex(sc, slot, kind.ObjectType,
                                                        JunctionNumber(ctx, static_cast<int16_t>(objectIndex)))
                             : 0;
        if (secondPath && position > 0) ++position;
      } else {
        position = objectIndex;
      }
    }
    out.StoredValue = ReadStoredValue(sc, slot, kind.ObjectType, position, paramId, timeStep,
                                      kind.Concentration ? species : 0);
    out.ObjectIndex = 0;
    return out;
  }
  out.StoredValue = 0.0;
  out.ObjectIndex = static_cast<int16_t>(objectIndex);
  // A multi-scenario row's ObjIndex is a position in its scenario's results
  // file; the live object is the row's current-scenario index.
  if (rowSpec == -1 && map != nullptr && map->CurrentScenarioObjIndex(row) >= 1) {
    int32_t live = map->CurrentScenarioObjIndex(row);
    out.ObjectIndex = static_cast<int16_t>(kind.AbsoluteIndex ? std::abs(live) : live);
  }
  if (rowSpec == -1 && kind.TextCatalogue != nullptr && kind.TextCatalogue->Valid(paramId) &&
      (*kind.TextCatalogue)[static_cast<std::size_t>(paramId)].TextOnlyOutput && map != nullptr &&
      map->ScenIndex(row) != sc.CurrentScenario)
    out.ObjectIndex = -1;
  return out;
}

ResolvedRow ResolveJunctionOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row, int16_t paramId,
                                     int32_t timeStep, bool readFromFile) {
  return ResolveOutputRow(ctx, JunctionRowKind(ctx), rowSpec, row, nullptr, paramId, timeStep, readFromFile);
}
ResolvedRow ResolveCompressorOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                       const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                       bool readFromFile) {
  return ResolveOutputRow(ctx, CompressorRowKind(ctx), rowSpec, row, &rowList, paramId, timeStep, readFromFile);
}
ResolvedRow ResolveValveOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                  const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                  bool readFromFile) {
  return ResolveOutputRow(ctx, ValveRowKind(ctx), rowSpec, row, &rowList, paramId, timeStep, readFromFile);
}
ResolvedRow ResolveHeatExchangerOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                          const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                          bool readFromFile) {
  return ResolveOutputRow(ctx, HeatExchangerRowKind(ctx), rowSpec, row, &rowList, paramId, timeStep, readFromFile);
}
ResolvedRow ResolveTankOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                 const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                 bool readFromFile) {
  return ResolveOutputRow(ctx, TankRowKind(ctx), rowSpec, row, &rowList, paramId, timeStep, readFromFile);
}
ResolvedRow ResolvePipeConcentrationRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row, int16_t paramId,
                                        int16_t speciesPosition, int32_t timeStep, bool readFromFile) {
  return ResolveOutputRow(ctx, PipeConcentrationRowKind(), rowSpec, row, nullptr, paramId, timeStep, readFromFile,
                          GetOutputSpeciesIndex(ctx, speciesPosition));
}
ResolvedRow ResolveJunctionConcentrationRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                            int16_t paramId, int16_t speciesPosition, int32_t timeStep,
                                            bool readFromFile) {
  return ResolveOutputRow(ctx, JunctionConcentrationRowKind(), rowSpec, row, nullptr, paramId, timeStep,
                          readFromFile, GetOutputSpeciesIndex(ctx, speciesPosition));
}

int16_t GetTransientObjectIndex(const OutputScenarioSet& scenarios, int32_t readerSlot, int32_t objectType,
                                int16_t objectNumber) {
  if (readerSlot < 0) return 0;
  const ResultsFileReader* reader = scenarios.ReaderAtSlot(readerSlot);
  if (reader == nullptr) return 0;
  int32_t pos = reader->GetObjIndexFromTag(objectType, objectNumber);
  return pos >= 1 && pos <= INT16_MAX ? static_cast<int16_t>(pos) : 0;
}

int16_t FindCurrentScenarioTransientOutput(const OutputScenarioSet& scenarios) {
  for (std::size_t slot = 1; slot <= scenarios.OutputResultReaders.Count(); ++slot) {
    const ResultsFileReader* r = scenarios.OutputResultReaders[slot];
    if (r != nullptr && r->ScenarioIndexForFile() == scenarios.CurrentScenario) return static_cast<int16_t>(slot);
  }
  return 0;
}

int16_t GetOutputSpeciesIndex(const OutputRowContext& ctx, int16_t speciesPosition) {
  if (ctx.FluidPropertyMethod != 2 && ctx.FluidPropertyMethod != 3) return -1;
  if (!ctx.MixtureSpeciesIds.Valid(speciesPosition)) return -1;
  return ctx.MixtureSpeciesIds[static_cast<std::size_t>(speciesPosition)];
}

int16_t GetStoredStateValue(const OutputRowContext& ctx, int32_t gridType, int32_t row, int16_t paramId,
                            int32_t timeStep) {
  if (timeStep < 0) timeStep = 0;
  if (row == 0 || ctx.Maps == nullptr) return 0;
  const CMSOutput* map = ctx.Maps->ByGridType(gridType);
  if (map == nullptr) return 0;
  int32_t objType = (gridType == OutputGridType::Pipes || gridType == OutputGridType::OptimizedPipes)
                        ? ResultsObjectType::Pipe
                        : ResultsObjectType::Junction;
  int32_t position = map->ObjIndex(row);
  if (gridType == OutputGridType::Valves) position = std::abs(position);
  int32_t slot = ctx.Scenarios->SlotOfShownScenario(map->MSOutScenIndex(row));
  double v = ReadStoredValue(*ctx.Scenarios, slot, objType, position, paramId, timeStep);
  float f = static_cast<float>(v);
  if (!(f > UndefinedValueSingle(UndefinedKind::NoValue, true)) || !std::isfinite(f)) return 0;
  float r = std::nearbyint(f);  // halves to even
  if (r > INT16_MAX || r < INT16_MIN) return 0;
  return static_cast<int16_t>(r);
}

double ReadStoredValue(const OutputScenarioSet& scenarios, int32_t slot, int32_t objectType, int32_t position,
                       int16_t paramId, int32_t timeStep, int16_t species) {
  if (slot < 0 || position < 1) return NotApplicable();
  const ResultsFileReader* reader = scenarios.ReaderAtSlot(slot);
  if (!ReaderOpen(reader)) return NotApplicable();
  return Finite(static_cast<double>(reader->GetSingleValue(objectType, position, paramId, timeStep, species)));
}

bool IsMarker(double v) { return IsUndefined(v); }

double Finite(double v) {
  if (!std::isfinite(v)) return NotApplicable();
  if (IsMarker(v)) {
    // A marker held in single precision is given back exactly.
    for (int kind = 1; kind <= 6; ++kind) {
      const double m = UndefinedValue(kind);
      if (std::fabs(v - m) <= 1e-6 * std::fabs(m)) return m;
    }
  }
  return v;
}

double ByFactor(double v, float factor) {
  if (!std::isfinite(v)) return NotApplicable();
  if (IsMarker(v)) return Finite(v);
  // A factor of 0 comes from a unit whose reference density is not known
  // yet (standard flow units, "S.G. air"): no value can be shown in it.
  if (factor == 0.0f) return NotApplicable();
  return Finite(static_cast<double>(factor) * v);
}

double ByPressure(const UnitConverter& units, double v, bool convert, std::string_view unit) {
  if (!std::isfinite(v)) return NotApplicable();
  if (IsMarker(v)) return Finite(v);
  float s = static_cast<float>(v);
  return Finite(convert ? static_cast<double>(units.ConvertPressure(s, "", unit)) : static_cast<double>(s));
}

double ByTemperature(const UnitConverter& units, double v, bool convert, std::string_view unit) {
  if (!std::isfinite(v)) return NotApplicable();
  if (IsMarker(v)) return Finite(v);
  float s = static_cast<float>(v);
  return Finite(convert ? static_cast<double>(units.ConvertTemperature(s, "", unit)) : static_cast<double>(s));
}

float FactorOnce(const UnitConverter& units, int family, bool convert, std::string_view unit) {
  if (!convert) return 1.0f;
  return units.FromInternalFactor(family, unit);
}

}  // namespace korvi

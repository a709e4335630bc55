#include "output/rows/row_maps.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

namespace {

namespace JctTypeCode {
constexpr int16_t Tank = 2;
constexpr int16_t Valve = 8;
constexpr int16_t ControlValve = 9;
constexpr int16_t CheckValve = 10;
constexpr int16_t HeatExchanger = 15;
constexpr int16_t Compressor = 17;
constexpr int16_t ReliefValve = 21;
constexpr int16_t ThreeWayValve = 27;
}  // namespace JctTypeCode

//! "###0": the digits of the number, no separators.
std::string NumberText(int number) { return std::to_string(number); }

std::string ScenarioLabel(const OutputScenarioSet& sc, int16_t scenario) {
  if (!sc.ScenarioText) return {};
  return sc.ScenarioText(scenario, sc.MSOutputNameFormat != 0);
}

const ResultsFileReader* ShownReader(const OutputScenarioSet& sc, int32_t s) {
  int32_t slot = sc.SlotOfShownScenario(s);
  if (slot < 1) return nullptr;
  return sc.ReaderAtSlot(slot);
}

//! Results-file kind of ObjTypeIndex by table kind; -1 for none.
int32_t TypeKindOf(int32_t gridType) {
  switch (gridType) {
    case OutputGridType::OptimizedPipes: return ResultsObjectType::OptimizedPipe;
    case OutputGridType::Compressors: return ResultsObjectType::Compressor;
    case OutputGridType::HeatExchangers: return ResultsObjectType::HeatExchanger;
    case OutputGridType::Valves: return ResultsObjectType::Valve;
    case OutputGridType::Tanks: return ResultsObjectType::Tank;
    default: return -1;
  }
}

struct MapObject {
  int16_t Index = 0;
  int16_t Number = 0;
  bool ThreeWay = false;
  int16_t Branch2 = 0, Branch3 = 0;
};

class MapBuilder {
 public:
  MapBuilder(CMSOutput& map, const RowMapInputs& in) : map_(map), in_(in), sc_(*in.Scenarios) {}

  void Add(const MapObject& obj) {
    const bool pipeKind = map_.GridType == OutputGridType::Pipes || map_.GridType == OutputGridType::OptimizedPipes;
    const int32_t listKind = pipeKind ? ResultsObjectType::Pipe : ResultsObjectType::Junction;
    const int32_t typeKind = TypeKindOf(map_.GridType);
    if (!sc_.MultiScenario()) {
      int32_t typeIndex = 0;
      if (typeKind >= 0) {
        const ResultsFileReader* r = sc_.ReaderAtSlot(1);
        if (r != nullptr && sc_.OutputResultReaders.Valid(1)) typeIndex = r->GetObjIndexFromTag(typeKind, obj.Number);
      }
      AddRows(obj, obj.Index, sc_.CurrentScenario, 1, std::string(), typeIndex);
      RecordRow(obj);
      return;
    }
    for (int16_t s = 1; s <= sc_.OutputScenarioCount(); ++s) {
      const ResultsFileReader* r = ShownReader(sc_, s);
      if (r == nullptr) continue;
      int32_t pos = r->GetObjIndexFromTag(listKind, obj.Number);
      if (pos < 1) continue;
      int32_t typeIndex = 0;
      if (typeKind >= 0) {
        typeIndex = r->GetObjIndexFromTag(typeKind, obj.Number);
        if (typeIndex < 1) {
          if (map_.GridType == OutputGridType::OptimizedPipes) continue;
          typeIndex = 0;
        }
      }
      const int16_t scen = sc_.OutputScenarioNumbers[static_cast<std::size_t>(s)];
      AddRows(obj, static_cast<int16_t>(std::min<int32_t>(pos, INT16_MAX)), scen, s,
              " - " + ScenarioLabel(sc_, scen), typeIndex);
      if (scen == sc_.CurrentScenario) RecordRow(obj);
    }
  }

 private:
  void AddRows(const MapObject& obj, int16_t objIndex, int16_t scen, int16_t msIndex, const std::string& suffix,
               int32_t typeIndex) {
    if (!obj.ThreeWay) {
      map_.AddGridItem(objIndex, obj.Index, obj.Number, scen, msIndex, NumberText(obj.Number) + suffix, typeIndex);
      return;
    }
    map_.AddGridItem(objIndex, obj.Index, obj.Number, scen, msIndex, BranchLabel(obj.Number, obj.Branch2) + suffix,
                     typeIndex);
    map_.AddGridItem(static_cast<int16_t>(-objIndex), obj.Index, static_cast<int16_t>(-obj.Number), scen, msIndex,
                     BranchLabel(obj.Number, obj.Branch3) + suffix, typeIndex + 1);
  }

  static std::string BranchLabel(int16_t number, int16_t pipeNumber) {
    return NumberText(number) + " [P" + NumberText(std::abs(static_cast<int>(pipeNumber))) + "]";
  }

  void RecordRow(const MapObject& obj) {
    if (map_.GridType == OutputGridType::Pipes) {
      if (CPipe* p = in_.Pipes->Pipe(obj.Index)) p->OutputGridRow = map_.NumItems();
    } else if (map_.GridType == OutputGridType::Junctions) {
      if (CJctCommon* j = in_.Junctions->Junction(obj.Index)) j->OutputGridRow = map_.NumItems();
    }
  }

  CMSOutput& map_;
  const RowMapInputs& in_;
  const OutputScenarioSet& sc_;
};

void BuildValveMap(MapBuilder& b, const RowMapInputs& in) {
  const JunctionCollection& jc = *in.Junctions;
  const int total = jc.JunctionTypeCount(JctTypeCode::Valve) + jc.JunctionTypeCount(JctTypeCode::ReliefValve) +
                    jc.JunctionTypeCount(JctTypeCode::CheckValve) + jc.JunctionTypeCount(JctTypeCode::ControlValve) +
                    jc.JunctionTypeCount(JctTypeCode::ThreeWayValve);
  if (total == 0) return;
  // Group order: valves, control valves, check valves, relief valves, three-way valves.
  const std::array<std::pair<int16_t, bool>, 5> groups{{{JctTypeCode::Valve, in.ValveFlags.Valve},
                                                        {JctTypeCode::ControlValve, in.ValveFlags.ControlValve},
                                                        {JctTypeCode::CheckValve, in.ValveFlags.CheckValve},
                                                        {JctTypeCode::ReliefValve, in.ValveFlags.ReliefValve},
                                                        {JctTypeCode::ThreeWayValve, in.ValveFlags.ThreeWayValve}}};
  for (const auto& [type, listed] : groups) {
    if (!listed) continue;
    for (const int16_t idx : in.JunctionIndexByNumber) {
      const CJctCommon* j = jc.Junction(idx);
      if (j == nullptr || j->ShowInOutput == 0 || j->JctType != type) continue;
      MapObject o{idx, j->Number()};
      if (type == JctTypeCode::ThreeWayValve) {
        o.ThreeWay = true;
        o.Branch2 = j->NumberOfPipes() >= 2 ? j->PipeNumber(2) : 0;
        o.Branch3 = j->NumberOfPipes() >= 3 ? j->PipeNumber(3) : 0;
      }
      b.Add(o);
    }
  }
}

}  // namespace

void BuildNumberSortedIndexLists(RowMapInputs& in) {
  in.PipeIndexByNumber.Clear();
  in.JunctionIndexByNumber.Clear();
  std::vector<std::pair<int16_t, int16_t>> v;
  if (in.Pipes != nullptr) {
    for (int16_t i = 1; i <= in.Pipes->PipeCount(); ++i)
      if (const CPipe* p = in.Pipes->Pipe(i)) v.emplace_back(p->Number(), i);
    std::stable_sort(v.begin(), v.end());
    for (auto& e : v) in.PipeIndexByNumber.Add(e.second);
  }
  v.clear();
  if (in.Junctions != nullptr) {
    for (int16_t i = 1; i <= in.Junctions->JunctionCount(); ++i)
      if (const CJctCommon* j = in.Junctions->Junction(i)) v.emplace_back(j->Number(), i);
    std::stable_sort(v.begin(), v.end());
    for (auto& e : v) in.JunctionIndexByNumber.Add(e.second);
  }
}

void BuildOutputRowMap(CMSOutput& map, const RowMapInputs& in) {
  map.ClearAll();
  if (in.Scenarios == nullptr) return;
  MapBuilder b(map, in);
  switch (map.GridType) {
    case OutputGridType::Pipes:
    case OutputGridType::OptimizedPipes: {
      if (in.Pipes == nullptr) return;
      if (map.GridType == OutputGridType::Pipes)
        for (int16_t i = 1; i <= in.Pipes->PipeCount(); ++i)
          if (CPipe* p = in.Pipes->Pipe(i)) p->OutputGridRow = 0;
      for (const int16_t idx : in.PipeIndexByNumber) {
        const CPipe* p = in.Pipes->Pipe(idx);
        if (p == nullptr || p->ShowInOutput == 0) continue;
        if (map.GridType == OutputGridType::OptimizedPipes && !p->IsPipeDiscreteOrDependent()) continue;
        b.Add(MapObject{idx, p->Number()});
      }
      return;
    }
    case OutputGridType::Junctions:
    case OutputGridType::Compressors:
    case OutputGridType::HeatExchangers:
    case OutputGridType::Tanks: {
      if (in.Junctions == nullptr) return;
      int16_t type = 0;
      if (map.GridType == OutputGridType::Compressors) type = JctTypeCode::Compressor;
      if (map.GridType == OutputGridType::HeatExchangers) type = JctTypeCode::HeatExchanger;
      if (map.GridType == OutputGridType::Tanks) type = JctTypeCode::Tank;
      if (type != 0 && in.Junctions->JunctionTypeCount(type) == 0) return;
      if (map.GridType == OutputGridType::Junctions)
        for (int16_t i = 1; i <= in.Junctions->JunctionCount(); ++i)
          if (CJctCommon* j = in.Junctions->Junction(i)) j->OutputGridRow = 0;
      for (const int16_t idx : in.JunctionIndexByNumber) {
        const CJctCommon* j = in.Junctions->Junction(idx);
        if (j == nullptr || j->ShowInOutput == 0) continue;
        if (type != 0 && j->JctType != type) continue;
        b.Add(MapObject{idx, j->Number()});
      }
      return;
    }
    case OutputGridType::Valves:
      if (in.Junctions != nullptr) BuildValveMap(b, in);
      return;
    default:
      return;
  }
}

void BuildOutputRowMaps(OutputRowMaps& maps, const RowMapInputs& in) {
  for (CMSOutput* m : {&maps.Pipes, &maps.Junctions, &maps.Compressors, &maps.Valves, &maps.HeatExchangers,
                       &maps.Tanks, &maps.OptimizedPipes})
    BuildOutputRowMap(*m, in);
}

}  // namespace korvi

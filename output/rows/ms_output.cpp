#include "output/rows/ms_output.h"

namespace korvi {

void CMSOutput::AddGridItem(int16_t objIndex, int16_t currentScenarioObjIndex, int16_t objTag, int16_t scenIndex,
                            int16_t msOutScenIndex, const std::string& dispText, int32_t objTypeIndex) {
  Row r;
  r.ObjIndex = objIndex;
  r.CurrentScenarioObjIndex = currentScenarioObjIndex;
  r.ObjTag = objTag;
  r.ScenIndex = scenIndex;
  r.MSOutScenIndex = msOutScenIndex;
  r.DispText = dispText;
  r.ObjTypeIndex = objTypeIndex;
  rows_.Add(std::move(r));
}

int32_t CMSOutput::GetRowFromTag(int16_t tag, int16_t scenario) const {
  for (int32_t row = 1; row <= NumItems(); ++row) {
    const Row& r = rows_[Pos(row)];
    if (r.ObjTag == tag && r.ScenIndex == scenario) return row;
  }
  return 0;
}

const CMSOutput* OutputRowMaps::ByGridType(int32_t gridType) const {
  return const_cast<OutputRowMaps*>(this)->ByGridType(gridType);
}

CMSOutput* OutputRowMaps::ByGridType(int32_t gridType) {
  switch (gridType) {
    case OutputGridType::Pipes: return &Pipes;
    case OutputGridType::Junctions: return &Junctions;
    case OutputGridType::Compressors: return &Compressors;
    case OutputGridType::Valves: return &Valves;
    case OutputGridType::HeatExchangers: return &HeatExchangers;
    case OutputGridType::Tanks: return &Tanks;
    case OutputGridType::OptimizedPipes: return &OptimizedPipes;
    default: return nullptr;
  }
}

}  // namespace korvi

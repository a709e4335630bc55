#include "output/junctions/junction_tables_a.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

std::string JunctionTypeTabKey(int16_t jctType) {
  const std::string name = GetJctTypeName(jctType);
  return name.empty() ? std::string() : name + " Table";
}

bool JctParamOutsideOutputTable(int16_t paramId) { return paramId == 31 || paramId == 32; }

std::vector<std::string> JunctionOutputColumnTexts(JunctionTableInputs&, int16_t, int32_t rows, int32_t) {
  return std::vector<std::string>(static_cast<size_t>(rows > 0 ? rows : 0));
}

TableBuildReport BuildJunctionOutputTable(JunctionTableInputs&, int32_t) { return {}; }

void BuildJunctionLossTable(JunctionTableInputs&) {}

void BuildJunctionCompositionTable(JunctionTableInputs&, int32_t) {}

}  // namespace korvi

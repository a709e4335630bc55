#include "output/junctions/junction_text_values.h"

namespace korvi {

void GetJunctionTextOutputValues(const JunctionOutputContext&, OneBased<std::string>&, int16_t, int16_t) {}

std::string GetConnectedPipesText(const JunctionOutputContext&, int16_t) { return {}; }

std::string GetTagDisplayText(std::string_view tags) { return std::string(tags); }

std::string JunctionStatusText(int16_t, bool, std::string_view, const CLanguage*) { return {}; }

}  // namespace korvi

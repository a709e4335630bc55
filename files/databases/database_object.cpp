#include "files/databases/database_object.h"

namespace korvi {

void CDatabaseObject::SetUp(std::string fileName, std::string description, int16_t sourceType, int16_t category,
                            int16_t sectionFlag) {
  fileName_ = std::move(fileName);
  description_ = std::move(description);
  sourceType_ = sourceType;
  category_ = category;
  fields_.fill(sectionFlag);
}

int16_t CDatabaseObject::DBField(int16_t section) const {
  return section >= 1 && section <= DBSection::Count ? fields_[static_cast<size_t>(section - 1)] : 0;
}

void CDatabaseObject::SetDBField(int16_t section, int16_t flag) {
  if (section >= 1 && section <= DBSection::Count) fields_[static_cast<size_t>(section - 1)] = flag;
}

namespace {

struct SectionEntry {
  const char* header;
  const char* name;
};

const SectionEntry kSections[DBSection::Count] = {
    {"[Fluid List]", "Fluids"},
    {"Components", "Components"},
    {"[Pipe Material List]", "Pipe Materials"},
    {"[OUTPUT PREFERENCES]", "Output Control"},
    {"[WORKSPACE PREFERENCES]", "Workspace Preferences"},
    {"[TOOLBOX PREFERENCES]", "Toolbox Preferences"},
    {"[PARAMETER PREFERENCES]", "Parameter Preferences"},
    {"[UNIT PREFERENCES]", "Unit Preferences"},
    {"[MODEL DATA PREFERENCES]", "Model Data Preferences"},
    {"[VISUAL PREFERENCES]", "Visual Report Preferences"},
    {"[COMPONENT COST DATA]", "Junction/Component Costs"},
    {"[PIPE COST DATA]", "Pipe Material Costs"},
    {"[ADDITIONAL LOSS COST DATA]", "Fitting & Losses Costs"},
    {"[COST SCALE TABLES]", "Cost Scale Tables"},
    {"[ENERGY COST DATA]", "Energy Costs"},
    {"[INSULATION DATA]", "Insulation Materials"},
    {"UNDEFINED", ""},
    {"UNDEFINED", ""},
    {"UNDEFINED", ""},
    {"[ADDITIONAL LOSSES]", "Fitting & Losses"},
    {"[GRAPH PREFERENCES]", "Graph Preferences"},
};

}  // namespace

std::string CDatabaseObject::GetDBSectionHeader(int16_t section, bool stripLastCharacter) {
  std::string header =
      section >= 1 && section <= DBSection::Count ? kSections[section - 1].header : std::string("UNDEFINED");
  if (stripLastCharacter && !header.empty()) header.pop_back();
  return header;
}

std::string CDatabaseObject::GetDBListNames(int16_t section) {
  return section >= 1 && section <= DBSection::Count ? kSections[section - 1].name : std::string();
}

}  // namespace korvi

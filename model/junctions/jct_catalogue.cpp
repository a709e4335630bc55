// The junction type catalogue.

#include "model/junctions/jct_catalogue.h"

#include <array>

#include "common/text/not_specified.h"

namespace korvi {

namespace {

struct CatalogueEntry {
  const char* Name;
  int16_t MaxPipes;
  bool HasArray;
};

// Indexed by type number 0..27; an entry with an empty name is no type.
constexpr std::array<CatalogueEntry, 28> kCatalogue = {{
    {"", 0, false},
    {"Branch", 25, true},
    {"Tank", 25, true},
    {"Assigned Flow", 1, true},
    {"Assigned Pressure", 25, true},
    {"Area Change", 2, true},
    {"Bend", 2, true},
    {"Tee or Wye", 3, true},
    {"Valve", 2, true},
    {"Control Valve", 2, true},
    {"Check Valve", 2, true},
    {"Dead End", 1, true},
    {"Orifice", 2, true},
    {"Venturi", 2, true},
    {"Screen", 2, true},
    {"Heat Exchanger", 2, true},
    {"Spray Discharge", 4, true},
    {"Compressor/Fan", 2, true},
    {"", 0, false},
    {"", 0, false},
    {"General Component", 2, true},
    {"Relief Valve", 2, true},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"Separator", 3, false},  // three for the internal kind
    {"Three Way Valve", 3, true},
}};

const CatalogueEntry* Entry(int16_t jctType) {
  if (jctType < 1 || jctType > JctTypeNum::Max) return nullptr;
  return &kCatalogue[static_cast<size_t>(jctType)];
}

}  // namespace

std::string GetJctTypeName(int16_t jctType) {
  const CatalogueEntry* e = Entry(jctType);
  return e != nullptr ? e->Name : "";
}

int16_t GetJctTypeFromName(std::string_view name) {
  const std::string wanted = UpperCase1252(name);
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    if (!JctTypeHasClass(t)) continue;  // an empty name names no type
    if (UpperCase1252(GetJctTypeName(t)) == wanted) return t;
  }
  return 0;
}

bool JctTypeHasClass(int16_t jctType) {
  const CatalogueEntry* e = Entry(jctType);
  return e != nullptr && e->Name[0] != '\0';
}

int16_t JctTypeMaxPipes(int16_t jctType) {
  const CatalogueEntry* e = Entry(jctType);
  return e != nullptr ? e->MaxPipes : 0;
}

bool JctTypeHasArray(int16_t jctType) {
  const CatalogueEntry* e = Entry(jctType);
  return e != nullptr && e->HasArray;
}

bool JctTypeHasThreeSlots(int16_t jctType) {
  return jctType == JctTypeNum::TeeWye || jctType == JctTypeNum::ThreeWayValve;
}

bool IsJctTypeAvailable(int16_t jctType) {
  return (jctType >= 1 && jctType <= 21 && jctType != 18 && jctType != 19) || jctType == JctTypeNum::Separator;
}

const std::vector<int16_t>& AvailableJctTypes() {
  static const std::vector<int16_t> types = [] {
    std::vector<int16_t> t;
    for (int16_t j = 1; j <= JctTypeNum::Max; ++j)
      if (IsJctTypeAvailable(j)) t.push_back(j);
    return t;
  }();
  return types;
}

std::string ComponentSectionHeader(int16_t jctType) {
  switch (jctType) {
    case 1: return "[Branch List]";
    case 2: return "[Tank List]";
    case 3: return "[Flow List]";
    case 4: return "[Pressure List]";
    case 5: return "[Area Change List]";
    case 6: return "[Elbow List]";
    case 7: return "[Tee/Wye List]";
    case 8: return "[Valve List]";
    case 9: return "[Control Valve List]";
    case 10: return "[Check Valve List]";
    case 11: return "[Dead End List]";
    case 12: return "[Orifice List]";
    case 13: return "[Venturi List]";
    case 14: return "[Screen List]";
    case 15: return "[Heat Exchanger List]";
    case 16: return "[Spray Discharge List]";
    case 17: return "[Compressor/Fan List]";
    case 20: return "[General Component List]";
    case 21: return "[Relief Valve List]";
    case 26: return "[Separator List]";
    case 27: return "[Three Way Valve List]";
    default: return {};
  }
}

}  // namespace korvi

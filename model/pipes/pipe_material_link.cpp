// The link of a pipe to the material library by name.

#include "model/pipes/pipe_material_link.h"

#include <algorithm>
#include <cctype>

#include "common/text/not_specified.h"
#include "common/text/sorting.h"
#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipe_library/pipe_library.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool Contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}
}  // namespace

std::string GetScheduleGroupName(std::string_view name) {
  if (StartsWith(name, "STD")) return "STD";
  if (StartsWith(name, "XXS")) return "XXS";
  if (StartsWith(name, "XS") && !Contains(name, "XXS")) return "XS";
  return std::string(name);
}

std::vector<std::string> GetMaterialTypeList(const PipeLibrary& library, std::string_view material, bool collapse) {
  std::vector<std::string> list;
  const CPipeMaterial* m = library.PipeMaterial(library.GetPipeMaterialIndex(material));
  if (!m) return list;
  for (int i = 1; i <= m->NumSizes(); ++i) {
    const CPipeSize* s = m->PipeSize(i);
    for (int16_t j = 1; s && j <= s->NumTypes(); ++j) {
      std::string name = s->PipeType(j)->Name;
      if (collapse) {
        if (Contains(name, "STD"))
          name = "STD";
        else if (Contains(name, "XXS"))
          name = "XXS";
        else if (Contains(name, "XS"))
          name = "XS";
      }
      const std::string u = Upper(name);
      if (std::none_of(list.begin(), list.end(), [&u](const std::string& x) { return Upper(x) == u; }))
        list.push_back(name);
    }
  }
  std::sort(list.begin(), list.end());
  return list;
}

std::string GetMSTIndexKey(const PipeLibrary& library, std::string_view material, std::string_view size,
                           std::string_view type) {
  const int16_t mi = library.GetPipeMaterialIndex(material);
  if (mi == 0) return "None";
  std::string key = "M" + IntegerToText(mi);
  const CPipeMaterial* m = library.PipeMaterial(mi);
  const int16_t si = m ? m->GetSizeIndex(size) : 0;
  if (si == 0) return key;
  key += "S" + IntegerToText(si);
  const MSTIndices idx = library.GetMSTIndices(material, size, type);
  if (idx.Type > 0) key += "T" + IntegerToText(idx.Type);
  return key;
}

void GetPipeCatalogID(const PipeCollection& pipes, int16_t pipeIndex, float& id, std::string& idUnits) {
  id = -1.0f;
  const CPipe* p = pipes.Pipe(pipeIndex);
  const PipeLibrary* lib = pipes.Context().Library;
  if (!p || !lib) return;
  const CPipeType* t = lib->FindPipeType(p->Material, p->Size, p->MaterialType);
  if (!t) return;
  id = t->ID;
  idUnits = t->IDUnits;
}

void GetPipeCatalogDimensions(const PipeCollection& pipes, int16_t pipeIndex, float& dimension1,
                              std::string& dimension1Units, float& dimension2, std::string& dimension2Units,
                              float& id, std::string& idUnits) {
  dimension1 = dimension2 = id = -1.0f;
  const CPipe* p = pipes.Pipe(pipeIndex);
  const PipeLibrary* lib = pipes.Context().Library;
  if (!p || !lib) return;
  const MSTIndices idx = lib->GetMSTIndices(p->Material, p->Size, p->MaterialType);
  if (idx.Material < 1 || idx.Size < 1 || idx.Type < 1) return;
  const CPipeMaterial* m = lib->PipeMaterial(idx.Material);
  if (!m || m->Geometry == 0) return;
  const CPipeType* t = lib->FindPipeType(p->Material, p->Size, p->MaterialType);
  if (!t) return;
  dimension1 = t->NonCylinder1;
  dimension1Units = t->NonCylinder1Units;
  dimension2 = t->NonCylinder2;
  dimension2Units = t->NonCylinder2Units;
  id = t->ID;
  idUnits = t->IDUnits;
}

// ------------------------------------------------------------------ pipe members

std::string CPipe::MST() const {
  if (!IsSpecified(Material)) return Material;
  return Material + " " + Size + " " + MaterialType;
}

std::string CPipe::GetSizeSchedText(bool useShownPassedIn, bool showSize, bool showSched) const {
  if (!useShownPassedIn) {
    showSize = IsTextShownOnWksp(4);
    showSched = IsTextShownOnWksp(8);
  }
  const std::string size = TrimSpaces(ReplaceSubstring(Size, "inch", "\"", true));
  std::string type = MaterialType;
  const size_t paren = type.find('(');
  if (paren != std::string::npos) type = type.substr(0, paren);
  type = type.empty() ? std::string() : TrimSpaces(ReplaceSubstring(type, "schedule", "sch", false));
  if (showSize && showSched) return size + " " + type;
  if (showSize) return size;
  if (showSched) return type;
  return {};
}

void CPipe::CopyMeFromMST(CPipe& o, bool updateArea) {
  SuspendUpdates hold(*this);
  SetID(o.ID());
  SetIDUnits(o.IDUnits());
  SetNonCylinderDimension1(o.NonCylinderDimension1());
  SetNonCylinderDimension1Units(o.NonCylinderDimension1Units());
  SetNonCylinderDimension2(o.NonCylinderDimension2());
  SetNonCylinderDimension2Units(o.NonCylinderDimension2Units());
  Material = o.Material;
  SetGeometry(o.Geometry());
  Size = o.Size;
  MaterialType = o.MaterialType;
  SetPipeSizeRangeName(o.PipeSizeRangeName());
  if (updateArea) {
    hold.Release();
    UpdateFlowGeometry(0, false);
  }
  LoadWallThicknessDefault(0);
}

void CPipe::ChkPipeMSTConsistency(int16_t sourcePipeIndex, int16_t sourcePipeGeom, int16_t& errorFlag,
                                  std::string& errorString) {
  errorFlag = 0;
  errorString.clear();
  if (!ctx_ || !ctx_->Pipes) return;
  const int16_t index = sourcePipeIndex != 0 ? sourcePipeIndex : PipeIndex;
  const int16_t geom = sourcePipeIndex != 0 ? sourcePipeGeom : geometry_;
  float d1 = -1, d2 = -1, dbId = -1;
  std::string u1, u2, idu = idUnits_;
  if (geom == 0) {
    GetPipeCatalogID(*ctx_->Pipes, index, dbId, idu);
  } else {
    GetPipeCatalogDimensions(*ctx_->Pipes, index, d1, u1, d2, u2, dbId, idu);
  }
  if ((geom == 0 && !(dbId > 0)) || (geom != 0 && (!(d1 > 0) || !(d2 > 0)))) {
    if (!IsSpecified(Material) && !IsSpecified(Size) && !IsSpecified(MaterialType)) return;
    errorString = "Pipe " + IntegerToText(number_) + ", error setting '" + Material + " " + Size + " " + MaterialType;
    errorFlag = 1;
    return;
  }
  const UnitConverter* u = ctx_->Units;
  auto take = [&](float dbValue, const std::string& dbUnits, float& value, std::string& units, bool area) {
    if (IsSpecified(dbUnits) && sourcePipeIndex == 0 && IsSpecified(units) && u) {
      const float f = area ? u->AreaToSqFeetFactor(dbUnits) * u->SqFeetToAreaFactor(units)
                           : u->LengthToFeetFactor(dbUnits) * u->FeetToLengthFactor(units);
      value = dbValue * f;
      units = TrimSpaces(units);
    } else {
      value = dbValue;
      units = TrimSpaces(dbUnits);
    }
  };
  if (geom != 0) {
    take(d1, u1, dim1_, dim1Units_, geom == 2);
    take(d2, u2, dim2_, dim2Units_, false);
  }
  take(dbId, idu, id_, idUnits_, false);
}

}  // namespace korvi

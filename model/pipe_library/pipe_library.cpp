#include "model/pipe_library/pipe_library.h"

#include "common/text/not_specified.h"

namespace korvi {

PipeLibrary::PipeLibrary(const DatabaseSourceTypes& databases, const UnitConverter* units) {
  services_.Databases = &databases;
  services_.Units = units;
}

CPipeMaterial* PipeLibrary::PipeMaterial(int16_t i) {
  return PipeMaterials.Valid(i) ? &PipeMaterials[static_cast<size_t>(i)] : nullptr;
}

const CPipeMaterial* PipeLibrary::PipeMaterial(int16_t i) const {
  return PipeMaterials.Valid(i) ? &PipeMaterials[static_cast<size_t>(i)] : nullptr;
}

int16_t PipeLibrary::AppendMaterial(std::string name, int16_t geometry, int16_t sourceDB) {
  CPipeMaterial material(&services_);
  material.Name = std::move(name);
  material.Geometry = geometry;
  material.MSTSourceDBIndex = sourceDB;
  return static_cast<int16_t>(PipeMaterials.Add(std::move(material)));
}

int16_t PipeLibrary::GetPipeMaterialIndex(std::string_view name) const {
  const std::string given = UpperCase1252(name);
  for (size_t i = 1; i <= PipeMaterials.Count(); ++i) {
    if (UpperCase1252(PipeMaterials[i].Name) == given) return static_cast<int16_t>(i);
  }
  return 0;
}

MSTIndices PipeLibrary::GetMSTIndices(std::string_view material, std::string_view size,
                                      std::string_view type) const {
  MSTIndices found;
  const int16_t m = GetPipeMaterialIndex(TrimSpaces(material));
  if (m == 0) return found;
  const CPipeSize* s = nullptr;
  const int16_t si = PipeMaterial(m)->GetSizeIndex(TrimSpaces(size));
  if (si == 0) return found;
  s = PipeMaterial(m)->PipeSize(si);
  const int16_t ti = s->GetTypeIndex(TrimSpaces(type));
  if (ti == 0) return found;
  found.Material = m;
  found.Size = si;
  found.Type = ti;
  return found;
}

const CPipeType* PipeLibrary::FindPipeType(std::string_view material, std::string_view size,
                                           std::string_view type) const {
  const MSTIndices ix = GetMSTIndices(material, size, type);
  if (!ix.Found()) return nullptr;
  return PipeMaterial(ix.Material)->PipeSize(ix.Size)->PipeType(ix.Type);
}

float PipeLibrary::GetMSTInnerDiameterFeet(std::string_view material, std::string_view size,
                                           std::string_view type) const {
  const CPipeType* t = FindPipeType(material, size, type);
  return t ? t->ID * services_.LengthToFeetFactor(t->IDUnits) : 0.0f;
}

float PipeLibrary::GetMSTNonCylinderDim1Feet(std::string_view material, std::string_view size,
                                             std::string_view type) const {
  const CPipeType* t = FindPipeType(material, size, type);
  return t ? t->NonCylinder1 * services_.LengthToFeetFactor(t->NonCylinder1Units) : 0.0f;
}

float PipeLibrary::GetMSTNonCylinderDim2Feet(std::string_view material, std::string_view size,
                                             std::string_view type) const {
  const CPipeType* t = FindPipeType(material, size, type);
  return t ? t->NonCylinder2 * services_.LengthToFeetFactor(t->NonCylinder2Units) : 0.0f;
}

int16_t PipeLibrary::CountMaterialDBLines(int16_t sourceDB) {
  int16_t n = 0;
  for (CPipeMaterial& m : PipeMaterials) n = static_cast<int16_t>(n + m.CountDBLines(sourceDB));
  return n;
}

std::vector<std::string> PipeLibrary::MaterialDBLines(int16_t sourceDB) {
  std::vector<std::string> lines;
  for (CPipeMaterial& m : PipeMaterials) m.PrintAllElements(lines, sourceDB);
  return lines;
}

int32_t PipeLibrary::FindInsulationIndex(std::string_view name) const {
  const std::string given = UpperCase1252(name);
  for (size_t i = 1; i <= Insulations.Count(); ++i) {
    if (UpperCase1252(Insulations[i].Name) == given) return static_cast<int32_t>(i);
  }
  return 0;
}

}  // namespace korvi

#include "model/pipe_library/windows/material_tree_view.h"

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_names.h"

namespace korvi {

std::string MstNodeKey(const MSTIndices& item) {
  if (item.Type > 0) {
    return "t" + std::to_string(item.Type) + " s" + std::to_string(item.Size) + " m" + std::to_string(item.Material);
  }
  if (item.Size > 0) return "s" + std::to_string(item.Size) + " m" + std::to_string(item.Material);
  if (item.Material > 0) return "m" + std::to_string(item.Material);
  return "PipeMaster";
}

MSTIndices ParseMstNodeKey(std::string_view key) {
  MSTIndices item;
  if (key.empty()) return item;
  std::vector<int16_t> numbers;
  size_t start = 0;
  while (start <= key.size()) {
    size_t blank = key.find(' ', start);
    std::string_view field = key.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    numbers.push_back(TextToInteger(RemoveLeftChars(field, 1)));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  auto number = [&](size_t i) -> int16_t { return i < numbers.size() ? numbers[i] : int16_t{0}; };
  switch (key[0]) {
    case 't':
      item.Type = number(0);
      item.Size = number(1);
      item.Material = number(2);
      break;
    case 's':
      item.Size = number(0);
      item.Material = number(1);
      break;
    case 'm':
      item.Material = number(0);
      break;
    default:
      break;
  }
  return item;
}

int16_t MstSelectionLevel(const MSTIndices& item) {
  if (item.Type > 0) return 2;
  if (item.Size > 0) return 1;
  if (item.Material > 0) return 0;
  return -1;
}

int16_t MstImageIndex(int16_t level, int16_t sourceDB) {
  const int16_t s = sourceDB == 1 ? 1 : sourceDB == 2 ? 3 : 2;
  return static_cast<int16_t>(3 * level + s);
}

bool IsEditableSource(const PipeLibraryServices& services, int16_t sourceDB) {
  return services.SourceType(sourceDB) == DBSource::LocalUser;
}

CMstItem* SelectedMstItem(PipeLibrary& library, const MSTIndices& item) {
  CPipeMaterial* m = library.PipeMaterial(item.Material);
  if (!m) return nullptr;
  if (item.Size <= 0) return m;
  CPipeSize* s = m->PipeSize(item.Size);
  if (!s || item.Type <= 0) return s;
  return s->PipeType(item.Type);
}

namespace {

std::string WithUnits(float value, const std::string& units) {
  std::string text = SingleToText(value);
  if (IsSpecified(units)) text += " " + units;
  return text;
}

std::string Dimension(float value, const std::string& units) { return SingleToText(value) + " " + units; }

}  // namespace

std::vector<std::string> MstSummaryLines(const PipeLibrary& library, const MSTIndices& item) {
  std::vector<std::string> lines;
  const CPipeMaterial* m = library.PipeMaterial(item.Material);
  const CPipeSize* s = m && item.Size > 0 ? m->PipeSize(item.Size) : nullptr;
  const CPipeType* t = s && item.Type > 0 ? s->PipeType(item.Type) : nullptr;
  const CMstItem* selected = nullptr;
  if (t) {
    lines.push_back("Diameter= " + Dimension(t->ID, t->IDUnits));
    const int16_t g = t->MaterialGeometry;
    if (g > 0) lines.push_back("Geometry= " + GetPipeGeometryName(g));
    const std::string first = Dimension(t->NonCylinder1, t->NonCylinder1Units);
    const std::string second = Dimension(t->NonCylinder2, t->NonCylinder2Units);
    switch (g) {
      case PipeGeometry::CylindricalAnnulus:
        lines.push_back("Outer ID= " + first);
        lines.push_back("Inner ID= " + second);
        break;
      case PipeGeometry::NoncylindricalPipe:
        lines.push_back("Flow Area= " + first);
        lines.push_back("Wetter Perimeter= " + second);
        break;
      case PipeGeometry::HelicalTube:
        lines.push_back("Coil Diameter= " + first);
        break;
      case PipeGeometry::RectangularDuct:
        lines.push_back("Duct Width= " + first);
        lines.push_back("Duct Height= " + second);
        break;
      default:
        break;
    }
    if (IsSpecified(t->WallThicknessUnits())) {
      lines.push_back("Wall Thickness= " + Dimension(t->WallThickness(), t->WallThicknessUnits()));
    }
    lines.push_back("Material= " + t->MaterialName);
    lines.push_back("Size=     " + t->SizeName);
    lines.push_back("Type=     " + t->Name);
    selected = t;
  } else if (s) {
    if (s->MaterialGeometry > 0) lines.push_back("Geometry= " + GetPipeGeometryName(s->MaterialGeometry));
    lines.push_back("Material= " + s->MaterialName);
    lines.push_back("Size=     " + s->Name);
    lines.push_back("All Types");
    selected = s;
  } else if (m) {
    if (m->Geometry > 0) lines.push_back("Geometry= " + GetPipeGeometryName(m->Geometry));
    lines.push_back("Material= " + m->Name);
    lines.push_back("All Sizes");
    lines.push_back("All Types");
    selected = m;
  } else {
    return {"All Materials", "All Sizes", "All Types"};
  }
  lines.push_back("Number of Friction Data Sets= " + std::to_string(selected->NumFrictionDataSets(-1, -1)));
  lines.push_back("Number of Insulation Data Sets= " + std::to_string(selected->NumInsulationDataSets(-1, -1)));
  return lines;
}

MstCommandCaptions MstCaptions(int16_t level) {
  switch (level) {
    case 0: return {"&New Size...", "R&ename Material...", "&Delete Material..."};
    case 1: return {"&New Type...", "R&ename Size...", "&Delete Size..."};
    case 2: return {"&New Type...", "&Edit Type...", "&Delete Type..."};
    default: return {"&New Material...", "R&ename Material...", "&Delete Material..."};
  }
}

std::vector<DataSetRow> FrictionDataSetRows(const CMstItem& item) {
  std::vector<DataSetRow> rows;
  for (int k = 1; k <= item.NumFrictionDataSets(-1, -1); ++k) {
    DataSetRow row;
    row.Key = "a" + std::to_string(k);
    row.Description = item.FrictionDescription(k);
    row.Kind = GetFrictionModelName(item.FrictionModel(k));
    row.Value = WithUnits(item.FrictionValue(k), item.FrictionValueUnits(k));
    row.Default = row.Description == item.FrictionDataSetDefault() ? "Yes" : "";
    row.Image = MstImageIndex(item.FrictionDataStructureOrigin(k), item.FrictionSourceDBIndex(k));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<DataSetRow> InsulationDataSetRows(const CMstItem& item) {
  std::vector<DataSetRow> rows;
  for (int k = 1; k <= item.NumInsulationDataSets(-1, -1); ++k) {
    DataSetRow row;
    row.Key = "i" + std::to_string(k);
    row.Description = item.InsulationDescription(k);
    row.Kind = item.InsulationDatabase(k);
    row.Value = WithUnits(item.InsulationThickness(k), item.InsulationThicknessUnits(k));
    row.Default = row.Description == item.InsulationDataSetDefault() ? "Yes" : "";
    row.Image = MstImageIndex(item.InsulationDataStructureOrigin(k), item.InsulationSourceDBIndex(k));
    rows.push_back(std::move(row));
  }
  return rows;
}

namespace {

template <typename Assign>
void ForItemAndBelow(PipeLibrary& library, const MSTIndices& item, Assign assign) {
  CPipeMaterial* m = library.PipeMaterial(item.Material);
  if (!m) return;
  auto sizeAndTypes = [&](CPipeSize& s) {
    assign(s);
    for (int t = 1; t <= s.NumTypes(); ++t) assign(*s.PipeType(t));
  };
  if (item.Type > 0) {
    if (CMstItem* t = SelectedMstItem(library, item)) assign(*t);
  } else if (item.Size > 0) {
    if (CPipeSize* s = m->PipeSize(item.Size)) sizeAndTypes(*s);
  } else {
    assign(*m);
    for (int s = 1; s <= m->NumSizes(); ++s) sizeAndTypes(*m->PipeSize(s));
  }
}

}  // namespace

void SetFrictionDefaultForAll(PipeLibrary& library, const MSTIndices& item, const std::string& name) {
  ForItemAndBelow(library, item, [&](CMstItem& i) { i.SetFrictionDataSetDefault(name); });
}

void SetInsulationDefaultForAll(PipeLibrary& library, const MSTIndices& item, const std::string& name) {
  ForItemAndBelow(library, item, [&](CMstItem& i) { i.SetInsulationDataSetDefault(name); });
}

std::string ProposeFrictionDataSetName(const CMstItem& item) {
  const std::string base = "New Friction Data Set";
  std::string candidate = base;
  for (int n = 1; item.IsDuplicateFrictionName(candidate); ++n) candidate = base + " " + std::to_string(n);
  return candidate;
}

std::string DeleteGuardMessage(int16_t level, int16_t sourceType) {
  if (sourceType == DBSource::LocalUser) return std::string();
  static const char* const kLevel[] = {"Material", "Size", "Type"};
  if (level < 0 || level > 2) return std::string();
  const std::string where =
      sourceType == DBSource::Internal ? "a read-only internal QEB database" : "a read-only network database";
  std::string text = std::string("This ") + kLevel[level] + " item is contained in " + where + " and cannot be deleted.";
  if (level == 1) text += " If you proceed with deletion, all Type items that are not read-only will be deleted.";
  if (level == 0) {
    text += " If you proceed with deletion, all Size and Type items that are not read-only will be deleted.";
  }
  return text;
}

std::string DeleteQuestion(int16_t level, std::string_view materialText, std::string_view sizeText,
                           std::string_view typeText) {
  const std::string m(materialText), s(sizeText), t(typeText);
  switch (level) {
    case 2:
      return "Delete the following database item?\r\n\r\nMaterial= " + m + "\r\nSize=     " + s + "\r\nType=     " + t;
    case 1:
      return "Delete the following database items?\r\n\r\nMaterial= " + m + "\r\nSize=     " + s +
             "\r\nType=      All Types that are not read-only";
    default:
      return "Delete the following database items?\r\n\r\nMaterial= " + m +
             "\r\nSize=     All Sizes that are not read-only\r\nType=     All Types that are not read-only";
  }
}

bool DeleteMaterialItems(PipeLibrary& library, int16_t m, int16_t sourceDB) {
  CPipeMaterial* material = library.PipeMaterial(m);
  if (!material) return false;
  for (int16_t s = material->NumSizes(); s >= 1; --s) {
    const std::string name = material->PipeSize(s)->Name;
    material->RemoveSize(name, sourceDB);
  }
  if (material->NumSizes() > 0) return false;
  library.PipeMaterials.RemoveShifting(static_cast<size_t>(m));
  return true;
}

}  // namespace korvi

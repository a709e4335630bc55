#include "model/pipe_library/pipe_material.h"

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/sorting.h"
#include "model/pipe_library/pipe_names.h"
#include "common/files/record_cursor.h"

namespace korvi {

namespace {

std::string EmptyFields(int n) { return std::string(static_cast<size_t>(n), ','); }

//! The line without its first four fields and their separators, so that a
//! caller can put other names in front of the rest.
std::string AfterFourthField(const std::string& line) {
  int16_t status = 0;
  int32_t position = 1;
  SkipFields(line, SepType::Comma, 5, status, position);
  return RemoveLeftChars(line, position - 1);
}

}  // namespace

// ------------------------------------------------------------------ CPipeType

void CPipeType::SetWallThickness(float value) {
  wallThickness_ = value;
  UpdateWallThicknessFeet();
}

void CPipeType::SetWallThicknessUnits(std::string units) {
  wallThicknessUnits_ = std::move(units);
  UpdateWallThicknessFeet();
}

void CPipeType::UpdateWallThicknessFeet() {
  if (!IsSpecified(wallThicknessUnits_)) {
    wallThicknessFeet_ = 0.0f;
    return;
  }
  wallThicknessFeet_ = wallThickness_ * (Services() ? Services()->LengthToFeetFactor(wallThicknessUnits_) : 1.0f);
}

bool CPipeType::LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const {
  level = static_cast<int16_t>((f3.empty() ? 0 : 1) + (f4.empty() ? 0 : 1));
  return true;
}

std::string CPipeType::InsulationDataSetAndDatabaseDefault() const {
  const int16_t j = InsulationDataSetIndex(InsulationDataSetDefault(), -1, false);
  if (j < 1) return InsulationDataSetDefault();
  return InsulationDataSetDefault() + " (" + InsulationDatabase(j) + ")";
}

std::string CPipeType::InsulationComboString() const {
  const int16_t n = NumInsulationDataSets(-1, -1);
  if (n == 0) return std::string();
  std::vector<std::string> entries;
  for (int i = 1; i <= n; ++i) entries.push_back(InsulationDescription(i) + InsulationDatabaseNameAppend(i));
  SortStrings(entries, n);
  std::string out;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += "|";
    out += entries[i];
  }
  return out;
}

std::string CPipeType::BuildData(int16_t buildDB, int16_t originMST) {
  int16_t nf = 0, ni = 0;
  std::string blocks = BuildDataSetBlocks(buildDB, originMST, nf, ni);
  const bool ownDimensions = buildDB == MSTSourceDBIndex && (ID > 0 || IDUnits != "None");
  if (nf == 0 && ni == 0 && !ownDimensions) return std::string();
  std::string line = IntegerToText(MaterialGeometry) + "," + MaterialName + "," + SizeName + "," + Name + "," +
                     SingleToFileText(ID) + "," + IDUnits + "," + SingleToFileText(wallThickness_) + "," +
                     wallThicknessUnits_ + "," + IntegerToText(GetMSTLineFieldCount(MaterialGeometry));
  if (MaterialGeometry != 0) {
    line += "," + SingleToFileText(NonCylinder1) + "," + NonCylinder1Units + "," + SingleToFileText(NonCylinder2) +
            "," + NonCylinder2Units;
  }
  return line + "," + blocks;
}

// ------------------------------------------------------------------ CPipeSize

void CPipeSize::Rename(std::string newName) {
  Name = std::move(newName);
  for (CPipeType& t : types_) t.SizeName = Name;
}

CPipeType* CPipeSize::PipeType(int16_t i) { return types_.Valid(i) ? &types_[static_cast<size_t>(i)] : nullptr; }

const CPipeType* CPipeSize::PipeType(int16_t i) const {
  return types_.Valid(i) ? &types_[static_cast<size_t>(i)] : nullptr;
}

void CPipeSize::SetPipeType(int16_t i, CPipeType type) {
  if (types_.Valid(i)) types_[static_cast<size_t>(i)] = std::move(type);
}

int16_t CPipeSize::AddNewType(std::string_view typeName) {
  // Names that differ only in letter case name one type: the look-ups by
  // name ignore case, so a second such type could never be found.
  const std::string given = UpperCase1252(typeName);
  for (size_t i = 1; i <= types_.Count(); ++i) {
    if (UpperCase1252(types_[i].Name) == given) return static_cast<int16_t>(i);
  }
  CPipeType type(Services());
  type.Name = std::string(typeName);
  type.MaterialName = MaterialName;
  type.SizeName = Name;
  type.MaterialGeometry = MaterialGeometry;
  const auto pos = static_cast<int16_t>(types_.Add(std::move(type)));

  // The new type takes the size's own sets (origin 1) and those the size
  // inherited from its material (origin 0, the line rewritten as a material
  // line), database by database.
  const int16_t count = Services() ? Services()->DatabaseCount() : 0;
  for (int d = 1; d <= count; ++d) {
    CPipeType& t = types_[static_cast<size_t>(pos)];
    std::string sizeLine = BuildData(d, 1);
    std::string materialLine = BuildData(d, 0);
    if (!materialLine.empty()) {
      materialLine = IntegerToText(MaterialGeometry) + "," + MaterialName + ",,," + AfterFourthField(materialLine);
    }
    if (!sizeLine.empty()) t.AddFrictionModels(sizeLine, d);
    if (!materialLine.empty()) t.AddFrictionModels(materialLine, d);
    if (!sizeLine.empty()) t.AddInsulationModels(sizeLine, d);
    if (!materialLine.empty()) t.AddInsulationModels(materialLine, d);
  }
  return pos;
}

void CPipeSize::DeleteType(int16_t i) {
  if (types_.Valid(i)) types_.RemoveShifting(static_cast<size_t>(i));
}

bool CPipeSize::RemoveType(std::string_view typeName, int16_t sourceDB) {
  for (size_t i = 1; i <= types_.Count(); ++i) {
    if (types_[i].Name != typeName) continue;
    if (sourceDB != -1 && types_[i].MSTSourceDBIndex != sourceDB) return false;
    types_.RemoveShifting(i);
    return true;
  }
  return false;
}

int16_t CPipeSize::GetTypeIndex(std::string_view typeName) const {
  const std::string given = UpperCase1252(typeName);
  for (size_t i = 1; i <= types_.Count(); ++i) {
    if (IsScheduleTypeMatch(given, UpperCase1252(types_[i].Name))) return static_cast<int16_t>(i);
  }
  return 0;
}

bool CPipeSize::LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const {
  if (!f4.empty()) return false;
  level = f3.empty() ? 0 : 1;
  return true;
}

void CPipeSize::ForEachChild(const std::function<void(CMstItem&)>& fn) {
  for (CPipeType& t : types_) fn(t);
}

void CPipeSize::SetServicesDeep(const PipeLibraryServices* services) {
  SetServices(services);
  for (CPipeType& t : types_) t.SetServices(services);
}

std::string CPipeSize::BuildData(int16_t buildDB, int16_t originMST) {
  int16_t nf = 0, ni = 0;
  std::string blocks = BuildDataSetBlocks(buildDB, originMST, nf, ni);
  if (nf == 0 && ni == 0) return std::string();
  std::string line = IntegerToText(MaterialGeometry) + "," + MaterialName + "," + Name + EmptyFields(5) + "," +
                     IntegerToText(GetMSTLineFieldCount(MaterialGeometry));
  if (MaterialGeometry != 0) line += EmptyFields(4);
  return line + "," + blocks;
}

// -------------------------------------------------------------- CPipeMaterial

void CPipeMaterial::Rename(std::string newName) {
  Name = std::move(newName);
  for (CPipeSize& s : sizes_) {
    s.MaterialName = Name;
    for (int t = 1; t <= s.NumTypes(); ++t) s.PipeType(t)->MaterialName = Name;
  }
}

CPipeSize* CPipeMaterial::PipeSize(int16_t i) { return sizes_.Valid(i) ? &sizes_[static_cast<size_t>(i)] : nullptr; }

const CPipeSize* CPipeMaterial::PipeSize(int16_t i) const {
  return sizes_.Valid(i) ? &sizes_[static_cast<size_t>(i)] : nullptr;
}

void CPipeMaterial::SetPipeSize(int16_t i, CPipeSize size) {
  if (sizes_.Valid(i)) sizes_[static_cast<size_t>(i)] = std::move(size);
}

int16_t CPipeMaterial::AddNewSize(std::string_view sizeName) {
  // As for types: one size per name, letter case ignored.
  const int16_t existing = GetSizeIndex(sizeName);
  if (existing > 0) return existing;
  CPipeSize size(Services());
  size.Name = std::string(sizeName);
  size.MaterialName = Name;
  size.MaterialGeometry = Geometry;
  const auto pos = static_cast<int16_t>(sizes_.Add(std::move(size)));

  const int16_t count = Services() ? Services()->DatabaseCount() : 0;
  for (int d = 1; d <= count; ++d) {
    std::string line = BuildData(d, -1);
    if (line.empty()) continue;
    CPipeSize& s = sizes_[static_cast<size_t>(pos)];
    s.AddFrictionModels(line, d);
    s.AddInsulationModels(line, d);
  }
  return pos;
}

void CPipeMaterial::DeleteSize(int16_t i) {
  if (sizes_.Valid(i)) sizes_.RemoveShifting(static_cast<size_t>(i));
}

bool CPipeMaterial::RemoveSize(std::string_view sizeName, int16_t sourceDB) {
  for (size_t i = 1; i <= sizes_.Count(); ++i) {
    CPipeSize& s = sizes_[i];
    if (s.Name != sizeName) continue;
    const bool foreign = sourceDB != -1 && s.MSTSourceDBIndex != sourceDB;
    for (int16_t t = s.NumTypes(); t >= 1; --t) {
      const std::string typeName = s.PipeType(t)->Name;
      s.RemoveType(typeName, sourceDB);
    }
    if (foreign) return false;
    sizes_.RemoveShifting(i);
    return true;
  }
  return false;
}

int16_t CPipeMaterial::GetSizeIndex(std::string_view sizeName) const {
  const std::string given = UpperCase1252(sizeName);
  for (size_t i = 1; i <= sizes_.Count(); ++i) {
    if (UpperCase1252(sizes_[i].Name) == given) return static_cast<int16_t>(i);
  }
  return 0;
}

bool CPipeMaterial::LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const {
  if (!f3.empty() || !f4.empty()) return false;
  level = 0;
  return true;
}

void CPipeMaterial::ForEachChild(const std::function<void(CMstItem&)>& fn) {
  for (CPipeSize& s : sizes_) fn(s);
}

void CPipeMaterial::SetServicesDeep(const PipeLibraryServices* services) {
  SetServices(services);
  for (CPipeSize& s : sizes_) s.SetServicesDeep(services);
}

void CPipeMaterial::ParsePhysicalProperties(std::string_view line, int16_t /*sourceDB*/) {
  RecordCursor cursor(line);
  cursor.MoveToField(3);
  if (!cursor.Text().empty() || !cursor.Text().empty()) return;
  cursor.MoveToField(PhysicalPropertyBlockStart(line));
  if (cursor.Position() >= static_cast<int32_t>(line.size())) return;
  cursor.Integer();  // block version
  ParseBlockMerging(cursor);
}

std::string CPipeMaterial::BuildData(int16_t buildDB, int16_t originMST) {
  int16_t nf = 0, ni = 0;
  std::string blocks = BuildDataSetBlocks(buildDB, originMST, nf, ni);
  // A material of this database whose only data are its physical properties
  // still writes its line (on its own level), or the properties would be
  // lost at the next save.
  const bool ownProperties = originMST == MstLevel::Material && buildDB == MSTSourceDBIndex && HasPropertyData();
  if (nf == 0 && ni == 0 && !ownProperties) return std::string();
  std::string line = IntegerToText(Geometry) + "," + Name + EmptyFields(6) + "," +
                     IntegerToText(GetMSTLineFieldCount(Geometry));
  if (Geometry != 0) line += EmptyFields(4);
  return line + "," + blocks + "," + IntegerToText(PropertyVersion()) + "," + BuildBlock();
}

void CPipeMaterial::PrintAllElements(std::vector<std::string>& out, int16_t sourceDB) {
  auto put = [&](std::string line) {
    if (!line.empty()) out.push_back(std::move(line));
  };
  put(BuildData(sourceDB, 0));
  for (CPipeSize& s : sizes_) put(s.BuildData(sourceDB, 1));
  for (CPipeSize& s : sizes_) {
    for (int t = 1; t <= s.NumTypes(); ++t) put(s.PipeType(t)->BuildData(sourceDB, 2));
  }
}

int16_t CPipeMaterial::CountDBLines(int16_t sourceDB) {
  std::vector<std::string> lines;
  PrintAllElements(lines, sourceDB);
  return static_cast<int16_t>(lines.size());
}

}  // namespace korvi

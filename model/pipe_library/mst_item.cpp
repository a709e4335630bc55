#include "model/pipe_library/mst_item.h"

#include <stdexcept>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/files/record_cursor.h"

namespace korvi {

namespace {

int16_t Count16(size_t n) { return static_cast<int16_t>(n); }

//! Size and type names (fields 3 and 4) of a record line, trimmed.
void LineNames(std::string_view line, std::string& f3, std::string& f4) {
  RecordCursor cursor(line);
  cursor.MoveToField(3);
  f3 = cursor.Text();
  f4 = cursor.Text();
}

}  // namespace

int InsulationBlockStart(std::string_view line) {
  RecordCursor cursor(line);
  cursor.MoveToField(9);
  int f = cursor.Integer();
  cursor.MoveToField(f + 1);
  int m = cursor.Integer();
  return f + 2 + 4 * m;
}

int PhysicalPropertyBlockStart(std::string_view line) {
  int e = InsulationBlockStart(line);
  RecordCursor cursor(line);
  cursor.MoveToField(e + 2);
  int c = cursor.Integer();
  return e + 3 + 4 * c;
}

void CMstItem::SetServices(const PipeLibraryServices* services) { services_ = services; }

const FrictionDataSet& CMstItem::Friction(int16_t i) const {
  if (!friction_.Valid(i)) throw std::out_of_range("friction data set position " + std::to_string(i));
  return friction_[static_cast<size_t>(i)];
}

const InsulationDataSet& CMstItem::Insulation(int16_t i) const {
  if (!insulation_.Valid(i)) throw std::out_of_range("insulation data set position " + std::to_string(i));
  return insulation_[static_cast<size_t>(i)];
}

// ------------------------------------------------------------------ friction

int16_t CMstItem::FrictionDataSetIndex(std::string_view name, int16_t sourceDB) const {
  for (size_t i = 1; i <= friction_.Count(); ++i) {
    const FrictionDataSet& s = friction_[i];
    if (s.Description == name && (sourceDB < 0 || s.SourceDBIndex == sourceDB)) return Count16(i);
  }
  return 0;
}

bool CMstItem::IsDuplicateFrictionName(std::string_view name) const { return FrictionDataSetIndex(name, -1) != 0; }

int16_t CMstItem::NumFrictionDataSets(int16_t sourceDB, int16_t origin) const {
  if (sourceDB < 0) return Count16(friction_.Count());
  int16_t n = 0;
  for (const FrictionDataSet& s : friction_) {
    if (s.SourceDBIndex == sourceDB && (origin == -1 || s.Origin == origin)) ++n;
  }
  return n;
}

void CMstItem::AddFrictionModels(std::string_view line, int16_t sourceDB) {
  std::string f3, f4;
  LineNames(line, f3, f4);
  int16_t level = 0;
  if (!LineLevel(f3, f4, level)) return;

  RecordCursor cursor(line);
  cursor.MoveToField(9);
  int f = cursor.Integer();
  cursor.MoveToField(f);
  std::string candidate = cursor.Text();
  int16_t n = cursor.Integer();
  for (int16_t g = 0; g < n; ++g) {
    FrictionDataSet s;
    s.Description = cursor.Text();
    if (cursor.Status() == 1) break;  // the line holds fewer groups than it says
    s.Model = cursor.Integer();
    s.Value = cursor.Single();
    s.ValueUnits = cursor.Text();
    if (FrictionDataSetExists(s.Description, -1)) continue;
    s.SourceDBIndex = sourceDB;
    s.Origin = level;
    friction_.Add(std::move(s));
  }
  UpdateFrictionDataSetDefault(candidate, level);
  ForEachChild([&](CMstItem& child) { child.AddFrictionModels(line, sourceDB); });
}

bool CMstItem::CandidateWins(int16_t iD, int16_t iC, bool sameKindRule, int16_t level, int16_t heldLevel,
                             bool friction) const {
  if (iD == 0) return true;
  const int16_t dbD = friction ? friction_[static_cast<size_t>(iD)].SourceDBIndex
                               : insulation_[static_cast<size_t>(iD)].SourceDBIndex;
  const int16_t dbC = friction ? friction_[static_cast<size_t>(iC)].SourceDBIndex
                               : insulation_[static_cast<size_t>(iC)].SourceDBIndex;
  const int16_t kD = services_ ? services_->SourceType(dbD) : 0;
  const int16_t kC = services_ ? services_->SourceType(dbC) : 0;
  if (kC == kD) return sameKindRule && heldLevel < level;
  if (kC == DBSource::LocalUser) return true;
  if (kD == DBSource::LocalUser || kC < DBSource::SharedExternal) return false;
  return dbC > dbD;
}

void CMstItem::UpdateFrictionDataSetDefault(const std::string& candidate, int16_t level) {
  // Sizes and types remember the level their default came from, so that a
  // deeper line of the same kind of database overrides an inherited default.
  const bool keepsLevel = DataStructureLevel() != 0;
  std::string& d = frictionDefault_;
  auto takeFirst = [&] {
    if (friction_.Count() > 0) {
      d = friction_[1].Description;
      if (keepsLevel) frictionDefaultOrigin_ = std::to_string(friction_[1].Origin);
    }
  };
  auto takeCandidate = [&] {
    d = candidate;
    if (keepsLevel) frictionDefaultOrigin_ = std::to_string(level);
  };
  if (d.empty() && candidate.empty()) {
    takeFirst();
  } else if (d.empty()) {
    if (FrictionDataSetExists(candidate, -1)) {
      takeCandidate();
    } else {
      takeFirst();
    }
  } else if (!candidate.empty() && FrictionDataSetExists(candidate, -1)) {
    const int16_t iD = FrictionDataSetIndex(d, -1);
    const int16_t iC = FrictionDataSetIndex(candidate, -1);
    const int16_t held = static_cast<int16_t>(TextToInteger(frictionDefaultOrigin_));
    if (CandidateWins(iD, iC, keepsLevel, level, held, true)) takeCandidate();
  }
}

bool CMstItem::ModifyFrictionDataSet(std::string_view oldName, std::string_view newName, float value,
                                     std::string_view units, int16_t model) {
  const int16_t i = FrictionDataSetIndex(oldName, -1);
  if (i == 0) return false;
  if (newName != oldName && IsDuplicateFrictionName(newName)) return false;
  FrictionDataSet& s = friction_[static_cast<size_t>(i)];
  s.Description = std::string(newName);
  if (oldName == frictionDefault_) frictionDefault_ = std::string(newName);
  s.Value = value;
  s.ValueUnits = std::string(units);
  s.Model = model;
  ForEachChild([&](CMstItem& child) { child.ModifyFrictionDataSet(oldName, newName, value, units, model); });
  return true;
}

bool CMstItem::RemoveFrictionDataSet(std::string_view name, int16_t sourceDB) {
  const int16_t i = FrictionDataSetIndex(name, sourceDB);
  if (i == 0 || (sourceDB != -1 && friction_[static_cast<size_t>(i)].SourceDBIndex != sourceDB)) return false;
  friction_.RemoveShifting(static_cast<size_t>(i));
  bool all = true;
  ForEachChild([&](CMstItem& child) {
    if (!child.RemoveFrictionDataSet(name, sourceDB)) all = false;
  });
  return all;
}

// ---------------------------------------------------------------- insulation

int16_t CMstItem::InsulationDataSetIndex(std::string_view name, int16_t sourceDB, bool withMaterialName) const {
  for (size_t i = 1; i <= insulation_.Count(); ++i) {
    const InsulationDataSet& s = insulation_[i];
    if (sourceDB >= 0 && s.SourceDBIndex != sourceDB) continue;
    if (withMaterialName ? (s.Description + " (" + s.Database + ")") == name : s.Description == name) {
      return Count16(i);
    }
  }
  return 0;
}

bool CMstItem::IsDuplicateInsulationName(std::string_view name) const {
  return InsulationDataSetIndex(name, -1, false) != 0;
}

int16_t CMstItem::NumInsulationDataSets(int16_t sourceDB, int16_t origin) const {
  if (sourceDB < 0) return Count16(insulation_.Count());
  int16_t n = 0;
  for (const InsulationDataSet& s : insulation_) {
    if (s.SourceDBIndex == sourceDB && (origin == -1 || s.Origin == origin)) ++n;
  }
  return n;
}

std::string CMstItem::InsulationDatabaseNameAppend(int16_t i) const {
  return " (" + Insulation(i).Database + ")";
}

void CMstItem::UpdateInsulationThicknessFeet(int16_t i) {
  InsulationDataSet& s = insulation_[static_cast<size_t>(i)];
  if (!IsSpecified(s.ThicknessUnits)) {
    s.ThicknessFeet = 0.0f;
  } else {
    s.ThicknessFeet = s.Thickness * (services_ ? services_->LengthToFeetFactor(s.ThicknessUnits) : 1.0f);
  }
}

void CMstItem::AddInsulationModels(std::string_view line, int16_t sourceDB) {
  std::string f3, f4;
  LineNames(line, f3, f4);
  int16_t level = 0;
  if (!LineLevel(f3, f4, level)) return;

  RecordCursor cursor(line);
  cursor.MoveToField(InsulationBlockStart(line));
  cursor.Integer();  // insulation block version
  std::string candidate = cursor.Text();
  int16_t n = cursor.Integer();
  for (int16_t g = 0; g < n; ++g) {
    InsulationDataSet s;
    s.Description = cursor.Text();
    if (cursor.Status() == 1) break;
    s.Database = cursor.Text();
    s.Thickness = cursor.Single();
    s.ThicknessUnits = cursor.Text();
    if (InsulationDataSetExists(s.Description, -1)) continue;
    s.SourceDBIndex = sourceDB;
    s.Origin = level;
    insulation_.Add(std::move(s));
    UpdateInsulationThicknessFeet(Count16(insulation_.Count()));
  }
  UpdateInsulationDataSetDefault(candidate);
  ForEachChild([&](CMstItem& child) { child.AddInsulationModels(line, sourceDB); });
}

void CMstItem::UpdateInsulationDataSetDefault(const std::string& candidate) {
  std::string& d = insulationDefault_;
  auto takeFirst = [&] {
    if (insulation_.Count() > 0) d = insulation_[1].Description;
  };
  if (d.empty() && candidate.empty()) {
    takeFirst();
  } else if (d.empty()) {
    if (InsulationDataSetExists(candidate, -1)) {
      d = candidate;
    } else {
      takeFirst();
    }
  } else if (!candidate.empty() && InsulationDataSetExists(candidate, -1)) {
    const int16_t iD = InsulationDataSetIndex(d, -1, false);
    const int16_t iC = InsulationDataSetIndex(candidate, -1, false);
    if (CandidateWins(iD, iC, false, 0, 0, false)) d = candidate;
  }
}

bool CMstItem::ModifyInsulationDataSet(std::string_view oldName, std::string_view newName, float thickness,
                                       std::string_view units, std::string_view material) {
  const int16_t i = InsulationDataSetIndex(oldName, -1, false);
  if (i == 0) return false;
  if (newName != oldName && IsDuplicateInsulationName(newName)) return false;
  InsulationDataSet& s = insulation_[static_cast<size_t>(i)];
  s.Description = std::string(newName);
  if (oldName == insulationDefault_) insulationDefault_ = std::string(newName);
  s.Thickness = thickness;
  s.ThicknessUnits = std::string(units);
  UpdateInsulationThicknessFeet(i);
  s.Database = std::string(material);
  ForEachChild(
      [&](CMstItem& child) { child.ModifyInsulationDataSet(oldName, newName, thickness, units, material); });
  return true;
}

bool CMstItem::RemoveInsulationDataSet(std::string_view name, int16_t sourceDB) {
  const int16_t i = InsulationDataSetIndex(name, sourceDB, false);
  if (i == 0 || (sourceDB != -1 && insulation_[static_cast<size_t>(i)].SourceDBIndex != sourceDB)) return false;
  insulation_.RemoveShifting(static_cast<size_t>(i));
  bool all = true;
  ForEachChild([&](CMstItem& child) {
    if (!child.RemoveInsulationDataSet(name, sourceDB)) all = false;
  });
  return all;
}

// ------------------------------------------------------------- record blocks

std::string CMstItem::BuildDataSetBlocks(int16_t buildDB, int16_t origin, int16_t& nf, int16_t& ni) const {
  auto included = [&](int16_t db, int16_t org) {
    return (buildDB == -1 || db == buildDB) && (origin == -1 || org == origin);
  };
  std::string groups;
  nf = 0;
  for (const FrictionDataSet& s : friction_) {
    if (!included(s.SourceDBIndex, s.Origin)) continue;
    ++nf;
    groups += "," + s.Description + "," + IntegerToText(s.Model) + "," + SingleToFileText(s.Value) + "," +
              s.ValueUnits;
  }
  std::string out = StandardizeDecimalPoint(frictionDefault_) + "," + IntegerToText(nf) + groups;

  groups.clear();
  ni = 0;
  for (const InsulationDataSet& s : insulation_) {
    if (!included(s.SourceDBIndex, s.Origin)) continue;
    ++ni;
    groups += "," + s.Description + "," + s.Database + "," + SingleToFileText(s.Thickness) + "," +
              s.ThicknessUnits;
  }
  out += "," + IntegerToText(InsulationVersion()) + "," + StandardizeDecimalPoint(insulationDefault_) + "," +
         IntegerToText(ni) + groups;
  return out;
}

}  // namespace korvi

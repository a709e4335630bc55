#include "files/databases/database_object.h"

#include <algorithm>

#include "common/files/atomic_write.h"
#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"

namespace korvi {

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

constexpr int32_t kComma = 0;
constexpr const char* kPumpListHeader = "[Pump List]";

bool Valid(int16_t section) { return section >= 1 && section <= DBSection::Count; }
size_t Slot(int16_t section) { return static_cast<size_t>(section - 1); }

//! The file's lines; empty when it cannot be read.
bool ReadAllLines(const std::string& path, std::vector<std::string>& lines) {
  TextInputFile file;
  if (IsNotSpecified(path) || !OpenDatabaseFile(file, path)) return false;
  while (!file.AtEnd()) lines.push_back(file.ReadLine());
  return true;
}

bool HasWholeLine(const std::vector<std::string>& lines, const std::string& header) {
  const std::string upper = UpperCase1252(header);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return UpperCase1252(TrimSpaces(l)) == upper; });
}

//! Reads the next comma field; false when the text has ended (the value is
//! then left as it was).
bool NextField(std::string_view text, int32_t& pos, std::string& field) {
  int16_t status = 0;
  std::string value;
  GetNextField(text, pos, kComma, value, status, true);
  if (status == 1 || status == 2) return false;
  field = status == -1 ? std::string() : value;
  return true;
}

bool NextInteger(std::string_view text, int32_t& pos, int16_t& value) {
  std::string field;
  if (!NextField(text, pos, field)) return false;
  value = TextToInteger(field);
  return true;
}

}  // namespace

// ================================================================ the object

CDatabaseObject::CDatabaseObject() {
  fields_.fill(0);
  temp_.fill(0);
  multipliers_.fill(1.0f);
  scaleFlags_.fill(0);
}

void CDatabaseObject::SetUp(std::string fileName, std::string description, int16_t sourceType, int16_t category,
                            int16_t sectionFlag) {
  fileName_ = std::move(fileName);
  description_ = std::move(description);
  sourceType_ = sourceType;
  category_ = category;
  fields_.fill(sectionFlag);
  temp_ = fields_;
}

int16_t CDatabaseObject::DBField(int16_t section) const { return Valid(section) ? fields_[Slot(section)] : 0; }

void CDatabaseObject::SetDBField(int16_t section, int16_t flag) {
  if (Valid(section)) fields_[Slot(section)] = flag;
}

int16_t CDatabaseObject::NumberOfFieldsConnectedOrInactive() const {
  return static_cast<int16_t>(std::count_if(fields_.begin(), fields_.end(), [](int16_t f) {
    return f == DBFlag::Connected || f == DBFlag::Inactive;
  }));
}

int16_t CDatabaseObject::GetTempField(int16_t section) const { return Valid(section) ? temp_[Slot(section)] : 0; }

bool CDatabaseObject::IsItemsSection(int16_t section) {
  switch (section) {
    case 1: case 2: case 3: case 11: case 12: case 13: case 14: case 16: case 20: return true;
    default: return false;
  }
}

bool CDatabaseObject::SetTempField(int16_t section, int16_t setting) {
  if (Valid(section) && temp_[Slot(section)] >= 0) temp_[Slot(section)] = setting;
  return setting == 1 && !IsItemsSection(section);
}

void CDatabaseObject::InitTempFields() { temp_ = fields_; }

bool CDatabaseObject::TransferTempFields() {
  const bool changed = temp_ != fields_;
  fields_ = temp_;
  return changed;
}

std::string CDatabaseObject::GetDBSectionHeader(int16_t section, bool stripLastCharacter) {
  std::string header = Valid(section) ? kSections[Slot(section)].header : std::string("UNDEFINED");
  if (stripLastCharacter && !header.empty()) header.pop_back();
  return header;
}

std::string CDatabaseObject::GetDBListNames(int16_t section) {
  return Valid(section) ? kSections[Slot(section)].name : std::string();
}

std::string CDatabaseObject::GetCategoryHeader(int16_t category) {
  switch (category) {
    case 1: return "[ENGINEERING DATABASES]";
    case 2: return "[COST DATABASES]";
    case 5: return "[ENERGY COST DATABASES]";
    default: return {};
  }
}

int16_t CDatabaseObject::GetEngFieldFromCost(int16_t costSection) {
  switch (costSection) {
    case 11: return 2;
    case 12: return 3;
    case 13: return 20;
    default: return 0;
  }
}

std::vector<std::pair<std::string, int32_t>> CDatabaseObject::FillDBSections(int16_t flag,
                                                                              const std::string& fileName,
                                                                              bool showComponentTypes) const {
  std::vector<std::pair<std::string, int32_t>> items;
  auto addRange = [&](int16_t from, int16_t to) {
    for (int16_t s = from; s <= to; ++s) items.emplace_back(GetDBListNames(s), s);
  };
  const std::string file = fileName.empty() ? fileName_ : fileName;
  if (flag == -1 && IsNotSpecified(file)) flag = 0;
  switch (flag) {
    case -2:
      for (int16_t s = 1; s <= DBSection::Count; ++s)
        if (s != DBSection::CostScaleTables && DBField(s) >= 0) items.emplace_back(GetDBListNames(s), s);
      break;
    case -1: {
      std::vector<std::string> lines;
      ReadAllLines(file, lines);
      for (int16_t s = 1; s <= DBSection::Count; ++s) {
        if (s == DBSection::Components) {
          bool any = false;
          for (int16_t t : AvailableJctTypes()) {
            if (!HasWholeLine(lines, ComponentSectionHeader(t))) continue;
            any = true;
            if (showComponentTypes) items.emplace_back("Components - " + ComponentSectionHeader(t), 200 + t);
          }
          if (any && !showComponentTypes) items.emplace_back(GetDBListNames(s), s);
        } else if (HasWholeLine(lines, GetDBSectionHeader(s))) {
          items.emplace_back(GetDBListNames(s), s);
        }
      }
      break;
    }
    case 0: addRange(1, 10); break;
    case 1: addRange(4, 10); break;
    case 2: addRange(11, 21); break;
    default: break;
  }
  return items;
}

float CDatabaseObject::UserCostMultiplier(int16_t index) const {
  return index >= 1 && index <= 10 ? multipliers_[static_cast<size_t>(index - 1)] : 1.0f;
}

void CDatabaseObject::SetUserCostMultiplier(int16_t index, float value) {
  if (index >= 1 && index <= 10) multipliers_[static_cast<size_t>(index - 1)] = value;
}

int16_t CDatabaseObject::ScaleTableFlag(int16_t tableType) const {
  if (tableType == 3) return scaleFlags_[0];
  if (tableType == 4) return scaleFlags_[1];
  return 1;
}

void CDatabaseObject::SetScaleTableFlag(int16_t tableType, int16_t value) {
  if (tableType == 3) scaleFlags_[0] = value;
  if (tableType == 4) scaleFlags_[1] = value;
}

// ================================================================ info string

void CDatabaseObject::ParseDBInfo(std::string_view info, const std::string& fileName,
                                  const DatabaseFileFinder& findFile) {
  fields_.fill(DBFlag::Absent);
  std::string storedFile = "None";
  std::string storedParentFile = "None";
  if (info.find(',') == std::string_view::npos) {
    // The oldest form: a fixed 15-character prefix, then the description.
    description_ = TrimSpaces(info.size() > 15 ? info.substr(15) : std::string_view());
    category_ = DBCategoryCode::Engineering;
    sourceType_ = DBSourceCode::SharedList;
    parentDesc_ = "None";
    parentFileName_ = "None";
  } else {
    int32_t pos = 1;
    int16_t pairs = 0;
    NextInteger(info, pos, pairs);
    if (pairs < 0) {
      DBDeletedFlag = true;
      pairs = 0;
    }
    for (int16_t p = 0; p < pairs; ++p) {
      int16_t section = 0, flag = 0;
      NextInteger(info, pos, section);
      NextInteger(info, pos, flag);
      if (Valid(section)) fields_[Slot(section)] = flag;
    }
    NextField(info, pos, description_);
    NextInteger(info, pos, category_);
    NextInteger(info, pos, sourceType_);
    NextField(info, pos, parentDesc_);
    NextField(info, pos, storedFile);
    NextField(info, pos, storedParentFile);
    if (storedFile.empty()) storedFile = "None";
    if (storedParentFile.empty()) storedParentFile = "None";
    if (IsNotSpecified(parentDesc_)) {
      parentFileName_ = "None";
    } else {
      parentFileName_ = findFile ? findFile(parentDesc_) : std::string("None");
      if (IsNotSpecified(parentFileName_)) parentFileName_ = storedParentFile;
    }
    if (category_ == DBCategoryCode::Cost) {
      int16_t m = 0;
      if (NextInteger(info, pos, m) && m > 0) {
        multipliers_.fill(0.0f);
        for (int16_t i = 1; i <= m; ++i) {
          std::string field;
          if (!NextField(info, pos, field)) break;
          if (i <= 10) multipliers_[static_cast<size_t>(i - 1)] = TextToSingle(field);
        }
      }
      int16_t k = 0;
      if (NextInteger(info, pos, k) && k > 0) {
        scaleFlags_.fill(0);
        for (int16_t i = 1; i <= k; ++i) {
          int16_t v = 0;
          if (!NextInteger(info, pos, v)) break;
          if (i <= 2) scaleFlags_[static_cast<size_t>(i - 1)] = v;
        }
      }
    }
  }
  if (!fileName.empty()) {
    fileName_ = fileName;
    ScanDBFileSections();
  } else {
    fileName_ = storedFile;
  }
}

std::string CDatabaseObject::BuildDBString() const {
  std::string s = IntegerToText(NumberOfFieldsConnectedOrInactive());
  for (int16_t sec = 1; sec <= DBSection::Count; ++sec) {
    const int16_t f = DBField(sec);
    if (f == DBFlag::Connected || f == DBFlag::Inactive) s += "," + IntegerToText(sec) + "," + IntegerToText(f);
  }
  s += "," + TrimSpaces(description_) + "," + IntegerToText(category_) + "," + IntegerToText(sourceType_) + "," +
       TrimSpaces(parentDesc_) + "," + GetFileNameFromPath(fileName_) + "," + GetFileNameFromPath(parentFileName_);
  if (category_ == DBCategoryCode::Cost) {
    s += ",10";
    for (float m : multipliers_) s += "," + SingleToFileText(m);
    s += ",2";
    for (int16_t f : scaleFlags_) s += "," + IntegerToText(f);
  }
  return s;
}

void CDatabaseObject::ScanDBFileSections() {
  if (IsNotSpecified(fileName_)) {
    fields_.fill(DBFlag::Absent);
    return;
  }
  std::vector<std::string> lines;
  if (!ReadAllLines(fileName_, lines)) return;

  // A component section of an older file is still headed "[Pump List]":
  // the file takes the present header (through a temporary file renamed into
  // place).  A file that cannot be rewritten is scanned as it stands, its
  // pump list counting as the compressor section.
  bool hasPumpList = false;
  for (std::string& line : lines) {
    if (line.find(kPumpListHeader) != std::string::npos) {
      hasPumpList = true;
      line = ComponentSectionHeader(17);
    }
  }
  if (hasPumpList) {
    AtomicFileWriter writer(fileName_);
    if (writer.IsOpen()) {
      for (const std::string& line : lines) writer.WriteLine(line);
      writer.Commit();
    }
  }

  auto mark = [&](int16_t section) {
    if (fields_[Slot(section)] == DBFlag::Absent) fields_[Slot(section)] = DBFlag::Present;
  };
  for (const std::string& line : lines) {
    if (line.empty() || line[0] != '[') continue;
    const std::string upper = UpperCase1252(line);
    const std::string trimmedUpper = UpperCase1252(TrimSpaces(line));
    for (int16_t s = 1; s <= DBSection::Count; ++s) {
      if (s == DBSection::Components) {
        const bool found = std::any_of(AvailableJctTypes().begin(), AvailableJctTypes().end(), [&](int16_t t) {
          return upper.find(UpperCase1252(ComponentSectionHeader(t))) != std::string::npos;
        });
        if (found) mark(s);
        continue;
      }
      if (trimmedUpper == UpperCase1252(GetDBSectionHeader(s))) {
        mark(s);
        break;
      }
    }
  }
}

std::string CDatabaseObject::CheckDBFileName(const DatabaseFileFinder& findFile) {
  if (IsSpecified(fileName_) && GetDBFileDescription(fileName_) == description_) return fileName_;
  std::string found = findFile ? findFile(description_) : std::string();
  fileName_ = found.empty() ? std::string("None") : found;
  return fileName_;
}

bool CDatabaseObject::IsValidDBFile(std::string_view applicationTitle) const {
  if (std::any_of(fields_.begin(), fields_.end(), [](int16_t f) { return f != DBFlag::Absent; })) return true;
  if (UpperCase1252(description_) == UpperCase1252(applicationTitle) + " LOCAL USER DATABASE") return true;
  if (IsNotSpecified(fileName_)) return false;
  TextInputFile file;
  if (!OpenDatabaseFile(file, fileName_)) return false;
  if (file.AtEnd()) return true;
  file.ReadLine();
  if (file.AtEnd()) return true;
  const std::string second = file.ReadLine();
  return TrimSpaces(second).empty() && file.AtEnd();
}

}  // namespace korvi

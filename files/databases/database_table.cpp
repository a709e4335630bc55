#include "files/databases/database_table.h"

#include <filesystem>

#include "common/files/atomic_write.h"
#include "common/files/file_paths.h"
#include "common/text/not_specified.h"
#include "files/databases/database_directory.h"
#include "files/databases/database_file.h"

namespace korvi {

namespace {

constexpr const char* kVozirDescription = "Vozir Cost Information";

//! Creates a missing default database holding one title line.
void CreateWhenMissing(const std::string& path, const std::string& title) {
  if (path.empty() || FileExists(path)) return;
  AtomicFileWriter writer(path);
  if (!writer.IsOpen()) return;
  writer.WriteLine(title);
  writer.Commit();
}

}  // namespace

int16_t DatabaseTable::DBSourceType(int16_t position) const {
  const CDatabaseObject* db = Database(position);
  return db ? db->DBSourceType() : 0;
}

const CDatabaseObject* DatabaseTable::Database(int16_t position) const {
  return Databases.Valid(position) ? &Databases[static_cast<size_t>(position)] : nullptr;
}

CDatabaseObject* DatabaseTable::Database(int16_t position) {
  return Databases.Valid(position) ? &Databases[static_cast<size_t>(position)] : nullptr;
}

std::string DatabaseTable::FileOf(int16_t position) const {
  const CDatabaseObject* db = Database(position);
  return db ? db->FileName() : std::string();
}

int16_t DatabaseTable::Add(CDatabaseObject db) { return static_cast<int16_t>(Databases.Add(std::move(db))); }

void DatabaseTable::SetupDefaultDBConnections(std::string_view applicationTitle) {
  Databases.Clear();
  if (!InternalDBFile.empty() && !FileExists(InternalDBFile)) InternalDBFileWasMissing = true;
  auto addDefault = [&](const std::string& path, const std::string& title, int16_t sourceType) {
    CreateWhenMissing(path, title);
    const std::string description = GetDBFileDescription(path);
    const std::string info = "5,2,1,1,1,3,1,16,1,20,1," + description + ",1," + std::to_string(sourceType) + ",None";
    CDatabaseObject db;
    db.ParseDBInfo(info, path, Finder());
    Add(std::move(db));
  };
  addDefault(InternalDBFile, kInternalDatabaseTitle, DBSourceCode::Internal);
  addDefault(LocalUserDataFile, UpperCase1252(applicationTitle) + " LOCAL USER DATABASE", DBSourceCode::LocalUser);
  DefaultDatabaseCount = DatabaseCount();
}

int16_t DatabaseTable::GetDBIndexFromDescription(std::string_view description) const {
  const std::string given = UpperCase1252(description);
  for (size_t i = 1; i <= Databases.Count(); ++i) {
    if (UpperCase1252(Databases[i].Description()) == given) return static_cast<int16_t>(i);
  }
  return 0;
}

std::string DatabaseTable::FindDBFileFromDescription(std::string_view description) const {
  const std::string wanted = UpperCase1252(TrimSpaces(description));
  for (size_t i = 1; i <= Databases.Count(); ++i) {
    const CDatabaseObject& db = Databases[i];
    if (UpperCase1252(db.Description()) == wanted && UpperCase1252(db.FileName()) != "NONE") return db.FileName();
  }
  if (wanted == UpperCase1252(kVozirDescription)) {
    const std::string vozir = VozirOutputFile ? VozirOutputFile() : std::string();
    return IsSpecified(vozir) ? vozir : std::string("None");
  }
  for (const std::string* dir : {&DatabaseLibFile, &LocalDBConnectFile}) {
    if (dir->empty() || !FileExists(*dir)) continue;
    for (int16_t category : {DBCategoryCode::Engineering, DBCategoryCode::Cost, DBCategoryCode::EnergyCost}) {
      const auto entries = ReadDirectoryCategory(*dir, CDatabaseObject::GetCategoryHeader(category));
      if (!entries) continue;
      for (const std::string& entry : *entries) {
        std::string file = category == DBCategoryCode::Cost ? TrimSpaces(GetFirstCommaField(entry)) : entry;
        file = ResolveDirectoryEntry(*this, file);
        if (UpperCase1252(TrimSpaces(GetDBFileDescription(file))) == wanted) return TrimSpaces(file);
      }
    }
  }
  return "None";
}

bool DatabaseTable::IsDBDescriptionAvailable(std::string_view description) const {
  return IsSpecified(FindDBFileFromDescription(description));
}

std::string DatabaseTable::GetDBDescriptionFromFileName(std::string_view fileName) const {
  const std::string wanted = UpperCase1252(fileName);
  for (size_t i = 1; i <= Databases.Count(); ++i)
    if (UpperCase1252(Databases[i].FileName()) == wanted) return Databases[i].Description();
  return {};
}

bool DatabaseTable::RemoveDatabaseObject(std::string_view description) {
  const int16_t i = GetDBIndexFromDescription(description);
  if (i == 0) return false;
  Databases.RemoveShifting(static_cast<size_t>(i));
  return true;
}

DatabaseFileFinder DatabaseTable::Finder() const {
  return [this](std::string_view description) { return FindDBFileFromDescription(description); };
}

}  // namespace korvi

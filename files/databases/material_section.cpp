#include "files/databases/material_section.h"

#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "common/files/record_cursor.h"

namespace korvi {

void RebuildDatabaseIndexes(DatabaseContext& ctx) {
  if (ctx.RebuildIndexes) {
    ctx.RebuildIndexes();
    return;
  }
  ReadMaterialList(ctx);
  ReadInsulationNames(ctx);
}

namespace {

//! A value and its units as a line gives them, kept when the line ends early.
struct Dimension {
  float value = 0;
  std::string units;
};

void ReadDimension(RecordCursor& cursor, Dimension& d) {
  float v = cursor.Single();
  if (cursor.Status() == 1) return;
  d.value = v;
  std::string u = cursor.Text();
  if (cursor.Status() != 1) d.units = u;
}

//! True when a type should take a line's dimension: the line's value is
//! positive and the type holds no positive value with real units.
bool TakesDimension(float lineValue, float held, const std::string& heldUnits) {
  return lineValue > 0 && (held <= 0 || UpperCase1252(heldUnits) == "NONE");
}

}  // namespace

void ParseMaterialDBLine(PipeLibrary& library, std::string_view line, int16_t sourceDB) {
  RecordCursor cursor(line);
  const int16_t geometry = cursor.Integer();
  const std::string materialName = cursor.Text();
  const std::string sizeName = cursor.Text();
  const std::string typeName = cursor.Text();
  if (materialName.empty()) return;

  const PipeLibraryServices& services = library.Services();
  int16_t m = library.GetPipeMaterialIndex(materialName);
  if (m == 0) {
    m = library.AppendMaterial(materialName, geometry, sourceDB);
  } else {
    CPipeMaterial& existing = *library.PipeMaterial(m);
    if (services.SourceType(sourceDB) == DBSource::SharedExternal &&
        services.SourceType(existing.MSTSourceDBIndex) == DBSource::LocalUser) {
      existing.MSTSourceDBIndex = sourceDB;
    }
  }
  CPipeMaterial& material = *library.PipeMaterial(m);

  if (!typeName.empty()) {
    CPipeSize& size = *material.PipeSize(material.AddNewSize(sizeName));
    Dimension id{0, ""}, wall{0, "None"}, dim1{0, "None"}, dim2{0, "None"};
    ReadDimension(cursor, id);
    ReadDimension(cursor, wall);
    if (geometry != 0) {
      cursor.Integer();  // field 9, the friction block position
      ReadDimension(cursor, dim1);
      ReadDimension(cursor, dim2);
    }
    CPipeType& type = *size.PipeType(size.AddNewType(typeName));
    if (size.MSTSourceDBIndex < 0) size.MSTSourceDBIndex = sourceDB;
    if (TakesDimension(id.value, type.ID, type.IDUnits)) {
      type.ID = id.value;
      type.IDUnits = id.units;
    }
    if (TakesDimension(wall.value, type.WallThickness(), type.WallThicknessUnits())) {
      type.SetWallThicknessUnits(wall.units);
      type.SetWallThickness(wall.value);
    }
    if (TakesDimension(dim1.value, type.NonCylinder1, type.NonCylinder1Units)) {
      type.NonCylinder1 = dim1.value;
      type.NonCylinder1Units = dim1.units;
    }
    if (TakesDimension(dim2.value, type.NonCylinder2, type.NonCylinder2Units)) {
      type.NonCylinder2 = dim2.value;
      type.NonCylinder2Units = dim2.units;
    }
    type.AddFrictionModels(line, sourceDB);
    type.AddInsulationModels(line, sourceDB);
    if (type.MSTSourceDBIndex < 0) type.MSTSourceDBIndex = sourceDB;
  } else if (!sizeName.empty()) {
    CPipeSize& size = *material.PipeSize(material.AddNewSize(sizeName));
    size.AddFrictionModels(line, sourceDB);
    size.AddInsulationModels(line, sourceDB);
    if (size.MSTSourceDBIndex < 0) size.MSTSourceDBIndex = sourceDB;
  } else {
    material.AddFrictionModels(line, sourceDB);
    material.AddInsulationModels(line, sourceDB);
    material.ParsePhysicalProperties(line, sourceDB);
    if (material.MSTSourceDBIndex < 0) material.MSTSourceDBIndex = sourceDB;
  }
}

void ReadMaterialList(DatabaseContext& ctx) {
  ctx.Library.ClearPipeMaterialTable();
  const std::string header = CDatabaseObject::GetDBSectionHeader(DBSection::PipeMaterials);
  for (int d = 1; d <= ctx.Table.DatabaseCount(); ++d) {
    const CDatabaseObject& db = *ctx.Table.Database(d);
    if (!db.IsDBFieldConnected(DBSection::PipeMaterials)) continue;
    TextInputFile file;
    if (!OpenDatabaseFile(file, db.FileName())) continue;
    int16_t count = 0;
    if (!FindSectionCount(file, header, count) || count <= 0) continue;
    for (const std::string& line : ReadSectionLines(file, count)) ParseMaterialDBLine(ctx.Library, line, d);
  }
}

bool AddPipeMaterialToDatabase(DatabaseContext& ctx) {
  std::string error;
  const CDatabaseObject* db = ctx.Table.Database(LocalUserDatabasePosition);
  if (!db) {
    error = "No local user database is connected.";
  } else {
    const std::vector<std::string> lines = ctx.Library.MaterialDBLines(LocalUserDatabasePosition);
    if (ReplaceDatabaseSection(db->FileName(), CDatabaseObject::GetDBSectionHeader(DBSection::PipeMaterials),
                               lines, error)) {
      if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
      return true;
    }
  }
  RebuildDatabaseIndexes(ctx);
  ShowMessage(ctx.App, "Error adding custom pipe material to database:\r\n\r\n" + error, msg::Exclamation);
  return false;
}

}  // namespace korvi

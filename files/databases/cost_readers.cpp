#include "files/databases/cost_readers.h"

#include "common/files/file_paths.h"
#include "files/databases/database_object.h"
#include "files/databases/database_table.h"

namespace korvi {

std::vector<CostSource> CostSourcesFor(const DatabaseTable& table, CostLibrary library) {
  std::vector<CostSource> out;
  for (int16_t d = 1; d <= table.DatabaseCount(); ++d) {
    const CDatabaseObject* db = table.Database(d);
    if (db == nullptr) continue;
    const int16_t c = db->DBCategory();
    const bool cost = c == DBCategoryCode::Cost || c == DBCategoryCode::MeansCost;
    bool qualifies = false;
    switch (library) {
      case CostLibrary::EnergyCosts:
        qualifies = db->IsDBFieldConnected(DBSection::EnergyCosts) && c == DBCategoryCode::EnergyCost;
        break;
      case CostLibrary::PipeMaterialCosts: qualifies = db->IsDBFieldConnected(DBSection::PipeCosts); break;
      case CostLibrary::ComponentCosts: qualifies = db->IsDBFieldConnected(DBSection::ComponentCosts); break;
      case CostLibrary::AddLossCosts: qualifies = db->IsDBFieldConnected(DBSection::AddLossCosts) && cost; break;
      case CostLibrary::CostScaleTables: qualifies = cost || c == DBCategoryCode::EnergyCost; break;
      case CostLibrary::GlobalMultipliers: qualifies = c == DBCategoryCode::Cost; break;
    }
    if (!qualifies || !FileExists(db->FileName())) continue;
    out.push_back({d, db->FileName(), c, c == DBCategoryCode::MeansCost});
  }
  return out;
}

void ReadCostDatabases(const DatabaseTable& table, CostLibrarySink& sink) {
  for (CostLibrary library : {CostLibrary::EnergyCosts, CostLibrary::PipeMaterialCosts, CostLibrary::ComponentCosts,
                              CostLibrary::AddLossCosts, CostLibrary::CostScaleTables, CostLibrary::GlobalMultipliers}) {
    if (library != CostLibrary::GlobalMultipliers) sink.Clear(library);
    for (const CostSource& source : CostSourcesFor(table, library)) sink.Read(library, source);
  }
}

}  // namespace korvi

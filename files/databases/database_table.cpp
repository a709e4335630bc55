#include "files/databases/database_table.h"

#include "common/text/not_specified.h"

namespace korvi {

int16_t DatabaseTable::DBSourceType(int16_t position) const {
  const CDatabaseObject* db = Database(position);
  return db ? db->DBSourceType() : 0;
}

const CDatabaseObject* DatabaseTable::Database(int16_t position) const {
  return Databases.Valid(position) ? &Databases[static_cast<size_t>(position)] : nullptr;
}

int16_t DatabaseTable::Add(CDatabaseObject db) { return static_cast<int16_t>(Databases.Add(std::move(db))); }

int16_t DatabaseTable::GetDBIndexFromDescription(std::string_view description) const {
  const std::string given = UpperCase1252(description);
  for (size_t i = 1; i <= Databases.Count(); ++i) {
    if (UpperCase1252(Databases[i].Description()) == given) return static_cast<int16_t>(i);
  }
  return 0;
}

}  // namespace korvi

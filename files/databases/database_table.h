#pragma once
//! \brief The connected-database table (Databases, entries 1 to
//! DatabaseCount()) in connection order, and the paths of the internal and
//! local user databases.  After the default set-up entry 1 is the internal
//! database and entry 2 the local user database.  Readers merge the
//! databases in table order, so a lower position wins.
//!
//! It is the view of the table that the pipe library reads (source types).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/containers/one_based.h"
#include "files/databases/database_object.h"
#include "model/database_source_types.h"

namespace korvi {

class DatabaseTable : public DatabaseSourceTypes {
 public:
  OneBased<CDatabaseObject> Databases;

  //! Full path of the internal database (Korvi4.dat).
  std::string InternalDBFile;
  //! Full path of the local user database (Krv_User4.DAT).
  std::string LocalUserDataFile;

  int16_t DatabaseCount() const override { return static_cast<int16_t>(Databases.Count()); }
  int16_t DBSourceType(int16_t position) const override;

  //! The entry at a position; nullptr outside 1 to the count.
  const CDatabaseObject* Database(int16_t position) const;
  //! Appends a connection; its position.
  int16_t Add(CDatabaseObject db);
  //! Position of the first connection whose description equals \p description
  //! ignoring case; 0 when none.
  int16_t GetDBIndexFromDescription(std::string_view description) const;
};

}  // namespace korvi

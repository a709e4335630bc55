#pragma once
//! \brief What the pipe material and insulation libraries need to know of the
//! connected-database table: how many databases are connected and the source
//! type of each position.
//!
//! The table itself (CDatabaseObject entries, files/databases/) implements
//! this view; the libraries only read it.  Source types: 1 internal
//! (read-only), 2 local user (editable), 3 shared external (read-only),
//! 4 user-listed external.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace korvi {

namespace DBSource {
inline constexpr int16_t Internal = 1;
inline constexpr int16_t LocalUser = 2;
inline constexpr int16_t SharedExternal = 3;
inline constexpr int16_t UserExternal = 4;
inline constexpr int16_t ModelFile = 5;
}  // namespace DBSource

//! Position of the local user database in the connected table after the
//! default set-up (the internal database is position 1).
inline constexpr int16_t LocalUserDatabasePosition = 2;

class DatabaseSourceTypes {
 public:
  virtual ~DatabaseSourceTypes() = default;
  //! Number of connected databases (positions 1 to the count).
  virtual int16_t DatabaseCount() const = 0;
  //! Source type of the database at \p position; 0 for a position outside
  //! 1 to DatabaseCount().
  virtual int16_t DBSourceType(int16_t position) const = 0;
};

//! A fixed list of source types, for private lists and tests.
class FixedDatabaseSourceTypes : public DatabaseSourceTypes {
 public:
  FixedDatabaseSourceTypes() = default;
  FixedDatabaseSourceTypes(std::initializer_list<int16_t> types) : types_(types) {}
  int16_t DatabaseCount() const override { return static_cast<int16_t>(types_.size()); }
  int16_t DBSourceType(int16_t position) const override {
    return position >= 1 && position <= DatabaseCount() ? types_[static_cast<size_t>(position - 1)] : 0;
  }
  void Add(int16_t sourceType) { types_.push_back(sourceType); }

 private:
  std::vector<int16_t> types_;
};

}  // namespace korvi

#pragma once
//! \brief The user's default connections and the connections a scenario
//! stores, as lists of database info strings, and the least the settings
//! file must offer for them (the settings subsystem implements
//! DatabaseConnectionSettings; SettingsFileConnections is a plain
//! implementation over the "[Database Connections]" section of a file).

#include <optional>
#include <string>
#include <vector>

namespace korvi {

class DatabaseTable;

//! The "[Database Connections]" section of the settings file: "Number of
//! Databases= n" and keys "Database1" .. "Databasen" holding info strings.
class DatabaseConnectionSettings {
 public:
  virtual ~DatabaseConnectionSettings() = default;
  //! The stored info strings; nullopt when the section is missing or empty.
  virtual std::optional<std::vector<std::string>> ReadConnectionStrings() const = 0;
  //! Replaces the section; false with \p error (the file kept) on failure.
  virtual bool WriteConnectionStrings(const std::vector<std::string>& infos, std::string& error) = 0;
};

//! The section in a settings file of the given path, rewritten through a
//! temporary file: the lines up to the header are kept, the old section's
//! lines (up to the next "[" line) replaced, the rest kept.
class SettingsFileConnections : public DatabaseConnectionSettings {
 public:
  explicit SettingsFileConnections(std::string path) : path_(std::move(path)) {}
  std::optional<std::vector<std::string>> ReadConnectionStrings() const override;
  bool WriteConnectionStrings(const std::vector<std::string>& infos, std::string& error) override;

 private:
  std::string path_;
};

//! The info strings of the connections after the default ones, engineering
//! first, then cost (categories 2 and 3), then energy cost; the Vozir cost
//! information (category 4) is not stored.
std::vector<std::string> BuildConnectionStrings(const DatabaseTable& table);

//! Resets \p table to the default connections and connects each stored
//! connection whose database is found by its description (a Vozir
//! connection takes the current Vozir file).  Returns the descriptions of
//! the connections that could not be made (no file for the description, or
//! a cost database whose parent database has no file).
std::vector<std::string> ConnectStoredDatabases(DatabaseTable& table, const std::vector<std::string>& infos,
                                                const std::string& applicationTitle);

//! The user's defaults: the stored connections, or the defaults alone when
//! the settings have none.  Returns what could not be connected.
std::vector<std::string> ReadDefaultConnections(DatabaseTable& table, const DatabaseConnectionSettings& settings,
                                                const std::string& applicationTitle);

}  // namespace korvi

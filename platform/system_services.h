#pragma once
//! \class korvi::SystemServices
//! \brief What the program asks of the operating system outside windows: its
//! application-data folders, the values of its installation (kept in a
//! settings file of the program's own, under a root key and a key path),
//! the user and computer names, and the working folder.
//!
//! Nothing here changes the process's current folder: code builds full paths
//! and passes them explicitly.  XdgSystemServices answers from the XDG base
//! directories; FixedSystemServices (headless) answers with given values.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvi {

//! Root keys of installation values; only their names matter to the settings
//! file, which keeps each value under its root key's name.
namespace regroot {
inline constexpr uint32_t ClassesRoot = 0x80000000u;
inline constexpr uint32_t CurrentUser = 0x80000001u;
inline constexpr uint32_t LocalMachine = 0x80000002u;
inline constexpr uint32_t Users = 0x80000003u;
}  // namespace regroot

//! The section name a root key and subkey path take in the installation
//! settings file: "HKEY_LOCAL_MACHINE\SOFTWARE\...".  Unknown roots give "".
std::string InstallationSectionName(uint32_t rootKey, std::string_view subkey);

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  //! The user's roaming application data (settings follow the user).
  virtual std::filesystem::path UserAppDataFolder() const = 0;
  //! The user's machine-local application data.
  virtual std::filesystem::path LocalAppDataFolder() const = 0;
  //! Application data shared by every user of the machine.
  virtual std::filesystem::path CommonAppDataFolder() const = 0;

  //! An installation value by root key, subkey path and value name; text
  //! values come back as written, number values as signed decimal text;
  //! nullopt when there is none.
  virtual std::optional<std::string> ReadInstallationValue(uint32_t rootKey, std::string_view subkey,
                                                           std::string_view name) const = 0;

  virtual std::string UserName() const = 0;
  virtual std::string ComputerName() const = 0;

  //! The process's working folder (read only; never changed by the program).
  virtual std::filesystem::path WorkingFolder() const;
};

//! The installation settings file: INI-style, sections named by
//! InstallationSectionName, lines "name=value".  A value "dword:<n>" is a
//! 32-bit number (given back as signed decimal text); any other value is text.
//! Lines may end in CR LF or LF; "#" and ";" start comments.
class InstallationSettings {
 public:
  InstallationSettings() = default;
  //! Reads \p file; a missing or unreadable file gives no values.
  static InstallationSettings Load(const std::filesystem::path& file);
  static InstallationSettings Parse(std::string_view content);

  std::optional<std::string> Value(uint32_t rootKey, std::string_view subkey,
                                   std::string_view name) const;
  void Set(uint32_t rootKey, std::string_view subkey, std::string_view name, std::string value);

 private:
  // key: lower-cased section + '\n' + lower-cased name (names ignore case).
  std::map<std::string, std::string> values_;
};

//! System services on Linux: folders by the XDG base directory rules
//! (user: $XDG_CONFIG_HOME or ~/.config; local: $XDG_DATA_HOME or
//! ~/.local/share; common: the first entry of $XDG_DATA_DIRS or
//! /usr/local/share), installation values from the given settings file.
class XdgSystemServices : public SystemServices {
 public:
  using EnvLookup = std::function<std::optional<std::string>(std::string_view)>;

  //! \p env reads environment variables (defaults to the process's).
  explicit XdgSystemServices(std::filesystem::path installationFile = {}, EnvLookup env = {});

  std::filesystem::path UserAppDataFolder() const override;
  std::filesystem::path LocalAppDataFolder() const override;
  std::filesystem::path CommonAppDataFolder() const override;
  std::optional<std::string> ReadInstallationValue(uint32_t rootKey, std::string_view subkey,
                                                   std::string_view name) const override;
  std::string UserName() const override;
  std::string ComputerName() const override;

 private:
  std::filesystem::path Home() const;
  std::optional<std::string> Env(std::string_view name) const;

  EnvLookup env_;
  InstallationSettings installation_;
};

}  // namespace korvi

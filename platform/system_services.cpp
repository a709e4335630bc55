#include "platform/system_services.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace korvi {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string RootName(uint32_t root) {
  switch (root) {
    case regroot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case regroot::CurrentUser: return "HKEY_CURRENT_USER";
    case regroot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case regroot::Users: return "HKEY_USERS";
    default: return {};
  }
}

std::string MapKey(std::string_view section, std::string_view name) {
  return Lower(section) + '\n' + Lower(name);
}

}  // namespace

std::string InstallationSectionName(uint32_t rootKey, std::string_view subkey) {
  std::string root = RootName(rootKey);
  if (root.empty()) return {};
  while (!subkey.empty() && subkey.front() == '\\') subkey.remove_prefix(1);
  while (!subkey.empty() && subkey.back() == '\\') subkey.remove_suffix(1);
  if (subkey.empty()) return root;
  return root + "\\" + std::string(subkey);
}

std::filesystem::path SystemServices::WorkingFolder() const {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : p;
}

InstallationSettings InstallationSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str());
}

InstallationSettings InstallationSettings::Parse(std::string_view content) {
  InstallationSettings out;
  std::string section;
  std::size_t pos = 0;
  while (pos <= content.size()) {
    std::size_t eol = content.find('\n', pos);
    if (eol == std::string_view::npos) eol = content.size();
    std::string_view line = Trim(content.substr(pos, eol - pos));
    pos = eol + 1;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = std::string(Trim(line.substr(1, line.size() - 2)));
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || section.empty()) continue;
    std::string_view name = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.size() >= 6 && Lower(value.substr(0, 6)) == "dword:") {
      // A 32-bit number: given back as signed decimal text.  Hex ("0x...")
      // and decimal are accepted.
      std::string digits(Trim(value.substr(6)));
      char* end = nullptr;
      long long v = std::strtoll(digits.c_str(), &end, 0);
      if (digits.empty() || *end != '\0') continue;
      out.values_[MapKey(section, name)] = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(v)));
      continue;
    }
    out.values_[MapKey(section, name)] = std::string(value);
  }
  return out;
}

std::optional<std::string> InstallationSettings::Value(uint32_t rootKey, std::string_view subkey,
                                                       std::string_view name) const {
  std::string section = InstallationSectionName(rootKey, subkey);
  if (section.empty()) return std::nullopt;
  auto it = values_.find(MapKey(section, name));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void InstallationSettings::Set(uint32_t rootKey, std::string_view subkey, std::string_view name,
                               std::string value) {
  std::string section = InstallationSectionName(rootKey, subkey);
  if (section.empty()) return;
  values_[MapKey(section, name)] = std::move(value);
}

XdgSystemServices::XdgSystemServices(std::filesystem::path installationFile, EnvLookup env)
    : env_(std::move(env)) {
  if (!installationFile.empty()) installation_ = InstallationSettings::Load(installationFile);
}

std::optional<std::string> XdgSystemServices::Env(std::string_view name) const {
  if (env_) return env_(name);
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

std::filesystem::path XdgSystemServices::Home() const {
  auto h = Env("HOME");
  if (h && !h->empty()) return *h;
  return "/tmp";
}

namespace {
// The XDG rules ignore empty and relative values.
bool UsableDir(const std::optional<std::string>& v) { return v && !v->empty() && v->front() == '/'; }
}  // namespace

std::filesystem::path XdgSystemServices::UserAppDataFolder() const {
  auto v = Env("XDG_CONFIG_HOME");
  return UsableDir(v) ? std::filesystem::path(*v) : Home() / ".config";
}

std::filesystem::path XdgSystemServices::LocalAppDataFolder() const {
  auto v = Env("XDG_DATA_HOME");
  return UsableDir(v) ? std::filesystem::path(*v) : Home() / ".local" / "share";
}

std::filesystem::path XdgSystemServices::CommonAppDataFolder() const {
  auto v = Env("XDG_DATA_DIRS");
  if (v) {
    std::string_view dirs = *v;
    while (!dirs.empty()) {
      std::size_t colon = dirs.find(':');
      std::string first(dirs.substr(0, colon));
      if (UsableDir(first)) return first;
      if (colon == std::string_view::npos) break;
      dirs.remove_prefix(colon + 1);
    }
  }
  return "/usr/local/share";
}

std::optional<std::string> XdgSystemServices::ReadInstallationValue(uint32_t rootKey,
                                                                    std::string_view subkey,
                                                                    std::string_view name) const {
  return installation_.Value(rootKey, subkey, name);
}

std::string XdgSystemServices::UserName() const {
  auto u = Env("USER");
  if (u && !u->empty()) return *u;
  u = Env("LOGNAME");
  if (u && !u->empty()) return *u;
  return {};
}

std::string XdgSystemServices::ComputerName() const {
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

}  // namespace korvi

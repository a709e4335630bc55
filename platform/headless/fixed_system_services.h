#pragma once
//! \class korvi::FixedSystemServices
//! \brief Headless system services: folders, installation values and names
//! fixed by the test, so nothing depends on the machine the tests run on.

#include "platform/system_services.h"

namespace korvi {

class FixedSystemServices : public SystemServices {
 public:
  std::filesystem::path user = "/tmp/korvi-user";
  std::filesystem::path local = "/tmp/korvi-local";
  std::filesystem::path common = "/tmp/korvi-common";
  std::filesystem::path working = ".";
  std::string userName = "tester";
  std::string computerName = "testhost";
  InstallationSettings installation;

  std::filesystem::path UserAppDataFolder() const override { return user; }
  std::filesystem::path LocalAppDataFolder() const override { return local; }
  std::filesystem::path CommonAppDataFolder() const override { return common; }
  std::optional<std::string> ReadInstallationValue(uint32_t rootKey, std::string_view subkey,
                                                   std::string_view name) const override {
    return installation.Value(rootKey, subkey, name);
  }
  std::string UserName() const override { return userName; }
  std::string ComputerName() const override { return computerName; }
  std::filesystem::path WorkingFolder() const override { return working; }
};

}  // namespace korvi

// A database file on disk as the local user database: the libraries read
// from it and every section writer run over it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/files/text_file.h"
#include "files/databases/additional_losses_section.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "files/databases/material_section.h"
#include "fuzz/fuzz_support.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace {

using namespace korvi;

struct Setup {
  fuzz::QuietMessages messages;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter conv{app, units, densities};
  DatabaseTable table;
  std::filesystem::path folder;
  std::string userFile;

  Setup() {
    app.Messages = &messages;
    std::string pattern = (std::filesystem::temp_directory_path() / "korvi-fuzz-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    userFile = (folder / "user.dat").string();
    CDatabaseObject internal, user;
    internal.SetUp((folder / "internal.dat").string(), "INTERNAL", DBSource::Internal);
    user.SetUp(userFile, "USER", DBSource::LocalUser);
    table.Add(internal);
    table.Add(user);
    table.LocalUserDataFile = userFile;
  }
  ~Setup() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  {
    std::ofstream out(setup.userFile, std::ios::binary | std::ios::trunc);
    out << fuzz::Text(data, size);
  }
  PipeLibrary library(setup.table, &setup.conv);
  DatabaseContext ctx{setup.app, setup.table, library, {}, [] {}};
  ReadMaterialList(ctx);
  ReadInsulationNames(ctx);
  AddPipeMaterialToDatabase(ctx);
  CInsulation added;
  added.Name = "Glass, wool";
  AddInsulationToDatabase(ctx, added);
  int16_t status = 0;
  RenameInsulationInDatabase(ctx, 2, "Glass, wool", "Cork", status);
  DeleteInsulationFromDatabase(ctx, 2, "Cork");
  ReadMaterialList(ctx);
  ReadInsulationNames(ctx);
  return 0;
}

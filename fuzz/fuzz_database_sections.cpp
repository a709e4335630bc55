// A database file: its pipe material, insulation and additional-loss
// sections read into the libraries and built back.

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
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/unit_conversion_adapter.h"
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
  const std::string text = fuzz::Text(data, size);
  PipeLibrary library(setup.table, &setup.conv);
  TextInputFile file;
  file.OpenText(text);
  int16_t count = 0;
  if (FindSectionCount(file, CDatabaseObject::GetDBSectionHeader(DBSection::PipeMaterials), count)) {
    for (const std::string& line : ReadSectionLines(file, count)) ParseMaterialDBLine(library, line, 2);
  }
  (void)library.MaterialDBLines(2);
  (void)library.MaterialDBLines(1);
  file.OpenText(text);
  if (FindSectionCount(file, CDatabaseObject::GetDBSectionHeader(DBSection::Insulation), count)) {
    for (const std::string& line : ReadSectionLines(file, count)) {
      CInsulation insulation;
      insulation.Name = InsulationLineName(line);
      insulation.ParseInsulationData(line);
      CInsulation back;
      back.ParseInsulationData(insulation.BuildData());
    }
  }
  UnitConverterView view{setup.units, setup.conv};
  CAddLossMgr losses(view);
  AddAddLossSectionText(losses, text, 2, false);
  return 0;
}

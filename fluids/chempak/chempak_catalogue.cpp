#include "fluids/chempak/chempak_catalogue.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/number_conversion.h"
#include "fluids/chempak/chempak_data.h"
#include "fluids/fluid_codes.h"

namespace korvi::chempak {

namespace {

std::string TrimBlanks(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string GetChempakDataVersion(const std::string& folder) {
  if (folder.empty()) return "0";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(DataFilePath(folder, "CP30.DTR"), ec)) return "0";
  const std::filesystem::path versionFile = DataFilePath(folder, "cp_ver.txt");
  if (!std::filesystem::exists(versionFile, ec)) return "1";
  std::ifstream in(versionFile, std::ios::binary);
  if (!in) return "0";
  std::string line;
  if (!std::getline(in, line)) return "0";
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return "0";
  return line;
}

void CheckChempakDataVersion(ChempakCatalogue& catalogue, const std::string& folder) {
  const std::string installed = GetChempakDataVersion(folder);
  const std::string& required = catalogue.RequiredChempakVersion;
  if ((installed.size() >= 3 && !IsDigit(installed[2])) || (required.size() >= 3 && !IsDigit(required[2]))) return;
  auto major = [](const std::string& v) { return v.empty() ? 0 : TextToInteger(v.substr(0, 1)); };
  auto minor = [](const std::string& v) { return v.size() < 3 ? 0 : TextToInteger(v.substr(2, 1)); };
  if (catalogue.ChempakDataAvailable != 0 &&
      (major(installed) != major(required) || minor(installed) < minor(required))) {
    catalogue.ChempakDataAvailable = 0;
  }
}

std::string ChempakVersionMessage(const std::string& applicationTitle, const std::string& requiredVersion,
                                  const std::string& installedVersion, bool modelOpening) {
  if (installedVersion.empty() || installedVersion == "0") {
    return "Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
           "'control.qeb' file and restart " +
           applicationTitle + ".";
  }
  std::string text = modelOpening ? "The model you are opening uses the Chempak fluid database. However, " : "";
  text += applicationTitle + " cannot work with the version of Chempak currently installed.\r\n\r\nRequired version: " +
          requiredVersion + "\r\nInstalled version: " + installedVersion + "\r\n\r\n";
  if (TextToDouble(requiredVersion) < TextToDouble(installedVersion)) {
    text += "Please install an updated version of " + applicationTitle + ".";
  } else {
    text += "Please install an updated version of Chempak.";
  }
  return text;
}

bool CheckChempakDataAndWarn(ChempakCatalogue& catalogue, const std::string& folder, const AppContext& ctx,
                             bool modelOpening) {
  CheckChempakDataVersion(catalogue, folder);
  if (catalogue.ChempakDataAvailable != 0) return true;
  ShowMessage(ctx,
              ChempakVersionMessage(ctx.ApplicationTitle, catalogue.RequiredChempakVersion,
                                    GetChempakDataVersion(folder), modelOpening),
              msg::Exclamation, kChempakDataHelpContext);
  return false;
}

void LoadChempakFluidList(ChempakCatalogue& catalogue, const std::string& folder, const AppContext& ctx) {
  catalogue.ChempakClassFilePath = TrimBlanks(DataFilePath(folder, "CP0.DTR").string());
  catalogue.ChempakNamesFilePath = TrimBlanks(DataFilePath(folder, "CP18.DTR").string());
  catalogue.ChempakFluidListCount = kChempakFluidListSize;
  catalogue.ChempakFluidList = OneBased<ChempakFluidEntry>(kChempakFluidListSize);

  auto fail = [&](const std::string& path) {
    ShowMessage(ctx, "Cannot find Chempak data file " + path + ". Chempak fluids cannot be loaded.",
                msg::Exclamation);
    catalogue.ChempakFluidListCount = 0;
  };
  RecordFile names(catalogue.ChempakNamesFilePath, 40);
  if (!names.Exists()) {
    fail(catalogue.ChempakNamesFilePath);
    return;
  }
  RecordFile classes(catalogue.ChempakClassFilePath, 2);
  if (!classes.Exists()) {
    fail(catalogue.ChempakClassFilePath);
    return;
  }
  for (int n = 1; n <= kChempakFluidListSize; ++n) {
    if (classes.Int16(RecordFile::Address(n, 6, 5)) != 1) continue;
    ChempakFluidEntry& e = catalogue.ChempakFluidList[static_cast<std::size_t>(n)];
    auto text = [&](int position) { return TrimBlanks(names.Text(RecordFile::Address(n, 5, position))); };
    e.Formula = text(1);
    e.Name = text(2);
    e.Synonym1 = text(3);
    e.Synonym2 = text(4);
    e.Structure = text(5);
    if (e.Name == "water") e.Name = "steam";
    if (e.Synonym1.empty()) e.Synonym1 = "-";
    if (e.Synonym2.empty()) e.Synonym2 = "-";
  }
}

bool FindAvailableChempakFluid(const FluidListView& list, int16_t number, std::string& name, const AppContext& ctx) {
  int matches = 0;
  for (int32_t item = 1; item <= list.ItemCount(); ++item) {
    int32_t code = 0;
    try {
      code = GetFluidCodeNumber(list.ItemKey(item));
    } catch (const std::exception&) {
      continue;
    }
    if (code == number) {
      name = TrimBlanks(list.ItemText(item));
      ++matches;
    }
  }
  if (matches == 0) {
    ShowMessage(ctx,
                "Unable to import the selected Chempak mixture file. One or more of the Chempak mixture components "
                "is unavailable in QEB Brann.",
                msg::OkOnly);
    return false;
  }
  return true;
}

}  // namespace korvi::chempak

// Chempak data version check, fluid list and component look-up; the data
// file readers.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "fluids/chempak/chempak_catalogue.h"
#include "fluids/chempak/chempak_data.h"
#include "fluids/fluid_codes.h"
#include "platform/headless/scripted_messages.h"
#include "tests/fluids/chempak/chempak_test_support.h"

namespace korvi::chempak {
namespace {

using testing::CommittedDataFolder;
using testing::TempFolder;

TEST(ChempakVersion, InstalledVersionDecidesAvailability) {
  struct Case {
    const char* label;
    bool dataFile;
    const char* versionFile;  // nullptr: no version file
    const char* expectedVersion;
    int16_t expectedAvailable;
  };
  const Case cases[] = {
      {"no data files", false, "1.2\r\n", "0", 0},
      {"data without a version file", true, nullptr, "1", 0},
      {"required version", true, "1.2\r\n", "1.2", 1},
      {"later minor", true, "1.3\n", "1.3", 1},
      {"later minor, no line end", true, "1.9", "1.9", 1},
      {"earlier minor", true, "1.1", "1.1", 0},
      {"other major", true, "2.1", "2.1", 0},
      {"older major", true, "0.9", "0.9", 0},
      {"empty version file", true, "", "0", 0},
      {"third character not a digit", true, "1.x", "1.x", 1},
  };
  for (const Case& c : cases) {
    TempFolder folder("version");
    if (c.dataFile) folder.Write("CP30.DTR", std::string(44, '\0'));
    if (c.versionFile) folder.Write("cp_ver.txt", c.versionFile);
    EXPECT_EQ(GetChempakDataVersion(folder.Path()), c.expectedVersion) << c.label;
    ChempakCatalogue catalogue;
    CheckChempakDataVersion(catalogue, folder.Path());
    EXPECT_EQ(catalogue.ChempakDataAvailable, c.expectedAvailable) << c.label;
  }
  EXPECT_EQ(GetChempakDataVersion(""), "0");
}

TEST(ChempakVersion, ClearedAvailabilityStaysCleared) {
  ChempakCatalogue catalogue;
  catalogue.ChempakDataAvailable = 0;
  CheckChempakDataVersion(catalogue, CommittedDataFolder());
  EXPECT_EQ(catalogue.ChempakDataAvailable, 0);
  ChempakCatalogue fresh;
  CheckChempakDataVersion(fresh, CommittedDataFolder());
  EXPECT_EQ(fresh.ChempakDataAvailable, 1) << "the committed data are of the required version";
}

TEST(ChempakVersion, MessageNamesVersionsAndAdvice) {
  EXPECT_EQ(ChempakVersionMessage("QEB Korvi", "1.2", "0"),
            "Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
            "'control.qeb' file and restart QEB Korvi.");
  const std::string older = ChempakVersionMessage("QEB Korvi", "1.2", "1.1");
  EXPECT_NE(older.find("Required version: 1.2\r\nInstalled version: 1.1"), std::string::npos);
  EXPECT_NE(older.find("Please install an updated version of Chempak."), std::string::npos);
  EXPECT_NE(ChempakVersionMessage("QEB Korvi", "1.2", "1.3").find("Please install an updated version of QEB Korvi."),
            std::string::npos);
}

class ChempakFluidListTest : public ::testing::Test {
 protected:
  ChempakFluidListTest() {
    app_.Messages = &messages_;
    app_.ApplicationTitle = "QEB Korvi";
  }
  ScriptedMessages messages_;
  AppContext app_;
};

// A missing or unfitting data folder clears Chempak with one warning that
// names what is wrong; the committed data pass silently.
TEST_F(ChempakFluidListTest, FailedDataCheckClearsChempakWithItsWarning) {
  struct Case {
    const char* label;
    bool dataFile;
    const char* versionFile;  // nullptr: no version file
    bool modelOpening;
    const char* expectedText;  // nullptr: no warning, Chempak stays available
  };
  const Case cases[] = {
      {"missing folder", false, nullptr, true,
       "Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
       "'control.qeb' file and restart QEB Korvi."},
      {"older data", true, "1.1\r\n", true,
       "The model you are opening uses the Chempak fluid database. However, QEB Korvi cannot work with the "
       "version of Chempak currently installed.\r\n\r\nRequired version: 1.2\r\nInstalled version: 1.1\r\n\r\n"
       "Please install an updated version of Chempak."},
      {"data without a version file, at the run start", true, nullptr, false,
       "QEB Korvi cannot work with the version of Chempak currently installed.\r\n\r\nRequired version: 1.2\r\n"
       "Installed version: 1\r\n\r\nPlease install an updated version of Chempak."},
      {"newer major", true, "2.0", false,
       "QEB Korvi cannot work with the version of Chempak currently installed.\r\n\r\nRequired version: 1.2\r\n"
       "Installed version: 2.0\r\n\r\nPlease install an updated version of QEB Korvi."},
      {"required version", true, "1.2\r\n", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder folder("check");
    if (c.dataFile) folder.Write("CP30.DTR", std::string(44, '\0'));
    if (c.versionFile) folder.Write("cp_ver.txt", c.versionFile);
    const std::string path = c.dataFile || c.versionFile ? folder.Path() : folder.Path() + "/absent";
    ScriptedMessages messages;
    AppContext app;
    app.Messages = &messages;
    app.ApplicationTitle = "QEB Korvi";
    messages.SetDefaultAnswer(msg::ResultOk);
    ChempakCatalogue catalogue;
    const bool ok = CheckChempakDataAndWarn(catalogue, path, app, c.modelOpening);
    EXPECT_EQ(ok, c.expectedText == nullptr);
    EXPECT_EQ(catalogue.ChempakDataAvailable, c.expectedText ? 0 : 1);
    if (!c.expectedText) {
      EXPECT_TRUE(messages.Boxes().empty());
      continue;
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, c.expectedText);
    EXPECT_EQ(messages.Boxes()[0].style & msg::Exclamation, msg::Exclamation);
    EXPECT_EQ(messages.Boxes()[0].title, "QEB Korvi");
    EXPECT_EQ(messages.Boxes()[0].helpContext, kChempakDataHelpContext);
    // The program goes on: the fluid list of a missing folder reports its
    // file and stays empty instead of failing.
    if (!c.dataFile) {
      LoadChempakFluidList(catalogue, path, app);
      EXPECT_EQ(catalogue.ChempakFluidListCount, 0);
    }
  }
}

TEST_F(ChempakFluidListTest, CommittedDataListNamesByComponentNumber) {
  ChempakCatalogue catalogue;
  LoadChempakFluidList(catalogue, CommittedDataFolder(), app_);
  ASSERT_EQ(catalogue.ChempakFluidListCount, 750);
  EXPECT_EQ(catalogue.ChempakFluidList[17].Name, "helium");
  EXPECT_EQ(catalogue.ChempakFluidList[37].Name, "hydrogen");
  EXPECT_EQ(catalogue.ChempakFluidList[37].Formula, "H2");
  EXPECT_TRUE(catalogue.ChempakFluidList[38].Name.empty()) << "number 38 is left empty";
  EXPECT_TRUE(catalogue.ChempakFluidList[750].Name.empty());
  int steam = 0, water = 0;
  for (const ChempakFluidEntry& e : catalogue.ChempakFluidList) {
    if (e.Name == "steam") ++steam;
    if (e.Name == "water") ++water;
    if (!e.Name.empty()) {
      EXPECT_FALSE(e.Synonym1.empty());
      EXPECT_FALSE(e.Synonym2.empty()) << "an empty synonym is shown as -";
    }
  }
  EXPECT_EQ(steam, 1);
  EXPECT_EQ(water, 0);
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(ChempakFluidListTest, FlagsAndNamesOfASyntheticFolder) {
  TempFolder folder("list");
  // components 1..4: flags 1, 0, 2, 1; names "water", "x", "y", "Water"
  folder.Write("CP0.DTR", testing::Shorts({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0}));
  auto name40 = [](std::string s) { return s + std::string(40 - s.size(), ' '); };
  std::string names;
  for (const char* n : {"water", "x", "y", "Water"})
    names += name40("F") + name40(n) + name40("") + name40("syn") + name40("");
  folder.Write("CP18.DTR", names);
  ChempakCatalogue catalogue;
  LoadChempakFluidList(catalogue, folder.Path(), app_);
  ASSERT_EQ(catalogue.ChempakFluidListCount, 750);
  EXPECT_EQ(catalogue.ChempakFluidList[1].Name, "steam");
  EXPECT_EQ(catalogue.ChempakFluidList[1].Synonym1, "-");
  EXPECT_EQ(catalogue.ChempakFluidList[1].Synonym2, "syn");
  EXPECT_TRUE(catalogue.ChempakFluidList[2].Name.empty()) << "flag 0";
  EXPECT_TRUE(catalogue.ChempakFluidList[3].Name.empty()) << "flag 2";
  EXPECT_EQ(catalogue.ChempakFluidList[4].Name, "Water");
}

TEST_F(ChempakFluidListTest, MissingFileIsReportedAndTheNextCallTriesAgain) {
  TempFolder folder("missing");
  folder.Write("CP0.DTR", testing::Shorts({0, 0, 0, 0, 1, 0}));
  const std::string namesPath = (std::filesystem::path(folder.Path()) / "CP18.DTR").string();
  messages_.Expect("Cannot find Chempak data file " + namesPath + ". Chempak fluids cannot be loaded.");
  ChempakCatalogue catalogue;
  LoadChempakFluidList(catalogue, folder.Path(), app_);
  EXPECT_EQ(catalogue.ChempakFluidListCount, 0);
  EXPECT_TRUE(messages_.AllShown());

  folder.Write("CP18.DTR", std::string(200, ' '));
  std::filesystem::remove(std::filesystem::path(folder.Path()) / "CP0.DTR");
  messages_.Expect("CP0.DTR. Chempak fluids cannot be loaded.");
  LoadChempakFluidList(catalogue, folder.Path(), app_);
  EXPECT_EQ(catalogue.ChempakFluidListCount, 0);
  EXPECT_TRUE(messages_.AllShown());
}

class FakeList : public FluidListView {
 public:
  std::vector<std::pair<std::string, std::string>> items;  // key, text
  int32_t ItemCount() const override { return static_cast<int32_t>(items.size()); }
  std::string ItemText(int32_t i) const override { return items[static_cast<std::size_t>(i - 1)].second; }
  std::string ItemKey(int32_t i) const override { return items[static_cast<std::size_t>(i - 1)].first; }
  int32_t ColumnHeaderCount() const override { return 1; }
  std::string SubItemText(int32_t, int32_t) const override { return ""; }
  bool SelectAndShowKey(const std::string&) override { return false; }
};

TEST_F(ChempakFluidListTest, FindAvailableFluidTakesTheLastMatch) {
  FakeList list;
  list.items = {{"PXXXXX21", " methane "}, {"PXXXXX2", "nitrogen"}, {"PXXXXX21", "methane (2)"}};
  std::string name;
  EXPECT_TRUE(FindAvailableChempakFluid(list, 21, name, app_));
  EXPECT_EQ(name, "methane (2)");
  EXPECT_TRUE(FindAvailableChempakFluid(list, 2, name, app_));
  EXPECT_EQ(name, "nitrogen");

  messages_.Expect("One or more of the Chempak mixture components is unavailable");
  EXPECT_FALSE(FindAvailableChempakFluid(list, 99, name, app_));
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(messages_.Boxes().size(), 1u);
}

TEST(ChempakDataFiles, RecordAddressingAndShortFiles) {
  EXPECT_EQ(RecordFile::Address(1, 6, 5), 5);
  EXPECT_EQ(RecordFile::Address(1, 13, 10), 10);
  EXPECT_EQ(RecordFile::Address(3, 11, 1), 23);
  TempFolder folder("records");
  folder.Write("F.DTR", testing::Floats({1.5f, 2.5f}));
  RecordFile f(std::filesystem::path(folder.Path()) / "F.DTR", 4);
  EXPECT_EQ(f.Float(2), 2.5f);
  EXPECT_EQ(f.Float(3), 0.0f) << "beyond the end reads as zero";
  RecordFile missing(std::filesystem::path(folder.Path()) / "NONE.DTR", 4);
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.Float(1), 0.0f);
}

TEST(ChempakDataFiles, GridRecordAndConstantsOfTheCommittedData) {
  GridData data;
  ReadGridFiles(CommittedDataFolder(), data);
  EXPECT_FLOAT_EQ(data.TrAxis[1], 0.30f);
  EXPECT_FLOAT_EQ(data.TrAxis[50], 60.0f);
  EXPECT_FLOAT_EQ(data.PrAxis[1], 0.0001f);
  EXPECT_FLOAT_EQ(data.PrAxis[35], 20.0f);
  for (int i = 2; i <= kTrCount; ++i) EXPECT_GT(data.TrAxis[i], data.TrAxis[i - 1]);
  for (int j = 2; j <= kPrCount; ++j) EXPECT_GT(data.PrAxis[j], data.PrAxis[j - 1]);
  // Grid value at Tr index 2 and Pr index 1 is record 36.
  RecordFile vz1(std::filesystem::path(CommittedDataFolder()) / "VZ1.DTR", 4);
  EXPECT_EQ(data.At(GridKind::VZ, 1)(2, 1), vz1.Float(36));
  EXPECT_EQ(vz1.RecordCount(), 1750);
  // Lucas and Ely-Hanley constants reach their places.
  EXPECT_FLOAT_EQ(data.Transport.c[3], 0.807f);
  EXPECT_FLOAT_EQ(data.Transport.g1, 0.618f);
  EXPECT_FLOAT_EQ(data.Transport.gC, -37.7332f);
  EXPECT_FLOAT_EQ(data.Transport.gF, 0.4489f);
  EXPECT_FLOAT_EQ(data.Transport.a[1], 0.090569f);
  EXPECT_FLOAT_EQ(data.Transport.b[4], -0.754639f);
  EXPECT_FLOAT_EQ(data.Transport.j[7], -872.8833f);
  EXPECT_FLOAT_EQ(data.Transport.d[4], 168.0f);
}

}  // namespace
}  // namespace korvi::chempak

// The superfile: written with its database blocks, extracted to the
// identical model file, refused when it is not a superfile.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../model/example_models.h"
#include "files/superfile/superfile.h"
#include "files/databases/database_directory.h"
#include "files/databases/database_table.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Superfile, ExtractsToTheIdenticalModelFile) {
  TempFolder dir;
  ModelEnv env;
  examples::LoopedNetwork(env);
  env.general.NumberOfBackups = 0;
  env.Name(dir.Path() / "loop.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  const std::string model = Slurp(dir.Path() / "loop.krv");

  std::ofstream(dir.Path() / "user.dat", std::ios::binary)
      << "Local User Database\r\n[Fluid List]\r\nMethane\r\n\r\n[Pipe Material List]\r\nSteel\r\nCopper\r\n \r\nleft\r\n";
  SuperfileDatabase db;
  db.Description = "Local User Database";
  db.FilePath = (dir.Path() / "user.dat").string();
  db.AddSection(3);
  db.AddSection(1);
  db.AddSection(3);
  SuperfileDatabase energy;
  energy.Category = 5;
  energy.FilePath = db.FilePath;
  energy.AddSection(1);
  ASSERT_TRUE(CreateSuperfile(env.parts, (dir.Path() / "loop.ksf").string(), {db, energy}));
  const std::string super = Slurp(dir.Path() / "loop.ksf");
  EXPECT_EQ(super.rfind("QEB KORVI 4.0 SUPERFILE\r\n[Model File Name:: loop.krv]\r\nQEB KORVI VERSION 4.0", 0), 0u);
  EXPECT_NE(super.find("[End Of File Name:: loop.krv]\r\n \r\n[Engineering Database File Name:: user.dat]\r\n"
                       "Local User Database\r\n \r\n \r\n[Fluid List]\r\nMethane\r\n \r\n[Pipe Material List]\r\n"
                       "Steel\r\nCopper\r\n[End Of File Name:: user.dat]\r\n"),
            std::string::npos);
  EXPECT_EQ(super.find("Cost Database"), std::string::npos);

  fs::create_directories(dir.Path() / "out");
  SuperfileQuestions ask;
  ask.YesNoCancel = [](const std::string& q) {
    EXPECT_EQ(q, "Do you want to create the Korvi model file (loop.krv)?");
    return 1;
  };
  ask.YesNo = [](const std::string&) { return true; };
  ask.ChooseFolder = [&] { return (dir.Path() / "out").string(); };
  std::vector<std::string> extracted;
  ASSERT_TRUE(ExtractSuperfile(env.app, (dir.Path() / "loop.ksf").string(), dir.Path().string(), ask, extracted));
  EXPECT_EQ(Slurp(dir.Path() / "out" / "loop.krv"), model);
  EXPECT_EQ(env.app.ModelFilePath, (dir.Path() / "out" / "loop.krv").string());
  ASSERT_EQ(extracted.size(), 1u);
  EXPECT_EQ(Slurp(extracted[0]),
            "Local User Database\r\n \r\n \r\n[Fluid List]\r\nMethane\r\n \r\n[Pipe Material List]\r\nSteel\r\nCopper\r\n");
  // The extracted model loads.
  ModelEnv back;
  back.Name(dir.Path() / "out" / "loop.krv");
  int16_t result = 0;
  ReadInputFile(back.parts, result);
  EXPECT_EQ(result, 0);
}

TEST(Superfile, RefusedAndCancelled) {
  TempFolder dir;
  ModelEnv env;
  env.messages.SetDefaultAnswer(std::nullopt);
  std::ofstream(dir.Path() / "old.ksf", std::ios::binary) << "QEB KORVI 3.0 SUPERFILE\r\n";
  std::ofstream(dir.Path() / "noname.ksf", std::ios::binary) << "QEB KORVI 4.0 SUPERFILE\r\nline\r\n";
  std::ofstream(dir.Path() / "evil.ksf", std::ios::binary)
      << "QEB KORVI 4.0 SUPERFILE\r\n[Model File Name:: ../../escape.krv]\r\nx\r\n[End Of File Name:: x]\r\n";
  SuperfileQuestions ask;
  std::vector<std::string> extracted;
  env.messages.Expect("Input file is not a Korvi Superfile.");
  EXPECT_FALSE(ExtractSuperfile(env.app, (dir.Path() / "old.ksf").string(), dir.Path().string(), ask, extracted));
  env.messages.Expect("Can't find Korvi model file name.");
  EXPECT_FALSE(ExtractSuperfile(env.app, (dir.Path() / "noname.ksf").string(), dir.Path().string(), ask, extracted));
  EXPECT_TRUE(env.messages.AllShown());
  ask.YesNoCancel = [](const std::string&) { return -1; };
  EXPECT_FALSE(ExtractSuperfile(env.app, (dir.Path() / "evil.ksf").string(), dir.Path().string(), ask, extracted));
  ask.YesNoCancel = [](const std::string& q) {
    EXPECT_NE(q.find("(escape.krv)"), std::string::npos);
    return 1;
  };
  fs::create_directories(dir.Path() / "a" / "b");
  ask.ChooseFolder = [&] { return (dir.Path() / "a" / "b").string(); };
  ask.YesNo = [](const std::string&) { return false; };
  EXPECT_TRUE(ExtractSuperfile(env.app, (dir.Path() / "evil.ksf").string(), dir.Path().string(), ask, extracted));
  EXPECT_TRUE(fs::exists(dir.Path() / "a" / "b" / "escape.krv"));
  EXPECT_FALSE(fs::exists(dir.Path() / "escape.krv"));
  EXPECT_EQ(SuperfileModelName("Untitled", "/x/pack.ksf"), "pack.krv");
}


TEST(Superfile, DatabasesSettledAgainstTheAvailableOnes) {
  TempFolder dir;
  ModelEnv env;
  env.messages.SetDefaultAnswer(msg::ResultOk);
  const fs::path home = dir.Path() / "home";
  const fs::path out = dir.Path() / "out";
  fs::create_directories(home);
  fs::create_directories(out);
  auto spit = [](const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; };
  spit(home / "Korvi4.dat", "QEB DEFAULT INTERNAL DATABASE\r\n");
  spit(home / "Krv_User4.DAT", "My Local\r\n");
  spit(home / "shared.dat", "Plant Data\r\n");
  spit(home / "KRV_DBUSER.LIB", std::string(kUserDirectoryTitle) + "\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 1\r\n" +
                                    (home / "shared.dat").string() + "\r\n");
  DatabaseTable table;
  table.InternalDBFile = (home / "Korvi4.dat").string();
  table.LocalUserDataFile = (home / "Krv_User4.DAT").string();
  table.LocalDBConnectFile = (home / "KRV_DBUSER.LIB").string();
  table.DatabaseLibFile = (home / "DATABASE.LIB").string();
  table.ProgramFolder = home.string();
  table.SetupDefaultDBConnections("QEB KORVI");

  spit(dir.Path() / "pack.ksf",
       "QEB KORVI 4.0 SUPERFILE\r\n[Model File Name:: m.krv]\r\nmodel\r\n[End Of File Name:: m.krv]\r\n \r\n"
       "[Engineering Database File Name:: Krv_User4.DAT]\r\nMy Local\r\n[Fluid List]\r\n[End Of File Name:: Krv_User4.DAT]\r\n"
       "[Engineering Database File Name:: shared.dat]\r\nPlant Data\r\n[End Of File Name:: shared.dat]\r\n"
       "[Engineering Database File Name:: new.dat]\r\nNew Data\r\n[End Of File Name:: new.dat]\r\n");
  SuperfileQuestions ask;
  ask.YesNoCancel = [](const std::string&) { return 1; };
  ask.ChooseFolder = [&] { return out.string(); };
  std::vector<std::string> questions;
  ask.YesNo = [&](const std::string& q) {
    questions.push_back(q);
    return true;
  };
  std::string conflict;
  ask.DatabaseConflict = [&](const std::string& text) {
    conflict = text;
    return 0;  // the Database Manager uses the extracted file
  };
  std::vector<std::string> report;
  ask.ShowReport = [&](const std::string& header, const std::vector<std::string>& lines) {
    EXPECT_EQ(header, "Database File Extraction Status:");
    report = lines;
  };
  std::vector<std::string> extracted;
  std::vector<ExtractedDatabase> results;
  ASSERT_TRUE(ExtractSuperfile(env.app, (dir.Path() / "pack.ksf").string(), dir.Path().string(), ask, extracted,
                               &table, &results));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].FileName, "Krv_User4_Ext.dat");
  EXPECT_EQ(results[0].Description, "My Local EXTRACTED");
  EXPECT_EQ(results[0].Status, ExtractionStatus::UserCopy);
  EXPECT_EQ(Slurp(out / "Krv_User4_Ext.dat"), "My Local EXTRACTED\r\n[Fluid List]\r\n");
  EXPECT_EQ(results[1].Match, 2);  // after the local user database
  EXPECT_EQ(results[1].Status, ExtractionStatus::ManagerChanged);
  EXPECT_NE(conflict.find("The database 'Plant Data' already exits as an Available Database."), std::string::npos);
  EXPECT_EQ(results[2].Status, ExtractionStatus::Extracted);
  // The user directory now lists the moved database and the renamed copy.
  const std::string directory = Slurp(home / "KRV_DBUSER.LIB");
  EXPECT_NE(directory.find((out / "shared.dat").string()), std::string::npos);
  EXPECT_NE(directory.find((out / "Krv_User4_Ext.dat").string()), std::string::npos);
  EXPECT_EQ(directory.find((home / "shared.dat").string()), std::string::npos);
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], "This file was the Local User Database saved in the Superfile.");
  EXPECT_NE(std::find(report.begin(), report.end(), "Krv_User4_Ext.dat  [My Local EXTRACTED]"), report.end());
  EXPECT_NE(std::find(report.begin(), report.end(), "new.dat  [New Data]"), report.end());

  // A second extraction into the same folder keeps the copy's description.
  DatabaseTable again = table;
  results.clear();
  ASSERT_TRUE(ExtractSuperfile(env.app, (dir.Path() / "pack.ksf").string(), dir.Path().string(), ask, extracted,
                               &again, &results));
  EXPECT_EQ(results[0].Description, "My Local EXTRACTED");
  EXPECT_EQ(std::count(questions.begin(), questions.end(),
                       "The database 'My Local EXTRACTED' already exits in the folder. Do you want to overwrite it?"),
            1);
}

}  // namespace
}  // namespace korvi::testing

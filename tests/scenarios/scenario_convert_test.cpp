// Older scenario lines: check valve lines of older data versions are merged
// to the current form; files of older versions get their lines re-derived
// against their parents' full lines.

#include <gtest/gtest.h>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "scenario_test_env.h"

namespace korvi::testing {
namespace {

TEST(ScenarioConvert, CheckValveLinesByApplicationAndVersion) {
  ScenarioEnv env;
  const std::string parent = "10,4,16,2,Check,0";
  const struct {
    std::string line;
    bool converted;
  } cases[] = {
      {"10,4,16,1,Renamed", true}, {"10,4,16,2,Renamed", false}, {"8,4,16,1,Renamed", false},
      {"10,4,1,0,Renamed", true},  {"10,4,1,1,Renamed", false},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    bool converted = false;
    env.tree->ConvertJctDataLine(parent, line, converted);
    EXPECT_EQ(converted, c.converted) << c.line;
    if (!c.converted) {
      EXPECT_EQ(line, c.line);
    }
  }
}

TEST(ScenarioConvert, OlderFileLinesBecomeDifferencesAgain) {
  ScenarioEnv env;
  env.AddPipe(1, 0, 0, 1000, 0);
  env.AddPipe(2, 0, 100, 1000, 100);
  const std::string p1 = env.PipeByNumber(1)->BuildData();
  const std::string p2 = env.PipeByNumber(2)->BuildData();
  std::string p2changed = p2;
  p2changed.replace(0, p2changed.find(',', 2), "2,Renamed");
  const std::string text = "[SCENARIO MANAGER]\r\nNumber of Scenarios= 2\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
                           "Scenario #2= Child,Base Scenario,0,,0,0\r\n\r\n"
                           "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions= 0\r\n\r\n"
                           "[PIPES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfPipes= 2\r\n" +
                           p1 + "\r\n" + p2 +
                           "\r\n\r\n[JUNCTIONS -- SCENARIO #2 -- Child]\r\nNumberOfJunctions= 0\r\n\r\n"
                           "[PIPES -- SCENARIO #2 -- Child]\r\nNumberOfPipes= 2\r\n" +
                           p1 + "\r\n" + p2changed + "\r\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, "[SCENARIO MANAGER]", count);
  std::string err;
  env.tree->ScenarioManagerRead(keys, 16, 3.0f, false, err);
  ASSERT_EQ(err, "");
  ASSERT_EQ(env.tree->ReadAllScenarios(file, 16, 3.0f), 0) << env.tree->ReadFailure();
  const CScenario& child = *env.tree->Scenario(2);
  ASSERT_EQ(child.NumScenarioPipes(), 1);  // the unchanged pipe has no line
  EXPECT_EQ(child.ScenarioPipeData(1).rfind("2,Renamed,,", 0), 0u) << child.ScenarioPipeData(1);
  // Its tag list: its own changed pipe, then both inherited ones.
  EXPECT_EQ(child.NumScenarioPipesTotal(), 3);
}

}  // namespace
}  // namespace korvi::testing

#include "common/support/imported_scenario_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvi {
namespace {

class Services : public ImportedLineServices {
 public:
  std::vector<int16_t> templateTypes;
  std::string lastPipeLine;
  float lastVersion = 0;
  std::string RebuildPipeRecord(const std::string& line, float version) override {
    lastPipeLine = line;
    lastVersion = version;
    return "rebuilt:" + line;
  }
  void SetTemplateJunctionType(int16_t type) override { templateTypes.push_back(type); }
};

TEST(ImportedScenarioLines, JunctionLines) {
  Services s;
  struct Case { const char* in; const char* out; int16_t templateType; };
  for (const Case& c : {Case{"2,5,Tank A,True,False", "3,5,6,0,Tank A,-1,0", 3},
                        Case{"3,17,Name,x", "1,17,6,0,Name,x", 1},
                        Case{" 16,4,Comp,Steam (Simplified),1 ", "17,4,6,0,Comp,Steam,1", 17},
                        Case{"8,4,V,Air (Simplified)", "8,4,6,0,V,Air (Simplified)", 8},
                        Case{"8,4,V,STEAM (SIMPLIFIED) (Simplified)", "8,4,6,0,V,STEAM (SIMPLIFIED)", 8},
                        // Boolean words inside a name are letters of the name, not Booleans.
                        Case{"2,6,TrueNorth Tank,True,False,Falsework", "3,6,6,0,TrueNorth Tank,-1,0,Falsework", 3},
                        Case{"3,7,Untrue Branch, True ,False", "1,7,6,0,Untrue Branch, -1 ,0", 1}}) {
    s.templateTypes.clear();
    EXPECT_EQ(ConvertImportedJctDataLine(c.in, s), c.out) << c.in;
    ASSERT_EQ(s.templateTypes.size(), 1u);
    EXPECT_EQ(s.templateTypes[0], c.templateType);
  }
  s.templateTypes.clear();
  EXPECT_EQ(ConvertImportedJctDataLine("", s), "");
  EXPECT_TRUE(s.templateTypes.empty());
}

TEST(ImportedScenarioLines, TypesPipesAndNumbers) {
  struct Map { int16_t in, out; };
  for (const Map& m : {Map{1, 2}, Map{2, 3}, Map{3, 1}, Map{4, 4}, Map{16, 17}, Map{17, 20}, Map{20, 20}})
    EXPECT_EQ(MapImportedJctType(m.in), m.out);
  Services s;
  for (const Map& m : {Map{18, 1}, Map{19, 1}, Map{22, 1}, Map{26, 26}, Map{27, 1}, Map{21, 21}, Map{0, 1}}) {
    Variant v = GetSupportedJctTypeVariant(6, 2.0f, m.in, s);
    EXPECT_EQ(v.ToDouble(), m.out) << m.in;
    EXPECT_EQ(std::holds_alternative<int16_t>(v.Raw()), m.in == m.out) << m.in;
  }
  EXPECT_EQ(ConvertImportedPipeDataLine("3,P,True,False", s), "rebuilt:3,P,-1,0");
  EXPECT_EQ(s.lastVersion, 2.0f);
  EXPECT_EQ(ConvertImportedPipeDataLine(" 4,FalseCreek Main,False ", s), "rebuilt:4,FalseCreek Main,0");
  struct Num { const char* line; int16_t number; };
  for (const Num& n : {Num{"12,Pipe,1", 12}, Num{"DELETED,12,x", 12}, Num{"deleted,12", 12}, Num{"DELETED", 0},
                       Num{"", 0}, Num{" 7 ,x", 7}})
    EXPECT_EQ(GetObjectNumberFromScenarioLine(n.line), n.number) << n.line;
}

}  // namespace
}  // namespace korvi

// Model Data columns of the orifice and the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {
namespace {

std::vector<std::string> Row(const CJctRestriction& r, int16_t id) {
  CJctCommon parent;  // stand-alone: the cells read only the type's own fields
  Grid grid;
  std::string clip;
  r.FillJctTypeMDGrid(parent, grid, id, clip);
  std::vector<std::string> v;
  size_t at = 0;
  while ((at = clip.find('\t', at)) != std::string::npos) {
    const size_t next = clip.find('\t', at + 1);
    v.push_back(clip.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    ++at;
  }
  return v;
}

template <class T>
std::unique_ptr<T> New() {
  auto t = std::make_unique<T>();
  std::string name;
  int16_t a = 0, b = 0;
  t->InitializeJctType(name, a, b);
  return t;
}

TEST(RestrictionModelData, HeaderAndCellsAgree) {
  auto o = New<CJctOrifice>();
  auto s = New<CJctScreen>();
  for (CJctRestriction* r : {static_cast<CJctRestriction*>(o.get()), static_cast<CJctRestriction*>(s.get())}) {
    for (int16_t lossType : {0, 1, 2, 3}) {
      r->SetLossType(lossType);
      for (int16_t id = 100; id <= 120; ++id) {
        Grid grid;
        int16_t col = 0;
        r->LoadJctTypeMDHeader(grid, col, id);
        EXPECT_EQ(Row(*r, id).size(), static_cast<size_t>(col)) << r->JctTypeName << " " << id;
      }
    }
  }
}

TEST(RestrictionModelData, ScreenCells) {
  auto s = New<CJctScreen>();
  s->SetLossValueUser(1.5f);
  EXPECT_EQ(Row(*s, 102), (std::vector<std::string>{"K Constant"}));
  EXPECT_EQ(Row(*s, 103), (std::vector<std::string>{"1.5"}));
  EXPECT_EQ(Row(*s, 104), (std::vector<std::string>(4, "")));
  EXPECT_EQ(Row(*s, 107), (std::vector<std::string>{""}));
  s->SetLossType(2);
  s->FlowUnits = "lbm/sec";
  s->NumCurveFitConsts = 3;
  for (int16_t k = 0; k < 3; ++k) s->SetCurveFitConstant(k, k + 1.0f);
  EXPECT_EQ(s->ScreenType, 4);
  EXPECT_EQ(Row(*s, 106), (std::vector<std::string>{"Custom"}));
  EXPECT_EQ(Row(*s, 104), (std::vector<std::string>{"Mass Flow Rate", "lbm/sec", "K", "None"}));
  EXPECT_EQ(Row(*s, 105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  s->CurveFitType = 2;
  EXPECT_EQ(Row(*s, 105), (std::vector<std::string>(5, "XY-Data")));
  s->SetBaseAreaType(4);
  EXPECT_EQ(Row(*s, 110), (std::vector<std::string>{"Upstream Pipe Reduced", ""}));

  ListBox list("List");
  for (int i = 0; i < 12; ++i) list.AddItem("common");
  int16_t insert = 7;
  s->FillJctTypeMDSelection(list, insert);
  EXPECT_EQ(insert, 19);
  EXPECT_EQ(list.ListCount(), 24);
}

TEST(RestrictionModelData, OrificeCells) {
  auto o = New<CJctOrifice>();
  o->SetFlowAreaUnits("inches");
  o->SetFlowAreaType(1);
  o->SetFlowArea(2.0f);
  EXPECT_EQ(Row(*o, 108), (std::vector<std::string>{"Diameter", "2", "inches"}));
  o->SetLossType(0);
  EXPECT_EQ(Row(*o, 102), (std::vector<std::string>{""}));
  o->SetLossValueUser(0.6f);
  EXPECT_EQ(Row(*o, 102), (std::vector<std::string>{"Cd Constant"}));
  EXPECT_EQ(Row(*o, 115), (std::vector<std::string>{"No"}));
  EXPECT_EQ(Row(*o, 114), (std::vector<std::string>{"NA"}));
}

}  // namespace
}  // namespace korvi

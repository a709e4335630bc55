// The shipped internal database (data/databases/Korvi4.dat, written by
// tools/gen_pipe_data.py): it loads, its look-ups give the published pipe
// dimensions, its content is physically sane, and writing the library back
// gives its section byte for byte.

#include <cmath>

#include "common/text/not_specified.h"
#include "files/databases/additional_losses_section.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "files/databases/material_section.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi {
namespace {

const std::string kInternal = std::string(KORVI_SOURCE_DIR) + "/data/databases/Korvi4.dat";

class InternalDataTest : public testing::DatabaseFixture {
 protected:
  void SetUp() override {
    CDatabaseObject internal;
    internal.SetUp(kInternal, GetDBFileDescription(kInternal), DBSource::Internal);
    table_.Add(internal);
    ReadMaterialList(ctx_);
    ReadInsulationNames(ctx_);
  }
};

TEST_F(InternalDataTest, DescriptionAndContent) {
  EXPECT_EQ(GetDBFileDescription(kInternal), "QEB DEFAULT INTERNAL DATABASE");
  ASSERT_EQ(library_.PipeMaterialCount(), 4);
  EXPECT_EQ(library_.GetPipeMaterialIndex("steel"), 1);
  EXPECT_GT(library_.GetPipeMaterialIndex("Stainless Steel"), 0);
  EXPECT_GT(library_.GetPipeMaterialIndex("Copper"), 0);
  EXPECT_GT(library_.GetPipeMaterialIndex("PVC"), 0);
  ASSERT_EQ(library_.InsulationCount(), 6);
  for (const char* name : {"Mineral Wool", "Calcium Silicate", "Cellular Glass", "Perlite", "Elastomeric Foam",
                           "Polyisocyanurate"}) {
    EXPECT_GT(library_.FindInsulationIndex(name), 0) << name;
  }
  EXPECT_TRUE(library_.Insulations[1].ReadOnly);
}

// The shipped fittings library is part of the internal database and loads
// read-only from it.
TEST_F(InternalDataTest, FittingsLibraryLoads) {
  UnitConverterView view(units_, converter_);
  CAddLossMgr fittings(view);
  ReadAddLosses(ctx_, fittings);
  ASSERT_EQ(fittings.count(), 80);
  const CAddLoss* elbow = fittings.AddLossItem(fittings.GetAddLossIndex(100001));
  ASSERT_NE(elbow, nullptr);
  EXPECT_EQ(elbow->AddLossType, "Standard Elbow");
  EXPECT_TRUE(elbow->ReadOnly);
}

// Published dimensions: ASME B36.10M, B36.19M, ASTM B88 and D1785 (inches).
TEST_F(InternalDataTest, PublishedDimensions) {
  struct Case {
    const char* material;
    const char* size;
    const char* type;
    float id;
    float wall;
  };
  const Case cases[] = {
      {"Steel", "2 inch", "STD", 2.067f, 0.154f},        {"Steel", "2 inch", "40", 2.067f, 0.154f},
      {"Steel", "1/2 inch", "40", 0.622f, 0.109f},       {"Steel", "4 inch", "80", 3.826f, 0.337f},
      {"Steel", "4 inch", "XS", 3.826f, 0.337f},         {"Steel", "1/8 inch", "STD", 0.269f, 0.068f},
      {"Steel", "6 inch", "160", 5.187f, 0.719f},        {"Steel", "2 inch", "XXS", 1.503f, 0.436f},
      {"Steel", "12 inch", "STD", 12.0f, 0.375f},        {"Steel", "48 inch", "XS", 47.0f, 0.5f},
      {"Steel", "1-1/4 inch", "10", 1.442f, 0.109f},     {"Stainless Steel", "2 inch", "10S", 2.157f, 0.109f},
      {"Stainless Steel", "1 inch", "40S", 1.049f, 0.133f}, {"Copper", "3/4 inch", "L", 0.785f, 0.045f},
      {"Copper", "1 inch", "K", 0.995f, 0.065f},         {"Copper", "2 inch", "M", 2.009f, 0.058f},
      {"PVC", "2 inch", "80", 1.939f, 0.218f},           {"PVC", "1 inch", "40", 1.049f, 0.133f},
      {"Steel", "2 inch", "5", 2.245f, 0.065f},          {"Steel", "24 inch", "160", 19.312f, 2.344f},
      {"Steel", "1/8 inch", "XS", 0.215f, 0.095f},       {"Steel", "48 inch", "STD", 47.25f, 0.375f},
      {"Stainless Steel", "1/2 inch", "5S", 0.71f, 0.065f}, {"Stainless Steel", "2 inch", "80S", 1.939f, 0.218f},
  };
  for (const Case& c : cases) {
    const CPipeType* t = library_.FindPipeType(c.material, c.size, c.type);
    ASSERT_NE(t, nullptr) << c.material << " " << c.size << " " << c.type;
    EXPECT_FLOAT_EQ(t->ID, c.id) << c.material << " " << c.size << " " << c.type;
    EXPECT_FLOAT_EQ(t->WallThickness(), c.wall) << c.material << " " << c.size << " " << c.type;
    EXPECT_EQ(t->IDUnits, "inches");
  }
  EXPECT_NEAR(library_.GetMSTInnerDiameterFeet("steel", "2 INCH", "std"), 2.067 / 12.0, 1e-6);
  const CPipeType* std2 = library_.FindPipeType("Steel", "2 inch", "STD");
  EXPECT_NEAR(std2->WallThicknessFeet(), 0.154 / 12.0, 1e-7);
  EXPECT_EQ(std2->FrictionDataSetDefault(), "Standard");
  ASSERT_GT(std2->FrictionDataSetIndex("Standard", -1), 0);
  EXPECT_FLOAT_EQ(std2->FrictionValue(std2->FrictionDataSetIndex("Standard", -1)), 0.0018f);
}

// Outside diameter = ID + 2 wall must be a standard OD of the size, the same
// for every type of a size, and every value physically sane.
TEST_F(InternalDataTest, EveryEntryIsConsistent) {
  for (const CPipeMaterial& m : library_.PipeMaterials) {
    for (int f = 1; f <= m.NumFrictionDataSets(-1, -1); ++f) {
      EXPECT_EQ(m.FrictionModel(f), 0) << m.Name;
      EXPECT_EQ(m.FrictionValueUnits(f), "inches") << m.Name;
      EXPECT_GT(m.FrictionValue(f), 1e-6f) << m.Name;  // 0.025 um
      EXPECT_LT(m.FrictionValue(f), 0.1f) << m.Name;   // 2.5 mm
    }
    EXPECT_TRUE(m.DataExists(0)) << m.Name;
    EXPECT_GT(m.PropertyValue(0, 70.0f), 50.0f) << m.Name;   // lbm/ft3
    EXPECT_LT(m.PropertyValue(0, 70.0f), 600.0f) << m.Name;
    EXPECT_GT(m.PropertyValue(1, 70.0f), 0.05f) << m.Name;   // Btu/hr-ft-R
    EXPECT_LT(m.PropertyValue(1, 70.0f), 250.0f) << m.Name;
    for (int s = 1; s <= m.NumSizes(); ++s) {
      const CPipeSize& size = *m.PipeSize(s);
      ASSERT_GT(size.NumTypes(), 0) << size.Name;
      const CPipeType& first = *size.PipeType(1);
      const float od = first.ID + 2 * first.WallThickness();
      for (int t = 1; t <= size.NumTypes(); ++t) {
        const CPipeType& type = *size.PipeType(t);
        EXPECT_GT(type.ID, 0.0f) << m.Name << " " << size.Name << " " << type.Name;
        EXPECT_GT(type.WallThickness(), 0.0f) << m.Name << " " << size.Name << " " << type.Name;
        EXPECT_LT(type.ID, od) << m.Name << " " << size.Name << " " << type.Name;
        EXPECT_NEAR(type.ID + 2 * type.WallThickness(), od, 1e-4) << m.Name << " " << size.Name << " " << type.Name;
        EXPECT_EQ(type.MSTSourceDBIndex, 1);
      }
    }
  }
  for (const CInsulation& ins : library_.Insulations) {
    EXPECT_EQ(ins.TemperatureUnits, "deg. F");
    EXPECT_LT(ins.MinTemp, ins.MaxTemp) << ins.Name;
    for (float t = std::max(ins.MinTemp, -100.0f); t <= std::min(ins.MaxTemp, 700.0f); t += 50.0f) {
      const float k = ins.PropertyValue(1, t);  // Btu/hr-ft-R
      EXPECT_GT(k, 0.01f) << ins.Name << " at " << t;
      EXPECT_LT(k, 0.07f) << ins.Name << " at " << t;
    }
  }
}

TEST_F(InternalDataTest, LibraryWritesTheSectionBackByteIdentical) {
  const std::vector<std::string> fileLines =
      *ReadSectionItems(kInternal, CDatabaseObject::GetDBSectionHeader(DBSection::PipeMaterials));
  const std::vector<std::string> built = library_.MaterialDBLines(1);
  ASSERT_EQ(built.size(), fileLines.size());
  EXPECT_EQ(library_.CountMaterialDBLines(1), static_cast<int16_t>(fileLines.size()));
  for (size_t i = 0; i < built.size(); ++i) ASSERT_EQ(built[i], fileLines[i]) << "line " << i + 1;

  const std::vector<std::string> insulationLines =
      *ReadSectionItems(kInternal, CDatabaseObject::GetDBSectionHeader(DBSection::Insulation));
  ASSERT_EQ(insulationLines.size(), static_cast<size_t>(library_.InsulationCount()));
  for (int32_t i = 1; i <= library_.InsulationCount(); ++i) {
    EXPECT_EQ(library_.Insulations[static_cast<size_t>(i)].BuildData(), insulationLines[static_cast<size_t>(i - 1)]);
  }
}

}  // namespace
}  // namespace korvi

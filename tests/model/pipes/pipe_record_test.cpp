// The pipe record: a corpus of pipes covering every geometry, segments, six
// heat-transfer layers, fittings, design and cost data and free text with
// commas and line breaks writes, reads back into a fresh pipe and writes the
// same line again; the written fields; and the conversions of older layouts.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "common/text/field_encoding.h"
#include "common/text/number_conversion.h"
#include "fluids/viscosity_model.h"
#include "model/pipes/pipe_record.h"
#include "common/files/file_paths.h"
#include "common/support/message_gathering.h"
#include "pipe_test_env.h"
#include "platform/headless/fixed_system_services.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

using testing::PipeEnv;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::string Join(const std::vector<std::string>& f) {
  std::string s;
  for (size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
  return s;
}

void TwoVertices(CPipe& p, float x1 = 1000, float y1 = 1000, float x2 = 3000, float y2 = 1500) {
  p.AddVertex(0, x1, y1, 0);
  p.AddVertex(0, x2, y2, 0);
}

void Length(CPipe& p, float len, const std::string& units = "feet") {
  p.SetLengthUnits(units);
  p.SetElevationUnits(units);
  p.AddLengthSegment(len, 0);
}

struct CorpusCase {
  const char* name;
  std::function<void(CPipe&)> fill;
};

std::vector<CorpusCase> Corpus() {
  return {
      {"new pipe", [](CPipe& p) { TwoVertices(p); }},
      {"cylindrical from the library names",
       [](CPipe& p) {
         p.SetNumber(2);
         TwoVertices(p);
         Length(p, 100);
         p.Material = "Steel";
         p.Size = "2 inch";
         p.MaterialType = "STD (40)";
         p.SetID(2.067f);
         p.SetIDUnits("inches");
         p.SetRoughnessType(0);
         p.SetRoughness(0.0018f);
         p.SetRoughnessUnits("inches");
         p.SetRoughnessDB("Standard");
       }},
      {"annulus",
       [](CPipe& p) {
         TwoVertices(p);
         Length(p, 20, "meters");
         p.SetGeometry(PipeGeometry::CylindricalAnnulus);
         p.SetNonCylinderDimension1(4);
         p.SetNonCylinderDimension1Units("inches");
         p.SetNonCylinderDimension2(2);
         p.SetNonCylinderDimension2Units("inches");
       }},
      {"noncylindrical",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetGeometry(PipeGeometry::NoncylindricalPipe);
         p.SetNonCylinderDimension1(10);
         p.SetNonCylinderDimension1Units("inches2");
         p.SetNonCylinderDimension2(12);
         p.SetNonCylinderDimension2Units("inches");
       }},
      {"helical tube",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetGeometry(PipeGeometry::HelicalTube);
         p.SetID(1);
         p.SetIDUnits("inches");
         p.SetNonCylinderDimension1(10);
         p.SetNonCylinderDimension1Units("inches");
       }},
      {"rectangular duct",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetGeometry(PipeGeometry::RectangularDuct);
         p.SetNonCylinderDimension1(24);
         p.SetNonCylinderDimension1Units("inches");
         p.SetNonCylinderDimension2(12);
         p.SetNonCylinderDimension2Units("inches");
       }},
      {"three segments with elevations",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetLengthUnits("meters");
         p.SetElevationUnits("feet");
         p.SetBeginElevation(12.5f);
         p.AddLengthSegment(10, 20);
         p.AddLengthSegment(25.5f, 35.25f);
         p.AddLengthSegment(0.125f, -4);
       }},
      {"bends with actual coordinates",
       [](CPipe& p) {
         p.VertexType = 1;
         p.ActualXYZUnits = "meters";
         p.AddVertex(0, 0, 0, 0);
         p.AddVertex(0, 1000, 0, 0);
         p.AddVertex(0, 1000, 1000, 5);
         p.AddVertex(0, 2500, 1200, 0);
         for (int i = 1; i <= 4; ++i) p.SetActualXYZ(i, 1.5f * i, -2.25f * i, 0.5f);
       }},
      {"six heat-transfer layers",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetHeatTransferModel(2);
         p.SetU_Units("Btu/hr-ft2-R");
         p.ConductivityUnits = "Btu/hr-ft-R";
         p.SetThicknessUnits("inches");
         p.SetAmbientTemperature(60);
         p.SetAmbientTemperatureUnits("deg. F");
         for (int i = 1; i <= 6; ++i) p.HTResistance(i)->Applied = true;
         p.HTResistance(1)->ConvectionCoeff = 10;
         p.HTResistance(2)->SetThickness(0.154f);
         p.HTResistance(2)->Conductivity = 26;
         p.HTResistance(3)->SetThickness(0.5f);
         p.HTResistance(3)->InternalResistanceFlag = true;
         p.HTResistance(3)->Conductivity = 0.03f;
         p.HTResistance(4)->SetThickness(1.5f);
         p.HTResistance(4)->ConductivitySourceType = 2;
         p.HTResistance(4)->SetConductivitySourceName("Glass wool, bonded");
         p.HTResistance(5)->SetThickness(0.25f);
         p.HTResistance(5)->HTAreaRatio = 1.25f;
         p.HTResistance(5)->Conductivity = 0.1f;
         p.HTResistance(6)->SetThickness(0.0f);
         p.HTResistance(6)->ConvectionCoeff = 2;
         p.UpdateHTResistanceOrder();
       }},
      {"fittings and losses",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetID(6);
         p.SetIDUnits("inches");
         p.SetPipeLossString("100001:2 1:1:30:0.5 800:1:1.5:-1");
         p.DesignFactorLosses = 1.1f;
       }},
      {"design limits and constraints",
       [](CPipe& p) {
         TwoVertices(p);
         p.AddDesignLimit(7, 2, 30, "feet/sec");
         p.AddDesignLimit(10, 1, 20, "psig");
         p.AddDesignLimit(7, 1, 5, "feet/sec");
         p.AddConstraint("Velocity, max");
         p.AddConstraint("Plain");
       }},
      {"cost data",
       [](CPipe& p) {
         TwoVertices(p);
         p.ClearAllCostDBs();
         p.AddCostDB("Vendor A, 2024 prices");
         p.AddCostDB("Vendor B");
         p.SetCostMult(2, 85.5f);
         p.SetCostMult(0, 110);
         p.ServiceStart = 0;
         p.ServiceEnd = 20;
         p.ZeroCostIfOptIsInitial = -1;
       }},
      {"notes with commas and line breaks",
       [](CPipe& p) {
         TwoVertices(p);
         p.Notes = "Replaced in 2019, see report 12,\x15second line, \"quoted\"\r\nraw line";
       }},
      {"fluid with pressure",
       [](CPipe& p) {
         TwoVertices(p);
         p.FluidType = 3;
         p.Fluidname = "Methane";
         p.FluidPressure = 150;
         p.FluidPressureUnits = "psia";
         p.FluidTemperature = 70;
         p.FluidTemperatureUnits = "deg. F";
         p.FluidDensity = 0.05f;
         p.FluidDensityUnits = "lbm/ft3";
         p.InitialFlow = 1234.56789012345;
         p.InitialFlowUnits = "lbm/sec";
         p.InitialFlowType = 2;
       }},
      {"optimization settings",
       [](CPipe& p) {
         TwoVertices(p);
         p.OptimizeFlag = 5;
         p.SetPipeSizeRangeName("Steel, sch 40");
         p.SetLinkData(-1);
         p.SetNumParallelPipes(3);
         p.ScalingFactor = 12.5f;
       }},
      {"names with commas",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetName("Main, north");
         p.Material = "Steel, carbon";
         p.Size = "2,5 in";
         p.MaterialType = "Sch 40, seamless";
         p.SetRoughnessDB("Commercial, new");
       }},
      {"closed pipe with display settings",
       [](CPipe& p) {
         p.SetNumber(7);
         TwoVertices(p, -500, 250, 4000, 250);
         p.SetSpecialCondition(1);
         p.PipeClosedBy = "P7";
         p.ModelStatus = 1;
         p.LabelX = 120;
         p.LabelY = -60;
         p.ShowNameNum = 7;
         p.ShowOnVR = 19;
         p.PipeColor = 16711680;
         p.PipeStyle = 2;
         p.PipeThickness = 4;
         p.WSLabelFontName = "Arial";
         p.WSLabelFontSize = 9.75f;
         p.WSLabelFontBold = -1;
         p.WSLabelColor = 255;
         p.Locked = true;
         p.Defined = true;
         p.UpstreamJctLabel = 3;
         p.DownstreamJctLabel = 4;
       }},
      {"constant heat flux",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetHeatTransferModel(3);
         p.SetU(1.5e-3f);
         p.SetU_Units("Btu/s-ft2");
       }},
      {"isothermal",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetHeatTransferModel(1);
         p.SetAmbientTemperature(25);
         p.SetAmbientTemperatureUnits("deg. C");
       }},
      {"relative roughness and static boundary",
       [](CPipe& p) {
         TwoVertices(p);
         p.SetID(4);
         p.SetIDUnits("inches");
         p.SetRoughnessType(1);
         p.SetRoughness(0.001f);
         p.StaticBoundaryAngle = 30;
         p.StaticBoundaryAngleDownstream = 45;
         p.MomentumMixingLossUpstream = -1;
         p.VozirComponentType = 3;
       }},
  };
}

class PipeRecordTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeRecordTest, CorpusWritesReadsAndWritesTheSameLine) {
  for (const CorpusCase& c : Corpus()) {
    SCOPED_TRACE(c.name);
    auto p = env.NewPipe();
    c.fill(*p);
    p->UpdateFlowGeometry(DiaView::Model, false);
    const std::string line = p->BuildData();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.back(), ',');
    auto q = env.NewPipe();
    q->ParseData(line, 0.0f);
    EXPECT_EQ(q->BuildData(), line);
    // A pipe that already held other data reads the record the same way,
    // except for the lists the reader adds to (constraints, multipliers).
    EXPECT_EQ(q->Name(), p->Name());
    EXPECT_EQ(q->Notes, EncodeLineBreaks(p->Notes));
    EXPECT_EQ(q->Material, p->Material);
    EXPECT_EQ(q->Size, p->Size);
    EXPECT_EQ(q->MaterialType, p->MaterialType);
    EXPECT_EQ(q->RoughnessDB(), p->RoughnessDB());
    EXPECT_FLOAT_EQ(static_cast<float>(q->IDFeet(0)), static_cast<float>(p->IDFeet(0)));
    EXPECT_FLOAT_EQ(q->Area(0), p->Area(0));
    EXPECT_FLOAT_EQ(q->LengthTotalFeet(), p->LengthTotalFeet());
    EXPECT_EQ(q->NumConstraints(), p->NumConstraints());
    EXPECT_EQ(q->NumCostDBsUsed(), p->NumCostDBsUsed());
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(q->HTResistanceOrder(i), p->HTResistanceOrder(i)) << "position " << i;
    }
  }
}

TEST_F(PipeRecordTest, CorpusValuesSurviveTheRecord) {
  auto corpus = Corpus();
  auto find = [&corpus](const std::string& n) {
    for (auto& c : corpus)
      if (n == c.name) return c.fill;
    return std::function<void(CPipe&)>();
  };
  auto roundTrip = [this](const std::function<void(CPipe&)>& fill) {
    auto p = env.NewPipe();
    fill(*p);
    p->UpdateFlowGeometry(DiaView::Model, false);
    auto q = env.NewPipe();
    q->ParseData(p->BuildData(), 0.0f);
    return q;
  };

  auto layers = roundTrip(find("six heat-transfer layers"));
  EXPECT_TRUE(layers->HTResistance(3)->InternalResistanceFlag);
  EXPECT_FLOAT_EQ(layers->HTResistance(3)->Thickness(), 0.5f);
  EXPECT_FLOAT_EQ(layers->HTResistance(3)->ThicknessFeet(0), 0.5f / 12.0f);
  EXPECT_EQ(layers->HTResistance(4)->ConductivitySourceName(), "Glass wool, bonded");
  EXPECT_FLOAT_EQ(layers->HTResistance(5)->HTAreaRatio, 1.25f);
  EXPECT_FLOAT_EQ(layers->InternalConvectionCoefUser(), 10.0f);
  EXPECT_FLOAT_EQ(layers->AmbientConvectionCoef(), 2.0f);
  EXPECT_NEAR(layers->AmbientTemperatureDegR(), 519.67f, 1e-3);
  EXPECT_EQ(layers->HTResistanceOrder(2), 3);

  auto notes = roundTrip(find("notes with commas and line breaks"));
  // Line breaks come back encoded, as the notes window stores them.
  EXPECT_EQ(notes->Notes, "Replaced in 2019, see report 12,\x15second line, \"quoted\"\x15raw line");
  EXPECT_EQ(DecodeLineBreaks(notes->Notes), "Replaced in 2019, see report 12,\r\nsecond line, \"quoted\"\r\nraw line");

  auto names = roundTrip(find("names with commas"));
  EXPECT_EQ(names->Name(), "Main  north");
  EXPECT_EQ(names->Material, "Steel, carbon");
  EXPECT_EQ(names->Size, "2,5 in");
  EXPECT_EQ(names->MaterialType, "Sch 40, seamless");
  EXPECT_EQ(names->RoughnessDB(), "Commercial, new");

  auto cost = roundTrip(find("cost data"));
  EXPECT_EQ(cost->CostDBDesc(1), "Vendor A, 2024 prices");
  EXPECT_FLOAT_EQ(cost->GetCostMult(2), 85.5f);
  EXPECT_FLOAT_EQ(cost->GetCostMult(1), 100.0f);

  auto limits = roundTrip(find("design limits and constraints"));
  ASSERT_EQ(limits->NumDesignLimits(), 3);
  EXPECT_EQ(limits->DesignLimit(2)->Units, "psig");
  EXPECT_EQ(limits->ConstraintName(1), "Velocity, max");

  auto fluid = roundTrip(find("fluid with pressure"));
  EXPECT_DOUBLE_EQ(fluid->InitialFlow, 1234.56789012345);
  EXPECT_EQ(fluid->FluidPressureUnits, "psia");

  auto actual = roundTrip(find("bends with actual coordinates"));
  ASSERT_EQ(actual->NumVerticies(), 4);
  EXPECT_FLOAT_EQ(actual->XActual(3), 4.5f);
  EXPECT_FLOAT_EQ(actual->YActual(4), -9.0f);
  EXPECT_FLOAT_EQ(actual->Zwksp(3), 5.0f);

  PipeEnv fresh;
  auto stat = std::make_unique<CPipe>(&fresh.ctx);
  auto src = env.NewPipe();
  find("relative roughness and static boundary")(*src);
  EXPECT_FALSE(fresh.ctx.StaticPressureEnabled);
  stat->ParseData(src->BuildData(), 0.0f);
  EXPECT_TRUE(fresh.ctx.StaticPressureEnabled);
  EXPECT_FLOAT_EQ(stat->eps(), 0.001f * 4.0f / 12.0f);
}

// Field positions of a record whose lists are all empty, no viscosity
// constants and no fluid-pressure pair (zero-width fields skipped).
size_t Pos(int field) {
  int skipped = 0;
  for (int z : {7, 10, 40, 41, 74, 88, 94, 96})
    if (z < field) ++skipped;
  return static_cast<size_t>(field - skipped - 1);
}

TEST_F(PipeRecordTest, MinimalRecordHasItsFieldsInPlace) {
  auto p = env.NewPipe();
  p->SetNumber(12);
  const std::vector<std::string> f = Split(p->BuildData());
  // Counts 0 (no segments, vertices, limits, constraints or layers), the
  // Newtonian model and no fluid-pressure pair: 104 fields with empty cost
  // lists; a new pipe adds "%ALL%" and four multiplier pairs.
  ASSERT_EQ(f.size(), 104u + 1u + 8u);
  EXPECT_EQ(f[Pos(1)], "12");
  EXPECT_EQ(f[Pos(2)], "Pipe");
  EXPECT_EQ(f[Pos(6)], "0");
  EXPECT_EQ(f[Pos(8)], "0");        // VertexType right after the empty segment list
  EXPECT_EQ(f[Pos(11)], "None");
  EXPECT_EQ(f[Pos(26)], "0");       // viscosity block of the Newtonian model
  EXPECT_EQ(f[Pos(32)], "06 None"); // empty fittings list
  EXPECT_EQ(f[Pos(39)], "None");    // Fluidname, the temperature follows
  EXPECT_EQ(f[Pos(42)], "0");
  EXPECT_EQ(f[Pos(54)], "-999999");
  EXPECT_EQ(f[Pos(59)], "5");
  EXPECT_EQ(f[Pos(75)], "0");       // notes length ...
  EXPECT_EQ(f[Pos(76)], "");        // ... and the empty notes
  EXPECT_EQ(f[Pos(93)], "0");       // no layers written
  EXPECT_EQ(f[Pos(95)], "0");       // the obsolete list count
  EXPECT_EQ(f[Pos(97)], "NA");
  EXPECT_EQ(f[Pos(99)], "NA");
  EXPECT_EQ(f[Pos(100)], "-1");
  EXPECT_EQ(f[Pos(103)], "-1");
  EXPECT_EQ(f[Pos(104)], "1");
  const size_t c = Pos(104) + 1;
  EXPECT_EQ(f[c], "1");
  EXPECT_EQ(f[c + 1], "%ALL%");
  EXPECT_EQ(f[c + 2], "4");
  EXPECT_EQ(f[c + 3], "Percent");
  const std::vector<std::string> mults(f.begin() + static_cast<std::ptrdiff_t>(c + 4),
                                       f.begin() + static_cast<std::ptrdiff_t>(c + 12));
  EXPECT_EQ(mults, (std::vector<std::string>{"1", "100", "2", "100", "3", "100", "0", "100"}));
  EXPECT_EQ(f[c + 12], "2");
  EXPECT_EQ(f[c + 13], "years");
  EXPECT_EQ(f[c + 14], "-9999");
  EXPECT_EQ(f.back(), "0");
}

TEST_F(PipeRecordTest, LayerSubRecordsAreCountedAndWrittenInSlotOrder) {
  auto p = env.NewPipe();
  p->SetThicknessUnits("inches");
  p->HTResistance(2)->Applied = true;
  p->HTResistance(2)->SetThickness(0.5f);
  p->HTResistance(2)->Conductivity = 26;
  p->HTResistance(6)->ConvectionCoeff = 3;
  EXPECT_EQ(p->HTResistance(2)->BuildData(), "2,1,-1,0.5,1,0,26");
  const std::string line = p->BuildData();
  EXPECT_NE(line.find(",2,2,1,-1,0.5,1,0,26,6,1,0,0,1,3,0,NA,NA,NA,"), std::string::npos) << line;

  CHTResistance internal;
  internal.ResistanceType = 3;
  internal.InternalResistanceFlag = true;
  internal.SetThickness(0.1f);
  EXPECT_EQ(Split(internal.BuildData())[3], DoubleToFileText(-static_cast<double>(0.1f)));
  CHTResistance back;
  int32_t pos = 1;
  back.ParseData(internal.BuildData(), pos);
  EXPECT_TRUE(back.InternalResistanceFlag);
  EXPECT_FLOAT_EQ(back.Thickness(), 0.1f);

  CHTResistance thin;
  thin.ResistanceType = 4;
  thin.InternalResistanceFlag = true;
  EXPECT_EQ(Split(thin.BuildData())[3], "-9E+29");
  CHTResistance thinBack;
  pos = 1;
  thinBack.ParseData(thin.BuildData(), pos);
  EXPECT_TRUE(thinBack.InternalResistanceFlag);
  EXPECT_EQ(thinBack.Thickness(), 0.0f);

  CHTResistance wall;
  pos = 1;
  wall.ParseData("2,1,-1,-0.5,1,0,26", pos);
  EXPECT_FALSE(wall.InternalResistanceFlag);
  EXPECT_FLOAT_EQ(wall.Thickness(), -0.5f);
}

TEST_F(PipeRecordTest, NotesLongerThanTheFieldReaderLimitReadBackWhole) {
  auto p = env.NewPipe();
  TwoVertices(*p);
  p->AddConstraint("After the notes");
  std::string notes;
  while (notes.size() < 40000) notes += "Long note, with commas, ";
  notes += "end";
  p->Notes = notes;
  const std::string line = p->BuildData();
  ASSERT_GT(line.size(), 32767u);
  auto q = env.NewPipe();
  q->ParseData(line, 0.0f);
  EXPECT_EQ(q->Notes, notes);
  EXPECT_EQ(q->ConstraintName(1), "After the notes");
  EXPECT_EQ(q->BuildData(), line);
}

// ------------------------------------------------------------------ older layouts

class PipeOldRecordTest : public PipeRecordTest {
 protected:
  std::vector<std::string> MinimalFields() {
    auto p = env.NewPipe();
    p->SetNumber(5);
    p->SetLengthUnits("feet");
    p->SetElevationUnits("feet");
    return Split(p->BuildData());
  }
  //! The older layout has nothing between fields 89 and 100.
  static std::string OldLayout(std::vector<std::string> f) {
    f.erase(f.begin() + static_cast<std::ptrdiff_t>(Pos(90)), f.begin() + static_cast<std::ptrdiff_t>(Pos(100)));
    return Join(f);
  }
};

TEST_F(PipeOldRecordTest, FittingsStringsOfEveryFormConvert) {
  struct Case {
    const char* field;
    float losses;
    const char* expected;
  };
  const Case cases[] = {
      {"06 None", 0, ""},
      {"06 100001:2 800:1:1.5:-1", 0, "100001:2 800:1:1.5:-1"},
      {"05 ", 5.5f, "800:1:5.5:-1"},
      {"", 5.5f, ""},  // shorter than the prefix
      {"05 00104505001", 0, "1:1:45:0.5"},
      {"05 80012.5", 0, "800:1:12.5:-1"},
      {"05 10100400002 30100401", 0, "101004:2 301004:1"},
      {"05 20000503", 0, "200003:3"},
      {"110104502", 0, "101004:2"},      // unprefixed oldest form, bend
      {"82.5", 0, "800:1:2.5:-1"},       // oldest additional K
      {"None", 7.5f, "800:1:7.5:-1"},    // converted to nothing: the lumped K
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto f = MinimalFields();
    f[Pos(31)] = SingleToFileText(c.losses);
    f[Pos(32)] = c.field;
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    EXPECT_EQ(p->PipeLossString(), c.expected);
  }
}

TEST_F(PipeOldRecordTest, ConversionsOfEveryVersion) {
  {  // Stainless steel names, for records of every version.
    struct Case {
      const char* material;
      const char* type;
      const char* material2;
      const char* type2;
    };
    const Case cases[] = {{"Steel", "40S", "Stainless Steel", "40"},
                          {"Steel", "XS", "Steel", "XS"},
                          {"Steel", "XXS", "Steel", "XXS"},
                          {"Steel", "S", "Steel", "S"},
                          {"Copper", "40S", "Copper", "40S"},
                          {"steel", "40S", "steel", "40S"}};
    for (const Case& c : cases) {
      auto f = MinimalFields();
      f[Pos(28)] = c.material;
      f[Pos(30)] = c.type;
      auto p = env.NewPipe();
      p->ParseData(Join(f), 0.0f);
      EXPECT_EQ(p->Material, c.material2) << c.material << " " << c.type;
      EXPECT_EQ(p->MaterialType, c.type2) << c.material << " " << c.type;
    }
  }
  {  // Directly stored fields that are corrected on reading.
    auto f = MinimalFields();
    f[Pos(4)] = "None";
    f[Pos(72)] = "0";
    f[Pos(83)] = "-5";
    f[Pos(84)] = "4";
    f[Pos(79)] = "None";
    env.ctx.Prefs.PipeLabelColor = 128;
    env.ctx.Prefs.LabelFontName = "Tahoma";
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    EXPECT_EQ(p->ElevationUnits(), "feet");
    EXPECT_FLOAT_EQ(p->HTAreaRatio, 1.0f);
    EXPECT_EQ(p->WSLabelColor, 128);
    EXPECT_EQ(p->OptimizeFlag, 5);
    EXPECT_EQ(p->WSLabelFontName, "Tahoma");
    f[Pos(84)] = "-1";
    p->ParseData(Join(f), 0.0f);
    EXPECT_EQ(p->OptimizeFlag, 5);
  }
  {  // Version 2: display fields reset; versions 1 and 2.5 keep them.
    for (float version : {1.0f, 2.0f, 2.5f}) {
      auto f = MinimalFields();
      f[Pos(63)] = "255";
      f[Pos(64)] = "2";
      f[Pos(65)] = "5";
      auto p = env.NewPipe();
      p->ParseData(OldLayout(f), version);
      EXPECT_EQ(p->PipeColor, version == 2.0f ? -1 : 255) << version;
      EXPECT_EQ(p->PipeThickness, version == 2.0f ? -1 : 5) << version;
      EXPECT_EQ(p->NumParallelPipes(), 1);
      EXPECT_EQ(p->NumCostDBsUsed(), 1);
    }
  }
}

TEST_F(PipeOldRecordTest, OlderHeatTransferDataBecomesLayers) {
  struct Case {
    const char* internalHc;
    bool layer1Applied;
    float layer1Ratio;
    float layer6Ratio;
  };
  for (const Case& c : {Case{"-1", true, 2.5f, 1.0f}, Case{"0", false, 1.0f, 2.5f}}) {
    auto f = MinimalFields();
    f[Pos(66)] = "2";
    f[Pos(67)] = "3.5";
    f[Pos(68)] = "Btu/hr-ft2-R";
    f[Pos(69)] = c.internalHc;
    f[Pos(72)] = "2.5";
    auto p = env.NewPipe();
    p->ParseData(OldLayout(f), 2.0f);
    SCOPED_TRACE(c.internalHc);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->HTResistance(i)->ResistanceType, i);
    EXPECT_TRUE(p->HTResistance(6)->Applied);
    EXPECT_FLOAT_EQ(p->HTResistance(6)->ConvectionCoeff, 3.5f);
    EXPECT_EQ(p->HTResistance(1)->Applied, c.layer1Applied);
    EXPECT_EQ(p->HTResistance(1)->ConductivitySourceType, 1);
    EXPECT_FLOAT_EQ(p->HTResistance(1)->HTAreaRatio, c.layer1Ratio);
    EXPECT_FLOAT_EQ(p->HTResistance(6)->HTAreaRatio, c.layer6Ratio);
    EXPECT_FLOAT_EQ(p->HTAreaRatio, 1.0f);
    EXPECT_FLOAT_EQ(p->U(), -1.0f);
    EXPECT_EQ(p->Internal_hc, 0);
    EXPECT_EQ(p->ConductivityUnits, "Btu/hr-ft-R");
    EXPECT_EQ(p->ThicknessUnits(), "inches");
    EXPECT_FLOAT_EQ(p->AmbientConvectionCoef(), 3.5f);
  }
}

TEST_F(PipeOldRecordTest, CostDataOfOlderRecords) {
  struct Case {
    const char* desc97;
    const char* count;  // cost database count; "" for a missing field
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"All Cost Databases", "0", {"%ALL%"}},
      {"Vendor\x15 A", "0", {"Vendor, A"}},
      {"NA", "0", {}},
      {"NA", "", {"%ALL%"}},
  };
  for (const Case& c : cases) {
    auto f = MinimalFields();
    f[Pos(97)] = c.desc97;
    f.resize(Pos(104) + 1);
    std::string line = Join(f);
    if (*c.count) line += std::string(",") + c.count + ",Percent,0,,years,-9999,-9999,0";
    auto p = env.NewPipe();
    p->ParseData(line, 0.0f);
    SCOPED_TRACE(c.desc97);
    ASSERT_EQ(p->NumCostDBsUsed(), static_cast<int16_t>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(p->CostDBDesc(static_cast<int16_t>(i + 1)), c.expected[i]);
    EXPECT_EQ(p->PipeCostDBDesc, "NA");
  }
}

TEST_F(PipeOldRecordTest, ReadingIntoAnExistingPipeAddsToItsLists) {
  auto src = env.NewPipe();
  TwoVertices(*src);
  src->AddConstraint("S2");
  const std::string line = src->BuildData();
  auto p = env.NewPipe();
  p->AddConstraint("S1");
  p->StoreCostMult(9, 3.0f);
  p->ParseData(line, 0.0f);
  ASSERT_EQ(p->NumConstraints(), 2);
  EXPECT_EQ(p->ConstraintName(1), "S1");
  EXPECT_EQ(p->ConstraintName(2), "S2");
  EXPECT_EQ(p->NumCostMults(), 5);
  EXPECT_FLOAT_EQ(p->GetCostMult(9), 3.0f);
}

TEST_F(PipeOldRecordTest, VerticesAreRepairedAndViscosityBecomesNewtonian) {
  {
    auto f = MinimalFields();
    // One vertex: a second one an icon width away.
    f[Pos(9)] = "1,100,200,0";
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    ASSERT_EQ(p->NumVerticies(), 2);
    EXPECT_FLOAT_EQ(p->Xwksp(2), 580.0f);
    EXPECT_FLOAT_EQ(p->Ywksp(2), 680.0f);
  }
  {
    auto f = MinimalFields();
    f[Pos(9)] = "2,100,200,0,100,200,0";
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    EXPECT_FLOAT_EQ(p->Xwksp(2), 580.0f);
    EXPECT_FLOAT_EQ(p->Ywksp(2), 680.0f);
  }
  {
    auto f = MinimalFields();
    f[Pos(26)] = "3,0,2,0.5,Pa-s,0.8,None";
    env.messages.SetDefaultAnswer(msg::ResultOk);  // the constants' units are not checked here
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    EXPECT_EQ(p->ViscosityModelObj().ViscosityModel(), 0);
    EXPECT_EQ(p->Geometry(), 0);
    EXPECT_EQ(Split(p->BuildData())[Pos(26)], "0");
  }
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

std::vector<std::string> FixtureLines(const std::string& name) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/model/pipes/fixtures/" + name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Pipe lines of a version-2 model file, as its conversion reads them.
TEST(PipeOldFileTest, Version2LinesConvertAndRebuild) {
  PipeEnv env;
  env.ctx.Prefs.PipeLabelColor = 77;
  const std::vector<std::string> lines = FixtureLines("pipe_old_records.txt");
  ASSERT_EQ(lines.size(), 2u);

  auto supply = env.NewPipe();
  supply->ParseData(lines[0], 2.0f);
  EXPECT_EQ(supply->Number(), 3);
  EXPECT_EQ(supply->ElevationUnits(), "feet");
  EXPECT_FLOAT_EQ(supply->LengthTotalFeet(), 250.0f);
  EXPECT_EQ(supply->Material, "Stainless Steel");
  EXPECT_EQ(supply->MaterialType, "40");
  EXPECT_EQ(supply->PipeLossString(), "1:1:45:0.5");
  EXPECT_NEAR(supply->IDFeet(0), 6.065 / 12, 1e-6);
  EXPECT_EQ(supply->PipeColor, -1);
  EXPECT_EQ(supply->PipeThickness, -1);
  EXPECT_TRUE(supply->HTResistance(1)->Applied);
  EXPECT_FLOAT_EQ(supply->HTResistance(1)->HTAreaRatio, 2.5f);
  EXPECT_FLOAT_EQ(supply->HTResistance(6)->ConvectionCoeff, 3.5f);
  EXPECT_FLOAT_EQ(supply->U(), -1.0f);
  EXPECT_EQ(supply->Notes, "Old note, kept");
  EXPECT_EQ(supply->OptimizeFlag, 5);
  EXPECT_EQ(supply->WSLabelColor, 77);
  EXPECT_EQ(supply->NumDesignLimits(), 1);
  EXPECT_TRUE(supply->IsAllCostDBsSelected());

  auto ret = env.NewPipe();
  ret->ParseData(lines[1], 2.0f);
  EXPECT_EQ(ret->NumLengthSegments(), 2);
  EXPECT_FLOAT_EQ(ret->LengthSegmentEndElev(2), 1.0f);
  EXPECT_EQ(ret->NumVerticies(), 2);  // one vertex: a second one is added
  EXPECT_EQ(ret->PipeLossString(), "101004:2");
  EXPECT_FLOAT_EQ(ret->FluidPressure, 100.0f);
  EXPECT_EQ(ret->PipeClosedBy, "P8");
  EXPECT_EQ(ret->SpecialConditionSolver, 1);
  EXPECT_EQ(ret->ConstraintName(1), "Set, A");
  EXPECT_EQ(ret->WSLabelFontName, env.ctx.Prefs.LabelFontName);
  EXPECT_EQ(ret->NumParallelPipes(), 3);
  EXPECT_EQ(ret->RoughnessType(), 3);

  for (const std::string& line : lines) {
    const std::string current = RebuildPipeRecord(env.ctx, line, 2.0f);
    auto again = env.NewPipe();
    again->ParseData(current, 0.0f);
    EXPECT_EQ(again->BuildData(), current);
  }
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// The scratch pipe reads the lines of many pipes one after another: a
// cylinder read after a duct must not keep the duct's diameter.
TEST(PipeScratchReadTest, AReusedPipeTakesEachRecordsDiameter) {
  PipeEnv env;
  auto duct = env.NewPipe();
  duct->AddVertex(0, 0, 0, 0);
  duct->AddVertex(0, 900, 0, 0);
  duct->SetGeometry(PipeGeometry::RectangularDuct);
  duct->SetNonCylinderDimension1(24);
  duct->SetNonCylinderDimension1Units("inches");
  duct->SetNonCylinderDimension2(12);
  duct->SetNonCylinderDimension2Units("inches");
  duct->UpdateFlowGeometry(0, false);
  auto pipe = env.NewPipe();
  pipe->AddVertex(0, 0, 0, 0);
  pipe->AddVertex(0, 900, 0, 0);
  pipe->SetID(6);
  pipe->SetIDUnits("inches");
  pipe->UpdateFlowGeometry(0, false);

  CPipe& scratch = env.pipes.NewScratchPipe();
  scratch.ParseData(duct->BuildData(), 0.0f);
  EXPECT_NEAR(scratch.IDFeet(0), 4.0 * 2 / 6, 1e-6);
  scratch.ParseData(pipe->BuildData(), 0.0f);
  EXPECT_NEAR(scratch.IDFeet(0), 0.5, 1e-6);
  EXPECT_NEAR(scratch.Area(0), 3.1415927 / 4 * 0.25, 1e-6);
  EXPECT_EQ(scratch.BuildData(), pipe->BuildData());
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// A fittings list whose K grows with the diameter it is asked at, so that a
// K taken at the wrong diameter shows.
class DiameterDependentFittings : public PipeFittingsList {
 public:
  void ParseLossString(const std::string& lossString, bool) override { text_ = lossString; }
  std::string BuildLossString() const override { return text_; }
  float CalcTotalK(bool, int16_t, float inputPipeDia, double) override {
    return text_.empty() ? 0.0f : 10.0f * inputPipeDia;
  }

 private:
  std::string text_;
};

// The K of the fittings is taken at the diameter the pipe ends with, not at
// the one it had while its record or its source was half read.
TEST(PipeFittingsKTest, ReadAndCopiedPipesTakeTheKOfTheirOwnDiameter) {
  PipeEnv env;
  env.ctx.NewFittingsList = [] { return std::make_unique<DiameterDependentFittings>(); };
  struct Case {
    const char* name;
    int16_t geometry;
    float dim1;
    const char* units1;
    float dim2;
    double idFeet;
  };
  const Case cases[] = {
      {"rectangular duct", PipeGeometry::RectangularDuct, 24, "inches", 12, 4.0 * 2 / 6},
      {"annulus", PipeGeometry::CylindricalAnnulus, 4, "inches", 2, 2.0 / 12},
      {"noncylindrical", PipeGeometry::NoncylindricalPipe, 10, "inches2", 12, 4.0 * (10.0 / 144)},
  };
  auto cylinder = env.NewPipe();
  cylinder->AddVertex(0, 0, 0, 0);
  cylinder->AddVertex(0, 900, 0, 0);
  cylinder->SetID(6);
  cylinder->SetIDUnits("inches");
  cylinder->SetPipeLossString("800:1:1:-1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = env.NewPipe();
    p->AddVertex(0, 0, 0, 0);
    p->AddVertex(0, 900, 0, 0);
    p->SetGeometry(c.geometry);
    p->SetNonCylinderDimension1(c.dim1);
    p->SetNonCylinderDimension1Units(c.units1);
    p->SetNonCylinderDimension2(c.dim2);
    p->SetNonCylinderDimension2Units("inches");
    p->UpdateFlowGeometry(0, false);
    p->SetPipeLossString("800:1:1:-1");
    ASSERT_NEAR(p->IDFeet(0), c.idFeet, 1e-6);
    ASSERT_NEAR(p->Losses, 10.0 * c.idFeet, 1e-5);
    const std::string line = p->BuildData();

    auto fresh = env.NewPipe();
    fresh->ParseData(line, 0.0f);
    EXPECT_NEAR(fresh->Losses, p->Losses, 1e-5);
    EXPECT_EQ(fresh->BuildData(), line);

    CPipe& scratch = env.pipes.NewScratchPipe();
    scratch.ParseData(cylinder->BuildData(), 0.0f);
    scratch.ParseData(line, 0.0f);
    EXPECT_EQ(scratch.BuildData(), line);

    auto copy = env.NewPipe();
    copy->CopyMeFrom(*p, 1);
    EXPECT_NEAR(copy->Losses, p->Losses, 1e-5);
  }
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// A record whose list count holds the largest 16-bit number (a damaged or
// foreign line) is read to its end and written again without running away.
TEST(PipeDamagedRecordTest, LargestCountsAreReadAndWrittenThrough) {
  PipeEnv env;
  env.messages.SetDefaultAnswer(msg::ResultOk);
  auto src = env.NewPipe();
  const std::vector<std::string> fields = Split(src->BuildData());
  struct Case {
    const char* name;
    int field;  // record field holding the count
  };
  const Case cases[] = {{"length segments", 6},      {"design limits", 73},  {"constraint names", 87},
                        {"heat-transfer layers", 93}, {"obsolete pairs", 95}, {"cost databases", 105}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> f = fields;
    const size_t at = Pos(c.field);
    ASSERT_EQ(f[at], c.field == 105 ? "1" : "0");
    f[at] = "32767";
    auto p = env.NewPipe();
    p->ParseData(Join(f), 0.0f);
    const std::string again = p->BuildData();
    EXPECT_NE(again.back(), ',');
    auto q = env.NewPipe();
    q->ParseData(again, 0.0f);
    EXPECT_EQ(q->BuildData(), again);
  }
  {  // a concentration count of 32767 in a result archive line
    auto p = env.NewPipe();
    p->UnarchiveOutput("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,32767");
    EXPECT_EQ(p->NumConcentrations(), 32767);
    EXPECT_FALSE(p->ArchiveOutput().empty());
  }
}

// The inputs that fuzzing found: a vertex count far beyond the path limit
// and a segment count far beyond the fields of the line.  Each list stops at
// the fields the line holds; the damage goes to the trace file.
TEST(PipeDamagedRecordTest, CountsBeyondTheLineStopAtItsEnd) {
  PipeEnv env;
  testing::TempFolder folder;
  FixedSystemServices system;
  system.working = folder.Path();
  env.app.System = &system;

  auto p = env.NewPipe();
  p->ParseData("1,P,feet,feet,0,0,0,32767", 0.0f);
  EXPECT_EQ(p->NumVerticies(), 0);
  EXPECT_EQ(p->NumLengthSegments(), 0);
  EXPECT_EQ(p->Name(), "P");

  auto q = env.NewPipe();
  q->ParseData("1,P,feet,feet,0,32767", 0.0f);
  EXPECT_EQ(q->NumLengthSegments(), 0);
  EXPECT_EQ(q->LengthTotalFeet(), 0.0f);

  // Two of three segments present: both are kept.
  auto r = env.NewPipe();
  r->ParseData("1,P,feet,feet,0,3,10,1,20,2", 0.0f);
  ASSERT_EQ(r->NumLengthSegments(), 2);
  EXPECT_EQ(r->LengthTotalFeet(), 30.0f);

  std::ifstream trace(folder.Path() / std::string(GeneralDebugFileName), std::ios::binary);
  std::stringstream text;
  text << trace.rdbuf();
  EXPECT_NE(text.str().find("The record of Pipe 1 (P) holds 0 of its 32767 vertices"), std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("The record of Pipe 1 (P) holds 0 of its 32767 length segments"), std::string::npos);
  EXPECT_NE(text.str().find("holds 2 of its 3 length segments"), std::string::npos);
}

// A path of more vertices than a pipe can hold keeps the first ten and the
// last, and the fields after the vertices stay in place.
TEST(PipeDamagedRecordTest, ALongPathKeepsItsEnds) {
  PipeEnv env;
  auto src = env.NewPipe();
  src->SetNumber(7);
  src->AddVertex(0, 0, 0, 0);
  src->AddVertex(0, 100, 0, 0);
  src->UpstreamJctLabel = 3;
  src->DownstreamJctLabel = 4;
  std::vector<std::string> f = Split(src->BuildData());
  // With no segments the vertex count is the eighth field, then three reals
  // per vertex.
  const size_t count = 7;
  ASSERT_EQ(f[count], "2");
  std::vector<std::string> vertices;
  for (int i = 1; i <= 15; ++i) {
    vertices.push_back(std::to_string(i * 1000));
    vertices.push_back(std::to_string(i * 10));
    vertices.push_back("0");
  }
  f[count] = "15";
  f.erase(f.begin() + count + 1, f.begin() + count + 7);
  f.insert(f.begin() + count + 1, vertices.begin(), vertices.end());
  auto p = env.NewPipe();
  p->ParseData(Join(f), 0.0f);
  ASSERT_EQ(p->NumVerticies(), CPipe::MaxVertices);
  EXPECT_EQ(p->Xwksp(1), 1000.0f);
  EXPECT_EQ(p->Xwksp(10), 10000.0f);
  EXPECT_EQ(p->Xwksp(11), 15000.0f);
  EXPECT_EQ(p->Ywksp(11), 150.0f);
  EXPECT_EQ(p->UpstreamJctLabel, 3);
  EXPECT_EQ(p->DownstreamJctLabel, 4);
}

// Many segments add up segment by segment: the total is the same sum the
// unit change forms again from all of them.
TEST(PipeDamagedRecordTest, SegmentTotalsKeepTheirSum) {
  PipeEnv env;
  auto p = env.NewPipe();
  p->SetLengthUnits("meters");
  p->SetElevationUnits("meters");
  for (int i = 1; i <= 200; ++i) p->AddLengthSegment(0.1f * static_cast<float>(i), static_cast<float>(i));
  const float running = p->LengthTotalFeet();
  p->SetLengthUnits("meters");  // forms the sum again from every segment
  EXPECT_EQ(p->LengthTotalFeet(), running);
  EXPECT_FLOAT_EQ(p->LengthTotal(), 2010.0f);
  p->ClearAllLengthSegments();
  p->AddLengthSegment(5, 0);
  EXPECT_FLOAT_EQ(p->LengthTotal(), 5.0f);
}

// A pipe in an unknown unit: one message per unknown unit name for the
// record, naming the unit and the pipe; a load that holds many records
// shows each unknown name once.
TEST(PipeDamagedRecordTest, AnUnknownUnitIsReportedOncePerLoad) {
  PipeEnv env;
  env.messages.SetDefaultAnswer(msg::ResultOk);
  auto src = env.NewPipe();
  src->SetNumber(1);
  src->SetName("P");
  src->AddVertex(0, 0, 0, 0);
  src->AddVertex(0, 100, 0, 0);
  src->SetLengthUnits("feet");
  src->SetElevationUnits("feet");
  for (int i = 0; i < 3; ++i) src->AddLengthSegment(10, 0);
  std::vector<std::string> f = Split(src->BuildData());
  f[2] = "furlongs";
  f[3] = "furlongs";
  const std::string line = Join(f);

  auto p = env.NewPipe();
  p->ParseData(line, 0.0f);
  ASSERT_EQ(env.messages.Boxes().size(), 1u);
  const std::string& box = env.messages.Boxes()[0].text;
  EXPECT_NE(box.find("Unknown units are:\r\n\r\n      furlongs"), std::string::npos) << box;
  EXPECT_NE(box.find("Met in Pipe 1 (P)."), std::string::npos) << box;
  EXPECT_EQ(env.messages.Beeps(), 1);
  EXPECT_EQ(p->NumLengthSegments(), 3);

  {
    MessageGatheringScope load(env.app, "the model");
    for (int i = 0; i < 3; ++i) {
      f[0] = std::to_string(i + 2);
      env.NewPipe()->ParseData(Join(f), 0.0f);
    }
    EXPECT_EQ(env.messages.Boxes().size(), 1u);  // nothing shown before the load ends
    load.Finish();
  }
  ASSERT_EQ(env.messages.Boxes().size(), 2u);
  EXPECT_NE(env.messages.Boxes()[1].text.find("Met in Pipe 2 (P) and in 2 other objects."), std::string::npos)
      << env.messages.Boxes()[1].text;

  // Outside a record read a conversion warns at once, as before.
  EXPECT_EQ(env.conv.LengthToFeetFactor("furlongs"), 1.0f);
  EXPECT_EQ(env.messages.Boxes().size(), 3u);
}

}  // namespace
}  // namespace korvi

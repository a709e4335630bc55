// Extended-time tables of a compressor: their description and the check of
// the first table against the steady-state data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct CompressorTransientTest : ::testing::Test {
  testing::TypeEnv env;
  CJctCommon& jct = env.AddJct(JctTypeNum::Compressor, 12);
  CJctCompressor& c = *jct.JCompressor();
};

TEST_F(CompressorTransientTest, DescriptionOfVaryingTablesOnly) {
  EXPECT_EQ(c.GetTransientTextData(), "");
  c.AddTransientData(0, 0.0f, 100.0f);
  c.AddTransientData(0, 10.0f, 100.0f);
  c.SetAbsoluteTime(1);
  EXPECT_EQ(c.GetTransientTextData(), "");  // constant table

  c.ClearAllTransientData(0, false);
  c.SetAbsoluteTime(0);
  c.AddTransientData(0, 10.0f, 90.0f);
  c.AddTransientData(0, 0.0f, 100.0f);
  c.SetRepeatTransient(0, true);
  EXPECT_EQ(c.GetTransientTextData(),
            "J12 (Compressor/Fan) Transient Data:\r\n\tTime Data\r\n\tTime\tSpeed "
            "(%)\r\n\t0\t100\r\n\t10\t90\r\n\tRepeat data at end");
}

TEST_F(CompressorTransientTest, DualEventDescribesEachVaryingTableWithItsEvent) {
  c.SetAbsoluteTime(3);
  c.EventAt(0).Parameter = 15;  // two pipes
  c.EventAt(0).FirstObject = 4;
  c.EventAt(0).FirstLocation = 1;
  c.EventAt(0).SecondObject = 5;
  c.EventAt(0).SecondLocation = 2;
  c.EventAt(0).Operator = 0;
  c.EventAt(0).Value = 3.0f;
  c.EventAt(0).ValueUnits = "psid";
  c.AddTransientData(0, 0.0f, 100.0f);
  c.AddTransientData(0, 5.0f, 80.0f);
  c.AddTransientData(1, 0.0f, 80.0f);
  c.AddTransientData(1, 5.0f, 80.0f);  // constant: left out
  const std::string text = c.GetTransientTextData();
  EXPECT_THAT(text, HasSubstr("\tFirst Event of Sequential Dual Event Transient Data"));
  EXPECT_THAT(text, HasSubstr("\tEvent First Location: Pipe 4 inlet\r\n\tEvent Second Location: Pipe 5 outlet"));
  EXPECT_THAT(text, HasSubstr("\tEvent Criteria: Greater Than 3 psid"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("Second Event")));
}

TEST_F(CompressorTransientTest, SteadyAndTransientAgreement) {
  std::string message;
  c.AddTransientData(0, 0.0f, 100.05f);
  c.AddTransientData(0, 10.0f, 50.0f);
  EXPECT_TRUE(c.SteadyTransientConsistent(jct, message));

  c.ClearAllTransientData(0, false);
  c.AddTransientData(0, 0.0f, 100.2f);
  c.AddTransientData(0, 10.0f, 50.0f);
  EXPECT_FALSE(c.SteadyTransientConsistent(jct, message));
  EXPECT_THAT(message, StartsWith("Inconsistent input.\r\n\r\nSteady-state speed is 100"));
  EXPECT_THAT(message, HasSubstr(" Initial transient speed is 100.2%."));
  EXPECT_TRUE(c.SteadyTransientConsistent(jct, message, true));  // steady-state analysis

  // Time data start at 60 s with minutes as the preferred time unit.
  env.units.PreferredUnits[UnitFamilyIndex::Time] = "minutes";
  c.ClearAllTransientData(0, false);
  c.AddTransientData(0, 0.0f, 50.0f);
  c.AddTransientData(0, 1.0f, 100.0f);
  c.AddTransientData(0, 2.0f, 60.0f);
  EXPECT_TRUE(c.SteadyTransientConsistent(jct, message, false, 60.0f));

  c.Speed = 0.0f;
  c.ClearAllTransientData(0, false);
  c.AddTransientData(0, 0.0f, 0.0f);
  c.AddTransientData(0, 1.0f, 10.0f);
  EXPECT_FALSE(c.SteadyTransientConsistent(jct, message));
  EXPECT_THAT(message, StartsWith("Steady-state Compressor has zero speed."));
}

TEST_F(CompressorTransientTest, ControlledPercentModeAndRepeat) {
  std::string message;
  c.SetCompressorType(0);
  c.ControlUnits = "psia";
  c.SetControlType(4);
  c.SetPctDependentValues(1);
  c.AddTransientData(0, 0.0f, 95.0f);
  c.AddTransientData(0, 1.0f, 100.0f);
  EXPECT_FALSE(c.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message,
            "Inconsistent input.\r\n\r\nInitial transient discharge pressure percentage should be 100%, but is "
            "specified as 95%.");
  c.ClearAllTransientData(0, false);
  c.AddTransientData(0, 0.0f, 100.0f);
  c.AddTransientData(0, 1.0f, 90.0f);
  c.SetRepeatTransient(0, true);
  EXPECT_FALSE(c.SteadyTransientConsistent(jct, message));
  EXPECT_THAT(message, StartsWith("The first transient is specified to repeat"));
}

}  // namespace
}  // namespace korvi

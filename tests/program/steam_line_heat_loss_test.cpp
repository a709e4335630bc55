// The superheated steam line of the bundled examples (IAPWS-IF97 steam)
// losing heat: through an outside film it solves with the heat lost equal to
// the enthalpy the flow gives up; steam that would condense (an isothermal
// pipe at the ambient temperature, a heavy heat loss) is refused with a
// message that names the pipe and the state.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/support/app_context.h"
#include "files/open_commands.h"
#include "model/pipes/ht_resistance.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "program/program_model.h"
#include "program/program_run.h"
#include "scenarios/store/records.h"
#include "scenarios/store/scenario_program.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

struct SteamLineFixture : ::testing::Test {
  ScriptedMessages messages;
  FixedSystemServices system;
  korvi::testing::TempFolder temp{"steam-line-heat"};
  AppContext context;
  std::unique_ptr<ProgramModelHost> host;

  SteamLineFixture() {
    system.working = temp.Path();
    system.user = temp.Path();
    system.local = temp.Path();
    system.common = temp.Path();
    context.Messages = &messages;
    context.System = &system;
    messages.SetDefaultAnswer(msg::ResultOk);
    host = std::make_unique<ProgramModelHost>(context);
  }
  ProgramModel& Model() { return host->Model(); }
  CPipe& P(int16_t number) { return *Model().Pipes().Pipe(Model().Pipes().GetPipeIndexFromNumber(number)); }
  void Open() {
    const std::filesystem::path copy = temp.Path() / "steam_line.krv";
    std::filesystem::copy_file(std::filesystem::path(KORVI_SOURCE_DIR) / "data/examples/steam_line.krv", copy,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenModelFile(context, *host, copy.string()));
    int32_t& limit = Model().Records().SolutionControl.MaximumIterations;
    limit = std::min<int32_t>(limit, 5000);
  }
  // Heat lost to a 520 deg. R ambient through an outside film of \p u
  // Btu/hr-ft2-R alone (the general model with only its last layer).
  static void Lagged(CPipe& p, float u) {
    p.SetHeatTransferModel(2);
    p.SetAmbientTemperature(520.0f);
    p.SetAmbientTemperatureUnits("deg. R");
    p.ClearHTResistance(0);
    CHTResistance& film = *p.HTResistance(6);
    film.Applied = true;
    film.ResistanceType = 6;
    film.ConvectionCoeff = u;
    p.SetU_Units("Btu/hr-ft2-R");
  }
};

TEST_F(SteamLineFixture, HeatLostToTheAmbientMatchesTheEnthalpyDrop) {
  Open();
  const float u = 0.2f;  // Btu/hr-ft2-R
  for (int16_t n : {1, 2}) Lagged(P(n), u);
  ProgramRun run(Model());
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  const double ta = 520.0;
  for (int16_t n : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "pipe " << n);
    const CPipe& p = P(n);
    const double m = p.OutputFlowPipe;
    ASSERT_GT(m, 0.0);
    const double t1 = p.OutputTemperatureStatic(1), t2 = p.OutputTemperatureStatic(2);
    // The steam cools toward the ambient and stays superheated.
    EXPECT_LT(t2, t1 - 1.0);
    EXPECT_GT(t2, ta);
    // Heat lost over the length, from the log-mean difference to a constant
    // ambient temperature, is the enthalpy the flow gives up.
    const double lmtd = (t1 - t2) / std::log((t1 - ta) / (t2 - ta));
    const double area = M_PI * 0.5 * (n == 1 ? 2000.0 : 1200.0);
    const double lost = u / 3600.0 * area * lmtd;
    const double given = m * (p.OutputEnthalpyStag(1) - p.OutputEnthalpyStag(2));
    EXPECT_NEAR(given, lost, 0.01 * lost);
  }
  // The valve between the pipes passes the first pipe's outlet enthalpy on.
  EXPECT_NEAR(P(2).OutputEnthalpyStag(1), P(1).OutputEnthalpyStag(2), 1e-3 * P(1).OutputEnthalpyStag(2));
}

// Steam that would condense is refused with the pipe and the state named,
// never converged: a pipe held at an ambient of 60 deg. F (the isothermal
// model) or one losing heat fast enough.
TEST_F(SteamLineFixture, CondensingSteamIsRefusedNamingThePipeAndTheState) {
  for (const bool isothermal : {true, false}) {
    SCOPED_TRACE(isothermal ? "isothermal" : "heat loss");
    Open();
    for (int16_t n : {1, 2}) {
      if (isothermal) {
        P(n).SetHeatTransferModel(1);
        P(n).SetAmbientTemperature(520.0f);
        P(n).SetAmbientTemperatureUnits("deg. R");
      } else {
        Lagged(P(n), 50.0f);
      }
    }
    const std::size_t before = messages.Boxes().size();
    ProgramRun run(Model());
    EXPECT_NE(run.Run(), 0);
    EXPECT_FALSE(run.Converged());
    ASSERT_GT(messages.Boxes().size(), before);
    const std::string& text = messages.Boxes().back().text;
    EXPECT_NE(text.find("Problem occurred calculating temperature from enthalpy and pressure."), std::string::npos)
        << text;
    // The isothermal pipe is refused at its inlet; with the heavy loss the
    // steam is still superheated at the valve and condenses in the lead.
    EXPECT_NE(text.find(isothermal ? "Pipe 1 (Steam Main): the steam condenses: the isothermal pipe holds 60.33 deg. F"
                                   : "Pipe 2 (Turbine Lead): the steam condenses: its enthalpy "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(isothermal ? "below the saturation temperature " : " psia is below the saturated vapour enthalpy "),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace korvi

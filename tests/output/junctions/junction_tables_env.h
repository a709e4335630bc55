#pragma once
// A solved model for the junction tables: a valve (1), a three-way valve
// (7), a compressor (12), a heat exchanger (15) and a tank (2) on four
// pipes, the row maps of one or two shown scenarios, an extended-time
// results file (TotalSteps 10, Frequency 4: steps 0, 4, 8 stored) and the
// Output window, with a text dump of a grid for golden comparisons.

#include <sstream>
#include <string>

#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_summary_tables.h"
#include "output/junctions/junction_tables_a.h"
#include "output/window/output_form.h"
#include "platform/grid.h"

namespace korvi::testing {

//! Junction indexes of the fixture.
namespace fix {
inline constexpr int16_t Valve = 1, ThreeWay = 2, Compressor = 3, HeatExch = 4, Tank = 5;
}  // namespace fix

//! Parameter ids the fixture's tables show.
namespace fixparam {
inline constexpr int16_t ValveFlow = 3, ValveKind = 1, ValveState = 11;
inline constexpr int16_t CompressorFlow = 2, CompressorMachines = 29, CompressorName = 15;
inline constexpr int16_t TankName = 1, TankType = 2;
inline constexpr int16_t HexName = 8, HexLink = 16;
}  // namespace fixparam

struct JunctionTablesEnv : JunctionOutputEnv {
  OutputForm form;
  JunctionSummaryInputs in;
  JunctionTableInputs jin;  // the junction tab strip's tables
  FakeReader file;   // the active scenario's results
  FakeReader other;  // a second scenario's results

  JunctionTablesEnv() {
    CPipe* p[5] = {};
    for (int16_t n = 1; n <= 4; ++n) p[n] = &AddSolvedPipe(n, 100.0f, 0.5f);
    SetEnds(*p[1], 5.0, {120, 110}, {530, 529}, {0.0, 0.0}, 1.4, 0.068559, {127, 126});
    SetEnds(*p[2], 3.0, {100, 80}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[3], -2.0, {104, 90}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[4], 1.0, {70, 60}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
    Connect(v, fix::Valve, *p[1], 1, true);
    Connect(v, fix::Valve, *p[2], 2, false);
    CJctCommon& t = AddJct(JctTypeNum::ThreeWayValve, 7);
    Connect(t, fix::ThreeWay, *p[4], 4, true);
    Connect(t, fix::ThreeWay, *p[2], 2, true);
    Connect(t, fix::ThreeWay, *p[3], 3, false);
    CJctCommon& c = AddJct(JctTypeNum::Compressor, 12);
    c.JCompressor()->SetNumPumps(3);
    c.SetName("Blower");
    Connect(c, fix::Compressor, *p[3], 3, true);
    Connect(c, fix::Compressor, *p[4], 4, false);
    CJctCommon& h = AddJct(JctTypeNum::HeatExch, 15);
    h.SetName("Cooler");
    Connect(h, fix::HeatExch, *p[1], 1, false);
    AddJct(JctTypeNum::Tank, 2).JTank()->TankType = 1;

    scenarios.CurrentScenario = 1;
    scenarios.OutputScenarioNumbers.Add(1);
    scenarios.OutputScenarioReaderIndex.Add(0);
    FillMaps(false);
    file.scenario = 1;
    other.scenario = 2;
    // Positions of the results file: junctions in index order, each type
    // section in its own order (a three-way valve takes two positions).
    file.tags[ResultsObjectType::Junction] = {1, 7, 12, 15, 2};
    file.tags[ResultsObjectType::Valve] = {1, 7, 7};
    file.tags[ResultsObjectType::Compressor] = {12};
    file.tags[ResultsObjectType::HeatExchanger] = {15};
    file.tags[ResultsObjectType::Tank] = {2};
    other.tags = file.tags;
    for (int32_t step = 0; step <= 10; ++step) {
      for (int32_t pos = 1; pos <= 3; ++pos)
        file.values[{ResultsObjectType::Valve, pos, fixparam::ValveFlow, step}] = 1.5f * pos + 0.25f * step;
      file.values[{ResultsObjectType::Compressor, 1, fixparam::CompressorFlow, step}] = 4.0f + 100.0f * step;
      for (int32_t pos = 1; pos <= 5; ++pos) {
        file.values[{ResultsObjectType::Junction, pos, 1, step}] = 100.0f + pos + step;
        other.values[{ResultsObjectType::Valve, pos, fixparam::ValveFlow, step}] = 9.0f;
      }
    }
    catalogues.ValveSummaryParams[fixparam::ValveFlow].Units = "lbm/sec";
    catalogues.ValveTransientSummaryParams[fixparam::ValveFlow].Units = "lbm/sec";
    catalogues.CompressorSummaryParams[fixparam::CompressorFlow].Units = "lbm/sec";
    catalogues.CompressorTransientSummaryParams[fixparam::CompressorFlow].Units = "lbm/sec";
    catalogues.JctTransientOutputParams[1].Units = "psia";

    in.Form = &form;
    in.Context = &jctx;
    in.WrapHeaders = true;
    for (int16_t index : {fix::Valve, fix::Tank, fix::ThreeWay, fix::Compressor, fix::HeatExch})
      in.JctIndexByNumber.Add(index);
    in.ScenarioColors.Add(Rgb(255, 255, 255));
    in.ScenarioColors.Add(Rgb(192, 255, 192));
    in.Of(JunctionSummaryKind::Valve).SummaryOrder = {fixparam::ValveKind, fixparam::ValveFlow, fixparam::ValveState};
    in.Of(JunctionSummaryKind::Valve).TransientOrder = {fixparam::ValveFlow, fixparam::ValveState};
    in.Of(JunctionSummaryKind::Compressor).SummaryOrder = {fixparam::CompressorFlow, fixparam::CompressorMachines};
    in.Of(JunctionSummaryKind::Compressor).TransientOrder = {fixparam::CompressorFlow, 12, fixparam::CompressorName};
    in.Of(JunctionSummaryKind::HeatExchanger).SummaryOrder = {fixparam::HexName, fixparam::HexLink};
    in.Of(JunctionSummaryKind::HeatExchanger).TransientOrder = {fixparam::HexName};
    in.Of(JunctionSummaryKind::Tank).SummaryOrder = {fixparam::TankName, fixparam::TankType};
    in.Of(JunctionSummaryKind::Tank).TransientOrder = {fixparam::TankType};
    jin.Form = &form;
    jin.Context = &jctx;
    jin.WrapHeaders = true;
    jin.JctIndexByNumber = in.JctIndexByNumber;
    jin.JctTransientDataOrder = {1};
    form.Environment().AnalysisType = 1;
  }

  //! The row maps of the active scenario, and with \p twoScenarios those of
  //! scenario 2 after each junction's row (its positions in its own file).
  void FillMaps(bool twoScenarios) {
    maps = OutputRowMaps{};
    auto add = [&](CMSOutput& m, int16_t index, int16_t number, int16_t typePos, int16_t otherPos) {
      m.AddGridItem(index, static_cast<int16_t>(index < 0 ? -index : index), number, 1, 1, std::to_string(number),
                    typePos);
      if (twoScenarios)
        m.AddGridItem(otherPos, static_cast<int16_t>(index < 0 ? -index : index), number, 2, 2,
                      std::to_string(number), typePos);
    };
    add(maps.Valves, fix::Valve, 1, 1, 5);
    add(maps.Valves, fix::ThreeWay, 7, 2, 4);
    add(maps.Valves, -fix::ThreeWay, 7, 3, -4);
    add(maps.Compressors, fix::Compressor, 12, 1, 3);
    add(maps.HeatExchangers, fix::HeatExch, 15, 1, 4);
    add(maps.Tanks, fix::Tank, 2, 1, 5);
  }

  //! Extended time: the fixture's results file, stored steps 0, 4, 8.
  void ExtendedTime() {
    scenarios.AnalysisType = 0;
    scenarios.TransientOutput = &file;
    form.Environment().AnalysisType = 0;
    form.Environment().TransientControl.TotalSteps = 10;
    form.Environment().TransientControl.Frequency = 4;
    form.Environment().TransientControl.TimeStepInternal = 0.25f;
  }

  //! Two shown scenarios, the second with its own results file.
  void TwoScenarios() {
    scenarios.OutputScenarioMode = 1;
    scenarios.OutputScenarioNumbers.Add(2);
    scenarios.OutputResultReaders.Add(&other);
    scenarios.OutputScenarioReaderIndex.Add(1);
    FillMaps(true);
  }
};

inline std::vector<std::string> TabKeys(const TabControl& strip) {
  std::vector<std::string> keys;
  for (int i = 0; i < strip.Tabs(); ++i) keys.push_back(strip.TabKey(i));
  return keys;
}

//! A text dump of a grid: tag, sizes, every row's height, data, outline
//! level and node flag, every cell's text, alignment, back colour (when set)
//! and top border, and the columns' widths, data and alignments.
inline std::string DumpGrid(const Grid& g) {
  std::ostringstream o;
  o << "grid tag=\"" << g.Tag() << "\" rows=" << g.Rows() << " cols=" << g.Cols() << " visible=" << g.Visible()
    << "\n";
  for (int32_t c = 0; c < g.Cols(); ++c)
    o << " col " << c << " width=" << g.ColWidth(c) << " data=" << g.ColData(c) << " align=" << g.ColAlignment(c)
      << " fixedalign=" << g.FixedAlignment(c) << "\n";
  for (int32_t r = 0; r < g.Rows(); ++r) {
    o << " row " << r << " h=" << g.RowHeight(r) << " data=" << g.RowData(r) << " level=" << g.RowOutlineLevel(r)
      << " node=" << g.IsNode(r) << "\n";
    for (int32_t c = 0; c < g.Cols(); ++c) {
      std::string text = g.TextMatrix(r, c);
      for (size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos;) text.replace(i, 2, "|");
      o << "  [" << c << "] \"" << text << "\" a=" << g.CellAlignment(r, c);
      if (g.HasCellBackColor(r, c)) o << " back=" << g.CellBackColor(r, c);
      if (g.CellBorderOf(r, c).top != 0) o << " top=" << g.CellBorderOf(r, c).top;
      o << "\n";
    }
  }
  return o.str();
}

inline std::string DumpTabs(const TabControl& strip) {
  std::ostringstream o;
  o << "tabs of " << strip.Name() << ":\n";
  for (int i = 0; i < strip.Tabs(); ++i)
    o << " key=\"" << strip.TabKey(i) << "\" caption=\"" << strip.TabCaption(i) << "\" tag=\"" << strip.TabTag(i)
      << "\"\n";
  return o.str();
}

}  // namespace korvi::testing

#include "output/driver/balance.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/driver/general_page.h"
#include "output/junctions/junction_output_context.h"
#include "output/window/output_form.h"
#include "platform/controls/lists.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

namespace jt {
inline constexpr int16_t Branch = 1;
inline constexpr int16_t Tank = 2;
inline constexpr int16_t AssignedFlow = 3;
inline constexpr int16_t AssignedPressure = 4;
inline constexpr int16_t Valve = 8;
inline constexpr int16_t Orifice = 12;
inline constexpr int16_t HeatExchanger = 15;
inline constexpr int16_t Spray = 16;
inline constexpr int16_t Compressor = 17;
inline constexpr int16_t ReliefValve = 21;
inline constexpr int16_t Separator = 26;
}  // namespace jt

CJctCommon& Jct(const OutputCheckContext& ctx, int16_t j) { return ctx.Junctions->Jct(j); }
CPipe& PipeAt(const OutputCheckContext& ctx, int16_t p) { return ctx.Pipes()->Pipe(p); }
int16_t JunctionCount(const OutputCheckContext& ctx) {
  return ctx.Junctions != nullptr ? static_cast<int16_t>(ctx.Junctions->JunctionCount()) : 0;
}
int16_t PipeCount(const OutputCheckContext& ctx) {
  return ctx.Pipes() != nullptr ? static_cast<int16_t>(ctx.Pipes()->PipeCount()) : 0;
}

//! Calls \p f(pipe index, arriving) for each connected pipe of a junction.
template <class F>
void ForEachPipe(const OutputCheckContext& ctx, int16_t j, F&& f) {
  const CJctCommon& jct = Jct(ctx, j);
  for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
    const int16_t signedIndex = jct.GetConnectedPipeIndex(k, true);
    if (signedIndex == 0) continue;
    f(static_cast<int16_t>(std::abs(signedIndex)), signedIndex > 0);
  }
}

float MassFlowFactor(const OutputCheckContext& ctx, const std::string& unit) {
  return ctx.Units != nullptr ? ctx.Units->LbmPerSecToMassFlowFactor(unit) : 1.0f;
}
float PowerFactor(const OutputCheckContext& ctx, const std::string& unit) {
  return ctx.Units != nullptr ? ctx.Units->BtuPerSecToPowerFactor(unit) : 1.0f;
}

std::string Trimmed(const std::string& s) { return TrimSpaces(s); }

std::string FormatOwn(const OutputCheckContext& ctx, double v) {
  return FormatOutputNumber(v, std::fabs(v), std::fabs(v), ctx.NumberFormat.Digits, ctx.NumberFormat);
}

void AddTotalLine(OutputCheckContext& ctx, std::string_view label, float value, const std::string& unit) {
  GeneralPage& page = *ctx.Page;
  page.AddGeneral(page.Text(textgroup::OutputLabels, label) + "= " + FormatOwn(ctx, value) + " " + Trimmed(unit));
}

bool DefaultBoundaryFlow(const OutputCheckContext& ctx, int16_t j, double& flow) {
  const CJctCommon& jct = Jct(ctx, j);
  if (jct.JctType != jt::Branch) return false;
  const CJctBranch* b = jct.JBranch();
  if (b == nullptr || !IsSpecified(b->BoundaryFlowUnits)) return false;
  flow = b->BoundaryFlowSolver;
  return true;
}

bool BoundaryFlow(const OutputCheckContext& ctx, const BalanceInputs& in, int16_t j, int32_t step, double& flow) {
  if (Jct(ctx, j).JctType != jt::Branch) return false;
  if (in.BranchBoundaryFlow) return in.BranchBoundaryFlow(j, step, flow);
  return DefaultBoundaryFlow(ctx, j, flow);
}

double PipeFlowAt(const OutputCheckContext& ctx, const BalanceInputs& in, int16_t p, int32_t step) {
  if (step >= 0 && in.PipeMassFlowAtStep) return in.PipeMassFlowAtStep(p, step);
  return PipeAt(ctx, p).OutputFlowPipe;
}

//! The junctions whose flow balance is never judged: boundaries, exits and
//! exit relief valves.
bool SkipFlowBalance(const OutputCheckContext& ctx, const BalanceInputs& in, int16_t j) {
  const CJctCommon& jct = Jct(ctx, j);
  switch (jct.JctType) {
    case jt::Tank:
    case jt::AssignedFlow:
    case jt::AssignedPressure:
    case jt::Spray:
    case jt::Separator:
      return true;
    case jt::Valve:
    case jt::Orifice:
    case jt::ReliefValve:
      if (jct.NumberOfPipes() == 1) return true;
      break;
    default:
      break;
  }
  return in.ReliefValveType && in.ReliefValveType(j) == 3;
}

}  // namespace

double NetPipeOutflow(const OutputCheckContext& ctx, int16_t jct) {
  double s = 0.0;
  ForEachPipe(ctx, jct, [&](int16_t p, bool arriving) {
    const double f = PipeAt(ctx, p).OutputFlowPipe;
    s += arriving ? -f : f;
  });
  return s;
}

float CalcJunctionPipeEnthalpyInflow(const OutputCheckContext& ctx, int16_t jct) {
  double e = 0.0;
  ForEachPipe(ctx, jct, [&](int16_t p, bool arriving) {
    const CPipe& pipe = PipeAt(ctx, p);
    if (arriving)
      e += pipe.OutputFlowPipe * pipe.OutputEnthalpyStag(2);
    else
      e -= pipe.OutputFlowPipe * pipe.OutputEnthalpyStag(1);
  });
  return static_cast<float>(e);
}

double GetMaxConnectedPipeFlow(const OutputCheckContext& ctx, int16_t jct) {
  double m = 0.0;
  ForEachPipe(ctx, jct, [&](int16_t p, bool) { m = std::max(m, std::fabs(PipeAt(ctx, p).OutputFlowPipe)); });
  return m;
}

float GetMaxConnectedPipeEnergyFlow(const OutputCheckContext& ctx, int16_t jct) {
  double m = 0.0;
  ForEachPipe(ctx, jct, [&](int16_t p, bool arriving) {
    const CPipe& pipe = PipeAt(ctx, p);
    m = std::max(m, std::fabs(pipe.OutputFlowPipe * pipe.OutputEnthalpyStag(arriving ? 2 : 1)));
  });
  return static_cast<float>(m);
}

float CalcTotalSystemFlow(const OutputCheckContext& ctx, int16_t sign) {
  float total = 0.0f;
  for (int16_t j = 1; j <= JunctionCount(ctx); ++j) {
    const float s = static_cast<float>(sign * NetPipeOutflow(ctx, j));
    if (s > 0.0f) total += s;
  }
  return total;
}

float CalcTotalSystemEnergyFlow(const OutputCheckContext& ctx, int16_t sign) {
  float total = 0.0f;
  for (int16_t j = 1; j <= JunctionCount(ctx); ++j) {
    double s = 0.0;
    ForEachPipe(ctx, j, [&](int16_t p, bool arriving) {
      const CPipe& pipe = PipeAt(ctx, p);
      const double e = pipe.OutputFlowPipe * pipe.OutputEnthalpyStag(arriving ? 2 : 1);
      s += arriving ? -e : e;
    });
    const float v = static_cast<float>(sign * s);
    if (v > 0.0f) total += v;
  }
  return total;
}

double TotalHeatTransferred(const OutputCheckContext& ctx) {
  double q = 0.0;
  for (int16_t p = 1; p <= PipeCount(ctx); ++p) {
    const CPipe& pipe = PipeAt(ctx, p);
    q += pipe.OutputFlowPipe * (pipe.OutputEnthalpyStag(2) - pipe.OutputEnthalpyStag(1));
  }
  return q;
}

void AddFlowTotalsLines(OutputCheckContext& ctx, const BalanceInputs& in) {
  const std::string unit = in.NetFlowShownUnits.empty() ? ctx.Preferred.MassFlow : in.NetFlowShownUnits;
  const float factor = MassFlowFactor(ctx, unit);
  AddTotalLine(ctx, "Total Inflow", CalcTotalSystemFlow(ctx, 1) * factor, unit);
  AddTotalLine(ctx, "Total Outflow", CalcTotalSystemFlow(ctx, -1) * factor, unit);
}

void AddEnergyTotalsLines(OutputCheckContext& ctx, const BalanceInputs&) {
  const std::string& unit = ctx.Preferred.HeatRate;
  const float factor = PowerFactor(ctx, unit);
  AddTotalLine(ctx, "Total Energy Inflow", CalcTotalSystemEnergyFlow(ctx, 1) * factor, unit);
  AddTotalLine(ctx, "Total Energy Outflow", CalcTotalSystemEnergyFlow(ctx, -1) * factor, unit);
}

void AddHeatTransferredLine(OutputCheckContext& ctx, const BalanceInputs&) {
  const std::string& unit = ctx.Preferred.HeatRate;
  const float value = static_cast<float>(TotalHeatTransferred(ctx) * PowerFactor(ctx, unit));
  AddTotalLine(ctx, "Total Heat Transferred Into System", value, unit);
}

void AddFlowBalanceWarnings(OutputCheckContext& ctx, const BalanceInputs& in) {
  GeneralPage& page = *ctx.Page;
  // The imbalance is a mass flow: with a volumetric preferred flow it is
  // still stated as a mass flow, in the preferred mass flow unit.
  const std::string unit = ctx.Preferred.MassFlow;
  const float factor = MassFlowFactor(ctx, unit);
  const bool steady = ctx.SteadyState();

  auto pass = [&](int32_t step) {
    for (int16_t j = 1; j <= JunctionCount(ctx); ++j) {
      if (SkipFlowBalance(ctx, in, j)) continue;
      const float v = in.NetFlowResult ? in.NetFlowResult(j, step) : static_cast<float>(-NetPipeOutflow(ctx, j));
      if (!IsPresentValue(v)) continue;  // a marker (of any kind) is never a value
      float b = -v;
      double boundary = 0.0;
      if (BoundaryFlow(ctx, in, j, step, boundary)) b -= static_cast<float>(boundary);
      float limit;
      if (in.FlowTolType == 0)
        limit = 10.0f * in.FlowAbsToleranceInUse;
      else
        limit = 10.0f * in.FlowRelToleranceInUse * static_cast<float>(GetMaxConnectedPipeFlow(ctx, j));
      if (!(std::fabs(b) > limit)) continue;
      std::string suffix = " (" + page.Text(textgroup::Words, "total") + " = " + SingleToText(b * factor) + " " +
                           Trimmed(unit) + ")";
      if (!steady)
        suffix += " " + page.Text(textgroup::Words, "at time") + " = " + page.Form().CurrentTimeText(step, true);
      page.AddWarning(warninglevel::Warning, warningword::Warning, "Flow may not be balanced at Junction xxxx",
                      TextValues{Jct(ctx, j).NumberAndName(false, 1, true), {}, {}, {}}, suffix,
                      textgroup::Warnings);
    }
  };
  if (steady)
    pass(-1);
  else
    ctx.Transient.ForEachSavedStep(pass);
}

void AddEnergyBalanceWarnings(OutputCheckContext& ctx, const BalanceInputs& in) {
  GeneralPage& page = *ctx.Page;
  const std::string& unit = ctx.Preferred.HeatRate;
  const float factor = PowerFactor(ctx, unit);
  for (int16_t j = 1; j <= JunctionCount(ctx); ++j) {
    const CJctCommon& jct = Jct(ctx, j);
    if (in.IsControllingFlowControlValve && in.IsControllingFlowControlValve(j)) continue;
    if (in.IsJunctionPressureKnown ? in.IsJunctionPressureKnown(j)
                                   : (jct.JctType == jt::Tank || jct.JctType == jt::AssignedPressure))
      continue;
    if (jct.JctType == jt::HeatExchanger || jct.JctType == jt::Compressor || jct.JctType == jt::AssignedFlow)
      continue;
    const float p = CalcJunctionPipeEnthalpyInflow(ctx, j);
    const float f = jct.FlowJct;
    float e = p;
    if (f != 0.0f) {
      double h;
      const bool given = in.BoundaryTemperatureGiven && in.BoundaryTemperatureGiven(j);
      const CJctBranch* branch = jct.JctType == jt::Branch ? jct.JBranch() : nullptr;
      if (given && branch != nullptr && branch->BoundaryTempEnthFlag == 1) {
        h = in.JunctionBoundaryValue ? in.JunctionBoundaryValue(j) : jct.OutputEnthalpyStag;
      } else if (given && in.JunctionBoundaryValue && in.CalcEnthalpy) {
        const int16_t first = jct.GetConnectedPipeIndex(1, false);
        h = in.CalcEnthalpy(in.JunctionBoundaryValue(j), jct.OutputPressureStag, first);
      } else {
        h = jct.OutputEnthalpyStag;
      }
      e = static_cast<float>(p + f * h);
    }
    float limit;
    if (in.EnthTolType == 0)
      limit = 10.0f * in.EnthalpyAbsToleranceInUse * static_cast<float>(GetMaxConnectedPipeFlow(ctx, j));
    else
      limit = 10.0f * in.EnthalpyRelToleranceInUse * GetMaxConnectedPipeEnergyFlow(ctx, j);
    if (!(std::fabs(e) > limit)) continue;
    const std::string suffix = " (" + page.Text(textgroup::Words, "total") + "= " +
                               SingleToText(std::fabs(e) * factor) + " " + Trimmed(unit) + ")";
    page.AddWarning(warninglevel::Warning, warningword::Warning, "Energy may not be balanced at Junction xxxx",
                    TextValues{std::to_string(jct.Number()), {}, {}, {}}, suffix, textgroup::Warnings);
  }
  if (!in.PipeEnthalpiesMatchAtJunction) return;
  for (int16_t j = 1; j <= JunctionCount(ctx); ++j) {
    const CJctCommon& jct = Jct(ctx, j);
    if (jct.NumberOfPipes() != 2) continue;
    if (jct.JctType == jt::Compressor || jct.JctType == jt::HeatExchanger || jct.JctType == jt::Separator) continue;
    if (jct.JctType == jt::Branch && jct.FlowJct != 0.0f) continue;
    if (in.PipeEnthalpiesMatchAtJunction(j)) continue;
    page.AddWarning(warninglevel::Warning, warningword::Warning,
                    "Inlet and outlet pipes at Junction xxxx do not have the same stagnation enthalpy.",
                    TextValues{std::to_string(jct.Number()), {}, {}, {}}, {}, textgroup::Warnings);
  }
}

void BuildSolutionBalanceSummary(OutputCheckContext& ctx, const BalanceInputs& in, int32_t timeStep) {
  GeneralPage& page = *ctx.Page;
  OutputForm& form = page.Form();
  Grid* grid = form.GRD_Summary(11);
  if (grid == nullptr) return;
  const std::string massUnit = in.PipeMassFlowShownUnits.empty() ? ctx.Preferred.MassFlow : in.PipeMassFlowShownUnits;
  const std::string energyUnit = in.PipeEnergyShownUnits.empty() ? ctx.Preferred.HeatRate : in.PipeEnergyShownUnits;
  const double massFactor = MassFlowFactor(ctx, massUnit);
  const double energyFactor = PowerFactor(ctx, energyUnit);
  const int32_t step = ctx.SteadyState() ? -1 : timeStep;

  form.TBS_OutputGeneral.AddTab(page.Text(12, "Solution Balance Summary"), "Solution Balance Summary");
  grid->Clear();
  grid->SetTag("Solution Balance Summary");
  grid->SetCols(4);
  grid->SetRows(1);
  grid->SetFixedRows(1);
  grid->SetFixedCols(0);
  grid->SetRowHeight(0, 425);
  grid->SetTextMatrix(0, 0, page.Text(textgroup::Words, "Jct"));
  grid->SetTextMatrix(0, 1, page.Text(textgroup::Words, "Connected Pipes"));
  grid->SetTextMatrix(0, 2, page.Text(4, "Mass Flow") + "\n(" + massUnit + ")");
  grid->SetTextMatrix(0, 3, page.Text(4, "Flow Energy") + "\n(" + energyUnit + ")");
  const int align[4] = {gridalign::CenterBottom, gridalign::CenterBottom, gridalign::RightBottom,
                        gridalign::RightBottom};
  for (int c = 0; c < 4; ++c) {
    grid->SetColAlignment(c, align[c]);
    grid->SetFixedAlignment(c, gridalign::CenterTop);
  }
  auto addRow = [&](const std::string& a, const std::string& b, double mass, double energy) {
    grid->AddItem(a + "\t" + b + "\t" + FormatOwn(ctx, mass) + "\t" + FormatOwn(ctx, energy));
    const int32_t r = grid->Rows() - 1;
    grid->SetRowHeight(r, 225);
    return r;
  };
  const OneBased<int16_t>* order = ctx.JunctionIndexByNumber;
  const std::size_t count = order != nullptr ? order->Count() : 0;
  for (std::size_t n = 1; n <= count; ++n) {
    const int16_t j = (*order)[n];
    const CJctCommon& jct = Jct(ctx, j);
    double massTotal = 0.0, energyTotal = 0.0;
    int16_t k = 0;
    ForEachPipe(ctx, j, [&](int16_t p, bool arriving) {
      ++k;
      const CPipe& pipe = PipeAt(ctx, p);
      const double flow = PipeFlowAt(ctx, in, p, step) * massFactor;
      const double mass = arriving ? flow : -flow;
      const double e = pipe.OutputFlowPipe * pipe.OutputEnthalpyStag(arriving ? 2 : 1) * energyFactor;
      const double energy = arriving ? e : -e;
      massTotal += mass;
      energyTotal += energy;
      const int32_t r = addRow(k == 1 ? jct.NumberAndName(false, 3, false) : std::string(),
                               pipe.NumberAndName(false, 3, false), mass, energy);
      if (k == 1) {
        grid->SetCellBackColor(r, 0, colors::ButtonFace);
        if (grid->Rows() > 2) grid->SetCellBorder(r, 0, r, 3, CellBorder{colors::Black, 0, 2, 0, 0});
      } else {
        grid->SetCellBackColor(r, 0, colors::WindowBackground);
      }
    });
    double boundary = 0.0;
    if (DefaultBoundaryFlow(ctx, j, boundary) && boundary != 0.0) {
      // Leaving the network: the junction's inlet enthalpy.  Entering: the
      // enthalpy of the fluid the boundary supplies (its given temperature
      // or enthalpy), as the energy balance takes it; else the junction's.
      double h = jct.OutputEnthalpyStag;
      if (boundary > 0.0 && in.BoundaryTemperatureGiven && in.BoundaryTemperatureGiven(j) &&
          in.JunctionBoundaryValue) {
        const CJctBranch* branch = jct.JBranch();
        if (branch != nullptr && branch->BoundaryTempEnthFlag == 1)
          h = in.JunctionBoundaryValue(j);
        else if (in.CalcEnthalpy)
          h = in.CalcEnthalpy(in.JunctionBoundaryValue(j), jct.OutputPressureStag, jct.GetConnectedPipeIndex(1, false));
      }
      const double mass = boundary * massFactor;
      const double energy = h * boundary * energyFactor;
      massTotal += mass;
      energyTotal += energy;
      const int32_t r = addRow({}, "In/Out of System", mass, energy);
      grid->SetCellBackColor(r, 0, colors::WindowBackground);
    }
    const int32_t r = addRow({}, "TOTAL", massTotal, energyTotal);
    grid->SetCellBackColor(r, 0, colors::WindowBackground);
    if (grid->Rows() > 2) grid->SetCellBorder(r, 2, r, 3, CellBorder{colors::Black, 0, 1, 0, 0});
  }
  for (int c = 0; c < 4; ++c)
    grid->SetColWidth(c, static_cast<GridTwips>(form.GetGridColumnWidth(*grid, static_cast<int16_t>(c), false)));
  grid->SetRow(0);
  grid->SetCol(0);
  grid->SetRowSel(0);
  grid->SetColSel(0);
}

}  // namespace korvi

#include "output/driver/special_models.h"

#include <array>
#include <cmath>
#include <span>

#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "common/text/polynomials.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "output/driver/general_page.h"
#include "output/driver/output_checks.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

namespace {

CJctCommon& Jct(const OutputCheckContext& ctx, int16_t j) { return ctx.Junctions->Jct(j); }
CPipe& PipeAt(const OutputCheckContext& ctx, int16_t p) { return ctx.Pipes()->Pipe(p); }

std::string Format(const OutputCheckContext& ctx, double v) {
  return FormatOutputNumber(v, std::fabs(v), std::fabs(v), ctx.NumberFormat.Digits, ctx.NumberFormat);
}

std::string SuppliedFluidName(const CJctCommon& j) {
  switch (j.JctType) {
    case 1: return j.JBranch() != nullptr ? j.JBranch()->Fluidname : std::string();
    case 2: return j.JTank() != nullptr ? j.JTank()->Fluidname : std::string();
    case 3: return j.JFlowKnown() != nullptr ? j.JFlowKnown()->Fluidname : std::string();
    case 4: return j.JPresKnown() != nullptr ? j.JPresKnown()->Fluidname : std::string();
    default: return {};
  }
}

}  // namespace

int16_t FindPipeFeedingJunction(const OutputCheckContext& ctx, int mode, int16_t pipe, int16_t jct, int16_t& branch) {
  branch = 0;
  if (jct < 1) return 0;
  const CJctCommon& j = Jct(ctx, jct);
  int16_t main = 0;
  float mainArea = -1.0f;
  for (int16_t k = 1; k <= j.NumberOfPipes(); ++k) {
    const int16_t s = j.GetConnectedPipeIndex(k, true);
    if (s <= 0 || s == pipe) continue;
    if (!(PipeAt(ctx, s).OutputFlowPipe > 0.0)) continue;
    if (mode == 0) return s;
    const float area = PipeAt(ctx, s).Area(3);
    if (area > mainArea) {
      mainArea = area;
      main = s;
    }
  }
  if (mode == 2 && main > 0 && j.NumberOfPipes() <= 3) {
    for (int16_t k = 1; k <= j.NumberOfPipes(); ++k) {
      const int16_t p = j.GetConnectedPipeIndex(k, false);
      if (p > 0 && p != pipe && p != main) branch = p;
    }
  }
  return main;
}

int16_t FindJunctionUsingFluid(const OutputCheckContext& ctx, const std::string& name) {
  const std::string key = UpperCase1252(name);
  for (int16_t j = 1; j <= ctx.Junctions->JunctionCount(); ++j) {
    const std::string supplied = SuppliedFluidName(Jct(ctx, j));
    if (supplied.empty()) continue;
    if (UpperCase1252(RemoveParenthesizedSuffix(supplied)) == key) return j;
  }
  return 0;
}

void AddSpecialPipeModelLines(OutputCheckContext& ctx, const SpecialModelInputs& in) {
  if (!in.StaticPressure) return;
  GeneralPage& page = *ctx.Page;
  page.AddGeneral(" ");
  page.AddGeneral("-- " + page.Text(textgroup::Warnings, "Special pipe pressure loss models") + " --");
  const std::string pipeWord = page.Text(textgroup::Words, "Pipe");
  auto number = [&](int16_t p) { return p > 0 ? std::to_string(PipeAt(ctx, p).Number()) : std::string("0"); };
  for (int16_t p = 1; p <= ctx.Pipes()->PipeCount(); ++p) {
    const CPipe& pipe = PipeAt(ctx, p);
    const std::string n = std::to_string(pipe.Number());
    const bool forward = pipe.OutputFlowPipe >= 0.0;
    if (pipe.StaticBoundaryAngle >= 0.0f) {
      const int16_t j = pipe.JctIndexAtPipeEnd(forward ? 1 : 2);
      int16_t branch = 0;
      if (pipe.MomentumMixingLossUpstream == 0) {
        const int16_t m = FindPipeFeedingJunction(ctx, 0, p, j, branch);
        page.AddGeneral(pipeWord + " " + n + ": " + page.Text(textgroup::Warnings, "Upstream static pressure from pipe") +
                        " " + number(m));
      } else {
        const int16_t m = FindPipeFeedingJunction(ctx, 2, p, j, branch);
        std::string line = pipeWord + " " + n + ": " +
                           page.Text(textgroup::Warnings, "Upstream momentum mixing from main pipe") + " = " +
                           number(m) + ", " + page.Text(textgroup::Words, "branch pipe") + " = " +
                           (branch >= 1 ? number(branch) : page.Text(textgroup::Words, "multiple"));
        if (in.UseAlternateMomentumMixing) line += ", " + page.Text(textgroup::Words, " - Tervane equation");
        page.AddGeneral(line);
      }
    } else if (pipe.StaticBoundaryAngleDownstream >= 0.0f) {
      const int16_t j = pipe.JctIndexAtPipeEnd(forward ? 2 : 1);
      int16_t branch = 0;
      const int16_t m = FindPipeFeedingJunction(ctx, 0, p, j, branch);
      if (m >= 1)
        page.AddGeneral("Pipe " + n + ": Downstream static pressure from pipe " + number(m));
      else
        page.AddGeneral("Pipe " + n + ": Downstream static pressure model not applied, no pipe flows into its "
                        "downstream junction");
    }
  }
}

void AddValvePressureRatioLines(OutputCheckContext& ctx, const SpecialModelInputs& in) {
  if (!in.SpecialValveCurve) return;
  GeneralPage& page = *ctx.Page;
  bool first = true;
  for (int16_t j = 1; j <= ctx.Junctions->JunctionCount(); ++j) {
    const CJctCommon& jct = Jct(ctx, j);
    if (jct.JctType != 8) continue;
    const CJctValve* valve = jct.JValve();
    if (valve == nullptr || valve->LossType() != 0 || valve->SpecialLossType == 0) continue;
    const int16_t p1 = jct.PipeIndex(1);
    if (p1 < 1) continue;
    const double inlet = PipeAt(ctx, p1).OutputPressureStag(2);
    double outlet;
    if (in.IsExitJunction && in.IsExitJunction(j)) {
      outlet = jct.OutputPressureStag;
    } else {
      const int16_t p2 = jct.PipeIndex(2);
      if (p2 < 1) continue;
      outlet = PipeAt(ctx, p2).OutputPressureStag(1);
    }
    if (outlet == 0.0) continue;
    const double ratio = inlet / outlet;
    if (ratio <= 1.0) continue;
    std::array<float, 5> c{};
    for (int16_t k = 0; k < 5; ++k) c[static_cast<std::size_t>(k)] = valve->CurveFitConstant(k);
    const double x = InvertPolynomial(std::span<const float>(c.data(), c.size()), ratio);
    if (first) page.AddGeneral(" ");
    first = false;
    page.AddGeneral(page.Text(textgroup::Words, "Valve Junction") + " " + std::to_string(jct.Number()) + ": " +
                    page.Text(textgroup::Words, "Pressure Ratio") + " =" + FormatNumberPattern(ratio, "###0.00") +
                    " , " + page.Text(textgroup::Words, "Flow Parameter") + " =" + FormatNumberPattern(x, "###0.0000"));
  }
}

void AddMixtureFluidPropertyLines(OutputCheckContext& ctx, const SpecialModelInputs& in) {
  if (in.FluidPropertyMethod != 2) return;
  GeneralPage& page = *ctx.Page;
  auto line = [&](const std::string& label, float mw, float r) {
    page.AddGeneral(label + " " + page.Text(14, "Molecular Weight") + " =" + Format(ctx, mw) + " amu, " + " " +
                    page.Text(14, "Gas Constant") + " =" + Format(ctx, r) + " " + in.SpecificHeatUnits);
  };
  for (std::size_t s = 1; s <= in.SpeciesNames.Count(); ++s) {
    const std::string& name = in.SpeciesNames[s];
    const std::string alias = in.SpeciesAliases.Valid(static_cast<long long>(s)) ? in.SpeciesAliases[s] : name;
    const std::string label = UpperCase1252(alias) == UpperCase1252(name) ? name : alias + " (" + name + ")";
    const float mw = in.SpeciesMolecularWeights.Valid(static_cast<long long>(s)) ? in.SpeciesMolecularWeights[s] : 0.0f;
    const float rg = in.SpeciesGasConstants.Valid(static_cast<long long>(s)) ? in.SpeciesGasConstants[s] : 0.0f;
    line(label, mw, in.SpecificHeatFactor * rg);
  }
  if (in.Fluids == nullptr) return;
  for (const CFluid& f : *in.Fluids) {
    if (f.CPNumFluidsInMixture() <= 0) continue;
    const bool aliasDiffers = !f.FluidNameAlias.empty() && IsSpecified(f.FluidNameAlias) &&
                              UpperCase1252(f.FluidNameAlias) != UpperCase1252(f.Fluidname);
    const std::string label = aliasDiffers ? f.FluidNameAlias + " (" + f.Fluidname + ")" : f.Fluidname;
    const int16_t j = FindJunctionUsingFluid(ctx, f.Fluidname);
    if (j == 0) {
      page.AddGeneral(label + " " + page.Text(14, " not used in model"));
      continue;
    }
    const double r = Jct(ctx, j).OutputRg;
    if (r == 0.0) continue;
    line(label, static_cast<float>(1.9858532979618 / r), static_cast<float>(in.SpecificHeatFactor * r));
  }
}

}  // namespace korvi

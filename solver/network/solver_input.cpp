#include "solver/network/solver_input.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/ht_resistance.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipes/pipe_wall_ht.h"
#include "platform/message_service.h"
#include "platform/run_progress.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_messages.h"
#include "solver/network/solver_setup_error.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

template <typename V>
void Dim(OneBased<V>& a, int n) {
  a.Clear();
  a.Resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

bool IEquals(const std::string& a, const char* b) { return UpperCase1252(a) == UpperCase1252(b); }

const CFluid* FluidNamed(const SolverContext& ctx, const std::string& name) {
  if (ctx.Fluids == nullptr) return nullptr;
  for (int16_t i = 1; i <= ctx.Fluids->FluidCount(); ++i) {
    const CFluid* f = ctx.Fluids->Fluid(i);
    if (f != nullptr && UpperCase1252(f->Fluidname) == UpperCase1252(name)) return f;
  }
  return nullptr;
}

int16_t SpeciesNamed(const SolverContext& ctx, const std::string& name) {
  for (int16_t s = 1; s <= ctx.SpeciesCount && ctx.SpeciesNames.Valid(s); ++s)
    if (UpperCase1252(ctx.SpeciesNames[static_cast<std::size_t>(s)]) == UpperCase1252(name)) return s;
  return 0;
}

std::string WithoutParenthesizedSuffix(std::string name) {
  for (;;) {
    const std::size_t open = name.rfind('(');
    if (open == std::string::npos) return TrimSpaces(name);
    name = name.substr(0, open);
  }
}

void LibraryFluidSpecies(SolverContext& ctx, int16_t f, const CFluid& fl) {
  const UnitConverter* u = ctx.Units;
  const auto at = [](auto& a, int16_t i) -> auto& { return a[static_cast<std::size_t>(i)]; };
  at(ctx.SpeciesMolecularWeight, f) = fl.MolecularWeight;
  if (IsSpecified(fl.TcUnits)) at(ctx.SpeciesCriticalTemperature, f) = u->ConvertTemperature(fl.TC, fl.TcUnits, "deg. R");
  if (IsSpecified(fl.PcUnits)) at(ctx.SpeciesCriticalPressure, f) = u->ConvertPressure(fl.PC, fl.PcUnits, "psia");
  at(ctx.SpeciesRefTemperature, f) = fl.RefTemp > -99999.0f && IsSpecified(fl.TemperatureUnits)
                                         ? u->ConvertTemperature(fl.RefTemp, fl.TemperatureUnits, "deg. R")
                                         : 0.0f;
  at(ctx.SpeciesRefEnthalpy, f) =
      IsSpecified(fl.RefEnthalpyUnits) ? u->EnthalpyToBtuPerLbmFactor(fl.RefEnthalpyUnits) * fl.RefEnthalpy : 0.0f;
  int16_t unit = 0;
  if (IEquals(fl.TemperatureUnits, "deg. C")) unit = 1;
  else if (IEquals(fl.TemperatureUnits, "deg. F")) unit = 2;
  else if (IEquals(fl.TemperatureUnits, "deg. K")) unit = 3;
  else if (IEquals(fl.TemperatureUnits, "deg. R")) unit = 4;
  at(ctx.SpeciesCurveTempUnit, f) = unit;
  for (int16_t c = 0; c <= 4; ++c) {
    const auto fit = [&](PropertyCurve& curve, float constant, const std::string& units, float factor) {
      if (constant == 0.0f || !IsSpecified(units)) return;
      curve.Coef[static_cast<std::size_t>(c)] = factor * constant;
      curve.HighestIndex = c;
    };
    fit(at(ctx.SpeciesCpCurve, f), fl.SpecificHeatConstant(c), fl.SpecificHeatUnits,
        IsSpecified(fl.SpecificHeatUnits) ? u->SpecificHeatToBtuPerLbmRFactor(fl.SpecificHeatUnits) : 0.0f);
    fit(at(ctx.SpeciesViscosityCurve, f), fl.ViscosityConstant(c), fl.ViscosityUnits,
        IsSpecified(fl.ViscosityUnits) ? u->ViscosityToLbmPerSecFtFactor(fl.ViscosityUnits) : 0.0f);
    fit(at(ctx.SpeciesConductivityCurve, f), fl.ThermalConductivityConstant(c), fl.ThermalConductivityUnits,
        IsSpecified(fl.ThermalConductivityUnits) ? u->ConductivityToBtuPerHrFtRFactor(fl.ThermalConductivityUnits)
                                                 : 0.0f);
  }
  const PropertyCurve& k = at(ctx.SpeciesConductivityCurve, f);
  if (k.Coef[0] == 0.0f && k.HighestIndex == 0 && ctx.Pipes != nullptr) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
      const CPipe& p = *ctx.Pipes->Pipe(i);
      const CHTResistance* film = p.HTResistance(1);
      if (p.HeatTransferModel() != 2 || film == nullptr || !film->Applied) continue;
      const CFluid* first = ctx.Fluids->Fluid(1);
      ShowSolverMessage(ctx,
                        "Internal pipe convection was selected for pipe " + std::to_string(p.Number()) + "," +
                            " but no thermal conductivity has been entered for the fluid " +
                            (first != nullptr ? first->Fluidname : std::string()) + "." + " Cannot run model.",
                        msg::Information);
      ctx.SolverErrorCode = -55;
      return;
    }
  }
  const auto table = [&](PressureCurveTable& t, const std::string& units, float factor, const std::string& presUnits,
                         bool enthalpy) {
    if (!IsSpecified(units)) return;
    for (int16_t p = 0; p <= 9; ++p) {
      const float point = enthalpy ? fl.EnthalpyPressurePoint(p) : fl.DensityPressurePoint(p);
      if (!(point > 0.0f)) continue;
      ++t.NumPressures;
      t.Pressure[static_cast<std::size_t>(p)] = u->ConvertPressure(point, presUnits, "psia");
      for (int16_t c = 0; c <= 4; ++c) {
        const float v = factor * (enthalpy ? fl.EnthalpyConstant(p, c) : fl.DensityTableConstant(p, c));
        t.Coef[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)] = v;
        if (v != 0.0f) t.HighestIndex[static_cast<std::size_t>(p)] = c;
      }
    }
  };
  table(at(ctx.SpeciesEnthalpyTable, f), fl.EnthalpyUnits,
        IsSpecified(fl.EnthalpyUnits) ? u->EnthalpyToBtuPerLbmFactor(fl.EnthalpyUnits) : 0.0f,
        fl.Pressure_EnthalpyUnits, true);
  table(at(ctx.SpeciesDensityTable, f), fl.DensityTableUnits,
        IsSpecified(fl.DensityTableUnits) ? u->DensityToLbmPerCuFtFactor(fl.DensityTableUnits) : 0.0f,
        fl.Pressure_DensityUnits, false);
}

}  // namespace

void SetupSolverInput(SolverContext& ctx, bool showProgress) {
  if (showProgress && ctx.Progress != nullptr) ctx.Progress->AddLine("Setting up input...");
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  for (auto* a : {&ctx.PipeLossK, &ctx.PipeInletJctKIn, &ctx.PipeInletJctKOut, &ctx.PipeOutletJctKOut,
                  &ctx.PipeOutletJctKIn, &ctx.PipeInletJctDP, &ctx.PipeOutletJctDP})
    Dim(*a, np);
  Dim(ctx.JctCurveConstsSolver, nj);
  Dim(ctx.JctExitPressure, nj);
  Dim(ctx.BoundaryJctFlag, nj);
  Dim(ctx.JctBoundaryTemperature, nj);
  Dim(ctx.JctBalancesConcentration, nj);
  ctx.GravityFtPerSec2 = ctx.SystemData.Gravity * 32.17404f;
  const SolutionControlSettings& sc = ctx.SolutionControl;
  const SolverFluidSource defaults;
  const SolverFluidSource& fluids = ctx.Fluids != nullptr ? *ctx.Fluids : defaults;

  for (int16_t i = 1; i <= np; ++i) {
    CPipe& p = *ctx.Pipes->Pipe(i);
    p.SetEndElevtionsToJcts();
    ctx.PipeLossK[static_cast<std::size_t>(i)] = p.DesignFactorLosses * p.Losses;
    p.SetOutputTemperatureStag(1, p.HeatTransferModel() == 1 ? p.AmbientTemperatureDegR() : 530.0);
    p.SetOutputTemperatureStag(2, p.OutputTemperatureStag(1));
    CPipeWallHT* wall = p.PipeWallHT();
    if (wall == nullptr) continue;
    if (sc.Method >= 2 && sc.Method <= 5) {
      if (p.HeatTransferModel() == 2) {
        wall->CreateSections(p.NumCompSections >= 1 ? p.NumCompSections : 1, false);
        for (int16_t node = 0; node <= 6; ++node) {
          for (int32_t s = 0; s <= wall->NumSections(); ++s) {
            double t = wall->TempProfile(node, s);
            if (t <= 0.0) t = p.AmbientTemperatureDegR();
            if (node == 0) t = fluids.ClampTemperatureToFluidRange(ctx, t);
            wall->SetTempProfile(node, s, t);
          }
        }
      } else if (p.HeatTransferModel() == 3) {
        wall->CreateSections(1, false);
      }
    } else if (sc.Method == 6 || sc.Method == 7) {
      p.NumCompSections = sc.NumInternalSectionsSimplied != 0 ? sc.NumInternalSectionsSimplied : 1;
      wall->CreateSections(p.NumCompSections, false);
    }
  }

  const CFluid* first = fluids.Fluid(1);
  const int16_t fluidType = first != nullptr ? first->FluidType : 0;
  if (fluidType == 0 || fluidType == 1 || fluidType == 4) {
    ctx.SpeciesCount = 1;
    ctx.SolutionControl.ConcentrationBalance = false;
  } else if (fluidType == 2) {
    ctx.SolutionControl.ConcentrationBalance = ctx.SpeciesCount != 1;
    for (int16_t i = 1; i <= np; ++i) ctx.Pipes->Pipe(i)->InitializeConcentrations(ctx.SpeciesCount);
    for (int16_t j = 1; j <= nj; ++j) ctx.Junctions->Junction(j)->InitializeConcentrations(ctx.SpeciesCount);
  }
  const int16_t ns = ctx.SpeciesCount;
  Dim(ctx.LastSpeciesConc, ns);
  ctx.JctSourceConc.Clear();
  if (ctx.Junctions != nullptr && ctx.Junctions->JunctionTypeCount(T::Branch) > 0) {
    Dim(ctx.JctSourceConc, nj);
    for (auto& row : ctx.JctSourceConc) Dim(row, ns);
  }
  for (auto* a : {&ctx.SpeciesMoleFractionWork, &ctx.SpeciesMassFractionWork, &ctx.SpeciesRefEnthalpy,
                  &ctx.SpeciesRefTemperature, &ctx.SpeciesMolecularWeight, &ctx.SpeciesGasConstant,
                  &ctx.SpeciesCriticalTemperature, &ctx.SpeciesCriticalPressure})
    Dim(*a, ns);
  Dim(ctx.SpeciesCurveTempUnit, ns);
  Dim(ctx.SpeciesCpCurve, ns);
  Dim(ctx.SpeciesViscosityCurve, ns);
  Dim(ctx.SpeciesConductivityCurve, ns);
  Dim(ctx.SpeciesEnthalpyTable, ns);
  Dim(ctx.SpeciesDensityTable, ns);
  SetBoundaryJunctionFlags(ctx);

  const int16_t method = fluids.FluidPropertyMethod();
  for (int16_t f = 1; f <= ns; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    if (method == 4) {
      ctx.SpeciesMolecularWeight[fi] = 18.016f;
      ctx.SpeciesCurveTempUnit[fi] = 4;
    } else if (method == 2) {
      ctx.SpeciesMolecularWeight[fi] = fluids.ChempakSpeciesConstant(9, f);
      ctx.SpeciesCurveTempUnit[fi] = 4;
    } else if (method == 1) {
      const CFluid* fl = fluids.Fluid(f);
      if (fl == nullptr) throw SolverSetupError("Subscript out of range");
      LibraryFluidSpecies(ctx, f, *fl);
      if (ctx.SolverErrorCode != 0) return;
    }
    if (method == 1 || method == 2 || method == 4) {
      // The gas constant divides by the molecular weight: a fluid without
      // one cannot be run.
      if (!(ctx.SpeciesMolecularWeight[fi] > 0.0f)) throw SolverSetupError("Division by zero");
      ctx.SpeciesGasConstant[fi] = 1.9858532979618f / ctx.SpeciesMolecularWeight[fi];
    }
  }
  if (ns <= 0) throw SolverSetupError("Division by zero");
  double r = 0.0;
  for (int16_t f = 1; f <= ns; ++f) r += ctx.SpeciesGasConstant[static_cast<std::size_t>(f)];
  r /= ns;
  for (int16_t i = 1; i <= np; ++i) {
    ctx.Pipes->Pipe(i)->SetOutputRg(1, r);
    ctx.Pipes->Pipe(i)->SetOutputRg(2, r);
  }
  for (int16_t j = 1; j <= nj; ++j) ctx.Junctions->Junction(j)->OutputRg = r;

  if (ctx.Units != nullptr) {
    ctx.StandardPressurePsia = ctx.Units->ConvertPressure(ctx.SystemData.StandardPressure,
                                                          ctx.SystemData.StandardPressureUnits, "");
    ctx.StandardTemperatureR = ctx.Units->ConvertTemperature(ctx.SystemData.StandardTemperature,
                                                             ctx.SystemData.StandardTemperatureUnits, "");
  }
  fluids.SetStandardDensities(ctx, 1, 2);
  if (ctx.Junctions != nullptr) {
    for (int16_t k = 1; k <= ctx.Junctions->JunctionTypeCount(T::Compressor); ++k) {
      CJctCommon* j = ctx.Junctions->JunctionOfType(T::Compressor, k);
      CJctCompressor* c = j != nullptr ? j->JCompressor() : nullptr;
      if (c != nullptr && c->ControlType() == 2 && UnitConverter::IsStandardFlowUnit(c->ControlUnits))
        c->UpdateDensityDependentValues();
    }
  }
  ctx.MaxSectionsPerPipe = sc.Method == 3 ? GetMaxSectionsPerPipe(ctx) : 200;
  Dim(ctx.PipeSectionCount, np);
  if (ctx.SectionStore != nullptr) ctx.SectionStore->Dimension(np, ctx.MaxSectionsPerPipe);
}

int32_t GetMaxSectionsPerPipe(const SolverContext& ctx) {
  if (ctx.SolutionControl.Method == 2) return 1;
  int32_t most = 0;
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  for (int16_t i = 1; i <= np; ++i) most = std::max(most, ctx.Pipes->Pipe(i)->NumCompSections);
  return most;
}

void SetBoundaryJunctionFlags(SolverContext& ctx) {
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  Dim(ctx.BoundaryJctFlag, nj);
  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    bool flag = false;
    switch (jc.JctType) {
      case T::Tank: flag = !(jc.NumberOfPipes() > 1 && jc.JTank() != nullptr && jc.JTank()->BalanceEnergy); break;
      case T::PressureKnown:
        flag = !(jc.NumberOfPipes() > 1 && jc.JPresKnown() != nullptr && jc.JPresKnown()->BalanceEnergy);
        break;
      case T::FlowKnown: flag = jc.SpecificJunctionType()->Position() == 0; break;
      case T::Branch: flag = jc.JBranch() != nullptr && jc.JBranch()->BoundaryFlow() > 0.0f; break;
      default: break;
    }
    ctx.BoundaryJctFlag[static_cast<std::size_t>(j)] = flag ? -1 : 0;
  }
}

void CheckConcentrationBalanceNeeded(SolverContext& ctx) {
  if (ctx.SolutionControl.ConcentrationBalance && ctx.LegCount() != 1) {
    std::string firstName;
    bool haveFirst = false;
    const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
    for (int16_t j = 1; j <= nj && ctx.BoundaryJctFlag.Valid(j); ++j) {
      if (ctx.BoundaryJctFlag[static_cast<std::size_t>(j)] == 0) continue;
      const CJctCommon& jc = *ctx.Junctions->Junction(j);
      bool supplying = true;
      if (jc.JctType == T::Tank || jc.JctType == T::PressureKnown) {
        supplying = false;
        for (int16_t k = 1; k <= jc.NumLegsAtJct() && !supplying; ++k) {
          const int16_t li = jc.LegsAtJct(k);
          if (!ctx.Legs.Valid(li)) continue;
          const CLegObject& l = ctx.Legs[static_cast<std::size_t>(li)];
          const int signedLeg = jc.LegsAtJctSigned(k) < 0 ? -1 : 1;
          const int flowSign = l.FlowLeg < 0 ? -1 : (l.FlowLeg > 0 ? 1 : 0);
          supplying = l.LegType <= 1 || signedLeg != flowSign;
        }
      }
      if (!supplying) continue;
      std::string name;
      if (jc.JctType == T::Tank && jc.JTank() != nullptr) name = jc.JTank()->Fluidname;
      else if (jc.JctType == T::PressureKnown && jc.JPresKnown() != nullptr) name = jc.JPresKnown()->Fluidname;
      else if (jc.JctType == T::FlowKnown && jc.JFlowKnown() != nullptr) name = jc.JFlowKnown()->Fluidname;
      else if (jc.JctType == T::Branch && jc.JBranch() != nullptr) name = jc.JBranch()->Fluidname;
      if (!haveFirst) {
        firstName = name;
        haveFirst = true;
      } else if (UpperCase1252(name) != UpperCase1252(firstName)) {
        return;
      }
    }
  }
  ctx.SolutionControl.ConcentrationBalance = false;
  if (ctx.Progress != nullptr) ctx.Progress->DimConcentrationBoxes();
}

bool SetBoundaryConcentrations(SolverContext& ctx, int16_t jctIndex, const std::string& fluidName) {
  if (ctx.Fluids == nullptr || ctx.Fluids->FluidPropertyMethod() != 2) return true;
  CJctCommon* j = SolverJct(ctx, jctIndex);
  const CFluid* fl = FluidNamed(ctx, WithoutParenthesizedSuffix(fluidName));
  if (j == nullptr || fl == nullptr) return false;
  if (fl->CPNumFluidsInMixture() != 0) {
    for (int16_t c = 1; c <= fl->CPNumFluidsInMixture(); ++c) {
      const auto member = fl->CPMixture(c);
      if (member == nullptr || !(member->MixtureFraction > 0.0f)) continue;
      const int16_t s = SpeciesNamed(ctx, member->Fluidname);
      if (s == 0) return false;
      j->SetOutputConc(s, member->MixtureFraction);
    }
  } else {
    const int16_t s = SpeciesNamed(ctx, fl->Fluidname);
    if (s == 0) return false;
    j->SetOutputConc(s, 1.0);
  }
  if (ctx.SystemData.FractionUnitsType == 2) {
    Dim(ctx.SpeciesMoleFractionWork, ctx.SpeciesCount);
    Dim(ctx.SpeciesMassFractionWork, ctx.SpeciesCount);
    for (int16_t s = 1; s <= ctx.SpeciesCount; ++s)
      ctx.SpeciesMoleFractionWork[static_cast<std::size_t>(s)] = static_cast<float>(j->OutputConc(s));
    ConvertConcentrationBasis(ctx, 2, ctx.SpeciesMoleFractionWork, ctx.SpeciesMassFractionWork);
    for (int16_t s = 1; s <= ctx.SpeciesCount; ++s)
      j->SetOutputConc(s, ctx.SpeciesMassFractionWork[static_cast<std::size_t>(s)]);
  }
  double weight = 0.0;
  for (int16_t s = 1; s <= ctx.SpeciesCount && ctx.SpeciesMolecularWeight.Valid(s); ++s)
    weight += j->OutputConc(s) / (ctx.SpeciesMolecularWeight[static_cast<std::size_t>(s)] > 0.0f
                                      ? ctx.SpeciesMolecularWeight[static_cast<std::size_t>(s)]
                                      : 1.0f);
  if (weight > 0.0) j->OutputRg = 1.9858532979618 * weight;
  return true;
}

void ConvertConcentrationBasis(const SolverContext& ctx, int16_t mode, const OneBased<float>& source,
                               OneBased<float>& target) {
  double sum = 0.0;
  for (int16_t i = 1; i <= ctx.SpeciesCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float mw = ctx.SpeciesMolecularWeight[k];
    if (mode == 1) target[k] = mw != 0.0f ? source[k] / mw : 0.0f;
    else if (mode == 2) target[k] = source[k] * mw;
    sum += target[k];
  }
  if (sum > 0.0)
    for (int16_t i = 1; i <= ctx.SpeciesCount; ++i)
      target[static_cast<std::size_t>(i)] = static_cast<float>(target[static_cast<std::size_t>(i)] / sum);
}

void SetupJunctionCurveConstants(SolverContext& ctx, int16_t jctIndex, int16_t lossType, int16_t flowType,
                                 const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits,
                                 const float (&constants)[5]) {
  if (!ctx.JctCurveConstsSolver.Valid(jctIndex)) return;
  auto& out = ctx.JctCurveConstsSolver[static_cast<std::size_t>(jctIndex)];
  const UnitConverter* u = ctx.Units;
  float f = 1.0f;
  if (u != nullptr) {
    if (flowType == 0) f = u->VolumeFlowToCuFtPerSecFactor(flowUnits);
    else if (flowType == 1) f = u->MassFlowToLbmPerSecFactor(flowUnits);
    else if (flowType == 2) f = u->VelocityToFeetPerSecFactor(flowUnits);
  }
  // A flow unit without a factor leaves the curve unconverted rather than
  // dividing by zero.
  if (f == 0.0f) f = 1.0f;
  if (lossType == 2) {
    if (flowType <= 3) {
      for (int i = 0; i <= 2; ++i) out[static_cast<std::size_t>(i)] = flowType == 3 ? constants[i] : constants[i] / std::pow(f, i);
      out[3] = flowType == 3 ? constants[3] : constants[3] / std::pow(f, constants[4]);
    }
    out[4] = constants[4];
  } else if (lossType == 3 && pressureType == 1) {
    for (int i = 0; i <= 4; ++i) {
      const float psi = u != nullptr ? u->PressureDiffToPsiFactor(pressureUnits) * constants[i] : constants[i];
      out[static_cast<std::size_t>(i)] = flowType == 3 ? psi : psi / std::pow(f, i);
    }
  }
}

}  // namespace korvi

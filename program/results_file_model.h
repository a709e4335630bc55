#pragma once
//! \file
//! The results file's view of a run (the TransientOutputModel of the run's
//! CTransientOutput): the run's settings and objects, the parameters the
//! catalogues store, and the values the output getters give, live and in
//! internal units with their markers as they are: the pipe values of the
//! pipe tables, the junction, compressor and fan, valve (a negative index
//! the second path of a three-way valve), heat exchanger and tank values,
//! the optimized pipe values and the species values of pipes and
//! junctions.  The same values feed the run's accumulated totals
//! (RunServices::ResultValues).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/run/transient_output.h"

namespace korvi {

struct SolverContext;
struct JunctionOutputContext;
struct RunServices;

//! What the header of a results file records of the program.
struct ResultsFileSettings {
  float AtmosphericPressure = 14.696f;  //!< psia
  //! The optimization control's mode (costs are calculated above 1).
  int16_t OptimizationLevel = 0;
  float ProductId = 0.0f;
  float ProgramVersion = 0.0f;
  //! Days since 30 December 1899; unset: the clock.
  std::function<double()> CreationDate;
};

class RunResultsFileModel final : public TransientOutputModel {
 public:
  //! \p run is the run's context (analysis type, goal seek switch,
  //! transient control, property method, species, pipes and junctions);
  //! \p output the output contexts of the same run whose getters give the
  //! values (SolverOutputContexts::Junction, or a test's own).
  RunResultsFileModel(SolverContext& run, JunctionOutputContext& output, ResultsFileSettings settings = {});

  int16_t AnalysisType() const override;
  int16_t GscAccess() const override;
  int16_t OptimizationLevel() const override { return settings_.OptimizationLevel; }
  const TransientControlRecord& TransientControl() const override;
  float AtmosphericPressure() const override { return settings_.AtmosphericPressure; }
  int16_t FluidPropertyMethod() const override;
  float ProductId() const override { return settings_.ProductId; }
  float ProgramVersion() const override { return settings_.ProgramVersion; }
  double CreationDate() const override;

  int32_t PipeCount() const override;
  int16_t PipeNumber(int32_t pipe) const override;
  //! A pipe whose flow follows from a fixed flow elsewhere.
  bool IsPipeDiscreteOrDependent(int32_t pipe) const override;
  int32_t JunctionCount() const override;
  int16_t JunctionNumber(int32_t jct) const override;
  int16_t JunctionType(int32_t jct) const override;

  //! From the extended-time catalogues (kind 0 to 5) and the optimized
  //! pipe catalogue (kind 8).
  int32_t ArchiveTransient(int32_t kind, int16_t param) const override;
  bool GetValues(int32_t kind, int16_t param, const std::vector<int32_t>& indexes,
                 std::vector<double>& values) const override;

  int16_t OutputSpeciesCount() const override;
  int16_t OutputSpeciesId(int16_t species) const override;
  bool GetConcentrationValues(int32_t kind, int16_t param, int16_t species,
                              std::vector<double>& values) const override;

  //! Binds RunServices::ResultValues (the totals) to GetValues.
  void BindTotals(RunServices& services);

 private:
  SolverContext& run_;
  JunctionOutputContext& out_;
  ResultsFileSettings settings_;
};

}  // namespace korvi

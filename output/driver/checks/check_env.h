#pragma once
//! \file
//! \brief What the result checks of the General page read and where they
//! write: the solved model (through the junction and pipe output contexts),
//! the solver context of the run, the settings of the output and of the
//! fluid, and a sink that stands for the Warnings list, the General list,
//! the Sonic Choking list and the pipe table of the Output window.
//!
//! Every check is a plain function over a CheckEnv.  The sink keeps the
//! checks free of the window: FormCheckSink writes into an OutputForm,
//! tests use a recording sink.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/output_prefs.h"
#include "output/driver/general_page.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

struct SolverContext;
struct PreferredOutputUnits;
struct ClampedPipeEnd;
class OutputForm;
class CPipe;
class CJctCommon;

//! Where the checks write.
class CheckSink {
 public:
  virtual ~CheckSink() = default;
  //! Appends a line at the end of the Warnings list.
  virtual void AddWarningLine(const std::string& line) = 0;
  //! The last line of the Warnings list ("" when it is empty).
  virtual std::string LastWarningLine() const = 0;
  //! Raises the warning level (only ever raised).
  virtual void RaiseWarningLevel(int16_t level) = 0;
  //! Appends a line at the end of the General list.
  virtual void AddGeneralLine(const std::string& line) = 0;
  //! The Sonic Choking list.
  virtual void ClearSonicChoking() = 0;
  virtual void AddSonicChokingLine(const std::string& line) = 0;
  //! Adds a tab to the General page's tab strip.
  virtual void AddGeneralTab(const std::string& key, const std::string& caption) = 0;
  //! Marks the pipe table as holding coloured cells and colours one cell
  //! (grid row and column, 0-based as the grid is).
  virtual void MarkPipeTableColoured() = 0;
  virtual void ColourPipeCell(int32_t row, int32_t col, uint32_t colour) = 0;
  //! Time text of an extended-time step, with the unit name when asked.
  virtual std::string TimeText(int32_t step, bool withUnits) const = 0;
};

//! The sink over the Output window form.
class FormCheckSink : public CheckSink {
 public:
  explicit FormCheckSink(OutputForm& form) : form_(form) {}
  void AddWarningLine(const std::string& line) override;
  std::string LastWarningLine() const override;
  void RaiseWarningLevel(int16_t level) override;
  void AddGeneralLine(const std::string& line) override;
  void ClearSonicChoking() override;
  void AddSonicChokingLine(const std::string& line) override;
  void AddGeneralTab(const std::string& key, const std::string& caption) override;
  void MarkPipeTableColoured() override;
  void ColourPipeCell(int32_t row, int32_t col, uint32_t colour) override;
  std::string TimeText(int32_t step, bool withUnits) const override;

 private:
  OutputForm& form_;
};

//! The fluid set-up the checks judge against.
struct CheckFluidSetup {
  //! 1 own library, 2 and 3 Chempak, 4 steam tables.
  int16_t FluidPropertyMethod = 1;
  int16_t FluidCount = 1;
  //! Of the model's first fluid: 1 own library fluid, 2 Chempak fluid.
  int16_t FirstFluidType = 1;
  //! 0 when the property curves are functions of temperature.
  int16_t IndependentVariableType = 0;
  //! Maximum and minimum allowable temperatures in TemperatureUnits.
  float MaxTemp = 0.0f;
  float MinTemp = 0.0f;
  std::string TemperatureUnits = "deg. R";
  //! The solver balances species concentrations.
  bool ConcentrationBalance = false;
};

//! Property questions of the checks that only the property engine answers.
class CheckPropertyServices {
 public:
  virtual ~CheckPropertyServices() = default;
  //! Saturation temperature [deg R] at a pipe end: species 0 water under the
  //! steam tables (a marker when there is none), else species s of the
  //! mixture at its partial pressure, written to \p partialPressure [psia].
  virtual float SaturationTemperature(int16_t pipe, int16_t species, int16_t location,
                                      float& partialPressure) = 0;
  //! Range status of the Chempak data at a state: 0 inside, 1 temperature
  //! below, 2 above, 3 pressure below, 4 above; \p limit receives the limit
  //! crossed (deg R or psia).  A non-positive state is replaced in place.
  virtual int16_t ChempakRangeStatus(double& pressure, double& temperature, float& limit) = 0;
  //! The alias under which the model's fluids know a species name.
  virtual std::string FluidNameAlias(const std::string& name) const { return name; }
};

//! Junction questions of the checks beyond the junction result services.
class CheckJunctionServices {
 public:
  virtual ~CheckJunctionServices() = default;
  //! A control valve of kind pressure drop control.
  virtual bool IsPressureDropControlValve(int16_t jct) const = 0;
  //! Relief valve kind: 1 internal, 2 at exit, 3 inline exit; 0 not one.
  virtual int16_t ReliefValveKind(int16_t jct) const = 0;
  //! False for assigned flows and stagnation assigned pressures.
  virtual bool IsStaticPressureJunction(int16_t jct) const = 0;
  //! A compressor controlling on a volumetric or mass flow, and whether it
  //! is controlling now.
  virtual bool IsControlFlowCompressor(int16_t jct) const = 0;
  virtual bool IsCompressorControlling(int16_t jct) const = 0;
};

//! Everything a check reads.
struct CheckEnv {
  JunctionOutputContext* Out = nullptr;
  SolverContext* Solver = nullptr;
  CheckSink* Sink = nullptr;
  CheckPropertyServices* Properties = nullptr;
  CheckJunctionServices* Junctions = nullptr;
  CheckFluidSetup Fluid;
  //! 1 steady state, 0 extended time; -1 takes the solver context's.
  int16_t AnalysisType = -1;
  //! Number format of the output preferences.
  OutputPrefsRecord NumberFormat;
  //! Time units text of the output preferences.
  std::string OutputTimeUnits = "seconds";
  //! Preferred units of the figures in lines; null takes the unit
  //! preferences of the pipe output context.
  const PreferredOutputUnits* Preferred = nullptr;
  //! Pipe ends whose steam state the engine moved to saturated vapour (null:
  //! none recorded).
  const std::vector<ClampedPipeEnd>* ForcedSteamStates = nullptr;
  //! Extended-time steps of the run shown: 0..TransientStepCount, saved
  //! every TransientSaveInterval.
  int32_t TransientStepCount = 0;
  int32_t TransientSaveInterval = 1;

  // ---- helpers
  PipeOutputContext& Pipes() const { return *Out->Pipe; }
  CPipe& Pipe(int16_t index) const;
  CJctCommon& Jct(int16_t index) const;
  int16_t PipeCount() const;
  int16_t JunctionCount() const;
  //! Pipe and junction indexes in ascending object number.
  std::vector<int16_t> PipeIndexByNumber() const;
  std::vector<int16_t> JunctionIndexByNumber() const;
  //! Steady-state run.
  bool Steady() const;
  //! Preferred unit of a unit family.
  std::string PreferredUnit(int family) const;
  //! Output-language text of an English key (trimmed English without a
  //! language), placeholders filled by the non-empty values.
  std::string Lang(int32_t group, std::string_view key, std::string_view xx = {}, std::string_view yy = {},
                   std::string_view zz = {}, std::string_view aa = {}) const;
  //! A lone figure by the output number format ("Digits").
  std::string Format(double value) const;
  //! The warning line "***" level word "*** " message.
  std::string WarningLine(std::string_view levelWord, const std::string& message) const;
  //! Appends " " when the Warnings list ends in a line that is not blank.
  void OpenGroup() const;
  //! The extended-time step nearest a run time [s].
  int32_t TransientTimeIndex(float seconds) const;
};

//! The general text form of a single-precision figure in warning messages
//! (up to seven significant digits, no grouping).
std::string GeneralNumberText(float value);

//! The junction text "number (name)" without prefix letter: the name left
//! out when empty, or (\p hideTypeName) when it is the type's display name.
std::string JunctionNameText(const CJctCommon& jct, bool hideTypeName);

}  // namespace korvi

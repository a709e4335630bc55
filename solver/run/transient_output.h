#pragma once
//! \file
//! \brief CTransientOutput: the results file of a scenario (".out"), its
//! writer and its reader.
//!
//! The file is a sequence of 4-byte little-endian single-precision records:
//! a general header (43 records, version 4), the stored parameter lists, the
//! object numbers, the static values and one block per saved time step, all
//! in internal units.  A run creates the file of the active scenario
//! (CreateAndOpenFile), appends a block per saved step (WriteCurrentOutput)
//! and closes it (CloseFile); readers open it (OpenFile) and ask for single
//! values, ranges and extremes.  While a run writes, the records go to a
//! temporary file beside the target which CloseFile renames into place, so
//! a reader never sees a half-written results file.

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/transient_control.h"

namespace korvi {

class UnitConverter;
struct UnitState;

//! Object kinds of the results file.
namespace ResultsKind {
inline constexpr int32_t Pipe = 0;
inline constexpr int32_t Junction = 1;
inline constexpr int32_t Compressor = 2;
inline constexpr int32_t Valve = 3;
inline constexpr int32_t HeatExchanger = 4;
inline constexpr int32_t Tank = 5;
inline constexpr int32_t Variable = 6;
inline constexpr int32_t Goal = 7;
inline constexpr int32_t OptimizedPipe = 8;
inline constexpr int32_t OptimizedCompressor = 9;
inline constexpr int32_t OptimizedControlValve = 10;
inline constexpr int32_t OptimizedGeneral = 11;
inline constexpr int32_t Species = 12;
inline constexpr int32_t PipeSpecies = 13;
inline constexpr int32_t JunctionSpecies = 14;
}  // namespace ResultsKind

//! Catalogue sizes of the parameter kinds (pipe 152, junction 63,
//! compressor 41, valve 21, heat exchanger 22, tank 7, optimized pipe 16).
inline constexpr int16_t kPipeParamCount = 152;
inline constexpr int16_t kJctParamCount = 63;
inline constexpr int16_t kCompressorParamCount = 41;
inline constexpr int16_t kValveParamCount = 21;
inline constexpr int16_t kHexParamCount = 22;
inline constexpr int16_t kTankParamCount = 7;
inline constexpr int16_t kOptPipeParamCount = 16;

//! What the writer needs of the live model, its results and the run
//! settings, and what the reader needs of goal seek and control and of the
//! transient control settings.  Every member has a neutral default, so a
//! reader overrides only GscAccess, the variable and goal identifiers and
//! TransientControl (or TransientTimeIndex).  Object
//! indexes are model indexes (1-based); a negative valve index asks for the
//! second flow path of a three-way valve.
class TransientOutputModel {
 public:
  virtual ~TransientOutputModel() = default;

  // ---- settings
  //! 0 extended time, 1 steady state.
  virtual int16_t AnalysisType() const { return 1; }
  //! 1 when goal seek and control is in use.
  virtual int16_t GscAccess() const { return 0; }
  //! The optimization control's mode (costs are calculated above 1).
  virtual int16_t OptimizationLevel() const { return 0; }
  virtual const TransientControlRecord& TransientControl() const;
  //! Atmospheric pressure of the system properties, psia.
  virtual float AtmosphericPressure() const { return 14.696f; }
  //! 1 own library, 2 or 3 Chempak, 4 steam.
  virtual int16_t FluidPropertyMethod() const { return 1; }
  //! Product id and program version of the version code.
  virtual float ProductId() const { return 0.0f; }
  virtual float ProgramVersion() const { return 0.0f; }
  //! Days since 30 December 1899, time of day as fraction.
  virtual double CreationDate() const;
  //! The saved step nearest \p timeSeconds under the current transient
  //! control settings (never negative, at most TotalSteps).
  virtual int32_t TransientTimeIndex(float timeSeconds) const;

  // ---- objects
  virtual int32_t PipeCount() const { return 0; }
  virtual int16_t PipeNumber(int32_t /*pipe*/) const { return 0; }
  virtual bool IsPipeDiscreteOrDependent(int32_t /*pipe*/) const { return false; }
  virtual int32_t JunctionCount() const { return 0; }
  virtual int16_t JunctionNumber(int32_t /*jct*/) const { return 0; }
  virtual int16_t JunctionType(int32_t /*jct*/) const { return 0; }

  // ---- catalogue
  //! ArchiveTransient of parameter \p param of kind \p kind (0 to 5, 8);
  //! 0 for a parameter not stored.
  virtual int32_t ArchiveTransient(int32_t /*kind*/, int16_t /*param*/) const { return 0; }

  // ---- values (internal units, undefined values as they are)
  //! Values of parameter \p param of kind \p kind (0 to 5, 8) for the
  //! objects \p indexes (model indexes).  False when the values cannot be
  //! had; the block then holds the undefined value there.
  virtual bool GetValues(int32_t /*kind*/, int16_t /*param*/, const std::vector<int32_t>& /*indexes*/,
                         std::vector<double>& /*values*/) const {
    return false;
  }

  // ---- goal seek and control (manager order)
  virtual int32_t GscVariableCount() const { return 0; }
  virtual int32_t GscVariableId(int32_t /*index*/) const { return 0; }
  virtual bool GscVariableApplied(int32_t /*index*/) const { return false; }
  virtual float GscVariableValueSolver(int32_t /*index*/) const { return 0.0f; }
  virtual int32_t GscGoalCount() const { return 0; }
  virtual int32_t GscGoalId(int32_t /*index*/) const { return 0; }
  virtual bool GscGoalApplied(int32_t /*index*/) const { return false; }
  virtual float GscGoalActualSolver(int32_t /*index*/) const { return 0.0f; }

  // ---- species of mixtures (property methods 2 and 3)
  virtual int16_t OutputSpeciesCount() const { return 0; }
  virtual int16_t OutputSpeciesId(int16_t /*species*/) const { return 0; }
  //! Concentration values of kind 13 (pipes) or 14 (junctions) for one
  //! species parameter and species position.
  virtual bool GetConcentrationValues(int32_t /*kind*/, int16_t /*param*/, int16_t /*species*/,
                                      std::vector<double>& /*values*/) const {
    return false;
  }
};

//! What the results file needs of the scenarios: the number of the current
//! one and the file name each holds.
class TransientOutputScenarios {
 public:
  virtual ~TransientOutputScenarios() = default;
  virtual int16_t CurrentNumber() const = 0;
  virtual std::string FileName(int16_t scenario) const = 0;
  virtual void SetFileName(int16_t scenario, const std::string& name) = 0;
  //! The file's full path (beside the model file); "" without a name.
  virtual std::string FullPath(int16_t scenario) const = 0;
  //! "<model>_N.out" with the lowest N no scenario uses.
  virtual std::string NextFileName() const = 0;
};

//! Header values of a results file (general header records).
struct TransientOutputHeader {
  int16_t FileVersion = 0;
  int32_t NumPipes = 0, NumJcts = 0, NumCompressors = 0, NumValves = 0, NumHex = 0, NumReservoirs = 0;
  int32_t NumVariables = 0, NumGoals = 0, NumOptPipes = 0;
  int32_t NumOptCompressors = 0, NumOptCVs = 0, NumOptGenJcts = 0;
  int16_t NumPipeParams = 0, NumPipeStaticParams = 0, NumJctParams = 0, NumJctStaticParams = 0;
  int16_t NumCompressorParams = 0, NumValveParams = 0, NumHexParams = 0, NumReservoirParams = 0;
  int16_t NumOptPipeParams = 0, NumOptCompressorParams = 0, NumOptCVParams = 0, NumOptGenJctParams = 0;
  int32_t NumDataSets = 0;
  float AtmosphericPressure = 0.0f;
  int16_t TransientFlag = 0, GscFlag = 0, CostFlag = 0;
  int32_t NumTimeSteps = 0;
  int32_t Frequency = 0;
  float DeltaTime = 0.0f, StartTime = 0.0f, StopTime = 0.0f;
  int16_t FluidSource = 0;
  int16_t NumPureFluidsInFile = 0;
  int16_t NumFluidPipeParams = 0, NumFluidJctParams = 0;
};

class CTransientOutput {
 public:
  //! Number of general header records of a version-4 file.
  static constexpr int16_t kHeaderRecords = 43;
  static constexpr int16_t kFileVersion = 4;

  CTransientOutput() = default;
  CTransientOutput(const TransientOutputModel* model, TransientOutputScenarios* scenarios,
                   const UnitConverter* units = nullptr, const UnitState* unitState = nullptr)
      : model_(model), scenarios_(scenarios), units_(units), unitState_(unitState) {}
  ~CTransientOutput();
  CTransientOutput(const CTransientOutput&) = delete;
  CTransientOutput& operator=(const CTransientOutput&) = delete;

  void SetModel(const TransientOutputModel* model) { model_ = model; }
  void SetScenarios(TransientOutputScenarios* scenarios) { scenarios_ = scenarios; }
  //! The converter and the unit families used to return values in units.
  void SetUnits(const UnitConverter* units, const UnitState* unitState) {
    units_ = units;
    unitState_ = unitState;
  }

  // ---- public data
  bool FileInfoExists = false;
  bool FileIsOpen = false;
  int16_t ScenarioIndexForFile = 0;
  int32_t NumPointsPerCalculationStep = 0;
  //! Record the next write would occupy.
  int32_t LastRecord = 0;

  // ---- writing
  //! Creates the active scenario's results file afresh and writes the
  //! header, lists, tags and static values.  0, or -54 when the file cannot
  //! be written (FileIsOpen false).
  int16_t CreateAndOpenFile();
  //! Appends one block with the current results.  0, or -54 when a write
  //! fails: the file is then closed and deleted.  Nothing unless FileIsOpen.
  int16_t WriteCurrentOutput();
  //! Rewrites the tank section of the block of \p currentTimeStep.
  int16_t UpdateReservoirOutput(int32_t currentTimeStep);
  //! Closes the file (a file being written is put in place); with
  //! \p clearFileInfo forgets the file information.  False when the written
  //! file could not be put in place.
  bool CloseFile(bool clearFileInfo);
  //! Closes the file, deletes the active scenario's results file and clears
  //! its name and the file information.
  void CloseAndDeleteFile();
  void ClearFileInfoData();
  //! Writes the readable dump "transout.asc" into \p folder; false when no
  //! file is open or the dump cannot be written.
  bool dbgConvertFileToASCII(const std::string& folder);

  // ---- reading
  //! Opens the results file of \p scenarioIndex (the current scenario when
  //! 0 or less); nothing while a file is open.
  void OpenFile(bool steadyRun, int16_t scenarioIndex, bool clearAndRereadFileInfo);
  //! Position of the object numbered \p tag in the list of \p objectType; 0
  //! when absent.
  int16_t GetObjIndexFromTag(int32_t objectType, int16_t tag) const;
  //! One stored value; the N/A undefined value for what the file does not
  //! hold, 0 when no file is open.  \p localTimeStep below 0 takes the saved
  //! step nearest \p time.
  float GetSingleValue(int32_t objectType, int16_t objectIndex, int16_t paramType, float time,
                       int32_t localTimeStep, const std::string& units, bool returnInBaseUnits,
                       int16_t objectFluidId = 0);
  //! Stored values over saved steps; values 1..numPoints.  Leaves the
  //! outputs untouched when the file holds nothing or the range is empty.
  void GetRangeValues(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t& numPoints,
                      OneBased<float>& rangeValues, float timeStart, float timeEnd, int32_t timeStepStart,
                      int32_t timeStepEnd, const std::string& units, bool returnInBaseUnits);
  //! Smallest (\p maxMin 0) or largest (1) stored value over a range or,
  //! with \p allTime, the whole run (the range arguments are written back).
  float GetMaxMinValue(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t maxMin, bool allTime,
                       float& timeStart, float& timeEnd, int32_t& timeStepStart, int32_t& timeStepEnd,
                       const std::string& units, bool returnInBaseUnits);
  //! The time of that value: place x DeltaTime + StartTime.
  float GetMaxMinValueTime(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t maxMin,
                           bool allTime, float& timeStart, float& timeEnd, int32_t& timeStepStart,
                           int32_t& timeStepEnd, const std::string& units, bool returnInBaseUnits);
  //! 0 when the file's time settings equal these, else 2 (steps),
  //! 3 (frequency), 4 (start), 5 (time step).
  int32_t CheckMultiScenFile(int32_t checkSteps, int32_t checkFrequency, float checkStart,
                             float checkDeltaTime) const;

  // ---- file information
  const TransientOutputHeader& Header() const { return h_; }
  int16_t NumGeneralHeaderLines() const { return numHeaderLines_; }
  int32_t StartingSumTagRecord() const { return startTag_; }
  int32_t StartingStaticRecord() const { return startStatic_; }
  int32_t StartingTransRecord() const { return startTrans_; }
  //! Path of the file held open (the target, not a temporary).
  const std::string& FilePath() const { return path_; }
  //! The object numbers of a kind (0 to 5, 8) in file order.
  const OneBased<int16_t>& Tags(int32_t kind) const;
  //! Record number of a value (exposed for tests and the dump).
  int32_t GetRecordNumber(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t timeStep,
                          int16_t objectFluidId) const;
  bool IsValueInFile(int32_t objectType, int16_t objectIndex, int16_t paramType, int16_t objectFluidId) const;

 private:
  //! The stored values of one object parameter over a range, or with
  //! \p allTime over the whole run (the range arguments written back);
  //! values 1..return value.
  int32_t ExtremeScanValues(int32_t objectType, int16_t objectIndex, int16_t paramType, bool allTime,
                            float& timeStart, float& timeEnd, int32_t& timeStepStart, int32_t& timeStepEnd,
                            const std::string& units, bool returnInBaseUnits, OneBased<float>& values);
  void SetupFileContents();
  bool WriteGeneralHeader();
  bool WriteParameterLists();
  bool WriteObjectTags();
  bool WriteStaticValues();
  bool WriteSection(int32_t kind, const OneBased<int16_t>& positions, const std::vector<int32_t>& indexes);
  void ReadGeneralHeader();
  void ReadParameterLists();
  void ReadObjectTags();
  int32_t SectionOffset(int32_t kind) const;
  bool Fail();
  float ConvertFromBaseUnits(float value, const std::string& units) const;
  bool WriteRecord(float value);
  bool WriteRecordAt(int32_t record, float value);
  float ReadRecord(int32_t record);
  void RebuildTagIndex();
  int32_t ObjectCount(int32_t kind) const;
  const OneBased<int16_t>* StepMap(int32_t kind) const;

  const TransientOutputModel* model_ = nullptr;
  TransientOutputScenarios* scenarios_ = nullptr;
  const UnitConverter* units_ = nullptr;
  const UnitState* unitState_ = nullptr;

  TransientOutputHeader h_;
  int16_t numHeaderLines_ = 0;
  int32_t startTag_ = 0, startStatic_ = 0, startTrans_ = 0;

  // Parameter position maps by parameter number (1..catalogue size).
  OneBased<int16_t> pipeStep_, pipeStatic_, jctStep_, jctStatic_;
  OneBased<int16_t> compMap_, valveMap_, hexMap_, tankMap_, optPipeMap_;
  // Object numbers per kind and the model indexes of the summary kinds.
  OneBased<int16_t> pipeTags_, jctTags_, compTags_, valveTags_, hexTags_, tankTags_, optPipeTags_;
  std::vector<int32_t> compIdx_, valveIdx_, hexIdx_, tankIdx_, optPipeIdx_;
  OneBased<int32_t> variableIds_, goalIds_;
  //! Manager index -> file position for variables and goals.
  OneBased<int32_t> variablePos_, goalPos_;
  OneBased<int16_t> speciesIds_, speciesPipeParams_, speciesJctParams_;
  //! Number -> first position, per kind (0..5, 8, 12).
  std::unordered_map<int64_t, int16_t> tagIndex_;

  std::fstream file_;
  std::string path_;      //!< the results file (target)
  std::string tempPath_;  //!< the file being written, "" when reading
};

}  // namespace korvi

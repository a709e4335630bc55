#include "solver/run/transient_output.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "common/files/atomic_write.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kRecordLength = 4;
// Species parameters of pipes and junctions, in file order.
constexpr int16_t kSpeciesPipeParams[] = {56, 57, 123, 124, 125, 126};
constexpr int16_t kSpeciesJctParams[] = {31, 32};

// Nearest integer, halves to the even one.
int64_t RoundHalfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

int32_t ToInt(float v) { return static_cast<int32_t>(RoundHalfEven(static_cast<double>(v))); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) fs::remove(path, ec);
}

// The parameters of a position map in list order (position 1 first).
std::vector<int16_t> ParamsInOrder(const OneBased<int16_t>& map) {
  std::vector<int16_t> byPos;
  for (std::size_t p = 1; p <= map.Count(); ++p) {
    const int16_t pos = map[p];
    if (pos <= 0) continue;
    if (byPos.size() < static_cast<std::size_t>(pos)) byPos.resize(pos, 0);
    byPos[pos - 1] = static_cast<int16_t>(p);
  }
  return byPos;
}

int64_t TagKey(int32_t kind, int16_t tag) {
  return (static_cast<int64_t>(kind) << 32) | static_cast<uint16_t>(tag);
}

}  // namespace

// ============================================================== model defaults

double TransientOutputModel::CreationDate() const {
  // Days since 30 December 1899 (local time), time of day as the fraction.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  std::tm base{};
  base.tm_year = -1;  // 1899
  base.tm_mon = 11;
  base.tm_mday = 30;
  base.tm_hour = 12;  // midday avoids daylight-saving edges in the day count
  std::tm day = local;
  day.tm_hour = 12;
  day.tm_min = day.tm_sec = 0;
  day.tm_isdst = base.tm_isdst = -1;
  const double days = std::round(std::difftime(std::mktime(&day), std::mktime(&base)) / 86400.0);
  const double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
  return days + fraction;
}

const TransientControlRecord& TransientOutputModel::TransientControl() const {
  static const TransientControlRecord kDefaults;
  return kDefaults;
}

int32_t TransientOutputModel::TransientTimeIndex(float timeSeconds) const {
  const TransientControlRecord& tc = TransientControl();
  if (tc.TimeStepInternal == 0.0f) return 0;
  const double raw = (timeSeconds - tc.StartTimeInternal) / tc.TimeStepInternal;
  const int64_t k = std::isfinite(raw) ? RoundHalfEven(std::clamp(raw, -2.1e9, 2.1e9)) : 0;
  int64_t result = 0;
  if (tc.Frequency <= 1) {
    result = std::min<int64_t>(k, tc.TotalSteps);
  } else {
    const int64_t f = tc.Frequency;
    int64_t r = f * RoundHalfEven(static_cast<double>(k) / static_cast<double>(f));
    if (r > tc.TotalSteps) r -= f;
    result = r;
  }
  return static_cast<int32_t>(std::max<int64_t>(result, 0));
}

// ============================================================== records

CTransientOutput::~CTransientOutput() {
  // A file still being written was never completed by its run: it is not
  // put in place as if it were valid.
  if (file_.is_open()) file_.close();
  RemoveFile(tempPath_);
}

bool CTransientOutput::WriteRecord(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                         static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
  file_.write(bytes, 4);
  return static_cast<bool>(file_);
}

bool CTransientOutput::WriteRecordAt(int32_t record, float value) {
  file_.seekp(static_cast<std::streamoff>(record - 1) * kRecordLength);
  return WriteRecord(value);
}

float CTransientOutput::ReadRecord(int32_t record) {
  if (!file_.is_open() || record < 1) return 0.0f;
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(record - 1) * kRecordLength);
  unsigned char bytes[4] = {0, 0, 0, 0};
  file_.read(reinterpret_cast<char*>(bytes), 4);
  if (file_.gcount() != 4) {
    file_.clear();
    return 0.0f;  // beyond the end of the file
  }
  const uint32_t bits = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                        (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
  return std::bit_cast<float>(bits);
}

// ============================================================== counts

int32_t CTransientOutput::ObjectCount(int32_t kind) const {
  switch (kind) {
    case ResultsKind::Pipe: return h_.NumPipes;
    case ResultsKind::Junction: return h_.NumJcts;
    case ResultsKind::Compressor: return h_.NumCompressors;
    case ResultsKind::Valve: return h_.NumValves;
    case ResultsKind::HeatExchanger: return h_.NumHex;
    case ResultsKind::Tank: return h_.NumReservoirs;
    case ResultsKind::OptimizedPipe: return h_.NumOptPipes;
    default: return 0;
  }
}

const OneBased<int16_t>* CTransientOutput::StepMap(int32_t kind) const {
  switch (kind) {
    case ResultsKind::Pipe: return &pipeStep_;
    case ResultsKind::Junction: return &jctStep_;
    case ResultsKind::Compressor: return &compMap_;
    case ResultsKind::Valve: return &valveMap_;
    case ResultsKind::HeatExchanger: return &hexMap_;
    case ResultsKind::Tank: return &tankMap_;
    case ResultsKind::OptimizedPipe: return &optPipeMap_;
    default: return nullptr;
  }
}

const OneBased<int16_t>& CTransientOutput::Tags(int32_t kind) const {
  static const OneBased<int16_t> kEmpty;
  switch (kind) {
    case ResultsKind::Pipe: return pipeTags_;
    case ResultsKind::Junction: return jctTags_;
    case ResultsKind::Compressor: return compTags_;
    case ResultsKind::Valve: return valveTags_;
    case ResultsKind::HeatExchanger: return hexTags_;
    case ResultsKind::Tank: return tankTags_;
    case ResultsKind::OptimizedPipe: return optPipeTags_;
    case ResultsKind::Species: return speciesIds_;
    default: return kEmpty;
  }
}

int32_t CTransientOutput::SectionOffset(int32_t kind) const {
  int64_t s = 0;
  const int64_t pipes = int64_t{h_.NumPipeParams} * h_.NumPipes;
  const int64_t jcts = int64_t{h_.NumJctParams} * h_.NumJcts;
  const int64_t comps = int64_t{h_.NumCompressorParams} * h_.NumCompressors;
  const int64_t valves = int64_t{h_.NumValveParams} * h_.NumValves;
  const int64_t hex = int64_t{h_.NumHexParams} * h_.NumHex;
  const int64_t tanks = int64_t{h_.NumReservoirParams} * h_.NumReservoirs;
  const int64_t optPipes = int64_t{h_.NumOptPipeParams} * h_.NumOptPipes;
  const int64_t optComps = int64_t{h_.NumOptCompressorParams} * h_.NumOptCompressors;
  const int64_t optCvs = int64_t{h_.NumOptCVParams} * h_.NumOptCVs;
  const int64_t optGen = int64_t{h_.NumOptGenJctParams} * h_.NumOptGenJcts;
  const int64_t fluidPipes = int64_t{h_.NumFluidPipeParams} * h_.NumPureFluidsInFile * h_.NumPipes;
  const int64_t parts[] = {pipes, jcts, comps, valves, hex, tanks, h_.NumVariables, h_.NumGoals, optPipes,
                           optComps, optCvs, optGen, fluidPipes};
  // Section order of kinds 0..11, then 13 and 14.
  const int32_t order = kind <= 11 ? kind : (kind == 13 ? 12 : (kind == 14 ? 13 : -1));
  if (order < 0) return 0;
  for (int32_t i = 0; i < order; ++i) s += parts[i];
  return static_cast<int32_t>(s);
}

// ============================================================== writing

void CTransientOutput::SetupFileContents() {
  const TransientOutputModel& m = *model_;
  const bool extended = m.AnalysisType() == 0;
  auto buildMap = [&](int32_t kind, int16_t size, OneBased<int16_t>& stepMap, OneBased<int16_t>* staticMap,
                      int16_t& stepCount, int16_t* staticCount, bool build) {
    stepMap = OneBased<int16_t>(size);
    if (staticMap) *staticMap = OneBased<int16_t>(size);
    stepCount = 0;
    if (staticCount) *staticCount = 0;
    if (!build) return;
    for (int16_t p = 1; p <= size; ++p) {
      const int32_t a = m.ArchiveTransient(kind, p);
      bool perStep = a == 1 || a == 3 || a == 4;
      if (kind == ResultsKind::Junction && a == 4) perStep = extended;
      if (perStep) {
        stepMap[p] = ++stepCount;
      } else if (a == -1 && staticMap) {
        (*staticMap)[p] = ++*staticCount;
      }
    }
  };

  h_ = {};
  h_.NumPipes = m.PipeCount();
  buildMap(ResultsKind::Pipe, kPipeParamCount, pipeStep_, &pipeStatic_, h_.NumPipeParams, &h_.NumPipeStaticParams,
           true);
  h_.NumJcts = m.JunctionCount();
  buildMap(ResultsKind::Junction, kJctParamCount, jctStep_, &jctStatic_, h_.NumJctParams, &h_.NumJctStaticParams,
           true);

  compIdx_.clear();
  valveIdx_.clear();
  hexIdx_.clear();
  tankIdx_.clear();
  optPipeIdx_.clear();
  for (int32_t j = 1; j <= h_.NumJcts; ++j) {
    switch (m.JunctionType(j)) {
      case 17: compIdx_.push_back(j); break;
      case 8:
      case 9:
      case 10:
      case 21: valveIdx_.push_back(j); break;
      case 27:
        valveIdx_.push_back(j);
        valveIdx_.push_back(-j);
        break;
      case 15: hexIdx_.push_back(j); break;
      case 2: tankIdx_.push_back(j); break;
      default: break;
    }
  }
  h_.NumCompressors = static_cast<int32_t>(compIdx_.size());
  h_.NumValves = static_cast<int32_t>(valveIdx_.size());
  h_.NumHex = static_cast<int32_t>(hexIdx_.size());
  h_.NumReservoirs = static_cast<int32_t>(tankIdx_.size());
  buildMap(ResultsKind::Compressor, kCompressorParamCount, compMap_, nullptr, h_.NumCompressorParams, nullptr,
           h_.NumCompressors > 0);
  buildMap(ResultsKind::Valve, kValveParamCount, valveMap_, nullptr, h_.NumValveParams, nullptr, h_.NumValves > 0);
  buildMap(ResultsKind::HeatExchanger, kHexParamCount, hexMap_, nullptr, h_.NumHexParams, nullptr, h_.NumHex > 0);
  buildMap(ResultsKind::Tank, kTankParamCount, tankMap_, nullptr, h_.NumReservoirParams, nullptr,
           h_.NumReservoirs > 0);

  h_.NumVariables = h_.NumGoals = 0;
  if (m.GscAccess() == 1) {
    for (int32_t i = 1; i <= m.GscVariableCount(); ++i) h_.NumVariables += m.GscVariableApplied(i) ? 1 : 0;
    for (int32_t i = 1; i <= m.GscGoalCount(); ++i) h_.NumGoals += m.GscGoalApplied(i) ? 1 : 0;
  }

  for (int32_t p = 1; p <= h_.NumPipes; ++p) {
    if (m.IsPipeDiscreteOrDependent(p)) optPipeIdx_.push_back(p);
  }
  h_.NumOptPipes = static_cast<int32_t>(optPipeIdx_.size());
  buildMap(ResultsKind::OptimizedPipe, kOptPipeParamCount, optPipeMap_, nullptr, h_.NumOptPipeParams, nullptr,
           h_.NumOptPipes > 0);

  h_.FluidSource = m.FluidPropertyMethod();
  h_.NumPureFluidsInFile = m.OutputSpeciesCount();
  speciesIds_ = OneBased<int16_t>(std::max<int16_t>(h_.NumPureFluidsInFile, 0));
  speciesPipeParams_.Clear();
  speciesJctParams_.Clear();
  if (h_.NumPureFluidsInFile >= 1) {
    for (int16_t s = 1; s <= h_.NumPureFluidsInFile; ++s) speciesIds_[s] = m.OutputSpeciesId(s);
    for (int16_t p : kSpeciesPipeParams) speciesPipeParams_.Add(p);
    for (int16_t p : kSpeciesJctParams) speciesJctParams_.Add(p);
    h_.NumFluidPipeParams = 6;
    h_.NumFluidJctParams = 2;
  } else {
    h_.NumPureFluidsInFile = 0;
  }

  // Header values of the run.
  const TransientControlRecord& tc = m.TransientControl();
  h_.AtmosphericPressure = m.AtmosphericPressure();
  h_.TransientFlag = extended ? 1 : 0;
  h_.GscFlag = m.GscAccess() == 1 ? 1 : 0;
  h_.CostFlag = m.OptimizationLevel() > 1 ? 1 : 0;
  if (extended) {
    const int32_t f = tc.Frequency;
    h_.NumDataSets = f != 0 ? static_cast<int32_t>(RoundHalfEven(static_cast<double>(tc.TotalSteps) / f)) : 0;
    h_.NumTimeSteps = tc.TotalSteps;
    h_.Frequency = tc.Frequency;
    h_.DeltaTime = tc.TimeStepInternal;
    h_.StartTime = tc.StartTimeInternal;
    h_.StopTime = tc.StopTimeInternal;
  } else {
    h_.NumDataSets = 1;
    h_.NumTimeSteps = 0;
    h_.Frequency = 1;
    h_.DeltaTime = 1.0f;
    h_.StartTime = 0.0f;
    h_.StopTime = 0.0f;
  }
  h_.FileVersion = kFileVersion;

  const int64_t points = int64_t{h_.NumPipeParams} * h_.NumPipes + int64_t{h_.NumJctParams} * h_.NumJcts +
                         int64_t{h_.NumCompressorParams} * h_.NumCompressors +
                         int64_t{h_.NumValveParams} * h_.NumValves + int64_t{h_.NumHexParams} * h_.NumHex +
                         int64_t{h_.NumReservoirParams} * h_.NumReservoirs + h_.NumVariables + h_.NumGoals +
                         int64_t{h_.NumOptPipeParams} * h_.NumOptPipes +
                         int64_t{h_.NumPureFluidsInFile} *
                             (int64_t{h_.NumJcts} * h_.NumFluidJctParams + int64_t{h_.NumPipes} * h_.NumFluidPipeParams);
  NumPointsPerCalculationStep = static_cast<int32_t>(points);
}

bool CTransientOutput::WriteGeneralHeader() {
  const TransientOutputModel& m = *model_;
  float rec[kHeaderRecords + 1] = {};
  rec[1] = h_.FileVersion;
  rec[2] = m.ProductId();
  rec[3] = m.ProgramVersion();
  rec[4] = static_cast<float>(m.CreationDate());
  rec[5] = static_cast<float>(h_.NumPipes);
  rec[6] = h_.NumPipeStaticParams;
  rec[7] = h_.NumPipeParams;
  rec[8] = static_cast<float>(h_.NumJcts);
  rec[9] = h_.NumJctStaticParams;
  rec[10] = h_.NumJctParams;
  rec[11] = static_cast<float>(h_.NumCompressors);
  rec[12] = h_.NumCompressorParams;
  rec[13] = static_cast<float>(h_.NumValves);
  rec[14] = h_.NumValveParams;
  rec[15] = static_cast<float>(h_.NumHex);
  rec[16] = h_.NumHexParams;
  rec[17] = static_cast<float>(h_.NumReservoirs);
  rec[18] = h_.NumReservoirParams;
  rec[19] = static_cast<float>(h_.NumVariables);
  rec[20] = static_cast<float>(h_.NumGoals);
  rec[21] = static_cast<float>(h_.NumDataSets);
  rec[22] = 0.0f;
  rec[23] = h_.AtmosphericPressure;
  rec[24] = h_.TransientFlag;
  rec[25] = h_.GscFlag;
  rec[26] = h_.CostFlag;
  rec[27] = static_cast<float>(h_.NumTimeSteps);
  rec[28] = static_cast<float>(h_.Frequency);
  rec[29] = h_.DeltaTime;
  rec[30] = h_.StartTime;
  rec[31] = h_.StopTime;
  rec[32] = static_cast<float>(h_.NumOptPipes);
  rec[33] = h_.NumOptPipeParams;
  rec[34] = rec[35] = rec[36] = rec[37] = rec[38] = rec[39] = 0.0f;
  rec[40] = h_.FluidSource;
  rec[41] = h_.NumPureFluidsInFile;
  rec[42] = h_.NumFluidPipeParams;
  rec[43] = h_.NumFluidJctParams;
  bool ok = true;
  for (int i = 1; i <= kHeaderRecords; ++i) ok = WriteRecord(rec[i]) && ok;
  numHeaderLines_ = kHeaderRecords;
  return ok;
}

bool CTransientOutput::WriteParameterLists() {
  bool ok = true;
  int32_t total = 0;
  auto writeList = [&](const std::vector<int16_t>& list) {
    for (int16_t p : list) ok = WriteRecord(p) && ok;
    total += static_cast<int32_t>(list.size());
  };
  writeList(ParamsInOrder(pipeStep_));
  writeList(ParamsInOrder(pipeStatic_));
  writeList(ParamsInOrder(jctStep_));
  writeList(ParamsInOrder(jctStatic_));
  writeList(ParamsInOrder(compMap_));
  writeList(ParamsInOrder(valveMap_));
  writeList(ParamsInOrder(hexMap_));
  writeList(ParamsInOrder(tankMap_));
  writeList(ParamsInOrder(optPipeMap_));
  if (h_.NumPureFluidsInFile > 0) {
    writeList(std::vector<int16_t>(speciesIds_.begin(), speciesIds_.end()));
    writeList(std::vector<int16_t>(speciesPipeParams_.begin(), speciesPipeParams_.end()));
    writeList(std::vector<int16_t>(speciesJctParams_.begin(), speciesJctParams_.end()));
  }
  startTag_ = numHeaderLines_ + total + 1;
  return ok;
}

bool CTransientOutput::WriteObjectTags() {
  const TransientOutputModel& m = *model_;
  bool ok = true;
  auto fill = [&](OneBased<int16_t>& tags, const std::vector<int32_t>& indexes) {
    tags = OneBased<int16_t>(indexes.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      const int32_t idx = indexes[i];
      const int16_t number = m.JunctionNumber(std::abs(idx));
      tags[i + 1] = static_cast<int16_t>(idx < 0 ? -number : number);
      ok = WriteRecord(tags[i + 1]) && ok;
    }
  };
  pipeTags_ = OneBased<int16_t>(h_.NumPipes);
  for (int32_t p = 1; p <= h_.NumPipes; ++p) {
    pipeTags_[p] = m.PipeNumber(p);
    ok = WriteRecord(pipeTags_[p]) && ok;
  }
  jctTags_ = OneBased<int16_t>(h_.NumJcts);
  for (int32_t j = 1; j <= h_.NumJcts; ++j) {
    jctTags_[j] = m.JunctionNumber(j);
    ok = WriteRecord(jctTags_[j]) && ok;
  }
  fill(compTags_, compIdx_);
  fill(valveTags_, valveIdx_);
  fill(hexTags_, hexIdx_);
  fill(tankTags_, tankIdx_);

  variableIds_.Clear();
  goalIds_.Clear();
  const bool gsc = m.GscAccess() == 1;
  variablePos_ = OneBased<int32_t>(gsc ? std::max(m.GscVariableCount(), 0) : 0);
  goalPos_ = OneBased<int32_t>(gsc ? std::max(m.GscGoalCount(), 0) : 0);
  if (gsc) {
    for (int32_t i = 1; i <= m.GscVariableCount(); ++i) {
      if (!m.GscVariableApplied(i)) continue;
      variablePos_[i] = static_cast<int32_t>(variableIds_.Add(m.GscVariableId(i)));
      ok = WriteRecord(static_cast<float>(m.GscVariableId(i))) && ok;
    }
    for (int32_t i = 1; i <= m.GscGoalCount(); ++i) {
      if (!m.GscGoalApplied(i)) continue;
      goalPos_[i] = static_cast<int32_t>(goalIds_.Add(m.GscGoalId(i)));
      ok = WriteRecord(static_cast<float>(m.GscGoalId(i))) && ok;
    }
  }
  optPipeTags_ = OneBased<int16_t>(optPipeIdx_.size());
  for (std::size_t i = 0; i < optPipeIdx_.size(); ++i) {
    optPipeTags_[i + 1] = m.PipeNumber(optPipeIdx_[i]);
    ok = WriteRecord(optPipeTags_[i + 1]) && ok;
  }
  RebuildTagIndex();
  startStatic_ = startTag_ + h_.NumPipes + h_.NumJcts + h_.NumCompressors + h_.NumValves + h_.NumHex +
                 h_.NumReservoirs + h_.NumVariables + h_.NumGoals + h_.NumOptPipes + h_.NumOptCompressors +
                 h_.NumOptCVs + h_.NumOptGenJcts;
  return ok;
}

bool CTransientOutput::WriteStaticValues() {
  bool ok = true;
  std::vector<int32_t> pipes(h_.NumPipes), jcts(h_.NumJcts);
  for (int32_t i = 0; i < h_.NumPipes; ++i) pipes[i] = i + 1;
  for (int32_t i = 0; i < h_.NumJcts; ++i) jcts[i] = i + 1;
  auto writeValues = [&](int32_t kind, const std::vector<int16_t>& params, const std::vector<int32_t>& idx) {
    std::vector<double> values;
    for (int16_t p : params) {
      values.clear();
      const bool got = model_->GetValues(kind, p, idx, values);
      for (std::size_t i = 0; i < idx.size(); ++i) {
        const float v = got && i < values.size() ? static_cast<float>(values[i])
                                                 : UndefinedValueSingle(UndefinedKind::NoValue);
        ok = WriteRecord(v) && ok;
      }
    }
  };
  writeValues(ResultsKind::Pipe, ParamsInOrder(pipeStatic_), pipes);
  writeValues(ResultsKind::Junction, ParamsInOrder(jctStatic_), jcts);
  startTrans_ = startStatic_ + h_.NumPipeStaticParams * h_.NumPipes + h_.NumJctStaticParams * h_.NumJcts;
  return ok;
}

bool CTransientOutput::WriteSection(int32_t kind, const OneBased<int16_t>& positions,
                                    const std::vector<int32_t>& indexes) {
  bool ok = true;
  std::vector<double> values;
  for (int16_t p : ParamsInOrder(positions)) {
    values.clear();
    const bool got = model_->GetValues(kind, p, indexes, values);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      // A value the getter could not give keeps its place, so later record
      // addresses stay valid; it is stored as "no value".
      const float v = got && i < values.size() ? static_cast<float>(values[i])
                                               : UndefinedValueSingle(UndefinedKind::NoValue);
      ok = WriteRecord(v) && ok;
    }
  }
  return ok;
}

bool CTransientOutput::Fail() {
  CloseAndDeleteFile();
  return false;
}

int16_t CTransientOutput::CreateAndOpenFile() {
  if (!model_ || !scenarios_) return -54;
  const int16_t scenario = scenarios_->CurrentNumber();
  if (FileExists(scenarios_->FullPath(scenario))) CloseFile(false);
  if (file_.is_open()) CloseFile(false);

  if (!scenarios_->FileName(scenario).empty()) {
    RemoveFile(scenarios_->FullPath(scenario));
    scenarios_->SetFileName(scenario, "");
  }
  scenarios_->SetFileName(scenario, scenarios_->NextFileName());
  const std::string path = scenarios_->FullPath(scenario);
  if (path.empty()) return -54;
  RemoveFile(path);

  // Written beside the target and put in place when closed.
  const std::string temp = path + ".part";
  for (int attempt = 0; attempt < 2; ++attempt) {
    file_.clear();
    file_.open(temp, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    if (file_.is_open()) break;
    if (attempt == 0) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  if (!file_.is_open()) {
    FileIsOpen = false;
    return -54;
  }
  path_ = path;
  tempPath_ = temp;
  ScenarioIndexForFile = scenario;

  SetupFileContents();
  bool ok = WriteGeneralHeader();
  ok = WriteParameterLists() && ok;
  ok = WriteObjectTags() && ok;
  ok = WriteStaticValues() && ok;
  file_.flush();
  FileInfoExists = true;
  FileIsOpen = true;
  LastRecord = startTrans_;
  if (!ok || !file_) {
    Fail();
    return -54;
  }
  return 0;
}

int16_t CTransientOutput::WriteCurrentOutput() {
  if (!FileIsOpen || !model_) return 0;
  file_.clear();
  file_.seekp(static_cast<std::streamoff>(LastRecord - 1) * kRecordLength);
  const TransientOutputModel& m = *model_;
  std::vector<int32_t> pipes(h_.NumPipes), jcts(h_.NumJcts);
  for (int32_t i = 0; i < h_.NumPipes; ++i) pipes[i] = i + 1;
  for (int32_t i = 0; i < h_.NumJcts; ++i) jcts[i] = i + 1;

  bool ok = WriteSection(ResultsKind::Pipe, pipeStep_, pipes);
  ok = WriteSection(ResultsKind::Junction, jctStep_, jcts) && ok;
  if (h_.NumCompressors > 0) ok = WriteSection(ResultsKind::Compressor, compMap_, compIdx_) && ok;
  if (h_.NumValves > 0) ok = WriteSection(ResultsKind::Valve, valveMap_, valveIdx_) && ok;
  if (h_.NumHex > 0) ok = WriteSection(ResultsKind::HeatExchanger, hexMap_, hexIdx_) && ok;
  if (h_.NumReservoirs > 0) ok = WriteSection(ResultsKind::Tank, tankMap_, tankIdx_) && ok;
  if (h_.GscFlag == 1) {
    for (int32_t i = 1; i <= m.GscVariableCount(); ++i) {
      if (m.GscVariableApplied(i)) ok = WriteRecord(m.GscVariableValueSolver(i)) && ok;
    }
    for (int32_t i = 1; i <= m.GscGoalCount(); ++i) {
      if (m.GscGoalApplied(i)) ok = WriteRecord(m.GscGoalActualSolver(i)) && ok;
    }
  }
  if (h_.NumOptPipes > 0) ok = WriteSection(ResultsKind::OptimizedPipe, optPipeMap_, optPipeIdx_) && ok;
  if (h_.NumPureFluidsInFile > 0) {
    std::vector<double> values;
    auto species = [&](int32_t kind, const OneBased<int16_t>& params, int32_t count) {
      for (int16_t p : params) {
        for (int16_t s = 1; s <= h_.NumPureFluidsInFile; ++s) {
          values.clear();
          const bool got = m.GetConcentrationValues(kind, p, s, values);
          for (int32_t i = 0; i < count; ++i) {
            const float v = got && static_cast<std::size_t>(i) < values.size()
                                ? static_cast<float>(values[i])
                                : UndefinedValueSingle(UndefinedKind::NoValue);
            ok = WriteRecord(v) && ok;
          }
        }
      }
    };
    species(ResultsKind::PipeSpecies, speciesPipeParams_, h_.NumPipes);
    species(ResultsKind::JunctionSpecies, speciesJctParams_, h_.NumJcts);
  }
  file_.flush();
  if (!ok || !file_) {
    // A block that could not be written ends the file: it is not kept as
    // if it were valid.
    Fail();
    return -54;
  }
  LastRecord += NumPointsPerCalculationStep;
  return 0;
}

int16_t CTransientOutput::UpdateReservoirOutput(int32_t currentTimeStep) {
  if (!FileIsOpen || !model_) return 0;
  if (model_->AnalysisType() != 0 || model_->TransientControl().DifferenceMethod == 0) return 0;
  if (h_.NumReservoirs <= 0) return 0;
  file_.clear();
  file_.seekp(static_cast<std::streamoff>(GetRecordNumber(ResultsKind::Tank, 1, -1, currentTimeStep, 0) - 1) *
              kRecordLength);
  bool ok = WriteSection(ResultsKind::Tank, tankMap_, tankIdx_);
  file_.flush();
  // The next block is appended at LastRecord, where it belongs.
  if (!ok || !file_) {
    Fail();
    return -54;
  }
  return 0;
}

bool CTransientOutput::CloseFile(bool clearFileInfo) {
  bool ok = true;
  if (file_.is_open()) {
    file_.flush();
    ok = static_cast<bool>(file_);
    file_.close();
  }
  file_.clear();
  if (!tempPath_.empty()) {
    std::error_code ec;
    if (ok) fs::rename(tempPath_, path_, ec);
    if (!ok || ec) {
      RemoveFile(tempPath_);
      ok = false;
    }
    tempPath_.clear();
  }
  FileIsOpen = false;
  if (clearFileInfo) ClearFileInfoData();
  return ok;
}

void CTransientOutput::CloseAndDeleteFile() {
  if (file_.is_open()) file_.close();
  file_.clear();
  RemoveFile(tempPath_);
  tempPath_.clear();
  FileIsOpen = false;
  if (scenarios_) {
    const int16_t scenario = scenarios_->CurrentNumber();
    RemoveFile(scenarios_->FullPath(scenario));
    scenarios_->SetFileName(scenario, "");
  }
  path_.clear();
  ClearFileInfoData();
}

void CTransientOutput::ClearFileInfoData() {
  h_ = {};
  numHeaderLines_ = 0;
  startTag_ = startStatic_ = startTrans_ = 0;
  NumPointsPerCalculationStep = 0;
  LastRecord = 0;
  FileInfoExists = false;
}

bool CTransientOutput::dbgConvertFileToASCII(const std::string& folder) {
  if (!FileIsOpen) return false;
  AtomicFileWriter w(fs::path(folder) / "transout.asc");
  if (!w.IsOpen()) return false;
  auto line = [&w](const char* label, double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    w.WriteLine(std::string(label) + std::string(buf, r.ptr));
  };
  line("File Version = ", h_.FileVersion);
  line("# Pipes = ", h_.NumPipes);
  line("# Pipe Params = ", h_.NumPipeParams);
  line("# Pipe Static Params = ", h_.NumPipeStaticParams);
  line("# Jcts = ", h_.NumJcts);
  line("# Jct Params = ", h_.NumJctParams);
  line("# Jct Static Params = ", h_.NumJctStaticParams);
  line("# Compressors = ", h_.NumCompressors);
  line("# Compressor Params = ", h_.NumCompressorParams);
  line("# Valves = ", h_.NumValves);
  line("# Valve Params = ", h_.NumValveParams);
  line("# Hex = ", h_.NumHex);
  line("# Hex Params = ", h_.NumHexParams);
  line("# Reservoirs = ", h_.NumReservoirs);
  line("# Reservoir Params = ", h_.NumReservoirParams);
  line("# Variables = ", h_.NumVariables);
  line("# Goals = ", h_.NumGoals);
  line("# Opt Pipes = ", h_.NumOptPipes);
  line("# Opt Pipes Params = ", h_.NumOptPipeParams);
  line("# Opt Compressors = ", h_.NumOptCompressors);
  line("# Opt Compressors Params = ", h_.NumOptCompressorParams);
  line("# Opt CVs = ", h_.NumOptCVs);
  line("# Opt CV Params = ", h_.NumOptCVParams);
  line("# Opt Gen Jcts = ", h_.NumOptGenJcts);
  line("# Opt Gen Jct Params = ", h_.NumOptGenJctParams);
  line("NumDataSets = ", h_.NumDataSets);
  line("NumTimeSteps = ", h_.NumTimeSteps);
  line("Frequency = ", h_.Frequency);
  line("DeltaTime = ", h_.DeltaTime);
  line("StartTime = ", h_.StartTime);
  line("StopTime = ", h_.StopTime);
  line("FluidSource = ", h_.FluidSource);
  line("NumPureFluidsInFile = ", h_.NumPureFluidsInFile);
  line("# Fluid Pipe Params = ", h_.NumFluidPipeParams);
  line("# Fluid Jct Params = ", h_.NumFluidJctParams);
  line("# NumGeneralHeaderLines = ", numHeaderLines_);
  line("# StartingSumTagRecord = ", startTag_);
  line("# StartingStaticRecord = ", startStatic_);
  line("# StartingTransRecord = ", startTrans_);
  line("# NumPointsPerCalculationStep = ", NumPointsPerCalculationStep);
  w.WriteLine(std::string(41, '='));
  file_.clear();
  file_.seekg(0, std::ios::end);
  const auto records = static_cast<int32_t>(static_cast<std::streamoff>(file_.tellg()) / kRecordLength);
  for (int32_t r = 1; r <= records; ++r) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, ReadRecord(r));
    w.WriteLine("Rec " + std::to_string(r) + ": " + std::string(buf, res.ptr));
  }
  return w.Commit();
}

// ============================================================== reading

void CTransientOutput::OpenFile(bool /*steadyRun*/, int16_t scenarioIndex, bool clearAndRereadFileInfo) {
  if (FileIsOpen) return;
  CloseFile(clearAndRereadFileInfo);
  if (!scenarios_) return;
  const int16_t scenario = scenarioIndex > 0 ? scenarioIndex : scenarios_->CurrentNumber();
  const std::string path = scenarios_->FullPath(scenario);
  if (!FileExists(path)) {
    FileIsOpen = false;
    return;
  }
  file_.clear();
  file_.open(path, std::ios::in | std::ios::binary);
  if (!file_.is_open()) {
    FileIsOpen = false;
    return;
  }
  path_ = path;
  ScenarioIndexForFile = scenario;
  if (!FileInfoExists) {
    ReadGeneralHeader();
    ReadParameterLists();
    ReadObjectTags();
  }
  FileInfoExists = true;
  FileIsOpen = true;
}

void CTransientOutput::ReadGeneralHeader() {
  h_ = {};
  h_.FileVersion = static_cast<int16_t>(ToInt(ReadRecord(1)));
  numHeaderLines_ = h_.FileVersion == 1 ? 0 : (h_.FileVersion == 2 ? 31 : kHeaderRecords);
  float t[kHeaderRecords + 1] = {};
  for (int i = 2; i <= numHeaderLines_; ++i) t[i] = ReadRecord(i);
  h_.NumPipes = ToInt(t[5]);
  h_.NumPipeStaticParams = static_cast<int16_t>(ToInt(t[6]));
  h_.NumPipeParams = static_cast<int16_t>(ToInt(t[7]));
  h_.NumJcts = ToInt(t[8]);
  h_.NumJctStaticParams = static_cast<int16_t>(ToInt(t[9]));
  h_.NumJctParams = static_cast<int16_t>(ToInt(t[10]));
  h_.NumCompressors = ToInt(t[11]);
  h_.NumCompressorParams = static_cast<int16_t>(ToInt(t[12]));
  h_.NumValves = ToInt(t[13]);
  h_.NumValveParams = static_cast<int16_t>(ToInt(t[14]));
  h_.NumHex = ToInt(t[15]);
  h_.NumHexParams = static_cast<int16_t>(ToInt(t[16]));
  h_.NumReservoirs = ToInt(t[17]);
  h_.NumReservoirParams = static_cast<int16_t>(ToInt(t[18]));
  h_.NumVariables = ToInt(t[19]);
  h_.NumGoals = ToInt(t[20]);
  h_.NumDataSets = ToInt(t[21]);
  h_.AtmosphericPressure = t[23];
  h_.TransientFlag = static_cast<int16_t>(ToInt(t[24]));
  h_.GscFlag = static_cast<int16_t>(ToInt(t[25]));
  h_.CostFlag = static_cast<int16_t>(ToInt(t[26]));
  h_.NumTimeSteps = ToInt(t[27]);
  h_.Frequency = ToInt(t[28]);
  h_.DeltaTime = t[29];
  h_.StartTime = t[30];
  h_.StopTime = t[31];
  if (h_.FileVersion > 2) {
    h_.NumOptPipes = ToInt(t[32]);
    h_.NumOptPipeParams = static_cast<int16_t>(ToInt(t[33]));
    h_.NumOptCompressors = ToInt(t[34]);
    h_.NumOptCompressorParams = static_cast<int16_t>(ToInt(t[35]));
    h_.NumOptCVs = ToInt(t[36]);
    h_.NumOptCVParams = static_cast<int16_t>(ToInt(t[37]));
    h_.NumOptGenJcts = ToInt(t[38]);
    h_.NumOptGenJctParams = static_cast<int16_t>(ToInt(t[39]));
  }
  if (h_.FileVersion >= 4) {
    h_.FluidSource = static_cast<int16_t>(ToInt(t[40]));
    h_.NumPureFluidsInFile = static_cast<int16_t>(ToInt(t[41]));
    h_.NumFluidPipeParams = static_cast<int16_t>(ToInt(t[42]));
    h_.NumFluidJctParams = static_cast<int16_t>(ToInt(t[43]));
  }
}

void CTransientOutput::ReadParameterLists() {
  pipeStep_ = OneBased<int16_t>(kPipeParamCount);
  pipeStatic_ = OneBased<int16_t>(kPipeParamCount);
  jctStep_ = OneBased<int16_t>(kJctParamCount);
  jctStatic_ = OneBased<int16_t>(kJctParamCount);
  compMap_ = OneBased<int16_t>(kCompressorParamCount);
  valveMap_ = OneBased<int16_t>(kValveParamCount);
  hexMap_ = OneBased<int16_t>(kHexParamCount);
  tankMap_ = OneBased<int16_t>(kTankParamCount);
  optPipeMap_ = OneBased<int16_t>(kOptPipeParamCount);
  int32_t rec = numHeaderLines_ + 1;
  auto readList = [&](OneBased<int16_t>& map, int32_t length) {
    for (int32_t i = 1; i <= length; ++i) {
      const int32_t p = ToInt(ReadRecord(rec++));
      if (p > 0 && map.Valid(p)) map[p] = static_cast<int16_t>(i);
    }
  };
  readList(pipeStep_, h_.NumPipeParams);
  readList(pipeStatic_, h_.NumPipeStaticParams);
  readList(jctStep_, h_.NumJctParams);
  readList(jctStatic_, h_.NumJctStaticParams);
  readList(compMap_, h_.NumCompressorParams);
  readList(valveMap_, h_.NumValveParams);
  readList(hexMap_, h_.NumHexParams);
  readList(tankMap_, h_.NumReservoirParams);
  readList(optPipeMap_, h_.NumOptPipeParams);
  // The optimization lists of compressors, control valves and general
  // junctions hold no entries in the files written; their counts are kept.
  rec += h_.NumOptCompressorParams + h_.NumOptCVParams + h_.NumOptGenJctParams;
  speciesIds_.Clear();
  speciesPipeParams_.Clear();
  speciesJctParams_.Clear();
  if (h_.NumPureFluidsInFile > 0) {
    for (int16_t i = 1; i <= h_.NumPureFluidsInFile; ++i) speciesIds_.Add(static_cast<int16_t>(ToInt(ReadRecord(rec++))));
    for (int16_t i = 1; i <= h_.NumFluidPipeParams; ++i)
      speciesPipeParams_.Add(static_cast<int16_t>(ToInt(ReadRecord(rec++))));
    for (int16_t i = 1; i <= h_.NumFluidJctParams; ++i)
      speciesJctParams_.Add(static_cast<int16_t>(ToInt(ReadRecord(rec++))));
  }
  const int64_t points = int64_t{h_.NumPipeParams} * h_.NumPipes + int64_t{h_.NumJctParams} * h_.NumJcts +
                         int64_t{h_.NumCompressorParams} * h_.NumCompressors +
                         int64_t{h_.NumValveParams} * h_.NumValves + int64_t{h_.NumHexParams} * h_.NumHex +
                         int64_t{h_.NumReservoirParams} * h_.NumReservoirs + h_.NumVariables + h_.NumGoals +
                         int64_t{h_.NumOptPipeParams} * h_.NumOptPipes +
                         int64_t{h_.NumOptCompressorParams} * h_.NumOptCompressors +
                         int64_t{h_.NumOptCVParams} * h_.NumOptCVs + int64_t{h_.NumOptGenJctParams} * h_.NumOptGenJcts +
                         int64_t{h_.NumPureFluidsInFile} *
                             (int64_t{h_.NumJcts} * h_.NumFluidJctParams + int64_t{h_.NumPipes} * h_.NumFluidPipeParams);
  NumPointsPerCalculationStep = static_cast<int32_t>(points);
  startTag_ = rec;
}

void CTransientOutput::ReadObjectTags() {
  int32_t rec = startTag_;
  auto readTags = [&](OneBased<int16_t>& tags, int32_t count) {
    tags = OneBased<int16_t>(std::max(count, 0));
    for (int32_t i = 1; i <= count; ++i) tags[i] = static_cast<int16_t>(ToInt(ReadRecord(rec++)));
  };
  readTags(pipeTags_, h_.NumPipes);
  readTags(jctTags_, h_.NumJcts);
  readTags(compTags_, h_.NumCompressors);
  readTags(valveTags_, h_.NumValves);
  readTags(hexTags_, h_.NumHex);
  readTags(tankTags_, h_.NumReservoirs);

  // Variables and goals: manager index -> file position, by identifier.
  const int32_t mgrVars = model_ ? std::max(model_->GscVariableCount(), 0) : 0;
  const int32_t mgrGoals = model_ ? std::max(model_->GscGoalCount(), 0) : 0;
  variableIds_.Clear();
  goalIds_.Clear();
  variablePos_ = OneBased<int32_t>(mgrVars);
  goalPos_ = OneBased<int32_t>(mgrGoals);
  for (int32_t i = 1; i <= h_.NumVariables; ++i) {
    const int32_t id = ToInt(ReadRecord(rec++));
    variableIds_.Add(id);
    for (int32_t v = 1; v <= mgrVars; ++v) {
      if (model_->GscVariableId(v) == id) {
        if (variablePos_[v] == 0) variablePos_[v] = i;
        break;
      }
    }
  }
  for (int32_t i = 1; i <= h_.NumGoals; ++i) {
    const int32_t id = ToInt(ReadRecord(rec++));
    goalIds_.Add(id);
    for (int32_t g = 1; g <= mgrGoals; ++g) {
      if (model_->GscGoalId(g) == id) {
        if (goalPos_[g] == 0) goalPos_[g] = i;
        break;
      }
    }
  }
  readTags(optPipeTags_, h_.NumOptPipes);
  RebuildTagIndex();
  startStatic_ = startTag_ + h_.NumPipes + h_.NumJcts + h_.NumCompressors + h_.NumValves + h_.NumHex +
                 h_.NumReservoirs + h_.NumVariables + h_.NumGoals + h_.NumOptPipes + h_.NumOptCompressors +
                 h_.NumOptCVs + h_.NumOptGenJcts;
  startTrans_ = startStatic_ + h_.NumPipeStaticParams * h_.NumPipes + h_.NumJctStaticParams * h_.NumJcts;
}

void CTransientOutput::RebuildTagIndex() {
  tagIndex_.clear();
  for (int32_t kind : {ResultsKind::Pipe, ResultsKind::Junction, ResultsKind::Compressor, ResultsKind::Valve,
                       ResultsKind::HeatExchanger, ResultsKind::Tank, ResultsKind::OptimizedPipe,
                       ResultsKind::Species}) {
    const OneBased<int16_t>& tags = Tags(kind);
    for (std::size_t i = 1; i <= tags.Count(); ++i) tagIndex_.try_emplace(TagKey(kind, tags[i]), static_cast<int16_t>(i));
  }
}

int16_t CTransientOutput::GetObjIndexFromTag(int32_t objectType, int16_t tag) const {
  if (!((objectType >= 0 && objectType <= 5) || (objectType >= 8 && objectType <= 12))) return 0;
  const auto it = tagIndex_.find(TagKey(objectType, tag));
  return it == tagIndex_.end() ? 0 : it->second;
}

bool CTransientOutput::IsValueInFile(int32_t objectType, int16_t objectIndex, int16_t paramType,
                                     int16_t objectFluidId) const {
  auto inMap = [paramType](const OneBased<int16_t>& map) { return map.Valid(paramType) && map[paramType] > 0; };
  const bool gsc = model_ && model_->GscAccess() == 1;
  switch (objectType) {
    case ResultsKind::Pipe:
      return paramType >= 1 && paramType <= kPipeParamCount && (inMap(pipeStep_) || inMap(pipeStatic_));
    case ResultsKind::Junction:
      return paramType >= 1 && paramType <= kJctParamCount && (inMap(jctStep_) || inMap(jctStatic_));
    case ResultsKind::Compressor: return paramType >= 1 && paramType <= kCompressorParamCount && inMap(compMap_);
    case ResultsKind::Valve: return paramType >= 1 && paramType <= kValveParamCount && inMap(valveMap_);
    case ResultsKind::HeatExchanger: return paramType >= 1 && paramType <= kHexParamCount && inMap(hexMap_);
    case ResultsKind::Tank: return paramType >= 1 && paramType <= kTankParamCount && inMap(tankMap_);
    case ResultsKind::OptimizedPipe: return paramType >= 1 && paramType <= kOptPipeParamCount && inMap(optPipeMap_);
    case ResultsKind::Variable:
      return gsc && objectIndex >= 1 && objectIndex <= model_->GscVariableCount() && variablePos_.Valid(objectIndex) &&
             variablePos_[objectIndex] > 0;
    case ResultsKind::Goal:
      return gsc && objectIndex >= 1 && objectIndex <= model_->GscGoalCount() && goalPos_.Valid(objectIndex) &&
             goalPos_[objectIndex] > 0;
    case ResultsKind::PipeSpecies:
    case ResultsKind::JunctionSpecies: {
      if (h_.NumPureFluidsInFile <= 0) return false;
      const OneBased<int16_t>& list = objectType == ResultsKind::PipeSpecies ? speciesPipeParams_ : speciesJctParams_;
      const bool listed = std::find(list.begin(), list.end(), paramType) != list.end();
      return listed && GetObjIndexFromTag(ResultsKind::Species, objectFluidId) != 0;
    }
    default: return false;
  }
}

int32_t CTransientOutput::GetRecordNumber(int32_t objectType, int16_t objectIndex, int16_t paramType,
                                          int32_t timeStep, int16_t objectFluidId) const {
  const int32_t frequency = h_.Frequency >= 1 ? h_.Frequency : 1;
  const int64_t product = int64_t{NumPointsPerCalculationStep} * timeStep;
  const int64_t base = RoundHalfEven(static_cast<double>(product) / frequency) + startTrans_ - 1;
  const int64_t s = SectionOffset(objectType);
  if (paramType < 1) return static_cast<int32_t>(base + s + 1);
  auto pos = [paramType](const OneBased<int16_t>& map) -> int32_t {
    return map.Valid(paramType) ? map[paramType] : 0;
  };
  switch (objectType) {
    case ResultsKind::Pipe: {
      if (const int32_t p = pos(pipeStep_); p > 0) return static_cast<int32_t>(base + s + int64_t{p - 1} * h_.NumPipes + objectIndex);
      const int32_t q = pos(pipeStatic_);
      return startStatic_ + (q - 1) * h_.NumPipes + objectIndex - 1;
    }
    case ResultsKind::Junction: {
      if (const int32_t p = pos(jctStep_); p > 0) return static_cast<int32_t>(base + s + int64_t{p - 1} * h_.NumJcts + objectIndex);
      const int32_t q = pos(jctStatic_);
      return startStatic_ + h_.NumPipeStaticParams * h_.NumPipes + (q - 1) * h_.NumJcts + objectIndex - 1;
    }
    case ResultsKind::Compressor:
    case ResultsKind::Valve:
    case ResultsKind::HeatExchanger:
    case ResultsKind::Tank:
    case ResultsKind::OptimizedPipe: {
      const int32_t p = pos(*StepMap(objectType));
      return static_cast<int32_t>(base + s + int64_t{p - 1} * ObjectCount(objectType) + objectIndex);
    }
    case ResultsKind::Variable:
      return static_cast<int32_t>(base + s + (variablePos_.Valid(objectIndex) ? variablePos_[objectIndex] : 0));
    case ResultsKind::Goal:
      return static_cast<int32_t>(base + s + (goalPos_.Valid(objectIndex) ? goalPos_[objectIndex] : 0));
    case ResultsKind::PipeSpecies:
    case ResultsKind::JunctionSpecies: {
      const bool pipes = objectType == ResultsKind::PipeSpecies;
      const OneBased<int16_t>& list = pipes ? speciesPipeParams_ : speciesJctParams_;
      const auto it = std::find(list.begin(), list.end(), paramType);
      const int64_t i = it == list.end() ? 0 : (it - list.begin()) + 1;
      const int64_t f = GetObjIndexFromTag(ResultsKind::Species, objectFluidId);
      const int64_t n = pipes ? h_.NumPipes : h_.NumJcts;
      return static_cast<int32_t>(base + s + n * (h_.NumPureFluidsInFile * (i - 1) + (f - 1)) + objectIndex);
    }
    default: return static_cast<int32_t>(base + s + 1);
  }
}

float CTransientOutput::ConvertFromBaseUnits(float value, const std::string& units) const {
  if (!IsSpecified(units) || !units_ || !unitState_) return value;
  const int16_t family = GetFamilyIndexOfUnit(*unitState_, units);
  if (family < 0) return value;
  const std::string& base = unitState_->Family(family).BaseUnit;
  switch (family) {
    case UnitFamilyIndex::Pressure:
    case UnitFamilyIndex::PressureDiff:
    case UnitFamilyIndex::PressureAbs: return units_->ConvertPressure(value, base, units);
    case UnitFamilyIndex::Temperature: return units_->ConvertTemperature(value, "deg. R", units);
    default: return value * units_->GetUnitConversionFactor(family, base, units);
  }
}

float CTransientOutput::GetSingleValue(int32_t objectType, int16_t objectIndex, int16_t paramType, float time,
                                       int32_t localTimeStep, const std::string& units, bool returnInBaseUnits,
                                       int16_t objectFluidId) {
  if (!IsValueInFile(objectType, objectIndex, paramType, objectFluidId)) {
    return UndefinedValueSingle(UndefinedKind::NotApplicable);
  }
  if (!FileIsOpen) return 0.0f;
  const int32_t step = localTimeStep >= 0 ? localTimeStep : (model_ ? model_->TransientTimeIndex(time) : 0);
  const float value = ReadRecord(GetRecordNumber(objectType, objectIndex, paramType, step, objectFluidId));
  return returnInBaseUnits ? value : ConvertFromBaseUnits(value, units);
}

void CTransientOutput::GetRangeValues(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t& numPoints,
                                      OneBased<float>& rangeValues, float timeStart, float timeEnd,
                                      int32_t timeStepStart, int32_t timeStepEnd, const std::string& units,
                                      bool returnInBaseUnits) {
  if (!IsValueInFile(objectType, objectIndex, paramType, 0) || !FileIsOpen) return;
  const int32_t a = timeStepStart >= 0 ? timeStepStart : (model_ ? model_->TransientTimeIndex(timeStart) : 0);
  const int32_t b = timeStepEnd >= 0 ? timeStepEnd : (model_ ? model_->TransientTimeIndex(timeEnd) : 0);
  if (a > b) return;
  const int32_t frequency = h_.Frequency >= 1 ? h_.Frequency : 1;
  numPoints = (b - a) / frequency + 1;
  rangeValues = OneBased<float>(numPoints);
  for (int32_t i = 1; i <= numPoints; ++i) {
    const float v = GetSingleValue(objectType, objectIndex, paramType, 0.0f, a + (i - 1) * frequency, "None", true, 0);
    rangeValues[i] = returnInBaseUnits ? v : ConvertFromBaseUnits(v, units);
  }
}

int32_t CTransientOutput::ExtremeScanValues(int32_t objectType, int16_t objectIndex, int16_t paramType, bool allTime,
                                            float& timeStart, float& timeEnd, int32_t& timeStepStart,
                                            int32_t& timeStepEnd, const std::string& units, bool returnInBaseUnits,
                                            OneBased<float>& values) {
  if (allTime) {
    timeStepStart = 0;
    timeStepEnd = h_.NumTimeSteps;
    timeStart = 0.0f;
    timeEnd = -1.0f;
  }
  int32_t n = 0;
  GetRangeValues(objectType, objectIndex, paramType, n, values, timeStart, timeEnd, timeStepStart, timeStepEnd, units,
                 returnInBaseUnits);
  return n;
}

float CTransientOutput::GetMaxMinValue(int32_t objectType, int16_t objectIndex, int16_t paramType, int32_t maxMin,
                                       bool allTime, float& timeStart, float& timeEnd, int32_t& timeStepStart,
                                       int32_t& timeStepEnd, const std::string& units, bool returnInBaseUnits) {
  OneBased<float> values;
  const int32_t n = ExtremeScanValues(objectType, objectIndex, paramType, allTime, timeStart, timeEnd, timeStepStart,
                                      timeStepEnd, units, returnInBaseUnits, values);
  if (n <= 0) return UndefinedValueSingle(UndefinedKind::NotApplicable);
  float best = values[1];
  for (int32_t i = 2; i <= n; ++i) {
    if (maxMin == 0 ? values[i] < best : values[i] > best) best = values[i];
  }
  return best;
}

float CTransientOutput::GetMaxMinValueTime(int32_t objectType, int16_t objectIndex, int16_t paramType,
                                           int32_t maxMin, bool allTime, float& timeStart, float& timeEnd,
                                           int32_t& timeStepStart, int32_t& timeStepEnd, const std::string& units,
                                           bool returnInBaseUnits) {
  OneBased<float> values;
  const int32_t n = ExtremeScanValues(objectType, objectIndex, paramType, allTime, timeStart, timeEnd, timeStepStart,
                                      timeStepEnd, units, returnInBaseUnits, values);
  if (n <= 0) return UndefinedValueSingle(UndefinedKind::NotApplicable);
  float best = maxMin == 1 ? -1e30f : 1e30f;
  int32_t place = 0;
  for (int32_t i = 1; i <= n; ++i) {
    if (maxMin == 1 ? values[i] > best : values[i] < best) {
      best = values[i];
      place = i;
    }
  }
  // The time of the saved step that holds the value (seconds).
  const int32_t a = timeStepStart >= 0 ? timeStepStart : (model_ ? model_->TransientTimeIndex(timeStart) : 0);
  const int32_t frequency = h_.Frequency >= 1 ? h_.Frequency : 1;
  const int32_t step = a + (std::max(place, 1) - 1) * frequency;
  return h_.StartTime + static_cast<float>(step) * h_.DeltaTime;
}

int32_t CTransientOutput::CheckMultiScenFile(int32_t checkSteps, int32_t checkFrequency, float checkStart,
                                             float checkDeltaTime) const {
  if (h_.NumTimeSteps != checkSteps) return 2;
  if (h_.Frequency != checkFrequency) return 3;
  if (h_.StartTime != checkStart) return 4;
  if (h_.DeltaTime != checkDeltaTime) return 5;
  return 0;
}

}  // namespace korvi

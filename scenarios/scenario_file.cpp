// The "[SCENARIO MANAGER]" section of the model file and the order,
// numbering and headers of the per-scenario sections.

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {

const char* const kObjectSectionPrefix[] = {
    "[JUNCTIONS -- SCENARIO #",
    "[PIPES -- SCENARIO #",
    "[ARCHIVE INFO -- SCENARIO #",
    "[JUNCTION ARCHIVE DATA -- SCENARIO #",
    "[PIPE ARCHIVE DATA -- SCENARIO #",
    "[LEG ARCHIVE DATA -- SCENARIO #",
    "[GSC VARIABLE ARCHIVE DATA -- SCENARIO #",
    "[GSC GOAL ARCHIVE DATA -- SCENARIO #",
    "[OPTIMIZED PIPE ARCHIVE DATA -- SCENARIO #",
};

const char* const kGeneralSuffix[] = {" -- Database Connections", " -- Solution Control",     " -- Fluid Data",
                                      " -- Output Parameters",    " -- Visual Report Parameters",
                                      " -- Optimization Control", " -- Cost Settings",        " -- GSC Control",
                                      " -- Transient Control"};
const char* const kArchiveSuffix[] = {" -- Archived Junction Data", " -- Archived Pipe Data",
                                      " -- Archived Leg Data",      " -- Archived GSC Variable Data",
                                      " -- Archived GSC Goal Data", " -- Archived Optimized Pipe Data"};

std::string Upper(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

std::string WithoutExtension(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The name less its extension and its "_N" ending differs from the model's.
bool IsOutputFileOfOtherModel(const std::string& name, const std::string& modelBase) {
  std::string base = WithoutExtension(fs::path(name).filename().string());
  const auto us = base.rfind('_');
  if (us != std::string::npos && us + 1 < base.size() &&
      base.find_first_not_of("0123456789", us + 1) == std::string::npos)
    base = base.substr(0, us);
  return Upper(base) != Upper(modelBase);
}

std::string Record(const CScenario& s, const std::string& parent, bool withFlags) {
  const std::string notes = TrimSpaces(s.Notes);
  std::string r = EncodeFieldCommas(TrimSpaces(s.Name), {}, true) + "," + EncodeFieldCommas(parent, {}, true) + "," +
                  std::to_string(notes.size()) + "," + notes;
  if (withFlags) {
    r += s.DisconnectedFlag() ? ",-1" : ",0";
    r += s.IncludeInBatchFile ? ",-1" : ",0";
  }
  return r;
}

}  // namespace

void CScenarioManager::SaveScenarioManager(ScenarioFileOut& out) {
  const int16_t n = NumScenarios();
  out.Line("Number of Scenarios= " + std::to_string(n));
  for (int16_t i = 1; i <= n; ++i) out.Line("Scenario #" + std::to_string(i) + "= " + Record(*Scenario(i), Scenario(i)->Parent, true));
  out.Line("Starting Scenario = " + std::to_string(services_.SaveLastScenario ? currentNumber_ : 1));
  const std::string folder = ModelFolder();
  for (int16_t i = 1; i <= n; ++i) {
    CScenario* s = Scenario(i);
    const std::string name = s->TransientOutputFileName();
    if (IsSpecified(name)) {
      const std::string inFolder = (fs::path(folder) / name).string();
      if (IsOutputFileOfOtherModel(name, ModelFileBaseName()) ||
          Upper(s->TransientOutputFileNameFullPath()) != Upper(inFolder)) {
        std::error_code ec;
        if (fs::is_regular_file(s->TransientOutputFileNameFullPath(), ec))
          s->SetTransientOutputFileName(CopyTransientFileToModelFolder(s->TransientOutputFileNameFullPath(), false));
        else
          s->SetTransientOutputFileName("");
      }
    }
    out.Line("Outfile #" + std::to_string(i) + "= " + s->TransientOutputFileName());
    s->ScenarioDataSavedFlag = true;
  }
  for (int16_t i = 1; i <= n; ++i)
    if (IsSpecified(Scenario(i)->VOzirOutputFileName()))
      out.Line("KBasefile #" + std::to_string(i) + "= " + Scenario(i)->VOzirOutputFileName());
  out.Line("NextVOzirID= " + std::to_string(NextVOzirFileID));
  UpdateScenarioOutputOrder();
  std::string order = "Output Scenario Order= " + std::to_string(NumMSOutputScenarios());
  std::string colors = "Output Scenario Color= " + std::to_string(NumMSOutputScenarios());
  for (int16_t k = 1; k <= NumMSOutputScenarios(); ++k) {
    order += "," + std::to_string(MSOutputScenarioIndex(k));
    colors += "," + std::to_string(MSOutputScenarioColor(k));
  }
  out.Line(order);
  out.Line(colors);
  out.Line("Output Name Format= " + std::to_string(MSOutputNameFormat));
  out.Line("Output Display Current= " + std::to_string(MSOutputDispCurrent));
  for (int16_t i = 1; i <= n; ++i) WriteScenarioToFile(out, i, i);
}

void CScenarioManager::WriteScenarioToFile(ScenarioFileOut& out, int16_t scenarioIndex, int16_t scenarioNum) {
  const CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return;
  for (int kind = 0; kind < ScenarioGeneralData::kSectionCount; ++kind) s->WriteGeneralSection(out, kind, scenarioNum);
  for (int k = 0; k < 3; ++k) {
    out.Line("");
    out.Line(NumberedHeader(kObjectSectionPrefix[k], scenarioNum, s->Name));
    if (k == 0)
      s->WriteScenarioJctData(out);
    else if (k == 1)
      s->WriteScenarioPipeData(out);
    else
      s->WriteArchiveSection(out, 0);
  }
  for (int k = 3; k < 9; ++k) {
    if (!s->IsThereOutputDataAvailable()) break;
    out.Line("");
    out.Line(NumberedHeader(kObjectSectionPrefix[k], scenarioNum, s->Name));
    s->WriteArchiveSection(out, k - 2);
  }
}

void CScenarioManager::WriteScenariosStartingAt(ScenarioFileOut& out, int16_t startingScenarioIndex,
                                                bool includeChildren) {
  CScenario* t = Scenario(startingScenarioIndex);
  if (t == nullptr) return;
  for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->PrunedScenarioIndex = 0;
  const std::size_t cut = t->Parent.size() + 1;
  std::vector<std::pair<int16_t, std::string>> list{{startingScenarioIndex, ""}};
  if (includeChildren) {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
      if (i == startingScenarioIndex || !IsScenarioADescendantOf(Scenario(i)->FullPath, t->FullPath)) continue;
      const std::string& parent = Scenario(i)->Parent;
      list.emplace_back(i, parent.size() > cut ? parent.substr(cut) : std::string());
    }
  }
  out.Line("Number of Scenarios= " + std::to_string(list.size()));
  for (std::size_t j = 0; j < list.size(); ++j)
    out.Line("Scenario #" + std::to_string(j + 1) + "= " + Record(*Scenario(list[j].first), list[j].second, false));
  t->GetDataToWriteToFile(false, false);
  for (std::size_t j = 0; j < list.size(); ++j) {
    WriteScenarioToFile(out, list[j].first, static_cast<int16_t>(j + 1));
    Scenario(list[j].first)->PrunedScenarioIndex = static_cast<int16_t>(j + 1);
  }
  t->GetDataToWriteToFile(true, false);
}

void CScenarioManager::ScenarioManagerRead(const KeyedTextReader& keys, int32_t origFileAppNum, float origFileVer,
                                           bool allRequired, std::string& errLocation) {
  int32_t last = 0;
  std::string value;
  auto get = [&](const std::string& key) -> bool {
    std::string message;
    value.clear();
    keys.GetVariableValue(key, last, value, message);
    if (last < 1) {
      errLocation = message;
      return false;
    }
    return true;
  };
  errLocation.clear();
  int16_t n = 0;
  if (get("Number of Scenarios"))
    n = TextToInteger(value);
  else if (allRequired)
    return;
  ClearAllScenarios();
  for (int16_t i = 1; i <= n; ++i) {
    if (!get("Scenario #" + std::to_string(i))) {
      if (allRequired) return;
      continue;
    }
    int32_t pos = 1;
    int16_t st = 0;
    std::string name, parent, notes;
    GetNextField(value, pos, 0, name, st, true);
    GetNextField(value, pos, 0, parent, st, true);
    int16_t len = 0;
    GetNextIntegerField(value, pos, 0, len, st);
    if (len >= 1 && pos >= 1 && static_cast<std::size_t>(pos - 1 + len) <= value.size()) {
      notes = value.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
      pos += len + 1;
    } else {
      pos += 1;
    }
    int16_t disc = 0;
    GetNextIntegerField(value, pos, 0, disc, st);
    bool batch = false;
    GetNextBooleanField(value, pos, 0, batch, st);
    name = DecodeFieldCommas(name, true);
    parent = DecodeFieldCommas(parent, true);
    if (((origFileAppNum == 1 && origFileVer <= 5.0f) || (origFileAppNum == 6 && origFileVer == 2.0f)) &&
        parent == name)
      parent.clear();
    const std::string full = parent.empty() ? name : parent + "/" + name;
    // A path met twice would put every later scenario in the wrong slot:
    // the read stops and names it.
    if (GetScenarioIndex(full) != 0) {
      errLocation = "The scenario \"" + full + "\" is listed twice in the scenario manager section (Scenario #" +
                    std::to_string(i) + ")";
      return;
    }
    AddScenario(name, full, parent, notes, disc != 0, batch);
  }
  InitialScenarioNum = 0;
  if (get("Starting Scenario")) InitialScenarioNum = TextToInteger(value);
  for (int16_t i = 1; i <= n; ++i) {
    if (!get("Outfile #" + std::to_string(i))) continue;
    std::string name = value;
    if (!name.empty() && IsOutputFileOfOtherModel(name, ModelFileBaseName())) name.clear();
    if (CScenario* s = Scenario(i)) s->SetTransientOutputFileName(name);
  }
  for (int16_t i = 1; i <= n; ++i) {
    CScenario* s = Scenario(i);
    if (s == nullptr) continue;
    if (!get("KBasefile #" + std::to_string(i))) {
      s->SetVOzirOutputFileName("None");
      continue;
    }
    s->SetVOzirOutputFileName(value);
    std::error_code ec;
    if (fs::exists(s->VOzirOutputFileNameFullPath(), ec)) continue;
    const std::string name = value;
    std::string renamed = "None";
    for (int32_t p = static_cast<int32_t>(name.size()) - 5; p >= 2; --p) {
      if (name[static_cast<std::size_t>(p - 1)] != '_') continue;
      renamed = ModelFileBaseName() + name.substr(static_cast<std::size_t>(p - 1));
      break;
    }
    s->SetVOzirOutputFileName(renamed);
    if (renamed != "None" && !fs::exists(s->VOzirOutputFileNameFullPath(), ec)) s->SetVOzirOutputFileName("None");
  }
  NextVOzirFileID = get("NextVOzirID") ? TextToLong(value) : 1;
  if (get("Output Scenario Order")) {
    int32_t pos = 1;
    int16_t st = 0;
    int16_t m = 0;
    GetNextIntegerField(value, pos, 0, m, st);
    msOrder_.Resize(0);
    msErrors_.Resize(0);
    for (int16_t k = 0; k < m; ++k) {
      std::string f;
      GetNextField(value, pos, 0, f, st, true);
      if (st != 0) continue;
      const int16_t idx = TextToInteger(f);
      if (idx < 1 || idx > NumScenarios()) continue;
      msOrder_.Add(idx);
      Scenario(idx)->OutputDisplayOrder = static_cast<int16_t>(msOrder_.Count());
    }
    msErrors_.Resize(msOrder_.Count());
  }
  if (get("Output Scenario Color")) {
    int32_t pos = 1;
    int16_t st = 0;
    int16_t m = 0;
    GetNextIntegerField(value, pos, 0, m, st);
    std::size_t next = 1;
    for (int16_t k = 0; k < m && next <= msOrder_.Count(); ++k) {
      int32_t color = 0;
      GetNextLongField(value, pos, 0, color, st);
      if (st != 0) continue;
      Scenario(msOrder_[next++])->OutputDisplayColor = color;
    }
  }
  if (get("Output Name Format")) MSOutputNameFormat = TextToInteger(value);
  if (get("Output Display Current")) MSOutputDispCurrent = TextToInteger(value);
  errLocation.clear();
}

int16_t CScenarioManager::ReadAllScenarios(TextInputFile& file, int32_t origFileAppNum, float origFileVer) {
  readFailure_.clear();
  const int16_t n = NumScenarios();
  const bool ownProduct = origFileAppNum == 16 || origFileAppNum == 6;
  const bool converted = !(ownProduct && origFileVer == services_.ProgramVersion);
  if (converted && ReadAndConvertAllScenarios(file, origFileAppNum, origFileVer) != 0) {
    readFailure_ = "Reading Scenario Parameters";
    return -1;
  }
  file.Seek(0);
  const std::string of = " of " + std::to_string(n);
  for (int16_t i = 1; i <= n; ++i) {
    CScenario* s = Scenario(i);
    const std::string progress = "Reading Scenario #" + std::to_string(i) + of;
    for (int kind = 0; kind < ScenarioGeneralData::kSectionCount; ++kind) {
      if (kind == 6 && !((origFileAppNum == 16 || origFileAppNum == 6) && origFileVer >= 4.0f)) continue;
      ShowStatus(progress + kGeneralSuffix[kind]);
      s->ReadGeneralSection(file, kind, i);
    }
    s->Store.ConvertReadSections(origFileAppNum, origFileVer);
    int16_t status = 0;
    for (int k = 0; k < (converted ? 0 : 2); ++k) {
      FindLineInFile(file, NumberedHeader(kObjectSectionPrefix[k], i, s->Name), status);
      if (status != FindStatus::Found) {
        readFailure_ = "Section " + NumberedHeader(kObjectSectionPrefix[k], i, s->Name) + " is missing";
        return -1;
      }
      ShowStatus(progress + (k == 0 ? " -- Junction Data" : " -- Pipe Data"));
      if ((k == 0 ? s->ReadScenarioJctData(file) : s->ReadScenarioPipeData(file)) != 0) {
        readFailure_ = "The lines of " + NumberedHeader(kObjectSectionPrefix[k], i, s->Name) + " cannot be read";
        return -1;
      }
    }
    ShowStatus(progress + " -- Archived General Data");
    FindLineInFile(file, NumberedHeader(kObjectSectionPrefix[2], i, s->Name), status);
    // A missing or damaged archive costs the archive in memory only: the
    // results file on disk stays.
    if (status == FindStatus::Found)
      s->ReadArchiveSection(file, 0);
    else
      s->ClearArchiveInMemory();
    for (int k = 3; k < 9; ++k) {
      if (!s->IsThereOutputDataAvailable()) break;
      FindLineInFile(file, NumberedHeader(kObjectSectionPrefix[k], i, s->Name), status);
      if (status != FindStatus::Found) {
        if (k != 6 && k != 7) s->ClearArchiveInMemory();
        continue;
      }
      ShowStatus(progress + kArchiveSuffix[k - 3]);
      if (s->ReadArchiveSection(file, k - 2) != 0 && k != 6 && k != 7) s->ClearArchiveInMemory();
    }
  }
  if (ownProduct && origFileVer < services_.ProgramVersion) ConvertAllScenarioJcts();
  for (int16_t i = 1; i <= n; ++i)
    ShowStatus("Configuring Scenario #" + std::to_string(i) + of);
  ShowStatus("Setting Up Registries");
  for (int16_t i = 1; i <= n; ++i) {
    Scenario(i)->ClearTagList(1);
    Scenario(i)->ClearTagList(2);
  }
  RegisterScenarioTags(1, 2, {});
  RegisterScenarioTags(1, 1, {});
  return 0;
}

}  // namespace korvi

#include "files/model_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/files/atomic_write.h"
#include "common/files/keyed_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/support/app_context.h"
#include "common/support/message_gathering.h"
#include "common/support/version_codes.h"
#include "files/scenario_tree_view.h"
#include "platform/message_service.h"
#include "platform/system_services.h"
#include "scenarios/scenario_manager.h"

namespace fs = std::filesystem;

namespace korvi {

namespace {

const char* const kCrLf = "\r\n";

void Line(std::string& out, const std::string& text) {
  out += text;
  out += kCrLf;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

void Status(ModelFileParts& m, const std::string& text) {
  if (m.StatusPanel) m.StatusPanel(text);
}

//! Reads a section through its owner; a missing section is set missing.
//! Returns the owner's error text ("" when read or missing).
std::string ReadOwnedSection(TextInputFile& file, ModelSection& section, bool& found) {
  int16_t status = 0;
  FindLineInFile(file, section.Header(), status);
  found = status == FindStatus::Found;
  if (!found) {
    section.SetMissing();
    return {};
  }
  return section.ReadBody(file);
}

std::string ShortVersionText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

int ShowModelMessage(AppContext& app, const std::string& text, int style, int helpContext) {
  MessageTarget target;
  target.service = app.Messages;
  target.batchRunning = app.BatchRunning;
  target.modelFilePath = app.ModelFilePath;
  target.title = app.ApplicationTitle;
  if (app.System) target.batchFolder = app.System->WorkingFolder();
  return ShowOrLog(target, text, style, helpContext);
}

// ====================================================================== writing

std::string BackupBaseName(const std::string& modelPath) {
  // The file's own name decides, so a folder named "old.krv" is not cut.
  const auto sep = modelPath.find_last_of("/\\");
  const size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  const std::string name = Upper(modelPath.substr(nameStart));
  const auto at = name.find(".KRV");
  if (at == std::string::npos) return modelPath;
  return modelPath.substr(0, nameStart + at);
}

std::string BackupCopyPath(const std::string& modelPath, int k) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", k);
  return BackupBaseName(modelPath) + "." + buf;
}

void BackupModelFile(AppContext& app, const std::string& modelPath, int numberOfBackups) {
  std::error_code ec;
  if (numberOfBackups <= 0 || modelPath.empty() || !fs::is_regular_file(modelPath, ec)) return;
  int target = 0;
  for (int k = 1; k <= numberOfBackups; ++k)
    if (!fs::exists(BackupCopyPath(modelPath, k), ec)) {
      target = k;
      break;
    }
  bool ok = true;
  if (target == 0) {
    fs::remove(BackupCopyPath(modelPath, 1), ec);
    ok = !ec;
    for (int k = 2; ok && k <= numberOfBackups; ++k) {
      fs::rename(BackupCopyPath(modelPath, k), BackupCopyPath(modelPath, k - 1), ec);
      ok = !ec;
    }
    target = numberOfBackups;
  }
  if (ok) {
    fs::copy_file(modelPath, BackupCopyPath(modelPath, target), fs::copy_options::overwrite_existing, ec);
    ok = !ec;
  }
  if (!ok) ShowModelMessage(app, "An error occurred creating a backup of the model file.", msg::Exclamation);
}

std::string BuildModelFileText(ModelFileParts& m, int16_t startingScenarioIndex, bool includeChildren) {
  if (m.Scenarios == nullptr || m.Sections == nullptr)
    throw std::logic_error("The model has no scenario tree or sections to write");
  std::string out;
  const std::string title = m.App ? m.App->ApplicationTitle : "QEB Korvi";
  Line(out, Upper(title) + " VERSION 4.0 INPUT FILE");
  Line(out, "");
  Line(out, "[APPLICATION]");
  Line(out, "AppName= " + title);
  Line(out, std::string("Version= ") + kProgramVersionCode);
  Line(out, " ");
  const auto prefs = m.Sections->PreferenceSections();
  for (size_t i = 0; i < prefs.size(); ++i) {
    Line(out, prefs[i]->Header());
    prefs[i]->WriteBody(out);
    if (i + 1 < prefs.size()) Line(out, " ");
  }
  auto writeOwned = [&out](ModelSection& s) {
    if (!s.Present()) return;
    Line(out, " ");
    Line(out, s.Header());
    s.WriteBody(out);
  };
  for (ModelSection* s : m.Sections->SubsystemSections()) writeOwned(*s);
  for (auto& s : m.Sections->Optimization) writeOwned(*s);
  Line(out, " ");
  Line(out, "[SCENARIO MANAGER]");
  ScenarioFileOut scen;
  if (startingScenarioIndex == 0) {
    m.Scenarios->UpdateCurrentScenario(true);
    m.Scenarios->SaveScenarioManager(scen);
  } else {
    m.Scenarios->WriteScenariosStartingAt(scen, startingScenarioIndex, includeChildren);
  }
  out += scen.Text();
  std::ostringstream raw;
  ScenarioManagerTreeView view(*m.Scenarios);
  if (m.RawData) {
    m.RawData->WriteAllRawDataSets(raw);
    m.RawData->WriteAllRawDataReferences(raw, startingScenarioIndex != 0, view);
  } else {
    CRawDataManager none;
    none.WriteAllRawDataSets(raw);
    none.WriteAllRawDataReferences(raw, startingScenarioIndex != 0, view);
  }
  out += raw.str();
  Line(out, " ");
  Line(out, "[REFERENCE]");
  return out;
}

void SaveInputFileInto(ModelFileParts& m, std::string& out, int16_t startingScenarioIndex, bool includeChildren) {
  if (m.App && m.General) BackupModelFile(*m.App, m.App->ModelFilePath, m.General->NumberOfBackups);
  out += BuildModelFileText(m, startingScenarioIndex, includeChildren);
}

bool SaveInputFile(ModelFileParts& m, int16_t startingScenarioIndex, bool includeChildren) {
  AppContext& app = *m.App;
  const int backups = m.General ? m.General->NumberOfBackups : 0;
  BackupModelFile(app, app.ModelFilePath, backups);
  std::string error;
  try {
    const std::string text = BuildModelFileText(m, startingScenarioIndex, includeChildren);
    if (WriteFileAtomically(app.ModelFilePath, text, &error)) {
      m.ModelSaved = true;
      return true;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (app.Messages) app.Messages->Beep();
  const std::string text = error.empty() ? "An unknown error has occurred during file save to disk."
                                         : std::string("The following error has occurred during file save to disk:") +
                                               kCrLf + "      " + error;
  ShowModelMessage(app, text, msg::Exclamation);
  return false;
}

// ====================================================================== reading

float LeadingVersionNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t j = i;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  bool digits = false, point = false;
  while (j < text.size()) {
    const char c = text[j];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++j;
  }
  if (!digits) return 0.0f;
  // Region-independent: the text always holds "." as its decimal symbol.
  double value = 0.0, scale = 0.0;
  bool negative = false;
  for (size_t k = i; k < j; ++k) {
    const char c = text[k];
    if (c == '-') negative = true;
    if (c == '.') {
      scale = 1.0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    if (scale > 0.0) {
      scale /= 10.0;
      value += (c - '0') * scale;
    } else {
      value = value * 10.0 + (c - '0');
    }
    if (value > 1e30) break;
  }
  return static_cast<float>(negative ? -value : value);
}

void ShowReadErrorMessage(AppContext& app, const std::string& text) {
  if (!app.BatchRunning && app.Messages) app.Messages->Beep();
  ShowModelMessage(app,
                   "An error occurred reading file into " + app.ApplicationTitle + "." + kCrLf + text + "." + kCrLf +
                       "Using Korvi defaults.",
                   msg::Exclamation);
}

bool CheckInputFileType(AppContext& app, TextInputFile& file, InputFileType& type, int16_t& result) {
  type = {};
  const std::string path = file.Path();
  auto refuse = [&](const std::string& text, int style, int help = msg::NoHelpContext) {
    if (app.Messages) {
      app.Messages->SetDefaultPointer();
      if (!app.BatchRunning) app.Messages->Beep();
    }
    ShowModelMessage(app, text + kCrLf + kCrLf + "File: " + path, style, help);
    file.Close();
    result = -1;
    return false;
  };
  if (file.AtEnd()) return refuse("The file is empty: it is not an " + app.ApplicationTitle + " input file.", msg::Information);
  const std::string line1 = Trim(file.ReadLine());
  const std::string upper = Upper(line1);
  if (upper.find("SUPERFILE") != std::string::npos) return refuse("Input file is a Superfile.", msg::Information);
  struct Product {
    const char* header;
    int32_t id;
  };
  static constexpr Product kProducts[] = {{"QEB MARLOW VERSION", 1},
                                          {"QEB SABEL VERSION", 11},
                                          {"QEB BRANN VERSION", 6},
                                          {"QEB KORVI VERSION", 16},
                                          {"QEB QUAVER VERSION", 9}};
  const Product* found = nullptr;
  for (const Product& p : kProducts)
    if (upper.rfind(p.header, 0) == 0) {
      found = &p;
      break;
    }
  if (!found) return refuse("Input file is not an " + app.ApplicationTitle + " input file.", msg::Information);
  type.FileAppNum = found->id;
  type.FileVersion = LeadingVersionNumber(line1.substr(std::string(found->header).size()));
  type.IsOtherProduct = found->id != 16;
  if (!type.IsOtherProduct) {
    const float own = 4.0f;
    if (type.FileVersion < 1.0f)
      return refuse("Cannot open Brann Version " + ShortVersionText(type.FileVersion) + " input file.",
                    msg::Information);
    if (type.FileVersion == 1.0f)
      return refuse(std::string("Brann Version 1 input files must be converted before they can be used.") + kCrLf +
                        kCrLf + "Please run the QEB File Conversion application located in the same folder as " +
                        app.ApplicationTitle + ". Click Help for additional infomation.",
                    msg::Exclamation, 560);
    if (type.FileVersion > own) {
      if (app.Messages) {
        app.Messages->SetDefaultPointer();
        if (!app.BatchRunning) app.Messages->Beep();
      }
      // A batch run cannot answer: the file is refused there.
      const int answer =
          app.BatchRunning
              ? msg::ResultNo
              : ShowModelMessage(app,
                                 "Input file is from a later version of " + app.ApplicationTitle +
                                     " than 4.0, which you are currently running. Thus the file format may not be "
                                     "consistent with " +
                                     app.ApplicationTitle + " 4.0. Do you want to try to open the file anyway?" +
                                     kCrLf + kCrLf + "File: " + path,
                                 msg::YesNoCancel | msg::Question);
      if (answer != msg::ResultYes) {
        if (app.BatchRunning)
          ShowModelMessage(app, "Input file is from a later version of " + app.ApplicationTitle + " than 4.0.",
                           msg::Information);
        file.Close();
        result = -1;
        return false;
      }
    }
  }
  return true;
}

void ReadReferenceSection(ModelFileParts& m, TextInputFile& file, int16_t& result) {
  int16_t status = 0;
  FindLineInFile(file, "[Reference]", status);
  if (status != FindStatus::Found) {
    result = 1;
    return;
  }
  std::string text;
  bool first = true;
  while (!file.AtEnd()) {
    const std::string line = Trim(file.ReadLine());
    if (!first && !line.empty() && line[0] == '[') break;
    if (first && !line.empty() && line[0] == '[') break;
    if (!first) text += kCrLf;
    text += line;
    first = false;
  }
  if (!Trim(text).empty()) m.OutputReference = text;
  result = 0;
}

namespace {

//! Why a path cannot be read as a file; empty when it can.
std::string UnreadableReason(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return "No file name was given.";
  const auto st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return "The file does not exist.";
  if (fs::is_directory(st)) return "The name is a folder, not a model file.";
  if (!fs::is_regular_file(st)) return "The name is not an ordinary file.";
  return {};
}

struct ReadFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

void ReadInputFile(ModelFileParts& m, int16_t& result) {
  AppContext& app = *m.App;
  const std::string path = app.ModelFilePath;
  std::string step;
  std::string errorDescription;
  auto failureReport = [&]() {
    if (app.Messages) app.Messages->SetDefaultPointer();
    const std::string head = "An error occurred reading file into " + app.ApplicationTitle + ".";
    Status(m, head);
    if (app.Messages && !app.BatchRunning) app.Messages->Beep();
    std::string text = head + kCrLf + "File: " + path;
    if (!errorDescription.empty()) text += std::string(kCrLf) + kCrLf + errorDescription + kCrLf;
    if (!step.empty()) text += kCrLf + step;
    ShowModelMessage(app, text, msg::Exclamation);
    result = -1;
  };

  TextInputFile file;
  errorDescription = UnreadableReason(path);
  if (errorDescription.empty() && !file.Open(path)) errorDescription = "The file cannot be opened for reading.";
  if (!errorDescription.empty()) {
    failureReport();
    return;
  }
  MessageGatheringScope gathering(app, path);
  InputFileType type;
  if (!CheckInputFileType(app, file, type, result)) {
    file.Close();
    result = -1;
    return;
  }
  if (type.IsOtherProduct && type.FileAppNum != 6) {
    ShowModelMessage(app,
                     "Model files of " + GetProductName(type.FileAppNum) + " cannot be opened by this version of " +
                         app.ApplicationTitle + "." + kCrLf + kCrLf + "File: " + path,
                     msg::Information);
    file.Close();
    result = -1;
    return;
  }
  const bool ownProduct = !type.IsOtherProduct;
  // Warnings about sections replaced by defaults are shown when the reading
  // has succeeded; a reading that fails shows only its failure.
  std::vector<std::string> warnings;
  try {
    step = "Reading Raw Data Sets";
    Status(m, step);
    if (m.RawData) m.RawData->ReadAllRawDataSets(file, &app);
    step.clear();

    // Preference sections: a faulty or missing one is reported and replaced
    // by its defaults; the reading goes on.
    ModelSectionSet& sec = *m.Sections;
    struct PrefStep {
      ModelSection* section;
      const char* status;
      bool read;
    };
    const PrefStep prefSteps[] = {
        {sec.Toolbox.get(), "Reading Toolbox Preferences", type.FileVersion != 2.0f && ownProduct},
        {sec.Workspace.get(), "Reading Workspace Preferences", true},
        {sec.Parameter.get(), "Reading Parameter Preferences", true},
        {sec.Unit.get(), "Reading Unit Preferences", true},
        {sec.ModelData.get(), "Reading Model Data Preferences", true},
        {sec.Font.get(), "Reading Font Preferences", true},
    };
    for (const PrefStep& ps : prefSteps) {
      if (!ps.read) {
        ps.section->SetMissing();
        continue;
      }
      Status(m, ps.status);
      bool found = false;
      std::string err = ReadOwnedSection(file, *ps.section, found);
      if (!found) {
        err = ps.section == sec.Font.get() ? "Can't find [Font Preferences] heading"
                                           : "Can't find " + ps.section->Header() + " heading";
      }
      if (!err.empty()) {
        warnings.push_back(err);
        ps.section->SetMissing();
      }
    }

    const char* const subsystemSteps[] = {"Reading Annotations", "Reading Bookmarks", "Reading Groups",
                                          "Reading Graph Sets", "Reading GSC Data"};
    const auto owned = sec.SubsystemSections();
    for (size_t i = 0; i < owned.size(); ++i) {
      step = subsystemSteps[i];
      Status(m, step);
      bool found = false;
      const std::string err = ReadOwnedSection(file, *owned[i], found);
      if (!err.empty()) warnings.push_back(err);
    }
    const char* const optSteps[] = {"Reading Pipe Optimization Parameters",
                                    "Reading Control Valve Optimization Parameters",
                                    "Reading Compressor Optimization Parameters",
                                    "Reading Junction Optimization Parameters"};
    for (size_t i = 0; i < sec.Optimization.size(); ++i) {
      step = optSteps[i / 2];
      Status(m, step);
      bool found = false;
      const std::string err = ReadOwnedSection(file, *sec.Optimization[i], found);
      if (!err.empty()) warnings.push_back(step);
    }

    step = "Reading Scenario Manager Parameters";
    Status(m, step);
    CScenarioManager& tree = *m.Scenarios;
    int16_t status = 0;
    file.Seek(0);
    FindLineInFile(file, "[SCENARIO MANAGER]", status);
    if (status == FindStatus::Found) {
      KeyedTextReader keys;
      int32_t count = 0;
      file.Seek(0);
      keys.ReadSectionVariables(file, "[SCENARIO MANAGER]", count);
      std::string errLocation;
      tree.ScenarioManagerRead(keys, type.FileAppNum, type.FileVersion, false, errLocation);
      if (!errLocation.empty()) throw ReadFailure(errLocation);
      if (tree.ReadAllScenarios(file, type.FileAppNum, type.FileVersion) != 0) {
        const std::string why = tree.ReadFailure();
        throw ReadFailure("Reading Scenario Parameters" + (why.empty() ? std::string() : std::string(kCrLf) + why));
      }
      tree.ClearDuplicateOutFiles();
    }
    if (tree.NumScenarios() < 1) throw ReadFailure("The file holds no scenarios (the base scenario is missing)");
    for (int16_t i = 1; i <= tree.NumScenarios(); ++i)
      if (tree.Scenario(i)->NumScenarioPipesTotal() > kMaxPipes)
        throw ReadFailure(
            "The file contains one or more scenarios which exceeds the maximum number of pipes allowed (Max = " +
            std::to_string(kMaxPipes) + ").");

    step = "Reading Raw Data References";
    Status(m, step);
    if (m.RawData) {
      ScenarioManagerTreeView view(tree);
      m.RawData->ReadRawDataReferences(file, view);
    }

    for (const std::string& w : warnings) ShowReadErrorMessage(app, w);
    warnings.clear();

    // The start-up scenario.
    int16_t candidate = 1;
    if (m.General && m.General->SaveLastScenario) candidate = tree.InitialScenarioNum;
    if (candidate < 1 || candidate > tree.NumScenarios()) candidate = 1;
    int16_t toLoad = candidate;
    if (candidate > 1 && m.General && m.General->PromptForScenario && !app.BatchRunning) {
      std::string shown = tree.Scenario(candidate)->FullPath;
      if (shown.size() > 100) {
        while (shown.size() + 4 > 100) {
          const auto slash = shown.find('/');
          if (slash == std::string::npos) break;
          shown.erase(0, slash + 1);
        }
        shown = ".../" + shown;
      }
      const std::string explanation = std::string("The active scenario when the model was saved was:") + kCrLf +
                                      kCrLf + "\"" + shown + "\"" + kCrLf + kCrLf +
                                      "Which scenario would you like to load?";
      if (app.Messages && !app.BatchRunning) app.Messages->Beep();
      const StartupScenarioAnswer answer =
          m.AskStartupScenario ? m.AskStartupScenario(explanation) : StartupScenarioAnswer{};
      if (answer.Option == 2) {
        tree.InitialScenarioNum = candidate;
        toLoad = 0;
        if (m.ShowScenarioManager) m.ShowScenarioManager();
      } else if (answer.Option != 0) {
        toLoad = 1;
      }
      if (answer.Remember && answer.Option >= 0) {
        m.General->PromptForScenario = 0;
        m.General->SaveLastScenario = answer.Option == 0 ? -1 : 0;
        if (m.WriteGeneralPrefs) m.WriteGeneralPrefs();
      }
    }
    if (toLoad > 0) {
      step = "Loading Scenario";
      Status(m, step);
      const std::string failure = tree.SetScenario(tree.Scenario(toLoad)->FullPath);
      if (!failure.empty()) throw ReadFailure(failure);
    }

    step = "Reference Data";
    int16_t refResult = 0;
    ReadReferenceSection(m, file, refResult);
    file.Close();

    // A Brann file is saved in this program's format: offer the extension.
    if (type.FileAppNum == 6) {
      if (app.Messages) app.Messages->SetDefaultPointer();
      const int answer = app.BatchRunning
                             ? msg::ResultNo
                             : ShowModelMessage(app,
                                                "When the file is saved it will be in QEB Korvi 4.0 format. Do you "
                                                "want to rename the file with .KRV extension?",
                                                msg::YesNo | msg::Question);
      if (answer == msg::ResultYes) {
        auto ext = [](std::string& s) {
          if (s.size() >= 3) s.replace(s.size() - 3, 3, "krv");
        };
        ext(app.ModelFilePath);
        ext(app.ModelFileTitle);
        m.ModelSaved = false;
      }
    }
    Status(m, "Scenario: " + tree.CurrentPathName());
    result = 0;
  } catch (const ReadFailure& f) {
    step = f.what();
    errorDescription.clear();
    file.Close();
    failureReport();
  } catch (const std::exception& e) {
    errorDescription = e.what();
    file.Close();
    failureReport();
  }
}

}  // namespace korvi

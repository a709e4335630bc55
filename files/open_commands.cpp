#include "files/open_commands.h"

#include <filesystem>

#include "common/files/atomic_write.h"
#include "common/support/app_context.h"
#include "platform/message_service.h"

namespace fs = std::filesystem;

namespace korvi {

namespace {

std::string UpperTrim(const std::string& s) {
  std::string t;
  const auto b = s.find_first_not_of(' ');
  if (b != std::string::npos) t = s.substr(b, s.find_last_not_of(' ') - b + 1);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

std::string ModelTitleFromPath(const std::string& path) {
  const auto sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

bool SaveModelFile(AppContext& app, ModelHost& host, int16_t& result) {
  if (UpperTrim(app.ModelFileTitle) == "UNTITLED") return SaveModelFileAs(app, host, result);
  result = 0;
  return SaveInputFile(host.OpenModel(), 0, true);
}

bool SaveModelFileAs(AppContext& app, ModelHost& host, int16_t& result) {
  std::string start = "*.krv";
  if (UpperTrim(app.ModelFileTitle) != "UNTITLED") start = app.ModelFileTitle;
  const std::optional<std::string> chosen = host.ChooseSaveAsPath(start);
  if (!chosen) {
    result = -1;
    return false;
  }
  const std::string oldPath = app.ModelFilePath, oldTitle = app.ModelFileTitle;
  app.ModelFilePath = *chosen;
  app.ModelFileTitle = ModelTitleFromPath(*chosen);
  ModelFileParts& model = host.OpenModel();
  // Save As makes no backup copies, of the chosen file or of the previous.
  int16_t keep = 0;
  if (model.General) {
    keep = model.General->NumberOfBackups;
    model.General->NumberOfBackups = static_cast<int16_t>(-keep);
  }
  const bool ok = SaveInputFile(model, 0, true);
  if (model.General) model.General->NumberOfBackups = keep;
  if (!ok) {
    // A model that was not written keeps its previous name.
    app.ModelFilePath = oldPath;
    app.ModelFileTitle = oldTitle;
    return false;
  }
  host.AddToRecentFiles(app.ModelFilePath);
  return true;
}

bool QuerySaveChanges(AppContext& app, ModelHost& host) {
  if (host.OpenModel().ModelSaved) return true;
  const int answer = ShowModelMessage(app, "Save changes to '" + app.ModelFileTitle + "'?",
                                      msg::YesNoCancel | msg::Question);
  if (answer == msg::ResultCancel) return false;
  if (answer != msg::ResultYes) return true;
  int16_t result = 0;
  const bool saved = SaveModelFile(app, host, result);
  return result != -1 && saved;
}

bool OpenModelFile(AppContext& app, ModelHost& host, const std::string& path) {
  const std::string oldPath = app.ModelFilePath, oldTitle = app.ModelFileTitle;
  app.ModelFilePath = path;
  app.ModelFileTitle = ModelTitleFromPath(path);
  ModelFileParts& scratch = host.NewScratchModel();
  int16_t result = 0;
  ReadInputFile(scratch, result);
  if (result != 0) {
    host.DiscardScratchModel();
    app.ModelFilePath = oldPath;
    app.ModelFileTitle = oldTitle;
    return false;
  }
  const bool renamed = !scratch.ModelSaved;
  host.AdoptScratchModel();
  host.OpenModel().ModelSaved = !renamed;
  host.AddToRecentFiles(app.ModelFilePath);
  host.AfterOpen();
  return true;
}

std::string AutoSaveRecoveryPath(const std::string& modelPath, const std::string& fallbackFolder) {
  if (modelPath.empty() || UpperTrim(ModelTitleFromPath(modelPath)) == "UNTITLED")
    return (fs::path(fallbackFolder) / "Untitled.krv.autosave").string();
  return modelPath + ".autosave";
}

bool WriteAutoSaveRecovery(ModelFileParts& model, const std::string& fallbackFolder) {
  try {
    const std::string text = BuildModelFileText(model, 0, true);
    return WriteFileAtomically(AutoSaveRecoveryPath(model.App->ModelFilePath, fallbackFolder), text);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace korvi

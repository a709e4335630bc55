#include "files/superfile/superfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/files/atomic_write.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/databases/database_object.h"
#include "files/model_file.h"
#include "files/open_commands.h"
#include "platform/message_service.h"

namespace fs = std::filesystem;

namespace korvi {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void Line(std::string& out, const std::string& s) { out += s + "\r\n"; }

std::vector<std::string> ReadLines(const std::string& path, bool& ok) {
  std::vector<std::string> lines;
  TextInputFile f;
  ok = f.Open(path);
  while (ok && !f.AtEnd()) lines.push_back(f.ReadLine());
  return lines;
}

const char* const kEndMarker = "[End Of File Name:: ";

}  // namespace

void SuperfileDatabase::AddSection(int16_t number) {
  const auto at = std::lower_bound(Sections.begin(), Sections.end(), number);
  if (at == Sections.end() || *at != number) Sections.insert(at, number);
}

void CopyDatabaseSection(int16_t number, const std::vector<std::string>& dbLines,
                         const ComponentHeaders& componentHeaders, std::string& out) {
  auto copy = [&](const std::string& header) {
    const std::string want = Upper(Trim(header));
    for (size_t i = 0; i < dbLines.size(); ++i) {
      if (Upper(Trim(dbLines[i])) != want) continue;
      Line(out, " ");
      Line(out, header);
      for (size_t k = i + 1; k < dbLines.size() && !Trim(dbLines[k]).empty(); ++k) Line(out, dbLines[k]);
      return;
    }
  };
  if (number == 2) {
    for (const std::string& h : componentHeaders)
      if (!h.empty()) copy(h);
    return;
  }
  const std::string header = CDatabaseObject::GetDBSectionHeader(number);
  if (header != "UNDEFINED") copy(header);
}

std::string BuildSuperfileText(ModelFileParts& model, const std::string& modelName,
                               const std::vector<SuperfileDatabase>& databases,
                               const ComponentHeaders& componentHeaders) {
  std::string out;
  Line(out, kSuperfileHeader);
  Line(out, "[Model File Name:: " + modelName + "]");
  SaveInputFileInto(model, out, 0, true);
  Line(out, kEndMarker + modelName + "]");
  for (int16_t category : {int16_t{1}, int16_t{2}}) {
    for (const SuperfileDatabase& db : databases) {
      if (db.Category != category || db.Sections.empty()) continue;
      const std::string name = ModelTitleFromPath(db.FilePath);
      Line(out, " ");
      Line(out, std::string(category == 1 ? "[Engineering" : "[Cost") + " Database File Name:: " + name + "]");
      bool ok = false;
      const std::vector<std::string> lines = ReadLines(db.FilePath, ok);
      if (ok && !lines.empty()) {
        Line(out, lines[0]);
        Line(out, " ");
        for (int16_t s : db.Sections) CopyDatabaseSection(s, lines, componentHeaders, out);
      }
      Line(out, kEndMarker + name + "]");
    }
  }
  return out;
}

std::string SuperfileModelName(const std::string& modelFileTitle, const std::string& superfilePath) {
  if (Upper(Trim(modelFileTitle)) != "UNTITLED") return modelFileTitle;
  return fs::path(superfilePath).stem().string() + ".krv";
}

bool CreateSuperfile(ModelFileParts& model, const std::string& superfilePath,
                     const std::vector<SuperfileDatabase>& databases, const ComponentHeaders& componentHeaders) {
  std::string error;
  try {
    const std::string text = BuildSuperfileText(
        model, SuperfileModelName(model.App->ModelFileTitle, superfilePath), databases, componentHeaders);
    if (WriteFileAtomically(superfilePath, text, &error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  ShowModelMessage(*model.App,
                   error.empty() ? std::string("An unknown error has occurred during file save to disk.")
                                 : "The following error has occurred during file save to disk:\r\n      " + error,
                   msg::Exclamation);
  return false;
}

std::string ParseSuperfile(const std::string& text, SuperfileContent& content) {
  content = {};
  TextInputFile f;
  f.OpenText(text);
  if (f.AtEnd() || Upper(Trim(f.ReadLine())).find(kSuperfileHeader) == std::string::npos)
    return "Input file is not a Korvi Superfile.";
  const std::string marker = "[MODEL FILE NAME::";
  bool named = false;
  while (!f.AtEnd()) {
    const std::string line = f.ReadLine();
    const auto at = Upper(line).find(marker);
    if (at == std::string::npos) continue;
    std::string rest = line.substr(at + marker.size());
    if (!rest.empty()) rest.pop_back();
    content.ModelName = Trim(rest);
    named = true;
    break;
  }
  if (!named) return "Error Reading Korvi Superfile.\r\nCan't find Korvi model file name.";
  while (!f.AtEnd()) {
    const std::string line = f.ReadLine();
    if (line.rfind("[End Of File Name::", 0) == 0) break;
    content.ModelText += line + "\r\n";
  }
  while (!f.AtEnd()) {
    const std::string line = Trim(f.ReadLine());
    const auto at = Upper(line).find("DATABASE FILE NAME::");
    if (at == std::string::npos) continue;
    SuperfileBlock block;
    block.Engineering = Upper(line).find("[ENGINEERING") == 0;
    std::string rest = line.substr(at + std::string("DATABASE FILE NAME::").size());
    if (!rest.empty()) rest.pop_back();
    block.FileName = Trim(rest);
    if (!f.AtEnd()) block.Description = Trim(f.ReadLine());
    while (!f.AtEnd()) {
      const std::string l = f.ReadLine();
      if (l.rfind("[End Of File Name::", 0) == 0) break;
      block.Lines.push_back(l);
    }
    content.Databases.push_back(std::move(block));
  }
  return {};
}

bool ExtractSuperfile(AppContext& app, const std::string& superfilePath, const std::string& currentFolder,
                      const SuperfileQuestions& ask, std::vector<std::string>& extracted) {
  extracted.clear();
  std::string text;
  {
    std::ifstream in(superfilePath, std::ios::binary);
    std::ostringstream s;
    if (in) s << in.rdbuf();
    text = s.str();
  }
  SuperfileContent content;
  const std::string error = ParseSuperfile(text, content);
  if (!error.empty()) {
    if (app.Messages) {
      app.Messages->SetDefaultPointer();
      if (!app.BatchRunning) app.Messages->Beep();
    }
    ShowModelMessage(app, error + "\r\n\r\nFile: " + superfilePath, msg::Information);
    return false;
  }
  // A model name with a folder in it is reduced to its file name, so the
  // superfile can never write outside the chosen folder.
  const std::string modelName = ModelTitleFromPath(content.ModelName);
  const int create =
      ask.YesNoCancel ? ask.YesNoCancel("Do you want to create the Korvi model file (" + modelName + ")?") : -1;
  if (create < 0) return false;
  std::string folder;
  if (create == 0) {
    app.ModelFilePath = (fs::path(currentFolder) / modelName).string();
    app.ModelFileTitle = modelName;
  } else {
    folder = ask.ChooseFolder ? ask.ChooseFolder() : std::string();
    if (folder.empty()) return false;
    app.ModelFilePath = (fs::path(folder) / modelName).string();
    app.ModelFileTitle = modelName;
    std::error_code ec;
    if (fs::exists(app.ModelFilePath, ec) &&
        !(ask.YesNo && ask.YesNo("The model file exists already. Overwrite it?")))
      return false;
    if (!WriteFileAtomically(app.ModelFilePath, content.ModelText)) {
      if (app.Messages && !app.BatchRunning) app.Messages->Beep();
      ShowModelMessage(app, "The path to the model file is invalid.", msg::Information);
      return false;
    }
  }
  if (!content.Databases.empty() && ask.YesNo && ask.YesNo("Do you want to extract the database files?")) {
    if (folder.empty() && ask.ChooseFolder) folder = ask.ChooseFolder();
    if (!folder.empty()) {
      for (const SuperfileBlock& b : content.Databases) {
        const std::string path = (fs::path(folder) / ModelTitleFromPath(b.FileName)).string();
        std::error_code ec;
        if (fs::exists(path, ec) &&
            !(ask.YesNo && ask.YesNo("The database file for '" + b.Description + "' exists already. Overwrite it?")))
          continue;
        std::string body = b.Description + "\r\n";
        for (const std::string& l : b.Lines) body += l + "\r\n";
        if (WriteFileAtomically(path, body)) extracted.push_back(path);
      }
    }
  }
  return true;
}

}  // namespace korvi

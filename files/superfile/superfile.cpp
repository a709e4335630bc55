#include "files/superfile/superfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/files/atomic_write.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/databases/database_directory.h"
#include "files/databases/database_object.h"
#include "files/databases/database_table.h"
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

namespace {

bool SamePath(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string OverwriteQuestion(const std::string& description) {
  return "The database '" + description + "' already exits in the folder." + " Do you want to overwrite it?";
}

std::string ConflictExplanation(const std::string& description, bool fileExists) {
  std::string text = "The database '" + description + "' already exits as an Available Database.";
  if (fileExists)
    text += " Additionally, a file with the same name also exists in the folder were the Superfile is being extracted "
            "that is NOT listed as an Available Database and, therefore, no data is being used from the file."
            " You can choose to change the Database Manager to use the extracted file (which may effect other models "
            "that use the database). You can also just extract the file (overwriting  the existing one) but when this "
            "model is opened it will use the database listed in the Database Manager.";
  else
    text += " You can choose to change the Database Manager to use the extracted file (which may effect other models "
            "that use the database). You can also just extract the file but when this model is opened it will use the "
            "database listed in the Database Manager.";
  return text + "\r\n\r\nWhat action should be taken?";
}

//! The database blocks written into \p folder and, with \p table, settled
//! against the available databases.
std::vector<ExtractedDatabase> ExtractDatabases(AppContext& app, const SuperfileContent& content,
                                                const std::string& folder, const SuperfileQuestions& ask,
                                                const DatabaseTable* table, std::vector<std::string>& extracted) {
  std::vector<ExtractedDatabase> met;
  OneBased<AvailableDB> engineering;
  OneBased<AvailableCostDB> cost;
  if (table) {
    engineering = GetAvailableEngineeringDBs(*table, 2);
    GetAvailableCostDBs(*table, cost);
  }
  auto engineeringWith = [&](const std::string& description) -> int {
    for (size_t i = 1; i <= engineering.Count(); ++i)
      if (Upper(Trim(engineering[i].Description)) == Upper(description)) return static_cast<int>(i);
    return 0;
  };
  auto yes = [&](const std::string& q) { return ask.YesNo && ask.YesNo(q); };
  for (const SuperfileBlock& b : content.Databases) {
    ExtractedDatabase db;
    db.FileName = ModelTitleFromPath(b.FileName);
    db.Path = (fs::path(folder) / db.FileName).string();
    db.Description = Trim(b.Description);
    if (table) {
      if (const int i = engineeringWith(db.Description)) {
        db.Match = static_cast<int16_t>(i);
      } else {
        for (size_t i = 1; i <= cost.Count(); ++i)
          if (Upper(Trim(cost[i].Description)) == Upper(db.Description)) {
            db.Match = static_cast<int16_t>(-static_cast<int>(i));
            break;
          }
      }
    }
    bool extract = true;
    if (db.Match == 1) {
      // Only one local user database can exist: the copy is renamed.
      db.FileName = db.FileName.substr(0, db.FileName.find('.')) + "_Ext.dat";
      db.Path = (fs::path(folder) / db.FileName).string();
      const std::string base = db.Description + " EXTRACTED";
      std::string candidate = base;
      for (int k = 2;; ++k) {
        const int i = engineeringWith(candidate);
        if (i == 0 || SamePath(engineering[static_cast<size_t>(i)].FileName, db.Path)) break;
        candidate = base + " #" + std::to_string(k);
      }
      db.Description = candidate;
      db.Status = ExtractionStatus::UserCopy;
      extract = yes("A copy of the Local User Database is part of the Superfile. Since there can only be one copy of "
                    "the Local User Database, the file will be renamed '" + db.FileName +
                    "'. The database description will also be changed to '" + db.Description +
                    "'. Do you want to change this file and save it?");
      if (extract && Exists(db.Path)) extract = yes(OverwriteQuestion(db.Description));
    } else if (db.Match != 0) {
      const std::string availableFile = db.Match > 0 ? engineering[static_cast<size_t>(db.Match)].FileName
                                                     : cost[static_cast<size_t>(-db.Match)].FileName;
      if (SamePath(availableFile, db.Path) && Exists(db.Path)) {
        extract = yes(OverwriteQuestion(db.Description));
      } else {
        if (app.Messages) {
          app.Messages->SetDefaultPointer();
          if (!app.BatchRunning) app.Messages->Beep();
        }
        const int choice = ask.DatabaseConflict ? ask.DatabaseConflict(ConflictExplanation(db.Description, Exists(db.Path)))
                                                : 2;
        if (choice == 0) db.Status = ExtractionStatus::ManagerChanged;
        else if (choice == 1) db.Status = ExtractionStatus::ManagerKept;
        else extract = false;
      }
    } else if (Exists(db.Path)) {
      extract = yes(OverwriteQuestion(db.Description));
    }
    if (extract) {
      std::string body = db.Description + "\r\n";
      for (const std::string& l : b.Lines) body += l + "\r\n";
      if (WriteFileAtomically(db.Path, body)) {
        extracted.push_back(db.Path);
        if (db.Status == ExtractionStatus::Pending) db.Status = ExtractionStatus::Extracted;
      } else {
        extract = false;
      }
    }
    if (!extract) db.Status = ExtractionStatus::NotExtracted;
    met.push_back(db);
  }

  if (table) {
    bool changed = false;
    for (const ExtractedDatabase& db : met) {
      if (db.Status == ExtractionStatus::ManagerChanged && db.Match > 0) {
        engineering[static_cast<size_t>(db.Match)].FileName = db.Path;
        engineering[static_cast<size_t>(db.Match)].SourceType = 4;
        changed = true;
      } else if (db.Status == ExtractionStatus::ManagerChanged && db.Match < 0) {
        cost[static_cast<size_t>(-db.Match)].FileName = db.Path;
        cost[static_cast<size_t>(-db.Match)].SourceType = 4;
        changed = true;
      } else if (db.Status == ExtractionStatus::UserCopy) {
        engineering.Add(AvailableDB{db.Path, db.Description, 4});
        changed = true;
      }
    }
    std::string error;
    if (changed && !WriteUserDBDirectory(*table, engineering, cost, GetAvailableEnergyCostDBs(*table), error))
      ShowModelMessage(app, error, msg::Exclamation);
  }
  if (!met.empty() && ask.ShowReport) ask.ShowReport("Database File Extraction Status:", ExtractionReportLines(met));
  return met;
}

}  // namespace

std::vector<std::string> ExtractionReportLines(const std::vector<ExtractedDatabase>& databases) {
  static const std::vector<std::string> kGroupLines[] = {
      {},
      {"These files were NOT extracted from the Superfile", " "},
      {"These files were extracted and will be added, if necessary, to the Available",
       "Databases when the model file is opened.", " "},
      {"These files were extracted and the Available Database List was changed to",
       "use the new ones. Other model files which were using the original files will",
       "also now use the new files. If the data is different between the two versions",
       "of the database, the model results will now be based on the extracted database.",
       "You can use the Database Manager to change which file is used.", " "},
      {"These files were extracted, however they also exist as Available Database",
       "files in some other folder, as shown in the Database Manager. The model file",
       "will NOT use the files that were extracted (it will use the ones listed in the",
       "Database Manager. To use the files that were extracted, remove the other",
       "references and add the new file using the Database Manager.", " "},
      {"This file was the Local User Database saved in the Superfile.",
       "Since only one Local User Database can exist, it has been renamed.",
       "There may be duplicate data in this file and your Local User Database",
       "That can be removed using the Database Manager.", " "}};
  std::vector<std::string> lines;
  for (int16_t status = ExtractionStatus::UserCopy; status >= ExtractionStatus::NotExtracted; --status) {
    bool any = false;
    for (const ExtractedDatabase& db : databases) {
      if (db.Status != status) continue;
      if (!any) lines.insert(lines.end(), kGroupLines[status].begin(), kGroupLines[status].end());
      any = true;
      lines.push_back(db.FileName + "  [" + db.Description + "]");
    }
    if (!any) continue;
    lines.push_back(std::string(140, '-'));
    lines.push_back("");
  }
  return lines;
}

bool ExtractSuperfile(AppContext& app, const std::string& superfilePath, const std::string& currentFolder,
                      const SuperfileQuestions& ask, std::vector<std::string>& extracted,
                      const DatabaseTable* databases, std::vector<ExtractedDatabase>* results) {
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
  std::vector<ExtractedDatabase> met;
  if (!content.Databases.empty() && ask.YesNo && ask.YesNo("Do you want to extract the database files?")) {
    if (folder.empty() && ask.ChooseFolder) folder = ask.ChooseFolder();
    if (!folder.empty()) met = ExtractDatabases(app, content, folder, ask, databases, extracted);
  }
  if (results) *results = met;
  return true;
}

}  // namespace korvi

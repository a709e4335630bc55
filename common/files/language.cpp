#include "common/files/language.h"

#include <stdexcept>

#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"

namespace korvi {

namespace {

constexpr std::string_view LineBreak = "\r\n";

struct CatalogueSection {
  OutputCatalogue catalogue;
  const char* heading;
};

constexpr CatalogueSection CatalogueSections[OutputCatalogueCount] = {
    {OutputCatalogue::JctOutput, "[Junction Output]"},
    {OutputCatalogue::CompressorSummary, "[Pump Summary]"},
    {OutputCatalogue::HexSummary, "[HEX Summary]"},
    {OutputCatalogue::ValveSummary, "[Valve Summary]"},
    {OutputCatalogue::TankSummary, "[Tank Summary]"},
    {OutputCatalogue::CostReport, "[Cost Report]"},
    {OutputCatalogue::OptimizedPipe, "[Pipe Optimization]"},
    {OutputCatalogue::PipeHeatTransfer, "[HT Output]"},
    {OutputCatalogue::PipeOutput, "[Pipe Output]"},
    {OutputCatalogue::PipeSection, "[Internal Pipes]"},
};

// Group headings by slot: groups 0..15, then group 20 in slot 16.
constexpr const char* GroupHeadings[17] = {
    "[Constraints]",    "[Cost Info]",      "[General]",        "[Graph Info]",         "[HEX Info]",
    "[Junction Status]", "[Junction Type]", "[Optimization]",   "[Overall Values]",     "[Pipe Specs]",
    "[Pump Info]",      "[Solution Info]",  "[Special Valve Info]", "[System Checks]", "[System Properties]",
    "[Valve Info]",     "[Tank Info]",
};

constexpr const char* LanguageFiles[7] = {"", "FRENCH.DAT", "SPANISH.DAT", "GERMAN.DAT",
                                          "ITALIAN.DAT", "JAPANESE.DAT", "CHINESE.DAT"};

}  // namespace

CLanguage::CLanguage(AppContext& ctx, OutputCatalogueSet* catalogues, LanguageMenuTools* menu)
    : ctx_(ctx), catalogues_(catalogues), menu_(menu) {
  LoadLanguage();
}

int CLanguage::GroupSlot(int32_t langGroup) {
  if (langGroup >= 0 && langGroup <= 15) return langGroup;
  if (langGroup == 20) return 16;
  return -1;
}

std::string CLanguage::GroupHeading(int32_t langGroup) {
  int slot = GroupSlot(langGroup);
  return slot < 0 ? std::string() : std::string(GroupHeadings[slot]);
}

std::string CLanguage::LanguageFileName(int16_t language) const {
  if (language >= 1 && language <= 6) return LanguageFiles[language];
  if (language == OutputLanguageId::User) return userFileName_;
  return {};
}

std::string CLanguage::GetLangString(int32_t langGroup, std::string_view engString, std::string_view xxReplace,
                                     std::string_view yyReplace, std::string_view zzReplace,
                                     std::string_view aaReplace) const {
  std::string text;
  if (outputLanguage_ < 1) {
    text = TrimSpaces(engString);
  } else {
    int slot = GroupSlot(langGroup);
    if (slot < 0) return {};
    const Group& g = groups_[static_cast<size_t>(slot)];
    bool found = false;
    for (int32_t i = 1; i <= g.count && i < static_cast<int32_t>(g.keys.size()); ++i) {
      if (g.keys[static_cast<size_t>(i)] == engString) {
        text = g.texts[static_cast<size_t>(i)];
        found = true;
        break;
      }
    }
    if (!found) text = TrimSpaces(engString);
  }
  if (!xxReplace.empty()) text = ReplaceSubstring(text, "xxxx", xxReplace, false);
  if (!yyReplace.empty()) text = ReplaceSubstring(text, "yyyy", yyReplace, false);
  if (!zzReplace.empty()) text = ReplaceSubstring(text, "zzzz", zzReplace, false);
  if (!aaReplace.empty()) text = ReplaceSubstring(text, "aaaa", aaReplace, false);
  return text;
}

void CLanguage::Warn(const std::string& middleLine) const {
  if (ctx_.Messages != nullptr && !ctx_.BatchRunning) ctx_.Messages->Beep();
  ShowMessage(ctx_,
              "The following error occurred reading the file '" + filePath_ + "'" + std::string(LineBreak) +
                  middleLine + std::string(LineBreak) + "English will be used.",
              msg::Exclamation);
}

void CLanguage::ClearGroups() {
  for (Group& g : groups_) g = Group{};
}

void CLanguage::SetCataloguesToEnglish() {
  if (catalogues_ == nullptr) return;
  for (const CatalogueSection& s : CatalogueSections) {
    const int n = catalogues_->Count(s.catalogue);
    for (int i = 1; i <= n; ++i) {
      TranslatableOutputParam& p = catalogues_->Param(s.catalogue, i);
      p.SetOutputCtrlName(p.OutputCtrlNameENGLISH());
      p.SetHeaderText(p.HeaderTextENGLISH());
      if (s.catalogue != OutputCatalogue::PipeSection) p.SetVRText(p.VRTextENGLISH());
      p.SetDescription(p.DescriptionTextENGLISH());
    }
  }
}

bool CLanguage::OpenLanguageFile(TextInputFile& file) {
  filePath_ = BuildFilePath(ctx_, LanguageFileName(outputLanguage_), FileLocation::ProgramFolder);
  if (FileExists(filePath_)) return file.Open(filePath_);
  Warn("Opening user language file");
  outputLanguage_ = OutputLanguageId::English;
  return false;
}

void CLanguage::LoadLangGroup(TextInputFile& file, KeyedTextReader& reader, int32_t langGroup) {
  const int slot = GroupSlot(langGroup);
  Group& g = groups_[static_cast<size_t>(slot)];
  g = Group{};
  const std::string heading = GroupHeadings[slot];
  int32_t n = 0;
  reader.ReadSectionVariables(file, heading, n, false, false);
  if (n == 0) {
    Warn("Can't find " + heading + " language file heading");
    return;
  }
  int16_t status = 0;
  FindLineInFile(file, heading, status, false, false);
  if (status != FindStatus::Found) return;
  g.keys.assign(static_cast<size_t>(n) + 1, std::string());
  g.texts.assign(static_cast<size_t>(n) + 1, std::string());
  g.count = n;
  for (int32_t i = 1; i <= n && !file.AtEnd(); ++i) {
    std::string line = file.ReadLine();
    size_t eq = line.find('=');
    if (eq != std::string::npos && eq >= 1) {
      g.keys[static_cast<size_t>(i)] = TrimSpaces(std::string_view(line).substr(0, eq));
      g.texts[static_cast<size_t>(i)] = TrimSpaces(std::string_view(line).substr(eq + 1));
    }
  }
}

bool CLanguage::TranslateCatalogue(TextInputFile& file, KeyedTextReader& reader, OutputCatalogue catalogue) {
  const CatalogueSection& section = CatalogueSections[static_cast<int>(catalogue)];
  int32_t count = 0;
  reader.ReadSectionVariables(file, section.heading, count, false, false);
  if (count == 0) {
    Warn(std::string("Can't find ") + section.heading + " language file heading");
    return false;
  }
  if (catalogues_ == nullptr) return true;
  const bool internalPipes = catalogue == OutputCatalogue::PipeSection;
  const int n = catalogues_->Count(catalogue);
  int32_t index = 0;
  for (int i = 1; i <= n; ++i) {
    TranslatableOutputParam& p = catalogues_->Param(catalogue, i);
    const std::string english = p.OutputCtrlNameENGLISH();
    std::string value;
    std::string message;
    reader.GetVariableValue(english, index, value, message);
    std::vector<std::string> fields(5);
    int16_t status = 1;
    int fieldCount = internalPipes ? -1 : 4;
    if (index > 0) {
      message = english + " in language file";
      ParseStringArray(value, 1, fieldCount, fields, status, message);
      if (internalPipes && status == 0 && fieldCount < 3) status = 1;
    }
    if (index <= 0 || status != 0) {
      p.SetOutputCtrlName(english);
      p.SetHeaderText(p.HeaderTextENGLISH());
      if (!internalPipes) p.SetVRText(p.VRTextENGLISH());
      p.SetDescription(p.DescriptionTextENGLISH());
      continue;
    }
    std::string header = fields[2];
    if (catalogue == OutputCatalogue::PipeOutput) {
      if (i == 110)
        header += std::string(LineBreak) + "(" + GetLangString(2, "Up") + ", " + GetLangString(2, "Down") + ")";
    } else if (i == 39) {
      header += std::string(LineBreak) + "(+ =" + GetLangString(2, "In") + ", - = " + GetLangString(2, "Out") + ")";
    }
    p.SetOutputCtrlName(fields[1]);
    p.SetHeaderText(header);
    if (internalPipes) {
      // Lines of this section carry three fields; a fourth, when present,
      // is the description, otherwise the English one stays.
      p.SetDescription(fieldCount >= 4 ? fields[4] : p.DescriptionTextENGLISH());
    } else {
      p.SetVRText(fields[3]);
      p.SetDescription(fields[4]);
    }
  }
  return true;
}

void CLanguage::LoadLanguage() {
  if (outputLanguage_ == OutputLanguageId::English) {
    ClearGroups();
    SetCataloguesToEnglish();
    return;
  }
  TextInputFile file;
  std::string step = "Opening language file";
  try {
    if (!OpenLanguageFile(file)) {
      if (outputLanguage_ == OutputLanguageId::English) SetCataloguesToEnglish();
      return;
    }
    ClearGroups();
    KeyedTextReader reader;
    step = "Reading language texts";
    for (int32_t group = 0; group <= 15; ++group) LoadLangGroup(file, reader, group);
    LoadLangGroup(file, reader, 20);
    for (const CatalogueSection& s : CatalogueSections) {
      step = std::string("Reading ") + s.heading;
      if (!TranslateCatalogue(file, reader, s.catalogue)) {
        outputLanguage_ = OutputLanguageId::English;
        SetCataloguesToEnglish();
        file.Close();
        return;
      }
    }
    file.Close();
  } catch (const std::exception&) {
    Warn(step);
    outputLanguage_ = OutputLanguageId::English;
    SetCataloguesToEnglish();
    file.Close();
  }
}

std::string CLanguage::GetUserLanguage() const {
  std::string name = "User";
  try {
    TextInputFile file;
    if (userFileName_.empty() || !file.Open(BuildFilePath(ctx_, userFileName_, FileLocation::ProgramFolder)))
      return name;
    KeyedTextReader reader;
    int32_t count = 0;
    reader.ReadSectionVariables(file, "[Language Info]", count);
    if (count > 0) {
      int32_t index = 0;
      std::string value;
      std::string message;
      reader.GetVariableValue("Language", index, value, message);
      if (index > 0) name = StripQuotes(TrimSpaces(value));
    }
    file.Close();
  } catch (const std::exception&) {
    return "User";
  }
  return name;
}

void CLanguage::UpdateLanguage() {
  try {
    if (menu_ != nullptr) {
      menu_->SetToolEnabled(LanguageToolEnglish, true, "");
      menu_->SetToolCheck(LanguageToolEnglish, false, "");
      for (int language = 1; language <= 6; ++language) {
        const bool available = FileExists(BuildFilePath(ctx_, LanguageFiles[language], FileLocation::ProgramFolder));
        menu_->SetToolEnabled(LanguageToolEnglish + language, available, "");
        menu_->SetToolCheck(LanguageToolEnglish + language, false, "");
      }
      menu_->SetToolEnabled(LanguageToolUser, false, "");
      menu_->SetToolCheck(LanguageToolUser, false, "");
    }
    if (userFileName_.empty()) {
      if (outputLanguage_ == OutputLanguageId::User) outputLanguage_ = OutputLanguageId::English;
    } else if (FileExists(BuildFilePath(ctx_, userFileName_, FileLocation::ProgramFolder))) {
      if (menu_ != nullptr) {
        menu_->SetToolEnabled(LanguageToolUser, true, "");
        menu_->SetToolCaption(LanguageToolUser, GetUserLanguage(), "");
        menu_->SetToolCheck(LanguageToolUser, false, "");
      }
    } else {
      outputLanguage_ = OutputLanguageId::English;
    }
    if (menu_ != nullptr) {
      if (outputLanguage_ == OutputLanguageId::User) {
        menu_->SetToolCheck(LanguageToolUser, true, "");
      } else {
        menu_->SetToolCheck(LanguageToolEnglish + outputLanguage_, true, "");
      }
    }
    LoadLanguage();
  } catch (const std::exception&) {
    outputLanguage_ = OutputLanguageId::English;
    if (menu_ != nullptr) menu_->SetToolCheck(LanguageToolEnglish, true, "");
  }
}

std::string GetLangString(const AppContext& ctx, int32_t langGroup, std::string_view engString,
                          std::string_view xxReplace, std::string_view yyReplace, std::string_view zzReplace,
                          std::string_view aaReplace) {
  if (ctx.LanguageStrings != nullptr)
    return ctx.LanguageStrings->GetLangString(langGroup, engString, xxReplace, yyReplace, zzReplace, aaReplace);
  std::string text = TrimSpaces(engString);
  if (!xxReplace.empty()) text = ReplaceSubstring(text, "xxxx", xxReplace, false);
  if (!yyReplace.empty()) text = ReplaceSubstring(text, "yyyy", yyReplace, false);
  if (!zzReplace.empty()) text = ReplaceSubstring(text, "zzzz", zzReplace, false);
  if (!aaReplace.empty()) text = ReplaceSubstring(text, "aaaa", aaReplace, false);
  return text;
}

}  // namespace korvi

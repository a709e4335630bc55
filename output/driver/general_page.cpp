#include "output/driver/general_page.h"

#include <exception>

#include "common/files/language.h"
#include "common/text/not_specified.h"
#include "output/window/output_form.h"

namespace korvi {

namespace {

void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
  if (value.empty()) return;
  std::size_t at = 0;
  while ((at = text.find(key, at)) != std::string::npos) {
    text.replace(at, key.size(), value);
    at += value.size();
  }
}

}  // namespace

std::string FillPlaceholders(std::string text, const TextValues& values) {
  ReplaceAll(text, "xxxx", values.xx);
  ReplaceAll(text, "yyyy", values.yy);
  ReplaceAll(text, "zzzz", values.zz);
  ReplaceAll(text, "aaaa", values.aa);
  return text;
}

GeneralPage::GeneralPage(OutputForm& form, const CLanguage* language) : form_(&form), language_(language) {}

ListBox& GeneralPage::GeneralList() const { return form_->LST_GeneralOutput; }
ListBox& GeneralPage::WarningsList() const { return form_->LST_GeneralWarnings; }

std::string GeneralPage::Text(int32_t group, std::string_view english, const TextValues& values) const {
  if (language_ != nullptr) return language_->GetLangString(group, english, values.xx, values.yy, values.zz, values.aa);
  return FillPlaceholders(TrimSpaces(english), values);
}

std::string GeneralPage::WarningLine(std::string_view levelWord, std::string_view english, const TextValues& values,
                                     std::string_view suffix, int32_t group) const {
  std::string line = "***";
  line += Text(textgroup::Words, levelWord);
  line += "*** ";
  line += Text(group, english, values);
  line += suffix;
  return line;
}

void GeneralPage::AddWarning(int16_t level, std::string_view levelWord, std::string_view english,
                             const TextValues& values, std::string_view suffix, int32_t group) {
  AddWarningText(WarningLine(levelWord, english, values, suffix, group), level);
}

void GeneralPage::AddWarningText(const std::string& line, int16_t level) {
  WarningsList().AddItem(line);
  RaiseLevel(level);
}

void GeneralPage::InsertWarningText(int at, const std::string& line, int16_t level) {
  ListBox& list = WarningsList();
  if (at < 0 || at > list.ListCount()) at = list.ListCount();
  list.AddItem(line, at);
  RaiseLevel(level);
}

void GeneralPage::AddGeneral(const std::string& line) { GeneralList().AddItem(line); }

void GeneralPage::AddSeparator(ListBox& list) {
  const int n = list.ListCount();
  if (n > 0 && !TrimSpaces(list.List(n - 1)).empty()) list.AddItem(" ");
}

void GeneralPage::RaiseLevel(int16_t level) { form_->RaiseWarningLevel(level); }

int16_t GeneralPage::Level() const { return form_->WarningLevel(); }

void GeneralPage::AddStepError(std::string_view stepName, std::string_view what) {
  std::string suffix;
  if (!what.empty()) {
    suffix = " (";
    suffix += what;
    suffix += ")";
  }
  AddWarning(warninglevel::Critical, warningword::Error,
             "The output step xxxx could not be completed; its results and warnings are missing",
             TextValues{std::string(stepName), {}, {}, {}}, suffix);
}

bool RunOutputStep(GeneralPage& page, std::string_view stepName, const std::function<void()>& step) {
  if (!step) return true;
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    page.AddStepError(stepName, e.what());
    if (!page.ErrorTrappingOn()) throw;
  } catch (...) {
    page.AddStepError(stepName, {});
    if (!page.ErrorTrappingOn()) throw;
  }
  return false;
}

}  // namespace korvi

#pragma once
//! \file
//! The General page of the Output window as the output step writes it: the
//! General section list, the Warnings list, the warning level and the one
//! form every warning line takes.
//!
//! A check adds its line through GeneralPage::AddWarning (level word,
//! English message with up to four placeholder values, a suffix of its own)
//! and names the level it raises; lines of another form go in whole through
//! AddWarningText.  Texts are looked up in the output language by their
//! English text; without a language object the English text is used,
//! trimmed, with its placeholders replaced.
//!
//! A step of the output build that fails is never dropped silently: the
//! build catches it and the page gets an ERROR line naming the step at level
//! 4 (AddStepError), so a user never reads an incomplete Warnings list as a
//! clean one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace korvi {

class OutputForm;
class ListBox;
class CLanguage;

//! Warning levels of the Output window.
namespace warninglevel {
inline constexpr int16_t None = 0;
//! The solver's special junction state messages (no level word).
inline constexpr int16_t Special = 1;
inline constexpr int16_t Caution = 2;
inline constexpr int16_t Warning = 3;
inline constexpr int16_t Critical = 4;
}  // namespace warninglevel

//! Level words (English keys of text group 2).
namespace warningword {
inline constexpr const char* Caution = "CAUTION";
inline constexpr const char* Warning = "WARNING";
inline constexpr const char* Critical = "CRITICAL WARNING";
inline constexpr const char* Error = "ERROR";
}  // namespace warningword

//! Text groups of the output language that the General page uses.
namespace textgroup {
inline constexpr int32_t Words = 2;
inline constexpr int32_t OutputLabels = 8;
inline constexpr int32_t General = 11;
inline constexpr int32_t Warnings = 13;
}  // namespace textgroup

//! Values for the placeholders "xxxx", "yyyy", "zzzz" and "aaaa" of a text;
//! an empty value leaves its placeholder as it stands.
struct TextValues {
  std::string xx, yy, zz, aa;
};

class GeneralPage {
 public:
  //! \p language null: English texts.
  GeneralPage(OutputForm& form, const CLanguage* language);

  OutputForm& Form() const { return *form_; }
  const CLanguage* Language() const { return language_; }
  ListBox& GeneralList() const;
  ListBox& WarningsList() const;

  //! The output-language text of \p english in \p group.
  std::string Text(int32_t group, std::string_view english, const TextValues& values = {}) const;

  //! "***" + level word + "*** " + message (group \p group) + \p suffix.
  std::string WarningLine(std::string_view levelWord, std::string_view english, const TextValues& values = {},
                          std::string_view suffix = {}, int32_t group = textgroup::General) const;

  //! Appends a warning line of the common form to the Warnings list and
  //! raises the warning level to \p level.
  void AddWarning(int16_t level, std::string_view levelWord, std::string_view english, const TextValues& values = {},
                  std::string_view suffix = {}, int32_t group = textgroup::General);
  //! Appends a ready line to the Warnings list and raises the level to
  //! \p level (0 adds the line without raising it).
  void AddWarningText(const std::string& line, int16_t level);
  //! Inserts a ready line at position \p at of the Warnings list.
  void InsertWarningText(int at, const std::string& line, int16_t level);
  //! Appends a line to the General section.
  void AddGeneral(const std::string& line);
  //! Appends " " to \p list when its last line, trimmed, is not empty.
  static void AddSeparator(ListBox& list);

  void RaiseLevel(int16_t level);
  int16_t Level() const;

  //! The ERROR line of a failed output step, at level 4: the step's name
  //! and, when known, what went wrong.
  void AddStepError(std::string_view stepName, std::string_view what);

  //! Error trapping off (development): a failing step, after its ERROR
  //! line, lets its exception surface.
  bool ErrorTrappingOn() const { return trapping_; }
  void SetErrorTrappingOn(bool on) { trapping_ = on; }

 private:
  OutputForm* form_;
  const CLanguage* language_;
  bool trapping_ = true;
};

//! Replaces the placeholders of \p text by the non-empty values.
std::string FillPlaceholders(std::string text, const TextValues& values);

//! Runs \p step; an exception it throws becomes the ERROR line of
//! \p stepName on \p page and the function returns false.
bool RunOutputStep(GeneralPage& page, std::string_view stepName, const std::function<void()>& step);

}  // namespace korvi

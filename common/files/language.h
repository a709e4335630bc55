#pragma once
//! \class korvi::CLanguage
//! \brief The output language: translated output texts read from a language
//! file, looked up by English text (GetLangString), and the translation of
//! the output parameter catalogue (names, column headers, Visual Report texts
//! and descriptions).  English needs no file; every failure falls back to
//! English.
//!
//! Language files ("FRENCH.DAT", ... "CHINESE.DAT", or the user's own file)
//! live in the program folder and are read with the keyed text reader.  The
//! program ships none; a language whose file is missing stays unavailable.
//!
//! The output catalogue and the main window's language menu belong to later
//! subsystems; CLanguage reaches them through the two small interfaces below
//! (OutputCatalogueSet, LanguageMenuTools), either of which may be absent.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/app_context.h"

namespace korvi {

class TextInputFile;
class KeyedTextReader;

//! The text properties of one output parameter that the language loader
//! reads (English, fixed once the catalogue is built) and writes (shown).
class TranslatableOutputParam {
 public:
  virtual ~TranslatableOutputParam() = default;
  virtual std::string OutputCtrlNameENGLISH() const = 0;
  virtual std::string HeaderTextENGLISH() const = 0;
  virtual std::string VRTextENGLISH() const = 0;
  virtual std::string DescriptionTextENGLISH() const = 0;
  virtual void SetOutputCtrlName(const std::string& text) = 0;
  virtual void SetHeaderText(const std::string& text) = 0;
  virtual void SetVRText(const std::string& text) = 0;
  virtual void SetDescription(const std::string& text) = 0;
};

//! The ten output parameter catalogues, in the order the language file
//! holds their sections.
enum class OutputCatalogue {
  JctOutput,          //!< "[Junction Output]", JctOutputParams
  CompressorSummary,  //!< "[Pump Summary]", CompressorSummaryParams
  HexSummary,         //!< "[HEX Summary]", HexSummaryParams
  ValveSummary,       //!< "[Valve Summary]", ValveSummaryParams
  TankSummary,        //!< "[Tank Summary]", TankSummaryParams
  CostReport,         //!< "[Cost Report]", CostReportParams
  OptimizedPipe,      //!< "[Pipe Optimization]", OptimizedPipeParams
  PipeHeatTransfer,   //!< "[HT Output]", PipeHeatTransferParams
  PipeOutput,         //!< "[Pipe Output]", PipeOutputParams
  PipeSection,        //!< "[Internal Pipes]", PipeSectionParams (no VR text)
};
inline constexpr int OutputCatalogueCount = 10;

//! The program-wide output parameter catalogues as CLanguage sees them.
class OutputCatalogueSet {
 public:
  virtual ~OutputCatalogueSet() = default;
  //! Number of parameters (elements 1..n) of a catalogue.
  virtual int Count(OutputCatalogue catalogue) const = 0;
  //! Parameter \p index (1-based) of a catalogue.
  virtual TranslatableOutputParam& Param(OutputCatalogue catalogue, int index) = 0;
};

//! The main window's command-bar tools that the language menu uses.
class LanguageMenuTools {
 public:
  virtual ~LanguageMenuTools() = default;
  //! \p band empty means every band.
  virtual void SetToolEnabled(int32_t toolId, bool state, std::string_view band) = 0;
  virtual void SetToolCheck(int32_t toolId, bool state, std::string_view band) = 0;
  virtual void SetToolCaption(int32_t toolId, std::string_view caption, std::string_view band) = 0;
};

//! Output languages.
namespace OutputLanguageId {
inline constexpr int16_t English = 0;
inline constexpr int16_t French = 1;
inline constexpr int16_t Spanish = 2;
inline constexpr int16_t German = 3;
inline constexpr int16_t Italian = 4;
inline constexpr int16_t Japanese = 5;
inline constexpr int16_t Chinese = 6;
inline constexpr int16_t User = 99;
}  // namespace OutputLanguageId

//! Tool ids of the language menu: English, then English + language for 1..6.
inline constexpr int32_t LanguageToolEnglish = 1730;
inline constexpr int32_t LanguageToolUser = 1749;

class CLanguage {
 public:
  //! Creates the English language object and sets every parameter of
  //! \p catalogues to its English texts.  \p ctx gives the program folder,
  //! the message title and the message service; it must outlive the object.
  explicit CLanguage(AppContext& ctx, OutputCatalogueSet* catalogues = nullptr, LanguageMenuTools* menu = nullptr);

  int16_t OutputLanguage() const { return outputLanguage_; }
  //! Chooses a language; nothing is loaded until UpdateLanguage.
  void SetOutputLanguage(int16_t language) { outputLanguage_ = language; }

  const std::string& UserFileName() const { return userFileName_; }
  void SetUserFileName(std::string name) { userFileName_ = std::move(name); }

  void SetCatalogues(OutputCatalogueSet* catalogues) { catalogues_ = catalogues; }
  void SetMenu(LanguageMenuTools* menu) { menu_ = menu; }

  //! The text to show for the English text \p engString of group
  //! \p langGroup (0..15, 20), with "xxxx", "yyyy", "zzzz" and "aaaa"
  //! replaced by the non-empty arguments.  English, or no translation: the
  //! trimmed English text.  An unknown group under another language: "".
  std::string GetLangString(int32_t langGroup, std::string_view engString, std::string_view xxReplace = {},
                            std::string_view yyReplace = {}, std::string_view zzReplace = {},
                            std::string_view aaReplace = {}) const;

  //! Refreshes the language menu and reloads the chosen language.
  void UpdateLanguage();

  //! The name of the user language from its file's "[Language Info]"
  //! section ("Language" key, quotes removed); "User" when missing.
  std::string GetUserLanguage() const;

  //! File name of a language (1..6, 99); "" for English and unknown ones.
  std::string LanguageFileName(int16_t language) const;

  //! Section heading of a text group; "" for groups that do not exist.
  static std::string GroupHeading(int32_t langGroup);

 private:
  struct Group {
    std::vector<std::string> keys;   // elements 1..n
    std::vector<std::string> texts;  // elements 1..n
    int32_t count = 0;
  };

  static int GroupSlot(int32_t langGroup);
  void LoadLanguage();
  bool OpenLanguageFile(TextInputFile& file);
  void LoadLangGroup(TextInputFile& file, KeyedTextReader& reader, int32_t langGroup);
  void SetCataloguesToEnglish();
  bool TranslateCatalogue(TextInputFile& file, KeyedTextReader& reader, OutputCatalogue catalogue);
  void Warn(const std::string& middleLine) const;
  void ClearGroups();

  AppContext& ctx_;
  OutputCatalogueSet* catalogues_ = nullptr;
  LanguageMenuTools* menu_ = nullptr;
  int16_t outputLanguage_ = OutputLanguageId::English;
  std::string userFileName_;
  std::string filePath_;
  std::array<Group, 17> groups_;
};

//! GetLangString of the program's language object (ctx.LanguageStrings);
//! without one, the trimmed English text with its placeholders filled.
std::string GetLangString(const AppContext& ctx, int32_t langGroup, std::string_view engString,
                          std::string_view xxReplace = {}, std::string_view yyReplace = {},
                          std::string_view zzReplace = {}, std::string_view aaReplace = {});

}  // namespace korvi

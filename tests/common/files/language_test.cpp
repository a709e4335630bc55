#include "common/files/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/files/atomic_write.h"
#include "common/support/sentinels.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

struct FakeParam : TranslatableOutputParam {
  std::string name, header, vr, description;  // English
  std::string shownName, shownHeader, shownVr, shownDescription;
  std::string OutputCtrlNameENGLISH() const override { return name; }
  std::string HeaderTextENGLISH() const override { return header; }
  std::string VRTextENGLISH() const override { return vr; }
  std::string DescriptionTextENGLISH() const override { return description; }
  void SetOutputCtrlName(const std::string& t) override { shownName = t; }
  void SetHeaderText(const std::string& t) override { shownHeader = t; }
  void SetVRText(const std::string& t) override { shownVr = t; }
  void SetDescription(const std::string& t) override { shownDescription = t; }
};

// Small catalogues; the junction catalogue reaches position 39 and the pipe
// catalogue position 110, where the headers get their second line.
struct Catalogues : OutputCatalogueSet {
  std::map<OutputCatalogue, std::vector<FakeParam>> params;
  Catalogues() {
    const std::pair<OutputCatalogue, int> sizes[] = {
        {OutputCatalogue::JctOutput, 39},     {OutputCatalogue::CompressorSummary, 2},
        {OutputCatalogue::HexSummary, 2},     {OutputCatalogue::ValveSummary, 2},
        {OutputCatalogue::TankSummary, 2},    {OutputCatalogue::CostReport, 2},
        {OutputCatalogue::OptimizedPipe, 2},  {OutputCatalogue::PipeHeatTransfer, 2},
        {OutputCatalogue::PipeOutput, 110},   {OutputCatalogue::PipeSection, 2}};
    for (auto [c, n] : sizes) {
      auto& v = params[c];
      v.resize(static_cast<size_t>(n) + 1);
      for (int i = 1; i <= n; ++i) {
        std::string base = "P" + std::to_string(static_cast<int>(c)) + "_" + std::to_string(i);
        v[static_cast<size_t>(i)].name = base;
        v[static_cast<size_t>(i)].header = base + " hdr";
        v[static_cast<size_t>(i)].vr = base + " vr";
        v[static_cast<size_t>(i)].description = base + " desc";
      }
    }
  }
  int Count(OutputCatalogue c) const override { return static_cast<int>(params.at(c).size()) - 1; }
  TranslatableOutputParam& Param(OutputCatalogue c, int i) override { return params.at(c).at(static_cast<size_t>(i)); }
  FakeParam& At(OutputCatalogue c, int i) { return params.at(c).at(static_cast<size_t>(i)); }
};

struct Menu : LanguageMenuTools {
  std::map<int32_t, bool> enabled, checked;
  std::map<int32_t, std::string> captions;
  void SetToolEnabled(int32_t id, bool s, std::string_view) override { enabled[id] = s; }
  void SetToolCheck(int32_t id, bool s, std::string_view) override { checked[id] = s; }
  void SetToolCaption(int32_t id, std::string_view c, std::string_view) override { captions[id] = std::string(c); }
};

const char* const Headings[] = {"[Junction Output]", "[Pump Summary]", "[HEX Summary]", "[Valve Summary]",
                                "[Tank Summary]",    "[Cost Report]",  "[Pipe Optimization]", "[HT Output]",
                                "[Pipe Output]",     "[Internal Pipes]"};

// A complete French file: every group, every parameter translated.
std::string FrenchFile(Catalogues& cats, const std::string& skipHeading = {}) {
  std::string f;
  for (int g : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20}) {
    if (CLanguage::GroupHeading(g) == skipHeading) continue;
    f += CLanguage::GroupHeading(g) + "\r\nHello = Bonjour " + std::to_string(g) + "\r\n";
  }
  f += "[General]\r\nN/A = N/D\r\nSee Losses = Voir pertes\r\nIn = Entr\xe9" "e\r\nOut = Sortie\r\nUp = Amont\r\n"
       "Down = Aval\r\nFlow of xxxx = D\xe9" "bit de xxxx\r\n";
  for (int c = 0; c < OutputCatalogueCount; ++c) {
    if (Headings[c] == skipHeading) continue;
    f += std::string(Headings[c]) + "\r\n";
    auto cat = static_cast<OutputCatalogue>(c);
    for (int i = cats.Count(cat); i >= 1; --i) {  // out of catalogue order on purpose
      const std::string n = cats.At(cat, i).name;
      if (cat == OutputCatalogue::PipeSection) {
        f += n + " = fr " + n + ", fr hdr " + n + ", fr vr " + n + "\r\n";
      } else {
        f += n + " = fr " + n + ", fr hdr " + n + ", fr vr " + n + ", fr desc " + n + "\r\n";
      }
    }
  }
  return f;
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.Path();
    system_.working = folder_;
    ctx_.System = &system_;
    ctx_.Messages = &messages_;
    ctx_.ProgramFolder = folder_.string();
  }
  void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(WriteFileAtomically(folder_ / name, text)); }

  testing::TempFolder scratch_{"language"};
  fs::path folder_;
  FixedSystemServices system_;
  ScriptedMessages messages_;
  AppContext ctx_;
  Catalogues cats_;
  Menu menu_;
};

TEST_F(LanguageTest, EnglishNeedsNoFile) {
  CLanguage lang(ctx_, &cats_, &menu_);
  EXPECT_EQ(lang.OutputLanguage(), 0);
  EXPECT_EQ(cats_.At(OutputCatalogue::PipeOutput, 5).shownHeader, "P8_5 hdr");
  EXPECT_EQ(lang.GetLangString(2, "  Flow of xxxx at yyyy ", "Pipe 1", "", "inlet"), "Flow of Pipe 1 at yyyy");
  EXPECT_EQ(lang.GetLangString(19, " N/A "), "N/A");
  AppContext noLanguage;
  EXPECT_EQ(GetLangString(noLanguage, 2, " Flow of xxxx ", "P1"), "Flow of P1");
  EXPECT_EQ(UndefinedValueText(UndefinedValue(UndefinedKind::SeeGeneral), noLanguage), "See General");
  lang.UpdateLanguage();
  EXPECT_TRUE(menu_.checked[LanguageToolEnglish]);
  for (int l = 1; l <= 6; ++l) EXPECT_FALSE(menu_.enabled[LanguageToolEnglish + l]) << l;  // no files ship
  EXPECT_FALSE(menu_.enabled[LanguageToolUser]);
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(LanguageTest, TranslatesTextsAndCatalogues) {
  Write("FRENCH.DAT", FrenchFile(cats_));
  CLanguage lang(ctx_, &cats_, &menu_);
  ctx_.LanguageStrings = &lang;
  lang.SetOutputLanguage(OutputLanguageId::French);
  lang.UpdateLanguage();
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::French);
  EXPECT_TRUE(menu_.enabled[LanguageToolEnglish + 1]);
  EXPECT_TRUE(menu_.checked[LanguageToolEnglish + 1]);
  EXPECT_FALSE(menu_.checked[LanguageToolEnglish]);

  EXPECT_EQ(lang.GetLangString(2, "Flow of xxxx", "P1"), "D\xe9" "bit de P1");
  EXPECT_EQ(lang.GetLangString(20, "Hello"), "Bonjour 20");
  EXPECT_EQ(lang.GetLangString(2, "flow of xxxx"), "flow of xxxx");  // letter case counts
  EXPECT_EQ(lang.GetLangString(2, " N/A"), "N/A");                  // surrounding blanks too
  EXPECT_EQ(lang.GetLangString(17, "Hello"), "");
  EXPECT_EQ(GetNotApplicableText(&lang), "N/D");
  EXPECT_EQ(UndefinedValueText(UndefinedValue(UndefinedKind::SeeLosses), &lang), "Voir pertes");
  EXPECT_EQ(UndefinedValueText(UndefinedValue(UndefinedKind::NoSolution), &lang), "No Solution");
  EXPECT_EQ(GetNotApplicableText(ctx_), "N/D");
  EXPECT_EQ(GetLangString(ctx_, 2, "Flow of xxxx", "P2"), "D\xe9" "bit de P2");

  FakeParam& p = cats_.At(OutputCatalogue::HexSummary, 2);
  EXPECT_EQ(p.shownName, "fr P2_2");
  EXPECT_EQ(p.shownHeader, "fr hdr P2_2");
  EXPECT_EQ(p.shownVr, "fr vr P2_2");
  EXPECT_EQ(p.shownDescription, "fr desc P2_2");
  EXPECT_EQ(cats_.At(OutputCatalogue::JctOutput, 39).shownHeader,
            "fr hdr P0_39\r\n(+ =Entr\xe9" "e, - = Sortie)");
  EXPECT_EQ(cats_.At(OutputCatalogue::PipeOutput, 110).shownHeader, "fr hdr P8_110\r\n(Amont, Aval)");
  EXPECT_EQ(cats_.At(OutputCatalogue::PipeOutput, 39).shownHeader, "fr hdr P8_39");
  FakeParam& section = cats_.At(OutputCatalogue::PipeSection, 1);
  EXPECT_EQ(section.shownName, "fr P9_1");
  EXPECT_EQ(section.shownHeader, "fr hdr P9_1");
  EXPECT_EQ(section.shownVr, "");  // never set for this catalogue
  EXPECT_EQ(section.shownDescription, "P9_1 desc");

  // Back to English: every catalogue text is English again.
  lang.SetOutputLanguage(OutputLanguageId::English);
  lang.UpdateLanguage();
  EXPECT_EQ(p.shownName, "P2_2");
  EXPECT_EQ(cats_.At(OutputCatalogue::JctOutput, 39).shownHeader, "P0_39 hdr");
  EXPECT_EQ(lang.GetLangString(2, "N/A"), "N/A");
}

TEST_F(LanguageTest, BadParameterLinesStayEnglish) {
  std::string file = FrenchFile(cats_);
  // Three fields, and an empty field, for two valve summary parameters.
  file.replace(file.find("P3_2 = fr P3_2"), std::string("P3_2 = fr P3_2").size(), "P3_2 = fr P3_2,, x, y\r\nX = fr");
  file.replace(file.find("P3_1 = "), 7, "P3_1 = a, b, c\r\nY = ");
  Write("FRENCH.DAT", file);
  CLanguage lang(ctx_, &cats_);
  lang.SetOutputLanguage(OutputLanguageId::French);
  lang.UpdateLanguage();
  EXPECT_EQ(cats_.At(OutputCatalogue::ValveSummary, 1).shownName, "P3_1");
  EXPECT_EQ(cats_.At(OutputCatalogue::ValveSummary, 2).shownName, "P3_2");
  EXPECT_EQ(cats_.At(OutputCatalogue::ValveSummary, 2).shownVr, "P3_2 vr");
  EXPECT_EQ(cats_.At(OutputCatalogue::TankSummary, 1).shownName, "fr P4_1");
}

TEST_F(LanguageTest, MissingGroupWarnsOnceAndStaysEnglish) {
  Write("FRENCH.DAT", FrenchFile(cats_, "[Pump Info]"));
  messages_.Expect("Can't find [Pump Info] language file heading");
  CLanguage lang(ctx_, &cats_);
  lang.SetOutputLanguage(OutputLanguageId::French);
  lang.UpdateLanguage();
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Beeps(), 1);
  EXPECT_EQ(messages_.Boxes()[0].text, "The following error occurred reading the file '" +
                                           (folder_ / "FRENCH.DAT").string() +
                                           "'\r\nCan't find [Pump Info] language file heading\r\nEnglish will be used.");
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::French);
  EXPECT_EQ(lang.GetLangString(10, "Hello"), "Hello");
  EXPECT_EQ(lang.GetLangString(11, "Hello"), "Bonjour 11");
}

TEST_F(LanguageTest, MissingOutputSectionFallsBackWhole) {
  Write("FRENCH.DAT", FrenchFile(cats_, "[Tank Summary]"));
  messages_.Expect("Can't find [Tank Summary] language file heading");
  CLanguage lang(ctx_, &cats_);
  lang.SetOutputLanguage(OutputLanguageId::French);
  lang.UpdateLanguage();
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::English);
  EXPECT_EQ(cats_.At(OutputCatalogue::JctOutput, 1).shownName, "P0_1");  // read before the gap
  EXPECT_EQ(cats_.At(OutputCatalogue::PipeOutput, 1).shownName, "P8_1");
}

TEST_F(LanguageTest, MissingFilesGiveEnglish) {
  messages_.Expect("Opening user language file");
  CLanguage lang(ctx_, &cats_, &menu_);
  lang.SetOutputLanguage(OutputLanguageId::German);
  lang.UpdateLanguage();
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::English);
  EXPECT_FALSE(menu_.enabled[LanguageToolEnglish + 3]);

  // A user file named in the settings but missing: English whatever was chosen.
  lang.SetUserFileName("MINE.DAT");
  lang.SetOutputLanguage(OutputLanguageId::German);
  lang.UpdateLanguage();
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::English);
  EXPECT_TRUE(menu_.checked[LanguageToolEnglish]);
}

TEST_F(LanguageTest, UserLanguageFile) {
  Write("MINE.DAT", "[Language Info]\r\nLanguage = 'Nederlands\"\r\n" + FrenchFile(cats_));
  CLanguage lang(ctx_, &cats_, &menu_);
  lang.SetUserFileName("MINE.DAT");
  EXPECT_EQ(lang.GetUserLanguage(), "Nederlands");
  lang.SetOutputLanguage(OutputLanguageId::User);
  lang.UpdateLanguage();
  EXPECT_EQ(lang.OutputLanguage(), OutputLanguageId::User);
  EXPECT_TRUE(menu_.enabled[LanguageToolUser]);
  EXPECT_TRUE(menu_.checked[LanguageToolUser]);
  EXPECT_EQ(menu_.captions[LanguageToolUser], "Nederlands");
  EXPECT_EQ(lang.GetLangString(0, "Hello"), "Bonjour 0");

  Write("MINE.DAT", "[Other]\r\nX=1\r\n");
  EXPECT_EQ(lang.GetUserLanguage(), "User");
  CLanguage noUser(ctx_);
  noUser.SetOutputLanguage(OutputLanguageId::User);
  noUser.UpdateLanguage();
  EXPECT_EQ(noUser.OutputLanguage(), OutputLanguageId::English);
}

TEST_F(LanguageTest, BlankLineInsideAGroupLosesTheLastEntry) {
  std::string file = FrenchFile(cats_);
  file.replace(file.find("N/A = N/D\r\n"), 11, "N/A = N/D\r\n\r\n");
  Write("FRENCH.DAT", file);
  CLanguage lang(ctx_, &cats_);
  lang.SetOutputLanguage(OutputLanguageId::French);
  lang.UpdateLanguage();
  EXPECT_EQ(lang.GetLangString(2, "N/A"), "N/D");
  EXPECT_EQ(lang.GetLangString(2, "Down"), "Aval");
  EXPECT_EQ(lang.GetLangString(2, "Flow of xxxx"), "Flow of xxxx");  // last entry not read
}

}  // namespace
}  // namespace korvi

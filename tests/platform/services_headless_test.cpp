#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/headless_services.h"
#include "platform/services.h"
#include "platform/types.h"

namespace korvi {
namespace {

TEST(ValueTypes, ColoursKeepRedInTheLowByte) {
  EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(RedOf(colors::LightYellow), 255);
  EXPECT_EQ(BlueOf(colors::LightYellow), 192);
  EXPECT_TRUE(IsSystemColor(colors::ButtonFace));
  EXPECT_EQ(SystemColorIndex(colors::ButtonFace), 15);
  EXPECT_EQ(ColorToLong(colors::ButtonFace), -2147483633);
  EXPECT_EQ(ColorFromLong(-2147483633), colors::ButtonFace);
}

TEST(ValueTypes, TwipPixelConversionRoundsHalfToEven) {
  struct Case {
    double twips, tpp;
    int px;
  } cases[] = {{15, 15, 1}, {22.5, 15, 2}, {37.5, 15, 2}, {52.5, 15, 4}, {-22.5, 15, -2}, {1440, 12, 120}, {7, 15, 0}};
  for (const auto& c : cases) EXPECT_EQ(ToPixels(c.twips, c.tpp), c.px) << c.twips << "/" << c.tpp;
  EXPECT_FLOAT_EQ(ToTwips(100), 1500);
  EXPECT_DOUBLE_EQ(TwipsPerPixelForDpi(120), 12);
}

TEST(HeadlessServices, FixedMetricsMeasureWidestLineAndAllLines) {
  FixedMetrics m;
  FontSpec f{"Arial", 10};
  EXPECT_FLOAT_EQ(m.TextWidth("abcd", f), 400);  // 4 x 0.5 em x 200 twips
  EXPECT_FLOAT_EQ(m.TextWidth("ab\r\nabcdef\nx", f), 600);
  EXPECT_FLOAT_EQ(m.TextHeight("ab\r\nabcdef\nx", f), 720);
  EXPECT_FLOAT_EQ(m.TextHeight("", f), 240);
}

TEST(HeadlessServices, FileFilterSplitsIntoPairs) {
  auto pairs = ParseFileFilter("Text (*.txt)|*.txt|Models|*.krv;*.fth|Dangling");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].description, "Models");
  EXPECT_EQ(pairs[1].patterns, "*.krv;*.fth");
  EXPECT_TRUE(ParseFileFilter("").empty());
}

TEST(HeadlessServices, ScriptedDialogsPlayAnswersAndRefuseSurprises) {
  ScriptedDialogs d;
  d.QueueFile(FileChoice{"/tmp/a.krv", 2});
  d.QueueFile(std::nullopt);
  FileRequest r;
  r.title = "Open Model";
  auto a = d.Open(r);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->filterIndex, 2);
  EXPECT_FALSE(d.Save(r));  // cancel
  EXPECT_THROW(d.Open(r), std::logic_error);
  EXPECT_EQ(d.fileRequests.size(), 3u);
  EXPECT_TRUE(d.AllAnswered());
}

TEST(HeadlessServices, ScreenPlacesControlsThroughContainersAndForm) {
  HeadlessScreen s;
  Form f("F");
  f.Move(1500, 3000);
  Frame fr("FRA_A");
  TextBox t("TXT_A");
  f.Add(fr);
  f.Add(t);
  fr.Move(150, 150, 3000, 3000);
  t.SetContainer(&fr);
  t.Move(300, 300, 1000, 300);
  int x = 2, y = 0;
  ASSERT_TRUE(s.ControlToScreen(t, x, y));
  EXPECT_EQ(x, 2 + (1500 + 150 + 300) / 15);
  EXPECT_EQ(y, (3000 + 330 + 150 + 300) / 15);
  EXPECT_FLOAT_EQ(s.Width(), 19200);
}

TEST(HeadlessServices, ClipboardHoldsTextOrPicture) {
  MemoryClipboard c;
  c.SetText("a\tb");
  EXPECT_EQ(c.Text(), "a\tb");
  c.SetPicture({"png", "<svg/>"});
  EXPECT_EQ(c.Text(), "");
  ASSERT_TRUE(c.Picture());
  c.Clear();
  EXPECT_FALSE(c.Picture());
}

}  // namespace
}  // namespace korvi

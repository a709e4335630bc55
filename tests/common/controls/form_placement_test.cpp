#include <gtest/gtest.h>

#include <memory>

#include "common/controls/form_placement.h"
#include "platform/headless/headless_services.h"

namespace korvi {
namespace {

struct Geometry {
  Twips left, top, width, height;
};

class Dialog : public Form {
 public:
  explicit Dialog(std::optional<bool> cancelled = std::nullopt) : Form("Dialog"), cancelled_(cancelled) {}
  std::optional<bool> CancelledFlag() const override { return cancelled_; }

 private:
  std::optional<bool> cancelled_;
};

TEST(FormPlacement, PlaceDialogOnMainWindowSteps) {
  HeadlessScreen screen;  // 19200 x 15360 twips
  struct Case {
    const char* name;
    Geometry main;
    Twips w, h;
    bool alwaysCenter;
    Twips left, top;
  } cases[] = {
      {"middle at one third", {0, 0, 12000, 9000}, 4000, 1000, false, 4000, 2500},
      {"tall dialog raised to the main top", {0, 0, 12000, 9000}, 4000, 7000, false, 4000, 0},
      {"exactly as tall: centred", {0, 0, 12000, 9000}, 4000, 9000, false, 4000, 0},
      {"always centre owner", {0, 0, 12000, 9000}, 4000, 1000, true, 4000, 4000},
      {"main off the right edge", {17000, 0, 6000, 9000}, 4000, 1000, false, 15200, 2500},
      {"main near the bottom", {0, 12000, 12000, 4000}, 4000, 3000, false, 4000, 12360 - 0 + 0 - 1360 + 1000},
      {"dialog above main top", {0, 3000, 12000, 3000}, 4000, 2900, false, 4000, 3000},
  };
  for (const auto& c : cases) {
    Form main("MDI_Form");
    main.Move(c.main.left, c.main.top, c.main.width, c.main.height);
    Form d("D");
    d.Move(0, 0, c.w, c.h);
    PlaceDialogOnMainWindow(d, main, screen, c.alwaysCenter);
    EXPECT_FLOAT_EQ(d.Left(), c.left) << c.name;
    EXPECT_FLOAT_EQ(d.Top(), c.top) << c.name;
  }
}

TEST(FormPlacement, CenterKeepsOnScreenButOversizeEndsNegative) {
  HeadlessScreen screen;
  Form main("MDI_Form");
  main.Move(-2000, -1000, 8000, 6000);
  Form f("F");
  f.Move(0, 0, 2000, 1000);
  CenterFormOnMainWindow(f, main, screen);
  EXPECT_FLOAT_EQ(f.Left(), 1000);
  EXPECT_FLOAT_EQ(f.Top(), 1500);
  f.Move(0, 0, 20000, 16000);
  CenterFormOnMainWindow(f, main, screen);
  EXPECT_FLOAT_EQ(f.Left(), 19200 - 20000);
  EXPECT_FLOAT_EQ(f.Top(), 15360 - 16000);
  Form owner("O");
  owner.Move(18000, 0, 2000, 2000);
  f.Move(0, 0, 4000, 1000);
  CenterFormOnForm(owner, f);
  EXPECT_FLOAT_EQ(f.Left(), 17000);
  EXPECT_FLOAT_EQ(f.Top(), 500);
}

TEST(FormPlacement, UnloadingReferencesAndCaptions) {
  Form* none = nullptr;
  UnloadForm(none);
  EXPECT_EQ(none, nullptr);
  // An empty reference has no Cancelled to read: it counts as cancelled, so
  // the caller stops rather than reading results from no dialog.
  EXPECT_TRUE(UnloadFormIfCancelled(none));
  EXPECT_EQ(none, nullptr);
  std::unique_ptr<Dialog> emptyOwner;
  EXPECT_TRUE(UnloadFormIfCancelled(emptyOwner));

  auto kept = std::make_unique<Dialog>(false);
  kept->Load();
  EXPECT_FALSE(UnloadFormIfCancelled(kept));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->Loaded());

  auto cancelled = std::make_unique<Dialog>(true);
  cancelled->Load();
  EXPECT_TRUE(UnloadFormIfCancelled(cancelled));
  EXPECT_FALSE(cancelled);

  Dialog noFlag;
  noFlag.Load();
  Form* ref = &noFlag;
  EXPECT_TRUE(UnloadFormIfCancelled(ref));  // no flag counts as cancelled
  EXPECT_EQ(ref, nullptr);
  EXPECT_FALSE(noFlag.Loaded());

  kept->SetCaption("Pipe Properties");
  Form other("Other");
  other.SetCaption("Pipe Properties");
  const Form* forms[] = {&other, kept.get()};
  EXPECT_TRUE(IsFormWithCaptionLoaded("Pipe Properties", forms));
  EXPECT_FALSE(IsFormWithCaptionLoaded("pipe properties", forms));
  kept->Unload();
  EXPECT_FALSE(IsFormWithCaptionLoaded("Pipe Properties", forms));  // "other" was never loaded
}

TEST(FormPlacement, DevelopmentRunFromEnvironment) {
  EXPECT_TRUE(IsRunningInIDE([](const char*) -> const char* { return "1"; }));
  EXPECT_FALSE(IsRunningInIDE([](const char*) -> const char* { return "0"; }));
  EXPECT_FALSE(IsRunningInIDE([](const char*) -> const char* { return nullptr; }));
}

}  // namespace
}  // namespace korvi

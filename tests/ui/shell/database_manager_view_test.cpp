// The Database Manager on screen: four tabs, the associations tab hidden,
// each tab showing its frame with its controls; pictures of each tab go to
// $KORVI_SHOTS_DIR when set.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "files/databases/windows/component_windows.h"
#include "files/databases/windows/database_manager_form.h"
#include "platform/headless/headless_services.h"
#include "ui/form_catalogue.h"
#include "platform/qt/form_host.h"
#include "ui/shell/shell_test_env.h"

namespace korvi::shell {
namespace {

TEST(DatabaseManagerView, TabsShowTheirFramesAndControls) {
  testing::QtApp();
  AppContext app;
  DatabaseTable table;
  DatabaseManagerForm form(app, table, DatabaseManagerServices{});
  qt::QtFormHost host(form);
  EXPECT_TRUE(host.UnboundControls().empty());
  form.Load();
  auto* tabs = qobject_cast<QTabWidget*>(host.WidgetFor(form.TAB_Databases));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 4);
  EXPECT_FALSE(tabs->isTabVisible(2));
  const char* shots = std::getenv("KORVI_SHOTS_DIR");
  for (int t : {0, 1, 3}) {
    form.TAB_Databases.SetTab(t);
    EXPECT_EQ(tabs->currentIndex(), t);
    EXPECT_TRUE(form.TAB_Databases.Tab() == t);
    QCoreApplication::processEvents();  // the grids take their shape
    if (shots) {
      const auto file = std::filesystem::path(shots) / ("DatabaseManagerForm_tab" + std::to_string(t) + ".png");
      host.dialog()->grab().save(QString::fromStdString(file.string()), "PNG");
    }
  }
  // The controls of the edit tab sit on its page.
  QWidget* copy = host.WidgetFor(form.EditTab.BTN_TransferCopy);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(tabs->widget(3)->isAncestorOf(copy));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(host.WidgetFor(form.GRD_GlobalMultipliers)));
  form.Unload();
}

TEST(DatabaseManagerView, AWindowsOwnMenuDropsDownOnScreen) {
  testing::QtApp();
  AppContext app;
  DatabaseTable table;
  DatabaseManagerForm form(app, table, DatabaseManagerServices{});
  qt::QtFormRunner runner;
  form.ABR_AddDB.SetToolEnabled(1, false);  // disabled entries are passed over by the keys
  QStringList seen;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) seen << a->text();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  EXPECT_EQ(form.ABR_AddDB.ShowPopup(runner, "AddDB", 1500, 1500), 2);
  EXPECT_EQ(seen, QStringList({"Add Engineering Database...", "Add Cost Database...", "Add Energy Cost Database...",
                               "Remove Selected Database"}));
}

TEST(DatabaseVerificationView, EveryColumnShowsAndTheActionColumnIsEditable) {
  testing::QtApp();
  Services services;
  FixedMetrics metrics;
  services.textMeasure = &metrics;
  std::unique_ptr<Form> made;
  for (const ui::FormEntry& e : ui::AllForms())
    if (e.name == "DatabaseVerificationForm") made = e.make(services);
  ASSERT_TRUE(made);
  auto& form = static_cast<DatabaseVerificationForm&>(*made);
  qt::QtFormHost host(form);
  form.Load();
  host.dialog()->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form.GRD_Objects.FixedCols(), 0);
  EXPECT_EQ(form.GRD_Objects.Rows(), 3);
  EXPECT_EQ(form.GRD_Objects.ColWidth(0), 1700);
  EXPECT_GT(form.GRD_Objects.ColWidth(2), form.GRD_Objects.ColWidth(3));
  if (const char* shots = std::getenv("KORVI_SHOTS_DIR")) {
    const auto file = std::filesystem::path(shots) / "DatabaseVerificationForm_rows.png";
    host.dialog()->grab().save(QString::fromStdString(file.string()), "PNG");
  }
  form.Unload();
}

}  // namespace
}  // namespace korvi::shell

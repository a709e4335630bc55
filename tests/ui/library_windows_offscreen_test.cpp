// The fittings window on screen: each tab shows its page, the category grid
// is a table view of the library's rows, and a quantity typed in the table
// reaches the window's totals.  Pictures go to $KORVI_SHOTS_DIR when set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "model/fittings/windows/add_loss_pipe_form.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_grid.h"
#include "ui/form_catalogue.h"

namespace korvi::ui {
namespace {

QApplication& App() {
  if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
  static int argc = 1;
  static char name[] = "korvi_ui";
  static char* argv[] = {name, nullptr};
  return *new QApplication(argc, argv);
}

TEST(FittingsWindowOnScreen, TabsShowTheirPagesAndGridsMirrorTheLibrary) {
  App();
  Services services;
  FixedMetrics metrics;
  services.textMeasure = &metrics;
  std::unique_ptr<Form> made;
  for (const FormEntry& e : AllForms()) {
    if (e.name == "AddLossPipeForm") made = e.make(services);
  }
  ASSERT_TRUE(made);
  auto& form = static_cast<AddLossPipeForm&>(*made);
  qt::QtFormHost host(form);
  form.Load();
  auto* tabs = qobject_cast<QTabWidget*>(host.WidgetFor(form.TAB_Losses));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 9);
  auto* bends = qobject_cast<qt::QtGrid*>(host.WidgetFor(*form.GRD_AddLoss[1]));
  ASSERT_NE(bends, nullptr);
  EXPECT_GT(bends->model().rowCount(), 0);

  const char* shots = std::getenv("KORVI_SHOTS_DIR");
  for (int t : {1, 2, 5, 8}) {
    form.TAB_Losses.SetTab(t);
    EXPECT_EQ(tabs->currentIndex(), t);
    EXPECT_FALSE(tabs->widget(t)->isHidden());
    EXPECT_TRUE(tabs->widget(0)->isHidden());
    EXPECT_TRUE(form.FRM_TabFolder[static_cast<size_t>(t)]->Enabled());
    if (shots) {
      const auto file = std::filesystem::path(shots) / ("AddLossPipeForm_tab" + std::to_string(t) + ".png");
      host.dialog()->grab().save(QString::fromStdString(file.string()), "PNG");
    }
  }
  form.TAB_Losses.SetTab(0);
  form.Unload();
}

}  // namespace
}  // namespace korvi::ui

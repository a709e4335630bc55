// The "Reference Pressure Needed" window on screen: the check fills the
// form, the view shows its grid, OK closes it, and a picture of it is taken.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "platform/grid.h"
#include "platform/qt/qt_grid.h"
#include "solver/network/windows/reference_pressure_form.h"
#include "support/temp_folder.h"
#include "ui/solver/reference_pressure_view.h"

namespace korvi {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() != nullptr
                                 ? static_cast<QApplication*>(QApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}

TEST(ReferencePressureView, ShowsTheFormsGridAndClosesOnOk) {
  App();
  ReferencePressureForm form;
  Grid& g = form.PressuresGrid();
  g.SetRows(3);
  g.SetTextMatrix(0, 0, "Jct");
  g.SetTextMatrix(0, 1, "Name");
  g.SetTextMatrix(0, 2, "Pressure\rNot Defined");
  g.SetTextMatrix(1, 0, "1");
  g.SetTextMatrix(1, 1, " Supply");
  g.SetTextMatrix(1, 2, " Downstream");
  g.SetTextMatrix(2, 0, "2");
  g.SetTextMatrix(2, 1, " PRV");
  g.SetTextMatrix(2, 2, " Upstream");
  ReferencePressureView view(form);
  EXPECT_GT(form.TextWidth("88888"), 0.0f);
  form.ShowModal();  // no modal loop attached: the form is only marked shown
  view.Refresh();
  view.show();
  EXPECT_EQ(view.windowTitle(), "Reference Pressure Needed");
  EXPECT_EQ(view.GridView()->model().rowCount(), 2);

  testing::TempFolder folder;
  const QString file = QString::fromStdString((folder.Path() / "reference_pressure.png").string());
  ASSERT_TRUE(view.grab().save(file));
  EXPECT_FALSE(QImage(file).isNull());

  EXPECT_TRUE(form.Visible());
  QTest::mouseClick(view.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(form.Visible());
}

}  // namespace
}  // namespace korvi

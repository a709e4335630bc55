// The graph control on screen: sets become series (split at points not
// drawn), a click reaches the model as a point click, the look follows the
// model, and the customise dialog changes the graph only on OK.

#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include "platform/graph_customize_form.h"
#include "platform/graph_model.h"
#include "platform/headless/scripted_runner.h"
#include "platform/qt/binders.h"
#include "platform/qt/qt_graph_view.h"
#include "tests/platform/qt/qt_app.h"

namespace korvi::qt {
namespace {

GraphModel& TwoSets(GraphModel& g) {
  g.SetNumSets(2);
  g.SetNumPoints(5);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= 5; ++p) {
      g.SetX(s, p, p);
      g.SetY(s, p, s * p);
    }
  }
  return g;
}

TEST(QtGraphView, SetsBecomeSeriesSplitAtPointsNotDrawn) {
  testing::EnsureQtApp();
  GraphModel g("GRA_Test");
  TwoSets(g);
  g.SetNotDrawn(1, 3, true);
  g.SetMarkersOnly(2, true);
  QtGraphView view(g);
  view.Redraw();
  // Set 1 in two segments, set 2 as markers.
  ASSERT_EQ(view.SeriesCount(), 3);
  const auto series = view.chart()->series();
  EXPECT_EQ(static_cast<QLineSeries*>(series[0])->count(), 2);
  EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 2);
  EXPECT_NE(qobject_cast<QScatterSeries*>(series[2]), nullptr);
  EXPECT_EQ(view.chart()->backgroundBrush().color(), QColor(255, 255, 255));
}

TEST(QtGraphView, BoundGraphRedrawsOnDrawAndReportsClicks) {
  testing::EnsureQtApp();
  GraphModel g("GRA_Test");
  QWidget parent;
  QWidget* w = CreateWidgetFor(g, &parent);
  ASSERT_NE(Bind(g, w), nullptr);
  auto* view = qobject_cast<QtGraphView*>(w);
  ASSERT_NE(view, nullptr);
  TwoSets(g);
  g.SetDrawMode(graphdraw::Draw);
  EXPECT_EQ(view->SeriesCount(), 2);
  int clickedSet = 0, clickedPoint = 0;
  g.onPointClick = [&](int s, int p) { clickedSet = s, clickedPoint = p; };
  auto* line = static_cast<QLineSeries*>(view->chart()->series()[1]);
  emit line->clicked(QPointF(3.9, 8.1));
  EXPECT_EQ(clickedSet, 2);
  EXPECT_EQ(clickedPoint, 4);
}

TEST(GraphCustomize, OkAppliesTheLookAndCancelKeepsIt) {
  GraphModel g("GRA_Test");
  TwoSets(g);
  g.SetTitle("Before");
  ScriptedRunner runner;
  for (bool ok : {false, true}) {
    GraphCustomizeForm form(g);
    form.SetRunner(&runner);
    runner.SetScript("GraphCustomizeForm", [ok](Form& f) {
      auto& c = static_cast<GraphCustomizeForm&>(f);
      c.TXT_Title.UserSetText("After");
      c.CMB_Set.UserSelect(1);
      c.CMB_Color.UserSelect(12);
      c.CMB_Thickness.UserSelect(2);
      c.CMB_Background.UserSelect(7);
      c.CMB_Set.UserSelect(0);  // the second set's choices are kept
      (ok ? c.BTN_OK : c.BTN_Cancel).Click();
    });
    form.Load();
    form.Show(true);
    EXPECT_EQ(form.Cancelled, !ok);
    EXPECT_EQ(g.Title(), ok ? "After" : "Before");
    EXPECT_EQ(g.ColorIndex(2), ok ? 12 : 4);
    EXPECT_EQ(g.Thickness(2), ok ? 3 : 1);
    EXPECT_EQ(g.BackgroundColorIndex(), ok ? 7 : 15);
  }
}

}  // namespace
}  // namespace korvi::qt

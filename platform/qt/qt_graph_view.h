#pragma once
//! \class korvi::qt::QtGraphView
//! \brief The graph control on screen: a QChartView that mirrors a neutral
//! GraphModel each time the model is drawn (DrawMode 2).  One QLineSeries
//! per set, split into segments at "not drawn" and "no data" points (the
//! extra segments' legend markers hidden); a QScatterSeries for marker-only
//! sets; QValueAxis X and Y, or a QCategoryAxis on X where per-point labels
//! are set.  A click on a series finds the nearest point and calls the
//! model's UserPointClick.  DrawMode 4 copies the picture (PNG and SVG).

#include <QPointer>
#include <QtCharts/QChartView>

#include "platform/graph_model.h"

namespace korvi::qt {

class QtGraphView : public QChartView {
  Q_OBJECT
 public:
  explicit QtGraphView(GraphModel& model, QWidget* parent = nullptr);
  ~QtGraphView() override;
  GraphModel& model() const { return model_; }
  //! Rebuilds the chart from the model.
  void Redraw();
  //! Number of series on the chart (tests read it).
  int SeriesCount() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void PointClicked(int set, const QPointF& p);
  GraphModel& model_;
};

}  // namespace korvi::qt

#include "platform/qt/qt_graph_view.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <cstdio>

#include "platform/qt/convert.h"
#include "platform/qt/text.h"

namespace korvi::qt {

QtGraphView::QtGraphView(GraphModel& model, QWidget* parent) : QChartView(parent), model_(model) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setMargins(QMargins(4, 4, 4, 4));
  model_.copyPicture = [this] {
    QMimeData* mime = new QMimeData;
    const QPixmap pixmap = grab();
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    pixmap.save(&pngBuffer, "PNG");
    mime->setData(QStringLiteral("image/png"), png);
    QByteArray svg;
    QBuffer svgBuffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&svgBuffer);
    generator.setSize(size());
    generator.setViewBox(rect());
    QPainter painter(&generator);
    render(&painter);
    painter.end();
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    QApplication::clipboard()->setMimeData(mime);
  };
  Redraw();
}

QtGraphView::~QtGraphView() { model_.copyPicture = nullptr; }

int QtGraphView::SeriesCount() const { return static_cast<int>(chart()->series().size()); }

void QtGraphView::Redraw() {
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* a : c->axes()) {
    c->removeAxis(a);
    delete a;
  }
  c->setTitle(ToQString(model_.Title()));
  c->setBackgroundBrush(ToQtColor(GraphPaletteColor(model_.BackgroundColorIndex())));
  c->legend()->setVisible(model_.Look().ShowLegend && model_.NumSets() > 1);

  double x0, x1, y0, y1;
  model_.AxisRanges(x0, x1, y0, y1);
  QAbstractAxis* axisX = nullptr;
  if (model_.HasXLabels()) {
    auto* cat = new QCategoryAxis;
    cat->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int p = 1; p <= model_.NumPoints(); p += model_.XLabelInterval()) {
      const QString label = ToQString(model_.XLabel(p));
      if (!label.isEmpty() && !cat->categoriesLabels().contains(label)) cat->append(label, model_.X(1, p));
    }
    cat->setRange(x0, x1);
    axisX = cat;
  } else {
    auto* vx = new QValueAxis;
    vx->setRange(x0, x1);
    vx->setLabelFormat(QString::fromStdString(model_.XLabelFormat()));
    axisX = vx;
  }
  axisX->setTitleText(ToQString(model_.XTitle()));
  axisX->setGridLineVisible(model_.Look().GridLines);
  auto* axisY = new QValueAxis;
  axisY->setRange(y0, y1);
  axisY->setTitleText(ToQString(model_.YTitle()));
  axisY->setGridLineVisible(model_.Look().GridLines);
  c->addAxis(axisX, Qt::AlignBottom);
  c->addAxis(axisY, Qt::AlignLeft);

  for (int s = 1; s <= model_.NumSets(); ++s) {
    const QColor color = ToQtColor(GraphPaletteColor(model_.ColorIndex(s)));
    const QString legend = ToQString(model_.LegendText(s));
    auto attach = [&](QXYSeries* series, bool first) {
      c->addSeries(series);
      series->attachAxis(axisX);
      series->attachAxis(axisY);
      if (!first) {
        for (QLegendMarker* m : c->legend()->markers(series)) m->setVisible(false);
      }
      connect(series, &QXYSeries::clicked, this, [this, s](const QPointF& p) { PointClicked(s, p); });
    };
    if (model_.MarkersOnly(s)) {
      auto* scatter = new QScatterSeries;
      scatter->setName(legend);
      scatter->setColor(color);
      scatter->setMarkerSize(6 + 2 * model_.Thickness(s));
      for (int p = 1; p <= model_.NumPoints(); ++p) {
        if (!model_.NotDrawn(s, p) && !model_.NoData(s, p)) scatter->append(model_.X(s, p), model_.Y(s, p));
      }
      attach(scatter, true);
      continue;
    }
    QLineSeries* line = nullptr;
    bool first = true;
    for (int p = 1; p <= model_.NumPoints(); ++p) {
      if (model_.NotDrawn(s, p) || model_.NoData(s, p)) {
        if (line) attach(line, first), first = false, line = nullptr;
        continue;
      }
      if (!line) {
        line = new QLineSeries;
        line->setName(legend);
        QPen pen(color);
        pen.setWidth(model_.Thickness(s));
        line->setPen(pen);
        line->setPointsVisible(model_.DataTips());
      }
      line->append(model_.X(s, p), model_.Y(s, p));
    }
    if (line) attach(line, first);
  }
}

void QtGraphView::PointClicked(int set, const QPointF& p) {
  int best = 0;
  double bestDistance = 0;
  for (int i = 1; i <= model_.NumPoints(); ++i) {
    const double d = std::hypot(model_.X(set, i) - p.x(), model_.Y(set, i) - p.y());
    if (best == 0 || d < bestDistance) best = i, bestDistance = d;
  }
  if (best > 0) model_.UserPointClick(set, best);
}

void QtGraphView::mouseDoubleClickEvent(QMouseEvent* e) {
  model_.UserDblClick();
  QChartView::mouseDoubleClickEvent(e);
}

}  // namespace korvi::qt

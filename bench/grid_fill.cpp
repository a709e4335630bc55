// Filling an Output table of 10,000 rows by 40 columns: the neutral grid
// alone, and with its Qt view attached (offscreen) and brought up to date.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/grid.h"

#ifdef KORVI_BENCH_QT
#include <QApplication>
#include <QScrollBar>

#include "platform/qt/qt_grid.h"
#endif

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 40;

// Output tables are filled row by row with tab-separated texts.
void FillByRows(korvi::Grid& g) {
  g.SetRedraw(false);
  g.SetCols(kCols);
  g.SetRows(1);
  std::string line;
  for (int r = 1; r <= kRows; ++r) {
    line.clear();
    line += std::to_string(r);
    for (int c = 1; c < kCols; ++c) {
      line += '\t';
      line += std::to_string(r * 0.731 + c);
    }
    g.AddItem(line);
  }
  g.SetRedraw(true);
}

// Some windows size the grid first and set cell by cell.
void FillByCells(korvi::Grid& g) {
  g.SetRedraw(false);
  g.SetCols(kCols);
  g.SetRows(kRows + 1);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kCols; ++c) g.SetTextMatrix(r, c, std::to_string(r * 0.731 + c));
  g.SetCell(korvi::CellProp::BackColor, 1, 1, 200, 3, korvi::Rgb(192, 255, 192));
  g.SetRedraw(true);
}

void BM_GridFillByRows(benchmark::State& state) {
  for (auto _ : state) {
    korvi::Grid g;
    FillByRows(g);
    benchmark::DoNotOptimize(g.Rows());
  }
}
BENCHMARK(BM_GridFillByRows)->Unit(benchmark::kMillisecond);

void BM_GridFillByCells(benchmark::State& state) {
  for (auto _ : state) {
    korvi::Grid g;
    FillByCells(g);
    benchmark::DoNotOptimize(g.Rows());
  }
}
BENCHMARK(BM_GridFillByCells)->Unit(benchmark::kMillisecond);

#ifdef KORVI_BENCH_QT
QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_grid_fill";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BM_QtGridFillAndShow(benchmark::State& state) {
  App();
  for (auto _ : state) {
    korvi::Grid g;
    korvi::qt::QtGrid view(g);
    view.resize(1200, 800);
    view.show();
    FillByRows(g);
    view.SyncNow();
    QImage img = view.grab().toImage();  // one full paint
    benchmark::DoNotOptimize(img.width());
  }
}
BENCHMARK(BM_QtGridFillAndShow)->Unit(benchmark::kMillisecond);

void BM_QtGridScrollPage(benchmark::State& state) {
  App();
  korvi::Grid g;
  korvi::qt::QtGrid view(g);
  view.resize(1200, 800);
  view.show();
  FillByRows(g);
  view.SyncNow();
  int value = 0;
  for (auto _ : state) {
    value = (value + 37) % (kRows - 100);
    view.verticalScrollBar()->setValue(value);
    QImage img = view.grab().toImage();
    benchmark::DoNotOptimize(img.width());
  }
}
BENCHMARK(BM_QtGridScrollPage)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

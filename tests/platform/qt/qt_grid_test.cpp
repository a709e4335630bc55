#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QApplication>

#include <string>
#include <vector>

#include "platform/qt/qt_grid.h"
#include "qt_app.h"
#include "support/temp_folder.h"

namespace korvi::qt {
namespace {

int32_t GetRow(const Grid& g, double y) { return g.RowAtY(y); }
int32_t GetCol(const Grid& g, double x) { return g.ColAtX(x); }

QWidget* FocusTarget(QtGrid& view) {
  QWidget* e = view.Editor();
  if (!e) return nullptr;
  return e->focusProxy() ? e->focusProxy() : e;
}

QString EditorText(QtGrid& view) {
  if (auto* line = qobject_cast<QLineEdit*>(FocusTarget(view))) return line->text();
  if (auto* combo = qobject_cast<QComboBox*>(view.Editor())) return combo->currentText();
  return {};
}

struct Fixture {
  Grid grid;
  std::vector<std::string> log;
  std::unique_ptr<QtGrid> view;

  Fixture(int rows = 6, int cols = 4) {
    korvi::testing::EnsureQtApp();
    grid.SetRows(rows);
    grid.SetCols(cols);
    grid.SetEditable(gridedit::KeyboardMouse);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    grid.onValidateEdit = [this](int32_t r, int32_t c, bool& cancel) {
      log.push_back("ValidateEdit " + std::to_string(r) + "," + std::to_string(c));
      cancel = grid.EditText() == "bad";
    };
    grid.onAfterEdit = [this](int32_t r, int32_t c) { log.push_back("AfterEdit " + std::to_string(r) + "," + std::to_string(c)); };
    view = std::make_unique<QtGrid>(grid);
    view->resize(600, 300);
    view->show();
    view->setFocus();
    view->SyncNow();
  }
};

TEST(QtGrid, KeyClicksTypeIntoACellAndEnterCommits) {
  Fixture f;
  f.grid.Select(2, 1, 2, 1);
  f.view->SyncNow();
  QTest::keyClicks(f.view.get(), "12.5");
  ASSERT_NE(f.view->Editor(), nullptr);
  EXPECT_TRUE(f.grid.Editing());
  EXPECT_EQ(EditorText(*f.view), "12.5");
  QTest::keyClick(FocusTarget(*f.view), Qt::Key_Return);
  EXPECT_FALSE(f.grid.Editing());
  EXPECT_EQ(f.view->Editor(), nullptr);
  EXPECT_EQ(f.grid.TextMatrix(2, 1), "12.5");
  EXPECT_EQ(f.log, (std::vector<std::string>{"ValidateEdit 2,1", "AfterEdit 2,1"}));
  EXPECT_EQ(f.view->model().data(f.view->model().IndexOf(2, 1), Qt::DisplayRole).toString(), "12.5");

  // Esc discards without events.
  f.log.clear();
  QTest::keyClicks(f.view.get(), "99");
  ASSERT_NE(f.view->Editor(), nullptr);
  QTest::keyClick(FocusTarget(*f.view), Qt::Key_Escape);
  EXPECT_EQ(f.view->Editor(), nullptr);
  EXPECT_EQ(f.grid.TextMatrix(2, 1), "12.5");
  EXPECT_TRUE(f.log.empty());
}

TEST(QtGrid, RefusedTextKeepsTheEditorOpenWithItsText) {
  Fixture f;
  f.grid.Select(1, 2, 1, 2);
  f.view->SyncNow();
  QTest::keyClicks(f.view.get(), "bad");
  QWidget* editor = FocusTarget(*f.view);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(f.grid.Editing());
  ASSERT_EQ(FocusTarget(*f.view), editor);  // the same editor stays
  EXPECT_EQ(EditorText(*f.view), "bad");
  EXPECT_EQ(f.grid.TextMatrix(1, 2), "r1c2");
  // A click on another cell is refused as well: the cursor stays.
  QRect other = f.view->visualRect(f.view->model().IndexOf(3, 3));
  QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, other.center());
  EXPECT_TRUE(f.grid.Editing());
  EXPECT_EQ(f.grid.Row(), 1);
  // Fix the text and commit with Tab: stored, and the cursor moves right.
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "ok");
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_FALSE(f.grid.Editing());
  EXPECT_EQ(f.grid.TextMatrix(1, 2), "ok");
  EXPECT_EQ(f.grid.Col(), 3);
}

TEST(QtGrid, FocusLossCommitsOrKeepsTheRefusedEditor) {
  korvi::testing::EnsureQtApp();
  Grid grid;
  grid.SetRows(5);
  grid.SetCols(3);
  grid.SetEditable(gridedit::KeyboardMouse);
  int validations = 0;
  grid.onValidateEdit = [&](int32_t, int32_t, bool& cancel) {
    ++validations;
    cancel = grid.EditText() == "bad";
  };
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* view = new QtGrid(grid);
  auto* elsewhere = new QLineEdit;
  layout->addWidget(view);
  layout->addWidget(elsewhere);
  window.resize(500, 300);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  view->setFocus();
  grid.Select(3, 1, 3, 1);
  view->SyncNow();
  QTest::keyClicks(view, "bad");
  QWidget* editor = FocusTarget(*view);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->hasFocus());
  elsewhere->setFocus();  // the editor loses the focus: ValidateEdit refuses
  QApplication::processEvents();
  EXPECT_EQ(validations, 1);
  EXPECT_TRUE(grid.Editing());
  EXPECT_EQ(FocusTarget(*view), editor);
  EXPECT_TRUE(editor->hasFocus());  // the editor took the focus back
  EXPECT_EQ(grid.TextMatrix(3, 1), "");

  qobject_cast<QLineEdit*>(editor)->setText("good");
  elsewhere->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(grid.TextMatrix(3, 1), "good");
  EXPECT_TRUE(elsewhere->hasFocus());
}

TEST(QtGrid, OutlineGlyphTogglesTheBranch) {
  Fixture f(6, 3);
  f.grid.SetEditable(gridedit::None);
  f.grid.SetOutlineCol(1);
  for (int r = 1; r < 6; ++r) f.grid.SetRowOutlineLevel(r, r == 1 || r == 4 ? 1 : 2);
  f.grid.SetIsNode(1, true);
  f.grid.SetIsNode(4, true);
  std::vector<int> states;
  f.grid.onAfterCollapse = [&](int32_t, int state) { states.push_back(state); };
  f.view->SyncNow();
  QRect rect = f.view->visualRect(f.view->model().IndexOf(1, 1));
  QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 5, rect.center().y()));
  EXPECT_EQ(states, std::vector<int>{gridoutline::Collapsed});
  EXPECT_TRUE(f.view->isRowHidden(1));   // grid row 2
  EXPECT_TRUE(f.view->isRowHidden(2));   // grid row 3
  EXPECT_FALSE(f.view->isRowHidden(3));  // grid row 4, the next node
  QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 5, rect.center().y()));
  EXPECT_FALSE(f.view->isRowHidden(1));
}

TEST(QtGrid, DraggedColumnMovesInTheGrid) {
  Fixture f(3, 4);
  f.grid.SetAllowUserMoveColumns(true);
  std::vector<std::pair<int, int>> moves;
  f.grid.onAfterMoveColumn = [&](int32_t c, int32_t& pos) { moves.emplace_back(c, pos); };
  f.view->SyncNow();
  f.view->horizontalHeader()->moveSection(0, 2);  // what a drag does
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(f.grid.TextMatrix(1, 3), "r1c1");
  EXPECT_EQ(f.grid.TextMatrix(1, 1), "r1c2");
  EXPECT_EQ(f.view->horizontalHeader()->visualIndex(0), 0);  // the header keeps its plain order
}

TEST(QtGrid, ListEditorPickCommits) {
  Fixture f;
  f.grid.onBeforeEdit = [&](int32_t, int32_t c, bool&) {
    if (c == 3) f.grid.SetComboList("Add|Remove|Replace With|");
  };
  f.grid.Select(4, 3, 4, 3);
  f.view->SyncNow();
  QTest::keyClick(f.view.get(), Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(f.view->Editor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  combo->hidePopup();
  emit combo->activated(1);
  EXPECT_FALSE(f.grid.Editing());
  EXPECT_EQ(f.grid.TextMatrix(4, 3), "Remove");
}

TEST(QtGrid, HitTestsOnAScrolledGridAgreeWithTheScreen) {
  korvi::testing::EnsureQtApp();
  Grid g;
  g.SetRows(60);
  g.SetCols(14);
  g.SetColWidth(0, 900);
  for (int c = 1; c < 14; ++c) g.SetColWidth(c, 600 + 150 * (c % 4));
  g.SetColHidden(6, true);
  g.SetRowHeight(0, 360);
  for (int r = 1; r < 60; ++r) g.SetRowHeight(r, r % 5 == 0 ? 480 : 240);
  g.SetRowHidden(14, true);
  QtGrid view(g);
  view.resize(400, 300);
  view.show();
  g.SetTopRow(11);
  g.SetLeftCol(4);
  view.SyncNow();
  ASSERT_EQ(g.TopRow(), 11);
  ASSERT_EQ(view.rowAt(0) + g.FixedRows(), 11);
  ASSERT_EQ(view.columnAt(0) + g.FixedCols(), 4);

  const double tpp = g.TwipsPerPixelX();
  const int vhw = view.verticalHeader()->width();
  const int hhh = view.horizontalHeader()->height();
  int checked = 0;
  const int viewportRight = view.viewport()->geometry().right();
  const int viewportBottom = view.viewport()->geometry().bottom();
  for (int px = 1; px <= viewportRight; px += 7) {
    for (int py = 1; py <= viewportBottom; py += 5) {
      // The twips at the middle of the pixel: a pixel on a cell's edge shows the cell that starts there.
      int32_t nr = GetRow(g, (py + 0.5) * tpp), nc = GetCol(g, (px + 0.5) * tpp);
      int32_t qr = py < hhh ? 0 : view.rowAt(py - hhh);
      int32_t qc = px < vhw ? 0 : view.columnAt(px - vhw);
      if (py >= hhh && qr >= 0) qr += g.FixedRows();
      if (px >= vhw && qc >= 0) qc += g.FixedCols();
      EXPECT_EQ(nr, qr) << "y px " << py;
      EXPECT_EQ(nc, qc) << "x px " << px;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);

  // A user scroll reaches the neutral grid.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 3);
  EXPECT_EQ(g.TopRow(), 15);  // 12, 13, then 15 (14 is hidden)
}

TEST(QtGrid, EmptiedGridKeepsItsViewAndFillsAgain) {
  // Every row removed, the fixed one last, or the counts set to 0: the view
  // follows (no exception out of its update) and shows the grid filled again.
  struct Case {
    const char* what;
    bool byRemoveItem;
    int32_t rows, cols;
  };
  for (const Case& k : {Case{"rows removed one by one", true, 0, 4}, Case{"no rows", false, 0, 4},
                        Case{"no columns", false, 6, 0}, Case{"nothing", false, 0, 0}}) {
    Fixture f;
    if (k.byRemoveItem) {
      while (f.grid.Rows() > 0) f.grid.RemoveItem(f.grid.Rows() - 1);
    } else {
      f.grid.SetRows(k.rows);
      f.grid.SetCols(k.cols);
    }
    EXPECT_LE(f.grid.FixedRows(), f.grid.Rows()) << k.what;
    EXPECT_LE(f.grid.FixedCols(), f.grid.Cols()) << k.what;
    EXPECT_NO_THROW(f.view->SyncNow()) << k.what;
    EXPECT_NO_THROW((void)f.view->grab()) << k.what;
    f.grid.SetRows(3);
    f.grid.SetCols(3);
    f.grid.SetTextMatrix(2, 2, "back");
    EXPECT_NO_THROW(f.view->SyncNow()) << k.what;
    EXPECT_EQ(f.view->model().rowCount(), 3 - f.grid.FixedRows()) << k.what;
    EXPECT_EQ(f.view->model().data(f.view->model().IndexOf(2, 2), Qt::DisplayRole).toString(), "back") << k.what;
  }
}

TEST(QtGrid, MouseClickTogglesCheckCellsAndMovesTheCursor) {
  Fixture f;
  f.grid.SetCellChecked(3, 1, gridcheck::Unchecked);
  f.view->SyncNow();
  QRect rect = f.view->visualRect(f.view->model().IndexOf(3, 1));
  QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(f.grid.Row(), 3);
  EXPECT_EQ(f.grid.CellChecked(3, 1), gridcheck::Checked);
  EXPECT_EQ(f.view->Editor(), nullptr);
  EXPECT_EQ(f.log, (std::vector<std::string>{"ValidateEdit 3,1", "AfterEdit 3,1"}));
}

TEST(QtGrid, OutlineGridPicture) {
  korvi::testing::EnsureQtApp();
  Grid g;
  g.SetCols(5);
  g.SetFixedCols(0);
  g.SetColWidth(0, 1500);
  g.SetColWidth(1, 450);
  g.SetColWidth(2, 1800);
  g.SetColWidth(3, 2400);
  g.SetColWidth(4, 1500);
  g.SetTextMatrix(0, 1, "Edit");
  g.SetTextMatrix(0, 2, "Action");
  g.SetTextMatrix(0, 3, "Parameter");
  g.SetTextMatrix(0, 4, "Value");
  const Color grey = Rgb(224, 224, 224), green = 0x80FF00;
  auto header = [&](const char* text) {
    g.AddItem(std::string(text) + "\t\t\t\t");
    int r = g.Rows() - 1;
    g.SetIsNode(r, true);
    g.SetRowOutlineLevel(r, 1);
    g.SetCellFontBold(r, 0, true);
    g.SetCell(CellProp::BackColor, r, 0, r, 4, grey);
  };
  auto param = [&](const char* name, const char* value, int kind, bool checked) {
    g.AddItem(std::string("\t\t\t") + name + "\t" + value);
    int r = g.Rows() - 1;
    g.SetRowOutlineLevel(r, 2);
    g.SetCellPictureAlignment(r, 1, gridalign::CenterCenter);
    g.SetCellChecked(r, 1, checked ? gridcheck::Checked : gridcheck::Unchecked);
    g.SetCellData(r, 2, kind);
    if (kind) {
      g.SetCellPicture(r, 2, 9001);  // the drop-down picture
      g.SetCellPictureAlignment(r, 2, gridalign::RightCenter);
      g.SetTextMatrix(r, 2, "Replace With");
    }
    g.SetCellForeColor(r, 4, Rgb(0, 0, 255));
  };
  header("General Data");
  param("Name", "Tank", 0, true);
  param("Notes", "", 2, false);
  param("Initial Pressure", "100 psia", 4, true);
  header("Optimization");
  param("# Constraints", "0", 3, false);
  g.SetCellBackColor(3, 4, green);
  g.SetCellBorder(4, 3, 4, 4, CellBorder{colors::Black, 1, 1, 1, 2});
  g.SetRowCollapsed(5, gridoutline::Expanded);
  QtGrid view(g);
  view.resize(7800 / 15, 2400 / 15);
  view.show();
  view.SyncNow();
  QImage img = view.grab().toImage();
  ASSERT_FALSE(img.isNull());
  const korvi::testing::ShotFolder shots;
  EXPECT_TRUE(img.save(QString::fromStdString((shots / "grid_outline.png").string())));
  // Probe the highlighted cell's colour in the middle of its left half.
  QRect cell = view.visualRect(view.model().IndexOf(3, 4));
  QPoint probe = cell.topLeft() + QPoint(6, cell.height() / 2) + view.viewport()->pos();
  EXPECT_EQ(QColor(img.pixel(probe)), QColor(0, 255, 128));
  QRect headerCell = view.visualRect(view.model().IndexOf(1, 3));
  EXPECT_EQ(QColor(img.pixel(headerCell.center() + view.viewport()->pos())), QColor(224, 224, 224));
}

}  // namespace
}  // namespace korvi::qt

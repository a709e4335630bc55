#include "ui/solver/reference_pressure_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/qt/qt_grid.h"
#include "platform/qt/text.h"
#include "solver/network/windows/reference_pressure_form.h"

namespace korvi {

namespace {
constexpr float kTwipsPerPixel = 15.0f;
}

ReferencePressureView::ReferencePressureView(ReferencePressureForm& form, QWidget* owner)
    : QDialog(owner), form_(form) {
  setWindowTitle(qt::ToQString(ReferencePressureForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setWordWrap(true);
  layout->addWidget(text_);
  grid_ = new qt::QtGrid(form_.PressuresGrid(), this);
  layout->addWidget(grid_);
  ok_ = new QPushButton(tr("&OK"), this);
  ok_->setDefault(true);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  connect(ok_, &QPushButton::clicked, this, [this] {
    form_.ClickOK();
    accept();
  });
  const QFontMetrics metrics(font());
  form_.MeasureWidth = [metrics](const std::string& text) {
    int widest = 0;
    for (const QString& piece : qt::ToQString(text).split(QRegularExpression("[\\t\\r\\n]")))
      widest = std::max(widest, metrics.horizontalAdvance(piece));
    return static_cast<float>(widest) * kTwipsPerPixel;
  };
  form_.MeasureHeight = [metrics](const std::string& text) {
    const int lines = static_cast<int>(qt::ToQString(text).count('\n')) + 1;
    return static_cast<float>(metrics.height() * lines) * kTwipsPerPixel;
  };
  resize(520, 300);
  Refresh();
}

void ReferencePressureView::Refresh() {
  text_->setText(qt::ToQString(form_.Explanation()));
  grid_->SyncNow();
}

void ReferencePressureView::Attach(ReferencePressureForm& form, QWidget* owner) {
  form.RunModal = [owner](ReferencePressureForm& f) {
    ReferencePressureView view(f, owner);
    view.exec();
    f.ClickOK();
  };
}

}  // namespace korvi

#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "platform/controls/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/text.h"

namespace korvi::qt {

// ------------------------------------------------------------------ clipboard

std::string QtClipboard::Text() const { return FromQString(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(std::string_view text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

void QtClipboard::SetPicture(const ClipboardPicture& picture) {
  auto* data = new QMimeData;
  if (!picture.png.empty()) data->setData("image/png", QByteArray(picture.png.data(), static_cast<qsizetype>(picture.png.size())));
  if (!picture.svg.empty()) data->setData("image/svg+xml", QByteArray(picture.svg.data(), static_cast<qsizetype>(picture.svg.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

// ------------------------------------------------------------------ text measure

Twips QtTextMeasure::TextWidth(std::string_view text, const FontSpec& font) const {
  QFontMetricsF m(ToQFont(font));
  double widest = 0;
  for (auto line : SplitLines(text)) widest = std::max(widest, m.horizontalAdvance(ToQString(line)));
  return static_cast<Twips>(widest * TwipsPerPixel());
}

Twips QtTextMeasure::TextHeight(std::string_view text, const FontSpec& font) const {
  QFontMetricsF m(ToQFont(font));
  return static_cast<Twips>(static_cast<double>(SplitLines(text).size()) * m.height() * TwipsPerPixel());
}

// ------------------------------------------------------------------ screen

namespace {
QScreen* Primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

QtScreen::~QtScreen() {
  if (overridden_) QGuiApplication::restoreOverrideCursor();
}

double QtScreen::TwipsPerPixelX() const { return TwipsPerPixel(); }
double QtScreen::TwipsPerPixelY() const { return TwipsPerPixel(); }
Twips QtScreen::Width() const { return Primary() ? static_cast<Twips>(Primary()->geometry().width() * TwipsPerPixel()) : 0; }
Twips QtScreen::Height() const { return Primary() ? static_cast<Twips>(Primary()->geometry().height() * TwipsPerPixel()) : 0; }
Twips QtScreen::WorkAreaLeft() const { return Primary() ? static_cast<Twips>(Primary()->availableGeometry().left() * TwipsPerPixel()) : 0; }
Twips QtScreen::WorkAreaTop() const { return Primary() ? static_cast<Twips>(Primary()->availableGeometry().top() * TwipsPerPixel()) : 0; }
Twips QtScreen::WorkAreaWidth() const { return Primary() ? static_cast<Twips>(Primary()->availableGeometry().width() * TwipsPerPixel()) : 0; }
Twips QtScreen::WorkAreaHeight() const { return Primary() ? static_cast<Twips>(Primary()->availableGeometry().height() * TwipsPerPixel()) : 0; }

Twips QtScreen::CaptionHeight() const {
  int px = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 22;
  return static_cast<Twips>(px * TwipsPerPixel());
}

int QtScreen::DoubleClickTimeMs() const { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

void QtScreen::SetMousePointer(int kind) {
  pointer_ = kind;
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (kind) {
    case pointer::Default:
      if (overridden_) {
        QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
      }
      return;
    case pointer::Hourglass: shape = Qt::WaitCursor; break;
    case pointer::ArrowHourglass: shape = Qt::BusyCursor; break;
    case pointer::Cross: shape = Qt::CrossCursor; break;
    case pointer::IBeam: shape = Qt::IBeamCursor; break;
    case pointer::SizeAll: shape = Qt::SizeAllCursor; break;
    case pointer::SizeNS: shape = Qt::SizeVerCursor; break;
    case pointer::SizeWE: shape = Qt::SizeHorCursor; break;
    case pointer::NoDrop: shape = Qt::ForbiddenCursor; break;
    case pointer::Custom: shape = Qt::PointingHandCursor; break;
    default: break;
  }
  if (overridden_) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
    overridden_ = true;
  }
}

void QtScreen::CursorPosition(int& x, int& y) const {
  QPoint p = QCursor::pos();
  x = p.x();
  y = p.y();
}

void QtScreen::SetCursorPosition(int x, int y) { QCursor::setPos(x, y); }

bool QtScreen::ControlToScreen(const Control& control, int& x, int& y) const {
  const QString name = QString::fromStdString(control.ViewName());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    QWidget* w = top->objectName() == name ? top : top->findChild<QWidget*>(name);
    if (w && w->isVisible()) {
      QPoint p = w->mapToGlobal(QPoint(x, y));
      x = p.x();
      y = p.y();
      return true;
    }
  }
  return false;
}

// ------------------------------------------------------------------ dialogs

QStringList QtNameFilters(std::string_view filter) {
  QStringList out;
  for (const FilterPair& p : ParseFileFilter(filter)) {
    QString patterns = ToQString(p.patterns);
    patterns.replace(';', ' ');
    QString desc = ToQString(p.description);
    out << (desc.contains('(') ? desc.left(desc.indexOf('(')).trimmed() : desc) + QStringLiteral(" (") + patterns + ')';
  }
  return out;
}

namespace {
std::optional<FileChoice> RunFileDialog(QWidget* parent, const FileRequest& r, bool save) {
  QFileDialog d(parent, ToQString(r.title), PathToQString(r.initDir));
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : ((r.flags & fileflags::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  QStringList filters = QtNameFilters(r.filter);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) d.selectNameFilter(filters[r.filterIndex - 1]);
  }
  if (!r.defaultExt.empty()) d.setDefaultSuffix(ToQString(r.defaultExt));
  if (!r.fileName.empty()) d.selectFile(PathToQString(r.fileName));
  if (!(r.flags & fileflags::OverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  FileChoice c;
  c.path = PathFromQString(d.selectedFiles().front());
  c.filterIndex = std::max<int>(1, static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1);
  return c;
}
}  // namespace

std::optional<FileChoice> QtFileDialogs::Open(const FileRequest& request) { return RunFileDialog(parent_, request, false); }
std::optional<FileChoice> QtFileDialogs::Save(const FileRequest& request) { return RunFileDialog(parent_, request, true); }

std::optional<Color> QtFileDialogs::ChooseColor(Color initial) {
  QColor c = QColorDialog::getColor(ToQtColor(initial), parent_);
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<FontSpec> QtFileDialogs::ChooseFont(const FontSpec& initial, float minSize, float maxSize) {
  bool ok = false;
  QFont f = QFontDialog::getFont(&ok, ToQFont(initial), parent_);
  if (!ok) return std::nullopt;
  FontSpec s = FromQFont(f);
  if (minSize > 0 && s.size < minSize) s.size = minSize;
  if (maxSize > 0 && s.size > maxSize) s.size = maxSize;
  return s;
}

std::optional<std::string> QtFileDialogs::BrowseFolder(std::string_view title, std::string_view start) {
  QString dir = QFileDialog::getExistingDirectory(parent_, ToQString(title), PathToQString(start));
  if (dir.isEmpty()) return std::nullopt;
  return PathFromQString(dir);
}

// ------------------------------------------------------------------ help

QtHelp::~QtHelp() { delete browser_.data(); }

void QtHelp::ShowTopic(int contextId) {
  if (!browser_) {
    browser_ = new QTextBrowser;
    browser_->setWindowTitle(QStringLiteral("Help"));
    browser_->resize(640, 480);
  }
  const QString file = QString::fromStdString(folder_) + QStringLiteral("/%1.html").arg(contextId);
  if (QFileInfo::exists(file)) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    browser_->setHtml(QStringLiteral("<p>No help topic %1.</p>").arg(contextId));
  }
  browser_->show();
  browser_->raise();
}

bool QtHelp::OpenDocument(std::string_view pathOrAddress) {
  QString s = PathToQString(pathOrAddress);
  QUrl url = s.contains(QStringLiteral("://")) ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

bool QtHelp::StartCalculator() {
  for (const char* name : {"gnome-calculator", "galculator", "kcalc"}) {
    QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!exe.isEmpty() && QProcess::startDetached(exe, {})) return true;
  }
  QApplication::beep();
  return false;
}

bool QtHelp::StartSystemInformation() {
  for (const char* name : {"hardinfo", "gnome-system-monitor"}) {
    QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!exe.isEmpty() && QProcess::startDetached(exe, {})) return true;
  }
  return false;
}

// ------------------------------------------------------------------ clock

QtClock::QtClock() { elapsed_.start(); }

QtClock::~QtClock() {
  for (auto& [t, q] : timers_) delete q;
}

void QtClock::Attach(Timer& t) {
  auto* q = new QTimer;
  Timer* target = &t;
  QObject::connect(q, &QTimer::timeout, [target] { target->Fire(); });
  timers_[&t] = q;
  Changed(t);
}

void QtClock::Detach(Timer& t) {
  auto it = timers_.find(&t);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

void QtClock::Changed(Timer& t) {
  auto it = timers_.find(&t);
  if (it == timers_.end()) return;
  if (t.Running()) {
    it->second->start(t.Interval());
  } else {
    it->second->stop();
  }
}

}  // namespace korvi::qt

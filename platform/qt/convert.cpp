#include "platform/qt/convert.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/text.h"

namespace korvi::qt {

QColor ToQtColor(Color c, const QPalette& palette) {
  if (IsSystemColor(c)) {
    switch (SystemColorIndex(c)) {
      case 5: return palette.color(QPalette::Base);
      case 8: return palette.color(QPalette::Text);
      case 15: return palette.color(QPalette::Button);
      case 18: return palette.color(QPalette::ButtonText);
      case 13: return palette.color(QPalette::Highlight);
      case 14: return palette.color(QPalette::HighlightedText);
      case 17: return palette.color(QPalette::Disabled, QPalette::Text);
      case 16: return palette.color(QPalette::Dark);
      case 24: return palette.color(QPalette::ToolTipBase);
      case 4: return palette.color(QPalette::Window);
      case 7: return palette.color(QPalette::WindowText);
      default: return palette.color(QPalette::Window);
    }
  }
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

double TwipsPerPixel() {
  QScreen* s = QGuiApplication::primaryScreen();
  double dpi = s ? s->logicalDotsPerInch() : 96.0;
  return TwipsPerPixelForDpi(dpi);
}

int TwipsToPixels(double twips) { return ToPixels(twips, TwipsPerPixel()); }
double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel(); }

QFont ToQFont(const FontSpec& f) {
  QFont q(ToQString(f.name));
  q.setPointSizeF(f.size > 0 ? f.size : 8.0);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

FontSpec FromQFont(const QFont& f) {
  FontSpec s;
  s.name = FromQString(f.family());  // 1252 bytes, like every text of the program
  s.size = static_cast<float>(f.pointSizeF());
  s.bold = f.bold();
  s.italic = f.italic();
  s.underline = f.underline();
  return s;
}

void InstallFontSubstitutions() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Tahoma", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
}

int KeyCodeFromQt(int k) {
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return keys::F1 + (k - Qt::Key_F1);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Delete: return keys::Delete;
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_End: return keys::End;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Alt: return keys::Menu;
    default: return 0;
  }
}

int ShiftFromQt(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= shiftmask::Shift;
  if (m & Qt::ControlModifier) s |= shiftmask::Ctrl;
  if (m & Qt::AltModifier) s |= shiftmask::Alt;
  return s;
}

int ButtonFromQt(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= mousebutton::Left;
  if (b & Qt::RightButton) r |= mousebutton::Right;
  if (b & Qt::MiddleButton) r |= mousebutton::Middle;
  return r;
}

}  // namespace korvi::qt

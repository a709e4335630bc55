#pragma once
//! \brief Conversions between the neutral value types and Qt: colours
//! (0x00BBGGRR and system colours), twips and pixels, fonts, key codes.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/types.h"

class QKeyEvent;

namespace korvi::qt {

//! A colour for Qt; system colours resolve through \p palette.
QColor ToQtColor(Color c, const QPalette& palette = QPalette());
//! The Color value of a QColor (never a system colour).
Color FromQColor(const QColor& c);

//! Twips per pixel of the primary screen (1440 / logical dpi).
double TwipsPerPixel();
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

//! A QFont for a font setting: the family as named (substitutions installed
//! by InstallFontSubstitutions map "Arial" to an installed metric twin).
QFont ToQFont(const FontSpec& f);
//! The font setting of a QFont (the family as Qt names it).
FontSpec FromQFont(const QFont& f);
//! Maps Arial, Times New Roman and Courier New to the Liberation families.
void InstallFontSubstitutions();

//! The key code of a Qt key (F1 112, Enter 13, Esc 27, Del 46, letters as
//! upper-case codes); 0 for keys without one.
int KeyCodeFromQt(int qtKey);
//! The shift mask (1 Shift, 2 Ctrl, 4 Alt) of Qt modifiers.
int ShiftFromQt(Qt::KeyboardModifiers m);
//! The mouse button code (1 left, 2 right, 4 middle).
int ButtonFromQt(Qt::MouseButtons b);

}  // namespace korvi::qt

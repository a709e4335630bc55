#pragma once
//! \brief Value types shared by every window, control and table of the
//! program: colours, twips, font settings, key and mouse codes and
//! picture ids.  Toolkit-neutral; the Qt layer converts them at its edge.

#include <cmath>
#include <cstdint>
#include <string>

namespace korvi {

// ---------------------------------------------------------------- colours

//! A colour 0x00BBGGRR (red in the low byte); with the high bit set the low
//! byte is a system colour index (0x8000000F button face, 0x80000005 window
//! background, 0x80000008 window text).  Files store the same 32-bit integer.
using Color = uint32_t;

//! Red in the low byte: Rgb(255, 0, 0) == 255.
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool IsSystemColor(Color c) { return (c & 0x80000000u) != 0; }
//! The system colour index of a system colour (e.g. 15 for button face).
constexpr int SystemColorIndex(Color c) { return static_cast<int>(c & 0xFF); }

//! The same colour as the signed 32-bit value that files hold as a Long.
constexpr int32_t ColorToLong(Color c) { return static_cast<int32_t>(c); }
constexpr Color ColorFromLong(int32_t v) { return static_cast<Color>(v); }

namespace colors {
inline constexpr Color ScrollBars = 0x80000000u;
inline constexpr Color Desktop = 0x80000001u;
inline constexpr Color ActiveTitleBar = 0x80000002u;
inline constexpr Color MenuBar = 0x80000004u;
inline constexpr Color WindowBackground = 0x80000005u;
inline constexpr Color WindowFrame = 0x80000006u;
inline constexpr Color MenuText = 0x80000007u;
inline constexpr Color WindowText = 0x80000008u;
inline constexpr Color Highlight = 0x8000000Du;
inline constexpr Color HighlightText = 0x8000000Eu;
inline constexpr Color ButtonFace = 0x8000000Fu;
inline constexpr Color ButtonShadow = 0x80000010u;
inline constexpr Color GrayText = 0x80000011u;
inline constexpr Color ButtonText = 0x80000012u;
inline constexpr Color InfoBackground = 0x80000018u;

inline constexpr Color Black = Rgb(0, 0, 0);
inline constexpr Color White = Rgb(255, 255, 255);
inline constexpr Color Red = Rgb(255, 0, 0);
inline constexpr Color Green = Rgb(0, 255, 0);
inline constexpr Color Blue = Rgb(0, 0, 255);
inline constexpr Color Yellow = Rgb(255, 255, 0);
inline constexpr Color Cyan = Rgb(0, 255, 255);
inline constexpr Color Magenta = Rgb(255, 0, 255);
//! Required-field highlight.
inline constexpr Color RequiredField = Rgb(0, 255, 255);
//! Flashing highlight.
inline constexpr Color LightYellow = Rgb(255, 255, 192);
inline constexpr Color LightGreen = Rgb(192, 255, 192);
//! Table header grey (0xE0E0E0).
inline constexpr Color HeaderGrey = Rgb(224, 224, 224);
}  // namespace colors

// ---------------------------------------------------------------- twips

//! Positions and sizes of forms, controls and canvases, in twips
//! (1440 per inch; 15 per pixel at 96 dpi).
using Twips = float;
//! Grid column widths and row heights, in twips.
using GridTwips = int32_t;

inline constexpr float TwipsPerInch = 1440.0f;
inline constexpr float TwipsPerPoint = 20.0f;
//! Twips per pixel of a 96-dpi screen.
inline constexpr float DefaultTwipsPerPixel = 15.0f;

//! Rounds half to even, the rounding of every twips/pixel conversion.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

//! Pixels along one axis for \p twips at \p twipsPerPixel, rounded half to even.
inline int ToPixels(double twips, double twipsPerPixel = DefaultTwipsPerPixel) {
  if (twipsPerPixel <= 0) return 0;
  double p = twips / twipsPerPixel;
  // Exact ties round to even; a tiny tolerance keeps 7.5 from becoming 7.4999.
  double fl = std::floor(p);
  double frac = p - fl;
  if (std::fabs(frac - 0.5) < 1e-9) {
    return static_cast<int>(std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0);
  }
  return static_cast<int>(std::floor(p + 0.5));
}

//! Twips along one axis for \p pixels.
inline float ToTwips(double pixels, double twipsPerPixel = DefaultTwipsPerPixel) {
  return static_cast<float>(pixels * twipsPerPixel);
}

//! Twips per pixel of a screen with \p dpi logical dots per inch.
inline double TwipsPerPixelForDpi(double dpi) { return dpi > 0 ? 1440.0 / dpi : DefaultTwipsPerPixel; }

// ---------------------------------------------------------------- fonts

//! A font setting as the program's files hold it.  The name is kept as read
//! ("Arial"); the Qt layer substitutes installed families without writing
//! the resolved name back.
struct FontSpec {
  std::string name = "Arial";
  float size = 8.0f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const FontSpec&) const = default;
};

// ---------------------------------------------------------------- keys, mouse

//! Key codes of the key events (the values window logic compares against).
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Key0 = 48;  // '0'..'9' are 48..57
inline constexpr int KeyA = 65;  // 'A'..'Z' are 65..90
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
}  // namespace keys

//! Shift-state mask of key and mouse events.
namespace shiftmask {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shiftmask

//! Mouse buttons of mouse events; x and y are twips of the control.
namespace mousebutton {
inline constexpr int None = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace mousebutton

//! Mouse pointer kinds of Screen::SetMousePointer and controls.
namespace pointer {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Cross = 2;
inline constexpr int IBeam = 3;
inline constexpr int SizeAll = 5;
inline constexpr int SizeNESW = 6;
inline constexpr int SizeNS = 7;
inline constexpr int SizeNWSE = 8;
inline constexpr int SizeWE = 9;
inline constexpr int UpArrow = 10;
inline constexpr int Hourglass = 11;
inline constexpr int NoDrop = 12;
inline constexpr int ArrowHourglass = 13;
inline constexpr int ArrowQuestion = 14;
inline constexpr int Custom = 99;
}  // namespace pointer

// ---------------------------------------------------------------- pictures

//! A numeric picture resource id (junction icons, status pictures, combo
//! arrows, equation pictures).  0 means no picture.
using PictureId = int32_t;
inline constexpr PictureId NoPicture = 0;

//! Errors of the control layer carry the number the callers test.
namespace ctlerr {
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DuplicateKey = 35602;
inline constexpr int KeyNotFound = 35601;
inline constexpr int DialogCancelled = 32755;
}  // namespace ctlerr

}  // namespace korvi

#pragma once
//! \class korvi::ReferencePressureForm
//! \brief The "Reference Pressure Needed" window as form state: the grid of
//! junctions whose areas lack a reference pressure ("Jct", "Name",
//! "Pressure<CR>Not Defined"), the explanatory text chosen by the two flags
//! (a system curve point, or after special junction states changed), an OK
//! button, and the text measures the grid is sized with.
//!
//! The reference pressure check (reference_pressure.h) fills it and shows it
//! modally through ReferencePressureWindow; a Qt view mirrors the grid on
//! screen, and tests drive it headless.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/grid.h"

namespace korvi {

//! The window as the reference pressure check sees it.
class ReferencePressureWindow {
 public:
  virtual ~ReferencePressureWindow() = default;
  //! The grid GRD_PressuresNotDefined.
  virtual Grid& PressuresGrid() = 0;
  //! Text measures of the window's font [twips].
  virtual float TextWidth(const std::string& text) const = 0;
  virtual float TextHeight(const std::string& text) const = 0;
  virtual void SetIsSystemCurve(bool value) = 0;
  virtual void SetIsAfterSpecialJctChange(bool value) = 0;
  //! Shows the window modally, owned by the main window; returns when the
  //! user closed it.
  virtual void ShowModal() = 0;
};

class ReferencePressureForm : public ReferencePressureWindow {
 public:
  static constexpr const char* kCaption = "Reference Pressure Needed";

  ReferencePressureForm();

  Grid& PressuresGrid() override { return grid_; }
  const Grid& PressuresGrid() const { return grid_; }
  //! Measures of the window font (8 pt sans serif): 90 twips per character
  //! and 195 twips per line, unless a view supplies its own.
  float TextWidth(const std::string& text) const override;
  float TextHeight(const std::string& text) const override;
  void SetIsSystemCurve(bool value) override { isSystemCurve_ = value; }
  void SetIsAfterSpecialJctChange(bool value) override { isAfterSpecialJctChange_ = value; }
  bool IsSystemCurve() const { return isSystemCurve_; }
  bool IsAfterSpecialJctChange() const { return isAfterSpecialJctChange_; }
  //! The explanatory text above the grid.
  std::string Explanation() const;
  void ShowModal() override;
  //! The OK button: the window closes.
  void ClickOK() { visible_ = false; }
  bool Visible() const { return visible_; }
  int ShowCount() const { return showCount_; }

  //! The view's text measures and its modal loop; unset measures use the
  //! fixed ones, an unset loop returns at once (headless).
  std::function<float(const std::string&)> MeasureWidth, MeasureHeight;
  std::function<void(ReferencePressureForm&)> RunModal;

 private:
  Grid grid_;
  bool isSystemCurve_ = false;
  bool isAfterSpecialJctChange_ = false;
  bool visible_ = false;
  int showCount_ = 0;
};

}  // namespace korvi

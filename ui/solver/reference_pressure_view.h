#pragma once
//! \class korvi::ReferencePressureView
//! \brief The Qt face of the "Reference Pressure Needed" window: the
//! explanation, the grid of junctions (a QtGrid over the form's grid) and
//! OK.  All state is in ReferencePressureForm; the view measures text with
//! its own font and runs the modal loop when the check shows the window.

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvi {

class ReferencePressureForm;
namespace qt {
class QtGrid;
}

class ReferencePressureView : public QDialog {
  Q_OBJECT
 public:
  ReferencePressureView(ReferencePressureForm& form, QWidget* owner = nullptr);

  //! Refills the explanation and the grid from the form.
  void Refresh();
  QPushButton* OkButton() const { return ok_; }
  qt::QtGrid* GridView() const { return grid_; }

  //! Makes \p form show itself through a modal view owned by \p owner.
  static void Attach(ReferencePressureForm& form, QWidget* owner);

 private:
  ReferencePressureForm& form_;
  QLabel* text_ = nullptr;
  qt::QtGrid* grid_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace korvi

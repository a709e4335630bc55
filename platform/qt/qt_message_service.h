#pragma once
//! \class korvi::qt::QtMessageService
//! \brief The message service on QMessageBox: buttons and icon from the
//! style flags, the title the caller gives (the application title), a Help
//! button that opens its topic while the box stays up.

#include <QMessageBox>

#include <functional>
#include <memory>

#include "platform/message_service.h"

class QWidget;

namespace korvi::qt {

class QtMessageService : public MessageService {
 public:
  //! \p parent owns the boxes (may be null); \p showHelp opens a help topic.
  explicit QtMessageService(QWidget* parent = nullptr, std::function<void(int)> showHelp = {});

  int Box(std::string_view text, int style, std::string_view title, int helpContext) override;
  void Beep() override;
  void SetDefaultPointer() override;

  void SetParent(QWidget* parent) { parent_ = parent; }
  void SetHelpHandler(std::function<void(int)> showHelp) { showHelp_ = std::move(showHelp); }

  //! Builds the box that Box() runs, for inspection; the result of a pressed
  //! button is ResultOf(box).
  std::unique_ptr<QMessageBox> BuildBox(std::string_view text, int style, std::string_view title,
                                        int helpContext);
  //! The msg::Result* value of the button that closed \p box (Cancel when
  //! none did, as when the close box is used).
  static int ResultOf(const QMessageBox& box);

 private:
  QWidget* parent_ = nullptr;
  std::function<void(int)> showHelp_;
};

}  // namespace korvi::qt

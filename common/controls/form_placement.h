#pragma once
//! \file
//! \brief Placing a window relative to the main window, another window or
//! the screen; unloading windows; finding a loaded window by caption; and
//! telling whether a development build runs.  Positions are twips; only the
//! left and top change, never the size.

#include <memory>
#include <span>
#include <string_view>

#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

//! Centres \p form on \p mainWindow and keeps it on the screen: left/top
//! below 0 become 0, then a right or bottom edge beyond the screen is pulled
//! back (so a form larger than the screen ends with a negative left or top).
void CenterFormOnMainWindow(Form& form, const Form& mainWindow, const Screen& screen);
//! The name the property windows call.
inline void CenterForm(Form& form, const Form& mainWindow, const Screen& screen) {
  CenterFormOnMainWindow(form, mainWindow, screen);
}
//! Places a dialog centred across the main window with its middle at one
//! third of the main window's height, kept on the screen and inside the main
//! window's top and bottom.  A dialog at least as tall as the main window, or
//! \p alwaysCenterOwner, is centred instead.
void PlaceDialogOnMainWindow(Form& dialog, const Form& mainWindow, const Screen& screen, bool alwaysCenterOwner);
//! Centres \p form on \p owner without keeping it on the screen.
void CenterFormOnForm(const Form& owner, Form& form);

//! Unloads the form and clears the reference; an empty reference or a
//! failing unload is ignored.
void UnloadForm(Form*& form);
template <typename F>
void UnloadForm(std::unique_ptr<F>& form) {
  if (!form) return;
  Form* raw = form.get();
  UnloadForm(raw);
  form.reset();
}
//! When the dialog reports Cancelled (or keeps no such flag, or the
//! reference is empty): unloads it, clears the reference and returns true;
//! otherwise false.
bool UnloadFormIfCancelled(Form*& dialog);
template <typename F>
bool UnloadFormIfCancelled(std::unique_ptr<F>& dialog) {
  if (!dialog) return true;
  Form* raw = dialog.get();
  if (!UnloadFormIfCancelled(raw)) return false;
  dialog.reset();
  return true;
}

//! True when one of \p forms is loaded with exactly this caption.
bool IsFormWithCaptionLoaded(std::string_view caption, std::span<const Form* const> forms);

//! True in a development run: the environment variable KORVI_DEVELOPMENT is
//! set to a value other than "" and "0" (start-up then turns error trapping
//! off).  \p env reads a variable (defaults to the process environment).
bool IsRunningInIDE(const char* (*env)(const char*) = nullptr);

}  // namespace korvi

#include "common/controls/form_placement.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace korvi {

void CenterFormOnMainWindow(Form& form, const Form& main, const Screen& screen) {
  Twips left = main.Left() + (main.Width() - form.Width()) / 2;
  Twips top = main.Top() + (main.Height() - form.Height()) / 2;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left + form.Width() > screen.Width()) left = screen.Width() - form.Width();
  if (top + form.Height() > screen.Height()) top = screen.Height() - form.Height();
  form.Move(left, top);
}

void PlaceDialogOnMainWindow(Form& dialog, const Form& main, const Screen& screen, bool alwaysCenterOwner) {
  if (dialog.Height() >= main.Height() || alwaysCenterOwner) {
    CenterFormOnMainWindow(dialog, main, screen);
    return;
  }
  Twips left = main.Left() + (main.Width() - dialog.Width()) / 2;
  Twips top = main.Top() + main.Height() / 3 - dialog.Height() / 2;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (top < main.Top()) top = static_cast<Twips>(std::nearbyint(main.Top()));
  if (left + dialog.Width() > screen.Width()) left = screen.Width() - dialog.Width();
  if (top + dialog.Height() > screen.Height()) top = screen.Height() - dialog.Height();
  if (top + dialog.Height() > main.Top() + main.Height()) top = main.Top() + main.Height() - dialog.Height();
  dialog.Move(left, top);
}

void CenterFormOnForm(const Form& owner, Form& form) {
  form.Move(owner.Left() + owner.Width() / 2 - form.Width() / 2, owner.Top() + owner.Height() / 2 - form.Height() / 2);
}

void UnloadForm(Form*& form) {
  if (form) {
    try {
      form->Unload();
    } catch (...) {
      // A window that fails to unload is released all the same.
    }
  }
  form = nullptr;
}

bool UnloadFormIfCancelled(Form*& dialog) {
  // No dialog has no Cancelled to read: that counts as cancelled, so the
  // caller stops instead of reading results from nothing.
  if (!dialog) return true;
  std::optional<bool> cancelled;
  try {
    cancelled = dialog->CancelledFlag();
  } catch (...) {
    cancelled.reset();
  }
  if (cancelled.has_value() && !*cancelled) return false;
  UnloadForm(dialog);
  return true;
}

bool IsFormWithCaptionLoaded(std::string_view caption, std::span<const Form* const> forms) {
  for (const Form* f : forms) {
    if (f && f->Loaded() && f->Caption() == caption) return true;
  }
  return false;
}

bool IsRunningInIDE(const char* (*env)(const char*)) {
  const char* v = env ? env("KORVI_DEVELOPMENT") : std::getenv("KORVI_DEVELOPMENT");
  return v && *v && std::strcmp(v, "0") != 0;
}

}  // namespace korvi

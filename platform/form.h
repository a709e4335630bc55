#pragma once
//! \brief A window of the program as a toolkit-neutral object: its caption,
//! geometry in twips, controls in form order and its life cycle (load, show
//! modal or modeless, hide, unload) with the events window logic overrides.
//! A Qt host (platform/qt/form_host.h) builds and binds widgets for it; the
//! headless runner (platform/headless/scripted_runner.h) plays the user in
//! tests.
//!
//! Rules: Load runs OnLoad once; a modal Show returns when the form is
//! hidden or unloaded; results and the cancelled flag stay readable after
//! Hide; Unload clears the contents of the controls; nothing reloads a form
//! implicitly.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/types.h"

namespace korvi {

class FormRunner;

//! Why a form is being unloaded.
namespace unloadmode {
inline constexpr int CloseBox = 0;
inline constexpr int Code = 1;
inline constexpr int WindowsClosing = 2;
inline constexpr int TaskManager = 3;
inline constexpr int MainWindowClosing = 4;
}  // namespace unloadmode

//! What changed, for the host that shows the form.
enum class FormChange { Caption, Geometry, Shown, Hidden, Unloaded, Focus, Destroyed };

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  //! The form's class name ("PipeForm"): scripts and hosts look it up by it.
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  int HelpContextId() const { return helpContextId_; }
  void SetHelpContextId(int id) { helpContextId_ = id; }
  //! Key events reach OnKeyDown before the focused control.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c) { backColor_ = c; }
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f) { font_ = f; }

  // Geometry in twips (outer window).
  Twips Left() const { return left_; }
  Twips Top() const { return top_; }
  Twips Width() const { return width_; }
  Twips Height() const { return height_; }
  //! Moves the window; a negative width or height keeps the current size.
  void Move(Twips left, Twips top, Twips width = -1, Twips height = -1);
  void SetLeft(Twips v) { Move(v, top_); }
  void SetTop(Twips v) { Move(left_, v); }
  void SetWidth(Twips v) { Move(left_, top_, v, height_); }
  void SetHeight(Twips v) { Move(left_, top_, width_, v); }
  //! The client area, in twips.
  Twips ScaleWidth() const { return scaleWidth_ >= 0 ? scaleWidth_ : width_; }
  Twips ScaleHeight() const { return scaleHeight_ >= 0 ? scaleHeight_ : height_; }
  //! Shown inside the main window's MDI area (the primary windows).
  bool MdiChild() const { return mdiChild_; }
  void SetMdiChild(bool v) { mdiChild_ = v; }
  //! 0 normal, 1 minimised, 2 maximised.
  int WindowState() const { return windowState_; }
  void SetWindowState(int s);

  //! Registers a control (in form order) and returns it.
  template <typename C>
  C& Add(C& control) {
    AddControl(control);
    return control;
  }
  void AddControl(Control& control);
  //! Forgets a control (a control calls it when it is destroyed).
  void RemoveControl(Control* control);
  //! Controls in form order.
  const std::vector<Control*>& Controls() const { return controls_; }
  //! The control named \p name (and \p index for array elements), or null.
  Control* FindControl(const std::string& name, int index = -1) const;

  // ---- life cycle
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  //! True while shown modally.
  bool Modal() const { return modal_; }
  //! Runs OnLoad the first time; does nothing on a loaded form.
  void Load();
  //! Loads the form if needed and shows it.  Modal: runs the form through
  //! the runner and returns when it is hidden or unloaded (no runner is a
  //! logic error).  Modeless: shows it and returns at once.
  void Show(bool modal = false, Form* owner = nullptr);
  //! Hides the form; ends a modal show.  The form stays loaded.
  void Hide();
  //! Unloads the form with mode 1 (code).  Returns false when OnQueryUnload
  //! or OnUnload cancelled.  Unloading an unloaded form does nothing.
  bool Unload() { return UnloadWithMode(unloadmode::Code); }
  bool UnloadWithMode(int mode);
  //! The close box: unloads with mode 0.
  bool UserClose() { return UnloadWithMode(unloadmode::CloseBox); }

  //! Whether the user cancelled the dialog; nullopt when the form keeps no
  //! such flag (callers that unload cancelled dialogs count that as cancelled).
  virtual std::optional<bool> CancelledFlag() const { return std::nullopt; }

  // ---- focus and keys
  Control* ActiveControl() const { return focus_; }
  //! Moves the focus (the controls call it from SetFocus).
  void MoveFocusTo(Control* control);
  //! A key pressed on the form: OnKeyDown first when KeyPreview is on (it
  //! may swallow the key by setting it to 0); then Enter presses the Default
  //! button and Esc the Cancel button.  Returns the key after the handlers.
  //! \p previewed: the view already ran PreviewKey for this key.
  int UserKeyDown(int key, int shift, bool previewed = false);
  //! A key pressed in one of the form's controls, before the control sees
  //! it: OnKeyDown when KeyPreview is on.  Returns the key (0: swallowed).
  int PreviewKey(int key, int shift);

  // ---- view notifications the host calls
  void UserActivate();
  void UserDeactivate();
  //! The host reports a new outer size and client size (twips); OnResize runs.
  void UserResize(Twips width, Twips height, Twips scaleWidth = -1, Twips scaleHeight = -1);

  //! The runner used by Show (set by whoever creates the form).
  FormRunner* Runner() const { return runner_; }
  void SetRunner(FormRunner* runner) { runner_ = runner; }
  Form* Owner() const { return owner_; }

  using ViewObserver = std::function<void(Form&, FormChange)>;
  void SetViewObserver(ViewObserver o) { observer_ = std::move(o); }

 protected:
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnResize() {}
  virtual void OnKeyDown(int& /*key*/, int /*shift*/) {}
  virtual void OnQueryUnload(bool& /*cancel*/, int /*mode*/) {}
  virtual void OnUnload(bool& /*cancel*/) {}

 private:
  void Notify(FormChange c) {
    if (observer_) observer_(*this, c);
  }
  std::string name_;
  std::string caption_;
  int helpContextId_ = 0;
  bool keyPreview_ = false;
  Color backColor_ = colors::ButtonFace;
  FontSpec font_;
  Twips left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  Twips scaleWidth_ = -1, scaleHeight_ = -1;
  int windowState_ = 0;
  bool mdiChild_ = false;
  std::vector<Control*> controls_;
  Control* focus_ = nullptr;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool loading_ = false;
  FormRunner* runner_ = nullptr;
  Form* owner_ = nullptr;
  ViewObserver observer_;
};

}  // namespace korvi

#pragma once
//! \brief Headless services for tests and batch runs: an in-memory
//! clipboard, a fixed screen, scripted file/colour/font/folder dialogs and a
//! help service that records its calls.

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"

namespace korvi {

class MemoryClipboard : public Clipboard {
 public:
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override {
    text_ = std::string(text);
    picture_.reset();
  }
  void SetPicture(const ClipboardPicture& picture) override {
    picture_ = picture;
    text_.clear();
  }
  void Clear() override {
    text_.clear();
    picture_.reset();
  }
  const std::optional<ClipboardPicture>& Picture() const { return picture_; }

 private:
  std::string text_;
  std::optional<ClipboardPicture> picture_;
};

//! A 1280 x 1024 pixel screen at 15 twips per pixel, 330-twip captions,
//! 500 ms double clicks.  Controls are placed at their form position
//! (form left/top + control left/top) for ControlToScreen.
class HeadlessScreen : public Screen {
 public:
  double TwipsPerPixelX() const override { return tppX; }
  double TwipsPerPixelY() const override { return tppY; }
  Twips Width() const override { return static_cast<Twips>(widthPx * tppX); }
  Twips Height() const override { return static_cast<Twips>(heightPx * tppY); }
  Twips CaptionHeight() const override { return 330; }
  int DoubleClickTimeMs() const override { return 500; }
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int kind) override {
    pointer_ = kind;
    pointerHistory.push_back(kind);
  }
  void CursorPosition(int& x, int& y) const override {
    x = cursorX;
    y = cursorY;
  }
  void SetCursorPosition(int x, int y) override {
    cursorX = x;
    cursorY = y;
  }
  bool ControlToScreen(const Control& control, int& x, int& y) const override;

  double tppX = 15, tppY = 15;
  int widthPx = 1280, heightPx = 1024;
  int cursorX = 0, cursorY = 0;
  std::vector<int> pointerHistory;

 private:
  int pointer_ = 0;
};

//! Plays queued answers to the common dialogs.  A dialog without a queued
//! answer throws (naming the dialog and its title), so no test can hang;
//! nullopt answers play Cancel.  Requests are recorded.
class ScriptedDialogs : public FileDialogs {
 public:
  void QueueFile(std::optional<FileChoice> answer) { files_.push_back(std::move(answer)); }
  void QueueColor(std::optional<Color> answer) { colors_.push_back(answer); }
  void QueueFont(std::optional<FontSpec> answer) { fonts_.push_back(std::move(answer)); }
  void QueueFolder(std::optional<std::string> answer) { folders_.push_back(std::move(answer)); }

  std::optional<FileChoice> Open(const FileRequest& request) override;
  std::optional<FileChoice> Save(const FileRequest& request) override;
  std::optional<Color> ChooseColor(Color initial) override;
  std::optional<FontSpec> ChooseFont(const FontSpec& initial, float minSize, float maxSize) override;
  std::optional<std::string> BrowseFolder(std::string_view title, std::string_view start) override;

  std::vector<FileRequest> fileRequests;
  std::vector<std::string> folderStarts;
  bool AllAnswered() const { return files_.empty() && colors_.empty() && fonts_.empty() && folders_.empty(); }

 private:
  std::deque<std::optional<FileChoice>> files_;
  std::deque<std::optional<Color>> colors_;
  std::deque<std::optional<FontSpec>> fonts_;
  std::deque<std::optional<std::string>> folders_;
};

//! Records every help and outside-program call.
class RecordingHelp : public Help {
 public:
  void ShowTopic(int contextId) override { topics.push_back(contextId); }
  void ShowContents() override { ++contentsShown; }
  bool OpenDocument(std::string_view path) override {
    documents.emplace_back(path);
    return openSucceeds;
  }
  bool StartCalculator() override {
    ++calculatorStarts;
    return true;
  }
  bool StartSystemInformation() override {
    ++systemInformationStarts;
    return systemInformationAvailable;
  }

  std::vector<int> topics;
  int contentsShown = 0;
  std::vector<std::string> documents;
  bool openSucceeds = true;
  int calculatorStarts = 0;
  int systemInformationStarts = 0;
  bool systemInformationAvailable = false;
};

}  // namespace korvi

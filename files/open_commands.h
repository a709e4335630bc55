#pragma once
//! \file open_commands.h
//! \brief The File commands over the model file: Save, Save As, the
//! question whether to save changes, Open (into a fresh model, so a file
//! that does not load leaves the open model as it was) and the automatic
//! save into a recovery file beside the model.

#include <functional>
#include <optional>
#include <string>

#include "files/model_file.h"

namespace korvi {

struct AppContext;

//! The program around the model files: the open model, a fresh model to
//! read a file into, and the file dialog.
class ModelHost {
 public:
  virtual ~ModelHost() = default;
  //! The open model.
  virtual ModelFileParts& OpenModel() = 0;
  //! A freshly initialised model (project objects set up, base scenario
  //! alone) that a file is read into; the open model is not touched.
  virtual ModelFileParts& NewScratchModel() = 0;
  //! The scratch model becomes the open model (the previous one released).
  virtual void AdoptScratchModel() = 0;
  //! The scratch model is released.
  virtual void DiscardScratchModel() = 0;
  //! After a model was opened: captions, labels, workspace, recent files.
  virtual void AfterOpen() {}
  //! The Save As dialog ("Save As", filter "QEB Korvi (*.krv)|*.krv",
  //! default extension "krv", help context 574) starting at \p fileName;
  //! the chosen full path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseSaveAsPath(const std::string& fileName) {
    (void)fileName;
    return std::nullopt;
  }
  //! The recent-file list takes \p path (and writes it to the settings).
  virtual void AddToRecentFiles(const std::string& path) { (void)path; }
};

//! File > Save: Save As for an untitled model; \p result -1 when the Save
//! As dialog was cancelled.  True when the file was written.
bool SaveModelFile(AppContext& app, ModelHost& host, int16_t& result);
//! File > Save As: no backup copies of either file; \p result -1 when
//! cancelled.  True when the file was written; on a failed write the
//! naming state stays as it was.
bool SaveModelFileAs(AppContext& app, ModelHost& host, int16_t& result);

//! Before the open model is discarded: when it has unsaved changes, asks
//! "Save changes to '<title>'?" (Yes, No, Cancel).  False when the command
//! is to stop (Cancel, a cancelled Save As, or a save that failed).
bool QuerySaveChanges(AppContext& app, ModelHost& host);

//! Opens \p path: reads it into a fresh model; on success that model
//! becomes the open one with the new naming state and true is returned.
//! A file that does not load (missing, empty, not a model file, a folder, a
//! later version refused, a damaged section) gives one message naming the
//! file and why, and the open model and its naming state stay as they were.
bool OpenModelFile(AppContext& app, ModelHost& host, const std::string& path);

//! The file name part of a path (after the last "/" or "\").
std::string ModelTitleFromPath(const std::string& path);

//! The recovery file of the automatic save for \p modelPath: beside the
//! model, its name with ".autosave" added ("m.krv.autosave"); for an
//! untitled model "Untitled.krv.autosave" in \p fallbackFolder.
std::string AutoSaveRecoveryPath(const std::string& modelPath, const std::string& fallbackFolder);

//! The automatic save: writes the model into its recovery file, never the
//! user's model file, never a dialog, no backup copies; ModelSaved is not
//! changed.  False (and nothing shown) when it could not be written.
bool WriteAutoSaveRecovery(ModelFileParts& model, const std::string& fallbackFolder);

}  // namespace korvi

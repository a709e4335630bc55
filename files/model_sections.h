#pragma once
//! \file model_sections.h
//! \brief The sections of a model file that the model file writer and reader
//! hand to others: the six preference sections (toolbox, workspace,
//! parameter, unit, Model Data, font) and the sections of the subsystems
//! around the model (annotations, bookmarks, groups, graph sets, goal seek
//! and control, the optimization lists and constraint sets).
//!
//! Each is reached through ModelSection.  Until the subsystem that owns a
//! section provides its own reader and writer, StoredModelSection keeps the
//! section's body lines as the file holds them, so a model is written back
//! exactly as it was read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/files/text_file.h"

namespace korvi {

//! One section of the model file as its owner reads and writes it.
class ModelSection {
 public:
  virtual ~ModelSection() = default;
  //! The header line ("[GROUPS]").
  virtual const std::string& Header() const = 0;
  //! True when the section is written at all (annotations, bookmarks and
  //! groups only when there are some).
  virtual bool Present() const = 0;
  //! Appends the body lines (no header), each ended by CR LF.
  virtual void WriteBody(std::string& out) const = 0;
  //! Reads the body of the section whose header the file has just passed;
  //! empty text on success, else what went wrong.
  virtual std::string ReadBody(TextInputFile& file) = 0;
  //! The section was not in the file: the owner's defaults (or nothing).
  virtual void SetMissing() = 0;
};

//! A section kept as its body lines: everything after the header up to the
//! next line that starts with "[" or the end of the file, without the
//! trailing separator lines (" " or "") that belong to the next section.
class StoredModelSection : public ModelSection {
 public:
  //! \p alwaysWritten: the section is written even when it holds nothing.
  StoredModelSection(std::string header, bool alwaysWritten) : header_(std::move(header)), always_(alwaysWritten) {}
  const std::string& Header() const override { return header_; }
  bool Present() const override { return always_ || present_; }
  void WriteBody(std::string& out) const override;
  std::string ReadBody(TextInputFile& file) override;
  void SetMissing() override {
    lines_.clear();
    present_ = false;
  }
  //! The body lines; setting them marks the section present.
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    present_ = true;
  }

 private:
  std::string header_;
  bool always_;
  bool present_ = false;
  std::vector<std::string> lines_;
};

//! Reads the body lines of a section whose header the file has just
//! passed, as StoredModelSection keeps them.
std::vector<std::string> ReadSectionBodyLines(TextInputFile& file);

//! The model's sections that other subsystems own, in the order the model
//! file holds them.
struct ModelSectionSet {
  ModelSectionSet();
  //! Preference sections: toolbox, workspace, parameter, unit, Model Data
  //! (headers from the database header table, numbers 6, 5, 7, 8, 9) and
  //! "[FONT PREFERENCES]".
  std::unique_ptr<ModelSection> Toolbox, Workspace, Parameter, Unit, ModelData, Font;
  //! "[ANNOTATIONS]", "[BOOKMARKS]", "[GROUPS]" (each only when present),
  //! "[GRAPH SETS]" and "[GSC DATA]" (always).
  std::unique_ptr<ModelSection> Annotations, Bookmarks, Groups, GraphSets, GscData;
  //! The optimization lists and their constraint sets, in file order:
  //! pipe size ranges, pipe constraint sets, control valve lists and sets,
  //! compressor lists and sets, junction lists and sets.
  std::vector<std::unique_ptr<ModelSection>> Optimization;

  //! The six preference sections in file order.
  std::vector<ModelSection*> PreferenceSections() const;
  //! The five sections of rows annotations .. goal seek, in file order.
  std::vector<ModelSection*> SubsystemSections() const;
};

}  // namespace korvi

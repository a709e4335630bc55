#include "files/model_sections.h"

#include "files/databases/database_object.h"

namespace korvi {

std::vector<std::string> ReadSectionBodyLines(TextInputFile& file) {
  std::vector<std::string> lines;
  while (!file.AtEnd()) {
    const int64_t at = file.Position();
    std::string line = file.ReadLine();
    if (!line.empty() && line[0] == '[') {
      file.Seek(at);
      break;
    }
    lines.push_back(std::move(line));
  }
  while (!lines.empty() && (lines.back().empty() || lines.back() == " ")) lines.pop_back();
  return lines;
}

void StoredModelSection::WriteBody(std::string& out) const {
  for (const std::string& l : lines_) {
    out += l;
    out += "\r\n";
  }
}

std::string StoredModelSection::ReadBody(TextInputFile& file) {
  SetLines(ReadSectionBodyLines(file));
  return {};
}

ModelSectionSet::ModelSectionSet() {
  auto pref = [](int16_t n) { return std::make_unique<StoredModelSection>(CDatabaseObject::GetDBSectionHeader(n), true); };
  Toolbox = pref(6);
  Workspace = pref(5);
  Parameter = pref(7);
  Unit = pref(8);
  ModelData = pref(9);
  Font = std::make_unique<StoredModelSection>("[FONT PREFERENCES]", true);
  Annotations = std::make_unique<StoredModelSection>("[ANNOTATIONS]", false);
  Bookmarks = std::make_unique<StoredModelSection>("[BOOKMARKS]", false);
  Groups = std::make_unique<StoredModelSection>("[GROUPS]", false);
  GraphSets = std::make_unique<StoredModelSection>("[GRAPH SETS]", true);
  GscData = std::make_unique<StoredModelSection>("[GSC DATA]", true);
  for (const char* h : {"[PIPE SIZE RANGES]", "[PIPE CONSTRAINT SETS]", "[CONTROL VALVE LISTS]",
                        "[CONTROL VALVE CONSTRAINT SETS]", "[COMPRESSOR LISTS]", "[COMPRESSOR CONSTRAINT SETS]",
                        "[JUNCTION LISTS]", "[JUNCTION CONSTRAINT SETS]"})
    Optimization.push_back(std::make_unique<StoredModelSection>(h, false));
}

std::vector<ModelSection*> ModelSectionSet::PreferenceSections() const {
  return {Toolbox.get(), Workspace.get(), Parameter.get(), Unit.get(), ModelData.get(), Font.get()};
}

std::vector<ModelSection*> ModelSectionSet::SubsystemSections() const {
  return {Annotations.get(), Bookmarks.get(), Groups.get(), GraphSets.get(), GscData.get()};
}

}  // namespace korvi

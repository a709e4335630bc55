#include "files/preferences/model_preference_sections.h"

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "files/model_sections.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

const StoredModelSection* Stored(const std::unique_ptr<ModelSection>& s) {
  return dynamic_cast<const StoredModelSection*>(s.get());
}

//! The section's key table; false when the model file had no such section.
bool Keys(const std::unique_ptr<ModelSection>& section, KeyedTextReader& keys) {
  const StoredModelSection* s = Stored(section);
  if (s == nullptr || s->Lines().empty()) return false;
  std::string text = section->Header() + "\r\n";
  for (const std::string& l : s->Lines()) text += l + "\r\n";
  TextInputFile file;
  file.OpenText(text);
  int32_t count = 0;
  keys.ReadSectionVariables(file, section->Header(), count);
  return true;
}

void Put(std::unique_ptr<ModelSection>& section, std::vector<std::string> lines) {
  if (auto* s = dynamic_cast<StoredModelSection*>(section.get())) s->SetLines(std::move(lines));
}

std::string Missing(const std::unique_ptr<ModelSection>& section) {
  return "Can't find " + section->Header() + " heading";
}

}  // namespace

std::vector<std::string> ReadModelPreferenceSections(const ModelSectionSet& sections, ModelPreferenceRecords& r,
                                                     float fileVersion) {
  std::vector<std::string> errors;
  KeyedTextReader keys;
  std::string err;
  if (r.Toolbox && r.App && fileVersion != 2.0f) {
    if (Keys(sections.Toolbox, keys)) {
      ParseToolboxPreferences(keys, *r.Toolbox, *r.App, err);
      if (!err.empty()) errors.push_back(err);
    } else {
      errors.push_back(Missing(sections.Toolbox));
    }
    if (fileVersion < 3.0f) *r.Toolbox = LoadToolboxPrefDefaults();
    else if (fileVersion < 4.0f) InsertReliefValveTool(*r.Toolbox);
  }
  if (r.Workspace) {
    if (Keys(sections.Workspace, keys)) {
      ParseWorkspacePreferences(keys, *r.Workspace, err);
      ParseWorkspaceSymbolPreferences(keys, *r.Workspace, err);
    } else {
      errors.push_back(Missing(sections.Workspace));
      LoadWorkspacePrefDefaults(*r.Workspace, r.WorkspaceFont);
    }
    if (r.WorkspaceRead) r.WorkspaceRead(*r.Workspace);
  }
  if (r.Params && r.Units) {
    if (Keys(sections.Parameter, keys)) {
      ParseParameterPreferences(keys, *r.Params, err);
      if (!err.empty()) {
        errors.push_back(err);
        LoadParamPrefDefaults(*r.Params, *r.Units);
      }
    } else {
      errors.push_back(Missing(sections.Parameter));
      LoadParamPrefDefaults(*r.Params, *r.Units);
    }
  }
  if (r.Units) {
    if (Keys(sections.Unit, keys)) {
      ParseUnitPreferences(keys, *r.Units, err);
    } else {
      errors.push_back(Missing(sections.Unit));
      SetPreferredUnitsToSystemDefaults(*r.Units);
    }
    MakePreferredUnitsAvailable(*r.Units);
  }
  if (r.ModelData) {
    if (Keys(sections.ModelData, keys)) {
      ParseModelDataPreferences(keys, *r.ModelData, err);
      if (fileVersion == 2.0f) LoadMDDefaults(*r.ModelData, r.ModelDataListDefaults);
    } else {
      errors.push_back(Missing(sections.ModelData));
      LoadMDDefaults(*r.ModelData, r.ModelDataListDefaults);
    }
  }
  if (r.Font) {
    if (Keys(sections.Font, keys)) ParseFontPreferences(keys, *r.Font, err);
    else errors.push_back("Can't find [Font Preferences] heading");
  }
  return errors;
}

void WriteModelPreferenceSections(ModelSectionSet& sections, const ModelPreferenceRecords& r) {
  if (r.Toolbox) Put(sections.Toolbox, WriteToolboxPreferences(*r.Toolbox));
  if (r.Workspace) Put(sections.Workspace, BuildWorkspacePreferenceLines(*r.Workspace));
  if (r.Params) Put(sections.Parameter, BuildParameterPreferenceLines(*r.Params));
  if (r.Units) Put(sections.Unit, BuildUnitPreferenceLines(*r.Units));
  if (r.ModelData) Put(sections.ModelData, BuildModelDataPreferenceLines(*r.ModelData));
  if (r.Font) Put(sections.Font, BuildFontPreferenceLines(*r.Font));
}

}  // namespace korvi

#include "model/pipe_library/windows/material_entry_commands.h"

#include "common/text/display_text.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/database_source_types.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_library_services.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/entry_controls.h"
#include "model/pipe_library/windows/mat_name_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipe_library/windows/material_tree_view.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

//! One entry command with its dialog, loaded at the start and unloaded at
//! the end whatever the user chose.
class EntryCommand {
 public:
  EntryCommand(MaterialEditForm& form, const MaterialEntryContext& ctx)
      : form_(form),
        ctx_(ctx),
        library_(form.Library()),
        dialog_(library_, ctx.Units, ctx.Converter, ctx.Prefs, ctx.Platform, ctx.AppTitle) {
    dialog_.SetRunner(ctx.Platform.runner);
    dialog_.Load();
  }
  ~EntryCommand() { dialog_.Unload(); }

  bool New();
  bool Edit();
  bool NewDataSet(bool friction);
  bool EditDataSet(bool friction);

 private:
  //! Selects geometry \p g in the dialog's list (before any dimension is preset).
  void PresetGeometry(int16_t g) {
    dialog_.Geometry = g;
    for (int i = 0; i < dialog_.CMB_Geometry.ListCount(); ++i)
      if (dialog_.CMB_Geometry.ItemData(i) == g) dialog_.CMB_Geometry.SetListIndex(i);
  }
  //! A type's names and inner diameter with its units.
  void PresetTypeDiameter(const CPipeType& t) {
    dialog_.TXT_InnerDiameter.SetText(SingleToText(t.ID));
    SelectOrAddItem(dialog_.CMB_InnerDiameterUnits, t.IDUnits);
  }
  void Info(const std::string& text) {
    if (ctx_.Platform.messages) {
      ctx_.Platform.messages->Beep();
      ctx_.Platform.messages->Box(text, msg::Information, ctx_.AppTitle);
    }
  }
  void AddLine(const std::string& line) { form_.Store().AddMaterialLine(line); }
  void SelectAfter(std::string material, std::string size, std::string type) {
    form_.SelectAfterCommand = MaterialEditForm::NodeNames{std::move(material), std::move(size), std::move(type)};
  }

  MaterialEditForm& form_;
  const MaterialEntryContext& ctx_;
  PipeLibrary& library_;
  MatNameForm dialog_;
};

bool EntryCommand::New() {
  const MSTIndices sel = form_.Selected();
  const int16_t level = MstSelectionLevel(sel);
  int16_t mode = MstEntryMode::NewMaterial;
  if (level == 0) {
    const CPipeMaterial* m = library_.PipeMaterial(sel.Material);
    if (!m) return false;
    mode = MstEntryMode::NewSize;
    dialog_.TXT_Material.SetText(m->Name);
    PresetGeometry(m->Geometry);
  } else if (level == 1) {
    const CPipeSize* s = library_.PipeMaterial(sel.Material)->PipeSize(sel.Size);
    if (!s) return false;
    mode = MstEntryMode::NewType;
    dialog_.TXT_Material.SetText(s->MaterialName);
    dialog_.TXT_Size.SetText(s->Name);
    PresetGeometry(s->MaterialGeometry);
  } else if (level == 2) {
    return false;  // New is disabled at a type
  }
  dialog_.ShowMSTEdit(mode);
  if (dialog_.Cancelled) return false;
  if (mode == MstEntryMode::NewMaterial) AddLine(dialog_.BuildMSTDataString(0, false, true, false));
  AddLine(dialog_.BuildMSTDataString(-1, true, false, false));
  SelectAfter(dialog_.TXT_Material.Text(), dialog_.TXT_Size.Text(), dialog_.TXT_Type.Text());
  return true;
}

bool EntryCommand::Edit() {
  const MSTIndices sel = form_.Selected();
  const int16_t level = MstSelectionLevel(sel);
  CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  if (!m) return false;
  if (level == 2) {
    CPipeType* t = m->PipeSize(sel.Size) ? m->PipeSize(sel.Size)->PipeType(sel.Type) : nullptr;
    if (!t) return false;
    dialog_.TXT_Material.SetText(t->MaterialName);
    dialog_.TXT_Size.SetText(t->SizeName);
    dialog_.TXT_Type.SetText(t->Name);
    PresetGeometry(m->Geometry);
    PresetTypeDiameter(*t);
    auto preset = [this](TextBox& box, ComboBox& units, float value, const std::string& unit) {
      if (IsSpecified(unit) && value > 0) {
        box.SetText(SingleToText(value));
        SelectOrAddItem(units, unit);
      }
    };
    preset(dialog_.TXT_NonCylinder1, dialog_.CMB_NonCylinder1Units, t->NonCylinder1, t->NonCylinder1Units);
    preset(dialog_.TXT_NonCylinder2, dialog_.CMB_NonCylinder2Units, t->NonCylinder2, t->NonCylinder2Units);
    preset(dialog_.TXT_WallThickness, dialog_.CMB_WallThicknessUnits, t->WallThickness(), t->WallThicknessUnits());
    dialog_.ShowMSTEdit(MstEntryMode::EditType);
    if (dialog_.Cancelled) return false;
    t->Name = dialog_.TXT_Type.Text();
    t->ID = TextToSingle(dialog_.TXT_InnerDiameter.Text());
    t->IDUnits = dialog_.CMB_InnerDiameterUnits.Text();
    t->NonCylinder1 = TextToSingle(dialog_.TXT_NonCylinder1.Text());
    t->NonCylinder2 = TextToSingle(dialog_.TXT_NonCylinder2.Text());
    t->SetWallThickness(TextToSingle(dialog_.TXT_WallThickness.Text()));
    t->NonCylinder1Units = dialog_.CMB_NonCylinder1Units.Text();
    t->NonCylinder2Units = dialog_.CMB_NonCylinder2Units.Text();
    t->SetWallThicknessUnits(dialog_.CMB_WallThicknessUnits.Text());
    SelectAfter(t->MaterialName, t->SizeName, t->Name);
    return true;
  }
  if (!ctx_.AskName) {
    Info("This command needs a window that is not available in this version.");
    return false;
  }
  if (level == 1) {
    CPipeSize* s = m->PipeSize(sel.Size);
    if (!s) return false;
    const auto name = ctx_.AskName("New Size Name", s->Name);
    if (!name) return false;
    s->Rename(*name);
    SelectAfter(m->Name, s->Name, {});
    return true;
  }
  const auto name = ctx_.AskName("New Material Name", m->Name);
  if (!name) return false;
  m->Rename(*name);
  SelectAfter(m->Name, {}, {});
  return true;
}

bool EntryCommand::NewDataSet(bool friction) {
  const MSTIndices sel = form_.Selected();
  const int16_t level = MstSelectionLevel(sel);
  CMstItem* item = SelectedMstItem(library_, sel);
  if (!item || level < 0) return false;
  CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  if (level == 2) {
    const CPipeType* t = m->PipeSize(sel.Size)->PipeType(sel.Type);
    dialog_.TXT_Material.SetText(t->MaterialName);
    dialog_.TXT_Size.SetText(t->SizeName);
    dialog_.TXT_Type.SetText(t->Name);
    PresetTypeDiameter(*t);
  } else if (level == 1) {
    const CPipeSize* s = m->PipeSize(sel.Size);
    dialog_.TXT_Material.SetText(s->MaterialName);
    dialog_.TXT_Size.SetText(s->Name);
  } else {
    dialog_.TXT_Material.SetText(m->Name);
  }
  if (friction) {
    dialog_.TXT_FrictionDescription.SetText(ProposeFrictionDataSetName(*item));
  } else {
    dialog_.TXT_InsulationDescription.SetText(ProposeInsulationDataSetName());
  }
  dialog_.ShowMSTEdit(friction ? MstEntryMode::FrictionDataSet : MstEntryMode::InsulationDataSet);
  if (dialog_.Cancelled) return false;
  AddLine(dialog_.BuildMSTDataString(level, false, friction, !friction));
  return true;
}

bool EntryCommand::EditDataSet(bool friction) {
  const MSTIndices sel = form_.Selected();
  const int16_t level = MstSelectionLevel(sel);
  CMstItem* item = SelectedMstItem(library_, sel);
  const int16_t k = friction ? form_.SelectedFrictionDataSetIndex() : form_.SelectedInsulationDataSetIndex();
  if (!item || k <= 0) {
    Info(friction ? "First select a friction data set to change." : "First select an insulation data set to change.");
    return false;
  }
  const int16_t db = friction ? item->FrictionSourceDBIndex(k) : item->InsulationSourceDBIndex(k);
  if (library_.Services().SourceType(db) != DBSource::LocalUser) {
    Info(friction ? "This friction data set cannot be changed because it is from a read-only file."
                  : "This insulation data set cannot be changed because it is from a read-only file.");
    return false;
  }
  CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  dialog_.TXT_Material.SetText(m->Name);
  if (level >= 1) dialog_.TXT_Size.SetText(m->PipeSize(sel.Size)->Name);
  if (level == 2) {
    const CPipeType* t = m->PipeSize(sel.Size)->PipeType(sel.Type);
    dialog_.TXT_Type.SetText(t->Name);
    PresetTypeDiameter(*t);
  }
  if (friction) {
    const std::string old = item->FrictionDescription(k);
    for (int i = 0; i < dialog_.CMB_RoughnessType.ListCount(); ++i)
      if (dialog_.CMB_RoughnessType.ItemData(i) == item->FrictionModel(k)) dialog_.CMB_RoughnessType.SetListIndex(i);
    dialog_.TXT_Roughness.SetText(SingleToText(item->FrictionValue(k)));
    dialog_.TXT_Roughness.SetSelStart(0);
    dialog_.TXT_Roughness.SetSelLength(static_cast<int>(dialog_.TXT_Roughness.Text().size()));
    dialog_.TXT_FrictionDescription.SetText(old);
    if (dialog_.CMB_RoughnessUnits.Visible()) SelectOrAddItem(dialog_.CMB_RoughnessUnits, item->FrictionValueUnits(k));
    dialog_.ShowMSTEdit(MstEntryMode::FrictionDataSet);
    if (dialog_.Cancelled) return false;
    const MstEntries e = dialog_.Entries();
    // A refusal (another set already bears the new name) leaves the set as
    // it was; the rebuilt list shows what is stored.
    item->ModifyFrictionDataSet(old, BlankOutCommasAndLineBreaks(e.FrictionDescription),
                                TextToSingle(e.FrictionValue), e.FrictionValueUnits, e.FrictionModel);
    return true;
  }
  const std::string old = item->InsulationDescription(k);
  dialog_.TXT_InsulationDescription.SetText(old);
  dialog_.TXT_InsulationThickness.SetText(SingleToText(item->InsulationThickness(k)));
  SelectOrAddItem(dialog_.CMB_InsulationThicknessUnits, item->InsulationThicknessUnits(k));
  for (int i = 0; i < dialog_.CMB_InsulationDatabase.ListCount(); ++i)
    if (dialog_.CMB_InsulationDatabase.List(i) == item->InsulationDatabase(k)) dialog_.CMB_InsulationDatabase.SetListIndex(i);
  dialog_.ShowMSTEdit(MstEntryMode::InsulationDataSet);
  if (dialog_.Cancelled) return false;
  const MstEntries e = dialog_.Entries();
  item->ModifyInsulationDataSet(old, BlankOutCommasAndLineBreaks(e.InsulationDescription),
                                TextToSingle(e.InsulationThickness), e.InsulationThicknessUnits, e.InsulationMaterial);
  return true;
}

}  // namespace

bool RunMaterialEntryCommand(const std::string& command, MaterialEditForm& form, const MaterialEntryContext& ctx) {
  EntryCommand c(form, ctx);
  if (command == "New") return c.New();
  if (command == "Edit") return c.Edit();
  if (command == "NewFrictionDataSet") return c.NewDataSet(true);
  if (command == "EditFrictionDataSet") return c.EditDataSet(true);
  if (command == "NewInsulationDataSet") return c.NewDataSet(false);
  if (command == "EditInsulationDataSet") return c.EditDataSet(false);
  if (ctx.Platform.messages)
    ctx.Platform.messages->Box("This command needs a window that is not available in this version.", msg::Information,
                               ctx.AppTitle);
  return false;
}

}  // namespace korvi

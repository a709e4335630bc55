#include "ui/shell/developer_menu.h"

#include <filesystem>

namespace korvi::shell {

namespace {

struct DevTool {
  int32_t id;
  const char* caption;
  bool beginGroup;
};

constexpr DevTool kDeveloperTools[] = {
    {devtool::ObjectIndexes, "Show Object &Indexes", false},
    {devtool::Legs, "Show &Legs", false},
    {devtool::LegTypes, "Show Leg &Types", false},
    {devtool::FlowGroups, "Show &Flow Groups", false},
    {devtool::Choke, "Show &Choked Pipes", false},
    {devtool::PrintFlows, "Show Flo&ws", false},
    {devtool::Switch15, "Diagnostic Switch 1&5", false},
    {devtool::Switch16, "Diagnostic Switch 1&6", false},
    {devtool::Switch17, "Diagnostic Switch 1&7", false},
    {devtool::Switch19, "Diagnostic Switch 1&9", false},
    {devtool::ProgramErrorTrapping, "&Error Trapping", true},
    {devtool::RunErrorTrapping, "Error Trapping in &Run", false},
    {devtool::ConcentrationIterations, "Force Concentration Ite&rations", false},
    {devtool::TeesToBranches, "Selected Tees to &Branches", true},
    {devtool::TeeBranchAll, "&All Tees to Branches", false},
    {devtool::RenumberIncrement, "Renumber by I&ncrement...", false},
    {devtool::ClearArchive, "Clear Result Arc&hive", false},
    {devtool::OptimizerPrintFile, "Open &Optimizer Print File", true},
    {devtool::DefaultToolbars, "&Default Toolbars", false},
    {devtool::EnableAllTools, "Enable All &Toolbar Tools", false},
    {devtool::HideMenu, "&Hide Developer Menu", true},
};

}  // namespace

bool DeveloperMenuWanted(bool errorTrappingOn, const std::string& programFolder) {
  if (errorTrappingOn || programFolder.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(programFolder) / DeveloperLayoutFile, ec);
}

void AddDeveloperMenu(CommandBar& bar) {
  if (bar.GetBandIndex("MenuDeveloper") >= 0) {
    bar.SetToolVisible(devtool::Menu, true);
    return;
  }
  ToolDefinition title;
  title.id = devtool::Menu;
  title.name = "MNU_Developer";
  title.caption = "De&veloper";
  title.kind = cbr::KindSubmenu;
  title.subBand = "MenuDeveloper";
  bar.DefineTool(title);
  for (const DevTool& t : kDeveloperTools) {
    ToolDefinition def;
    def.id = t.id;
    def.name = "MNU_Dev" + std::to_string(t.id);
    def.caption = t.caption;
    bar.DefineTool(def);
  }
  Band band;
  band.name = "MenuDeveloper";
  band.bandId = devtool::Menu;
  band.caption = "Developer";
  band.type = cbr::BandType::Menu;
  const int b = bar.AddBand(band);
  for (const DevTool& t : kDeveloperTools) {
    ToolCopy copy;
    copy.id = t.id;
    copy.beginGroup = t.beginGroup;
    bar.AddToolToBand(b, copy);
  }
  const int main = bar.GetBandIndex("MainMenu");
  if (main >= 0) {
    ToolCopy copy;
    copy.id = devtool::Menu;
    bar.AddToolToBand(main, copy);
  }
  bar.SetToolVisible(devtool::Menu, true);
}

bool IsDeveloperSwitch(int32_t id) {
  switch (id) {
    case devtool::ObjectIndexes: case devtool::Legs: case devtool::LegTypes: case devtool::FlowGroups:
    case devtool::Choke: case devtool::RunErrorTrapping: case devtool::ConcentrationIterations:
    case devtool::Switch15: case devtool::Switch16: case devtool::Switch17: case devtool::Switch19:
    case devtool::PrintFlows:
      return true;
    default:
      return false;
  }
}

}  // namespace korvi::shell

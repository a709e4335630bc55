#include "ui/shell/command_layout.h"

#include <sstream>

namespace korvi::shell {

std::string ToolCategory(int32_t id) {
  static const char* kMenus[] = {"File",     "Edit",    "View",   "Analysis", "Optimization", "Database",
                                 "Arrange",  "Options", "Window", "Help",     "Developer"};
  if (id < 1000) return "Toolbar";
  int block = (id - 1000) / 100;
  return block >= 0 && block < 11 ? kMenus[block] : "Other";
}

namespace {
std::string PlainCaption(std::string caption) {
  std::string out;
  for (char c : caption) {
    if (c == '\t') break;
    if (c != '&') out.push_back(c);
  }
  while (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
  return out;
}

const char* TypeName(cbr::BandType t) {
  switch (t) {
    case cbr::BandType::MenuBar: return "menubar";
    case cbr::BandType::Menu: return "menu";
    case cbr::BandType::Toolbar: return "toolbar";
    case cbr::BandType::Popup: return "popup";
  }
  return "?";
}
}  // namespace

void LoadBuiltInLayout(CommandBar& bar) {
  bar.ClearLayout();
  for (const LayoutTool& t : BuiltInTools()) {
    ToolDefinition d;
    d.id = t.id;
    d.name = "Tool" + std::to_string(t.id);
    d.caption = t.caption;
    d.toolTip = PlainCaption(t.caption);
    d.description = d.toolTip;
    d.category = ToolCategory(t.id);
    d.kind = t.kind;
    d.subBand = t.subBand;
    bar.DefineTool(std::move(d));
  }
  for (const LayoutBand& b : BuiltInBands()) {
    Band band;
    band.name = b.name;
    if (b.bandId >= 0) band.bandId = b.bandId;
    band.caption = b.caption;
    band.type = b.type;
    for (int32_t id : b.tools) {
      ToolCopy c;
      c.id = id;
      band.tools.push_back(c);
    }
    bar.AddBand(std::move(band));
  }
}

std::string DumpCommandLayout(const CommandBar& bar) {
  std::ostringstream out;
  for (int i = 0; i < bar.BandCount(); ++i) {
    const Band& b = bar.BandAt(i);
    out << "band " << b.name << " id " << (b.bandId ? std::to_string(*b.bandId) : std::string("-")) << " type "
        << TypeName(b.type) << ":";
    for (const ToolCopy& c : b.tools) out << ' ' << c.id;
    out << '\n';
  }
  for (int32_t id : bar.ToolIds()) {
    const ToolDefinition& d = bar.Tool(id);
    out << "tool " << id << ' ' << d.kind << " \"" << d.caption << "\"";
    if (!d.subBand.empty()) out << " -> " << d.subBand;
    out << '\n';
  }
  return out.str();
}

}  // namespace korvi::shell

#include "ui/shell/command_layout_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/files/atomic_write.h"

namespace korvi::shell {

namespace {
constexpr std::string_view kHeading = "[Command Bar Layout]";

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

WindowPlacement FitPlacement(const std::optional<WindowPlacement>& saved, int availLeft, int availTop, int availWidth,
                             int availHeight) {
  WindowPlacement p;
  if (!saved || saved->width <= 0 || saved->height <= 0) {
    p.width = availWidth * 15 / 16;
    p.height = availHeight * 15 / 16;
    p.left = availLeft + (availWidth - p.width) / 2;
    p.top = availTop + (availHeight - p.height) / 2;
    return p;
  }
  p = *saved;
  p.width = std::min(p.width, availWidth);
  p.height = std::min(p.height, availHeight);
  p.left = std::clamp(p.left, availLeft, availLeft + availWidth - p.width);
  p.top = std::clamp(p.top, availTop, availTop + availHeight - p.height);
  return p;
}

std::string WriteCommandLayoutText(const CommandBar& bar, std::string_view windowState,
                                   const std::optional<WindowPlacement>& placement) {
  std::string out(kHeading);
  out += "\r\n";
  out += "Version= " + (bar.HasTool(LayoutVersionTool) ? bar.ToolTag(LayoutVersionTool) : std::string()) + "\r\n";
  for (int b = 0; b < bar.BandCount(); ++b) {
    const Band& band = bar.BandAt(b);
    out += "Band= " + band.name + "," + (band.visible ? "-1" : "0") + "," + std::to_string(band.dock) + "\r\n";
  }
  out += "WindowState= " + std::string(windowState) + "\r\n";
  if (placement) {
    out += "Geometry= " + std::to_string(placement->left) + "," + std::to_string(placement->top) + "," +
           std::to_string(placement->width) + "," + std::to_string(placement->height) + "," +
           (placement->maximized ? "-1" : "0") + "\r\n";
  }
  return out;
}

bool ReadCommandLayoutText(CommandBar& bar, std::string_view text, std::string& windowState, std::string& error,
                           std::optional<WindowPlacement>* placement) {
  std::istringstream in{std::string(text)};
  std::string line;
  bool headed = false;
  int lineNo = 0;
  windowState.clear();
  while (std::getline(in, line)) {
    ++lineNo;
    std::string t = Trim(line);
    if (t.empty()) continue;
    if (!headed) {
      if (t != kHeading) {
        error = "Not a command bar layout: the first line is not " + std::string(kHeading) + ".";
        return false;
      }
      headed = true;
      continue;
    }
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(std::string_view(t).substr(0, eq));
    std::string value = Trim(std::string_view(t).substr(eq + 1));
    if (key == "Version") {
      if (bar.HasTool(LayoutVersionTool)) bar.SetToolTag(LayoutVersionTool, value);
    } else if (key == "WindowState") {
      windowState = value;
    } else if (key == "Geometry") {
      // A place that does not read is ignored: the window then fits the screen.
      int v[5] = {0, 0, 0, 0, 0};
      std::istringstream fields(value);
      std::string f;
      int n = 0;
      bool ok = true;
      while (n < 5 && std::getline(fields, f, ',')) {
        try {
          v[n++] = std::stoi(Trim(f));
        } catch (const std::exception&) {
          ok = false;
        }
      }
      if (placement != nullptr && ok && n == 5) *placement = WindowPlacement{v[0], v[1], v[2], v[3], v[4] != 0};
    } else if (key == "Band") {
      size_t c1 = value.find(',');
      size_t c2 = c1 == std::string::npos ? std::string::npos : value.find(',', c1 + 1);
      if (c2 == std::string::npos) {
        error = "Line " + std::to_string(lineNo) + " of the command bar layout has no visibility and dock fields.";
        return false;
      }
      std::string name = Trim(std::string_view(value).substr(0, c1));
      std::string visible = Trim(std::string_view(value).substr(c1 + 1, c2 - c1 - 1));
      std::string dock = Trim(std::string_view(value).substr(c2 + 1));
      if (bar.GetBandIndex(name) < 0) continue;
      int dockValue = 0;
      try {
        dockValue = std::stoi(dock);
      } catch (const std::exception&) {
        error = "Line " + std::to_string(lineNo) + " of the command bar layout has a dock value that is not a number.";
        return false;
      }
      if (dockValue < cbr::DockTop || dockValue > cbr::DockFloat) dockValue = cbr::DockTop;
      bar.SetBandVisible(name, visible != "0");
      bar.SetBandDock(name, dockValue);
    }
  }
  if (!headed) {
    error = "The command bar layout is empty.";
    return false;
  }
  return true;
}

bool SaveCommandLayout(const CommandBar& bar, std::string_view windowState, const std::filesystem::path& file,
                       std::string& error, const std::optional<WindowPlacement>& placement) {
  return WriteFileAtomically(file, WriteCommandLayoutText(bar, windowState, placement), &error);
}

bool LoadCommandLayout(CommandBar& bar, const std::filesystem::path& file, std::string& windowState,
                       std::string& error, std::optional<WindowPlacement>* placement) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "Could not open the command bar layout file: " + file.string();
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return ReadCommandLayoutText(bar, content.str(), windowState, error, placement);
}

}  // namespace korvi::shell

#include "common/controls/system_env.h"

#include <cmath>

#include "common/files/file_paths.h"
#include "common/support/messages.h"

namespace korvi {

bool ReadRegistryValue(const SystemServices& system, uint32_t rootKey, std::string_view subkey,
                       std::string_view name, std::string& out) {
  auto v = system.ReadInstallationValue(rootKey, subkey, name);
  if (!v) {
    out.clear();
    return false;
  }
  out = *v;
  if (!out.empty() && out.back() == '\0') out.pop_back();
  return true;
}

void StartSystemInformation(Help& help, const AppContext& ctx) {
  if (help.StartSystemInformation()) return;
  ShowMessage(ctx, "System Information Is Unavailable At This Time", msg::OkOnly);
}

void MoveCursorToControl(const Control& control, bool centreX, bool centreY, float x, float y, Screen& screen) {
  double tx = screen.TwipsPerPixelX(), ty = screen.TwipsPerPixelY();
  int px = static_cast<int>(std::nearbyint(centreX ? control.Width() / 2.0 / tx : x / tx));
  int py = static_cast<int>(std::nearbyint(centreY ? control.Height() / 2.0 / ty : y / ty));
  if (screen.ControlToScreen(control, px, py)) screen.SetCursorPosition(px, py);
}

bool OpenFileWithShell(std::string_view path, bool openWithoutCheck, bool checkExists, Help& help,
                       const AppContext& ctx) {
  if (checkExists && !openWithoutCheck && !FileExists(path)) {
    ShowMessage(ctx, "Could not find file: " + std::string(path), msg::Information);
    return false;
  }
  return help.OpenDocument(path);
}

int32_t GetNextColor(int32_t current, int16_t step) {
  if (step == 0) {
    static constexpr int32_t kSequence[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (current >= 0xFFFFFF) return 0;
    for (int32_t c : kSequence) {
      if (c > current) return c;
    }
    return 0;
  }
  if (current < 0) return 68;
  int64_t next = static_cast<int64_t>(current) + 16777215 / step;
  return next > 0xFFFFFF ? 0 : static_cast<int32_t>(next);
}

}  // namespace korvi

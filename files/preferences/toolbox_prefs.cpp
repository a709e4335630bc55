#include "files/preferences/toolbox_prefs.h"

#include <algorithm>
#include <cmath>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/model_file.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

struct DefaultTool {
  int16_t type, place, icon;
};
constexpr DefaultTool kDefaults[] = {{1, 1, 8},   {2, 2, 7},   {3, 3, 24},  {4, 4, 13},  {5, 5, 3},
                                     {6, 6, 3},   {7, 7, 3},   {8, 8, 3},   {9, 9, 6},   {10, 10, 3},
                                     {21, 11, 3}, {11, 12, 3}, {12, 13, 3}, {13, 14, 3}, {14, 15, 3},
                                     {15, 16, 4}, {16, 17, 5}, {17, 18, 14}, {26, 19, 1}, {20, 20, 3}};

std::string JoinList(const std::vector<int16_t>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + IntegerToText(values[i]);
  return s;
}

//! n integers of a list; a missing or empty entry repeats the one before.
std::vector<int16_t> ReadList(const std::string& value, int n) {
  std::vector<int16_t> out;
  int32_t position = 0;
  int16_t status = 0;
  int16_t v = 0;
  for (int j = 0; j < n; ++j) {
    GetNextIntegerField(value, position, SepType::Comma, v, status);
    out.push_back(v);
  }
  return out;
}

int16_t Nearest(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

struct ToolboxFailure {};

}  // namespace

bool IsOfferedJunctionType(int type) {
  return (type >= 1 && type <= 17) || type == 20 || type == 21 || type == 26;
}

ToolboxPrefsTable LoadToolboxPrefDefaults() {
  ToolboxPrefsTable table(kToolboxTypeCount);
  for (const DefaultTool& d : kDefaults) {
    table[static_cast<size_t>(d.type)].DefaultPosition = d.place;
    table[static_cast<size_t>(d.type)].DefaultIcon = d.icon;
  }
  for (size_t t = 1; t <= table.Count(); ++t) {
    ToolboxPref& p = table[t];
    p.Position = p.DefaultPosition;
    p.Icon = p.DefaultIcon;
    p.Rotation = p.DefaultRotation = 0;
    p.ShowShortcutButton = p.ShowShortcutLabel = -1;
  }
  return table;
}

std::vector<std::string> WriteToolboxPreferences(const ToolboxPrefsTable& prefs) {
  auto lists = [&](bool used) {
    std::array<std::vector<int16_t>, 3> l;
    std::vector<std::array<int16_t, 3>> byPlace(kToolboxTypeCount + 1, {0, 0, 0});
    int count = 0;
    for (size_t t = 1; t <= prefs.Count(); ++t) {
      const ToolboxPref& p = prefs[t];
      const int place = used ? p.Position : -p.Position;
      if (place <= 0 || (!used && !IsOfferedJunctionType(static_cast<int>(t)))) continue;
      ++count;
      if (place <= kToolboxTypeCount)
        byPlace[static_cast<size_t>(place)] = {static_cast<int16_t>(t), p.Icon, p.Rotation};
    }
    for (int j = 1; j <= count && j <= kToolboxTypeCount; ++j)
      for (int k = 0; k < 3; ++k) l[static_cast<size_t>(k)].push_back(byPlace[static_cast<size_t>(j)][static_cast<size_t>(k)]);
    return std::pair{count, l};
  };
  const auto [n, used] = lists(true);
  const auto [m, notUsed] = lists(false);
  std::vector<std::string> lines{"NumberOfToolsUsed=" + NumberFormText(n), "ToolsUsed=" + JoinList(used[0]),
                                 "ToolIcons=" + JoinList(used[1]), "ToolIconRotation=" + JoinList(used[2]),
                                 "NumberOfToolsNotUsed=" + NumberFormText(m)};
  if (m > 0) {
    lines.push_back("ToolsNotUsed=" + JoinList(notUsed[0]));
    lines.push_back("ToolsNotUsedIcons=" + JoinList(notUsed[1]));
    lines.push_back("ToolsNotUsedIconRotation=" + JoinList(notUsed[2]));
  }
  lines.push_back("ShowShortcutButton=" + NumberFormText(prefs[1].ShowShortcutButton));
  lines.push_back("ShowShortcutLabel=" + NumberFormText(prefs[1].ShowShortcutLabel));
  return lines;
}

void ParseToolboxPreferences(const KeyedTextReader& keys, ToolboxPrefsTable& prefs, AppContext& app,
                             std::string& ErrLocation) {
  ErrLocation.clear();
  if (prefs.Count() < static_cast<size_t>(kToolboxTypeCount)) prefs = LoadToolboxPrefDefaults();
  try {
    for (size_t t = 1; t <= prefs.Count(); ++t) prefs[t].Position = prefs[t].DefaultPosition != 0 ? -999 : 0;
    std::string v;
    // Applies a type list (place sign +1 used, -1 not used) and its icons and rotations.
    auto applyLists = [&](const char* typeKey, const char* iconKey, const char* rotationKey, int count, int sign) {
      if (!LookupKey(keys, typeKey, v)) throw ToolboxFailure{};
      const std::vector<int16_t> types = ReadList(v, count);
      for (int j = 0; j < count; ++j) {
        const int16_t t = types[static_cast<size_t>(j)];
        if (t > kToolboxTypeCount) throw ToolboxFailure{};
        if (t >= 1 && prefs[static_cast<size_t>(t)].Position != 0)
          prefs[static_cast<size_t>(t)].Position = static_cast<int16_t>(sign * (j + 1));
      }
      for (auto [key, isIcon] : {std::pair{iconKey, true}, std::pair{rotationKey, false}}) {
        if (!LookupKey(keys, key, v)) continue;
        const std::vector<int16_t> values = ReadList(v, count);
        for (int j = 0; j < count; ++j) {
          const int16_t value = values[static_cast<size_t>(j)];
          if (value <= 0) continue;
          const int16_t t = types[static_cast<size_t>(j)];
          if (t < 1 || t > kToolboxTypeCount) throw ToolboxFailure{};
          (isIcon ? prefs[static_cast<size_t>(t)].Icon : prefs[static_cast<size_t>(t)].Rotation) = value;
        }
      }
    };
    int n = LookupKey(keys, "NumberOfToolsUsed", v) ? TextToInteger(v) : 0;
    if (n <= 0) throw ToolboxFailure{};
    applyLists("ToolsUsed", "ToolIcons", "ToolIconRotation", n, 1);
    int m = LookupKey(keys, "NumberOfToolsNotUsed", v) ? TextToInteger(v) : 0;
    if (m > 0) applyLists("ToolsNotUsed", "ToolsNotUsedIcons", "ToolsNotUsedIconRotation", m, -1);
    if (LookupKey(keys, "ShowShortcutButton", v)) prefs[1].ShowShortcutButton = TextToInteger(v) != 0 ? -1 : 0;
    if (LookupKey(keys, "ShowShortcutLabel", v)) prefs[1].ShowShortcutLabel = TextToInteger(v) != 0 ? -1 : 0;
    // Offered types that neither list placed go to the end of the toolbox
    // (or of the not-used list when they have no default place).
    n = std::max(n, 0);
    m = std::max(m, 0);
    int highestUsed = 0, highestNotUsed = 0;
    for (size_t t = 1; t <= prefs.Count(); ++t) {
      if (prefs[t].Position > 0 && prefs[t].Position != -999) highestUsed = std::max<int>(highestUsed, prefs[t].Position);
      if (prefs[t].Position < 0 && prefs[t].Position > -989) highestNotUsed = std::max<int>(highestNotUsed, -prefs[t].Position);
    }
    n = std::max(n, highestUsed);
    m = std::max(m, highestNotUsed);
    for (size_t t = 1; t <= prefs.Count(); ++t) {
      if (prefs[t].Position >= -989) continue;
      prefs[t].Position = prefs[t].DefaultPosition < 1 ? static_cast<int16_t>(-(++m)) : static_cast<int16_t>(++n);
    }
  } catch (...) {
    if (app.Messages) app.Messages->SetDefaultPointer();
    ShowModelMessage(app, "There was an error reading the Toolbox Preferences", msg::Exclamation);
    prefs = LoadToolboxPrefDefaults();
    ErrLocation = "Reading Toolbox Preferences";
  }
}

void Read_INI_ToolboxPreferences(const SettingsFile& settings, ToolboxPrefsTable& prefs, AppContext& app,
                                 int16_t allowDatabase, const SectionProviderFn& provider) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kToolboxPrefsSection);
        path && ReadProvidedSection(*path, kToolboxPrefsHeading, keys)) {
      ParseToolboxPreferences(keys, prefs, app, err);
      return;
    }
  }
  prefs = LoadToolboxPrefDefaults();
  switch (settings.ReadSection(kToolboxPrefsHeading, keys)) {
    case SettingsFile::SectionState::Found:
      ParseToolboxPreferences(keys, prefs, app, err);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom Toolbox preferences. ", "Korvi", " default Toolbox preferences were used.",
                               std::string("Can't find ") + kToolboxPrefsHeading + " heading");
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

bool Write_INI_ToolboxPreferences(SettingsFile& settings, const ToolboxPrefsTable& prefs) {
  return settings.RewriteSection(kToolboxPrefsHeading, WriteToolboxPreferences(prefs));
}

void InsertReliefValveTool(ToolboxPrefsTable& prefs) {
  if (prefs.Count() < 21) return;
  const int16_t check = prefs[10].Position;
  if (check < 0 || prefs[21].Position <= 0) return;
  const int16_t relief = prefs[21].Position;
  for (size_t t = 1; t <= prefs.Count(); ++t) {
    if (t == 21 || !IsOfferedJunctionType(static_cast<int>(t))) continue;
    int16_t& p = prefs[t].Position;
    // Close the gap the relief valve leaves, then open one after the check valve.
    if (p > relief) --p;
  }
  const int16_t after = static_cast<int16_t>(prefs[10].Position + 1);
  for (size_t t = 1; t <= prefs.Count(); ++t)
    if (t != 21 && IsOfferedJunctionType(static_cast<int>(t)) && prefs[t].Position >= after) ++prefs[t].Position;
  prefs[21].Position = after;
}

ToolboxLayout ArrangeWorkspaceToolbox(ToolboxPrefsTable& prefs, const ToolboxMetrics& m) {
  ToolboxLayout layout;
  const int32_t w = m.ToolWidth;
  const int32_t x1 = Nearest(2.0 * m.PixelY);
  const int32_t x2 = Nearest(static_cast<double>(x1) + w - m.PixelX);
  const bool shortcut = prefs.Count() >= 1 && prefs[1].ShowShortcutButton != 0;
  int32_t y0 = Nearest(4.0 * m.PixelY + 2.0 * w);
  if (shortcut) y0 = Nearest(static_cast<double>(y0) + m.ShortcutTop + m.ShortcutHeight);
  layout.ShortcutVisible = shortcut;
  layout.SelectionTop = 2 * m.PixelY;
  if (shortcut) layout.SelectionTop += m.ShortcutTop + m.ShortcutHeight - m.PixelY;
  layout.ZoomTop = layout.SelectionTop + w - m.PixelY;
  int32_t lowest = 0;
  for (size_t t = 1; t <= prefs.Count(); ++t) {
    if (!IsOfferedJunctionType(static_cast<int>(t))) {
      prefs[t].Position = 0;
      continue;
    }
    const int p = prefs[t].Position;
    if (p < 1) continue;
    ToolboxImagePlace place;
    place.Type = static_cast<int>(t);
    place.Top = (w - m.PixelY) * ((p - 1) / 2) + y0;
    place.Width = place.Height = w;
    place.Left = (p % 2 == 1 ? x1 : x2) - m.PixelX;
    lowest = std::max(lowest, place.Top);
    layout.Tools.push_back(place);
  }
  layout.LabelTop = lowest + w;
  layout.LabelLeft = m.PixelX;
  layout.LabelWidth = m.BackgroundWidth - 2 * m.PixelX;
  return layout;
}

}  // namespace korvi

// The database connections section: the connections after the default
// databases, by their database info strings.

#include "common/files/field_reader.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

// The fields of a database info string that the section relies on.
struct DBInfo {
  bool Deleted = false;
  std::string Description;
  int16_t Category = 1;
  int32_t DescriptionPos = 1;  //!< 1-based position of the description field
};

DBInfo ParseInfo(const std::string& info) {
  DBInfo d;
  if (info.find(',') == std::string::npos) {
    d.Description = TrimSpaces(info.size() > 15 ? info.substr(15) : std::string());
    return d;
  }
  int32_t pos = 1;
  int16_t st = 0;
  int16_t pairs = 0;
  GetNextIntegerField(info, pos, SepType::Comma, pairs, st);
  if (pairs < 0) {
    d.Deleted = true;
  } else {
    for (int k = 0; k < 2 * pairs; ++k) {
      std::string skip;
      GetNextField(info, pos, SepType::Comma, skip, st, true);
    }
  }
  d.DescriptionPos = pos;
  GetNextField(info, pos, SepType::Comma, d.Description, st, true);
  GetNextIntegerField(info, pos, SepType::Comma, d.Category, st);
  return d;
}

// The fields of an info string, trimmed.
std::vector<std::string> Fields(const std::string& info) {
  std::vector<std::string> f;
  int32_t pos = 1;
  int16_t st = 0;
  while (true) {
    std::string field;
    GetNextField(info, pos, SepType::Comma, field, st, true);
    if (st == FieldStatus::OutOfText || st == FieldStatus::Error) break;
    f.push_back(field);
  }
  return f;
}

bool SameConnection(const std::string& a, const std::string& b) { return Fields(a) == Fields(b); }

std::string RemovalLine(const std::string& parentInfo) {
  const DBInfo d = ParseInfo(parentInfo);
  const auto at = static_cast<std::size_t>(d.DescriptionPos - 1);
  return "-1," + (at <= parentInfo.size() ? parentInfo.substr(at) : std::string());
}

// Categories in the order connections are compared and listed; the Vozir
// cost files (4) come last so that every connection has its line.
const int16_t kCategoryOrder[] = {1, 2, 3, 5, 4};

}  // namespace

void ScenarioStore::UpdateCurrentScenarioDBConnections(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::DBConnect), FullCapture(ForceFullBuild));
  std::vector<std::string> lines;
  if (cap.Full()) {
    lines = ScenarioDBConnects;
  } else {
    std::vector<bool> matched(ParentDBConnects.size(), false);
    for (int16_t category : kCategoryOrder) {
      for (const std::string& mine : ScenarioDBConnects) {
        const DBInfo d = ParseInfo(mine);
        if (d.Category != category) continue;
        bool equal = false;
        for (std::size_t k = 0; k < ParentDBConnects.size(); ++k) {
          if (matched[k] || ParseInfo(ParentDBConnects[k]).Description != d.Description) continue;
          matched[k] = true;
          equal = SameConnection(mine, ParentDBConnects[k]);
          break;
        }
        if (!equal) lines.push_back(mine);
      }
    }
    for (std::size_t k = 0; k < ParentDBConnects.size(); ++k)
      if (!matched[k]) lines.push_back(RemovalLine(ParentDBConnects[k]));
  }
  if (lines.empty()) return;
  cap.Append("Number of Databases", std::to_string(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) cap.Append("Database" + std::to_string(i + 1), lines[i]);
}

bool ScenarioStore::ApplyDBConnectSection(int16_t scenarioIndex, std::vector<std::string>& list,
                                          std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::DBConnect);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  std::string v;
  const int16_t n = lookup.Find("Number of Databases", v) ? TextToInteger(v) : int16_t{0};
  for (int16_t i = 1; i <= n; ++i) {
    if (!lookup.Find("Database" + std::to_string(i), v)) {
      message = lookup.Message();
      continue;
    }
    const DBInfo d = ParseInfo(v);
    std::size_t k = 0;
    while (k < list.size() && ParseInfo(list[k]).Description != d.Description) ++k;
    if (d.Deleted) {
      if (k < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    } else if (k < list.size()) {
      list[k] = v;
    } else {
      list.push_back(v);
    }
  }
  return true;
}

void ScenarioStore::SetupScenarioDBConnections(bool force) {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  std::vector<std::string>& connected = program->Live().DatabaseConnections;
  bool needed = force || connected.size() != ScenarioDBConnects.size();
  for (std::size_t i = 0; !needed && i < connected.size(); ++i) {
    const std::string description = ParseInfo(connected[i]).Description;
    const std::string* mine = nullptr;
    for (const std::string& s : ScenarioDBConnects)
      if (ParseInfo(s).Description == description) {
        mine = &s;
        break;
      }
    needed = mine == nullptr || !SameConnection(*mine, connected[i]);
  }
  if (!needed) return;
  // The table lists every connection, grouped by category; its count is
  // the number of lines it holds.
  std::vector<std::string> ordered;
  for (int16_t category : {int16_t{1}, int16_t{2}, int16_t{5}, int16_t{4}}) {
    for (const std::string& s : ScenarioDBConnects) {
      const int16_t c = ParseInfo(s).Category;
      if (c == category || (category == 2 && c == 3)) ordered.push_back(s);
    }
  }
  std::vector<std::pair<std::string, std::string>> table;
  table.emplace_back("Number of Databases", std::to_string(ordered.size()));
  for (std::size_t i = 0; i < ordered.size(); ++i) table.emplace_back("Database" + std::to_string(i + 1), ordered[i]);
  const std::string error = program->ReconnectDatabases(table);
  connected = ordered;
  if (!error.empty())
    Tree().Message("An error occurred reading file into " +
                       (Tree().Services().App != nullptr ? Tree().Services().App->ApplicationTitle : std::string()) +
                       ".\r\n" + error + ".\r\nUsing defaults.",
                   msg::Exclamation, "");
}

void ScenarioStore::SetDBConnectsSameAsParent(int16_t CopyLevel) {
  if (CopyLevel != 0 && CopyLevel != 1) return;
  ScenarioDBConnects = ParentDBConnects;
  SetupScenarioDBConnections(true);
}

}  // namespace korvi

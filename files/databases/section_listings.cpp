#include "files/databases/section_listings.h"

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"
#include "model/fittings/add_loss.h"
#include "platform/controls.h"

namespace korvi {

namespace {

std::string HeaderOf(int16_t section, int16_t jctType) {
  return section == DBSection::Components ? ComponentSectionHeader(jctType)
                                          : CDatabaseObject::GetDBSectionHeader(section);
}

std::string DisplayName(int16_t section, const std::string& line) {
  switch (section) {
    case DBSection::Fluids:
    case DBSection::Components: return TrimSpaces(GetNthField(1, line, 0));
    case DBSection::PipeMaterials: {
      const std::string size = TrimSpaces(GetNthField(3, line, 0));
      const std::string type = TrimSpaces(GetNthField(4, line, 0));
      return TrimSpaces(GetNthField(2, line, 0)) + ", " + (size.empty() ? "All Sizes" : size) + ", " +
             (type.empty() ? "All Types" : type);
    }
    case DBSection::AddLosses: {
      CAddLoss item;
      int32_t pos = 1;
      item.ParseData(line, pos);
      return item.GetDisplayName(1, false);
    }
    default: return {};
  }
}

}  // namespace

std::string EditItemDisplayName(int16_t section, const std::string& line) { return DisplayName(section, line); }

SectionItemList ReadSectionItemList(const std::string& path, int16_t section, int16_t jctType) {
  SectionItemList list;
  TextInputFile file;
  int16_t count = 0;
  if (!OpenDatabaseFile(file, path) || !FindSectionCount(file, HeaderOf(section, jctType), count)) {
    list.Error = true;
    return list;
  }
  for (int16_t i = 0; i < count && !file.AtEnd(); ++i) {
    const std::string line = file.ReadLine();
    const std::string t = TrimSpaces(line);
    if (t.empty() || t[0] == '[') break;
    list.RawLines.push_back(line);
    list.DisplayNames.push_back(DisplayName(section, line));
  }
  return list;
}

std::vector<std::string> ExtractSectionListing(const std::string& path, int16_t section) {
  std::vector<std::string> out;
  std::vector<std::string> lines;
  {
    TextInputFile file;
    if (!OpenDatabaseFile(file, path)) return out;
    while (!file.AtEnd()) lines.push_back(file.ReadLine());
  }
  auto findHeader = [&](const std::string& header, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
      if (UpperCase1252(TrimSpaces(lines[i])) == UpperCase1252(header)) return i;
    return lines.size();
  };
  if (section <= DBSection::PipeMaterials && section >= 1) {
    std::vector<int16_t> types = section == DBSection::Components ? AvailableJctTypes() : std::vector<int16_t>{0};
    for (int16_t t : types) {
      size_t h = findHeader(HeaderOf(section, t), 0);
      if (h == lines.size()) continue;
      out.push_back(lines[h]);
      int n = 0;
      size_t k = h + 1;
      for (; k < lines.size(); ++k) {
        const size_t eq = lines[k].find('=');
        if (eq != std::string::npos && UpperCase1252(TrimSpaces(lines[k].substr(0, eq))) == "NUMBER") {
          n = TextToInteger(lines[k].substr(eq + 1));
          break;
        }
      }
      if (n <= 0) continue;
      out.push_back("Number=" + std::to_string(n));
      for (int i = 1; i <= n && k + static_cast<size_t>(i) < lines.size(); ++i) {
        const std::string& l = lines[k + static_cast<size_t>(i)];
        out.push_back(section == DBSection::PipeMaterials || l.find(',') == std::string::npos
                          ? l
                          : l.substr(0, l.find(',')));
      }
      out.emplace_back();
    }
    return out;
  }
  size_t h = findHeader(CDatabaseObject::GetDBSectionHeader(section), 0);
  if (h == lines.size()) return out;
  for (size_t i = h; i < lines.size(); ++i) {
    out.push_back(lines[i]);
    if (i > h && TrimSpaces(lines[i]).empty()) break;
  }
  return out;
}

void SelectCustomJctInForm(const DatabaseLibraries& libs, CustomComponentChoice form) {
  const int32_t position = FindCustomJctIndex(libs, form.CustomName);
  if (position > 0) {
    int index = -1;
    for (int i = 0; i < form.CMB_CustomList.ListCount() && index < 0; ++i)
      if (form.CMB_CustomList.List(i) == TrimSpaces(form.CustomName)) index = i;
    form.CMB_CustomList.SetListIndex(index);
    return;
  }
  if (IsNotSpecified(form.CustomName)) return;
  const AppContext& app = libs.Ctx.App;
  if (app.Messages) app.Messages->Beep();
  ShowMessage(app,
              "Error reading in custom junction component '" + form.CustomName + "'." +
                  " This component is no longer in your user data file.",
              msg::Exclamation);
  form.CustomName = "None";
  form.CMB_CustomList.SetListIndex(-1);
}

}  // namespace korvi

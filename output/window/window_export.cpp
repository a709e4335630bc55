#include "output/window/window_export.h"

#include <cerrno>
#include <cstdlib>
#include <regex>

#include "common/files/atomic_write.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "output/window/output_layout.h"

namespace korvi {

namespace {

constexpr const char* Eol = "\r\n";

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Escaped(std::string_view symbol) {
  std::string out;
  for (char ch : symbol) {
    if (std::string_view("\\^$.|?*+()[]{}-").find(ch) != std::string_view::npos) out += '\\';
    out += ch;
  }
  return out;
}

//! The cell as a file number ("." decimal, no grouping) when it reads as a
//! number under the regional symbols; empty otherwise.
std::string AsFileNumber(std::string_view cell) {
  std::string text = Trim(cell);
  if (text.empty()) return {};
  const std::string& group = ThousandsSymbol();
  if (!group.empty() && text.find(group) != std::string::npos) {
    // Grouping only in whole groups of three digits before any decimals.
    const std::regex grouped("[-+]?[0-9]{1,3}(" + Escaped(group) + "[0-9]{3})+(" + Escaped(DecimalSymbol()) +
                             "[0-9]*)?([eE][-+]?[0-9]+)?");
    if (!std::regex_match(text, grouped)) return {};
    text = ReplaceAll(text, group, "");
  }
  if (DecimalSymbol() != ".") {
    if (text.find('.') != std::string::npos) return {};
    text = ReplaceAll(text, DecimalSymbol(), ".");
  }
  if (HasNonNumericChar(text)) return {};
  if (text.find_first_of("0123456789") == std::string::npos) return {};
  char* end = nullptr;
  errno = 0;
  std::strtod(text.c_str(), &end);
  if (end == nullptr || *end != '\0') return {};
  return text;
}

std::string QuoteText(std::string_view text, std::string_view quote) {
  std::string body = ReplaceLineBreaksWithSpaces(text);
  if (!quote.empty()) body = ReplaceAll(body, quote, std::string(quote) + std::string(quote));
  return std::string(quote) + body + std::string(quote);
}

std::string Banner(const std::string& text) {
  const std::string middle = "== " + text + " ==";
  const std::string rule(middle.size(), '=');
  return rule + Eol + middle + Eol + rule + Eol + Eol + Eol;
}

bool SameName(std::string_view a, std::string_view b) { return UpperCase1252(a) == UpperCase1252(b); }

class ExportWriter {
 public:
  explicit ExportWriter(const WindowExportRequest& r) : r_(r) {}

  void Pass(const ExportableWindow& w, bool secondPass) {
    General(w);
    Pipes(w);
    Junctions(w);
    if (!secondPass) Special(w);
  }
  void Write(const std::string& text) { out_ += text; }
  std::string Take() { return std::move(out_); }

 private:
  void Line(std::string_view text) { out_ += std::string(text) + Eol; }
  void Blank(int n) {
    for (int i = 0; i < n; ++i) out_ += Eol;
  }
  void Content(const PrintSectionControls& c, int16_t type) {
    if (type == 1 && c.List != nullptr) out_ += ListToText(*c.List, r_.Quote);
    if (type == 2 && c.Table != nullptr) out_ += GridToText(*c.Table, r_.Separator, r_.Quote);
  }
  static bool HasTab(const PrintSectionControls& c, const std::string& name) {
    return c.Tabs != nullptr && FindTabIndex(*c.Tabs, name) != 0;
  }

  void General(const ExportableWindow& w) {
    const auto formats = w.PrintFormats(PrintKind::General);
    for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
      const PrintFormatEntry& e = formats[static_cast<std::size_t>(i)];
      if (!e.Use) continue;
      const PrintSectionControls c = w.SectionControls(PrintKind::General, i);
      if (SameName(e.Name, "Warnings") && c.List != nullptr && c.List->ListCount() > 0 &&
          SameName(c.List->List(0), "No Warnings")) {
        continue;
      }
      if (c.SpecialText) {
        if (!referenceWritten_) {
          Line(e.Name);
          Blank(1);
          Line(r_.ReferenceText);
          referenceWritten_ = true;
        }
        Blank(2);
        continue;
      }
      if (!HasTab(c, e.Name)) {
        Blank(2);
        continue;
      }
      Line(e.Name);
      Blank(1);
      Content(c, e.ControlType);
      Blank(2);
    }
  }

  void Titled(const PrintFormatEntry& e, const PrintSectionControls& c) {
    if (!r_.BatchMode) {
      Line(e.Name);
      Blank(1);
    }
    Content(c, e.ControlType);
    if (!r_.BatchMode) Blank(2);
  }

  void Pipes(const ExportableWindow& w) {
    const auto formats = w.PrintFormats(PrintKind::Pipe);
    for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
      const PrintFormatEntry& e = formats[static_cast<std::size_t>(i)];
      if (!e.Use) continue;
      const PrintSectionControls c = w.SectionControls(PrintKind::Pipe, i);
      if (!HasTab(c, e.Name)) {
        if (!r_.BatchMode) Blank(2);
        continue;
      }
      Titled(e, c);
    }
  }

  void Junctions(const ExportableWindow& w) {
    const TabControl* tabs = w.JunctionTabs();
    if (tabs == nullptr) return;
    const auto formats = w.PrintFormats(PrintKind::Junction);
    for (int t = 0; t < tabs->Tabs(); ++t) {
      const std::string key = tabs->TabKey(t);
      if (r_.SkipJunctionLoss && SameName(key, "Junction Loss Table")) continue;
      int found = -1;
      for (int i = 0; i < static_cast<int>(formats.size()) && found < 0; ++i) {
        if (SameName(formats[static_cast<std::size_t>(i)].Name, key)) found = i;
      }
      if (found < 0 || !formats[static_cast<std::size_t>(found)].Use) continue;
      const PrintSectionControls c = w.SectionControls(PrintKind::Junction, found);
      if (!HasTab(c, formats[static_cast<std::size_t>(found)].Name)) continue;
      Titled(formats[static_cast<std::size_t>(found)], c);
    }
  }

  void Special(const ExportableWindow& w) {
    const auto formats = w.PrintFormats(PrintKind::Special);
    for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
      const PrintFormatEntry& e = formats[static_cast<std::size_t>(i)];
      if (!e.Use) continue;
      const PrintSectionControls c = w.SectionControls(PrintKind::Special, i);
      if (!r_.BatchMode) {
        Line(e.Name);
        Blank(1);
      }
      if (e.ControlType == 1) Content(c, 1);
      if (!r_.BatchMode) Blank(2);
    }
  }

  const WindowExportRequest& r_;
  std::string out_;
  bool referenceWritten_ = false;
};

}  // namespace

bool HasNonNumericChar(std::string_view text) {
  return text.find_first_not_of("0123456789.-+eE") != std::string_view::npos;
}

std::string GridToText(const Grid& grid, std::string_view separator, std::string_view quote) {
  std::string out;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      const std::string& cell = grid.TextMatrix(r, c);
      if (!Trim(cell).empty()) {
        const std::string number = AsFileNumber(cell);
        out += number.empty() ? QuoteText(cell, quote) : number;
      }
      if (c < grid.Cols() - 1) out += separator;
    }
    out += Eol;
  }
  return out;
}

std::string ListToText(const ListBox& list, std::string_view quote) {
  std::string out;
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i).empty()) continue;
    out += std::string(quote) + list.List(i) + std::string(quote) + Eol;
  }
  return out;
}

std::string BuildWindowExportText(const WindowExportRequest& r) {
  ExportWriter writer(r);
  const bool combined = r.ModelData != nullptr && r.Output != nullptr;
  if (combined) writer.Write(Banner(r.InputBannerText));
  if (r.ModelData != nullptr) writer.Pass(*r.ModelData, false);
  if (combined) writer.Write(std::string(Eol) + Eol + Banner(r.OutputBannerText));
  if (r.Output != nullptr) writer.Pass(*r.Output, combined);
  return writer.Take();
}

bool ExportWindowToTextFile(const std::string& path, const WindowExportRequest& request, std::string* error) {
  return WriteFileAtomically(path, BuildWindowExportText(request), error);
}

}  // namespace korvi

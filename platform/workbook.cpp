#include "platform/workbook.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <filesystem>
#include <system_error>

namespace korvi {

namespace {

// A part larger than this is refused rather than unpacked (a damaged or
// hostile package must not exhaust the memory).
constexpr zip_uint64_t kMaxPartBytes = 256ull * 1024 * 1024;

// Code points of the Windows-1252 bytes 0x80..0x9F (0 where the byte is unused).
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char CodePointTo1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

std::string Utf8To1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += CodePointTo1252(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t cp = b;
    if (b >= 0x80 && b < 0xA0) cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : U'?';
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// ----------------------------------------------------------------- XML helpers

struct XmlDocDeleter {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocDeleter>;

bool IsElement(const xmlNode* n, const char* localName) {
  return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST localName) == 0;
}

// The attribute of that local name (any namespace); "" when absent.
std::string Attr(const xmlNode* n, const char* localName) {
  for (const xmlAttr* a = n->properties; a; a = a->next) {
    if (xmlStrcmp(a->name, BAD_CAST localName) != 0) continue;
    xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
    std::string out = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return out;
  }
  return {};
}

bool HasAttr(const xmlNode* n, const char* localName) {
  for (const xmlAttr* a = n->properties; a; a = a->next)
    if (xmlStrcmp(a->name, BAD_CAST localName) == 0) return true;
  return false;
}

std::string Content(const xmlNode* n) {
  xmlChar* v = xmlNodeGetContent(n);
  std::string out = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return out;
}

const xmlNode* Child(const xmlNode* n, const char* localName) {
  for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (IsElement(c, localName)) return c;
  return nullptr;
}

// The text of a string item (<si> or <is>): its own <t>, or the <t> of
// each rich-text run; phonetic hints are left out.
std::string StringItemText(const xmlNode* item) {
  std::string out;
  for (const xmlNode* c = item->children; c; c = c->next) {
    if (IsElement(c, "t")) out += Content(c);
    if (IsElement(c, "r"))
      if (const xmlNode* t = Child(c, "t")) out += Content(t);
  }
  return out;
}

// "xl/" for "xl/workbook.xml".
std::string FolderOf(const std::string& part) {
  const auto slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Resolves a relationship target against the folder of the part that owns it.
std::string ResolveTarget(const std::string& folder, const std::string& target) {
  std::string joined = !target.empty() && target.front() == '/' ? target.substr(1) : folder + target;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= joined.size()) {
    const auto slash = joined.find('/', start);
    const std::string piece = joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

bool ParseNumber(const std::string& text, double& value) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(*b))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(e[-1]))) --e;
  if (b < e && *b == '+') ++b;
  if (b == e) return false;
  const auto r = std::from_chars(b, e, value);
  return r.ec == std::errc() && r.ptr == e;
}

}  // namespace

// ================================================================ Worksheet

const WorkbookCell& Worksheet::Cell(int32_t row, int32_t col) const {
  static const WorkbookCell kEmpty;
  const auto it = cells_.find({row, col});
  return it == cells_.end() ? kEmpty : it->second;
}

void Worksheet::SetCell(int32_t row, int32_t col, WorkbookCell cell) {
  if (row < 1 || col < 1) return;
  if (cell.kind == WorkbookCell::Kind::Empty)
    cells_.erase({row, col});
  else
    cells_[{row, col}] = std::move(cell);
}

int32_t Worksheet::LastRow() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

// ================================================================ cell references

std::string WorkbookColumnName(int32_t col) {
  std::string out;
  while (col > 0) {
    const int32_t rem = (col - 1) % 26;
    out.insert(out.begin(), static_cast<char>('A' + rem));
    col = (col - 1) / 26;
  }
  return out;
}

bool ParseWorkbookCellRef(const std::string& ref, int32_t& row, int32_t& col) {
  size_t i = 0;
  int64_t c = 0, r = 0;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
    c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    if (c > 16384) return false;
    ++i;
  }
  if (i == 0 || i == ref.size()) return false;
  for (; i < ref.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(ref[i]))) return false;
    r = r * 10 + (ref[i] - '0');
    if (r > 1048576) return false;
  }
  if (r < 1) return false;
  row = static_cast<int32_t>(r);
  col = static_cast<int32_t>(c);
  return true;
}

// ================================================================ Workbook

struct Workbook::Impl {
  zip_t* zip = nullptr;
  std::string path;
  struct SheetRef {
    std::string name;  // Windows-1252
    std::string part;  // path of the sheet's part in the package
  };
  std::vector<SheetRef> sheets;
  std::string sharedStringsPart;

  ~Impl() {
    if (zip) zip_discard(zip);
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw WorkbookError("The workbook '" + path + "' " + what);
  }

  bool HasPart(const std::string& name) const {
    return zip_name_locate(zip, name.c_str(), ZIP_FL_NOCASE) >= 0;
  }

  std::string ReadPart(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(zip, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) Fail("has no part '" + name + "'.");
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
      Fail("has a damaged part '" + name + "'.");
    if (st.size > kMaxPartBytes) Fail("has a part too large to read ('" + name + "').");
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!f) Fail("has a part that cannot be unpacked ('" + name + "').");
    std::string data(static_cast<size_t>(st.size), '\0');
    const zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) Fail("has a damaged part '" + name + "'.");
    return data;
  }

  XmlDoc ParseXml(const std::string& name) const {
    const std::string data = ReadPart(name);
    XmlDoc doc(xmlReadMemory(data.data(), static_cast<int>(data.size()), name.c_str(), nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc || !xmlDocGetRootElement(doc.get())) Fail("has a part that is not well-formed XML ('" + name + "').");
    return doc;
  }

  // Relationship id -> target (resolved) of the relationships part of \p part.
  std::map<std::string, std::pair<std::string, std::string>> Relationships(const std::string& part) const {
    std::map<std::string, std::pair<std::string, std::string>> out;
    const std::string folder = FolderOf(part);
    const std::string relsPart = folder + "_rels/" + part.substr(folder.size()) + ".rels";
    if (!HasPart(relsPart)) return out;
    XmlDoc doc = ParseXml(relsPart);
    for (const xmlNode* n = xmlDocGetRootElement(doc.get())->children; n; n = n->next) {
      if (!IsElement(n, "Relationship")) continue;
      out[Attr(n, "Id")] = {Attr(n, "Type"), ResolveTarget(folder, Attr(n, "Target"))};
    }
    return out;
  }

  void Index() {
    // The main part: the package's office-document relationship, else the usual place.
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : Relationships("")) {
      (void)id;
      if (rel.first.size() >= 14 && rel.first.compare(rel.first.size() - 14, 14, "officeDocument") == 0)
        workbookPart = rel.second;
    }
    if (!HasPart(workbookPart)) Fail("is not a spreadsheet workbook (it has no workbook part).");
    const auto rels = Relationships(workbookPart);
    for (const auto& [id, rel] : rels) {
      (void)id;
      if (rel.first.size() >= 13 && rel.first.compare(rel.first.size() - 13, 13, "sharedStrings") == 0)
        sharedStringsPart = rel.second;
    }
    if (sharedStringsPart.empty() && HasPart(FolderOf(workbookPart) + "sharedStrings.xml"))
      sharedStringsPart = FolderOf(workbookPart) + "sharedStrings.xml";

    XmlDoc doc = ParseXml(workbookPart);
    const xmlNode* sheetsNode = Child(xmlDocGetRootElement(doc.get()), "sheets");
    int n = 0;
    for (const xmlNode* s = sheetsNode ? sheetsNode->children : nullptr; s; s = s->next) {
      if (!IsElement(s, "sheet")) continue;
      ++n;
      SheetRef ref;
      ref.name = Utf8To1252(Attr(s, "name"));
      const auto it = rels.find(Attr(s, "id"));
      ref.part = it != rels.end() ? it->second.second
                                  : FolderOf(workbookPart) + "worksheets/sheet" + std::to_string(n) + ".xml";
      sheets.push_back(std::move(ref));
    }
  }

  std::vector<std::string> SharedStrings() const {
    std::vector<std::string> out;
    if (sharedStringsPart.empty()) return out;
    XmlDoc doc = ParseXml(sharedStringsPart);
    for (const xmlNode* n = xmlDocGetRootElement(doc.get())->children; n; n = n->next)
      if (IsElement(n, "si")) out.push_back(Utf8To1252(StringItemText(n)));
    return out;
  }

  const SheetRef* FindSheet(const std::string& name) const {
    for (const auto& s : sheets)
      if (s.name == name) return &s;
    const std::string lower = Lower(name);
    for (const auto& s : sheets)
      if (Lower(s.name) == lower) return &s;
    return nullptr;
  }

  Worksheet Read(const SheetRef& ref) const {
    Worksheet sheet(ref.name);
    std::vector<std::string> shared;
    bool sharedRead = false;
    XmlDoc doc = ParseXml(ref.part);
    const xmlNode* data = Child(xmlDocGetRootElement(doc.get()), "sheetData");
    int32_t rowNumber = 0;
    for (const xmlNode* r = data ? data->children : nullptr; r; r = r->next) {
      if (!IsElement(r, "row")) continue;
      // Rows and cells without a reference follow the one before them.
      double rr = 0;
      rowNumber = HasAttr(r, "r") && ParseNumber(Attr(r, "r"), rr) ? static_cast<int32_t>(rr) : rowNumber + 1;
      int32_t colNumber = 0;
      for (const xmlNode* c = r->children; c; c = c->next) {
        if (!IsElement(c, "c")) continue;
        int32_t cr = rowNumber, cc = colNumber + 1;
        if (HasAttr(c, "r") && !ParseWorkbookCellRef(Attr(c, "r"), cr, cc))
          Fail("has a damaged cell reference '" + Attr(c, "r") + "' in sheet '" + ref.name + "'.");
        colNumber = cc;
        const std::string type = Attr(c, "t");
        const xmlNode* v = Child(c, "v");
        WorkbookCell cell;
        if (type == "inlineStr") {
          if (const xmlNode* is = Child(c, "is")) cell = WorkbookCell::Text(Utf8To1252(StringItemText(is)));
        } else if (!v) {
          // No stored value: an empty (perhaps only formatted) cell.
        } else if (type == "s") {
          if (!sharedRead) {
            shared = SharedStrings();
            sharedRead = true;
          }
          double index = -1;
          if (!ParseNumber(Content(v), index) || index < 0 || index >= static_cast<double>(shared.size()))
            Fail("refers to a shared string that does not exist (sheet '" + ref.name + "', cell " +
                 WorkbookColumnName(cc) + std::to_string(cr) + ").");
          cell = WorkbookCell::Text(shared[static_cast<size_t>(index)]);
        } else if (type == "str" || type == "d") {
          cell = WorkbookCell::Text(Utf8To1252(Content(v)));
        } else if (type == "b") {
          cell = WorkbookCell::Boolean(Content(v) == "1" || Lower(Content(v)) == "true");
        } else if (type == "e") {
          cell = {WorkbookCell::Kind::Error, 0.0, Utf8To1252(Content(v))};
        } else {
          double x = 0;
          if (!ParseNumber(Content(v), x))
            Fail("has a damaged number '" + Content(v) + "' in sheet '" + ref.name + "', cell " +
                 WorkbookColumnName(cc) + std::to_string(cr) + ".");
          cell = WorkbookCell::Number(x);
        }
        sheet.SetCell(cr, cc, std::move(cell));
      }
    }
    return sheet;
  }
};

Workbook::Workbook(std::unique_ptr<Impl> impl, std::string path) : impl_(std::move(impl)), path_(std::move(path)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::Open(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec))
    throw WorkbookError("The workbook '" + path + "' does not exist.");
  if (std::filesystem::is_directory(path, ec)) throw WorkbookError("'" + path + "' is a folder, not a workbook.");
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  int err = 0;
  impl->zip = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!impl->zip) {
    if (err == ZIP_ER_NOZIP || err == ZIP_ER_INCONS)
      throw WorkbookError("The file '" + path +
                          "' is not a spreadsheet workbook of the .xlsx kind (it is no zip package).");
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    std::string reason = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    throw WorkbookError("The workbook '" + path + "' cannot be opened: " + reason + ".");
  }
  impl->Index();
  return Workbook(std::move(impl), path);
}

std::vector<std::string> Workbook::SheetNames() const {
  std::vector<std::string> out;
  for (const auto& s : impl_->sheets) out.push_back(s.name);
  return out;
}

bool Workbook::HasSheet(const std::string& name) const { return impl_->FindSheet(name) != nullptr; }

std::optional<Worksheet> Workbook::ReadSheet(const std::string& name) const {
  const Impl::SheetRef* ref = impl_->FindSheet(name);
  if (!ref) return std::nullopt;
  if (!impl_->HasPart(ref->part)) impl_->Fail("lists the sheet '" + ref->name + "' but has no part for it.");
  return impl_->Read(*ref);
}

// ================================================================ writer

namespace {

std::string XmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string NumberText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string SheetXml(const Worksheet& sheet) {
  std::string x =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  int32_t openRow = 0;
  for (const auto& [pos, cell] : sheet.Cells()) {
    if (pos.first != openRow) {
      if (openRow) x += "</row>";
      openRow = pos.first;
      x += "<row r=\"" + std::to_string(openRow) + "\">";
    }
    const std::string ref = WorkbookColumnName(pos.second) + std::to_string(pos.first);
    switch (cell.kind) {
      case WorkbookCell::Kind::Number:
        x += "<c r=\"" + ref + "\"><v>" + NumberText(cell.number) + "</v></c>";
        break;
      case WorkbookCell::Kind::Boolean:
        x += "<c r=\"" + ref + "\" t=\"b\"><v>" + std::string(cell.number != 0.0 ? "1" : "0") + "</v></c>";
        break;
      case WorkbookCell::Kind::Text:
        x += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
             XmlEscape(Cp1252ToUtf8(cell.text)) + "</t></is></c>";
        break;
      case WorkbookCell::Kind::Error:
        x += "<c r=\"" + ref + "\" t=\"e\"><v>" + XmlEscape(Cp1252ToUtf8(cell.text)) + "</v></c>";
        break;
      case WorkbookCell::Kind::Empty: break;
    }
  }
  if (openRow) x += "</row>";
  x += "</sheetData></worksheet>";
  return x;
}

}  // namespace

void WriteWorkbook(const std::string& path, const std::vector<Worksheet>& sheets) {
  const std::string temp = path + ".tmp";
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  int err = 0;
  zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) throw WorkbookError("The workbook '" + path + "' cannot be written.");
  // The buffers must live until zip_close; a deque never moves its elements.
  std::deque<std::string> parts;
  auto add = [&](const std::string& name, std::string data) {
    parts.push_back(std::move(data));
    zip_source_t* src = zip_source_buffer(zip, parts.back().data(), parts.back().size(), 0);
    if (!src || zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      if (src) zip_source_free(src);
      zip_discard(zip);
      std::filesystem::remove(temp, ec);
      throw WorkbookError("The workbook '" + path + "' cannot be written (part '" + name + "').");
    }
  };
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  std::string types = head +
                      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                      "<Override PartName=\"/xl/workbook.xml\" "
                      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  std::string book = head +
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
  std::string bookRels = head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    types += "<Override PartName=\"/xl/worksheets/sheet" + n +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    book += "<sheet name=\"" + XmlEscape(Cp1252ToUtf8(sheets[i].Name())) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n +
            "\"/>";
    bookRels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" + n + ".xml\"/>";
  }
  types += "</Types>";
  book += "</sheets></workbook>";
  bookRels += "</Relationships>";
  add("[Content_Types].xml", types);
  add("_rels/.rels", head +
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                         "Target=\"xl/workbook.xml\"/></Relationships>");
  add("xl/workbook.xml", book);
  add("xl/_rels/workbook.xml.rels", bookRels);
  for (size_t i = 0; i < sheets.size(); ++i)
    add("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", SheetXml(sheets[i]));
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    std::filesystem::remove(temp, ec);
    throw WorkbookError("The workbook '" + path + "' cannot be written.");
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw WorkbookError("The workbook '" + path + "' cannot be written (the finished file cannot be moved into place).");
  }
}

}  // namespace korvi

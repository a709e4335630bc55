#include "fluids/chempak/chempak_data.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvi::chempak {

RecordFile::RecordFile(const std::filesystem::path& path, int recordLength) : recordLength_(recordLength) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  exists_ = true;
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int64_t RecordFile::RecordCount() const {
  return static_cast<int64_t>(bytes_.size()) / recordLength_;
}

float RecordFile::Float(int64_t record) const {
  if (record < 1 || record > RecordCount() || recordLength_ < 4) return 0.0f;
  const std::size_t offset = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(recordLength_);
  uint32_t bits = static_cast<uint32_t>(bytes_[offset]) | (static_cast<uint32_t>(bytes_[offset + 1]) << 8) |
                  (static_cast<uint32_t>(bytes_[offset + 2]) << 16) | (static_cast<uint32_t>(bytes_[offset + 3]) << 24);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int16_t RecordFile::Int16(int64_t record) const {
  if (record < 1 || record > RecordCount() || recordLength_ < 2) return 0;
  const std::size_t offset = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(recordLength_);
  const uint16_t bits = static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  return static_cast<int16_t>(bits);
}

std::string RecordFile::Text(int64_t record) const {
  if (record < 1 || record > RecordCount()) return std::string(static_cast<std::size_t>(recordLength_), ' ');
  const std::size_t offset = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(recordLength_);
  return std::string(reinterpret_cast<const char*>(bytes_.data()) + offset, static_cast<std::size_t>(recordLength_));
}

std::filesystem::path DataFilePath(const std::string& folder, const std::string& name) {
  return std::filesystem::path(folder) / name;
}

std::string GridFileName(GridKind kind, int fluid) {
  static const char* const names[] = {"VZ", "LV", "LDH", "LDS", "VDH", "VDS", "VDCP", "VDCV"};
  return std::string(names[static_cast<int>(kind)]) + std::to_string(fluid) + ".DTR";
}

namespace {

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

//! Items of the text: separated by commas or line ends; blank lines give no
//! item.
std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  std::size_t lineStart = 0;
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    std::string_view line(text.data() + lineStart, lineEnd - lineStart);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!Trim(line).empty()) {
      std::size_t p = 0;
      while (true) {
        const std::size_t comma = line.find(',', p);
        items.push_back(Trim(line.substr(p, comma == std::string_view::npos ? std::string_view::npos : comma - p)));
        if (comma == std::string_view::npos) break;
        p = comma + 1;
      }
    }
    if (lineEnd == text.size()) break;
    lineStart = lineEnd + 1;
  }
  return items;
}

class ItemCursor {
 public:
  explicit ItemCursor(std::vector<std::string> items) : items_(std::move(items)) {}
  void Title() { ++pos_; }
  float Number() {
    if (pos_ >= items_.size()) {
      ++pos_;
      return 0.0f;
    }
    const std::string& s = items_[pos_++];
    double v = 0.0;
    const char* first = s.data();
    if (!s.empty() && s[0] == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    (void)ptr;
    return ec == std::errc() ? static_cast<float>(v) : 0.0f;
  }
  void Skip(int count) {
    for (int i = 0; i < count; ++i) Number();
  }

 private:
  std::vector<std::string> items_;
  std::size_t pos_ = 0;
};

}  // namespace

void ParseConstantsText(const std::string& text, GridData& data) {
  ItemCursor in(SplitItems(text));
  in.Title();
  in.Skip(24);
  in.Title();
  in.Skip(7);
  in.Title();
  in.Skip(8);
  in.Title();
  in.Skip(70);
  in.Title();
  in.Skip(8);
  in.Title();
  for (int i = 1; i <= kTrCount; ++i) data.TrAxis[i] = in.Number();
  in.Title();
  for (int j = 1; j <= kPrCount; ++j) data.PrAxis[j] = in.Number();
  in.Title();
  in.Skip(22);
  for (int k = 0; k < 3; ++k) {
    in.Title();
    in.Skip(44);
  }
  in.Title();
  in.Skip(8);
  in.Title();
  in.Skip(18);
  in.Title();
  in.Skip(9);
  TransportCoefficients& t = data.Transport;
  in.Title();
  for (int i = 1; i <= 4; ++i) t.a[i] = in.Number();
  for (int i = 1; i <= 4; ++i) t.b[i] = in.Number();
  in.Skip(9);
  for (int i = 1; i <= 7; ++i) t.j[i] = in.Number();
  for (int i = 1; i <= 4; ++i) t.d[i] = in.Number();
  in.Title();
  for (int i = 1; i <= 7; ++i) t.c[i] = in.Number();
  t.g1 = in.Number();
  t.A1 = in.Number();
  t.A2 = in.Number();
  t.gA = in.Number();
  t.B1 = in.Number();
  t.B2 = in.Number();
  t.C1 = in.Number();
  t.C2 = in.Number();
  t.gC = in.Number();
  t.D1 = in.Number();
  t.D2 = in.Number();
  t.gD = in.Number();
  t.F1 = in.Number();
  t.F2 = in.Number();
  t.gF = in.Number();
}

void ReadGridFiles(const std::string& folder, GridData& data) {
  data = GridData{};
  {
    std::ifstream in(DataFilePath(folder, "CPUC.DTR"), std::ios::binary);
    if (in) {
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ParseConstantsText(text, data);
    }
  }
  static const GridKind order[] = {GridKind::VZ,  GridKind::LV,  GridKind::LDH,  GridKind::LDS,
                                   GridKind::VDH, GridKind::VDS, GridKind::VDCP, GridKind::VDCV};
  for (GridKind kind : order) {
    for (int fluid = 1; fluid <= 3; ++fluid) {
      RecordFile file(DataFilePath(folder, GridFileName(kind, fluid)), 4);
      Grid& grid = data.At(kind, fluid);
      for (int i = 1; i <= kTrCount; ++i)
        for (int j = 1; j <= kPrCount; ++j) grid(i, j) = file.Float(j + (i - 1) * kPrCount);
    }
  }
}

}  // namespace korvi::chempak

#pragma once
//! \file
//! \brief Reading of the Chempak data files: fixed-length record files
//! addressed by component number and position, the text file of constants
//! "CPUC.DTR" and the 24 grid files of the corresponding-states method.
//!
//! Every file is opened by its full path in the data folder, read whole and
//! closed; nothing changes the process's working folder.  A missing file or
//! a record beyond its end reads as zero (text records as blanks).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvi::chempak {

inline constexpr int kTrCount = 50;  //!< reduced-temperature axis length
inline constexpr int kPrCount = 35;  //!< reduced-pressure axis length
inline constexpr int kLowestStoredMixture = 1001;

//! An 11-point table indexed 1..11 (element 0 unused).
using Table11 = std::array<float, 12>;

//! The whole part of \p x limited to \p lo..\p hi: the base point of a
//! table look-up.  A value below the range or not a number gives \p lo, one
//! above it \p hi; no value outside the range reaches the conversion to int.
inline int TableBase(float x, int lo, int hi) {
  if (!(x >= static_cast<float>(lo))) return lo;
  if (x >= static_cast<float>(hi)) return hi;
  return static_cast<int>(x);
}

//! One data file held in memory, read by 1-based record number.
class RecordFile {
 public:
  RecordFile() = default;
  //! Reads \p path whole; a missing file leaves the record file empty.
  RecordFile(const std::filesystem::path& path, int recordLength);

  bool Exists() const { return exists_; }
  int RecordLength() const { return recordLength_; }
  //! Number of whole records in the file.
  int64_t RecordCount() const;

  //! 4-byte little-endian float of record \p record; 0 beyond the end.
  float Float(int64_t record) const;
  //! 2-byte little-endian signed integer; 0 beyond the end.
  int16_t Int16(int64_t record) const;
  //! The raw bytes of a text record (blanks beyond the end).
  std::string Text(int64_t record) const;

  //! The record of position \p position (1-based) of component \p number in
  //! a file with \p perComponent records per component.
  static int64_t Address(int number, int perComponent, int position) {
    return static_cast<int64_t>(number - 1) * perComponent + position;
  }

 private:
  std::vector<unsigned char> bytes_;
  int recordLength_ = 1;
  bool exists_ = false;
};

//! The full path of data file \p name in \p folder.
std::filesystem::path DataFilePath(const std::string& folder, const std::string& name);

//! The 24 grids of the three reference fluids.
enum class GridKind { VZ = 0, LV, LDH, LDS, VDH, VDS, VDCP, VDCV };

//! One grid of 50 x 35 values, indexed grid(i, j) with i 1..50, j 1..35.
class Grid {
 public:
  Grid() : values_(static_cast<std::size_t>((kTrCount + 1) * (kPrCount + 1)), 0.0f) {}
  float& operator()(int i, int j) { return values_[Index(i, j)]; }
  float operator()(int i, int j) const { return values_[Index(i, j)]; }

 private:
  static std::size_t Index(int i, int j) { return static_cast<std::size_t>(i * (kPrCount + 1) + j); }
  std::vector<float> values_;
};

//! Coefficients of the vapour conductivity (shape factors and methane
//! excess) and of the Lucas high-pressure viscosity, from "CPUC.DTR".
struct TransportCoefficients {
  std::array<float, 5> a{};   //!< a1..a4 (element 0 unused)
  std::array<float, 5> b{};   //!< b1..b4
  std::array<float, 8> j{};   //!< j1..j7
  std::array<float, 5> d{};   //!< d1..d4
  std::array<float, 8> c{};   //!< c1..c7
  float g1 = 0, A1 = 0, A2 = 0, gA = 0, B1 = 0, B2 = 0, C1 = 0, C2 = 0, gC = 0;
  float D1 = 0, D2 = 0, gD = 0, F1 = 0, F2 = 0, gF = 0;
};

//! Everything the grid-data read keeps.
struct GridData {
  std::array<float, kTrCount + 1> TrAxis{};  //!< 1..50
  std::array<float, kPrCount + 1> PrAxis{};  //!< 1..35
  //! grids[kind][fluid], fluid 1..3 (element 0 unused).
  std::array<std::array<Grid, 4>, 8> Grids;
  TransportCoefficients Transport;

  const Grid& At(GridKind kind, int fluid) const { return Grids[static_cast<int>(kind)][fluid]; }
  Grid& At(GridKind kind, int fluid) { return Grids[static_cast<int>(kind)][fluid]; }
};

//! Reads "CPUC.DTR" and the 24 grid files from \p folder into \p data.
//! Missing files and items leave zeros.
void ReadGridFiles(const std::string& folder, GridData& data);

//! Parses the text of "CPUC.DTR" (items separated by commas or line ends)
//! into the axes and coefficient blocks of \p data.
void ParseConstantsText(const std::string& text, GridData& data);

//! File name of a grid file, e.g. "VDH2.DTR".
std::string GridFileName(GridKind kind, int fluid);

}  // namespace korvi::chempak

#pragma once
//! \class korvi::CPipeWallHT
//! \brief The temperature profile of a pipe's wall from the last run: for
//! every section boundary along the pipe (axial nodes 0..NumSections) the
//! temperatures at radial nodes 0 (fluid) to 6 (surroundings) [deg. R], with
//! its part of the pipe's result archive line.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class CPipeWallHT {
 public:
  static constexpr int16_t HighestRadialNode = 6;

  //! Sizes the table to \p numSectionsToCreate sections (keeping the common
  //! cells with \p keepOldData); 0 or less releases it.
  void CreateSections(int32_t numSectionsToCreate, bool keepOldData);
  int32_t NumSections() const { return numSections_; }
  //! 0 outside the table.
  double TempProfile(int16_t radialNode, int32_t axialNode) const;
  void SetTempProfile(int16_t radialNode, int32_t axialNode, double value);
  int16_t PropertyPointer(int16_t radialNode) const;
  void SetPropertyPointer(int16_t radialNode, int16_t value);

  //! "0" without sections, else the section count, 6 and the temperatures
  //! axial node by axial node.
  std::string ArchiveOutput() const;
  //! Reads the archive part from \p iPos; a count of 0 or an unreadable one
  //! leaves the profile as it was.
  void UnarchiveOutput(const std::string& archiveString, int32_t& iPos);

 private:
  static bool RadialOk(int16_t r) { return r >= 0 && r <= HighestRadialNode; }
  int32_t numSections_ = 0;
  std::vector<double> temps_;  // radial index fastest
  std::vector<int16_t> pointers_;
};

}  // namespace korvi

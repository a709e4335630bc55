#pragma once
//! \brief One insulation material of the insulation library: its name, the
//! database it comes from, the record version and the temperature-dependent
//! density, thermal conductivity and specific heat (PhysicalProperties with
//! three properties).
//!
//! Its persistent form is one line of the "[INSULATION DATA]" section of a
//! database file: name, version, then the physical-property block.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/pipe_library/physical_properties.h"

namespace korvi {

class CInsulation : public PhysicalProperties {
 public:
  CInsulation() : PhysicalProperties(3) {}

  std::string Name;
  //! Position of the insulation's database in the connected-database table.
  int16_t DBSourceNum = 0;
  //! True when that database is the internal or a shared external one.
  bool ReadOnly = false;
  //! Record version; replaced by the version read from the line.
  int16_t Version() const { return version_; }

  //! The insulation line: name (its commas encoded, EncodeFieldCommas),
  //! version, then the property block.
  std::string BuildData();
  //! Copies Name, DBSourceNum and ReadOnly only.
  void CopyMeFrom(const CInsulation& other);
  //! Reads an insulation line into the object (the name field, encoded or
  //! quoted, is read past and ignored); every value read replaces the
  //! stored one.
  void ParseInsulationData(std::string_view line);

 private:
  int16_t version_ = 1;
};

//! The name of an insulation line (the key of the line), read by the record
//! field rules: the first field, trimmed, its comma markers turned back into
//! commas.  A name written between double quotes is also read (up to the
//! closing quote, commas and all).
std::string InsulationLineName(std::string_view line);
//! The line after its name field: from the comma that ends the name on
//! (empty when the line holds only a name).
std::string InsulationLineRest(std::string_view line);

}  // namespace korvi

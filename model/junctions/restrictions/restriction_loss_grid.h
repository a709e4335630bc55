#pragma once
//! \file
//! \brief Helpers of the global edit grid of the restriction-loss and
//! component junction types.

#include <string>

namespace korvi {

class CJctType;

//! Moves the reference of the owner of \p type from the X-Y data set
//! \p targetKey to \p sourceKey (registered for the owner's number in the
//! current scenario); a reference the data set manager refuses leaves the
//! key "None".  Equal keys change nothing.
void MoveRawDataReference(const CJctType& type, const std::string& sourceKey, std::string& targetKey);
//! The number and units, or "Unspecified" when the units are not given.
std::string GridValueOrUnspecified(float value, const std::string& units);

}  // namespace korvi

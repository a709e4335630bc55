#pragma once
//! \file
//! \brief Readers of the number and the name of a pipe or junction record
//! line, or of a "DELETED" line, without a junction object.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

//! \p objKind 1 a junction, any other value a pipe.
int16_t GetNumberFromDataLine(int16_t objKind, std::string_view line);
std::string GetNameFromDataLine(int16_t objKind, std::string_view line);

}  // namespace korvi

#pragma once
//! \file record_fields.h
//! \brief Short-hand comma-field reads used by the raw data record and
//! reference parsers.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"

namespace korvi::rawdata_detail {

inline void NextText(std::string_view line, int32_t& position, std::string& field, int16_t& status) {
  GetNextField(line, position, SepType::Comma, field, status, true);
}

inline void NextInteger(std::string_view line, int32_t& position, int16_t& value, int16_t& status) {
  GetNextIntegerField(line, position, SepType::Comma, value, status);
}

inline void NextSingle(std::string_view line, int32_t& position, float& value, int16_t& status) {
  GetNextSingleField(line, position, SepType::Comma, value, status);
}

}  // namespace korvi::rawdata_detail

#pragma once
//! \file section_keys.h
//! \brief Small helpers of the settings section readers: a key lookup that
//! says whether the key was there, and the "True"/"False" text of a flag.

#include <string>
#include <string_view>

#include "common/files/keyed_reader.h"

namespace korvi {

//! Looks \p key up in the loaded section; true with \p value set when present.
inline bool LookupKey(const KeyedTextReader& keys, std::string_view key, std::string& value) {
  int32_t index = 0;
  std::string message;
  keys.GetVariableValue(key, index, value, message);
  return index > 0;
}

//! As LookupKey; a missing key sets \p errLocation to the lookup's text.
inline bool LookupKey(const KeyedTextReader& keys, std::string_view key, std::string& value,
                      std::string& errLocation) {
  int32_t index = 0;
  std::string message;
  keys.GetVariableValue(key, index, value, message);
  if (index <= 0) errLocation = message;
  return index > 0;
}

inline const char* TrueFalseText(bool value) { return value ? "True" : "False"; }

}  // namespace korvi

#pragma once
//! \file
//! \brief Texts of the optimization results of a pipe shared with the
//! output tables.

#include <cstdint>
#include <string>

namespace korvi {

class CLanguage;

//! Link status of a pipe in the output language: "Basis pipe", "Linked to
//! P<n>", "Dependent Linked to P<n>", "Not linked", or the "N/A" text when
//! the model is not sized (\p modelLevel not 4 or 5) or the pipe's level is
//! neither 5 nor 1.
std::string GetPipeLinkStatusText(int16_t modelLevel, int16_t pipeLevel, int16_t linkData,
                                  const CLanguage* language = nullptr);

}  // namespace korvi

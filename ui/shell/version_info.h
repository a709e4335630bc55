#pragma once
//! \brief What the program says about itself: product name and version
//! texts, the application title of every message box, the version code
//! written into model files, the junction types this program offers, the
//! numbers of its icon pictures, and the tag-list test.

#include <cstdint>
#include <string>

namespace korvi::shell {

inline constexpr const char* ProductName = "Korvi";
inline constexpr const char* ProductNameAndVersion = "Korvi 4.0";
inline constexpr const char* VersionCode = "16040006";
inline constexpr const char* ApplicationTitle = "QEB Korvi";
inline constexpr const char* ApplicationTitleAndVersion = "QEB Korvi 4.0";
inline constexpr const char* RequiredChempakVersion = "1.2";

//! Version texts by kind: 0 title, version and build; 1 "Version 4.0";
//! 2 the build text; 3 version and build; 4 the build text trimmed; 5 the
//! application title; 6 title and version; 7 the version number alone.
//! Any other kind gives an empty text.
std::string GetVersionText(int16_t kind);

//! The legal notice of the splash and About windows.
std::string GetLegalNoticeText();
std::string GetLegalWarningText();

//! True for the junction types this program offers: 1 to 21 except 18 and
//! 19, and 26.
bool IsJctTypeAvailable(int16_t jctType);

//! Picture number of the program's icons: 0 the main window icon (111), 1
//! the splash picture (112), 2 113, 3 114, others 0.
int32_t GetAppIconId(int32_t kind);

//! True when the tag ("P<n>" for kind 2, else "J<n>") occurs anywhere in
//! \p list, letters compared without regard to case (a plain substring
//! test: J1 is found in "J12").
bool IsObjectTagInList(int32_t kind, int16_t number, const std::string& list);

}  // namespace korvi::shell

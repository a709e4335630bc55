#pragma once
//! \file
//! \brief Routines of the pipe module around a pipe's link to the material
//! library by name: schedule groups, the type list of a material, the key
//! of a material, size and type, and the catalogue values of a pipe's entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

class PipeLibrary;
class PipeCollection;

//! "STD", "XXS" or "XS" for a name of that schedule group, else the name.
std::string GetScheduleGroupName(std::string_view name);
//! The distinct type names of all sizes of a material (ignoring case),
//! collapsed to their schedule groups with \p collapse, sorted ascending.
std::vector<std::string> GetMaterialTypeList(const PipeLibrary& library, std::string_view material, bool collapse);
//! "M<i>S<j>T<k>" of the entry (shorter when the size or type is missing);
//! "None" when the material is not found.
std::string GetMSTIndexKey(const PipeLibrary& library, std::string_view material, std::string_view size,
                           std::string_view type);

//! Catalogue inner diameter of the entry of model pipe \p pipeIndex; \p id
//! is -1 (and \p idUnits untouched) when the entry is not found.
void GetPipeCatalogID(const PipeCollection& pipes, int16_t pipeIndex, float& id, std::string& idUnits);
//! Catalogue shape dimensions and inner diameter; all -1 when the entry is
//! missing or its material is cylindrical.
void GetPipeCatalogDimensions(const PipeCollection& pipes, int16_t pipeIndex, float& dimension1,
                              std::string& dimension1Units, float& dimension2, std::string& dimension2Units,
                              float& id, std::string& idUnits);

}  // namespace korvi

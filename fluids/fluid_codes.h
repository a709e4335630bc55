#pragma once
//! \file
//! \brief Small fluid services used across the program: the fluid codes
//! that key the items of the fluid lists and trees, the display names of
//! fluid properties, curve-fit variables, equations of state, enthalpy
//! models, the internal heat transfer correlation and the units of steam
//! property results, three tests on the model's fluid set, the alias
//! look-up and the search of a fluid list.
//!
//! Fluid codes: "PXXXXX" and an item number (a pure fluid, kind 0), "MP"
//! and a four-digit mixture number (a mixture, kind 1), "MC", the four-digit
//! mixture number and a component number (a mixture component, kind 2).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

struct AppContext;
class CFluid;

namespace fluid_code_kind {
inline constexpr int16_t PureFluid = 0;
inline constexpr int16_t Mixture = 1;
inline constexpr int16_t MixtureComponent = 2;
}  // namespace fluid_code_kind

//! The code prefix of a kind: 0 "PXXXXX" (number unused), 1 "MP" and the
//! number as four digits, 2 "MC" and the number as four digits; empty text
//! for any other kind.  Callers append the item number.
std::string MakeFluidCode(int16_t kind, int32_t number);
//! 0 for "PX...", 1 for "MP...", 2 for "MC..." (letter case counts); 0 otherwise.
int16_t GetFluidCodeKind(std::string_view code);
//! The number formed by the characters from the seventh on; 0 for a code
//! shorter than 7 characters.  A part that is not a whole number throws
//! std::invalid_argument.
int32_t GetFluidCodeNumber(std::string_view code);
//! The number formed by characters 3 to 6; 0 for a code shorter than 6
//! characters.  Throws std::invalid_argument when they are not a number.
int32_t GetFluidCodeMixtureNumber(std::string_view code);

//! The alias of the model fluid or Chempak component named \p name (exact
//! match): components are searched in fluids with a non-zero
//! CPMixtureNumber, the fluid's own name in the others; the name itself when
//! nothing matches.
std::string GetFluidNameAlias(std::string_view name, const OneBased<CFluid>& fluids);

//! Independent-variable names: type 0 temperature, 1 and 2 solids
//! concentration; \p form 0 long, 1 short; empty text otherwise.
std::string GetCurveFitVariableName(int32_t variableType, bool capitalised, int32_t form);
//! Property names by property code 0 to 9; \p form 0 long, -1 short; empty
//! text otherwise.
std::string GetFluidPropertyName(int32_t propertyNumber, int32_t form);
//! 2 "Constant Z", 3 "Ideal Gas", 5 "Redlich-Kwong", 6 "Three-parameter",
//! 7 "Table", 8 "Steam Tables", 9 "QEB Chempak"; empty text otherwise.
std::string GetEquationOfStateName(int32_t number);
//! 1 "Reference", 2 "Generalized", 3 "Table", 4 "Steam Tables",
//! 5 "QEB Chempak"; empty text otherwise.
std::string GetEnthalpyModelName(int32_t number);

//! The internal heat transfer correlation: index -1, "Dittus-Boelter".
std::string GetHTCorrelationName(int32_t index);
int16_t GetHTCorrelationIndex(std::string_view name);
//! The correlation names sorted and joined by "|".
std::string GetHTCorrelationList();

//! Internal unit name of a steam property result code; empty text for codes
//! without one.
std::string GetSteamPropertyUnitName(int32_t propertyCode);

//! The system properties record as the fluid tests read it; the record of
//! the system properties implements it.
class SystemPropertiesView {
 public:
  virtual ~SystemPropertiesView() = default;
  //! The record's fluids 1..count.
  virtual const OneBased<CFluid>& Fluids() const = 0;
  //! 1 library, 2 or 3 Chempak, 4 steam.
  virtual int16_t FluidPropertyMethod() const = 0;
  virtual std::string AtmosphericPressureUnits() const = 0;
  //! Gravitational acceleration in g's.
  virtual float GravitationalAcceleration() const = 0;
  virtual std::string StandardPressureUnits() const = 0;
  virtual std::string StandardTemperatureUnits() const = 0;
};

//! True when one of the record's fluids is a Chempak fluid (type 2 or 3).
bool HasChempakFluids(const SystemPropertiesView& systemData);
//! True when the property method is 2 and a model fluid has components.
bool HasChempakMixtures(const SystemPropertiesView& systemData);
//! True when fluid 1 is named, the atmospheric, standard pressure and
//! standard temperature units are specified and the gravitational
//! acceleration is 0 or more.
bool AreSystemPropertiesDefined(const SystemPropertiesView& systemData);

//! The available-fluids list of a fluid window, as the search uses it.
//! Items and columns are numbered from 1; column 0 is the item text.
class FluidListView {
 public:
  virtual ~FluidListView() = default;
  virtual int32_t ItemCount() const = 0;
  virtual std::string ItemText(int32_t item) const = 0;
  virtual std::string ItemKey(int32_t item) const = 0;
  virtual int32_t ColumnHeaderCount() const = 0;
  //! Text of sub-item column \p column (1 to headers - 1).
  virtual std::string SubItemText(int32_t item, int32_t column) const = 0;
  //! Selects the item with that key and scrolls it into view; false when
  //! no item has the key.
  virtual bool SelectAndShowKey(const std::string& key) = 0;
};

//! The two dialogs of the search: the name-entry window and the search
//! results window.
class FluidSearchDialogs {
 public:
  virtual ~FluidSearchDialogs() = default;
  //! Shows the name-entry window with \p caption; false when cancelled.
  //! \p text holds the entered text.
  virtual bool AskText(const std::string& caption, std::string& text) = 0;
  //! Shows the results (each with its item data); returns the chosen
  //! result's item data, or false when cancelled.
  virtual bool ChooseResult(const std::vector<std::pair<std::string, int32_t>>& results, int32_t& itemData) = 0;
};

//! One result of a search: the text listed and the item number.
struct FluidSearchResult {
  std::string text;
  int32_t itemData = 0;
};

//! The matches of \p searchText in a list: an item whose text contains it
//! (letter case counts) gives one result; otherwise each sub-item column
//! containing it (compared in upper case) gives "item (sub-item)".
std::vector<FluidSearchResult> FindFluidListMatches(const FluidListView& list, const std::string& searchText);

//! The fluid search: asks for a text ("Search for Fluid"), lists the
//! matches and selects the chosen item ("PXXXXX" and its number).
void SearchFluidList(FluidListView& list, FluidSearchDialogs& dialogs, AppContext& app);

}  // namespace korvi

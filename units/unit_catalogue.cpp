// The built-in catalogue of unit families: every family's name, base unit,
// default units and built-in units with their descriptions and systems.

#include "units/unit_state.h"

#include <span>
#include <stdexcept>

namespace korvi {

namespace {

// One built-in unit as the catalogue adds it.
struct CatalogueUnit {
  const char* name;
  const char* description;
  int16_t system;
  int16_t status;
};

// 0 Length Units
constexpr CatalogueUnit kFamily0[] = {
    {"cm", "Centimeters", 2, 1},
    {"feet", "Feet", 1, 1},
    {"inches", "Inches", 1, 1},
    {"km", "Kilometers", 2, 1},
    {"meters", "Meters", 2, 1},
    {"microinches", "One-millionth of an inch", 1, 1},
    {"miles", "Miles", 1, 1},
    {"mm", "Millimeters", 2, 1},
};
// 1 Area Units
constexpr CatalogueUnit kFamily1[] = {
    {"cm2", "Square Centimeters", 2, 1},
    {"feet2", "Square Feet", 1, 1},
    {"inches2", "Square Inches", 1, 1},
    {"meters2", "Square Meters", 2, 1},
    {"mm2", "Square Millimeters", 2, 1},
};
// 2 Volume Units
constexpr CatalogueUnit kFamily2[] = {
    {"acre-ft", "Acre Feet", 1, 1},
    {"barrels", "Barrels", 1, 1},
    {"cm3", "Cubic Centimeters", 2, 1},
    {"feet3", "Cubic Feet", 1, 1},
    {"gal", "Gallons", 1, 1},
    {"gal-UK", "U.K. Gallons", 1, 1},
    {"inches3", "Cubic Inches", 1, 1},
    {"liter", "Liters", 2, 1},
    {"meters3", "Cubic Meters", 2, 1},
    {"ml", "Milliliters", 2, 1},
    {"mm3", "Cubic Millimeters", 2, 1},
};
// 3 Velocity Units
constexpr CatalogueUnit kFamily3[] = {
    {"cm/sec", "Centimeters per Second", 2, 1},
    {"cm/min", "Centimeters per Minute", 2, 1},
    {"cm/hr", "Centimeters per Hour", 2, 1},
    {"feet/sec", "Feet per Second", 1, 1},
    {"feet/min", "Feet per Minute", 1, 1},
    {"feet/hr", "Feet per Hour", 1, 1},
    {"feet/day", "Feet per Day", 1, 1},
    {"inches/sec", "Inches per Second", 1, 1},
    {"inches/min", "Inches per Minute", 1, 1},
    {"km/sec", "Kilometers per Second", 2, 1},
    {"km/min", "Kilometers per Minute", 2, 1},
    {"km/hr", "Kilometers per Hour", 2, 1},
    {"km/day", "Kilometers per Day", 2, 1},
    {"meters/sec", "Meters per Second", 2, 1},
    {"meters/min", "Meters per Minute", 2, 1},
    {"meters/hr", "Meters per Hour", 2, 1},
    {"meters/day", "Meters per Day", 2, 1},
    {"miles/hr", "Miles per Hour", 1, 1},
    {"miles/day", "Miles per Day", 1, 1},
};
// 4 Volumetric Flow Rate Units
constexpr CatalogueUnit kFamily4[] = {
    {"acre-ft/sec", "Acre-Feet per Second", 1, 0},
    {"acre-ft/min", "Acre-Feet per Minute", 1, 0},
    {"acre-ft/hr", "Acre-Feet per Hour", 1, 0},
    {"acre-ft/day", "Acre-Feet per Day", 1, 0},
    {"barrels/sec", "Barrels per Second", 1, 0},
    {"barrels/min", "Barrels per Minute", 1, 0},
    {"barrels/hr", "Barrels per Hour", 1, 0},
    {"barrels/day", "Barrels per Day", 1, 0},
    {"cm3/sec", "Cubic Centimeters per Second", 2, 1},
    {"cm3/min", "Cubic Centimeters per Minute", 2, 1},
    {"cm3/hr", "Cubic Centimeters per Hour", 2, 1},
    {"ft3/sec", "Cubic Feet per Second", 1, 1},
    {"ft3/min", "Cubic Feet per Minute", 1, 1},
    {"ft3/hr", "Cubic Feet per Hour", 1, 1},
    {"ft3/day", "Cubic Feet per Day", 1, 1},
    {"gal/sec", "Gallons per Second", 1, 1},
    {"gal/min", "Gallons per Minute", 1, 1},
    {"gal/hr", "Gallons per Hour", 1, 0},
    {"gal/day", "Gallons per Day", 1, 0},
    {"gal-UK/sec", "U.K. Gallons per Second", 1, 0},
    {"gal-UK/min", "U.K. Gallons per Minute", 1, 0},
    {"gal-UK/hr", "U.K. Gallons per Hour", 1, 0},
    {"gal-UK/day", "U.K. Gallons per Day", 1, 0},
    {"in3/sec", "Cubic Inches per Second", 1, 1},
    {"in3/min", "Cubic Inches per Minute", 1, 1},
    {"in3/hr", "Cubic Inches per Hour", 1, 1},
    {"liter/sec", "Liters per Second", 2, 1},
    {"liter/min", "Liters per Minute", 2, 1},
    {"liter/hr", "Liters per Hour", 2, 1},
    {"m3/sec", "Cubic Meters per Second", 2, 1},
    {"m3/min", "Cubic Meters per Minute", 2, 1},
    {"m3/hr", "Cubic Meters per Hour", 2, 1},
    {"m3/day", "Cubic Meters per Day", 2, 1},
    {"mm3/sec", "Cubic Millimeters per Second", 2, 1},
    {"mm3/min", "Cubic Millimeters per Minute", 2, 1},
    {"mm3/hr", "Cubic Millimeters per Hour", 2, 1},
};
// 5 Mass Flow Rate Units
constexpr CatalogueUnit kFamily5[] = {
    {"gram/sec", "Grams per Second", 2, 1},
    {"gram/min", "Grams per Minute", 2, 1},
    {"kg/sec", "Kilograms per Second", 2, 1},
    {"kg/min", "Kilograms per Minute", 2, 1},
    {"kg/hr", "Kilograms per Hour", 2, 1},
    {"kg/day", "Kilograms per Day", 2, 1},
    {"lbm/sec", "Pounds Mass per Second", 1, 1},
    {"lbm/min", "Pounds Mass  per Minute", 1, 1},
    {"lbm/hr", "Pounds Mass  per Hour", 1, 1},
    {"lbm/day", "Pounds Mass  per Day", 1, 1},
    {"m-ton/sec", "Metric Tons per Second", 1, 1},
    {"m-ton/min", "Metric Tons  per Minute", 1, 1},
    {"m-ton/hr", "Metric Tons  per Hour", 1, 1},
    {"m-ton/day", "Metric Tons  per Day", 1, 1},
    {"MMNcfh", "Millions of cubic feet per hour at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"MMNcfd", "Millions of cubic feet per day at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"MMNm3/h", "Millions of cubic meters per hour at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"MMNm3/d", "Millions of cubic meters per day at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"MMscfh", "Millions of cubic feet per hour at STP Conditions as defined in System Properties window", 1, 1},
    {"MMscfd", "Millions of cubic feet per day at STP Conditions as defined in System Properties window", 1, 1},
    {"MMsm3/h", "Millions of cubic meters per hour at STP Conditions as defined in System Properties window", 2, 1},
    {"MMsm3/d", "Millions of cubic meters per day at STP Conditions as defined in System Properties window", 2, 1},
    {"Ncfs", "Cubic feet per second at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"Ncfm", "Cubic feet per minute at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"Ncfh", "Cubic feet per hour at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"Ncfd", "Cubic feet per day at Normal Conditions (P=1 atm and T=0 deg. C)", 1, 1},
    {"Nm3/s", "Cubic meters per second at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"Nm3/m", "Cubic meters per minute at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"Nm3/h", "Cubic meters per hour at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"Nm3/d", "Cubic meters per day at Normal Conditions (P=1 atm and T=0 deg. C)", 2, 1},
    {"scfs", "Cubic feet per second at STP Conditions as defined in System Properties window", 1, 1},
    {"scfm", "Cubic feet per minute at STP Conditions as defined in System Properties window", 1, 1},
    {"scfh", "Cubic feet per hour at STP Conditions as defined in System Properties window", 1, 1},
    {"scfd", "Cubic feet per day at STP Conditions as defined in System Properties window", 1, 1},
    {"sm3/s", "Cubic meters per second at STP Conditions as defined in System Properties window", 2, 1},
    {"sm3/m", "Cubic meters per minute at STP Conditions as defined in System Properties window", 2, 1},
    {"sm3/h", "Cubic meters per hour at STP Conditions as defined in System Properties window", 2, 1},
    {"sm3/d", "Cubic meters per day at STP Conditions as defined in System Properties window", 2, 1},
    {"slug/sec", "Slug per Second", 1, 1},
    {"slug/min", "Slug per Minute", 1, 1},
    {"slug/hr", "Slug per Hour", 1, 1},
    {"slug/day", "Slug per Day", 1, 1},
    {"ton/sec", "Ton per Second", 1, 1},
    {"ton/min", "Ton per Minute", 1, 1},
    {"ton/hr", "Ton per Hour", 1, 1},
    {"ton/day", "Ton per Day", 1, 1},
};
// 6 Pressure Units
constexpr CatalogueUnit kFamily6[] = {
    {"atm", "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"barG", "Bars Gage", 0, 1},
    {"cm H2O std.", "Centimeters of Water Column Absolute at Standard Temperature and Pressure", 2, 1},
    {"cm H2O std. (g)", "Centimeters of Water Column Gage at Standard Temperature and Pressure", 2, 1},
    {"dyn/cm2", "Dynes per Square Centimeter Absolute", 2, 1},
    {"dyn/cm2 (g)", "Dynes per Square Centimeter Gage", 2, 1},
    {"ft. H2O std.", "Feet of Water Column Absolute at Standard Temperature and Pressure", 1, 1},
    {"ft. H2O std. (g)", "Feet of Water Column Gage at Standard Temperature and Pressure", 1, 1},
    {"in. H2O std.", "Inches of Water Column Absolute at Standard Temperature and Pressure", 1, 1},
    {"in. H2O std. (g)", "Inches of Water Column Gage at Standard Temperature and Pressure", 1, 1},
    {"in. Hg", "Inches of Mercury Absolute", 1, 1},
    {"in. Hg (g)", "Inches of Mercury Gage", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter Absolute", 2, 1},
    {"kg/cm2 (g)", "Kilograms per Square Centimeter Gage", 2, 1},
    {"kPa", "Kilopascals Absolute", 2, 1},
    {"kPa (g)", "Kilopascals Gage", 2, 1},
    {"m H2O std.", "Meters of Water Column Absolute at Standard Temperature and Pressure", 2, 1},
    {"m H2O std. (g)", "Meters of Water Column Gage at Standard Temperature and Pressure", 2, 1},
    {"mbar", "Millibars Absolute", 0, 1},
    {"mbarG", "Millibars Gage", 0, 1},
    {"mm H2O std.", "Millimeters of Water Column Absolute at Standard Temperature and Pressure", 2, 1},
    {"mm H2O std. (g)", "Millimeters of Water Column Gage at Standard Temperature and Pressure", 2, 1},
    {"mm Hg", "Millimeters of Mercury Absolute", 2, 1},
    {"mm Hg (g)", "Millimeters of Mercury Gage", 2, 1},
    {"MPa", "Megapascals Absolute", 2, 1},
    {"MPa (g)", "Megapascals Gage", 2, 1},
    {"Pascals", "Pascals Absolute", 2, 1},
    {"Pascals (g)", "Pascals Gage", 2, 1},
    {"psfa", "Pounds Force per Square Foot Absolute", 1, 1},
    {"psfg", "Pounds Force per Square Foot Gage", 1, 1},
    {"psia", "Pounds Force per Square Inch Absolute", 1, 1},
    {"psig", "Pounds Force per Square Inch Gage", 1, 1},
};
// 7 Temperature Units
constexpr CatalogueUnit kFamily7[] = {
    {"deg. C", "Degrees Celsius", 2, 1},
    {"deg. F", "Degrees F", 1, 1},
    {"deg. K", "Degrees Kelvin", 2, 1},
    {"deg. R", "Degrees Rankine", 1, 1},
};
// 8 Density Units
constexpr CatalogueUnit kFamily8[] = {
    {"gram/cm3", "Grams per Cubic Centimeter", 2, 1},
    {"gram/liter", "Grams per Liter", 2, 1},
    {"kg/cm3", "Kilograms per Cubic Centimeter", 2, 1},
    {"kg/liter", "Kilograms per Liter", 2, 1},
    {"kg/m3", "Kilograms per Cubic Meter", 2, 1},
    {"lbm/ft3", "Pounds Mass per Cubic Foot", 1, 1},
    {"lbm/gal", "Pounds Mass per Gallon", 1, 1},
    {"lbm/in3", "Pounds Mass per Cubic Inch", 1, 1},
    {"S.G. air", "Specific Gravity of Air", 0, 0},
    {"S.G. water", "Specific Gravity of Water", 0, 0},
    {"slug/ft3", "Slug per Cubic Foot", 1, 1},
};
// 9 Power Units
constexpr CatalogueUnit kFamily9[] = {
    {"Btu/day", "British Thermal Units per Day", 1, 1},
    {"Btu/hr", "British Thermal Units per Hour", 1, 1},
    {"Btu/min", "British Thermal Units per Minute", 1, 1},
    {"Btu/s", "British Thermal Units per Second", 1, 1},
    {"cal/day", "Calories per Day", 2, 1},
    {"cal/hr", "Calories per Hour", 2, 1},
    {"cal/min", "Calories per Minute", 2, 1},
    {"cal/s", "Calories per Second", 2, 1},
    {"ft-lbf/day", "Foot Pound Force per Day", 1, 1},
    {"ft-lbf/hr", "Foot Pound Force per Hour", 1, 1},
    {"ft-lbf/min", "Foot Pound Force per Minute", 1, 1},
    {"ft-lbf/s", "Foot Pound Force per Second", 1, 1},
    {"hp", "Horsepower", 1, 1},
    {"kcal/day", "Kilocalories per Day", 2, 1},
    {"kcal/hr", "Kilocalories per Hour", 2, 1},
    {"kcal/min", "Kilocalories per Minute", 2, 1},
    {"kcal/s", "Kilocalories per Second", 2, 1},
    {"kJ/day", "Kilojoules per Day", 2, 1},
    {"kJ/hr", "Kilojoules per Hour", 2, 1},
    {"kW", "Kilowatts", 2, 1},
    {"MW", "Megawatts", 2, 1},
    {"W", "Watts", 2, 1},
};
// 11 Pressure Differential Units
constexpr CatalogueUnit kFamily11[] = {
    {"atm", "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"cm H2O std.", "Centimeters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"dyn/cm2", "Dynes per Square Centimeter", 2, 1},
    {"ft. H2O std.", "Feet of Water Column at Standard Temperature and Pressure", 1, 1},
    {"in. H2O std.", "Inches of Water Column at Standard Temperature and Pressure", 1, 1},
    {"in. Hg", "Inches of Mercury", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter", 2, 1},
    {"kPa", "Kilopascals", 2, 1},
    {"m H2O std.", "Meters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"mbar", "Millibars Absolute", 0, 1},
    {"mm H2O std.", "Millimeters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"mm Hg", "Millimeters of Mercury", 2, 1},
    {"MPa", "Megapascals", 2, 1},
    {"Pascals", "Pascals", 2, 1},
    {"psfd", "Pounds Force per Square Foot Differential", 1, 1},
    {"psid", "Pounds Force per Square Inch Differential", 1, 1},
};
// 13 Pressure Gradient Units
constexpr CatalogueUnit kFamily13[] = {
    {"bar/m", "Bars per Meter of Pipe", 2, 1},
    {"kPa/m", "Kilopascals per Meter of Pipe", 2, 1},
    {"kPa/100 m", "Kilopascals per 100 Meters of Pipe", 2, 1},
    {"MPa/m", "Megapascals per Meter of Pipe", 2, 1},
    {"MPa/100 m", "Megapascals per 100 Meters of Pipe", 2, 1},
    {"Pascals/m", "Pascals per Meter of Pipe", 2, 1},
    {"Pascals/100 m", "Pascals per 100 Meters of Pipe", 2, 1},
    {"psf/ft", "Pounds Force per Square Foot per Foot of Pipe", 1, 1},
    {"psf/100 ft", "Pounds Force per Square Foot per 100 Feet of Pipe", 1, 1},
    {"psf/in", "Pounds Force per Square Foot per Inch of Pipe", 1, 1},
    {"psi/ft", "Pounds Force per Square Inch per Foot of Pipe", 1, 1},
    {"psi/100 ft", "Pounds Force per Square Inch per 100 Feet of Pipe", 1, 1},
    {"psi/in", "Pounds Force per Square Foot Inch Inch of Pipe", 1, 1},
};
// 14 Heat Flux Units
constexpr CatalogueUnit kFamily14[] = {
    {"Btu/hr-ft2", "British Thermal Units per Hour per Square Foot", 1, 1},
    {"Btu/hr-in2", "British Thermal Units per Hour per Square Inch", 1, 1},
    {"Btu/s-ft2", "British Thermal Units per Second per Square Foot", 1, 1},
    {"Btu/s-in2", "British Thermal Units per Second per Square Inch", 1, 1},
    {"lbf/s-ft", "Pounds Force per Second per Square Foot", 1, 1},
    {"lbf/s-in", "Pounds Force per Second per Square Inch", 1, 1},
    {"kJ/hr-cm2", "Kilojoules per Hour per Square Centimeter", 2, 1},
    {"kJ/hr-m2", "Kilojoules per Hour per Square Meter", 2, 1},
    {"kW/cm2", "Kilowatts per Square Centimeter", 2, 1},
    {"kW/m2", "Kilowatts per Square Meter", 2, 1},
    {"MW/cm2", "Megawatts per Square Centimeter", 2, 1},
    {"MW/m2", "Megawatts per Square Meter", 2, 1},
    {"W/cm2", "Watts per Square Centimeter", 2, 1},
    {"W/m2", "Watts per Square Meter", 2, 1},
};
// 15 Conductivity Units
constexpr CatalogueUnit kFamily15[] = {
    {"Btu/hr-ft-R", "British Thermal Units per Hour per Foot per Degree Rankine", 1, 1},
    {"Btu/s-ft-R", "British Thermal Units per Second per Foot per Degree Rankine", 1, 1},
    {"Btu-in/s-ft2-R", "British Thermal Units Inch per Second per Square Foot per Degree Rankine", 1, 1},
    {"cal/s-cm-K", "Calories per Second per Centimeter per Degree Kelvin", 2, 1},
    {"lbf/hr-R", "Pound Force per Hour per Degree Rankine", 1, 1},
    {"lbf/s-R", "Pound Force per Second per Degree Rankine", 1, 1},
    {"kW/m-K", "Kilowatts per mMeter per Degree Kelvin", 2, 1},
    {"W/m-K", "Watts per Meter per Degree Kelvin", 2, 1},
};
// 16 Specific Heat Units
constexpr CatalogueUnit kFamily16[] = {
    {"Btu/lbm-R", "British Thermal Units per Pound Mass per Degree Rankine", 1, 1},
    {"cal/g-K", "Calories per Gram per Degree Kelvin", 2, 1},
    {"ft-lbf/lbm-R", "Foot Pound Force per Pound Mass per Degree Rankine", 1, 1},
    {"kJ/kg-K", "Kilojoules per kilogram per Degree Kelvin", 2, 1},
};
// 17 Convection Coefficient Units
constexpr CatalogueUnit kFamily17[] = {
    {"Btu/hr-ft2-R", "British Thermal Units per Hour per Square Foot per Degree Rankine", 1, 1},
    {"Btu/s-ft2-R", "British Thermal Units per Second per Square Foot per Degree Rankine", 1, 1},
    {"kW/m2-K", "Kilowatts per Square Meter per Degree Kelvin", 2, 1},
    {"W/m2-K", "Watts per Square Meter per Degree Kelvin", 2, 1},
};
// 18 Resistance Units
constexpr CatalogueUnit kFamily18[] = {
    {"hr2/cm5", "Hours Squared per Centimeters to the Fifth", 2, 1},
    {"hr2/ft5", "Hours Squared per Feet to the Fifth", 1, 1},
    {"hr2/in5", "Hours Squared per Inches to the Fifth", 1, 1},
    {"hr2/m5", "Hours Squared per Meters to the Fifth", 2, 1},
    {"min2/cm5", "Minutes Squared per Centimeters to the Fifth", 2, 1},
    {"min2/ft5", "Minutes Squared per Feet to the Fifth", 1, 1},
    {"min2/in5", "Minutes Squared per Inches to the Fifth", 1, 1},
    {"min2/m5", "Minutes Squared per Meters to the Fifth", 2, 1},
    {"sec2/cm5", "Seconds Squared per Centimeters to the Fifth", 2, 1},
    {"sec2/ft5", "Seconds Squared per Feet to the Fifth", 1, 1},
    {"sec2/in5", "Seconds Squared per Inches to the Fifth", 1, 1},
    {"sec2/m5", "Seconds Squared per Meters to the Fifth", 2, 1},
};
// 19 Viscosity Units
constexpr CatalogueUnit kFamily19[] = {
    {"centipoise", "Centipoise", 0, 1},
    {"kg/sec-cm", "Kilograms per Second per Centimeter", 2, 1},
    {"kg/sec-m", "Kilograms per Second per Meter", 2, 1},
    {"kg/sec-mm", "Kilograms per Second per millimeter", 2, 1},
    {"lbf-hr/ft2", "Pound Force Hour per Square Foot", 1, 1},
    {"lbf-hr/in2", "Pound Force Hour per Square Inch", 1, 1},
    {"lbf-s/ft2", "Pound Force Second per Square Foot", 1, 1},
    {"lbf-s/in2", "Pound Force Second per Square Inch", 1, 1},
    {"lbm/hr-ft", "Pound Mass per Hour per Foot", 1, 1},
    {"lbm/hr-in", "Pound Mass per Hour per Inch", 1, 1},
    {"lbm/s-ft", "Pound Mass per Second per Foot", 1, 1},
    {"lbm/s-in", "Pound Mass per Second per Inch", 1, 1},
    {"Pa-sec", "Pascal Seconds", 2, 1},
    {"poise", "Poise", 0, 1},
};
// 20 Monetary Units
constexpr CatalogueUnit kFamily20[] = {
    {"U.S. Dollars", "U.S. Dollars", 0, 1},
};
// 21 Enthalpy Units
constexpr CatalogueUnit kFamily21[] = {
    {"Btu/lbm", "British Thermal Units per Pound Mass", 1, 1},
    {"ft-lbf/lbm", "Foot Pound Force per Pound Mass", 1, 1},
    {"kJ/kg", "Kilojoule per Kilogram", 2, 1},
};
// 22 Percent/Fractional Units
constexpr CatalogueUnit kFamily22[] = {
    {"Percent", "Percent", 0, 1},
    {"Decimal", "Decimal", 0, 1},
};
// 23 Thermal Resistance Units
constexpr CatalogueUnit kFamily23[] = {
    {"hr-R/Btu", "Hour Degree Rankine per British Thermal Unit", 1, 1},
    {"s-R/Btu", "Second Degree Rankine per British Thermal Unit", 1, 1},
    {"K/kW", "Degree Kelvin per Kilowatt", 2, 1},
    {"K/W", "Degree Kelvin per Watt", 2, 1},
};
// 24 Time Units
constexpr CatalogueUnit kFamily24[] = {
    {"days", "Days", 0, 1},
    {"hours", "Hours", 0, 1},
    {"minutes", "Minutes", 0, 1},
    {"seconds", "Seconds", 0, 1},
    {"years", "Years", 0, 1},
};
// 27 Weight per Length Units
constexpr CatalogueUnit kFamily27[] = {
    {"kg/cm", "Kilograms per centimeter", 2, 1},
    {"kg/m", "Kilograms per meter", 2, 1},
    {"lbm/ft", "Pounds mass per foot", 1, 1},
    {"lbm/in", "Pounds mass per inch", 1, 1},
};
// 28 Mass Units
constexpr CatalogueUnit kFamily28[] = {
    {"g", "Grams", 2, 1},
    {"kg", "Kilograms", 2, 1},
    {"lbm", "Pounds mass", 1, 1},
    {"m-ton", "Metric Tons", 2, 1},
    {"ton", "Tons", 1, 1},
};
// 29 Energy Units
constexpr CatalogueUnit kFamily29[] = {
    {"Btu", "British Thermal Units", 1, 1},
    {"cal", "Calories", 2, 1},
    {"hp-hr", "Horsepower hours", 1, 1},
    {"kcal", "Kilocalories", 2, 1},
    {"kJ", "Kilojoules", 2, 1},
    {"kW-hr", "Kilowatt hours", 0, 1},
    {"MJ", "Megajoules", 2, 1},
    {"MW-hr", "Megawatt hours", 0, 1},
    {"W-hr", "Watt hours", 0, 1},
};
// 30 Head Gradient Units
constexpr CatalogueUnit kFamily30[] = {
    {"ft/ft", "Feet of head lost per foot of pipe", 1, 1},
    {"ft/100 ft", "Feet of head lost per 100 feet of pipe length", 1, 1},
    {"m/m", "Meters of head lost per meter of pipe", 2, 1},
    {"m/100 m", "Meters of head lost per 100 meters of pipe length", 2, 1},
};
// 31 Valve Cv Units
constexpr CatalogueUnit kFamily31[] = {
    {"gpm/psid^0.5", "Valve liquid Cv in gallons per minute per square root of psid", 0, 1},
};
// 32 Inertia Units
constexpr CatalogueUnit kFamily32[] = {
    {"kg-m2", "Kilograms meters squared", 2, 1},
    {"lbm-ft2", "Pounds mass feet squared", 1, 1},
    {"lbm-in2", "Pounds mass inches squared", 1, 1},
};
// 33 Torque Units
constexpr CatalogueUnit kFamily33[] = {
    {"kg-m", "Kilogram meter", 2, 1},
    {"N-m", "Newton meter", 2, 1},
    {"lbf-ft", "Pounds force feet", 1, 1},
    {"lbf-in", "Pounds force inch", 1, 1},
};
// 34 Specific Volume Units
constexpr CatalogueUnit kFamily34[] = {
    {"cm3/gram", "Cubic Centimeters per Gram", 2, 1},
    {"cm3/kg", "Cubic Centimeters per Kilogram", 2, 1},
    {"ft3/lbm", "Cubic Feet per Pound Mass", 1, 1},
    {"ft3/slug", "Cubic Feet per Slug", 1, 1},
    {"gal/lbm", "Gallons per Pound Mass", 1, 1},
    {"in3/lbm", "Cubic Inches per Pounds Mass", 1, 1},
    {"liter/gram", "Liters per Gram", 2, 1},
    {"liter/kg", "Liters per Kilogram", 2, 1},
    {"m3/kg", "Cubic Meters per Kilogram", 2, 1},
};
// 36 Force Units
constexpr CatalogueUnit kFamily36[] = {
    {"lbf", "Pounds Force", 1, 1},
    {"kip", "Kilopounds Force", 1, 1},
    {"kgf", "Kilogram Force", 2, 1},
    {"N", "Newtons", 2, 1},
    {"kN", "Kilonewtons", 2, 1},
};
// 10 Diameter Units: the length units without "km" and "miles"
constexpr CatalogueUnit kFamily10[] = {
    {"cm", "Centimeters", 2, 1},
    {"feet", "Feet", 1, 1},
    {"inches", "Inches", 1, 1},
    {"meters", "Meters", 2, 1},
    {"microinches", "One-millionth of an inch", 1, 1},
    {"mm", "Millimeters", 2, 1},
};
// 12 Pressure Absolute Units: the differential units with absolute names
constexpr CatalogueUnit kFamily12[] = {
    {"atm", "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"cm H2O std.", "Centimeters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"dyn/cm2", "Dynes per Square Centimeter", 2, 1},
    {"ft. H2O std.", "Feet of Water Column at Standard Temperature and Pressure", 1, 1},
    {"in. H2O std.", "Inches of Water Column at Standard Temperature and Pressure", 1, 1},
    {"in. Hg", "Inches of Mercury", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter", 2, 1},
    {"kPa", "Kilopascals", 2, 1},
    {"m H2O std.", "Meters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"mbar", "Millibars Absolute", 0, 1},
    {"mm H2O std.", "Millimeters of Water Column at Standard Temperature and Pressure", 2, 1},
    {"mm Hg", "Milimeters of Mercury", 2, 1},
    {"MPa", "Megapascals", 2, 1},
    {"Pascals", "Pascals", 2, 1},
    {"psfa", "Pounds Force per Square Foot Absolute", 1, 1},
    {"psia", "Pounds Force per Square Inch Absolute", 1, 1},
};

struct CatalogueFamily {
  const char* name;
  const char* baseUnit;
  const char* englishDefault;
  const char* siDefault;
  int16_t status;
  std::span<const CatalogueUnit> units;
};

// Indexed by UnitFamilyIndex.  Heat Rate shares the power units, Temperature
// Differential the temperature units and Time Long the time units.
const CatalogueFamily kFamilies[UnitFamilyIndex::Count] = {
    {"Length Units", "feet", "feet", "meters", 1, kFamily0},
    {"Area Units", "feet2", "feet2", "meters2", 1, kFamily1},
    {"Volume Units", "feet3", "feet3", "meters3", 1, kFamily2},
    {"Velocity Units", "feet/sec", "feet/sec", "meters/sec", 1, kFamily3},
    {"Volumetric Flow Rate Units", "ft3/sec", "ft3/sec", "m3/sec", 1, kFamily4},
    {"Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec", 1, kFamily5},
    {"Pressure Units", "psia", "psia", "MPa", 1, kFamily6},
    {"Temperature Units", "deg. F", "deg. F", "deg. C", 1, kFamily7},
    {"Density Units", "lbm/ft3", "lbm/ft3", "kg/m3", 1, kFamily8},
    {"Power Units", "Btu/s", "hp", "kW", 1, kFamily9},
    {"Diameter Units", "feet", "inches", "cm", 1, kFamily10},
    {"Pressure Differential Units", "psid", "psid", "MPa", 1, kFamily11},
    {"Pressure Absolute Units", "psia", "psia", "MPa", 1, kFamily12},
    {"Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m", 1, kFamily13},
    {"Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2", 1, kFamily14},
    {"Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K", 1, kFamily15},
    {"Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K", 1, kFamily16},
    {"Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K", 1, kFamily17},
    {"Resistance Units", "sec2/ft5", "sec2/ft5", "sec2/m5", 1, kFamily18},
    {"Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m", 1, kFamily19},
    {"Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars", 1, kFamily20},
    {"Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg", 1, kFamily21},
    {"Percent/Fractional Units", "Decimal", "Percent", "Percent", 1, kFamily22},
    {"Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W", 1, kFamily23},
    {"Time Units", "seconds", "seconds", "seconds", 1, kFamily24},
    {"Heat Rate", "Btu/s", "Btu/s", "kW", 1, kFamily9},
    {"Temperature Differential Units", "deg. F", "deg. F", "deg. C", 1, kFamily7},
    {"Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m", 1, kFamily27},
    {"Mass Units", "lbm", "lbm", "kg", 1, kFamily28},
    {"Energy Units", "kW-hr", "kW-hr", "kW-hr", 1, kFamily29},
    {"Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m", 1, kFamily30},
    {"Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5", 1, kFamily31},
    {"Inertia Units", "lbm-ft2", "lbm-ft2", "kg-m2", 0, kFamily32},
    {"Torque Units", "lbf-ft", "lbf-ft", "N-m", 0, kFamily33},
    {"Specific Volume Units", "ft3/lbm", "ft3/lbm", "m3/kg", 1, kFamily34},
    {"Time Long Units", "hours", "years", "years", 1, kFamily24},
    {"Force Units", "lbf", "lbf", "N", 0, kFamily36},
};

}  // namespace

UnitState::UnitState() { SetupUnitFamilies(*this); }

CUnitFamily& UnitState::Family(int index) {
  if (!UnitFamilyIndex::IsValid(index)) throw std::out_of_range("unit family index " + std::to_string(index));
  return UnitFamilies[static_cast<size_t>(index)];
}

const CUnitFamily& UnitState::Family(int index) const {
  if (!UnitFamilyIndex::IsValid(index)) throw std::out_of_range("unit family index " + std::to_string(index));
  return UnitFamilies[static_cast<size_t>(index)];
}

void SetupUnitFamilies(UnitState& state) {
  for (int i = 0; i < UnitFamilyIndex::Count; ++i) {
    const CatalogueFamily& c = kFamilies[i];
    CUnitFamily family;
    family.FamilyStatus = c.status;
    family.FamilyName = c.name;
    for (const CatalogueUnit& u : c.units) {
      family.AddUnitType(u.name, u.system, u.status, u.description, UnitSourceCode::BuiltIn);
    }
    family.BaseUnit = c.baseUnit;
    family.SetDefaultUnitType(c.englishDefault, -UnitSystemCode::English);
    family.SetDefaultUnitType(c.siDefault, UnitSystemCode::SI);
    state.UnitFamilies[static_cast<size_t>(i)] = std::move(family);
  }
}

}  // namespace korvi

#pragma once
//! \file
//! \brief Model Data columns shared by the venturi, the general component,
//! the heat exchanger and the spray discharge: the loss curve variables, the
//! curve-fit constants, the base area, the optimization level, the
//! constraint list and the cost database, each as header columns and as the
//! cells of one junction's row (one cell per header column, whatever the
//! data).

#include <cstdint>
#include <string>

namespace korvi {

class Grid;
class CJctType;

namespace restriction_views {

//! Four columns: independent variable and units, dependent variable and
//! units.
void CurveVariableHeader(Grid& grid, int16_t& gridCol);
//! For a curve (\p curve true): the flow quantity and its units, then "K"
//! with "None" (loss type 2) or the pressure or head loss and its units;
//! otherwise four empty cells.
void CurveVariableCells(std::string& clip, bool curve, int16_t lossType, int16_t flowType,
                        const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits);
//! Five columns "Loss" / "Constant a" to "e".
void ConstantsHeader(Grid& grid, int16_t& gridCol);
//! For a curve: the constants (0 beyond \p count) or five "XY-Data";
//! otherwise five empty cells.  \p constants holds five values.
void ConstantsCells(std::string& clip, bool curve, int16_t curveFitType, int16_t count, const float* constants);
//! Two columns: the base area and its units.
void BaseAreaHeader(Grid& grid, int16_t& gridCol);
void BaseAreaCells(std::string& clip, int32_t baseAreaType, float value, const std::string& units);
//! Value with units: two columns (\p title, then \p title / "Units").
void ValueWithUnitsHeader(Grid& grid, int16_t& gridCol, const std::string& title);
//! One column each.
void OptimizationHeader(Grid& grid, int16_t& gridCol);
void ConstraintsHeader(Grid& grid, int16_t& gridCol);
void CostDatabaseHeader(Grid& grid, int16_t& gridCol);
//! The names joined by ", "; "None" without names.
std::string ConstraintListText(const CJctType& type);

}  // namespace restriction_views
}  // namespace korvi

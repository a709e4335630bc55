#pragma once
//! \file
//! Goal seek and control as the output reads it: the goals and variables of
//! the manager with their results, the goal result warnings of the General
//! page and the two goal seek and control tables.  The goal seek and
//! control subsystem implements GoalSeekView; without one, the output shows
//! no goal seek and control lines or tables.

#include <cstdint>
#include <functional>
#include <string>

namespace korvi {

class GeneralPage;
class OutputForm;
struct GeneralSectionInputs;
struct OutputCheckContext;

//! One goal as the output reads it.
struct GscGoalItem {
  bool Apply = false;
  bool Differential = false;
  //! 0 pipe, above 0 junction type number, -1 group sum, -2 group max/min.
  int16_t ObjectType = 0;
  std::string Object1Tag;
  std::string Object2Tag;
  int16_t Object1Location = 0;
  int16_t Object2Location = 0;
  int16_t ParameterType = 0;
  float GoalValue = 0.0f;
  std::string GoalValueUnits = "None";
  //! The value the goal's parameter reached, in GoalValueUnits.
  float GoalActualUser = 0.0f;
  int16_t GroupMaxMinJctType = 0;
  int16_t MaxMinObjIndex = 0;
};

//! One variable as the output reads it.
struct GscVariableItem {
  bool Apply = false;
  int16_t ObjectType = 0;
  int16_t ObjectIndex = 0;
  int16_t ParameterType = 0;
  std::string VariableUserUnits = "None";
  float VariableValueUser = 0.0f;
};

class GoalSeekView {
 public:
  virtual ~GoalSeekView() = default;
  virtual int16_t NumGoals() const = 0;
  //! Goal at position 1..NumGoals().
  virtual GscGoalItem Goal(int16_t position) const = 0;
  virtual int16_t NumVariables() const = 0;
  virtual GscVariableItem Variable(int16_t position) const = 0;
  //! The applied counts recorded at the last solver set-up.
  virtual int16_t NumAppliedVariables() const = 0;
  virtual int16_t NumAppliedGoals() const = 0;
  //! Names of a goal's and a variable's parameter; "" for pairs not listed.
  virtual std::string GoalParamName(int16_t objectType, int16_t param) const = 0;
  virtual std::string VariableParamName(int16_t jctType, int16_t param) const = 0;
};

//! What the two goal seek and control tables read.
struct GscTableInputs {
  OutputCheckContext* Context = nullptr;
  const GoalSeekView* Goals = nullptr;
  //! Goal seek and control in use (1).
  int32_t GscAccess = 0;
  //! The value stored for a variable (kind 6) or goal (kind 7) at its
  //! position and a saved step of the current scenario's results file, in
  //! the given units.  Empty: the final values are shown.
  std::function<float(int32_t kind, int16_t position, int32_t step, const std::string& units)> StoredValue;
};

//! The GSC Variables table (GRD_GSCVariables) and its tab.
void BuildGSCVariablesTable(GscTableInputs& in, int32_t timeStep);
//! The GSC Goals table (GRD_GSCGoals) and its tab.
void BuildGSCGoalsTable(GscTableInputs& in, int32_t timeStep);

//! Whether the achieved value meets the goal value: within 0.1 % of a goal
//! of magnitude 0.1 or less, within 0.01 of a goal of 0, else of the goal's
//! sign and within 0.5 % (either way) of its magnitude.
bool GoalResultMet(float goal, float actual);

//! When \p goal is not met: the message naming the goal value and the
//! value reached, each with the goal's units (text group 7); else "".
std::string GoalResultMessage(const GeneralPage& page, const GscGoalItem& goal);

//! A WARNING per applied goal that was not met, then the recommendation to
//! adjust the parameters (F2); sets in.GSCWarning.  Only while goal seek and
//! control is in use.
void AddGSCGoalResultWarnings(GeneralPage& page, GeneralSectionInputs& in);

}  // namespace korvi

#include "output/driver/goal_seek.h"

#include <cmath>

#include "common/text/display_text.h"
#include "common/text/number_conversion.h"
#include "common/text/not_specified.h"
#include "output/driver/general_page.h"
#include "output/driver/general_section.h"
#include "platform/controls/lists.h"

namespace korvi {

bool GoalResultMet(float goal, float actual) {
  const float g = std::fabs(goal);
  if (goal == 0.0f) return std::fabs(actual - goal) <= 0.01f;
  if (g <= 0.1f) return std::fabs((actual - goal) / goal) <= 0.001f;
  if ((actual > 0.0f) != (goal > 0.0f)) return false;
  const float a = std::fabs(actual);
  return a >= 0.995f * g && a <= g / 0.995f;
}

std::string GoalResultMessage(const GeneralPage& page, const GscGoalItem& goal) {
  if (GoalResultMet(goal.GoalValue, goal.GoalActualUser)) return {};
  std::string reached = FormatSingleForDisplay(goal.GoalActualUser, true);
  return page.Text(7, "GSC Goal may not be valid. User goal = xxxx. Final goal result = yyyy.",
                   TextValues{SingleToText(goal.GoalValue) + " " + goal.GoalValueUnits,
                              reached + " " + goal.GoalValueUnits,
                              {},
                              {}});
}

void AddGSCGoalResultWarnings(GeneralPage& page, GeneralSectionInputs& in) {
  if (in.GscAccess != 1) return;
  in.GSCWarning = false;
  if (in.Goals == nullptr) return;
  bool any = false;
  for (int16_t g = 1; g <= in.Goals->NumGoals(); ++g) {
    const GscGoalItem goal = in.Goals->Goal(g);
    if (!goal.Apply) continue;
    const std::string message = GoalResultMessage(page, goal);
    if (message.empty()) continue;
    if (!any) GeneralPage::AddSeparator(page.WarningsList());
    any = true;
    page.AddWarningText("***" + page.Text(textgroup::Words, warningword::Warning) + "*** " + message,
                        warninglevel::Warning);
  }
  if (!any) return;
  in.GSCWarning = true;
  page.AddWarningText("***" + page.Text(textgroup::Words, "RECOMMENDATION") + "*** " +
                          page.Text(textgroup::Words,
                                    "It is recommended that Solution Control tolerances or Goal Seek and Control "
                                    "numerical parameters be adjusted. Press the xxxx key to automatically adjust "
                                    "parameters.",
                                    TextValues{"F2", {}, {}, {}}),
                      warninglevel::None);
}

}  // namespace korvi

#include "output/driver/checks/design_alert_checks.h"

#include <vector>

#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "model/pipes/design_limit.h"
#include "model/pipes/pipe.h"
#include "output/catalogue/output_catalogue.h"
#include "output/driver/checks/output_history.h"
#include "output/pipes/pipe_output_values.h"
#include "platform/types.h"

namespace korvi {

namespace {

struct TestedParam {
  int16_t Id;
  int16_t Location;  //!< 0 none, 1 inlet, 2 outlet
};

std::vector<TestedParam> TestedParams(int16_t watched) {
  switch (watched) {
    case 3: return {{1, 1}, {2, 2}};
    case 4: return {{4, 0}};
    case 7: return {{5, 1}, {6, 2}};
    case 10: return {{8, 1}, {9, 2}};
    case 13: return {{11, 1}, {12, 2}};
    case 23: return {{23, 0}};
    case 34: return {{32, 1}, {33, 2}};
    case 37: return {{35, 1}, {36, 2}};
    case 41: return {{39, 1}, {40, 2}};
    case 44: return {{42, 1}, {43, 2}};
    case 85: return {{83, 1}, {84, 2}};
    default: return {};
  }
}

}  // namespace

void CheckPipeDesignAlerts(const CheckEnv& env) {
  const std::string inletWord = " " + env.Lang(2, "Inlet");
  const std::string outletWord = " " + env.Lang(2, "Outlet");
  const OutputCatalogues* cat = env.Pipes().Catalogues;
  bool headerPending = true;
  for (int16_t i : env.PipeIndexByNumber()) {
    const CPipe& pipe = env.Pipe(i);
    for (int16_t k = 1; k <= pipe.NumDesignLimits(); ++k) {
      const CDesignLimit* alert = pipe.DesignLimit(k);
      if (alert == nullptr || (alert->MinMax != 1 && alert->MinMax != 2)) continue;
      for (const TestedParam& t : TestedParams(alert->Parameter)) {
        double largest = 0.0, smallest = 0.0;
        std::string largestTime, smallestTime;
        if (env.Steady()) {
          OneBased<double> v;
          v.Resize(static_cast<size_t>(env.PipeCount()));
          GetPipeOutputValues(env.Pipes(), v, t.Id, alert->Units, i, false, true, -1, false,
                              OutputCaller::OutputWindow);
          largest = smallest = v[static_cast<size_t>(i)];
          if (IsUndefined(largest)) continue;  // a marker never exceeds an alert
        } else {
          OutputHistory history;
          int32_t first = -1, last = -1;
          GetPipeOutputHistory(env, history, t.Id, alert->Units, i, false, true, first, last);
          first = last = -1;
          const OutputLimits limits = FindOutputLimitTimes(env, history, 2, i, first, last);
          if (!limits.Found) continue;
          largest = limits.Largest;
          smallest = limits.Smallest;
          largestTime = limits.LargestTime;
          smallestTime = limits.SmallestTime;
        }
        const bool minimum = alert->MinMax == 1;
        const bool exceeded = minimum ? static_cast<float>(smallest) < alert->Value
                                      : static_cast<float>(largest) > alert->Value;
        if (!exceeded) continue;
        std::string name;
        int32_t gridColumn = 0;
        if (cat != nullptr && alert->Parameter >= 1 &&
            static_cast<size_t>(alert->Parameter) <= cat->PipeOutputParams.Count()) {
          // The name ends in the average word: the blank after it lets the
          // label helper find it.
          name = TrimSpaces(RemoveAverageLabel(
              cat->PipeOutputParams[static_cast<size_t>(alert->Parameter)].OutputCtrlName + " ", env.Pipes().Language));
        }
        if (cat != nullptr && static_cast<size_t>(t.Id) <= cat->PipeOutputParams.Count())
          gridColumn = cat->PipeOutputParams[static_cast<size_t>(t.Id)].GridColumn;
        std::string line = env.Lang(13,
                                    minimum ? "xxxx is below the minimum design alert of yyyy at Pipe zzzz"
                                            : "xxxx is above the maximum design alert of yyyy at Pipe zzzz",
                                    name, GeneralNumberText(alert->Value) + " " + alert->Units,
                                    std::to_string(pipe.Number()));
        if (t.Location == 1) line += inletWord;
        if (t.Location == 2) line += outletWord;
        if (!env.Steady()) line += "(" + (minimum ? smallestTime : largestTime) + " seconds)";
        if (headerPending) {
          env.Sink->MarkPipeTableColoured();
          env.OpenGroup();
          env.Sink->AddWarningLine("===== Pipe Design Alerts =====");
          headerPending = false;
        }
        env.Sink->AddWarningLine(line);
        env.Sink->RaiseWarningLevel(warninglevel::Warning);
        if (pipe.ShowInOutput != 0 && gridColumn >= 1 && pipe.OutputGridRow >= 1)
          env.Sink->ColourPipeCell(pipe.OutputGridRow, gridColumn, Rgb(255, 255, 0));
      }
    }
  }
}

}  // namespace korvi

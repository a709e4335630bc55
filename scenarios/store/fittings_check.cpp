// The load check of pipe fittings and handbook valves whose item of the
// fittings and losses library is missing.

#include "common/support/app_context.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

const char* const kPipeMessage[] = {
    "These pipes have user-specified, custom fittings and losses which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) An Additional Loss was defined and used in Brann 3.0 or earlier which has not",
    "   been redefined. These losses are no longer supported in this format and need",
    "   to be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item is no longer available. This may be because",
    "   the database is no longer connected. Use the Database Manager to reconnect the",
    "   database.",
    " ",
    "Recommendation:",
    "1) If these losses are from a model which was originally Brann 3.0 or earlier then",
    "   choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the pipes. If",
    "   you click 'No' the IDs will be kept but they will not have any effect on the model",
    "   when it is run and you will get this message each time you open the scenario.",
    "2) If these losses are from a Brann 4.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the losses will have to be reapplied to the pipes.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Do you want to remove the Fitting & Loss IDs?",
    " ",
};

const char* const kValveMessage[] = {
    "These valve are user-specified handbook valves which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) The valve was defined and used in Brann 3.0 or earlier which has not been",
    "   redefined. These valves are no longer supported in this format and need to",
    "   be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item for this valve is no longer available.",
    "   This may be because the database is no longer connected. Use the Database",
    "   Manager to reconnect the database.",
    " ",
    "Recommendation:",
    "1) If handbook valves are from a model which was originally Brann 3.0 or earlier",
    "   then choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the valves. If",
    "   you click 'No' the IDs will be kept and you will get this message each time you",
    "   open the scenario. If possible, the loss value will be maintained when the model",
    "   is run.",
    "2) If these valves are from a Brann 4.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the handbook valves will have to be reapplied for each junction.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Note: If the Valve Specification Window is opened when the valve ID is undefined the",
    "      ID will be erased but the loss value will be maintained, if possible.",
    "",
    "Do you want to remove the valve IDs?",
    " ",
};

const char* const kCategoryText[] = {"Area Change", "Elbow/Bend", "Valve",  "Check Valve",
                                     "Orifice",     "Entrance/Exit", "Other", "Flange"};

// An entry the program computes itself (no library item).
bool IsSpecialLoss(const PipeLossEntry& e) {
  return e.Category == 0 && (e.LossID == 1 || e.LossID == 2 || e.LossID == 3 || e.LossID == 4 || e.LossID == 800);
}

bool IsUndefined(const PipeLossEntry& e) { return e.LossIndex == 0 && !IsSpecialLoss(e); }

const std::string kQuestionTail = "\r\n(Yes=remove, No=keep, Cancel=stop loading model/scenario)";

}  // namespace

bool ScenarioStore::CheckCustomFittingsOnLoad() {
  ScenarioProgram* program = Program();
  if (program == nullptr) return false;
  // Pipes.
  std::vector<std::string> lines(std::begin(kPipeMessage), std::end(kPipeMessage));
  const std::size_t fixedPipe = lines.size();
  const std::vector<PipeFittingsView> pipes = program->PipeFittings();
  for (const PipeFittingsView& p : pipes)
    for (const PipeLossEntry& e : p.Entries)
      if (IsUndefined(e))
        lines.push_back("Pipe " + p.NumberAndName + " - Loss Type= " +
                        (e.Category >= 0 && e.Category <= 7 ? kCategoryText[e.Category] : "") +
                        ", ID=" + std::to_string(e.LossID) + ", Quantity=" + std::to_string(e.Quantity));
  if (lines.size() > fixedPipe) {
    if (lines.size() > 32767) lines.resize(32767);
    const int16_t answer = program->ShowYesNoCancelList(
        "Undefined Custom Fittings & Losses", "The following pipes have undefinded custom fittings and losses:",
        "Do you want to remove the Fitting && Loss IDs?" + kQuestionTail, lines);
    if (answer != 6 && answer != 7) return true;
    if (answer == 6) {
      for (const PipeFittingsView& p : pipes) {
        std::vector<int16_t> remove;
        for (std::size_t k = 0; k < p.Entries.size(); ++k)
          if (IsUndefined(p.Entries[k])) remove.push_back(static_cast<int16_t>(k + 1));
        if (!remove.empty()) program->RemovePipeLosses(p.PipeIndex, remove);
      }
    }
  }
  // Handbook valves.
  lines.assign(std::begin(kValveMessage), std::end(kValveMessage));
  const std::size_t fixedValve = lines.size();
  std::vector<int16_t> listed;
  for (const HandbookValveView& v : program->HandbookValves()) {
    if (v.ValveSource != 0 || v.InLibrary) continue;
    lines.push_back("Junction " + v.NumberAndName + " - ID=" + std::to_string(v.AddLossID));
    listed.push_back(v.JctIndex);
  }
  if (lines.size() == fixedValve) return false;
  if (lines.size() > 32767) lines.resize(32767);
  const int16_t answer =
      program->ShowYesNoCancelList("Undefined Handbook Valves", "The following valves have undefinded handbook IDs.",
                                   "Do you want to remove the valve IDs?" + kQuestionTail, lines);
  if (answer != 6 && answer != 7) return true;
  if (answer == 6)
    for (int16_t j : listed) program->MakeValveUserSpecified(j);
  return false;
}

}  // namespace korvi

#pragma once
// A solved model for the output driver: the junction output environment
// with an Output window, fake results files and a fake scenario list, and
// small networks whose pipe flows and enthalpies are set by the test.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output/driver/balance.h"
#include "output/driver/general_page.h"
#include "output/driver/output_driver.h"
#include "output/junctions/junction_output_env.h"
#include "output/window/output_form.h"

namespace korvi::testing {

//! A results file whose existence and written settings the test chooses.
class FakeResultsFile : public OutputResultsFile {
 public:
  struct Written {
    int32_t steps = 10, interval = 1;
    float start = 0.0f, dt = 1.0f;
  };
  //! Scenario -> the file's settings; a scenario missing has no file.
  std::map<int16_t, Written>* files = nullptr;
  std::vector<std::string>* log = nullptr;
  bool open = false;
  int16_t scenario = 0;

  bool FileIsOpen() const override { return open; }
  int16_t ScenarioIndexForFile() const override { return scenario; }
  int32_t GetObjIndexFromTag(int32_t, int16_t) const override { return 0; }
  float GetSingleValue(int32_t, int32_t, int16_t, int32_t, int16_t) const override { return 0.0f; }
  void OpenFile(bool, int16_t s, bool) override {
    if (open) return;
    scenario = s;
    open = files != nullptr && files->count(s) > 0;
    if (log != nullptr) log->push_back("open " + std::to_string(s));
  }
  int32_t CheckMultiScenFile(int32_t steps, int32_t interval, float start, float dt) const override {
    const Written& w = files->at(scenario);
    if (w.steps != steps) return 2;
    if (w.interval != interval) return 3;
    if (w.start != start) return 4;
    if (w.dt != dt) return 5;
    return 0;
  }
  void CloseFile(bool) override { open = false; }
};

//! The multi-scenario output list of a scenario tree.
class FakeScenarioList : public OutputScenarioList {
 public:
  int16_t current = 1;
  int16_t count = 6;
  int32_t dispCurrent = 1;
  std::vector<int16_t> listed;  // position p -> scenario listed[p - 1]
  std::map<int16_t, int32_t> status;
  int archived = 0;

  int16_t CurrentNumber() const override { return current; }
  int16_t NumScenarios() const override { return count; }
  int32_t MSOutputDispCurrent() const override { return dispCurrent; }
  int16_t NumMSOutputScenarios() const override { return static_cast<int16_t>(listed.size()); }
  int16_t MSOutputScenarioIndex(int16_t p) const override { return listed.at(static_cast<std::size_t>(p - 1)); }
  int32_t MSOutputScenarioColor(int16_t p) const override { return 0x100 * p; }
  int32_t MSOutputScenarioError(int16_t p) const override {
    auto it = status.find(p);
    return it == status.end() ? 0 : it->second;
  }
  void SetMSOutputScenarioError(int16_t p, int32_t s) override { status[p] = s; }
  int16_t GetMSOutputScenarioOrderNumber(int16_t s) const override {
    for (std::size_t i = 0; i < listed.size(); ++i)
      if (listed[i] == s) return static_cast<int16_t>(i + 1);
    return 0;
  }
  std::string FullPath(int16_t s) const override { return "Base/S" + std::to_string(s); }
  void ArchiveOutput() override { ++archived; }
};

struct DriverEnv : JunctionOutputEnv {
  OutputForm form;
  FakeScenarioList scenarioList;
  std::map<int16_t, FakeResultsFile::Written> files;
  std::vector<std::string> log;
  OutputDriverState state;
  OutputDriverInputs in;
  BalanceInputs balance;
  std::map<int16_t, int32_t> typeCounts;

  DriverEnv() {
    in.Form = &form;
    in.ScenarioMgr = &scenarioList;
    in.NewResultsFile = [this] {
      auto f = std::make_shared<FakeResultsFile>();
      f->files = &files;
      f->log = &log;
      return f;
    };
    in.Pipes = &pipes;
    in.Junctions = &jcts;
    in.OutputValues = &jctx;
    in.Units = &conv;
    in.General.Balance = &balance;
    in.General.JunctionTypeCount = [this](int16_t t) {
      auto it = typeCounts.find(t);
      return it == typeCounts.end() ? 0 : it->second;
    };
    // Headers and blocks that need more than the test gives are off unless
    // a test turns them on.
    in.General.Options.TitleAndFileName = false;
    in.General.Options.IterationsAndTolerances = false;
    in.General.Options.ModelFluidData = false;
  }

  //! Builds as the View Output command does.
  void Build(bool restoring = false, bool archive = true, int32_t step = -1) {
    BuildOutput(state, in, restoring, archive, true, step);
  }

  std::vector<std::string> Lines(const ListBox& l) const {
    std::vector<std::string> v;
    for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
    return v;
  }
  std::vector<std::string> General() const { return Lines(form.LST_GeneralOutput); }
  std::vector<std::string> Warnings() const { return Lines(form.LST_GeneralWarnings); }

  //! Pipe \p number carrying \p flow lbm/s from junction \p from to \p to,
  //! with stagnation enthalpy h1 at its inlet and h2 at its outlet.
  CPipe& Link(int16_t number, CJctCommon& from, CJctCommon& to, double flow, double h1 = 100.0, double h2 = 100.0) {
    CPipe& p = AddSolvedPipe(number, 100.0f, 0.5f);
    Connect(from, from.JctIndex(), p, number, false);
    Connect(to, to.JctIndex(), p, number, true);
    p.OutputFlowPipe = flow;
    p.SetOutputEnthalpyStag(1, h1);
    p.SetOutputEnthalpyStag(2, h2);
    return p;
  }
};

}  // namespace korvi::testing

#pragma once
// A model context for pipe tests: units with preferred units set, an empty
// fittings library, the pipe collection, and recording fakes of the
// junctions and of every register a renumbering must reach.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/headless/scripted_messages.h"
#include "units/reference_densities.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi::testing {

struct RecordedCall {
  std::string who;
  int objType;
  int oldTag;
  int newTag;
};

class FakeRegister : public PipeNumberRegister {
 public:
  std::vector<int> taken;
  std::vector<RecordedCall>* log = nullptr;
  bool IsTagOKToUse(int16_t tag) override {
    if (tag < 1 || tag > 30000) return false;
    for (int t : taken)
      if (t == tag) return false;
    return true;
  }
  void ChangeTag(int16_t oldTag, int16_t newTag, const std::string&, int16_t) override {
    log->push_back({"register", 2, oldTag, newTag});
  }
  bool IsTagUsedInAParentScenario(int16_t) const override { return usedInParent; }
  bool usedInParent = false;
};

class FakeScenarios : public PipeScenarioStore {
 public:
  std::vector<RecordedCall>* log = nullptr;
  std::string CurrentPathName() const override { return "Base/Child"; }
  void ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string&, int16_t) override {
    log->push_back({"scenario", objType, oldTag, newTag});
  }
  void ChangeChildrenTags(int16_t objType, const std::string&, int16_t oldTag, int16_t newTag, const std::string&,
                          int16_t) override {
    log->push_back({"children", objType, oldTag, newTag});
  }
};

class FakeFollower : public ObjectTagFollower {
 public:
  FakeFollower(std::string name, std::vector<RecordedCall>* l) : who(std::move(name)), log(l) {}
  std::string who;
  std::vector<RecordedCall>* log;
  void ChangeObjTag(int16_t objType, int16_t oldTag, int16_t newTag) override {
    log->push_back({who, objType, oldTag, newTag});
  }
};

class FakeWorkspace : public PipeWorkspaceHooks {
 public:
  std::map<int, std::string> tags;
  int labelRefreshes = 0;
  void SetLabelTag(int16_t index, const std::string& tag) override { tags[index] = tag; }
  void UpdatePipeLabel(int16_t) override { ++labelRefreshes; }
};

// Junctions as numbered icons with signed pipe lists.
class FakeJunctions : public PipeJunctionLink {
 public:
  struct Jct {
    int16_t number;
    float left, top;
    std::vector<int16_t> pipes;
    std::string units = "feet";
    float elevationFeet = 0.0f;
  };
  std::vector<Jct> jcts;  // slot i is jcts[i - 1]
  std::vector<RecordedCall>* log = nullptr;
  int areaNotices = 0;

  Jct& At(int16_t slot) { return jcts.at(static_cast<size_t>(slot - 1)); }
  const Jct& At(int16_t slot) const { return jcts.at(static_cast<size_t>(slot - 1)); }
  int16_t JunctionCount() const override { return static_cast<int16_t>(jcts.size()); }
  int16_t GetJctIndexFromNumber(int16_t number) const override {
    if (number == 0) return 0;
    for (size_t i = 0; i < jcts.size(); ++i)
      if (jcts[i].number == number) return static_cast<int16_t>(i + 1);
    return 0;
  }
  int16_t JunctionNumber(int16_t slot) const override { return At(slot).number; }
  float ImageLeft(int16_t slot) const override { return At(slot).left; }
  float ImageTop(int16_t slot) const override { return At(slot).top; }
  float IconWidth(int16_t) const override { return 480.0f; }
  std::string JctClosedBy(int16_t) const override { return {}; }
  std::string ElevationUnits(int16_t slot) const override { return At(slot).units; }
  float PipeElevationFeet(int16_t slot, int16_t) const override { return At(slot).elevationFeet; }
  int16_t PipeConnectedAt(int16_t slot, int16_t tag) const override {
    for (int16_t p : At(slot).pipes)
      if (std::abs(p) == std::abs(tag)) return p;
    return 0;
  }
  int16_t AddPipe(int16_t slot, int16_t tag, bool, bool) override {
    if (PipeConnectedAt(slot, tag) == 0) At(slot).pipes.push_back(tag);
    return 0;
  }
  bool RemovePipe(int16_t slot, int16_t tag) override {
    auto& v = At(slot).pipes;
    for (size_t i = 0; i < v.size(); ++i)
      if (std::abs(v[i]) == std::abs(tag)) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    return false;
  }
  void ChangePipeTag(int16_t slot, int16_t oldTag, int16_t newTag) override {
    for (int16_t& p : At(slot).pipes)
      if (std::abs(p) == std::abs(oldTag)) p = static_cast<int16_t>(p < 0 ? -newTag : newTag);
    if (log) log->push_back({"junction", 1, oldTag, newTag});
  }
  bool ReversePipeTag(int16_t slot, int16_t number) override {
    for (int16_t& p : At(slot).pipes)
      if (std::abs(p) == number) {
        p = static_cast<int16_t>(-p);
        return true;
      }
    return false;
  }
  void UpdatePipeAreaForLoss(int16_t, int16_t) override { ++areaNotices; }
};

struct PipeEnv {
  ScriptedMessages messages;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter conv{app, units, densities};
  UnitConverterView fittingUnits{units, conv};
  CAddLossMgr fittings{fittingUnits};
  PipeModelContext ctx;
  PipeCollection pipes{ctx};

  PipeEnv() {
    app.Messages = &messages;
    units.PreferredUnits[UnitFamilyIndex::Percent] = "Percent";
    units.PreferredUnits[UnitFamilyIndex::TimeLong] = "years";
    units.PreferredUnits[UnitFamilyIndex::Conductivity] = "Btu/hr-ft-R";
    units.PreferredUnits[UnitFamilyIndex::Diameter] = "inches";
    ctx.Units = &conv;
    ctx.UnitPrefs = &units;
    ctx.App = &app;
    ctx.NewFittingsList = [this] { return std::make_unique<CPipeAddLoss>(&fittings, &pipes); };
  }

  //! A stand-alone pipe (not in the collection) of this context.
  std::unique_ptr<CPipe> NewPipe() { return std::make_unique<CPipe>(&ctx); }
};

}  // namespace korvi::testing

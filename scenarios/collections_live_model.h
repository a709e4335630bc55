#pragma once
//! \file collections_live_model.h
//! \brief The object part of the live model over the model's pipe and
//! junction collections: records out, objects in from records, creating
//! scenario paths followed, older records rebuilt.  The program derives
//! from it to add its settings records and switch steps.

#include "scenarios/live_model.h"

namespace korvi {

class PipeCollection;
class JunctionCollection;

class CollectionsLiveModel : public ScenarioLiveModel {
 public:
  CollectionsLiveModel(PipeCollection& pipes, JunctionCollection& jcts) : pipes_(pipes), jcts_(jcts) {}

  void ClearWorkspaceModel() override;
  int16_t JunctionCount() const override;
  int16_t PipeCount() const override;
  std::string JunctionRecord(int16_t index) override;
  std::string PipeRecord(int16_t index) override;
  std::string AddJunctionFromRecord(const std::string& fullLine) override;
  std::string AddPipeFromRecord(const std::string& fullLine) override;
  CJctCommon* LiveJunction(int16_t index) override;
  CPipe* LivePipe(int16_t index) override;
  void FollowScenarioPath(const std::string& oldPath, const std::string& newPath) override;
  std::string ConvertRecord(int16_t objType, const std::string& fullLine, int32_t appNum, float version) override;

 protected:
  PipeCollection& pipes_;
  JunctionCollection& jcts_;
};

}  // namespace korvi

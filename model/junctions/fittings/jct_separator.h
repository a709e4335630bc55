#pragma once
//! \class korvi::CJctSeparator
//! \brief The separator junction type (26): takes chosen species of the
//! model's gas mixture out of the stream passing through it.
//!
//! Kinds (SeparatorType): 0 external, two pipes, the separated flow leaves
//! the network; any other value internal, three pipes, the separated flow
//! stays in the network (the third pipe carries it away).  The species list
//! holds, per species, the mass flow taken out in FlowrateUnits, or -1 for
//! all of it; names are unique ignoring letter case.  Special conditions: 0
//! none, 1 "No Separation".
//!
//! The pipe maximum is 3 so that an internal separator can be connected as
//! its kind needs; an external one still passes its check only with two.

#include <cstdint>
#include <string>
#include <vector>

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctSeparator : public CJctType {
 public:
  CJctSeparator();
  ~CJctSeparator() override;

  int16_t SeparatorType = 0;
  std::string FlowrateUnits = "None";

  // ---- species list
  //! Appends a species unless the name is listed already (any case).
  void AddSpecies(const std::string& speciesName, float flowrate);
  void ClearAllSpecies() { species_.clear(); }
  //! 1-based position of the name, compared in upper case; 0 when absent.
  int16_t GetSpeciesNumber(const std::string& speciesName) const;
  int16_t NumSpecies() const { return static_cast<int16_t>(species_.size()); }
  //! "None" outside 1..NumSpecies().
  std::string SpeciesName(int16_t index) const;
  //! 0 outside 1..NumSpecies().
  float SpeciesFlowrate(int16_t index) const;

  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  std::string GetCustomHeader() const override { return "[Separator List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void TransferNonCustomJctType(CCustomJct& custJct) override { (void)custJct; }
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {102, 104, 103}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 private:
  struct Species {
    std::string Name;
    float Flowrate = 0.0f;
  };
  void CopySpecies(const CJctSeparator& other);
  std::vector<Species> species_;
};

}  // namespace korvi

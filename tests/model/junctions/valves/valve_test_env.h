#pragma once
// A model for the valve type tests: the pipe test environment with a
// junction context and collection beside it, preferred units for the valve
// fields, and helpers that add pipes and valves.

#include <cmath>
#include <string>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_test_env.h"

namespace korvi::testing {

inline JctModelContext MakeValveContext(PipeModelContext* pipeCtx) {
  JctModelContext c;
  c.Pipe = pipeCtx;
  return c;
}

struct ValveEnv : PipeEnv {
  JctModelContext jctx = MakeValveContext(&ctx);
  JunctionCollection jcts{jctx};

  ValveEnv() {
    units.PreferredUnits[UnitFamilyIndex::PressureDiff] = "psid";
    units.PreferredUnits[UnitFamilyIndex::Length] = "feet";
    units.PreferredUnits[UnitFamilyIndex::Time] = "seconds";
  }

  //! A model pipe of that number with an inner diameter in feet.
  CPipe& AddPipe(int16_t number, float idFeet) {
    CPipe& p = *pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.ResizeVertices(2);
    p.SetXwksp(1, -5000.0f);
    p.SetYwksp(1, -5000.0f);
    p.SetXwksp(2, -6000.0f);
    p.SetYwksp(2, -6000.0f);
    p.SetID(idFeet);
    p.SetIDUnits("feet");
    p.ResetPipeIDandArea();
    return p;
  }

  //! A model junction of that type and number.
  CJctCommon& AddJct(int16_t type, int16_t number) {
    CJctCommon& j = *jcts.AddNewJunction(type);
    j.SetNumber(number);
    return j;
  }

  //! The junction's type object as its class.
  template <typename T>
  static T& Type(CJctCommon& j) {
    return *dynamic_cast<T*>(j.SpecificJunctionType());
  }
};

//! Reads a type part into a type object (from its leading comma).
template <typename T>
int16_t ReadTypePart(T& type, const std::string& part, int16_t version = 2, bool custom = false,
                     float convertFrom = 0.0f) {
  int32_t pos = 2;  // past the leading comma
  int16_t err = 0;
  type.ParseJctTypeData(part, pos, 0, custom, version, err, convertFrom);
  return err;
}

}  // namespace korvi::testing

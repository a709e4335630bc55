#pragma once
// A small model for junction type tests: units with preferred units, the
// pipes, the junctions and the X-Y data sets, and helpers that add pipes of
// a given diameter and junctions with signed pipe numbers.

#include <cstdint>
#include <initializer_list>

#include "common/rawdata/raw_data_manager.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_test_env.h"

namespace korvi::testing {

struct TypeEnv : PipeEnv {
  CRawDataManager raw;
  JctModelContext jctx = [this] {
    JctModelContext c;
    c.Pipe = &ctx;
    c.RawData = &raw;
    return c;
  }();
  JunctionCollection jcts{jctx};

  TypeEnv() {
    units.PreferredUnits[UnitFamilyIndex::PressureDiff] = "psid";
    units.PreferredUnits[UnitFamilyIndex::MassFlow] = "lbm/sec";
    units.PreferredUnits[UnitFamilyIndex::Time] = "seconds";
  }

  //! A model pipe of that number and inner diameter [ft].
  CPipe& AddPipe(int16_t number, float idFeet) {
    CPipe& p = *pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.SetID(idFeet);
    p.SetIDUnits("feet");
    p.ResetPipeIDandArea();
    return p;
  }

  //! A model junction of that type and number with the signed pipe numbers
  //! in connection order.
  CJctCommon& AddJct(int16_t type, int16_t number, std::initializer_list<int16_t> pipeNumbers = {}) {
    CJctCommon& j = *jcts.AddNewJunction(type);
    j.SetNumber(number);
    for (int16_t p : pipeNumbers) j.AddPipe(p, false, true);
    int16_t position = 0;
    for (int16_t p : pipeNumbers) j.SetPipeIndex(++position, pipes.GetPipeIndexFromNumber(p < 0 ? -p : p));
    return j;
  }
};

}  // namespace korvi::testing

#pragma once
// A model for junction tests: the pipe test environment with a junction
// context and collection beside it, and helpers that add numbered pipes
// drawn between two points.

#include <memory>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_test_env.h"
#include "platform/headless/fixed_system_services.h"
#include "support/temp_folder.h"

namespace korvi::testing {

inline JctModelContext MakeJctContext(PipeModelContext* pipeCtx) {
  JctModelContext c;
  c.Pipe = pipeCtx;
  return c;
}

struct JctEnv : PipeEnv {
  //! Debug lines of the junction code go to a scratch working folder.
  TempFolder folder;
  FixedSystemServices system;
  JctModelContext jctx = MakeJctContext(&ctx);
  JunctionCollection jcts{jctx};

  JctEnv() {
    system.working = folder.Path();
    system.user = folder.Path();
    system.local = folder.Path();
    system.common = folder.Path();
    app.System = &system;
  }

  //! A model pipe with that number, drawn from (x1, y1) to (x2, y2), with
  //! an inner diameter in feet.
  CPipe& AddPipe(int16_t number, float x1 = -5000, float y1 = -5000, float x2 = -6000, float y2 = -6000,
                 float idFeet = 1.0f) {
    CPipe& p = *pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.ResizeVertices(2);
    p.SetXwksp(1, x1);
    p.SetYwksp(1, y1);
    p.SetXwksp(2, x2);
    p.SetYwksp(2, y2);
    p.SetID(idFeet);
    p.SetIDUnits("feet");
    p.ResetPipeIDandArea();  // the working size follows
    return p;
  }

  //! A model junction of that type and number.
  CJctCommon& AddJct(int16_t type, int16_t number) {
    CJctCommon& j = *jcts.AddNewJunction(type);
    j.SetNumber(number);
    return j;
  }
};

}  // namespace korvi::testing

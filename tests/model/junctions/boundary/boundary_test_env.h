#pragma once
// A model for the boundary junction type tests: the junction test
// environment with helpers that make a junction of a boundary type with a
// given signed pipe list and reach its type object.

#include <initializer_list>

#include "model/junctions/boundary/jct_dead_end.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {

struct BoundaryEnv : JctEnv {
  //! A model junction of that type and number whose pipe list holds the
  //! signed pipe numbers given (positive: the pipe ends at the junction).
  CJctCommon& Make(int16_t type, int16_t number, std::initializer_list<int16_t> pipes = {}) {
    CJctCommon& j = AddJct(type, number);
    Connect(j, pipes);
    return j;
  }
  static void Connect(CJctCommon& j, std::initializer_list<int16_t> pipes) {
    j.AddPipe(0, false, true);
    for (int16_t p : pipes) j.AddPipe(p, false, true);
    j.SpecificJunctionType()->NumJctTypePipes = j.NumberOfPipes();
  }
};

//! Reads a type part written by \p from into \p to from its first field.
template <typename T>
void ReadTypePart(T& to, const std::string& line, bool customOnly, int16_t version = 2, float convertFrom = 0.0f) {
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  to.ParseJctTypeData(line, pos, 0, customOnly, version, err, convertFrom);
}

}  // namespace korvi::testing

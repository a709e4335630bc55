// Creation of junction type objects.

#include "model/junctions/jct_factory.h"

#include "model/junctions/boundary/jct_dead_end.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_area_change.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/fittings/jct_elbow.h"
#include "model/junctions/fittings/jct_separator.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/junctions/jct_catalogue.h"

namespace korvi {

std::unique_ptr<CJctType> CreateJctTypeObject(int16_t jctType) {
  switch (jctType) {
    case JctTypeNum::Branch:
      return std::make_unique<CJctBranch>();
    case JctTypeNum::Tank:
      return std::make_unique<CJctTank>();
    case JctTypeNum::FlowKnown:
      return std::make_unique<CJctFlowKnown>();
    case JctTypeNum::PressureKnown:
      return std::make_unique<CJctPressureKnown>();
    case JctTypeNum::AreaChange:
      return std::make_unique<CJctAreaChange>();
    case JctTypeNum::Elbow:
      return std::make_unique<CJctElbow>();
    case JctTypeNum::TeeWye:
      return std::make_unique<CJctTeeWye>();
    case JctTypeNum::Valve:
      return std::make_unique<CJctValve>();
    case JctTypeNum::ControlValve:
      return std::make_unique<CJctControlValve>();
    case JctTypeNum::CheckValve:
      return std::make_unique<CJctCheckValve>();
    case JctTypeNum::DeadEnd:
      return std::make_unique<CJctDeadEnd>();
    case JctTypeNum::Orifice:
      return std::make_unique<CJctOrifice>();
    case JctTypeNum::Venturi:
      return std::make_unique<CJctVenturi>();
    case JctTypeNum::Screen:
      return std::make_unique<CJctScreen>();
    case JctTypeNum::HeatExch:
      return std::make_unique<CJctHeatExch>();
    case JctTypeNum::Spray:
      return std::make_unique<CJctSpray>();
    case JctTypeNum::Compressor:
      return std::make_unique<CJctCompressor>();
    case JctTypeNum::GenComp:
      return std::make_unique<CJctGenComp>();
    case JctTypeNum::ReliefValve:
      return std::make_unique<CJctReliefValve>();
    case JctTypeNum::Separator:
      return std::make_unique<CJctSeparator>();
    case JctTypeNum::ThreeWayValve:
      return std::make_unique<CJctThreeWayValve>();
    default:
      return nullptr;
  }
}

}  // namespace korvi

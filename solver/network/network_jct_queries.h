#pragma once
//! \class korvi::NetworkJctQueries
//! \brief What network preparation asks of the compressor or fan (control
//! status and kind, integral check valve, pressure rise at zero flow), the
//! orifice's exit and the heat exchanger's model, through one narrow door.
//! The base class reads the type objects; the pressure rise at zero flow
//! (the compressor curves in the solver) answers 0 until the junction flow
//! models replace it.  Tests override the answers they need.

#include <cstdint>

namespace korvi {

class CJctCommon;

class NetworkJctQueries {
 public:
  virtual ~NetworkJctQueries() = default;

  //! 0 not a compressor, 1 no control, 2 special condition set, 3 controls
  //! only when exceeded and is not controlling, 4 flow-controlled,
  //! 5 controlling, 6 always controlling.
  virtual int16_t CompressorControlStatus(const CJctCommon& jct) const;
  virtual bool CompressorIntegralCheckValve(const CJctCommon& jct) const;
  virtual bool IsFixedFlowCompressor(const CJctCommon& jct) const;
  virtual bool IsControlFlowCompressor(const CJctCommon& jct) const;
  virtual bool IsControlSuctionPressureCompressor(const CJctCommon& jct) const;
  virtual bool IsControlDischargePressureCompressor(const CJctCommon& jct) const;
  //! 0 none, 1 volumetric flow, 2 mass flow, 3 discharge head, 4 discharge
  //! pressure, 5 suction head, 6 suction pressure.
  virtual int16_t CompressorControlType(const CJctCommon& jct) const;
  virtual int16_t CompressorControlIfExceeded(const CJctCommon& jct) const;
  virtual void SetCompressorControlling(CJctCommon& jct, bool controlling) const;
  virtual void InitializeCompressorSolverVariables(CJctCommon& jct) const;
  //! The compressor's pressure rise at zero flow [psi].
  virtual double CompressorPressureRiseAtZeroFlow(const CJctCommon& jct) const { return (void)jct, 0.0; }
  //! The orifice discharges to a back pressure.
  virtual bool OrificeExitType(const CJctCommon& jct) const;
  //! The heat exchanger's thermal model (0 constant heat rate).
  virtual int16_t HexType(const CJctCommon& jct) const;
};

}  // namespace korvi

#pragma once
//! \file cost_readers.h
//! \brief Reading the connected cost databases: which connected databases
//! each of the five cost libraries takes its data from, and in which order.
//! The cost model owns the libraries (CostLibrarySink); the load starts
//! each library empty and hands it one database file at a time.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class DatabaseTable;

//! The five cost libraries.
enum class CostLibrary {
  EnergyCosts,        //!< section 15 of energy cost databases
  PipeMaterialCosts,  //!< section 12
  ComponentCosts,     //!< section 11
  AddLossCosts,       //!< section 13 of cost databases (own format or outside format)
  CostScaleTables,    //!< every cost and energy cost database
  GlobalMultipliers,  //!< the second pass over the scale tables: cost databases
};

//! One database file a cost library reads.
struct CostSource {
  int16_t DatabaseIndex = 0;  //!< position in the connected table
  std::string FileName;
  int16_t Category = 0;
  //! The file's lines are read through the keyed reader's decoding mode
  //! (outside cost databases, category 3).
  bool Decode = false;
};

//! The connected databases library \p library reads, in table order: the
//! qualifying ones whose file exists (a missing file contributes nothing).
std::vector<CostSource> CostSourcesFor(const DatabaseTable& table, CostLibrary library);

//! What the cost model does with the sources.
class CostLibrarySink {
 public:
  virtual ~CostLibrarySink() = default;
  //! The library is emptied before its sources come.
  virtual void Clear(CostLibrary library) = 0;
  virtual void Read(CostLibrary library, const CostSource& source) = 0;
};

//! ReadCostDatabases: every library cleared and given its sources, in the
//! order energy costs, pipe material costs, component costs, fitting and
//! loss costs, scale tables, multipliers.
void ReadCostDatabases(const DatabaseTable& table, CostLibrarySink& sink);

}  // namespace korvi

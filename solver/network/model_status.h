#pragma once
//! \file
//! \brief Model status: which pipes and junctions are in service, closed by
//! their own special condition or cut off by others, with the closed-by
//! lists ("P12J7": tags of the objects that closed an object).

#include <cstdint>
#include <string>

namespace korvi {

struct SolverContext;

namespace ModelStatusNum {
inline constexpr int16_t Normal = 0;
inline constexpr int16_t ClosedByUser = 1;
inline constexpr int16_t OpenedByUser = 2;
inline constexpr int16_t ClosedByOther = 3;
inline constexpr int16_t ClosedByOthers = 4;
inline constexpr int16_t FailedClosed = 5;
inline constexpr int16_t FailedOpen = 6;
inline constexpr int16_t CrackedOpen = 7;
inline constexpr int16_t Indeterminate = 8;
inline constexpr int16_t FailedAddedPressure = 11;
}  // namespace ModelStatusNum

//! Derives the status of the whole network (or, without legs, of the
//! selected objects) from the special conditions in force for the solver.
void SetModelStatus(SolverContext& ctx, bool excludeClosed, bool showProgress, bool rebuildLegs);
//! 0 for the empty list, 4 for more than one tag, else 3.
int16_t StatusFromClosedByList(const std::string& list);
//! The closed-by list of \p leg merged with the tags of the other legs at
//! \p jct; \p added set when a tag was appended.
void MergeClosedByTags(const SolverContext& ctx, int16_t jct, int16_t leg, std::string& list, bool& added);
//! Gives the leg and the junctions along it that lose all flow paths the list.
void MarkLegClosed(SolverContext& ctx, int16_t leg, const std::string& list);
//! The Output window's status text ("Normal", "Closed By P12+", ...).
std::string ModelStatusText(int16_t status, const std::string& closedBy, bool isPipe);

}  // namespace korvi

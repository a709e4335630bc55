#pragma once
//! \file
//! The Junction Transient Data table of an extended-time run: one block of
//! rows per shown junction (ascending number), one row per stored step of
//! the current scenario's results file, one column per chosen junction
//! transient parameter; the steps of a junction are grouped under its first
//! row.  Its tab on the junction tab strip has the key "Junction Transient
//! Data" and the tag "-7".

#include "output/junctions/junction_tables_a.h"

namespace korvi {

//! Builds the table and appends its tab; with no shown junction the grid is
//! reset, hidden, disabled and 225 twips high and no tab is added; with no
//! chosen column nothing is done.  A save interval below 1 counts as 1.
//! The junction tab strip's builder runs it as its transient-data step
//! (JunctionTableSteps::BuildTransientData), which drops the table when it
//! throws.
void BuildJunctionTransientDataTable(JunctionTableInputs& in);

}  // namespace korvi

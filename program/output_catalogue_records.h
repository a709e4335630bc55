#pragma once
//! \file
//! \brief The stored form of the Output window's parameter catalogues
//! (`OutputCatalogueRecord`, which scenarios keep and preferences read)
//! made from the catalogues themselves, so that a model starts with every
//! parameter, its units and its application default.

namespace korvi {

struct OutputCatalogueRecord;

//! Fills the nine lists of \p record with the entries of the program's
//! output catalogues (ids 1..count in order): availability, application
//! default, units and their use.  Display orders start at the application
//! default.
void FillOutputCatalogueRecord(OutputCatalogueRecord& record);

}  // namespace korvi

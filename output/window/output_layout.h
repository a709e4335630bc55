#pragma once
//! \file
//! Geometry of the Output window: which of the General, Pipes and Junctions
//! sections the Show choice shows, where the sections and the time-step bar
//! lie, which table a tab's tag names, and the width an output table column
//! needs.  Everything here is computed from its arguments; the Output form
//! applies the results to its controls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/tab_control.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/types.h"

namespace korvi {

//! The sections a Show combo index selects (any index outside 0..4 counts
//! as 0: all three).
struct OutputSections {
  bool General = true;
  bool Pipes = true;
  bool Junctions = true;
  int Count() const { return int{General} + int{Pipes} + int{Junctions}; }
};
OutputSections SectionsForShowIndex(int listIndex);

//! A rectangle in twips of the Output window's client area.
struct OutputRect {
  Twips Left = 0;
  Twips Top = 0;
  Twips Width = 0;
  Twips Height = 0;
  Twips Bottom() const { return Top + Height; }
  bool operator==(const OutputRect&) const = default;
};

//! Where the sections and the time-step bar go; a section that is not
//! shown keeps an empty rectangle.
struct OutputSectionLayout {
  OutputSections Shown;
  OutputRect General;
  OutputRect Pipes;
  OutputRect Junctions;
  bool TimeBarShown = false;
  OutputRect TimeBar;
};

//! The layout for the client size and pixel size given.  \p timeBarWanted
//! is true for steady-and-transient analyses.
OutputSectionLayout LayoutOutputSections(const OutputSections& shown, Twips clientWidth, Twips clientHeight,
                                         double twipsPerPixelX, double twipsPerPixelY, bool timeBarWanted);

//! Control names of the table(s) a tab tag names in the Pipes section
//! (any tag outside -1..-7 names the pipe output grid; -1 names the pipe
//! internal grid and its combo box).
std::vector<std::string> PipeTablesForTag(int tag);
//! Control names, with control-array members as "NAME(k)", of the table a
//! tab tag names in the Junctions section; empty when it names none.
std::vector<std::string> JunctionTablesForTag(int tag);

//! 1-based index of the first tab whose key equals \p key without regard to
//! case; 0 when none does or the key is empty.
int FindTabIndex(const TabControl& strip, std::string_view key);

//! Width in twips that column \p col of \p grid needs in \p font: the widest
//! of its header lines (row 0, split at the first CR LF) and, unless
//! \p headerOnly, of its cells, each trimmed and measured with a margin of
//! two "A" widths.
float GetGridColumnWidth(const Grid& grid, int16_t col, bool headerOnly, const TextMeasure& measure,
                         const FontSpec& font);

}  // namespace korvi

#pragma once
//! \class korvi::GraphCustomizeForm
//! \brief The "Customize Graph" dialog: the user changes the titles and the
//! look of a graph (colour, thickness and markers per set, background, grid
//! lines, legend).  The dialog edits a copy; OK puts it into the graph and
//! redraws it, Cancel and the close box leave the graph as it was.

#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/graph_model.h"

namespace korvi {

class GraphCustomizeForm : public Form {
 public:
  explicit GraphCustomizeForm(GraphModel& graph);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }
  bool Cancelled = false;

  //! Names of the palette colours, by index.
  static const char* ColorName(int index);

  Label LBL_Title{"LBL_Title"};
  TextBox TXT_Title{"TXT_Title"};
  Label LBL_XTitle{"LBL_XTitle"};
  TextBox TXT_XTitle{"TXT_XTitle"};
  Label LBL_YTitle{"LBL_YTitle"};
  TextBox TXT_YTitle{"TXT_YTitle"};
  Frame FRA_Sets{"FRA_Sets"};
  Label LBL_Set{"LBL_Set"};
  ComboBox CMB_Set{"CMB_Set"};
  Label LBL_Color{"LBL_Color"};
  ComboBox CMB_Color{"CMB_Color"};
  Label LBL_Thickness{"LBL_Thickness"};
  ComboBox CMB_Thickness{"CMB_Thickness"};
  CheckBox CHK_MarkersOnly{"CHK_MarkersOnly"};
  Label LBL_Background{"LBL_Background"};
  ComboBox CMB_Background{"CMB_Background"};
  CheckBox CHK_GridLines{"CHK_GridLines"};
  CheckBox CHK_Legend{"CHK_Legend"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void ShowSet();
  void StoreSet();
  GraphModel& graph_;
  GraphLook look_;
  std::vector<int> colors_, thickness_;
  std::vector<bool> markers_;
  int shownSet_ = 0;
  bool filling_ = false;
};

}  // namespace korvi

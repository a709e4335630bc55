#pragma once
//! \class korvi::FluidGraphForm
//! \brief The property graph window: heading lines (LBL_Text 0 to 7) over a
//! graph of one temperature-dependent property (GRA_Curve), with a Customize
//! button for the graph's look.  The pipe material and insulation windows
//! fill it through ShowPropertyGraph.

#include <array>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/graph_model.h"
#include "platform/services.h"

namespace korvi {

class PhysicalProperties;

class FluidGraphForm : public Form {
 public:
  static constexpr int kTextLines = 8;
  explicit FluidGraphForm(Services& services);

  std::array<std::unique_ptr<Label>, kTextLines> LBL_Text;
  GraphModel GRA_Curve{"GRA_Curve"};
  Button BTN_Customize{"BTN_Customize"};
  Button BTN_Close{"BTN_Close"};

 private:
  Services& services_;
};

//! Fills \p form with the graph of property \p i of \p properties for an
//! object named \p name with \p n + 1 points (the material's temperature
//! range on X).  False, with the form untouched, when the property has no
//! data (\p message then holds "<property> not specified. Cannot show
//! graph.") or when the curve meets an undefined value (\p message empty).
bool ShowPropertyGraph(FluidGraphForm& form, const PhysicalProperties& properties, int16_t i,
                       const std::string& name, const std::string& propertyText, int n, std::string& message);

}  // namespace korvi

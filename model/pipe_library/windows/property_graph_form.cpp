#include "model/pipe_library/windows/property_graph_form.h"

#include "common/text/not_specified.h"
#include "model/pipe_library/physical_properties.h"
#include "model/pipe_library/windows/property_view.h"
#include "platform/graph_customize_form.h"

namespace korvi {

FluidGraphForm::FluidGraphForm(Services& services) : Form("FluidGraphForm"), services_(services) {
  SetCaption("Property Graph");
  Move(0, 0, 8400, 7200);
  for (int i = 0; i < kTextLines; ++i) {
    LBL_Text[static_cast<size_t>(i)] = std::make_unique<Label>("LBL_Text", i);
    Label& l = *LBL_Text[static_cast<size_t>(i)];
    AddControl(l);
    l.Move(120, 120 + 255 * i, 8100, 255);
  }
  AddControl(GRA_Curve);
  GRA_Curve.Move(120, 2220, 8100, 4200);
  BTN_Customize.SetCaption("C&ustomize...");
  AddControl(BTN_Customize);
  BTN_Customize.Move(5400, 6540, 1400, 375);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  AddControl(BTN_Close);
  BTN_Close.Move(6900, 6540, 1300, 375);
  BTN_Close.onClick = [this] { Hide(); };
  BTN_Customize.onClick = [this] {
    GraphCustomizeForm customize(GRA_Curve);
    customize.SetRunner(services_.runner);
    customize.Load();
    customize.Show(true, this);
    customize.Unload();
  };
}

bool ShowPropertyGraph(FluidGraphForm& form, const PhysicalProperties& properties, int16_t i,
                       const std::string& name, const std::string& propertyText, int n, std::string& message) {
  message.clear();
  if (properties.NumCurveFitConsts(i) == 0 || !IsSpecified(properties.PropertyUnits(i))) {
    message = propertyText + " not specified. Cannot show graph.";
    return false;
  }
  if (n < 1) n = 1;
  const auto points = PropertyGraphPoints(properties, i, n);
  if (!points) return false;
  const std::vector<std::string> headings = PropertyGraphHeadings(properties, i, name);
  for (int k = 0; k < FluidGraphForm::kTextLines; ++k) {
    form.LBL_Text[static_cast<size_t>(k)]->SetCaption(k < static_cast<int>(headings.size()) ? headings[static_cast<size_t>(k)]
                                                                                            : std::string());
  }
  GraphModel& g = form.GRA_Curve;
  g.ClearKind(1);
  g.SetNumSets(1);
  g.SetNumPoints(static_cast<int>(points->size()));
  for (size_t p = 0; p < points->size(); ++p) {
    g.SetX(1, static_cast<int>(p) + 1, (*points)[p].first);
    g.SetY(1, static_cast<int>(p) + 1, (*points)[p].second);
  }
  g.SetXRange(properties.MinTemp, properties.MaxTemp);
  g.SetXTitle("Temperature (" + properties.TemperatureUnits + ")");
  g.SetYTitle(propertyText + " (" + properties.PropertyUnits(i) + ")");
  g.SetDrawMode(graphdraw::Draw);
  return true;
}

}  // namespace korvi

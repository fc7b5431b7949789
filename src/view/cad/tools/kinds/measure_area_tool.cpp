// The area measure tool: it runs in the measure tool's state and flow, with the area measurement's template, which
// closes the measurement and labels its area.

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

namespace {

class MeasureAreaTool : public CadTool {
public:
    MeasureAreaTool()
        : CadTool({.setup = ToolSetup::snapByModesSetup(),
                   .toolbarEntry = {"measure_area_tool", ":/icon_cad_tool_measure_area"},
                   .sharedState = Controller::Measure}) {}
};

} // namespace

std::unique_ptr<CadTool> makeMeasureAreaTool() {
    return std::make_unique<MeasureAreaTool>();
}

} // namespace cad

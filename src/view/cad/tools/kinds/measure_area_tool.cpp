// The area measure tool: the measure tool's state and flow with the area measurement's template, which closes the
// measurement and labels its area.

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

template <>
std::unique_ptr<CadTool> makeTool<Controller::MeasureArea>() {
    return std::make_unique<CadTool>(
        CadTool::Traits{.setup = ToolSetup::snapByModesSetup(),
                        .toolbarEntry = {"measure_area_tool", ":/icon_cad_tool_measure_area"},
                        .sharedState = Controller::Measure});
}

} // namespace cad

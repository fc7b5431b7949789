// The area measure tool: the measure tool's state and flow with the area measurement's template, which closes the
// measurement and labels its area.

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

namespace {

class MeasureAreaTool : public CadTool {
public:
    ToolSetup setup() const override { return ToolSetup::snapByModesSetup(); }
    std::optional<Controller::Tool> sharedState() const override { return Controller::Measure; }
    ToolbarEntry toolbarEntry() const override { return {"measure_area_tool", ":/icon_cad_tool_measure_area"}; }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::MeasureArea>() {
    return std::make_unique<MeasureAreaTool>();
}

} // namespace cad

// The point tool: each snapped click adds a point with the tool's code and labels.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/points.h"

namespace cad {

namespace {

using namespace flows;

class PointTool : public CadTool {
public:
    PointTool()
        : CadTool({.setup = ToolSetup::snapByModesSetup(),
                   .initialStateName = "placing points",
                   .toolbarEntry = {"draw_point_tool", ":/icon_cad_tool_draw_point"}}) {}

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        Session* session = &builder.session();
        QState* idle = states.initial;
        builder.addEscapeToEditTransition(idle);
        addEventTransition<SnapperEventBase>(
            idle, idle, snappedClick(builder.toolSelector()),
            [session](const SnapperEventBase& event) { Points(*session).create(event.point, event.origin); });
        builder.addHoverTransitions(idle, builder.toolSelector(),
                                    [session](const SimplePoint& point, const Origin& origin, bool) {
                                        Points(*session).showInfo(point, origin);
                                    });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::DrawPoint>() {
    return std::make_unique<PointTool>();
}

} // namespace cad

// The point tool: each snapped click adds a point with the tool's code and labels.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/points.h"

namespace cad {

namespace {

// Runs in a single state: a snapped click creates a point through Points, and hovering shows the
// info for the position under the pointer. Nothing is carried from one click to the next.
class PointTool : public CadTool {
    using CadTool::CadTool;

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        flow.builder.addEscapeToEditTransition(flow.states.initial);
        // The click leads back to the same state, so points can be placed one after another until
        // Escape switches to the edit tool.
        addEventTransition<SnapperEventBase>(
            flow.states.initial, flow.states.initial, snappedClick(flow.selector),
            [session](const SnapperEventBase& event) { Points(*session).create(event.point, event.origin); });
        flow.builder.addHoverTransitions(flow.states.initial, flow.selector,
                                         [session](const SimplePoint& point, const Origin& origin, bool) {
                                             Points(*session).showInfo(point, origin);
                                         });
    }
};

} // namespace

std::unique_ptr<CadTool> makePointTool() {
    return makeToolAs<PointTool>(ToolSetup::snapByModesSetup(), "placing points",
                                 {"draw_point_tool", ":/icon_cad_tool_draw_point"});
}

} // namespace cad

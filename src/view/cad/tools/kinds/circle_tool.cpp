// The circle tool: a snapped click places the centre, the pointer sets the radius, a second click stores the circle.

#include "view/cad/tools/circles.h"
#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad {

namespace {

using namespace flows;

class CircleTool : public CadTool {
public:
    CircleTool()
        : CadTool({.setup = ToolSetup::snapByModesSetup(),
                   .initialStateName = "waiting for the centre",
                   .toolbarEntry = {"draw_circle_tool", ":/icon_cad_tool_draw_circle"}}) {}

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        Session* session = &builder.session();
        const FilterSelector::Plain& toolSelector = builder.toolSelector();
        QState* idle = states.initial;
        QState* drawing = MachineBuilder::addChildState(states.state, "drawing");
        const auto offDrawnCircle = extended(toolSelector, {whenA<GeomdataCircleEventBase>(
                                                               [session](const GeomdataCircleEventBase& event) {
                                                                   return !onCurrent<drawing::Circle>(*session, event);
                                                               },
                                                               "not on the drawn circle")});
        const auto discard = [session](const QEvent&) { session->clearCurrentItem(); };

        builder.addEscapeToEditTransition(idle);
        builder.addHoverTransitions(idle, toolSelector, {});
        addEventTransition<SnapperEventBase>(
            idle, drawing, snappedClick(toolSelector),
            [session](const SnapperEventBase& event) { Circles(*session).start(event.point, event.origin); });

        addCurrentLayerTransition(drawing, idle, eventTypes().currentItemLayerMissing, discard);
        addCurrentLayerTransition(drawing, idle, eventTypes().currentLayerLocked, discard);
        addKeyTransition(drawing, idle, QEvent::KeyRelease, Qt::Key_Escape, discard);
        addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, discard);
        builder.addHoverTransitions(drawing, *offDrawnCircle,
                                    [session](const SimplePoint& point, const Origin& origin, bool) {
                                        Circles(*session).setDrawnRadius(point, origin);
                                    });
        addEventTransition<SnapperEventBase>(
            drawing, idle, snappedClick(*offDrawnCircle),
            [session](const SnapperEventBase& event) { Circles(*session).commitDrawn(event.point, event.origin); });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::DrawCircle>() {
    return std::make_unique<CircleTool>();
}

} // namespace cad

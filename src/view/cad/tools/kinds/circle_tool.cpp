// The circle tool: a snapped click places the centre, the pointer sets the radius, a second click stores the circle.

#include "view/cad/tools/circles.h"
#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad {

namespace {

// The flow alternates between two states, so after a commit or a discard the next snapped click
// starts another circle.
class CircleTool : public CadTool {
    using CadTool::CadTool;

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        using drawing::Circle;
        QState* idle = flow.states.initial;
        QState* drawing = flow.child("drawing");
        // The circle being drawn lies under the pointer too. Leaving it out keeps it from
        // supplying the snap point that sets its own radius.
        const auto offDrawnCircle =
            extended(flow.selector, {offCurrent<Circle, GeomdataCircleEventBase>(session, "not on the drawn circle")});
        // Shared by the exits that abandon the drawing: the unfinished circle is the current item,
        // so clearing that is enough.
        const auto discard = [session](const QEvent&) { session->clearCurrentItem(); };

        flow.builder.addEscapeToEditTransition(idle);
        flow.builder.addHoverTransitions(idle, flow.selector, {});
        addEventTransition<SnapperEventBase>(
            idle, drawing, snappedClick(flow.selector),
            [session](const SnapperEventBase& event) { Circles(*session).start(event.point, event.origin); });

        addCurrentLayerTransition(drawing, idle, eventTypes().currentItemLayerMissing, discard);
        addCurrentLayerTransition(drawing, idle, eventTypes().currentLayerLocked, discard);
        // Escape and the right button give up just this circle and stay in the tool; from idle,
        // Escape leads to the edit tool.
        addKeyTransition(drawing, idle, QEvent::KeyRelease, Qt::Key_Escape, discard);
        addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, discard);
        flow.builder.addHoverTransitions(drawing, *offDrawnCircle,
                                         [session](const SimplePoint& point, const Origin& origin, bool) {
                                             Circles(*session).setDrawnRadius(point, origin);
                                         });
        // Uses the same selector as the hover above, so the click takes its point from the same
        // candidates as the radius shown before it.
        addEventTransition<SnapperEventBase>(
            drawing, idle, snappedClick(*offDrawnCircle),
            [session](const SnapperEventBase& event) { Circles(*session).commitDrawn(event.point, event.origin); });
    }
};

} // namespace

std::unique_ptr<CadTool> makeCircleTool() {
    return makeToolAs<CircleTool>(ToolSetup::snapByModesSetup(), "waiting for the centre",
                                  {"draw_circle_tool", ":/icon_cad_tool_draw_circle"});
}

} // namespace cad

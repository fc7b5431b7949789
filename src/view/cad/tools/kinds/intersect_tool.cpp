// The intersect tool: a click picks the end segment of one line or measurement, a click on another moves both ends
// onto their crossing.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/polyline_functions.h"

namespace cad {

namespace {

// Handles the whole two-click gesture in one state: what was picked first is kept as the session's
// current item, not as a state of the flow. Hovers and clicks are passed to PolylineFunctions with
// the element's kind, index and segment, and the cancelling inputs drop the current item. The
// transitions therefore have no target, and conditions on the current item do the work that
// further states would do.
class IntersectTool : public CadTool {
    using CadTool::CadTool;

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        using CurrentItems = RenderUtility::GeometryDataCurrentItem;
        MachineBuilder& builder = flow.builder;
        QState* idle = flow.states.initial;
        const auto drop = [session](const QEvent&) { session->clearCurrentItem(); };
        // Escape leaves for the edit tool only while no intersect item is current; otherwise the
        // key transition below drops that item and the tool stays active.
        builder.addEscapeToEditTransition(
            idle, [session] { return !session->currentItem().itemAs<CurrentItems::IntersectItem>(); });
        addEventTransition<GeomdataLineEvent>(idle, nullptr,
                                              selectedIn<GeomdataLineEvent>(flow.selector, {inGroup<Hover>()}),
                                              [session](const GeomdataLineEvent& event) {
                                                  // The first argument gives the element's kind, 1 for
                                                  // line events and 2 for measurement events, and must
                                                  // agree with the click handler below.
                                                  PolylineFunctions(*session).hoverIntersectSegment(
                                                      1, event.index, event.vertexA, event.point, event.origin);
                                              });
        addEventTransition<GeomdataMeasurementEvent>(
            idle, nullptr, selectedIn<GeomdataMeasurementEvent>(flow.selector, {inGroup<Hover>()}),
            [session](const GeomdataMeasurementEvent& event) {
                PolylineFunctions(*session).hoverIntersectSegment(2, event.index, event.vertexA, event.point,
                                                                  event.origin);
            });
        addEventTransition(idle, nullptr, extended(flow.selector, {inGroup<Leave>()}),
                           [session](const QEvent&) { session->clearHoveredItem(); });
        addKeyTransition(idle, nullptr, QEvent::KeyRelease, Qt::Key_Escape, drop);
        addMouseButtonTransition(idle, nullptr, QEvent::MouseButtonRelease, Qt::RightButton, drop);
        // One transition takes clicks of every class and sorts them by cast; a click that is on
        // neither a line nor a measurement does nothing.
        addEventTransition(idle, nullptr, extended(flow.selector, {inGroup<Click>()}), [session](const QEvent& event) {
            if (const auto* line = eventCast<GeomdataLineEvent>(event))
                PolylineFunctions(*session).intersectClick(1, line->index, line->vertexA, line->point, line->origin);
            else if (const auto* measurement = eventCast<GeomdataMeasurementEvent>(event))
                PolylineFunctions(*session).intersectClick(2, measurement->index, measurement->vertexA,
                                                           measurement->point, measurement->origin);
        });
    }
};

} // namespace

std::unique_ptr<CadTool> makeIntersectTool() {
    return makeToolAs<IntersectTool>(ToolSetup::functionSnappers(Snappers::Intersect), "picking",
                                     {"function_intersect", ":/icon_cad_tool_function_intersect"});
}

} // namespace cad

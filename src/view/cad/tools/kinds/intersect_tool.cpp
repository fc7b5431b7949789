// The intersect tool: a click picks the end segment of one line or measurement, a click on another moves both ends
// onto their crossing.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/polyline_functions.h"

namespace cad {

namespace {

using namespace flows;

class IntersectTool : public CadTool {
public:
    IntersectTool()
        : CadTool({.setup = ToolSetup::functionSnappers(Snappers::Intersect),
                   .initialStateName = "picking",
                   .toolbarEntry = {"function_intersect", ":/icon_cad_tool_function_intersect"}}) {}

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        Session* session = &builder.session();
        const FilterSelector::Plain& toolSelector = builder.toolSelector();
        QState* idle = states.initial;
        const auto drop = [session](const QEvent&) { session->clearCurrentItem(); };
        builder.addEscapeToEditTransition(idle,
                                          [session] { return !session->currentItem().itemAs<Item::IntersectItem>(); });
        addEventTransition<GeomdataLineEvent>(idle, nullptr,
                                              selectedIn<GeomdataLineEvent>(toolSelector, {inGroup<Hover>()}),
                                              [session](const GeomdataLineEvent& event) {
                                                  PolylineFunctions(*session).hoverIntersectSegment(
                                                      1, event.index, event.vertexA, event.point, event.origin);
                                              });
        addEventTransition<GeomdataMeasurementEvent>(
            idle, nullptr, selectedIn<GeomdataMeasurementEvent>(toolSelector, {inGroup<Hover>()}),
            [session](const GeomdataMeasurementEvent& event) {
                PolylineFunctions(*session).hoverIntersectSegment(2, event.index, event.vertexA, event.point,
                                                                  event.origin);
            });
        addEventTransition(idle, nullptr, extended(toolSelector, {inGroup<Leave>()}),
                           [session](const QEvent&) { session->clearHoveredItem(); });
        addKeyTransition(idle, nullptr, QEvent::KeyRelease, Qt::Key_Escape, drop);
        addMouseButtonTransition(idle, nullptr, QEvent::MouseButtonRelease, Qt::RightButton, drop);
        addEventTransition(idle, nullptr, extended(toolSelector, {inGroup<Click>()}), [session](const QEvent& event) {
            if (const auto* line = eventCast<GeomdataLineEvent>(event))
                PolylineFunctions(*session).intersectClick(1, line->index, line->vertexA, line->point, line->origin);
            else if (const auto* measurement = eventCast<GeomdataMeasurementEvent>(event))
                PolylineFunctions(*session).intersectClick(2, measurement->index, measurement->vertexA,
                                                           measurement->point, measurement->origin);
        });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::Intersect>() {
    return std::make_unique<IntersectTool>();
}

} // namespace cad

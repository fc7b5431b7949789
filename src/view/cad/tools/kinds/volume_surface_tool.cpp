// The volume surface picker: hovering a volume's surfaces shows the heights before and after.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

namespace {

class VolumeSurfaceTool : public PickingTool {
    using PickingTool::PickingTool;

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        Controller* controller = &flow.builder.controller();
        QState* state = flow.states.state;
        addEventTransition<VolumeSurfaceEvent>(
            state, nullptr, selectedIn<VolumeSurfaceEvent>(flow.selector, {inGroup<Hover>()}),
            [session, controller](const VolumeSurfaceEvent& event) {
                session->updateHoveredItem(&event);
                if (session->isInfoDisplayed())
                    Q_EMIT controller->infoDataChanged(std::make_shared<InfoData::Volume>(
                        event.point.position, event.origin, event.before, event.after));
            });
        addEventTransition(state, nullptr, extended(flow.selector, {inGroup<Leave>()}),
                           [session](const QEvent&) { session->clearHoveredItem(); });
    }
};

} // namespace

std::unique_ptr<CadTool> makeVolumeSurfaceTool() {
    return std::make_unique<VolumeSurfaceTool>(ToolSetup{.info = ToolSetup::Info::On, .volume = true});
}

} // namespace cad

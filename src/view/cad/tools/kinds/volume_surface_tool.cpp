// The volume surface picker: hovering a volume's surfaces shows the heights before and after.

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

namespace {

using namespace flows;

class VolumeSurfaceTool : public PickingTool {
public:
    VolumeSurfaceTool()
        : PickingTool(
              {.setup = {.info = ToolSetup::Info::On, .cloudPoint = ToolSetup::PointSnapper::On, .volume = true}}) {}

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        Session* session = &builder.session();
        Controller* controller = &builder.controller();
        addEventTransition<VolumeSurfaceEvent>(
            states.state, nullptr, selectedIn<VolumeSurfaceEvent>(builder.toolSelector(), {inGroup<Hover>()}),
            [session, controller](const VolumeSurfaceEvent& event) {
                session->updateHoveredItem(&event);
                if (session->isInfoDisplayed())
                    Q_EMIT controller->infoDataChanged(std::make_shared<InfoData::Volume>(
                        event.point.position, event.origin, event.before, event.after));
            });
        addEventTransition(states.state, nullptr, extended(builder.toolSelector(), {inGroup<Leave>()}),
                           [session](const QEvent&) { session->clearHoveredItem(); });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::VolumeSurface>() {
    return std::make_unique<VolumeSurfaceTool>();
}

} // namespace cad

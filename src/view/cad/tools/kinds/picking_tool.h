/// The base of the tools with which other views pick a position: they have no inner states, the cloud point snapper
/// is on, hovering shows the snapped point, and leaving them forgets it. Internal to the tools' sources.
#pragma once

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

class PickingTool : public CadTool {
public:
    /// `setup` with the cloud point snapper on.
    explicit PickingTool(ToolSetup setup) : CadTool({.setup = withCloudPoints(setup)}) {}

    void leave(Session& session) const override {
        session.clearHoveredItem();
        showArrowCursor(session);
    }

    void buildFlow(const ToolFlow& flow, Session*) const override {
        flow.builder.addHoverTransitions(flow.states.state, flow.selector, {});
    }

private:
    static ToolSetup withCloudPoints(ToolSetup setup) {
        setup.cloudPoint = ToolSetup::PointSnapper::On;
        return setup;
    }
};

} // namespace cad

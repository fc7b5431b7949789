/// The base of the tools with which other views pick a position: they have no inner states, hovering shows the
/// snapped point, and leaving them forgets it. Internal to the tools' sources.
#pragma once

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

class PickingTool : public CadTool {
public:
    explicit PickingTool(Traits traits) : CadTool(std::move(traits)) {}

    void leave(Session& session) const override {
        session.clearHoveredItem();
        showArrowCursor(session);
    }

    void buildFlow(const ToolFlow& flow, Session*) const override {
        flow.builder.addHoverTransitions(flow.states.state, flow.selector, {});
    }
};

} // namespace cad

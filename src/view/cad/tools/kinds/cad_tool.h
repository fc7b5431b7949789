/// One tool of the controller: what its state announces on entry and does on exit, its inner flow, and its button
/// in the CAD tab's tool bar. Each tool is a class of its own, in a file of its own in this folder, and has one row
/// in the tool table (`tool_table.cpp`); the machine builder asks the table for every tool.
///
/// A tool holds no state: what tools share lives in the session, what one tool tracks lives in its states. The
/// callbacks that a flow installs capture the session or the controller, never the builder or the tool. Only the
/// machine builder calls a tool, through this base, so the tools override privately.
#pragma once

#include "view/cad/tools/machine_builder.h"
#include "view/cad/tools/tool_table.h"

#include <memory>
#include <optional>

namespace cad {

/// What a tool's inner flow is built from: the builder with its sub-flows, the tool selector that the flow extends,
/// and the tool's states.
struct ToolFlow {
    MachineBuilder& builder;
    const FilterSelector::Plain& selector;
    const MachineBuilder::ToolStates& states;

    /// A new child state of the tool's state.
    QState* child(const char* name) const { return MachineBuilder::addChildState(states.state, name); }
};

class CadTool {
public:
    /// What a tool declares about itself.
    struct Traits {
        /// The entry set-up of the tool's state.
        ToolSetup setup;
        /// The name of the first inner state. A tool that has one also has a plane-definition state; null: neither.
        const char* initialStateName = nullptr;
        ToolbarEntry toolbarEntry;
        /// The tool whose state this one runs in; empty for a tool with a state of its own.
        std::optional<Controller::Tool> sharedState;
    };

    explicit CadTool(Traits traits) : m_traits(std::move(traits)) {}
    virtual ~CadTool() = default;

    const ToolSetup& setup() const { return m_traits.setup; }
    const char* initialStateName() const { return m_traits.initialStateName; }
    const ToolbarEntry& toolbarEntry() const { return m_traits.toolbarEntry; }
    const std::optional<Controller::Tool>& sharedState() const { return m_traits.sharedState; }

    /// What leaving the tool's state does. By default it drops the tool's items and shows the arrow cursor.
    virtual void leave(Session& session) const;
    /// Adds the inner flow to the tool's states: its own, its first inner state and its plane state. The flow's
    /// callbacks act on `session`. By default there is none.
    virtual void buildFlow(const ToolFlow& flow, Session* session) const;

protected:
    static void showArrowCursor(Session& session);

private:
    Traits m_traits;
};

/// The tools, one factory each, defined in the tool's file; the tool table lists them.
std::unique_ptr<CadTool> makeNoTool();
std::unique_ptr<CadTool> makeEditTool();
std::unique_ptr<CadTool> makeSelectionTool();
std::unique_ptr<CadTool> makeLineTool();
std::unique_ptr<CadTool> makeCircleTool();
std::unique_ptr<CadTool> makePointTool();
std::unique_ptr<CadTool> makeMeasureTool();
std::unique_ptr<CadTool> makeMeasureAreaTool();
std::unique_ptr<CadTool> makePointSnappingTool();
std::unique_ptr<CadTool> makeColorPickTool();
std::unique_ptr<CadTool> makeVolumeSurfaceTool();
std::unique_ptr<CadTool> makeOrthoplaneLineTool();
std::unique_ptr<CadTool> makeTrimTool();
std::unique_ptr<CadTool> makeExtendTool();
std::unique_ptr<CadTool> makeIntersectTool();

/// A tool of class Tool, which takes its traits in its constructor, with a button in the tool bar and inner states,
/// the first named `initialStateName`.
template <class Tool>
std::unique_ptr<CadTool> makeToolAs(ToolSetup setup, const char* initialStateName, ToolbarEntry toolbarEntry) {
    return std::make_unique<Tool>(
        CadTool::Traits{.setup = setup, .initialStateName = initialStateName, .toolbarEntry = toolbarEntry});
}

} // namespace cad

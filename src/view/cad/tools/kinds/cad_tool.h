/// One tool of the controller: what its state announces on entry and does on exit, its inner flow, and its button
/// in the CAD tab's tool bar. Each tool is a class of its own, in a file of its own in this folder, and has one row
/// in the tool table (`tool_table.cpp`); the machine builder asks the table for every tool.
///
/// A tool holds no state: what tools share lives in the session, what one tool tracks lives in its states. The
/// callbacks that a flow installs capture the session or the controller, never the builder or the tool.
#pragma once

#include "view/cad/tools/machine_builder.h"
#include "view/cad/tools/tool_table.h"

#include <memory>
#include <optional>

namespace cad {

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
    /// Adds the inner flow to `states`, which hold the tool's state, its first inner state and its plane state.
    /// By default there is none.
    virtual void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const;

protected:
    static void showArrowCursor(Session& session);

private:
    Traits m_traits;
};

/// The tool of id T; each tool's file defines its own.
template <Controller::Tool T>
std::unique_ptr<CadTool> makeTool();

} // namespace cad

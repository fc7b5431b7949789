/// Builds the controller's state machine from the tool table: one top-level state per tool, the tool switches between
/// them, the entry and exit set-ups, and the sub-flows from which the tools assemble their inner flows.
///
/// Used once, inside the controller's constructor. Each tool state gets its first inner state and, where the tool
/// defines planes, its plane-definition state; a tool's inner flow is attached after those, when its state is built.
/// The callbacks that the sub-flows install capture the session or the controller, never the builder. Within one
/// state the transition added first wins, and a child's wins over its parent's, so the order of the calls is part of
/// each flow; `printMachine` (machine_table.h) shows it.
#pragma once

#include "view/cad/tools/transition.h"

#include "view/cad/tools/controller.h"

#include <QState>

#include <array>
#include <functional>

namespace cad {

class MachineBuilder {
public:
    /// What a hovered position means to a tool: the snapped point, its origin and whether Alt is held.
    using PointCallback = std::function<void(const RenderUtility::SimplePoint&, const Origin&, bool)>;
    using InputCallback = std::function<void(const QEvent&)>;
    /// The current-item flag, the element index and the vertex number of a programmatic vertex pick.
    using VertexCallback = std::function<void(int, int, int)>;

    struct ToolStates {
        QState* state = nullptr;
        QState* initial = nullptr;         ///< Null for a tool without inner states.
        QState* planeDefinition = nullptr; ///< Null where the tool defines no plane.
    };

    /// The sub-flows may also be given states of another machine; their callbacks act on `controller` and its
    /// session.
    explicit MachineBuilder(Controller& controller);

    /// Builds the controller's machine; it is not started.
    void build();

    /// By tool id; tools 6 and 7 share one entry.
    const ToolStates& tool(int id) const { return m_tools[static_cast<std::size_t>(id)]; }
    /// The smart-nearest filter-selector without predicates, with the intersection grouper. Flows extend copies.
    const FilterSelector::Plain& toolSelector() const { return *m_toolSelector; }
    Controller& controller() const { return m_controller; }
    Session& session() const { return m_controller.session(); }
    /// A new child of `parent` named `name`.
    static QState* addChildState(QState* parent, const char* name);

    // Sub-flows shared by the tools

    void connectStateCallbacks(QState* state, std::function<void()> onEntry, std::function<void()> onExit);
    /// Escape release, then right press.
    void addCancelTransitions(QState* source, QAbstractState* target, InputCallback callback);
    void addDeleteTransition(QState* source, QAbstractState* target, InputCallback callback);
    /// Targetless: a hover makes the hovered item and calls `onPoint`; a leave clears it and calls `onLeave`.
    void addHoverTransitions(QState* source, const FilterSelector::Plain& selector, PointCallback onPoint,
                             PointCallback onLeave = {});
    /// Targetless: Alt press and release re-apply the last snapped point with the new Alt state.
    void addAltKeyTransitions(QState* source, PointCallback onPoint);
    /// A select event moves to `vertexState` with `select`; a clear event moves to `elementState` with `clear`.
    void addProgrammaticLineVertexTransitions(QState* source, QState* elementState, QState* vertexState,
                                              VertexCallback select, std::function<void()> clear);
    void addProgrammaticMeasurementVertexTransitions(QState* source, QState* elementState, QState* vertexState,
                                                     VertexCallback select, std::function<void()> clear);
    /// While `state` is active the snappers follow the snap modes; leaving it restores the edit tool's snappers.
    void connectDragSnapping(QState* state);
    /// Targetless on Escape release, when `guard` is empty or holds: switches to the edit tool.
    void addEscapeToEditTransition(QState* state, std::function<bool()> guard = {});
    /// The child in which clicks collect the points of the working plane.
    QState* buildPlaneDefinitionState(QState* toolState);

private:
    void createToolStates();
    void addToolSwitchTransitions();
    void buildToolState(int tool);
    template <class Event>
    void addProgrammaticVertexTransitions(QState* source, QState* elementState, QState* vertexState, int selectType,
                                          int clearType, VertexCallback select, std::function<void()> clear);

    Controller& m_controller;
    std::array<ToolStates, kToolCount> m_tools{};
    std::shared_ptr<const FilterSelector::Plain> m_toolSelector;
};

} // namespace cad

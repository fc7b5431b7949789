#include "view/cad/tools/machine_builder.h"

#include "view/cad/tools/kinds/cad_tool.h"
#include "view/cad/tools/tool_table.h"

namespace cad {

namespace {

/// The order in which the tools' switch transitions are added; tools 6 and 7 share a state.
constexpr int kSwitchOrder[] = {0, 1, 2, 6, 7, 5, 3, 4, 8, 9, 10, 11, 12, 13, 14};

/// The tools with a state of their own, in the order in which the states are built and added to the machine.
std::vector<int> buildOrder() {
    std::vector<int> tools;
    for (int tool = 0; tool < kToolCount; ++tool)
        if (!toolOf(tool).sharedState())
            tools.push_back(tool);
    return tools;
}

bool altHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::AltModifier) != 0;
}

} // namespace

MachineBuilder::MachineBuilder(Controller& controller)
    : m_controller(controller),
      m_toolSelector(std::make_shared<FilterSelector::Plain>(
          Predicate::List{}, std::make_shared<Selector::SmartNearestT>(),
          std::make_shared<IntersectionGrouper>(&controller.session().snapperOptions()))) {}

void MachineBuilder::build() {
    const std::vector<int> kBuildOrder = buildOrder();
    createToolStates();
    addToolSwitchTransitions();
    for (const int tool : kBuildOrder)
        buildToolState(tool);
    for (const int tool : kBuildOrder)
        m_controller.m_machine.addState(m_tools[static_cast<std::size_t>(tool)].state);
    m_controller.m_machine.setInitialState(m_tools[Controller::NoTool].state);
    Controller* controller = &m_controller;
    for (const int tool : kBuildOrder)
        QObject::connect(m_tools[static_cast<std::size_t>(tool)].state, &QState::entered, controller,
                         &Controller::toolSwitchFinalized);
}

void MachineBuilder::createToolStates() {
    for (const int tool : buildOrder()) {
        auto* state = new QState;
        state->setObjectName(QMetaEnum::fromType<Controller::Tool>().valueToKey(tool));
        m_tools[static_cast<std::size_t>(tool)].state = state;
    }
    for (int tool = 0; tool < kToolCount; ++tool)
        if (const auto shared = toolOf(tool).sharedState())
            m_tools[static_cast<std::size_t>(tool)] = m_tools[static_cast<std::size_t>(*shared)];
}

void MachineBuilder::addToolSwitchTransitions() {
    std::vector<QState*> sources;
    for (const int tool : kSwitchOrder)
        if (std::ranges::find(sources, m_tools[static_cast<std::size_t>(tool)].state) == sources.end())
            sources.push_back(m_tools[static_cast<std::size_t>(tool)].state);
    for (QState* source : sources) {
        for (const int target : kSwitchOrder) {
            QState* targetState = m_tools[static_cast<std::size_t>(target)].state;
            if (targetState != source)
                addToolSwitchTransition(source, targetState, eventTypes().toolSwitch[static_cast<std::size_t>(target)]);
        }
    }
}

void MachineBuilder::buildToolState(int tool) {
    ToolStates& states = m_tools[static_cast<std::size_t>(tool)];
    const CadTool& kind = toolOf(tool);
    Session* session = &this->session();
    connectStateCallbacks(
        states.state, [session, &kind] { session->applyToolSetup(kind.setup()); },
        [session, &kind] { kind.leave(*session); });
    if (const char* name = kind.initialStateName()) {
        states.initial = addChildState(states.state, name);
        states.state->setInitialState(states.initial);
        // Internal, so that the tool state itself is not left: only its inner flow starts again.
        addCurrentLayerTransition(states.state, states.initial, eventTypes().currentItemLost, {})
            ->setTransitionType(QAbstractTransition::InternalTransition);
        states.planeDefinition = buildPlaneDefinitionState(states.state);
    }
    kind.buildFlow({*this, toolSelector(), states}, session);
    for (int other = 0; other < kToolCount; ++other)
        if (toolOf(other).sharedState() == tool)
            m_tools[static_cast<std::size_t>(other)] = states;
}

QState* MachineBuilder::addChildState(QState* parent, const char* name) {
    auto* state = new QState(parent);
    state->setObjectName(name);
    return state;
}

// Sub-flows

void MachineBuilder::connectStateCallbacks(QState* state, std::function<void()> onEntry, std::function<void()> onExit) {
    QObject::connect(state, &QState::entered, &m_controller, std::move(onEntry));
    QObject::connect(state, &QState::exited, &m_controller, std::move(onExit));
}

void MachineBuilder::addCancelTransitions(QState* source, QAbstractState* target, InputCallback callback) {
    addKeyTransition(source, target, QEvent::KeyRelease, Qt::Key_Escape,
                     [callback](const QKeyEvent& event) { callback(event); });
    addMouseButtonTransition(source, target, QEvent::MouseButtonPress, Qt::RightButton,
                             [callback](const QMouseEvent& event) { callback(event); });
}

void MachineBuilder::addDeleteTransition(QState* source, QAbstractState* target, InputCallback callback) {
    addKeyTransition(source, target, QEvent::KeyRelease, Qt::Key_Delete,
                     [callback](const QKeyEvent& event) { callback(event); });
}

void MachineBuilder::addHoverTransitions(QState* source, const FilterSelector::Plain& selector, PointCallback onPoint,
                                         PointCallback onLeave) {
    Session* session = &this->session();
    addEventTransition<SnapperEventBase>(source, nullptr, extended(selector, {inGroup<Hover>()}),
                                         [session, onPoint](const SnapperEventBase& event) {
                                             session->updateHoveredItem(&event);
                                             if (onPoint)
                                                 onPoint(event.point, event.origin, altHeld(event));
                                         });
    addEventTransition<SnapperEventBase>(source, nullptr, extended(selector, {inGroup<Leave>()}),
                                         [session, onLeave](const SnapperEventBase& event) {
                                             session->clearHoveredItem();
                                             if (onLeave)
                                                 onLeave(event.point, event.origin, altHeld(event));
                                         });
}

void MachineBuilder::addAltKeyTransitions(QState* source, PointCallback onPoint) {
    const Session* session = &this->session();
    for (const auto& [type, held] : {std::pair{QEvent::KeyPress, true}, std::pair{QEvent::KeyRelease, false}}) {
        addKeyTransition(source, nullptr, type, Qt::Key_Alt, [session, onPoint, held](const QKeyEvent&) {
            const LastSnappedPoint& last = session->lastSnappedPoint();
            if (last.valid && onPoint)
                onPoint(last.point, last.origin, held);
        });
    }
}

template <class Event>
void MachineBuilder::addProgrammaticVertexTransitions(QState* source, QState* elementState, QState* vertexState,
                                                      int selectType, int clearType, VertexCallback select,
                                                      std::function<void()> clear) {
    addEventTransition<Event>(source, vertexState, selectingA<Event>(extended(toolSelector(), {ofType(selectType)})),
                              [select](const Event& event) { select(event.currentItem, event.index, event.vertex); });
    addEventTransition<Event>(source, elementState, selectingA<Event>(extended(toolSelector(), {ofType(clearType)})),
                              [clear](const Event&) { clear(); });
}

void MachineBuilder::addProgrammaticLineVertexTransitions(QState* source, QState* elementState, QState* vertexState,
                                                          VertexCallback select, std::function<void()> clear) {
    addProgrammaticVertexTransitions<ProgrammaticGeomdataLineVertexEvent>(
        source, elementState, vertexState, eventTypes().lineVertexSelect, eventTypes().lineVertexClear,
        std::move(select), std::move(clear));
}

void MachineBuilder::addProgrammaticMeasurementVertexTransitions(QState* source, QState* elementState,
                                                                 QState* vertexState, VertexCallback select,
                                                                 std::function<void()> clear) {
    addProgrammaticVertexTransitions<ProgrammaticGeomdataMeasurementVertexEvent>(
        source, elementState, vertexState, eventTypes().measurementVertexSelect, eventTypes().measurementVertexClear,
        std::move(select), std::move(clear));
}

void MachineBuilder::connectDragSnapping(QState* state) {
    Session* session = &this->session();
    connectStateCallbacks(
        state, [session] { session->applyToolSetup(ToolSetup::snapByModesSetup()); },
        [session] { session->applyToolSetup(ToolSetup::elementSnappers()); });
}

void MachineBuilder::addEscapeToEditTransition(QState* state, std::function<bool()> guard) {
    Controller* controller = &m_controller;
    Predicate::List further;
    if (guard)
        further.push_back(satisfying([guard](const QEvent&) { return guard(); }, "guard"));
    addKeyTransition(
        state, nullptr, QEvent::KeyRelease, Qt::Key_Escape,
        [controller](const QKeyEvent&) { controller->postToolSwitch(Controller::Edit); }, std::move(further));
}

QState* MachineBuilder::buildPlaneDefinitionState(QState* toolState) {
    Controller* controller = &m_controller;
    Session* session = &this->session();
    QState* plane = addChildState(toolState, "plane definition");
    connectStateCallbacks(
        plane,
        [session] {
            session->applyToolSetup(ToolSetup::snapByModesSetup());
            session->setPlaneChanging(true);
        },
        [session] { session->setPlaneChanging(false); });

    const EventTypes& types = eventTypes();
    addToolSwitchTransition(toolState, plane, types.planeDefinitionEnter);
    addToolSwitchTransition(plane, toolState, types.planeDefinitionLeave);

    const auto leave = [controller](const QEvent&) { controller->postPlaneDefinitionEvent(false); };
    addKeyTransition(plane, nullptr, QEvent::KeyRelease, Qt::Key_Return, leave);
    addKeyTransition(plane, nullptr, QEvent::KeyRelease, Qt::Key_Escape, leave);
    addMouseButtonTransition(plane, nullptr, QEvent::MouseButtonPress, Qt::RightButton, leave);

    addHoverTransitions(
        plane, toolSelector(), [controller, session](const SimplePoint& point, const Origin& origin, bool) {
            if (session->isInfoDisplayed())
                Q_EMIT controller->infoDataChanged(std::make_shared<InfoData::PlanePoint>(point.position, origin));
        });
    addEventTransition<SnapperEventBase>(
        plane, nullptr, extended(toolSelector(), {inGroup<Click>()}),
        [session](const SnapperEventBase& event) { session->appendPlanePoint(event.absolute()); });
    return plane;
}

} // namespace cad

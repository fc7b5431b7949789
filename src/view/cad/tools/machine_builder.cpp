#include "view/cad/tools/machine_builder.h"

#include "view/cad/tools/controller.h"

namespace cad {

namespace {

/// The order in which the tools' switch transitions are added; tools 6 and 7 share a state.
constexpr int kSwitchOrder[] = {0, 1, 2, 6, 7, 5, 3, 4, 8, 9, 10, 11, 12, 13, 14};
/// The order in which the tool states are built and added to the machine.
constexpr int kBuildOrder[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};

/// The first inner state of each tool, where it has inner states; the tool flows add the others.
const char* initialStateName(int tool) {
    switch (tool) {
    case Controller::Edit:
    case Controller::Selection:
        return "idle";
    case Controller::DrawLine:
    case Controller::Measure:
    case Controller::MeasureArea:
        return "waiting for the first point";
    case Controller::DrawCircle:
        return "waiting for the centre";
    case Controller::DrawPoint:
        return "placing points";
    case Controller::Trim:
    case Controller::Extend:
    case Controller::Intersect:
        return "picking";
    default:
        return nullptr;
    }
}

bool definesPlane(int tool) {
    return initialStateName(tool) != nullptr;
}

bool altHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::AltModifier) != 0;
}

} // namespace

MachineBuilder::MachineBuilder(Controller& controller)
    : m_controller(controller),
      m_toolSelector(std::make_shared<FilterSelector::Plain>(
          Predicate::List{}, std::make_shared<Selector::SmartNearestT>(),
          std::make_shared<IntersectionGrouper>(&controller.snapperOptions()))) {}

void MachineBuilder::build() {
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
    for (const int tool : kBuildOrder) {
        auto* state = new QState;
        state->setObjectName(QMetaEnum::fromType<Controller::Tool>().valueToKey(tool));
        m_tools[static_cast<std::size_t>(tool)].state = state;
    }
    m_tools[Controller::MeasureArea] = m_tools[Controller::Measure];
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
    Controller* controller = &m_controller;
    connectStateCallbacks(
        states.state, [controller, tool] { controller->applyToolSetup(ToolSetup::ofTool(tool)); },
        [controller, tool] { controller->applyToolExit(tool); });
    if (const char* name = initialStateName(tool)) {
        states.initial = new QState(states.state);
        states.initial->setObjectName(name);
        states.state->setInitialState(states.initial);
        // Internal, so that the tool state itself is not left: only its inner flow starts again.
        addCurrentLayerTransition(states.state, states.initial, eventTypes().currentItemLost, {})
            ->setTransitionType(QAbstractTransition::InternalTransition);
    }
    if (definesPlane(tool))
        states.planeDefinition = buildPlaneDefinitionState(states.state);
    buildInnerFlow(tool);
    if (tool == Controller::Measure)
        m_tools[Controller::MeasureArea] = states;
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
    Controller* controller = &m_controller;
    addEventTransition<SnapperEventBase>(source, nullptr, extended(selector, {inGroup<Hover>()}),
                                         [controller, onPoint](const SnapperEventBase& event) {
                                             controller->updateHoveredItem(&event);
                                             if (onPoint)
                                                 onPoint(event.point, event.origin, altHeld(event));
                                         });
    addEventTransition<SnapperEventBase>(source, nullptr, extended(selector, {inGroup<Leave>()}),
                                         [controller, onLeave](const SnapperEventBase& event) {
                                             controller->clearHoveredItem();
                                             if (onLeave)
                                                 onLeave(event.point, event.origin, altHeld(event));
                                         });
}

void MachineBuilder::addAltKeyTransitions(QState* source, PointCallback onPoint) {
    Controller* controller = &m_controller;
    for (const auto& [type, held] : {std::pair{QEvent::KeyPress, true}, std::pair{QEvent::KeyRelease, false}}) {
        addKeyTransition(source, nullptr, type, Qt::Key_Alt, [controller, onPoint, held](const QKeyEvent&) {
            const LastSnappedPoint& last = controller->lastSnappedPoint();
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
    Controller* controller = &m_controller;
    connectStateCallbacks(
        state, [controller] { controller->applySnapByModesSetup(); },
        [controller] { controller->applyElementSnappersSetup(); });
}

void MachineBuilder::addEscapeToEditTransition(QState* state, std::function<bool()> guard) {
    Controller* controller = &m_controller;
    Predicate::List further;
    if (guard)
        further.push_back(satisfying([guard](const QEvent&) { return guard(); }));
    addKeyTransition(
        state, nullptr, QEvent::KeyRelease, Qt::Key_Escape,
        [controller](const QKeyEvent&) { controller->postToolSwitch(Controller::Edit); }, std::move(further));
}

QState* MachineBuilder::buildPlaneDefinitionState(QState* toolState) {
    Controller* controller = &m_controller;
    auto* plane = new QState(toolState);
    plane->setObjectName("plane definition");
    connectStateCallbacks(
        plane,
        [controller] {
            controller->applySnapByModesSetup();
            controller->setPlaneChanging(true);
        },
        [controller] { controller->setPlaneChanging(false); });

    const EventTypes& types = eventTypes();
    addToolSwitchTransition(toolState, plane, types.planeDefinitionEnter);
    addToolSwitchTransition(plane, toolState, types.planeDefinitionLeave);

    const auto leave = [controller](const QEvent&) { controller->postPlaneDefinitionEvent(false); };
    addKeyTransition(plane, nullptr, QEvent::KeyRelease, Qt::Key_Return, leave);
    addKeyTransition(plane, nullptr, QEvent::KeyRelease, Qt::Key_Escape, leave);
    addMouseButtonTransition(plane, nullptr, QEvent::MouseButtonPress, Qt::RightButton, leave);

    addHoverTransitions(plane, toolSelector(), [controller](const SimplePoint& point, const Origin& origin, bool) {
        if (controller->isInfoDisplayed())
            Q_EMIT controller->infoDataChanged(std::make_shared<InfoData::PlanePoint>(point.position, origin));
    });
    addEventTransition<SnapperEventBase>(
        plane, nullptr, extended(toolSelector(), {inGroup<Click>()}),
        [controller](const SnapperEventBase& event) { controller->appendPlanePoint(event.absolute()); });
    return plane;
}

} // namespace cad

/*
 * Passes tool switches, snapper events, and plane and layer changes to a Qt state machine as
 * posted events. The constructor makes the session, builds the machine and queues its start; the
 * session's defaults are applied before `started` goes out. Events that arrive before the machine
 * runs are deleted, not kept for later.
 */
#include "view/cad/tools/controller.h"

#include "project/project.h"
#include "view/cad/tools/machine_builder.h"
#include "view/cad/tools/snapper_event_cluster.h"

#include <QCoreApplication>

namespace cad {

namespace {

/// The types that travel in queued signals and in signal spies.
void registerMetaTypes() {
    // The static initialiser runs once per process, however many controllers are made.
    static const bool once = [] {
        qRegisterMetaType<cad::Controller::Tool>("cad::Controller::Tool");
        qRegisterMetaType<RenderUtility::SnapModeOptions>("RenderUtility::SnapModeOptions");
        qRegisterMetaType<Snappers::Functions>("Snappers::Functions");
        qRegisterMetaType<std::shared_ptr<InfoData::AbstractData>>("std::shared_ptr<InfoData::AbstractData>");
        return true;
    }();
    (void)once;
}

} // namespace

Controller::Controller(std::shared_ptr<MorvaneProject> project) {
    registerMetaTypes();
    m_session = std::make_unique<Session>(*this, std::move(project));
    MachineBuilder(*this).build();
    QMetaObject::invokeMethod(&m_machine, "start", Qt::QueuedConnection);
    connect(&m_machine, &QStateMachine::started, this, [this] {
        m_session->applyStartDefaults();
        Q_EMIT started();
    });
}

Controller::~Controller() = default;

// Takes ownership either way: a running machine deletes the event once it has handled it.
void Controller::post(QEvent* event) {
    if (m_machine.isRunning())
        m_machine.postEvent(event);
    else
        delete event;
}

void Controller::takePostedEvents() {
    // The machine takes its posted events in a queued call of its own, which this delivers now.
    QCoreApplication::sendPostedEvents(&m_machine, QEvent::MetaCall);
}

void Controller::postToolSwitch(int tool) {
    if (tool < 0 || tool >= kToolCount)
        return;
    auto* event = new ToolSwitchEvent(eventTypes().toolSwitch[static_cast<std::size_t>(tool)]);
    // The session holds the new tool before the machine handles the switch, which it does later
    // from its queue.
    m_session->setCurrentTool(tool);
    post(event);
    Q_EMIT toolSwitched(static_cast<Tool>(tool));
}

void Controller::postSnapperEventCluster(QList<QEvent*>& events) {
    if (!m_machine.isRunning()) {
        qDeleteAll(events);
        events.clear();
        return;
    }
    events.removeAll(nullptr);
    // Posted ahead of the single events, so the machine takes the cluster first.
    m_machine.postEvent(new SnapperEventCluster(events));
    for (QEvent* event : events)
        m_machine.postEvent(event);
    // The machine owns the events now, so the caller's list must not keep pointers to them.
    events.clear();
}

void Controller::postPlaneDefinitionEvent(bool enter) {
    const EventTypes& types = eventTypes();
    post(new ToolSwitchEvent(enter ? types.planeDefinitionEnter : types.planeDefinitionLeave));
}

void Controller::checkCurrentLayer() {
    const MorvaneGeometryData& data = geometryData();
    const drawing::Layer layer = data.layer(data.selectedLayer());
    const EventTypes& types = eventTypes();
    // The three checks are independent: a current layer that is both locked and hidden posts two
    // events, the locked one first.
    if (!currentItem().isEmpty() && !data.layers().contains(currentItem().layerId()))
        post(new CurrentLayerEvent(types.currentItemLayerMissing));
    if (layer.locked)
        post(new CurrentLayerEvent(types.currentLayerLocked));
    if (!layer.visible)
        post(new CurrentLayerEvent(types.currentLayerHidden));
}

} // namespace cad

/// The CAD tool controller of one view: a Qt state machine of fifteen tools that turns posted gestures, keys and
/// snapper events into edits of the project's CAD data.
///
/// It never calls a view or a snapper. Input arrives as events posted to its machine (`postToolSwitch`,
/// `postSnapperEventCluster` and the other requests); what changed leaves through its signals. The machine starts
/// by a queued call, so it runs only once the event loop has run: wait for `started()`. Until then a tool switch
/// changes only the stored tool id.
///
/// The controller is a front: what the tools share lives in its `session()`, each tool is a class of its own in the
/// tool table (`tool_table.h`), and the machine is built from that table. Make it with `std::make_shared` and no
/// parent. It shares the project and owns its machine and its session. GUI thread only; nothing is locked.
#pragma once

#include "view/cad/tools/session.h"

#include <QObject>
#include <QStateMachine>

#include <memory>

namespace cad {

class Controller : public QObject {
    Q_OBJECT

public:
    enum Tool : int {
        NoTool = 0,
        Edit = 1,
        Selection = 2,
        DrawLine = 3,
        DrawCircle = 4,
        DrawPoint = 5,
        Measure = 6,
        MeasureArea = 7,
        PointSnapping = 8,
        ColorPick = 9,
        VolumeSurface = 10,
        OrthoplaneLine = 11,
        Trim = 12,
        Extend = 13,
        Intersect = 14,
    };
    Q_ENUM(Tool)

    using HoveredItem = HoveredItems;
    using SimplePoint = RenderUtility::SimplePoint;
    using CurrentItem = ControllerCurrentItem;
    using ToolProperties = cad::ToolProperties;

    explicit Controller(std::shared_ptr<MorvaneProject> project);
    ~Controller() override;

    const std::shared_ptr<MorvaneProject>& project() const { return m_session->project(); }
    MorvaneGeometryData& geometryData() const { return m_session->geometryData(); }
    bool isRunning() const { return m_machine.isRunning(); }
    Session& session() { return *m_session; }
    const Session& session() const { return *m_session; }
    /// The machine, for tests that look at its configuration.
    const QStateMachine& stateMachine() const { return m_machine; }

    // Requests

    /// Ignores an id outside 0 to 14. Stores the tool, then posts the switch when the machine runs, else drops it;
    /// emits `toolSwitched` in either case.
    void postToolSwitch(int tool);
    /// Posts a cluster of the snapper events in `events`, then the other events in their order, and empties the
    /// list. The controller takes every event over, also when the machine does not run (then they are deleted).
    void postSnapperEventCluster(QList<QEvent*>& events);
    void postPlaneDefinitionEvent(bool enter);
    /// Posts `event` to the machine when it runs, else deletes it.
    void post(QEvent* event);
    /// Lets the machine take now what was posted to it and not taken yet, for input that must be judged on the state
    /// that the input before it leaves.
    void takePostedEvents();
    /// Posts current-layer events for what makes the current layer unusable. For the CAD data's change signal.
    void checkCurrentLayer();

    // The state that the views, the panel and the popups read

    int currentTool() const { return m_session->currentTool(); }
    bool isSelectionTool() const { return currentTool() == Selection; }
    bool isMeasureTool() const { return currentTool() == Measure; }
    bool isMeasureAreaTool() const { return currentTool() == MeasureArea; }
    bool isCurrentItemEmpty() const { return m_session->isCurrentItemEmpty(); }
    const std::shared_ptr<HoveredItem::Base>& hoveredItem() const { return m_session->hoveredItem(); }
    CurrentItem& currentItem() { return m_session->currentItem(); }
    const CurrentItem& currentItem() const { return m_session->currentItem(); }
    ToolProperties& toolProperties() { return m_session->toolProperties(); }
    const ToolProperties& toolProperties() const { return m_session->toolProperties(); }
    const ElementSelection& selection() const { return m_session->selection(); }
    bool isPlaneChanging() const { return m_session->isPlaneChanging(); }
    const std::vector<Eigen::Vector3d>& planePoints() const { return m_session->planePoints(); }
    const WorkingPlane& workingPlane() const { return m_session->workingPlane(); }
    bool isInfoBoxSettingOn() const { return m_session->isInfoBoxSettingOn(); }
    const InfoOptions& infoOptions() const { return m_session->infoOptions(); }
    void setInfoBox(bool on, bool remember) { m_session->setInfoBox(on, remember); }
    void setInfoOptions(bool distance2d, bool distance3d, bool slope, bool heightDifference, bool totalDistance2d,
                        bool totalDistance3d) {
        m_session->setInfoOptions(distance2d, distance3d, slope, heightDifference, totalDistance2d, totalDistance3d);
    }

Q_SIGNALS:
    void started();
    void toolSwitched(cad::Controller::Tool tool);
    void toolSwitchFinalized();
    void hoveredItemChanged();
    void currentItemChanged();
    void currentToolChanged();
    void currentSnapModeChanged(RenderUtility::SnapModeOptions snap_modes);
    void infoDataChanged(std::shared_ptr<InfoData::AbstractData> info);
    void selectAreaChanged();
    void selectAreaConfirmed(bool append);
    void selectedItemsChanged();
    void baseCursorChanged(QCursor cursor);
    void planeDataChanged();
    void planeChangingChanged();
    void toolUCSChanged();
    void snapByModesChanged(bool enable);
    void interpolateSnapperRadiusChanged(double radius);
    void cloudPointSnapperEnableChanged(bool enable);
    void interpolateSnapperEnableChanged(bool enable);
    void lineSnappersEnableChanged(bool enable);
    void circleSnappersEnableChanged(bool enable);
    void measurementSnappersEnableChanged(bool enable);
    void pointSnapperEnableChanged(bool enable);
    void volumeSnapperEnableChanged(bool enable);
    void triangleSnapperEnableChanged(bool enable);
    void functionSnappersEnableChanged(Snappers::Functions function);

private:
    friend class MachineBuilder;

    std::unique_ptr<Session> m_session;
    QStateMachine m_machine;
};

/// The number of tools, ids 0 to 14.
inline constexpr int kToolCount = 15;

} // namespace cad

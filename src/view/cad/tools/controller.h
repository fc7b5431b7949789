/// The CAD tool controller of one view: a Qt state machine of fifteen tools that turns posted gestures, keys and
/// snapper events into edits of the project's CAD data.
///
/// It never calls a view or a snapper. Input arrives as events posted to its machine (`postToolSwitch`,
/// `postSnapperEventCluster` and the other requests); what changed leaves through its signals. The machine starts
/// by a queued call, so it runs only once the event loop has run: wait for `started()`. Until then a tool switch
/// changes only the stored tool id.
///
/// Make it with `std::make_shared` and no parent. It shares the project and owns its machine, its states, items and
/// snapper options. GUI thread only; nothing is locked.
#pragma once

#include "view/cad/tools/current_item.h"
#include "view/cad/tools/events.h"
#include "view/cad/tools/hovered_item.h"
#include "view/cad/tools/info_data.h"
#include "view/cad/tools/snapper_options.h"
#include "view/cad/tools/tool_properties.h"
#include "view/cad/tools/tool_setup.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QStateMachine>

#include <map>
#include <memory>
#include <optional>
#include <set>

class MorvaneGeometryData;
class MorvaneProject;
class QState;

namespace cad {

class MachineBuilder;

/// The integer key of an element kind in the selection maps.
enum ElementKind : int { LineElement = 1, MeasurementElement = 2, PointElement = 3, CircleElement = 4 };

using ElementSelection = std::map<int, std::set<int>>;

/// The plane on which the tools draw: through `point`, with unit `normal`; `axis` is zero or a unit vector.
struct WorkingPlane {
    Eigen::Vector3d point = Eigen::Vector3d::Zero();
    Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
    Eigen::Vector3d axis = Eigen::Vector3d::Zero();
};

/// The snapped point projected onto the working plane, absolute.
struct PlaneProjection {
    Eigen::Vector3d point = Eigen::Vector3d::Zero();
    bool valid = false;
};

struct LastSnappedPoint {
    RenderUtility::SimplePoint point;
    Origin origin = Origin::Zero();
    bool valid = false;
};

/// Which of the measurement's values the info shows while it is drawn.
struct InfoOptions {
    bool distance2d = false;
    bool distance3d = false;
    bool totalDistance2d = false;
    bool totalDistance3d = false;
    bool slope = false;
    bool heightDifference = false;
};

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
    static constexpr int kToolCount = 15;

    using HoveredItem = HoveredItems;
    using SimplePoint = RenderUtility::SimplePoint;
    using CurrentItem = ControllerCurrentItem;
    using ToolProperties = cad::ToolProperties;

    explicit Controller(std::shared_ptr<MorvaneProject> project);
    ~Controller() override;

    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const std::shared_ptr<MorvaneProject>& project() const { return m_project; }
    MorvaneGeometryData& geometryData() const;
    bool isRunning() const { return m_machine.isRunning(); }

    // Input

    /// Ignores an id outside 0 to 14. Stores the tool, then posts the switch when the machine runs, else drops it;
    /// emits `toolSwitched` in either case.
    void postToolSwitch(int tool);
    /// Posts a cluster of the snapper events in `events`, then the other events in their order, and empties the
    /// list. The controller takes every event over, also when the machine does not run (then they are deleted).
    void postSnapperEventCluster(QList<QEvent*>& events);
    void postPlaneDefinitionEvent(bool enter);

    // Queries

    int currentTool() const { return m_toolProperties.tool; }
    bool isEditTool() const { return currentTool() == Edit; }
    bool isSelectionTool() const { return currentTool() == Selection; }
    bool isDrawLineTool() const { return currentTool() == DrawLine; }
    bool isDrawCircleTool() const { return currentTool() == DrawCircle; }
    bool isDrawPointTool() const { return currentTool() == DrawPoint; }
    bool isMeasureTool() const { return currentTool() == Measure; }
    bool isMeasureAreaTool() const { return currentTool() == MeasureArea; }
    bool isCurrentItemEmpty() const { return m_currentItem.isEmpty(); }
    bool hasPlanePoints() const { return !m_planePoints.empty(); }
    bool isPlaneChanging() const { return m_planeChanging; }
    const std::vector<Eigen::Vector3d>& planePoints() const { return m_planePoints; }
    const WorkingPlane& workingPlane() const { return m_workingPlane; }
    /// A never-valid record while nothing is edited in tools 1 and 2, while the plane is defined, or without a plane.
    const PlaneProjection* planeProjectionPoint() const;
    const LastSnappedPoint& lastSnappedPoint() const { return m_lastSnappedPoint; }
    SnapperOptionsCAD& snapperOptions() { return m_snapperOptions; }
    const SnapperOptionsCAD& snapperOptions() const { return m_snapperOptions; }
    bool isToolUCSEnabled() const { return m_snapperOptions.isUCSEnabled(); }
    bool isInfoBoxSettingOn() const { return m_infoBoxSetting; }
    bool isInfoDisplayed() const { return m_infoDisplayed; }
    bool isSnapByModes() const { return m_snapByModes; }
    const QCursor& baseCursor() const { return m_baseCursor; }
    const RenderUtility::SnapModeOptions& snapModes() const { return m_snapModes; }
    double interpolateSnapperRadius() const { return m_interpolateSnapperRadius; }
    int pointSnapperType() const { return m_pointSnapperType; }
    const InfoOptions& infoOptions() const { return m_infoOptions; }

    const std::shared_ptr<HoveredItem::Base>& hoveredItem() const { return m_hoveredItem; }
    CurrentItem& currentItem() { return m_currentItem; }
    const CurrentItem& currentItem() const { return m_currentItem; }
    ToolProperties& toolProperties() { return m_toolProperties; }
    const ToolProperties& toolProperties() const { return m_toolProperties; }
    const ElementSelection& selection() const { return m_selection; }
    const ElementSelection& currentItemElements() const { return m_currentItemElements; }
    QPoint selectAreaAnchor() const { return m_selectAreaAnchor; }
    QRect selectArea() const { return m_selectArea; }

    /// The machine, for tests that look at its configuration.
    const QStateMachine& stateMachine() const { return m_machine; }

    // Settings

    void setSnapMode(int mode, bool on);
    bool hasSnapMode(int mode) const { return m_snapModes.contains(mode); }
    void setPointSnapperType(int type);
    /// Stored only while snap by modes is on; announced always.
    void setInterpolateSnapperRadius(double radius);
    void setInfoBox(bool on, bool remember);
    void setInfoOptions(bool distance2d, bool distance3d, bool slope, bool heightDifference, bool totalDistance2d,
                        bool totalDistance3d);
    /// Stores the active tool id and gives its template the CAD data's current layer.
    void setCurrentTool(int tool);
    /// Posts current-layer events for what makes the current layer unusable. For the CAD data's change signal.
    void checkCurrentLayer();

    // Set-ups of the tool states, also run inside the tools

    void applyToolSetup(const ToolSetup& setup);
    void applyElementSnappersSetup() { applyToolSetup(ToolSetup::elementSnappers()); }
    void applyElementSnappersSetupAlt() { applyToolSetup(ToolSetup::elementSnappersAlt()); }
    void applySnapByModesSetup() { applyToolSetup(ToolSetup::snapByModesSetup()); }
    void applyFunctionSnappersSetup(Snappers::Functions function) {
        applyToolSetup(ToolSetup::functionSnappers(function));
    }
    /// The exit set-up of the state of `tool`.
    void applyToolExit(int tool);

    // Items, selection and working plane

    /// Forgets the last snapped point and the hovered item.
    void clearHoveredItem();
    /// Records the element set, then drops the current item; nothing without one.
    void clearCurrentItem();
    void clearCurrentAndHoveredItem();
    /// Makes the hovered item from the selected snapper event, remembers its point, projects it onto the working
    /// plane and, under the tool UCS, keeps it as a tracking position. Guide lines and their crossings count only
    /// under the tool UCS; any other event that hits nothing clears the hover.
    void updateHoveredItem(const QEvent* event);
    void recordCurrentItemElements();
    void clearSelection();
    void resetSelection();
    /// Fits the working plane to the plane points (the defaults without any) and announces it.
    void refitWorkingPlane();
    void appendPlanePoint(const Eigen::Vector3d& point);

    // Hovering one element: the hovered item becomes that element, of the current item when `isCurrent` is set,
    // else the stored one at `index`; with the info box on, the info shows the snapped point (or the stored vertex,
    // centre or location).

    void hoverLine(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverLineMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                           const Origin& origin);
    void hoverLinePerpendicular(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                const Origin& origin);
    void hoverLineVertex(bool isCurrent, int index, int vertex);
    void hoverMeasurement(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverMeasurementMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                  const Origin& origin);
    void hoverMeasurementPerpendicular(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                       const Origin& origin);
    void hoverMeasurementVertex(bool isCurrent, int index, int vertex);
    void hoverCircle(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverCircleCenter(bool isCurrent, int index);
    void hoverPoint(bool isCurrent, int index);
    /// The end segment of line (kind 1) or measurement (kind 2) `index` under the pointer, and once a first one is
    /// picked, where the two would meet. Nothing for a closed polyline or when they would not meet.
    void hoverIntersectSegment(int kind, int index, int vertex, const SimplePoint& point, const Origin& origin);

    // Input points

    /// The pointer position on the working plane, relative to the current item's origin (to `origin` without one).
    /// With an absolute `reference` and the tool UCS on, it is held to the nearer of the two UCS axes through it.
    Eigen::Vector3f resolveInputPoint(const SimplePoint& point, const Origin& origin,
                                      const std::optional<Eigen::Vector3d>& reference = {}) const;
    /// Moves the floating vertex of the line or measurement being drawn `length` along its last segment and fixes
    /// it there; a negative length goes backwards.
    void applyTypedLength(double length);

    // Drawing lines and measurements: the current item holds the fixed vertices and a floating last one.

    void startLine(const SimplePoint& point, const Origin& origin);
    void moveLineFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void addLineVertex(const SimplePoint& point, const Origin& origin, bool alt);
    void removeLastLineVertex();
    /// Stores the line without its floating vertex, then drops the current item.
    void finishLine();
    void closeLine();
    void startMeasurement(const SimplePoint& point, const Origin& origin);
    void moveMeasurementFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void addMeasurementVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void removeLastMeasurementVertex();
    void finishMeasurement();
    void closeMeasurement();

    // Editing stored lines and measurements. The indices come from events and are checked; a bad one does nothing.

    void editLine(bool isCurrent, int index);
    void editLineVertex(bool isCurrent, int index, int vertex);
    void moveLineVertex(const SimplePoint& point, const Origin& origin, bool alt);
    /// Writes the moved vertex back, then `resetLineVertexEdit`.
    void commitLineVertexEdit();
    /// Reloads the stored line into the vertex item.
    void resetLineVertexEdit();
    void leaveLineVertex();
    void insertLineVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point, const Origin& origin);
    /// Fewer than two vertices left delete the line.
    void deleteLineVertex();
    void deleteLine();
    void editMeasurement(bool isCurrent, int index);
    void editMeasurementVertex(bool isCurrent, int index, int vertex);
    void moveMeasurementVertex(const SimplePoint& point, const Origin& origin, bool alt);
    void commitMeasurementVertexEdit();
    void resetMeasurementVertexEdit();
    void leaveMeasurementVertex();
    void insertMeasurementVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                 const Origin& origin);
    void deleteMeasurementVertex();
    void deleteMeasurement();
    /// Selects the clicked element, with the element that was current at the click, and switches to the selection
    /// tool.
    void handOverToSelection(const QEvent& event);

    // Circles

    void startCircle(const SimplePoint& point, const Origin& origin);
    /// Ignored while the plane is defined.
    void setDrawnCircleRadius(const SimplePoint& point, const Origin& origin);
    /// Sets the radius at `point`, then stores a circle of positive radius and drops the current item.
    void commitDrawnCircle(const SimplePoint& point, const Origin& origin);
    void setEditedCircleRadius(const SimplePoint& point, const Origin& origin);
    void moveCircleCenter(const SimplePoint& point, const Origin& origin, bool alt);
    void editCircle(bool isCurrent, int index);
    void commitCircleEdit();
    /// Reloads the stored circle, so a drag that was given up shows and stores nothing of itself.
    void resetCircleEdit();
    void deleteCircle();

    // Points

    /// Adds a point with the active tool's settings at once; also remembers its code.
    void createPoint(const SimplePoint& point, const Origin& origin);
    void showPointInfo(const SimplePoint& point, const Origin& origin);
    void editPoint(bool isCurrent, int index);
    void movePoint(const SimplePoint& point, const Origin& origin, bool alt);
    /// Writes the moved point back, then `resetPointEdit`.
    void commitPointEdit();
    /// Drops the point item and the hover.
    void resetPointEdit();
    void deletePoint();

    // Selection. It follows its elements by uid through every change of the CAD data and forgets removed ones.

    const std::set<int>& selectedIndices(ElementKind kind) const;
    void updateSelectArea(const QPointF& position);
    /// The rectangle was dragged to the left of its anchor.
    bool isSelectAreaLeftward() const;
    /// Anchors a new rectangle at `position`.
    void startSelectArea(const QPointF& position);
    /// Drops the rectangle.
    void cancelSelectArea();
    void toggleElementSelection(const QEvent& event);
    /// Indices outside their lists are left out.
    void applyAreaSelection(bool append, const std::set<int>& lines, const std::set<int>& circles,
                            const std::set<int>& points, const std::set<int>& measurements);
    /// Switches to the selection tool and selects every element of the current item's kind (with `sameLayer` on
    /// its layer) that lies on a visible, unlocked layer.
    void selectSimilar(bool sameLayer);
    /// Removes the selected elements from the CAD data.
    void deleteSelection();

    // Move and copy of the selection

    void postMoveEvent();
    void postCopyEvent();
    void showMovePrompt(bool pickingOrigin, const SimplePoint& point, const Origin& origin);
    void setMoveOrigin(const Eigen::Vector3d& origin);
    /// From the move origin to `target`, absolute.
    void setMoveTarget(const Eigen::Vector3d& target);
    /// Zero outside a move.
    const Eigen::Vector3d& moveOrigin() const { return m_moveOrigin; }
    const Eigen::Vector3d& moveOffset() const { return m_moveOffset; }
    void resetMove();
    /// Appends copies of the selected elements and selects the copies.
    void copySelection();
    void moveSelection();

    // Trim, extend and intersect

    /// Kind 1 line, 2 measurement; any other kind, or an index or vertex outside the element, changes nothing.
    void applyExtend(int kind, int index, int vertexA, const SimplePoint& point, const Origin& origin);
    void applyTrim(int kind, int index, int vertexA, int vertexB, const SimplePoint& cutA, const SimplePoint& cutB,
                   const Origin& origin);
    /// The first click picks an end segment; a second one on another element moves both ends onto the crossing.
    void intersectClick(int kind, int index, int vertex, const SimplePoint& point, const Origin& origin);
    /// Moves one vertex of a stored line or measurement; the vertex loses its own colour and gets a fresh uid.
    void setPolylineVertex(int kind, int index, int vertex, const Eigen::Vector3f& position);

    // Working plane and tool UCS

    /// Tool UCS off, no plane points, default plane; leaves plane definition.
    void resetPlaneDefinition();
    /// The same, staying in plane definition.
    void clearPlanePoints();
    /// A plane through `points`; leaves plane definition.
    void setPlanePoints(const std::vector<Eigen::Vector3d>& points);
    /// Only while the plane is defined.
    void removeLastPlanePoint();
    /// Only with plane points and outside plane definition.
    void setToolUcs(bool on);
    /// The UCS axis at right angles to the last fixed segment of `vertices` (the last one is floating).
    void updateToolUcsAxis(const ElementList<drawing::Vertex>& vertices, const Origin& origin);
    /// The two in-plane axes of the tool UCS for the plane through `point`.
    std::pair<Eigen::Vector3d, Eigen::Vector3d> toolUcsAxes(const Eigen::Vector3d& point) const;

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
    friend class ControllerCurrentItem;

    void buildStateMachine();
    void applyStartDefaults();
    void postToMachine(QEvent* event);
    void setBaseCursor(const QCursor& cursor);
    void setPlaneChanging(bool on);
    /// On every change of the CAD data: follows the edited element by uid, or, when it is gone, drops the item and
    /// returns the tool to its first inner state, without leaving the tool. So a flow that removes the element it
    /// edits ends up there too, once the machine has handled the posted notice.
    void followCurrentElement();

    // Hovering
    void updatePlaneProjection(const SnapperEventBase& event);
    /// Whether a hover of `event` adds a tracking position of the tool UCS.
    bool tracksPositions(const SnapperEventBase& event) const;
    void acquireTrackingPosition(const SnapperEventBase& event);
    void hoverSnappedPoint(std::shared_ptr<HoveredItem::Base> item, const SnapperEventBase& event);
    std::shared_ptr<HoveredItem::Base> trackingItem(const SnapperEventBase* event) const;
    void hoverTracking(const SnapperEventBase& event);
    /// False for an event that hits no element of the CAD data.
    bool hoverGeometryData(const SnapperEventBase& event);
    template <class K, class Params>
    void hoverElement(bool isCurrent, int index, const Params& params,
                      const std::optional<RenderUtility::SnappedPoint>& info);
    template <class K>
    void hoverFunction(int index, const std::function<std::shared_ptr<HoveredItem::Base>(const K&)>& make);
    void hoverTrim(const GeomdataTrimEvent& event);
    void hoverExtend(const GeomdataExtendEvent& event);

    // Drawing and editing, once for lines and measurements (K is the element)
    Eigen::Vector3f resolveInputPointIn(const SimplePoint& point, const Origin& origin,
                                        const std::optional<Eigen::Vector3d>& reference, const Origin& base) const;
    template <class K>
    void startPolyline(const SimplePoint& point, const Origin& origin);
    template <class K>
    void moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    template <class K>
    void addPolylineVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    template <class K>
    void removeLastPolylineVertex();
    template <class K>
    void finishPolyline();
    template <class K>
    void closePolyline();
    template <class K>
    bool applyTypedLengthTo(double length);
    template <class K>
    void editPolyline(bool isCurrent, int index);
    template <class K>
    void editPolylineVertex(bool isCurrent, int index, int vertex);
    template <class K>
    void movePolylineVertex(const SimplePoint& point, const Origin& origin, bool alt);
    template <class K>
    void commitPolylineVertexEdit();
    template <class K>
    void resetPolylineVertexEdit();
    template <class K>
    void leavePolylineVertex();
    template <class K>
    void insertPolylineVertexAt(bool isCurrent, int index, int vertexA, const SimplePoint& point, const Origin& origin);
    template <class K>
    void deletePolylineVertex();
    template <class K>
    void deletePolyline();
    template <class K>
    void applyTrimTo(int index, int vertexA, int vertexB, const Eigen::Vector3f& cutA, const Eigen::Vector3f& cutB);
    void setCircleRadiusAt(const SimplePoint& point, const Origin& origin);
    /// The current item's element of kind K as stored in the CAD data, followed by uid; null without one.
    template <class K>
    const K* storedCurrentElement() const;
    /// The index and uid of every selected element, in the order of `m_selection`.
    void rememberSelectedUids();
    /// After a change of the CAD data: moved elements keep their selection, removed ones leave it.
    void followSelection();
    /// Unions `indices` into the selection under `kind`, leaving out indices outside the kind's list.
    void mergeIntoSelection(int kind, const std::set<int>& indices);
    /// Forgets a trim or extend candidate of elements that have changed since the snappers made it.
    void dropStaleFunctionHover();

    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<HoveredItem::Base> m_hoveredItem;
    CurrentItem m_currentItem{this};
    ToolProperties m_toolProperties{this};
    RenderUtility::SnapModeOptions m_snapModes;
    QPoint m_selectAreaAnchor;
    QRect m_selectArea;
    ElementSelection m_selection;
    std::map<int, std::vector<std::int64_t>> m_selectedUids; ///< By kind, in the order of the selected indices.
    ElementSelection m_currentItemElements;
    Eigen::Vector3d m_moveOrigin = Eigen::Vector3d::Zero();
    Eigen::Vector3d m_moveOffset = Eigen::Vector3d::Zero();
    QStateMachine m_machine;
    QCursor m_baseCursor;
    double m_interpolateSnapperRadius = 5.0;
    int m_pointSnapperType = 2;
    bool m_snapByModes = false;
    bool m_infoDisplayed = true;
    bool m_infoBoxSetting = true;
    InfoOptions m_infoOptions;
    bool m_planeChanging = false;
    std::vector<Eigen::Vector3d> m_planePoints;
    PlaneProjection m_planeProjection;
    WorkingPlane m_workingPlane;
    SnapperOptionsCAD m_snapperOptions;
    LastSnappedPoint m_lastSnappedPoint;
};

} // namespace cad

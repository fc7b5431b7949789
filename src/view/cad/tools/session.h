/// What the tools of one controller share: the hovered and the current item, the snapper options and the last
/// snapped point, the selection, the working plane and the tool UCS, the input settings (snap modes, point snapper,
/// info box) and the templates of the tools' new elements.
///
/// The tools act on the session; the session tells the world through its controller's signals and posts its requests
/// (a tool switch, a plane-definition step, a lost current item) to its controller's machine. One session lives
/// inside one controller, for the controller's lifetime. GUI thread only; nothing is locked.
#pragma once

#include "view/cad/tools/current_item.h"
#include "view/cad/tools/events.h"
#include "view/cad/tools/hovered_item.h"
#include "view/cad/tools/info_data.h"
#include "view/cad/tools/session_types.h"
#include "view/cad/tools/snapper_options.h"
#include "view/cad/tools/tool_properties.h"
#include "view/cad/tools/tool_setup.h"

#include <QCursor>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <memory>
#include <optional>

class MorvaneGeometryData;
class MorvaneProject;

namespace cad {

class Controller;

class Session {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    /// `controller` carries the signals and the machine; the session follows the project's CAD data from here on.
    Session(Controller& controller, std::shared_ptr<MorvaneProject> project);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Controller& controller() const { return m_controller; }
    const std::shared_ptr<MorvaneProject>& project() const { return m_project; }
    MorvaneGeometryData& geometryData() const;

    // Queries

    int currentTool() const { return m_toolProperties.tool; }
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
    const RenderUtility::SnapModeOptions& snapModes() const { return m_snapModes; }
    bool hasSnapMode(int mode) const { return m_snapModes.contains(mode); }
    double interpolateSnapperRadius() const { return m_interpolateSnapperRadius; }
    int pointSnapperType() const { return m_pointSnapperType; }
    const InfoOptions& infoOptions() const { return m_infoOptions; }

    const std::shared_ptr<HoveredItems::Base>& hoveredItem() const { return m_hoveredItem; }
    ControllerCurrentItem& currentItem() { return m_currentItem; }
    const ControllerCurrentItem& currentItem() const { return m_currentItem; }
    ToolProperties& toolProperties() { return m_toolProperties; }
    const ToolProperties& toolProperties() const { return m_toolProperties; }
    const ElementSelection& selection() const { return m_selection; }
    QPoint selectAreaAnchor() const { return m_selectAreaAnchor; }
    QRect selectArea() const { return m_selectArea; }

    // Settings

    void setSnapMode(int mode, bool on);
    void setPointSnapperType(int type);
    /// Stored only while snap by modes is on; announced always.
    void setInterpolateSnapperRadius(double radius);
    void setInfoBox(bool on, bool remember);
    void setInfoOptions(bool distance2d, bool distance3d, bool slope, bool heightDifference, bool totalDistance2d,
                        bool totalDistance3d);
    /// Stores the active tool id and gives its template the CAD data's current layer.
    void setCurrentTool(int tool);
    /// Applied when the machine has started: the cloud-point snapper and the point snap mode.
    void applyStartDefaults();

    // Set-ups of the tool states

    void applyToolSetup(const ToolSetup& setup);
    void setBaseCursor(const QCursor& cursor);
    void setPlaneChanging(bool on);

    // Items

    /// Forgets the last snapped point and the hovered item.
    void clearHoveredItem();
    /// Records the element set, then drops the current item; nothing without one.
    void clearCurrentItem();
    void clearCurrentAndHoveredItem();
    /// What leaving a drawing or editing tool drops: the current item (and, with none, the record of the elements
    /// that were current) and the hovered item.
    void dropToolItems();
    /// Announces a change of the current item.
    void currentItemChanged();
    /// Empties the snappers' tracking positions of the tool UCS.
    void clearTrackingPositions();
    void recordCurrentItemElements();
    /// The current item's element of kind K as stored in the CAD data, followed by uid; null without one.
    template <class K>
    const K* storedCurrentElement() const;

    // Hovering

    /// Makes the hovered item from the selected snapper event, remembers its point, projects it onto the working
    /// plane and, under the tool UCS, keeps it as a tracking position. Guide lines and their crossings count only
    /// under the tool UCS; any other event that hits nothing clears the hover.
    void updateHoveredItem(const QEvent* event);
    /// The hovered item becomes element K of the current item when `isCurrent` is set, else the stored one at
    /// `index`; with the info box on, the info shows `info`, or nothing without it (rather than the last position).
    template <class K, class Params>
    void hoverElement(bool isCurrent, int index, const Params& params,
                      const std::optional<RenderUtility::SnappedPoint>& info);
    /// The element that a hover names, with the origin of its coordinates: the one being drawn or edited when
    /// `isCurrent`, else the stored one at `index`. Null when there is none of that kind.
    template <class K>
    std::pair<const K*, Origin> hoveredElement(bool isCurrent, int index) const;
    /// Any other hovered item, announced; empty clears the hover without touching the info.
    void setHoveredItem(std::shared_ptr<HoveredItems::Base> item);
    void hoverCircle(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverCircleCenter(bool isCurrent, int index);
    void hoverPoint(bool isCurrent, int index);

    // Input points

    /// The pointer position on the working plane, relative to the current item's origin (to `origin` without one).
    /// With an absolute `reference` and the tool UCS on, it is held to the nearer of the two UCS axes through it.
    Eigen::Vector3f resolveInputPoint(const SimplePoint& point, const Origin& origin,
                                      const std::optional<Eigen::Vector3d>& reference = {}) const;
    /// The same, relative to `base`.
    Eigen::Vector3f resolveInputPointIn(const SimplePoint& point, const Origin& origin,
                                        const std::optional<Eigen::Vector3d>& reference, const Origin& base) const;
    /// Moves the floating vertex of the line or measurement being drawn `length` along its last segment and fixes
    /// it there; a negative length goes backwards.
    void applyTypedLength(double length);

    // Selection. It follows its elements by uid through every change of the CAD data and forgets removed ones.

    const std::set<int>& selectedIndices(ElementKind kind) const;
    void clearSelection();
    void resetSelection();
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
    /// Selects the clicked element, with the element that was current at the click, and switches to the selection
    /// tool.
    void handOverToSelection(const QEvent& event);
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

    // Working plane and tool UCS

    /// Fits the working plane to the plane points (the defaults without any) and announces it.
    void refitWorkingPlane();
    void appendPlanePoint(const Eigen::Vector3d& point);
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

private:
    /// On every change of the CAD data: follows the edited element by uid, or, when it is gone, drops the item and
    /// returns the tool to its first inner state, without leaving the tool. So a flow that removes the element it
    /// edits ends up there too, once the machine has handled the posted notice.
    void followCurrentElement();
    /// After a change of the CAD data: moved elements keep their selection, removed ones leave it.
    void followSelection();
    /// Forgets a trim or extend candidate of elements that have changed since the snappers made it.
    void dropStaleFunctionHover();
    /// The index and uid of every selected element, in the order of `m_selection`.
    void rememberSelectedUids();
    /// Unions `indices` into the selection under `kind`, leaving out indices outside the kind's list.
    void mergeIntoSelection(int kind, const std::set<int>& indices);

    void updatePlaneProjection(const SnapperEventBase& event);
    /// Whether a hover of `event` adds a tracking position of the tool UCS.
    bool tracksPositions(const SnapperEventBase& event) const;
    void acquireTrackingPosition(const SnapperEventBase& event);
    void hoverSnappedPoint(std::shared_ptr<HoveredItems::Base> item, const SnapperEventBase& event);
    std::shared_ptr<HoveredItems::Base> trackingItem(const SnapperEventBase* event) const;
    void hoverTracking(const SnapperEventBase& event);
    /// False for an event that hits no element of the CAD data.
    bool hoverGeometryData(const SnapperEventBase& event);
    template <class K>
    void hoverFunction(int index, const std::function<std::shared_ptr<HoveredItems::Base>(const K&)>& make);
    void hoverTrim(const GeomdataTrimEvent& event);
    void hoverExtend(const GeomdataExtendEvent& event);

    Controller& m_controller;
    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<HoveredItems::Base> m_hoveredItem;
    ControllerCurrentItem m_currentItem;
    ToolProperties m_toolProperties;
    RenderUtility::SnapModeOptions m_snapModes;
    QPoint m_selectAreaAnchor;
    QRect m_selectArea;
    ElementSelection m_selection;
    std::map<int, std::vector<std::int64_t>> m_selectedUids; ///< By kind, in the order of the selected indices.
    ElementSelection m_currentItemElements;
    Eigen::Vector3d m_moveOrigin = Eigen::Vector3d::Zero();
    Eigen::Vector3d m_moveOffset = Eigen::Vector3d::Zero();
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

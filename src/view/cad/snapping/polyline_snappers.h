/// The snappers on the lines and measurements of CAD drawings: the nearest point of a segment, a segment's midpoint,
/// a vertex and the foot of a perpendicular from the previous vertex of the polyline being drawn. One template each,
/// for lines and for measurements, which differ only in their arrays and events.
///
/// Vertex numbers are the element's own; a closed polyline's chain repeats its first vertex, which counts as vertex 0.
#pragma once

#include "view/cad/snapping/element_part.h"
#include "view/cad/snapping/snapper_common.h"

#include <memory>
#include <optional>
#include <set>

namespace cad {
class Controller;
}

struct SegmentSnapCandidate {
    bool fromCurrentItem = false;
    int index = -1;
    int startVertex = -1;
    int endVertex = -1;
    RenderUtility::SimplePoint point;
    float depth = 0;
};

struct VertexSnapCandidate {
    bool fromCurrentItem = false;
    int index = -1;
    int vertex = -1;
    RenderUtility::SimplePoint point;
    float depth = 0;
};

using ControllerHandle = std::shared_ptr<cad::Controller>;

/// The nearest point of every segment within the drawn width plus 3 pixels. Under the tool UCS, while a polyline is
/// drawn vertex by vertex, a crossing of the segment with the UCS guide from the previous vertex within width plus 6
/// pixels takes the place of the element's candidates.
template <RenderUtility::PolylineKind Kind>
class GeomdataPolylineSnapper : public GeomdataSnapper<SegmentSnapCandidate> {
public:
    /// `controller` points to the view's handle, read at every move; it may hold none.
    GeomdataPolylineSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem,
                            const ControllerHandle* controller);

    /// Of the project cache: see `RenderUtility::elementsInRect`.
    std::set<int> elementsInRect(const QRect& rect, bool crossing) const;

private:
    void scan(const QMouseEvent& event, std::vector<SegmentSnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SegmentSnapCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    const Cache& m_currentItem;
    const ControllerHandle* m_controller;
};

/// Snaps to midpoints within width plus 5 pixels and, with a fraction f, anywhere on a segment within f of the half
/// length from its midpoint.
template <RenderUtility::PolylineKind Kind>
class GeomdataPolylineMidpointSnapper : public GeomdataSnapper<SegmentSnapCandidate> {
public:
    GeomdataPolylineMidpointSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem);

    /// Keeps the previous fraction unless 0 < f <= 1.
    void setFraction(double fraction);
    void clearFraction() { m_fraction.reset(); }
    std::optional<double> fraction() const { return m_fraction; }

private:
    void scan(const QMouseEvent& event, std::vector<SegmentSnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SegmentSnapCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    const Cache& m_currentItem;
    std::optional<double> m_fraction;
};

/// Snaps to vertices within width plus 5 pixels and, with a fraction f, anywhere on a segment within f of its length
/// from an end.
template <RenderUtility::PolylineKind Kind>
class GeomdataPolylineVertexSnapper : public GeomdataSnapper<VertexSnapCandidate> {
public:
    GeomdataPolylineVertexSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem);

    void setFraction(double fraction);
    void clearFraction() { m_fraction.reset(); }
    std::optional<double> fraction() const { return m_fraction; }

private:
    void scan(const QMouseEvent& event, std::vector<VertexSnapCandidate>& found) override;
    QEvent* makeEvent(int type, const VertexSnapCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    const Cache& m_currentItem;
    std::optional<double> m_fraction;
};

/// The foot of the perpendicular from the reference vertex (see `snapping::perpendicularReference`) strictly inside a
/// segment, within width plus 3 pixels. Moves and clicks rest while the tool UCS is on; a double click still reports.
template <RenderUtility::PolylineKind Kind>
class GeomdataPolylinePerpendicularSnapper : public GeomdataSnapper<SegmentSnapCandidate> {
public:
    GeomdataPolylinePerpendicularSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                         const Cache& currentItem, ControllerHandle controller);

private:
    void scan(const QMouseEvent& event, std::vector<SegmentSnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SegmentSnapCandidate* candidate, int modifiers) const override;
    bool movesBlocked() const override;
    bool clicksBlocked() const override { return movesBlocked(); }

    const Cache& m_project;
    const Cache& m_currentItem;
    ControllerHandle m_controller;
};

using GeomdataLineSnapper = GeomdataPolylineSnapper<RenderUtility::PolylineKind::Line>;
using GeomdataLineMidpointSnapper = GeomdataPolylineMidpointSnapper<RenderUtility::PolylineKind::Line>;
using GeomdataLineVertexSnapper = GeomdataPolylineVertexSnapper<RenderUtility::PolylineKind::Line>;
using GeomdataLinePerpendicularSnapper = GeomdataPolylinePerpendicularSnapper<RenderUtility::PolylineKind::Line>;
using GeomdataMeasurementSnapper = GeomdataPolylineSnapper<RenderUtility::PolylineKind::Measurement>;
using GeomdataMeasurementMidpointSnapper = GeomdataPolylineMidpointSnapper<RenderUtility::PolylineKind::Measurement>;
using GeomdataMeasurementVertexSnapper = GeomdataPolylineVertexSnapper<RenderUtility::PolylineKind::Measurement>;
using GeomdataMeasurementPerpendicularSnapper =
    GeomdataPolylinePerpendicularSnapper<RenderUtility::PolylineKind::Measurement>;

/// The snapper groups of a 3D view, each owned and switched by one aggregator from three settings that the CAD tool
/// controller publishes: whether the group is on, whether snapping follows the snap modes, and the modes (0 endpoint,
/// 1 midpoint, 2 nearest, 3 centre, 4 point, 5 triangle, 6 perpendicular).
///
/// The view builds them in the order UCS, point, cloud, line, circle, measurement, volume surface, triangle area,
/// functions, and registers them with the CAD input fan-out in that order. GUI thread only.
#pragma once

#include "view/cad/snapping/cloud_snappers.h"
#include "view/cad/snapping/element_snappers.h"
#include "view/cad/snapping/function_snappers.h"
#include "view/cad/snapping/polyline_snappers.h"
#include "view/cad/snapping/surface_snappers.h"
#include "view/cad/snapping/ucs_snappers.h"

#include <QObject>

using SinkList = QList<MouseEventHandler::Sink*>;

class AbstractSnapperAggregator : public QObject {
    Q_OBJECT

public:
    /// Appends the group's snappers in the group's order.
    virtual void appendSinks(SinkList& sinks) = 0;
    virtual void updateSnappers() = 0;

    void setSnapModes(const RenderUtility::SnapModeOptions& modes);
    const RenderUtility::SnapModeOptions& snapModes() const { return m_snapModes; }
    /// Updates the snappers only when the value changes.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    void setSnapByModes(bool on);
    bool snapByModes() const { return m_snapByModes; }

protected:
    bool has(int mode) const { return m_snapModes.contains(mode); }
    /// Whether a snapper of mode `mode` is on: the group's switch, and with snap by modes also the mode.
    bool follows(int mode) const { return m_enabled && (!m_snapByModes || has(mode)); }

    bool m_enabled = false;
    bool m_snapByModes = false;
    RenderUtility::SnapModeOptions m_snapModes;
};

using RenderCache = RenderUtility::GeometryDataRenderCache;

class UCSSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    /// On from the start.
    UCSSnapperAggregator(const QvRenderAreaCamera& camera, const ControllerHandle& controller);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;

    GeomdataCachedItemSnapper cachedItem;
    GeomdataUCSExtrusionSnapper extrusion;
};

class PointSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    PointSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                           const RenderCache& currentItem);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;
    std::set<int> pointsInRect(const QRect& rect) const { return point.pointsInRect(rect); }

    GeomdataPointSnapper point;
};

class CloudSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    CloudSnapperAggregator(const QvRenderAreaCamera& camera, const CloudSnapView& view);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;
    void setCloudPointEnabled(bool on);
    void setInterpolateEnabled(bool on);
    /// Truncated toward zero; the picker keeps at least 5.
    void setInterpolateRadius(double radius);
    CloudPickerSnapper::State hoveredPoint() const { return picker.state(); }
    bool isPickerEnabled() const { return picker.state().enabled; }

    CloudPointSnapper point;
    CloudPickerSnapper picker;

Q_SIGNALS:
    void pointHovered(RenderUtility::SimplePoint point, Origin origin);
    void pointClicked(RenderUtility::SimplePoint point, Origin origin);
    void pointReset();

private:
    bool m_cloudPointEnabled = false;
    bool m_interpolateEnabled = false;
};

/// Lines or measurements: the element, midpoint, vertex and perpendicular snappers.
template <RenderUtility::PolylineKind Kind>
class PolylineSnappers {
public:
    PolylineSnappers(const QvRenderAreaCamera& camera, const RenderCache& project, const RenderCache& currentItem,
                     const ControllerHandle& controller);
    void append(SinkList& sinks);
    /// See `PolylineSnapperAggregator`.
    void update(bool enabled, bool snapByModes, const RenderUtility::SnapModeOptions& modes);

    GeomdataPolylineSnapper<Kind> element;
    GeomdataPolylineMidpointSnapper<Kind> midpoint;
    GeomdataPolylineVertexSnapper<Kind> vertex;
    GeomdataPolylinePerpendicularSnapper<Kind> perpendicular;
};

class LineSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    LineSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project, const RenderCache& currentItem,
                          const ControllerHandle& controller);
    void appendSinks(SinkList& sinks) override { snappers.append(sinks); }
    void updateSnappers() override { snappers.update(m_enabled, m_snapByModes, m_snapModes); }
    std::set<int> linesInRect(const QRect& rect, bool crossing) const {
        return snappers.element.elementsInRect(rect, crossing);
    }

    PolylineSnappers<RenderUtility::PolylineKind::Line> snappers;
};

class MeasurementSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    MeasurementSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                 const RenderCache& currentItem, const ControllerHandle& controller);
    void appendSinks(SinkList& sinks) override { snappers.append(sinks); }
    void updateSnappers() override { snappers.update(m_enabled, m_snapByModes, m_snapModes); }
    std::set<int> measurementsInRect(const QRect& rect, bool crossing) const {
        return snappers.element.elementsInRect(rect, crossing);
    }

    PolylineSnappers<RenderUtility::PolylineKind::Measurement> snappers;
};

class CircleSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    CircleSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                            const RenderCache& currentItem);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;
    std::set<int> circlesInRect(const QRect& rect, bool crossing) const { return circle.circlesInRect(rect, crossing); }

    GeomdataCircleSnapper circle;
    GeomdataCircleCenterSnapper centre;
};

class VolumeSurfaceAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    explicit VolumeSurfaceAggregator(const QvRenderAreaCamera& camera);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;
    VolumeSurfaceSnapper& snapper() { return *m_snapper; }

private:
    std::unique_ptr<VolumeSurfaceSnapper> m_snapper;
};

class TriangleAreaAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    explicit TriangleAreaAggregator(const QvRenderAreaCamera& camera);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override;
    TriangleAreaSnapper& snapper() { return *m_snapper; }

Q_SIGNALS:
    void pointHovered(RenderUtility::SimplePoint point, Origin origin);
    void pointReset();

private:
    std::unique_ptr<TriangleAreaSnapper> m_snapper;
};

/// Switched by the controller's function only: trim on 1, extend on 2.
class FunctionsSnapperAggregator : public AbstractSnapperAggregator {
    Q_OBJECT

public:
    FunctionsSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                               const ControllerHandle& controller);
    void appendSinks(SinkList& sinks) override;
    void updateSnappers() override {}
    void setFunction(Snappers::Functions function);

    GeomdataTrimSnapper trim;
    GeomdataExtendSnapper extend;
};

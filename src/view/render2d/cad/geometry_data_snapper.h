/// 2D snapping of a dragged or drawn CAD position in an X-ray view onto the view's visible CAD elements: points,
/// segment ends, midpoints, the nearest point of a segment, the foot of the perpendicular from the previous vertex.
/// With the UCS on it follows the tracking lines of cached positions and locks the move to the horizontal or the
/// vertical through an anchor vertex.
///
/// Snap distances are viewport pixels of the scene's first view, threshold 10. Modes are the CAD numbers: 0 endpoint,
/// 1 midpoint, 2 nearest, 4 point, 6 perpendicular. GUI thread only.
#pragma once

#include "view/cad/tools/cad_types.h"
#include "view/render2d/cad/element_adapters.h"
#include "view/render2d/cad/snapper_options_xray.h"

#include <QGraphicsItem>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsScene;
class QGraphicsEllipseItem;
class QGraphicsPolygonItem;

namespace Render2d {

class GeometryDataElementItem;

/// The mark of a cached position: an X of 10 pixels, and when highlighted its dotted tracking line. The view gives
/// it its own transformation as the item's transform, so that the tracking offset, in scene units, is drawn to scale.
class CachedPositionItem : public QGraphicsItem {
public:
    explicit CachedPositionItem(const QPointF& position, std::optional<QPointF> trackingTarget = {},
                                QGraphicsItem* parent = nullptr);

    /// The offset becomes the horizontal or vertical part of `target - pos()`, whichever is longer.
    void setTrackingTarget(const QPointF& target);
    QPointF trackingOffset() const { return m_trackingOffset; }
    /// From `point` (scene) to the tracking line, in viewport pixels; the largest double for a line without length.
    double trackingDistance(const QPointF& point) const;
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double pixelScale() const;

    QPointF m_trackingOffset;
    bool m_highlighted = false;
};

using CachedPositionItems = std::vector<CachedPositionItem*>;
using ElementAdapters = std::vector<std::unique_ptr<GeometryDataElementAdapter>>;

/// One per view and per rebuild of its items; it owns its marker items, which are reused from move to move.
class GeometryDataSnapper {
public:
    static constexpr double kSnapPixels = 10;

    struct Candidate {
        QPointF position;
        double distance = 0; ///< Viewport pixels.
        bool exact = false;  ///< A point snap, which beats a segment snap.
        int mode = -1;
    };

    GeometryDataSnapper(QGraphicsScene& scene, const GeometryDataModel& model, const ElementAdapters& adapters,
                        const CachedPositionItems& cachedPositions, const RenderUtility::SnapModeOptions& modes,
                        SnapperOptionsXRay& options);
    ~GeometryDataSnapper();
    GeometryDataSnapper(const GeometryDataSnapper&) = delete;
    GeometryDataSnapper& operator=(const GeometryDataSnapper&) = delete;

    /// The corrected scene position of `mouse` for the item being dragged or drawn.
    QPointF snap(const GeometryDataElementItem& edited, const QPointF& mouse);

    /// The visible marker, or null.
    const QGraphicsItem* visibleMarker() const;
    std::vector<QGraphicsItem*> markerItems() const;

private:
    struct Context;

    void offerPoints(Context& context) const;
    void offerSegments(Context& context) const;
    std::optional<Candidate> snapToSegment(Context& context, const ProjectedSegment& ends,
                                           const ProjectedPoint& midpoint) const;
    double pixels(const QPointF& a, const QPointF& b) const;
    QPointF anchorOf(const GeometryDataElementItem& edited, const QPointF& mouse) const;
    void showMarker(const std::optional<Candidate>& best, bool shown, const QPointF& at);

    QGraphicsScene& m_scene;
    const GeometryDataModel& m_model;
    const ElementAdapters& m_adapters;
    const CachedPositionItems& m_cachedPositions;
    const RenderUtility::SnapModeOptions& m_modes;
    SnapperOptionsXRay& m_options;
    QGraphicsEllipseItem* m_circleMarker;
    QGraphicsPolygonItem* m_rightAngleMarker;
    mutable QPointF m_armU{1, 0};
    mutable QPointF m_armV{0, 1};
};

} // namespace Render2d

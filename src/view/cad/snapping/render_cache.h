/// What the geometry-data snappers search: a drawing as the 3D view last built it, relative to the view's world
/// centre, and where its vertices fall in the window.
///
/// The view owns two of them (the project's drawing and the current item) and replaces their content whenever it
/// rebuilds it; each replacement raises the revision, by which snappers tell that their candidates have gone stale.
/// GUI thread only.
#pragma once

#include "view/camera/vertices.h"

#include <QLineF>
#include <QMatrix4x4>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

class QvRenderAreaCamera;

namespace RenderUtility {

/// The window places of one vertex array. `inFront` is false for a vertex on or behind the near plane; its place is
/// then meaningless. `bounds` holds, per element, the window rectangle around its places, or a null rectangle when
/// some vertex of it lies behind.
struct ScreenPlaces {
    std::vector<QPointF> places;
    std::vector<char> inFront;
    std::vector<QRectF> bounds;

    /// False when the element's image lies farther than `reach` from `pointer` for certain.
    bool mayReach(std::size_t element, const QPointF& pointer, double reach) const {
        const QRectF& box = bounds[element];
        return box.isNull() || (pointer.x() >= box.left() - reach && pointer.x() <= box.right() + reach &&
                                pointer.y() >= box.top() - reach && pointer.y() <= box.bottom() + reach);
    }
};

class GeometryDataRenderCache {
public:
    const GeometryDataBatch& batch() const { return m_batch; }
    /// The screen rectangles of each point's labels as the view last drew them, one list per point.
    const std::vector<std::vector<QRectF>>& pointLabelRects() const { return m_labelRects; }
    std::uint64_t revision() const { return m_revision; }

    void setBatch(GeometryDataBatch batch);
    /// Labels move with the camera; replacing them leaves the revision alone.
    void setPointLabelRects(std::vector<std::vector<QRectF>> rects) { m_labelRects = std::move(rects); }

    /// The window places of the line, measurement and circle vertices for this camera, computed once per camera and
    /// content.
    const ScreenPlaces& lineScreen(const QvRenderAreaCamera& camera) const;
    const ScreenPlaces& measurementScreen(const QvRenderAreaCamera& camera) const;
    const ScreenPlaces& circleScreen(const QvRenderAreaCamera& camera) const;
    /// Of the points, one element each.
    const ScreenPlaces& pointScreen(const QvRenderAreaCamera& camera) const;

private:
    struct Projected {
        ScreenPlaces lines, measurements, circles, points;
        QMatrix4x4 screenMatrix;
        std::uint64_t revision = 0;
    };
    const Projected& projected(const QvRenderAreaCamera& camera) const;

    GeometryDataBatch m_batch;
    std::vector<std::vector<QRectF>> m_labelRects;
    std::uint64_t m_revision = 1;
    mutable std::optional<Projected> m_projected;
};

/// The segment between vertices `i` and `j` in the window, cut at the near plane so that no end behind the camera is
/// mirrored into view. Nothing when the whole segment lies behind. The frustum's sides and the clip box do not cut.
/// `i` and `j` index `screen`, the places computed beforehand of `vertices`.
std::optional<QLineF> projectSegmentInFront(const QvRenderAreaCamera& camera, const ScreenPlaces& screen,
                                            const std::vector<ColoredVertex>& vertices, int i, int j);

} // namespace RenderUtility

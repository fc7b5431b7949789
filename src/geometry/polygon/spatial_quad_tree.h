#pragma once

#include "geometry/primitives/planar.h"

#include <QRectF>
#include <QSet>

#include <memory>
#include <unordered_map>

/// Finds the triangles in plan that overlap another, and merges triangles into one outline.
/// Once it is built, any number of threads may read it.
class SpatialQuadTree {
public:
    struct Item {
        QPointF p0;
        QPointF p1;
        QPointF p2;
        QRectF bounds;
    };

    explicit SpatialQuadTree(const QRectF& region);
    ~SpatialQuadTree();

    /// Replaces an earlier triangle of this id. One outside the region, or without width or height, is not stored.
    void insert(const QPointF& p0, const QPointF& p1, const QPointF& p2, int id);

    /// Adds the ids of the triangles that overlap or touch this one, unless their bounding rectangles merely touch.
    void query(const QPointF& p0, const QPointF& p1, const QPointF& p2, QSet<int>& ids) const;

    /// The union of all triangles. Separate parts are joined into one ring by lines without area.
    QPolygonF unite() const;

    /// All zero for an id that is not stored.
    Item item(int id) const;

    /// Touching counts.
    static bool triangleMeetsRect(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QRectF& rect);

private:
    class Node;

    std::unordered_map<int, Item> m_items; ///< Leaves point at the entries, so none is ever erased.
    std::unique_ptr<Node> m_root;
};

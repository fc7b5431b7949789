#include "geometry/polygon/spatial_quad_tree.h"

#include "geometry/polygon/polygon_pieces.h"

#include <vector>

namespace {

constexpr std::size_t kSplitAt = 100;
constexpr int kDeepestLevel = 16;

using Item = SpatialQuadTree::Item;
using Entry = std::pair<const int, Item>;

Item makeItem(const QPointF& p0, const QPointF& p1, const QPointF& p2) {
    return {p0, p1, p2, closedTriangle(p0, p1, p2).boundingRect()};
}

bool overlap(const Item& a, const Item& b) {
    return a.bounds.intersects(b.bounds) && CadUtils::trianglesOverlap2D({a.p0, a.p1, a.p2}, {b.p0, b.p1, b.p2});
}

} // namespace

class SpatialQuadTree::Node {
public:
    Node(const QRectF& rect, int level) : m_rect(rect), m_level(level) {}

    bool meets(const Item& item) const {
        return item.bounds.intersects(m_rect) && triangleMeetsRect(item.p0, item.p1, item.p2, m_rect);
    }

    void insert(const Entry& entry) {
        if (!meets(entry.second))
            return;
        for (Node& child : m_children)
            child.insert(entry);
        if (m_children.empty()) {
            m_entries.push_back(&entry);
            splitIfFull();
        }
    }

    void query(const Item& item, QSet<int>& ids) const {
        if (!meets(item))
            return;
        for (const Entry* entry : m_entries)
            if (overlap(item, entry->second))
                ids.insert(entry->first);
        for (const Node& child : m_children)
            child.query(item, ids);
    }

    QPolygonF unite() const {
        QPolygonF outline;
        for (const Entry* entry : m_entries)
            if (const Item& item = entry->second; !item.bounds.isNull())
                outline = outline.united(closedTriangle(item.p0, item.p1, item.p2));
        for (const Node& child : m_children)
            outline = outline.united(child.unite());
        return outline;
    }

private:
    std::vector<Node> quarters() const {
        const QRectF first(m_rect.topLeft(), m_rect.size() / 2);
        std::vector<Node> children;
        for (const double dy : {0.0, first.height()})
            for (const double dx : {0.0, first.width()})
                children.emplace_back(first.translated(dx, dy), m_level + 1);
        for (Node& child : children)
            for (const Entry* entry : m_entries)
                if (child.meets(entry->second))
                    child.m_entries.push_back(entry);
        return children;
    }

    /// Triangles that lie on top of each other would only be copied, level after level.
    bool isWorthSplitting(const std::vector<Node>& children) const {
        std::size_t total = 0;
        std::size_t largest = 0;
        for (const Node& child : children) {
            total += child.m_entries.size();
            largest = std::max(largest, child.m_entries.size());
        }
        return total < 2 * m_entries.size() || 4 * largest <= 3 * m_entries.size();
    }

    void splitIfFull() {
        if (m_entries.size() < m_splitAt || m_level == kDeepestLevel)
            return;
        std::vector<Node> children = quarters();
        if (!isWorthSplitting(children)) {
            m_splitAt = 2 * m_entries.size();
            return;
        }
        m_children = std::move(children);
        m_entries = std::vector<const Entry*>();
        for (Node& child : m_children)
            child.splitIfFull();
    }

    QRectF m_rect;
    int m_level;
    std::size_t m_splitAt = kSplitAt;
    std::vector<Node> m_children;
    std::vector<const Entry*> m_entries; ///< Only in a leaf.
};

SpatialQuadTree::SpatialQuadTree(const QRectF& region) : m_root(std::make_unique<Node>(region, 0)) {}

SpatialQuadTree::~SpatialQuadTree() = default;

void SpatialQuadTree::insert(const QPointF& p0, const QPointF& p1, const QPointF& p2, int id) {
    const Item item = makeItem(p0, p1, p2);
    m_root->insert(*m_items.insert_or_assign(id, m_root->meets(item) ? item : Item()).first);
}

void SpatialQuadTree::query(const QPointF& p0, const QPointF& p1, const QPointF& p2, QSet<int>& ids) const {
    m_root->query(makeItem(p0, p1, p2), ids);
}

QPolygonF SpatialQuadTree::unite() const {
    return m_root->unite();
}

SpatialQuadTree::Item SpatialQuadTree::item(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? Item() : found->second;
}

bool SpatialQuadTree::triangleMeetsRect(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QRectF& rect) {
    return rect.contains(p0) ||
           CadUtils::trianglesOverlap2D({p0, p1, p2}, {rect.topLeft(), rect.topRight(), rect.bottomRight()}) ||
           CadUtils::trianglesOverlap2D({p0, p1, p2}, {rect.bottomRight(), rect.bottomLeft(), rect.topLeft()});
}

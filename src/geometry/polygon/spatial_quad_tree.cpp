/*
 * Keeps triangles by id in a map and indexes them with a tree of rectangles whose leaves point at
 * the map's entries. Insertion and query walk down the same way, into each quarter that a triangle
 * meets, so two triangles that overlap within the region come together in at least one leaf. The
 * union does not use the tree: it cancels the sides that neighbours share, strings the rest into
 * rings and lets a painter path merge these.
 */
#include "geometry/polygon/spatial_quad_tree.h"

#include "geometry/polygon/polygon_pieces.h"

#include <QPainterPath>
#include <tbb/parallel_sort.h>

#include <map>
#include <vector>

namespace {

constexpr std::size_t kSplitAt = 100;
// The root has level 0, so a leaf at the deepest level is a 65536th of the region wide.
constexpr int kDeepestLevel = 16;

using Item = SpatialQuadTree::Item;
using Entry = std::pair<const int, Item>;

Item makeItem(const QPointF& p0, const QPointF& p1, const QPointF& p2) {
    return {p0, p1, p2, closedTriangle(p0, p1, p2).boundingRect()};
}

// The cheap test of the rectangles comes first. It also rules out the all-zero items, whose
// rectangle is empty.
bool overlap(const Item& a, const Item& b) {
    return a.bounds.intersects(b.bounds) && CadUtils::trianglesOverlap2D({a.p0, a.p1, a.p2}, {b.p0, b.p1, b.p2});
}

using Place = std::pair<double, double>;
/// From the start of each side to its end.
using Sides = std::multimap<Place, Place>;

/// The counter-clockwise sides of the triangles, less the pairs that run against each other.
Sides unsharedSides(const std::unordered_map<int, Item>& items) {
    std::vector<std::tuple<Place, Place, int>> sides; // The smaller end, the larger one, and the direction.
    for (const auto& [id, item] : items) {
        const double area = doubleSignedArea(item.p0, item.p1, item.p2);
        // Without area there is no direction to go round, and nothing is enclosed. The all-zero
        // items drop out here too.
        if (area == 0)
            continue;
        for (const auto& [p, q] : {std::pair(item.p0, item.p1), {item.p1, item.p2}, {item.p2, item.p0}}) {
            const Place from(p.x(), p.y()), to(q.x(), q.y());
            // The direction is 1 when the side runs from its smaller to its larger end
            // counter-clockwise. For a clockwise triangle it is turned round.
            sides.emplace_back(std::min(from, to), std::max(from, to), (from < to) == (area > 0) ? 1 : -1);
        }
    }
    // Sorting brings equal sides next to each other. Their ends must match exactly to cancel.
    tbb::parallel_sort(sides.begin(), sides.end());

    Sides unshared;
    for (auto side = sides.begin(); side != sides.end();) {
        const Place low = get<0>(*side), high = get<1>(*side);
        // Neighbours run along a shared side in opposite directions, so 1 and -1 give 0 and the
        // side vanishes. Two identical triangles give 2 or -2, and the side is kept twice.
        int balance = 0;
        for (; side != sides.end() && get<0>(*side) == low && get<1>(*side) == high; ++side)
            balance += get<2>(*side);
        for (int i = 0; i < std::abs(balance); ++i)
            unshared.insert(balance > 0 ? std::pair(low, high) : std::pair(high, low));
    }
    return unshared;
}

/// As many sides leave each place as arrive, so a walk can only end where it began.
QPolygonF takeRing(Sides& sides) {
    QPolygonF ring;
    // The caller must not pass an empty set.
    Place place = sides.begin()->first;
    ring << QPointF(place.first, place.second);
    for (auto side = sides.begin(); side != sides.end(); side = sides.find(place)) {
        // The end must be read before the side is erased. Erasing uses each side once, so the walk
        // comes to an end even if it passes a place several times.
        place = side->second;
        sides.erase(side);
        ring << QPointF(place.first, place.second);
    }
    return ring;
}

} // namespace

class SpatialQuadTree::Node {
public:
    Node(const QRectF& rect, int level) : m_rect(rect), m_level(level) {}

    bool meets(const Item& item) const {
        return item.bounds.intersects(m_rect) && triangleMeetsRect(item.p0, item.p1, item.p2, m_rect);
    }

    // The address of the entry is kept, so it must be the one in the map and not a copy.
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
        // A triangle can be in several leaves, or twice in one after its id was inserted again;
        // the set takes each id once. A leaf left over from an earlier triangle does no harm to
        // the result, because the test reads the current one.
        for (const Entry* entry : m_entries)
            if (overlap(item, entry->second))
                ids.insert(entry->first);
        for (const Node& child : m_children)
            child.query(item, ids);
    }

private:
    std::vector<Node> quarters() const {
        const QRectF first(m_rect.topLeft(), m_rect.size() / 2);
        std::vector<Node> children;
        for (const double dy : {0.0, first.height()})
            for (const double dx : {0.0, first.width()})
                children.emplace_back(first.translated(dx, dy), m_level + 1);
        // A triangle on a border goes to each child that it meets.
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
        // Of 100 triangles, a split must leave fewer than 200 entries in total or at most 75 in
        // the fullest child. If all 100 cover all four quarters, the total is 400 and the fullest
        // has 100, so the leaf stays whole.
        return total < 2 * m_entries.size() || 4 * largest <= 3 * m_entries.size();
    }

    void splitIfFull() {
        if (m_entries.size() < m_splitAt || m_level == kDeepestLevel)
            return;
        std::vector<Node> children = quarters();
        if (!isWorthSplitting(children)) {
            // Doubling the limit avoids trying the same split again at each insertion: a leaf
            // refused at 100 tries next at 200.
            m_splitAt = 2 * m_entries.size();
            return;
        }
        m_children = std::move(children);
        m_entries = std::vector<const Entry*>();
        // All the entries may have gone to one child, which is then full itself. The deepest level
        // ends this.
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

// Defined here because the unique pointer needs the complete Node to delete it.
SpatialQuadTree::~SpatialQuadTree() = default;

void SpatialQuadTree::insert(const QPointF& p0, const QPointF& p1, const QPointF& p2, int id) {
    const Item item = makeItem(p0, p1, p2);
    // The map keeps its entries in place when it grows, so the leaves' pointers stay valid. A
    // triangle that misses the region still overwrites its id, with zeros, so that leaves holding
    // the earlier one no longer find it.
    m_root->insert(*m_items.insert_or_assign(id, m_root->meets(item) ? item : Item()).first);
}

void SpatialQuadTree::query(const QPointF& p0, const QPointF& p1, const QPointF& p2, QSet<int>& ids) const {
    m_root->query(makeItem(p0, p1, p2), ids);
}

QPolygonF SpatialQuadTree::unite() const {
    // Uniting triangle by triangle takes minutes on a surface model; nearly all of its sides cancel beforehand.
    QPainterPath rings;
    // Triangles on top of each other wind more than once round the same area. The odd-even rule
    // would cut a hole there.
    rings.setFillRule(Qt::WindingFill);
    for (auto sides = unsharedSides(m_items); !sides.empty();)
        rings.addPolygon(takeRing(sides));
    return rings.simplified().toFillPolygon();
}

SpatialQuadTree::Item SpatialQuadTree::item(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? Item() : found->second;
}

bool SpatialQuadTree::triangleMeetsRect(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QRectF& rect) {
    // A corner inside settles it at once. Otherwise the two halves of the rectangle, split along a
    // diagonal, are tested as triangles.
    return rect.contains(p0) ||
           CadUtils::trianglesOverlap2D({p0, p1, p2}, {rect.topLeft(), rect.topRight(), rect.bottomRight()}) ||
           CadUtils::trianglesOverlap2D({p0, p1, p2}, {rect.bottomRight(), rect.bottomLeft(), rect.topLeft()});
}

/*
 * Cuts an outline with holes into triangles by clipping convex corners from one circular ring of
 * linked nodes. The outer ring is linked counter-clockwise and the holes clockwise, the holes are
 * spliced into the outer ring, and corners are cut until fewer than three nodes remain or a whole
 * round finds none to cut. Nodes sit in a deque that only grows at its end, so raw pointers to
 * them stay valid even after a node has left its ring. Rings must be linked in section order,
 * because a running total gives the points their numbers.
 */
#include "geometry/triangulation/ear_clipper.h"

#include "geometry/primitives/planar.h"

#include <cmath>
#include <limits>
#include <optional>

namespace algorithms::earclip {
namespace {

using Node = EarClipper::Node;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The start must still be part of the ring. From a removed node the walk would never come back to
// it and would not end.
std::vector<Node*> ringFrom(Node* start) {
    std::vector<Node*> nodes = {start};
    while (nodes.back()->next != start)
        nodes.push_back(nodes.back()->next);
    return nodes;
}

void connect(Node* from, Node* to) {
    from->next = to;
    to->prev = from;
}

// Compares exactly, whereas == on QPointF allows a small difference.
bool coincide(const Node* a, const Node* b) {
    return a->position.x() == b->position.x() && a->position.y() == b->position.y();
}

// In a ring of two both links lead to the other node, and in a ring of one to the node itself.
bool hasFewerThanThreeNodes(const Node* ring) {
    return ring->prev == ring->next;
}

// The path goes out to the node and straight back, which encloses no area. Nodes of a ring of two
// pass as well, so remove tests the ring's size first.
bool isSpike(const Node* node) {
    return coincide(node->prev, node->next);
}

/// 1 for a left turn, -1 for a right turn, 0 for none.
int turn(const Node* a, const Node* b, const Node* c) {
    const double area = doubleSignedArea(a->position, b->position, c->position);
    return (area > 0) - (area < 0);
}

/// For a counter-clockwise triangle, edges included.
bool isInTriangle(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& p) {
    return doubleSignedArea(p, c, a) >= 0 && doubleSignedArea(p, a, b) >= 0 && doubleSignedArea(p, b, c) >= 0;
}

bool liesOnSegment(const Node* node, const Node* from, const Node* to) {
    // Along the line the product is negative between the ends and zero at either. For ends at 0
    // and 3, a node at 1 gives -1 * 2 = -2 and one at 4 gives -4 * -1 = 4.
    return turn(from, to, node) == 0 &&
           QPointF::dotProduct(from->position - node->position, to->position - node->position) <= 0;
}

bool segmentsIntersect(const Node* a, const Node* b, const Node* c, const Node* d) {
    // Touching counts too. With all four points on one line every turn is 0, and only the tests
    // for lying on a segment can find the overlap.
    return (turn(a, b, c) != turn(a, b, d) && turn(c, d, a) != turn(c, d, b)) || liesOnSegment(c, a, b) ||
           liesOnSegment(d, a, b) || liesOnSegment(a, c, d) || liesOnSegment(b, c, d);
}

/// Whether the edges at `twin`, a second visit of the ring to the place of `ear`, run through the ear.
bool twinBlocksEar(const Node* twin, const Node* ear) {
    const Node* a = ear->prev;
    const Node* c = ear->next;
    const bool comesFromC = coincide(twin->prev, c);
    const bool goesToA = coincide(twin->next, a);
    if (comesFromC && goesToA)
        return true;
    if (isSpike(twin) && (comesFromC || goesToA))
        return false;
    // An edge shared with the ear ends on the diagonal from a to c and would always count as
    // crossing it, so it is left out.
    return (!comesFromC && segmentsIntersect(twin, twin->prev, a, c)) ||
           (!goesToA && segmentsIntersect(twin, twin->next, a, c));
}

bool isEar(const Node* ear) {
    const Node* a = ear->prev;
    const Node* c = ear->next;
    if (turn(a, ear, c) <= 0)
        return false;
    // A ring of three has no nodes to scan. Nodes at the place of a or c, such as the copies made
    // for a bridge, must not block, or the corners beside a bridge would be refused.
    for (const Node* p = c->next; p != a; p = p->next) {
        if (coincide(p, ear)) {
            if (twinBlocksEar(p, ear))
                return false;
        } else if (isInTriangle(a->position, ear->position, c->position, p->position) && !coincide(p, a) &&
                   !coincide(p, c)) {
            return false;
        }
    }
    return true;
}

/// Whether the diagonal from `a` towards `b` starts into the polygon.
bool isLocallyInside(const Node* a, const Node* b) {
    // At a convex corner b must lie within both edges, otherwise within either. With prev (0, 1),
    // a (0, 0) and next (1, 0), the point (1, 1) passes, while (-1, 1) is beyond the edge to prev
    // and fails.
    if (turn(a->prev, a, a->next) > 0)
        return turn(a, b, a->next) <= 0 && turn(a, a->prev, b) <= 0;
    return turn(a, b, a->prev) > 0 || turn(a, a->next, b) > 0;
}

bool sectorContainsSector(const Node* outer, const Node* inner) {
    return turn(outer->prev, outer, inner->prev) > 0 && turn(inner->next, outer, outer->next) > 0;
}

struct RayHit {
    Node* leftEnd = nullptr; ///< Of the edge that was hit.
    double x = -kInfinity;
};

RayHit castLeft(const QPointF& from, Node* outer) {
    RayHit hit;
    for (Node* node : ringFrom(outer)) {
        const QPointF p = node->position;
        const QPointF n = node->next->position;
        // Only edges that run downwards count. In a counter-clockwise ring these have the interior
        // on the side of greater x, where the ray comes from. Level edges would divide by zero
        // below.
        if (from.y() > p.y() || from.y() < n.y() || n.y() == p.y())
            continue;
        // From (4, 1), the edge from (0, 4) to (2, 0) gives 0 + -3 * 2 / -4 = 1.5, with (0, 4) as
        // its left end.
        const double x = p.x() + (from.y() - p.y()) * (n.x() - p.x()) / (n.y() - p.y());
        if (x <= from.x() && x > hit.x)
            hit = {p.x() < n.x() ? node : node->next, x};
    }
    return hit;
}

/// Corners in the triangle between the hole, the hit and the edge's end hide that end; the one nearest to the ray in
/// angle is visible.
Node* visibleCorner(const Node* hole, const RayHit& hit) {
    const QPointF h = hole->position;
    const QPointF end = hit.leftEnd->position;
    const QPointF onEdge(hit.x, h.y());
    const bool endIsAbove = h.y() < end.y();
    Node* best = hit.leftEnd;
    double smallestTangent = kInfinity;
    for (Node* node : ringFrom(hit.leftEnd)) {
        const QPointF p = node->position;
        // The hole and the hit swap places with the side of the end, which keeps the triangle
        // counter-clockwise as isInTriangle needs. Skipping corners level with the hole in x keeps
        // the divisor below positive.
        if (p.x() >= h.x() || p.x() < end.x() || !isLocallyInside(node, hole) ||
            !isInTriangle(endIsAbove ? h : onEdge, end, endIsAbove ? onEdge : h, p))
            continue;
        // From a hole at (4, 1), a corner at (2, 2) gives 1 / 2 and one at (1, 2) gives 1 / 3, so
        // the second is preferred.
        const double tangent = std::abs(h.y() - p.y()) / (h.x() - p.x());
        if (tangent < smallestTangent ||
            (tangent == smallestTangent && (p.x() > best->position.x() || sectorContainsSector(best, node)))) {
            best = node;
            smallestTangent = tangent;
        }
    }
    return best;
}

struct Bridge {
    Node* outer;
    Node* hole;
};

std::optional<Bridge> findBridge(Node* hole, Node* outer) {
    const std::vector<Node*> holeNodes = ringFrom(hole);
    for (Node* outerNode : ringFrom(outer))
        for (Node* holeNode : holeNodes)
            if (coincide(outerNode, holeNode))
                return Bridge{outerNode, holeNode};
    const RayHit hit = castLeft(hole->position, outer);
    if (!hit.leftEnd)
        return std::nullopt;
    // If the hole touches the edge itself, there is no triangle in which a corner could hide the
    // end.
    return Bridge{hit.x == hole->position.x() ? hit.leftEnd : visibleCorner(hole, hit), hole};
}

/// Of the visits of a ring to the place of `node`, the one with the widest corner.
Node* widestTwin(Node* node) {
    std::vector<Node*> twins = ringFrom(node);
    std::erase_if(twins, [&](const Node* other) { return !coincide(other, node); });
    return *std::ranges::max_element(twins, {}, [](const Node* twin) {
        return clockwiseAngle(twin->prev->position - twin->position, twin->next->position - twin->position);
    });
}

std::ostream& operator<<(std::ostream& stream, const Node& node) {
    return stream << node.position.x() << ' ' << node.position.y() << '\n';
}

} // namespace

std::vector<std::size_t> EarClipper::run(const SectionList& sections) {
    Node* outer = sections.empty() ? nullptr : linkRing(sections[0], true);
    if (!outer || hasFewerThanThreeNodes(outer))
        return {};
    return clipEars(eliminateHoles(sections, outer));
}

Node* EarClipper::insertAfter(Node* previous, std::size_t number, const QPointF& position) {
    // The node is built in place, so its default links point to itself and it already forms a ring
    // of one.
    Node* node = &m_nodes.emplace_back(number, position);
    if (previous) {
        // This must come first, since the next call overwrites previous->next.
        connect(node, previous->next);
        connect(previous, node);
    }
    return node;
}

Node* EarClipper::linkRing(const SectionList::value_type& ring, bool counterClockwise) {
    QPolygonF polygon;
    for (const auto& [x, y] : ring)
        polygon << QPointF(x, y);
    const bool reversed = counterClockwise != (signedArea(polygon) > 0);
    Node* last = nullptr;
    for (int step = 0; step < polygon.size(); ++step) {
        // The number follows the input order even when the ring is reversed. After an outer ring
        // of 4 points, a reversed hole of 3 is linked as 6, 5, 4.
        const int i = reversed ? polygon.size() - 1 - step : step;
        last = insertAfter(last, m_linkedPoints + i, polygon[i]);
    }
    // Counts the full input, including a closing point that is removed below, so that the numbers
    // of later rings still match.
    m_linkedPoints += ring.size();
    return last && last != last->next && coincide(last, last->next) ? remove(last)->next : last;
}

Node* EarClipper::eliminateHoles(const SectionList& sections, Node* outer) {
    const auto leftToRight = [](const Node* node) { return std::pair(node->position.x(), node->position.y()); };
    std::vector<Node*> holes;
    for (std::size_t i = 1; i < sections.size(); ++i)
        if (Node* hole = linkRing(sections[i], false))
            holes.push_back(std::ranges::min(ringFrom(hole), {}, leftToRight));
    // Holes further left have had their turn when the ray of a later one runs into them, so it can
    // hit their edges as part of the outer ring.
    std::ranges::sort(holes, {}, leftToRight);
    for (Node* hole : holes) {
        if (const auto bridge = findBridge(hole, outer)) {
            joinHole(bridge->outer, widestTwin(bridge->hole));
            outer = bridge->outer;
        }
    }
    return outer;
}

void EarClipper::joinHole(Node* bridge, Node* hole) {
    if (coincide(bridge, hole)) {
        // Outer nodes P, B, Q and a hole H, I, J with H at the place of B become P, H, I, J, B, Q,
        // without new nodes.
        Node* holeEnd = hole->prev;
        connect(bridge->prev, hole);
        connect(holeEnd, bridge);
        return;
    }
    // Outer nodes A, B, C and a hole H, I, J become A, B, H, I, J, H', B', C. The copies keep the
    // numbers of their originals, so triangles still refer to input points. A hole of one point
    // needs no copy of itself.
    Node* bridgeCopy = insertAfter(bridge, bridge->number, bridge->position);
    Node* holeEnd = hole->next == hole ? hole : insertAfter(hole->prev, hole->number, hole->position);
    connect(bridge, hole);
    connect(holeEnd, bridgeCopy);
}

std::vector<std::size_t> EarClipper::clipEars(Node* start) {
    traceRing(start);
    std::vector<std::size_t> indices;
    // `stop` is the first corner tried since the last cut, so reaching it again means that no ear
    // is left. A square linked as 0, 1, 2, 3 and started at 3 gives 2, 3, 0, then goes on at 1 and
    // gives 0, 1, 2.
    for (Node *ear = start, *stop = start; !hasFewerThanThreeNodes(ear);) {
        if (isEar(ear)) {
            indices.insert(indices.end(), {ear->prev->number, ear->number, ear->next->number});
            traceEar(ear);
            // Skipping a corner avoids fans of slivers.
            ear = stop = remove(ear)->next->next;
        } else if (ear = ear->next; ear == stop) {
            break;
        }
    }
    return indices;
}

/// Also removes the spikes that this leaves. Returns the last node removed, whose `next` still leads into the ring.
Node* EarClipper::remove(Node* node) {
    while (true) {
        // Taking out only the tip of a spike would leave two nodes at one place, so the node after
        // it goes too: A, T, A', B becomes A, B.
        const bool wasSpike = !hasFewerThanThreeNodes(node) && isSpike(node);
        if (wasSpike)
            node->next = node->next->next;
        connect(node->prev, node->next);
        traceRing(node->prev);
        if (hasFewerThanThreeNodes(node->prev))
            return node;
        // A plain removal gives both neighbours a new neighbour, so either may become a spike.
        // After a spike, the node that follows still has a neighbour at the same place as before
        // and needs no test.
        if (isSpike(node->prev))
            node = node->prev;
        else if (!wasSpike && isSpike(node->next))
            node = node->next;
        else
            return node;
    }
}

void EarClipper::traceRing(const Node* start) {
    if (!m_trace.is_open())
        return;
    m_trace << "polygon start\n" << *start;
    for (const Node* node = start->next; node != start; node = node->next)
        m_trace << *node;
    m_trace << "polygon end\n";
}

void EarClipper::traceEar(const Node* ear) {
    if (m_trace.is_open())
        m_trace << "triangle start\n" << *ear << *ear->prev << *ear->next << "triangle end\n";
}

} // namespace algorithms::earclip

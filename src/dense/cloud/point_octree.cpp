#include "dense/cloud/point_octree.h"

#include "core/median.h"

#include <Eigen/Geometry>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <numbers>

namespace dense {
namespace {

using Eigen::Vector3f;
using Range = tbb::blocked_range<std::size_t>;

constexpr float kSizeFactor = 0.75f;
constexpr float kTangentialFactor = 1.4f;
constexpr float kNormalFactor = 15;
/// Of 30 degrees.
constexpr float kMinNormalCosine = 0.8660254f;

/// The root's code; that of a child is 8 times its parent's plus its octant.
constexpr std::uint64_t kRootCode = 1;

constexpr float squared(float value) {
    return value * value;
}

/// The distinct `sortedCodes` and all their ancestors, ascending.
std::vector<std::uint64_t> withAncestors(std::span<const std::uint64_t> sortedCodes) {
    // Going from the largest code down, the parents come in descending order too, and wait their turn in a queue.
    std::vector<std::uint64_t> codes;
    std::vector<std::uint64_t> parents;
    std::size_t nextParent = 0;
    auto own = sortedCodes.rbegin();
    while (own != sortedCodes.rend() || nextParent < parents.size()) {
        const bool takesOwn = nextParent == parents.size() || (own != sortedCodes.rend() && *own > parents[nextParent]);
        const std::uint64_t code = takesOwn ? *own++ : parents[nextParent++];
        if (!codes.empty() && codes.back() == code)
            continue;
        codes.push_back(code);
        if (code != kRootCode && (parents.empty() || parents.back() != code / 8))
            parents.push_back(code / 8);
    }
    std::ranges::reverse(codes);
    return codes;
}

Point medianPoint(std::span<const Point> points, std::span<const std::uint32_t> members, std::vector<float>& scratch) {
    const auto median = [&](auto valueOf) {
        scratch.clear();
        for (const std::uint32_t index : members)
            scratch.push_back(valueOf(points[index]));
        return medianOf(scratch);
    };
    Point result{.footprint = median([](const Point& point) { return point.footprint; }), .view = 0};
    for (int i = 0; i < 3; ++i) {
        result.position[i] = median([i](const Point& point) { return point.position[i]; });
        result.normal[i] = median([i](const Point& point) { return point.normal[i]; });
        result.color[i] = std::uint8_t(median([i](const Point& point) { return float(point.color[i]); }));
    }
    result.normal.normalize();
    return result;
}

/// At right angles to `normal`. It is not normalised, which widens the cylinder by up to 22 % on slanted surfaces.
Vector3f tangentOf(const Vector3f& normal) {
    const Vector3f size = normal.cwiseAbs();
    const int largest = size.z() > std::max(size.x(), size.y()) ? 2 : size.y() > size.x() ? 1 : 0;
    const int next = (largest + 1) % 3;
    Vector3f tangent = Vector3f::Zero();
    tangent[largest] = normal[next];
    tangent[next] = -normal[largest];
    return tangent;
}

} // namespace

struct PointOctree::Cylinder {
    Vector3f centre;
    Vector3f axis;
    float radius;
    float halfHeight;
    float reach = std::hypot(radius, halfHeight);
    Vector3f u = tangentOf(axis);
    Vector3f v = u.cross(axis);

    bool isWithin(const Vector3f& offset, float margin) const {
        return squared(offset.dot(u)) + squared(offset.dot(v)) < squared(radius + margin) &&
               squared(offset.dot(axis)) < squared(halfHeight + margin);
    }

    bool contains(const Vector3f& point) const { return isWithin(point - centre, 0); }

    bool mayTouchSphere(const Vector3f& sphereCentre, float sphereRadius) const {
        const Vector3f offset = sphereCentre - centre;
        return isWithin(offset, sphereRadius) && offset.squaredNorm() < squared(reach + sphereRadius);
    }
};

PointOctree::PointOctree(std::vector<Point> points, float sizeFactor) : m_points(std::move(points)) {
    if (m_points.empty())
        return;
    fitRoot();
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(m_points.size());
    tbb::parallel_for(std::size_t(0), keys.size(), [&](std::size_t i) {
        keys[i] = {codeOf(m_points[i], sizeFactor), std::uint32_t(i)};
    });
    tbb::parallel_sort(keys);

    std::vector<std::uint64_t> codes(keys.size());
    m_order.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        std::tie(codes[i], m_order[i]) = keys[i];
    keys = decltype(keys)();
    buildNodes(codes);
}

void PointOctree::fitRoot() {
    Eigen::AlignedBox3f box;
    for (const Point& point : m_points)
        box.extend(point.position);
    m_centre = box.center();
    const float rootHalfSize = std::exp2(std::ceil(std::log2(box.sizes().maxCoeff()))) / 2;
    for (int level = 0; level <= kDeepestLevel; ++level)
        m_halfSizes[level] = std::ldexp(rootHalfSize, -level);
}

Vector3f PointOctree::childCentre(const Vector3f& centre, int level, int octant) const {
    const auto side = [octant](int bit) { return float((octant >> bit & 1) * 2 - 1); };
    return centre + m_halfSizes[level + 1] * Vector3f(side(2), side(1), side(0));
}

std::uint64_t PointOctree::codeOf(const Point& point, float sizeFactor) const {
    const Vector3f& p = point.position;
    std::uint64_t code = kRootCode;
    Vector3f centre = m_centre;
    for (int level = 0; level < kDeepestLevel && sizeFactor * point.footprint <= m_halfSizes[level]; ++level) {
        const int octant = 4 * (p.x() >= centre.x()) + 2 * (p.y() >= centre.y()) + (p.z() >= centre.z());
        code = code * 8 + octant;
        centre = childCentre(centre, level, octant);
    }
    return code;
}

void PointOctree::buildNodes(std::span<const std::uint64_t> sortedCodes) {
    const std::vector<std::uint64_t> codes = withAncestors(sortedCodes);
    m_nodes.resize(codes.size());
    std::uint32_t point = 0;
    std::uint32_t child = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Node& node = m_nodes[i] = {.firstPoint = point, .firstChild = child};
        for (; point < sortedCodes.size() && sortedCodes[point] == codes[i]; ++point)
            ++node.pointCount;
        for (; child < codes.size() && codes[child] / 8 == codes[i]; ++child)
            node.childMask |= 1 << codes[child] % 8;
    }
}

std::vector<Point> PointOctree::collapseLeaves() const {
    std::vector<const Node*> leaves;
    for (const Node& node : m_nodes)
        if (node.childMask == 0)
            leaves.push_back(&node);

    std::vector<Point> result(leaves.size());
    tbb::parallel_for(Range(0, leaves.size()), [&](const Range& range) {
        std::vector<float> scratch;
        for (std::size_t i = range.begin(); i < range.end(); ++i)
            result[i] = medianPoint(m_points, {&m_order[leaves[i]->firstPoint], leaves[i]->pointCount}, scratch);
    });
    return result;
}

std::vector<Point> PointOctree::smoothAlongNormals() const {
    std::vector<Point> result(m_order.size());
    tbb::parallel_for(Range(0, m_order.size()), [&](const Range& range) {
        std::vector<const Point*> neighbours;
        std::vector<float> offsets;
        for (std::size_t i = range.begin(); i < range.end(); ++i) {
            Point& point = result[i] = m_points[m_order[i]];
            queryCylinder(point.position, point.normal, point.footprint, neighbours);
            offsets.clear();
            for (const Point* neighbour : neighbours)
                if (neighbour->normal.dot(point.normal) > kMinNormalCosine)
                    offsets.push_back((neighbour->position - point.position).dot(point.normal));
            point.position += medianOf(offsets) * point.normal;
        }
    });
    return result;
}

void PointOctree::queryCylinder(const Vector3f& position, const Vector3f& normal, float scale,
                                std::vector<const Point*>& found) const {
    found.clear();
    if (!m_nodes.empty())
        collect({position, normal, kTangentialFactor * scale, kNormalFactor * scale}, m_nodes[0], m_centre, 0, found);
}

void PointOctree::collect(const Cylinder& cylinder, const Node& node, const Vector3f& centre, int level,
                          std::vector<const Point*>& found) const {
    for (const std::uint32_t index : std::span(m_order).subspan(node.firstPoint, node.pointCount))
        if (cylinder.contains(m_points[index].position))
            found.push_back(&m_points[index]);

    std::uint32_t child = node.firstChild;
    for (unsigned mask = node.childMask; mask != 0; mask &= mask - 1, ++child) {
        const Vector3f middle = childCentre(centre, level, std::countr_zero(mask));
        if (cylinder.mayTouchSphere(middle, std::numbers::sqrt3_v<float> * m_halfSizes[level + 1]))
            collect(cylinder, m_nodes[child], middle, level + 1, found);
    }
}

std::vector<Point> readCompressedPoints(const std::string& path) {
    const std::vector<stereo::CompressedPoint> records = stereo::readLeafFile(path);
    std::vector<Point> points(records.size());
    tbb::parallel_for(std::size_t(0), records.size(), [&](std::size_t i) { points[i] = stereo::toDense(records[i]); });
    return points;
}

std::vector<Point> filterFusedChunk(const std::string& path, const std::function<void()>& afterStep) {
    int steps = 0;
    const auto stepDone = [&] {
        ++steps;
        if (afterStep)
            afterStep();
    };
    std::vector<Point> points = readCompressedPoints(path);
    stepDone();
    if (points.size() >= 2) {
        const auto pass = [&](auto operation) {
            const PointOctree octree(std::move(points), kSizeFactor);
            stepDone();
            points = operation(octree);
            stepDone();
        };
        pass([](const PointOctree& octree) { return octree.collapseLeaves(); });
        pass([](const PointOctree& octree) { return octree.smoothAlongNormals(); });
        pass([](const PointOctree& octree) { return octree.collapseLeaves(); });
    } else {
        points.clear();
    }
    while (steps < kFusedChunkSteps)
        stepDone();
    return points;
}

} // namespace dense

/*
 * Thins a chunk of fused points, smooths it along the normals and thins it again. Points get a
 * code that spells their path down an octree; sorting by code puts the points of a cell side by
 * side, and the nodes are then laid out in one sweep over the sorted codes. `filterFusedChunk`
 * builds a new octree for each of its three phases, as the points change in between. Loops over
 * points run in blocks on all threads, each writing to its own places of the result, and report to
 * a `PassSteps` that turns work into a fixed number of steps.
 */
#include "dense/cloud/point_octree.h"

#include "core/median.h"

#include <Eigen/Geometry>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <fstream>
#include <numbers>
#include <optional>

namespace dense {
namespace {

using Eigen::Vector3f;
using Range = tbb::blocked_range<std::size_t>;

// A cell's edge ends up between 0.75 and 1.5 footprints, unless the root or the deepest level
// stops the descent.
constexpr float kSizeFactor = 0.75f;
// Radius and half height of the smoothing cylinder in footprints: 0.028 and 0.3 for a footprint of
// 0.02.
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
    // For 9, 72 and 75, the codes 75 and 72 queue their parent 9 once, 9 queues the root, and the
    // result is 1, 9, 72, 75.
    std::vector<std::uint64_t> parents;
    std::size_t nextParent = 0;
    auto own = sortedCodes.rbegin();
    while (own != sortedCodes.rend() || nextParent < parents.size()) {
        const bool takesOwn = nextParent == parents.size() || (own != sortedCodes.rend() && *own > parents[nextParent]);
        const std::uint64_t code = takesOwn ? *own++ : parents[nextParent++];
        // A code can come from several points, and also as the parent of another. Equal codes come
        // out one after the other, so comparing with the last is enough.
        if (!codes.empty() && codes.back() == code)
            continue;
        codes.push_back(code);
        // The root must not queue a parent, which would be the code 0. Siblings come in a row, so
        // the last parent alone needs checking.
        if (code != kRootCode && (parents.empty() || parents.back() != code / 8))
            parents.push_back(code / 8);
    }
    std::ranges::reverse(codes);
    return codes;
}

// Each component has its own median, so the result need not be any of the members. The normal
// loses its unit length that way and is normalised again. `members` must not be empty.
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
    // Swapping two components and negating one gives a zero dot product: (0.6, 0, 0.8) yields
    // (-0.8, 0, 0.6). Starting from the largest keeps the tangent from vanishing.
    const Vector3f size = normal.cwiseAbs();
    const int largest = size.z() > std::max(size.x(), size.y()) ? 2 : size.y() > size.x() ? 1 : 0;
    const int next = (largest + 1) % 3;
    Vector3f tangent = Vector3f::Zero();
    tangent[largest] = normal[next];
    tangent[next] = -normal[largest];
    return tangent;
}

/// Items of a pass that go to one task: small enough for its steps to follow the work closely.
constexpr std::size_t kItemsPerTask = 1 << 12;

/// `work(begin, end)` over the blocks of `count` items on all threads, each block added to `steps` once it is done.
template <class Work>
void forEachBlock(std::size_t count, PassSteps* steps, const Work& work) {
    // The simple partitioner splits down to blocks of at most `kItemsPerTask`; others may leave
    // larger ones, and the steps would come in jumps.
    tbb::parallel_for(
        Range(0, count, kItemsPerTask),
        [&](const Range& range) {
            work(range.begin(), range.end());
            if (steps)
                steps->add(range.size());
        },
        tbb::simple_partitioner());
}

} // namespace

PassSteps::PassSteps(int steps, std::function<void()> afterStep)
    : m_steps(std::max(steps, 1)), m_afterStep(std::move(afterStep)) {}

// The steps already told stay told: a new amount of work restarts the share done, not the count of
// steps.
void PassSteps::setWork(std::uint64_t work) {
    const std::lock_guard lock(m_mutex);
    m_work = work;
    m_done = 0;
}

void PassSteps::add(std::uint64_t work) {
    const std::lock_guard lock(m_mutex);
    // Passes estimate their work and may add more than they set; the surplus is cut off here. With
    // 10 steps and 250 of 1000 done, two steps are told.
    m_done = std::min(m_work, m_done + work);
    // A pass without work would divide by zero; `finish` tells its steps.
    if (m_work > 0)
        tellUpTo(int(m_done * std::uint64_t(m_steps) / m_work));
}

void PassSteps::finish() {
    const std::lock_guard lock(m_mutex);
    tellUpTo(m_steps);
}

int PassSteps::told() const {
    const std::lock_guard lock(m_mutex);
    return m_told;
}

void PassSteps::tellUpTo(int steps) {
    // The callback runs with the mutex held, so it must not call this object. If it throws, its
    // step stays untold.
    for (; m_told < steps; ++m_told)
        if (m_afterStep)
            m_afterStep();
}

// `axis` must be a unit vector. The defaults of `reach`, `u` and `v` use the members above them,
// so the order of declaration matters.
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

    // A quick test for whole cells. Its second part rules out spheres near the rim that pass the
    // first but lie beyond the ball around the cylinder.
    bool mayTouchSphere(const Vector3f& sphereCentre, float sphereRadius) const {
        const Vector3f offset = sphereCentre - centre;
        return isWithin(offset, sphereRadius) && offset.squaredNorm() < squared(reach + sphereRadius);
    }
};

PointOctree::PointOctree(std::vector<Point> points, float sizeFactor, PassSteps* steps) : m_points(std::move(points)) {
    // The codes, their sorting and the nodes, each about as long as the others.
    if (steps)
        steps->setWork(3 * m_points.size());
    // Without points there are no nodes, which `queryCylinder` checks before it takes the root.
    if (m_points.empty())
        return;
    fitRoot();
    // The index breaks ties between equal codes, which makes the sorted order the same on every
    // run.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(m_points.size());
    forEachBlock(keys.size(), steps, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            keys[i] = {codeOf(m_points[i], sizeFactor), std::uint32_t(i)};
    });
    tbb::parallel_sort(keys);

    std::vector<std::uint64_t> codes(keys.size());
    m_order.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        std::tie(codes[i], m_order[i]) = keys[i];
    // Frees the keys before the nodes need memory.
    keys = decltype(keys)();
    if (steps)
        steps->add(m_points.size());
    buildNodes(codes, steps);
}

void PointOctree::fitRoot() {
    Eigen::AlignedBox3f box;
    for (const Point& point : m_points)
        box.extend(point.position);
    m_centre = box.center();
    // The edge is the extent rounded up to a power of two: 5 gives 8, and a half size of 4. If all
    // points coincide it is 0, and those with a positive footprint stay in the root.
    const float rootHalfSize = std::exp2(std::ceil(std::log2(box.sizes().maxCoeff()))) / 2;
    for (int level = 0; level <= kDeepestLevel; ++level)
        m_halfSizes[level] = std::ldexp(rootHalfSize, -level);
}

Vector3f PointOctree::childCentre(const Vector3f& centre, int level, int octant) const {
    // Turns a bit into -1 or +1. Bit 2 stands for x, as in `codeOf`: octant 5 lies at +x, -y, +z.
    const auto side = [octant](int bit) { return float((octant >> bit & 1) * 2 - 1); };
    return centre + m_halfSizes[level + 1] * Vector3f(side(2), side(1), side(0));
}

std::uint64_t PointOctree::codeOf(const Point& point, float sizeFactor) const {
    const Vector3f& p = point.position;
    std::uint64_t code = kRootCode;
    Vector3f centre = m_centre;
    // The half size of a level is the edge of its children. With a root edge of 8, a footprint of
    // 0.1 and a factor of 0.75, the point enters the cell of edge 0.125 and stops, as 0.0625 is
    // below 0.075. The root's bit and 3 bits for each of 21 levels fill the 64 bits.
    for (int level = 0; level < kDeepestLevel && sizeFactor * point.footprint <= m_halfSizes[level]; ++level) {
        const int octant = 4 * (p.x() >= centre.x()) + 2 * (p.y() >= centre.y()) + (p.z() >= centre.z());
        code = code * 8 + octant;
        centre = childCentre(centre, level, octant);
    }
    return code;
}

// Codes ascend, and so do those of their parents, so the point and child cursors only move
// forward. For 1, 9, 72, 75, node 9 gets `firstChild` 2 and the mask bits 0 and 3.
void PointOctree::buildNodes(std::span<const std::uint64_t> sortedCodes, PassSteps* steps) {
    const std::vector<std::uint64_t> codes = withAncestors(sortedCodes);
    if (steps)
        steps->add(sortedCodes.size() / 2);
    m_nodes.resize(codes.size());
    std::uint32_t point = 0;
    std::uint32_t child = 1;
    std::uint32_t pointsTold = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A leaf gets a `firstChild` too, which means nothing: `childMask` tells whether there are
        // children.
        Node& node = m_nodes[i] = {.firstPoint = point, .firstChild = child};
        for (; point < sortedCodes.size() && sortedCodes[point] == codes[i]; ++point)
            ++node.pointCount;
        for (; child < codes.size() && codes[child] / 8 == codes[i]; ++child)
            node.childMask |= 1 << codes[child] % 8;
        if (steps && point - pointsTold >= kItemsPerTask) {
            steps->add((point - pointsTold) / 2);
            pointsTold = point;
        }
    }
    // More than can be left; `add` cuts it to the rest of the pass.
    if (steps)
        steps->add(sortedCodes.size());
}

std::vector<Point> PointOctree::collapseLeaves(PassSteps* steps) const {
    std::vector<const Node*> leaves;
    // A node without children holds at least one point, because nodes without points exist just as
    // ancestors. So no median is taken of nothing.
    for (const Node& node : m_nodes)
        if (node.childMask == 0)
            leaves.push_back(&node);

    if (steps)
        steps->setWork(leaves.size());
    std::vector<Point> result(leaves.size());
    forEachBlock(leaves.size(), steps, [&](std::size_t begin, std::size_t end) {
        std::vector<float> scratch;
        for (std::size_t i = begin; i < end; ++i)
            result[i] = medianPoint(m_points, {&m_order[leaves[i]->firstPoint], leaves[i]->pointCount}, scratch);
    });
    return result;
}

std::vector<Point> PointOctree::smoothAlongNormals(PassSteps* steps) const {
    if (steps)
        steps->setWork(m_order.size());
    std::vector<Point> result(m_order.size());
    forEachBlock(m_order.size(), steps, [&](std::size_t begin, std::size_t end) {
        std::vector<const Point*> neighbours;
        std::vector<float> offsets;
        for (std::size_t i = begin; i < end; ++i) {
            // The copy is moved while `m_points` stays as it was, so neighbours are seen
            // unsmoothed and the order of the blocks does not matter.
            Point& point = result[i] = m_points[m_order[i]];
            queryCylinder(point.position, point.normal, point.footprint, neighbours);
            offsets.clear();
            for (const Point* neighbour : neighbours)
                if (neighbour->normal.dot(point.normal) > kMinNormalCosine)
                    offsets.push_back((neighbour->position - point.position).dot(point.normal));
            // With a unit normal and a positive footprint the point finds itself, at offset 0.
            // Offsets of -0.01, 0, 0.02, 0.03 and 0.04 move it by 0.02.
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
    // Inner nodes hold points as well, those with large footprints, so each visited node's own are
    // tested.
    for (const std::uint32_t index : std::span(m_order).subspan(node.firstPoint, node.pointCount))
        if (cylinder.contains(m_points[index].position))
            found.push_back(&m_points[index]);

    std::uint32_t child = node.firstChild;
    // Takes the set bits from the lowest up. `child` advances with each, even when the cell is
    // skipped, since the nodes of the existing children lie in the same order.
    for (unsigned mask = node.childMask; mask != 0; mask &= mask - 1, ++child) {
        const Vector3f middle = childCentre(centre, level, std::countr_zero(mask));
        // The sphere through the corners of the child cell.
        if (cylinder.mayTouchSphere(middle, std::numbers::sqrt3_v<float> * m_halfSizes[level + 1]))
            collect(cylinder, m_nodes[child], middle, level + 1, found);
    }
}

std::vector<Point> readCompressedPoints(const std::string& path, PassSteps* steps) {
    // The reading and the conversion on all threads take about as long.
    if (steps)
        steps->setWork(2 * leafPointCount(path));
    const std::vector<stereo::CompressedPoint> records = stereo::readLeafFile(path, [steps](std::uint64_t read) {
        if (steps)
            steps->add(read);
    });
    std::vector<Point> points(records.size());
    forEachBlock(records.size(), steps, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            points[i] = stereo::toDense(records[i]);
    });
    return points;
}

std::uint64_t leafPointCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::uint64_t count = 0;
    return file.read(reinterpret_cast<char*>(&count), sizeof count) ? count : 0;
}

int fusedChunkStepsPerPass(std::uint64_t points) {
    // Rounds up: 600,000 points make 3 steps.
    return int(std::max<std::uint64_t>(1, (points + kFusedPointsPerStep - 1) / kFusedPointsPerStep));
}

std::vector<Point> filterFusedChunk(const std::string& path, const std::function<void()>& afterStep) {
    // Taken from the file's header, as `writeFusedPoints` does for its total, so both agree before
    // any point is read.
    const int stepsPerPass = fusedChunkStepsPerPass(leafPointCount(path));
    int passes = 0;
    const auto inPass = [&](const auto& work) {
        PassSteps steps(stepsPerPass, afterStep);
        work(steps);
        steps.finish();
        ++passes;
    };
    std::vector<Point> points;
    inPass([&](PassSteps& steps) { points = readCompressedPoints(path, &steps); });
    if (points.size() >= 2) {
        const auto phase = [&](auto operation) {
            std::optional<PointOctree> octree;
            // The points move into the octree and `points` is refilled by the operation; the
            // octree is freed when the phase ends.
            inPass([&](PassSteps& steps) { octree.emplace(std::move(points), kSizeFactor, &steps); });
            inPass([&](PassSteps& steps) { points = operation(*octree, steps); });
        };
        phase([](const PointOctree& octree, PassSteps& steps) { return octree.collapseLeaves(&steps); });
        phase([](const PointOctree& octree, PassSteps& steps) { return octree.smoothAlongNormals(&steps); });
        phase([](const PointOctree& octree, PassSteps& steps) { return octree.collapseLeaves(&steps); });
    } else {
        points.clear();
    }
    // A file with fewer than two points has done one pass of seven; empty passes tell the rest, so
    // the caller's total still holds.
    while (passes < kFusedChunkPasses)
        inPass([](PassSteps&) {});
    return points;
}

} // namespace dense

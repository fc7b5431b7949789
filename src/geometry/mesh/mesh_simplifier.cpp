#include "geometry/mesh/mesh_simplifier.h"

#include "geometry/mesh/quadric.h"

#include <Eigen/Geometry>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>

namespace {

constexpr int kMostPasses = 100;
constexpr int kPassesPerRefresh = 5;
/// A pass over millions of triangles takes seconds, and is seen to move this often.
constexpr std::size_t kTrianglesPerCheck = 1 << 20;
/// The set-up's share of the work, as its time on a fused mesh of half a million triangles (0.15 s of 0.71 s); the
/// collapses have the rest. The set-up has six steps: the copy of the triangles, the references' count, the references,
/// the quadrics, the errors and the borders. On a treetop of eight million triangles the first three took a second.
constexpr double kSetUpShare = 0.2;
constexpr int kSetUpSteps = 6;
constexpr double kSliverCosine = 0.999;
constexpr double kFoldCosine = 0.2;

using VertexId = std::uint32_t;

/// Not a number for a zero vector, which then fails every comparison.
Eigen::Vector3f unit(const Eigen::Vector3f& vector) {
    return vector / vector.norm();
}

void blendAttributes(SimplifierVertex&, const SimplifierVertex&, const Eigen::Vector3f&) {}

void blendAttributes(SimplifierColorVertex& kept, const SimplifierColorVertex& merged,
                     const Eigen::Vector3f& position) {
    const double toKept = (position - kept.position).norm();
    const double toMerged = (position - merged.position).norm();
    const double share = toKept + toMerged > 0 ? toKept / (toKept + toMerged) : 0.5;
    for (std::size_t i = 0; i < kept.attributes.size(); ++i)
        kept.attributes[i] = float(std::lerp(double(kept.attributes[i]), double(merged.attributes[i]), share));
}

struct SimplifierTriangle {
    bool uses(VertexId id) const { return vertex[0] == id || vertex[1] == id || vertex[2] == id; }

    std::array<float, 3> error; ///< Of collapsing the edge from each corner to the next.
    Eigen::Vector3f normal;     ///< Of the input triangle.
    TriangleIndices vertex;
    bool removed = false;
    bool dirty = false; ///< Changed in this pass.
};

struct CornerRef {
    std::uint32_t triangle;
    std::uint32_t corner;
};

struct VertexState {
    Quadric quadric;
    std::size_t referenceStart = 0;
    std::uint32_t referenceCount = 0;
    bool border = false;
};

struct Collapse {
    Eigen::Vector3f position;
    double cost;
};

template <typename Vertex>
class EdgeCollapser {
public:
    EdgeCollapser(std::vector<Vertex>& vertices, std::vector<TriangleIndices> triangles, bool keepBorders,
                  std::int64_t targetCount, const std::function<void(double)>& report)
        : m_vertices(vertices),
          m_remaining(std::ssize(triangles)),
          m_initial(m_remaining),
          m_target(std::min(targetCount, m_remaining)),
          m_keepBorders(keepBorders),
          m_report(report) {
        // Tens of millions of states and triangles take a second to lay out: a block at a time, each block's copy on
        // all cores, and each block but the last of the states and of the triangles tells the share of the step done.
        const double bytes =
            double(vertices.size() * sizeof(VertexState) + triangles.size() * sizeof(SimplifierTriangle));
        double laidOut = 0;
        const auto blockDone = [&](std::size_t count, std::size_t size, bool last) {
            laidOut += double(count * size);
            if (!last && m_report && m_initial > m_target)
                m_report(kSetUpShare * (laidOut / bytes) / kSetUpSteps);
        };
        m_states.reserve(vertices.size());
        while (m_states.size() < vertices.size()) {
            const std::size_t count = std::min(kTrianglesPerCheck, vertices.size() - m_states.size());
            m_states.resize(m_states.size() + count);
            blockDone(count, sizeof(VertexState), m_states.size() == vertices.size());
        }
        m_triangles.reserve(triangles.size());
        while (m_triangles.size() < triangles.size()) {
            const std::size_t first = m_triangles.size();
            const std::size_t count = std::min(kTrianglesPerCheck, triangles.size() - first);
            m_triangles.resize(first + count);
            tbb::parallel_for(first, first + count, [&](std::size_t i) { m_triangles[i].vertex = triangles[i]; });
            blockDone(count, sizeof(SimplifierTriangle), m_triangles.size() == triangles.size());
        }
        m_setUpStepsDone = 1;
    }

    std::int64_t remaining() const { return m_remaining; }

    /// Tells the share of the work done: the set-up's steps, then the triangles to go that have gone.
    void report() const {
        if (!m_report)
            return;
        if (m_initial <= m_target) {
            m_report(1);
            return;
        }
        const double removed = std::min(1.0, double(m_initial - m_remaining) / double(m_initial - m_target));
        m_report(kSetUpShare * double(m_setUpStepsDone) / kSetUpSteps + (1 - kSetUpShare) * removed);
    }

    /// Drops the removed triangles and the abandoned references. The first errors treat every vertex as interior.
    void refresh(int pass) {
        std::erase_if(m_triangles, std::mem_fn(&SimplifierTriangle::removed));
        countReferences();
        if (pass == 0)
            setUpStepDone();
        fillReferences();
        if (pass > 0)
            return;
        setUpStepDone();
        forEachTriangle([&](SimplifierTriangle& triangle) { triangle.normal = normalOf(triangle); });
        forEachVertex([&](VertexId id) { sumQuadrics(id); });
        setUpStepDone();
        forEachTriangle([&](SimplifierTriangle& triangle) { updateErrors(triangle); });
        setUpStepDone();
        forEachVertex([&](VertexId id) { m_states[id].border = isOnBorder(id); });
        setUpStepDone();
    }

    void collapseBelow(double threshold) {
        forEachTriangle([](SimplifierTriangle& triangle) { triangle.dirty = false; });
        for (std::size_t index = 0; index < m_triangles.size(); ++index) {
            if (index % kTrianglesPerCheck == kTrianglesPerCheck - 1)
                report();
            const SimplifierTriangle& triangle = m_triangles[index];
            if (triangle.removed || triangle.dirty)
                continue;
            for (int j = 0; j < 3; ++j)
                if (triangle.error[j] < threshold && tryCollapse(triangle.vertex[j], triangle.vertex[(j + 1) % 3]))
                    break;
            if (m_remaining <= m_target)
                return;
        }
    }

    /// Drops the unused vertices and returns the renumbered triangles.
    std::vector<TriangleIndices> compact() {
        std::erase_if(m_triangles, std::mem_fn(&SimplifierTriangle::removed));
        rebuildReferences();
        report();
        std::vector<VertexId> newIds(m_vertices.size());
        VertexId used = 0;
        for (std::size_t id = 0; id < m_vertices.size(); ++id)
            if (m_states[id].referenceCount > 0)
                m_vertices[newIds[id] = used++] = m_vertices[id];
        m_vertices.resize(used);
        std::vector<TriangleIndices> triangles;
        triangles.reserve(m_triangles.size());
        for (const SimplifierTriangle& triangle : m_triangles)
            triangles.push_back({newIds[triangle.vertex[0]], newIds[triangle.vertex[1]], newIds[triangle.vertex[2]]});
        return triangles;
    }

private:
    void setUpStepDone() {
        ++m_setUpStepsDone;
        report();
    }

    const Eigen::Vector3f& position(VertexId id) const { return m_vertices[id].position; }

    std::span<const CornerRef> references(VertexId id) const {
        return std::span(m_references).subspan(m_states[id].referenceStart, m_states[id].referenceCount);
    }

    template <typename Body>
    void forEachTriangle(Body body) {
        tbb::parallel_for(std::size_t(0), m_triangles.size(), [&](std::size_t i) { body(m_triangles[i]); });
    }

    template <typename Body>
    void forEachVertex(Body body) {
        tbb::parallel_for(VertexId(0), VertexId(m_vertices.size()), body);
    }

    void rebuildReferences() {
        countReferences();
        fillReferences();
    }

    /// Leaves each vertex's slice empty, at its start.
    void countReferences() {
        forEachVertex([&](VertexId id) { m_states[id].referenceCount = 0; });
        forEachTriangle([&](const SimplifierTriangle& triangle) {
            for (const VertexId id : triangle.vertex)
                std::atomic_ref(m_states[id].referenceCount).fetch_add(1, std::memory_order_relaxed);
        });
        std::size_t total = 0;
        for (VertexState& state : m_states) {
            state.referenceStart = total;
            total += std::exchange(state.referenceCount, 0);
        }
        m_references.resize(total);
    }

    /// Each vertex's slice holds its corners in the order of their triangles, as one thread going through them would
    /// leave it: the collapses then go the same way on any number of threads.
    void fillReferences() {
        tbb::parallel_for(std::uint32_t(0), std::uint32_t(m_triangles.size()), [&](std::uint32_t index) {
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                VertexState& state = m_states[m_triangles[index].vertex[corner]];
                const std::uint32_t slot =
                    std::atomic_ref(state.referenceCount).fetch_add(1, std::memory_order_relaxed);
                m_references[state.referenceStart + slot] = {index, corner};
            }
        });
        forEachVertex([&](VertexId id) {
            const auto slice =
                std::span(m_references).subspan(m_states[id].referenceStart, m_states[id].referenceCount);
            std::ranges::sort(
                slice, {}, [](const CornerRef& reference) { return std::pair(reference.triangle, reference.corner); });
        });
    }

    Eigen::Vector3f normalOf(const SimplifierTriangle& triangle) const {
        const auto [a, b, c] = triangle.vertex;
        return unit((position(b) - position(a)).cross(position(c) - position(a)));
    }

    void sumQuadrics(VertexId id) {
        for (const CornerRef& reference : references(id)) {
            const SimplifierTriangle& triangle = m_triangles[reference.triangle];
            const Eigen::Vector3d normal = triangle.normal.cast<double>();
            const Eigen::Vector3f& corner = position(triangle.vertex[0]);
            m_states[id].quadric += Quadric(normal.x(), normal.y(), normal.z(), -normal.dot(corner.cast<double>()));
        }
    }

    /// A neighbour that shares only one triangle with the vertex ends an open edge.
    bool isOnBorder(VertexId id) const {
        thread_local std::vector<VertexId> neighbours;
        neighbours.clear();
        for (const CornerRef& reference : references(id))
            std::ranges::copy(m_triangles[reference.triangle].vertex, std::back_inserter(neighbours));
        std::ranges::sort(neighbours);
        return std::ranges::any_of(
            neighbours, [](VertexId other) { return std::ranges::equal_range(neighbours, other).size() == 1; });
    }

    Collapse collapseCost(VertexId first, VertexId second) const {
        Quadric quadric = m_states[first].quadric;
        quadric += m_states[second].quadric;
        const auto at = [&](const Eigen::Vector3f& point) { return Collapse{point, quadric.cost(point)}; };
        if (!m_states[first].border || !m_states[second].border)
            if (const auto minimum = quadric.minimum())
                return at(*minimum);
        Collapse best = at(position(first));
        for (const Collapse& candidate : {at(position(second)), at((position(first) + position(second)) * 0.5f)})
            if (candidate.cost <= best.cost)
                best = candidate;
        return best;
    }

    void updateErrors(SimplifierTriangle& triangle) const {
        for (int j = 0; j < 3; ++j)
            triangle.error[j] = float(collapseCost(triangle.vertex[j], triangle.vertex[(j + 1) % 3]).cost);
    }

    /// Whether moving a vertex would fold one of its triangles or make a sliver of it. Those that it shares with
    /// `other` disappear and do not count.
    bool wouldFlip(const Eigen::Vector3f& target, VertexId moved, VertexId other) const {
        return std::ranges::any_of(references(moved), [&](const CornerRef& reference) {
            const SimplifierTriangle& triangle = m_triangles[reference.triangle];
            if (triangle.removed || triangle.uses(other))
                return false;
            const Eigen::Vector3f first = unit(position(triangle.vertex[(reference.corner + 1) % 3]) - target);
            const Eigen::Vector3f second = unit(position(triangle.vertex[(reference.corner + 2) % 3]) - target);
            return std::abs(first.dot(second)) > kSliverCosine ||
                   unit(first.cross(second)).dot(triangle.normal) < kFoldCosine;
        });
    }

    bool tryCollapse(VertexId kept, VertexId merged) {
        VertexState& state = m_states[kept];
        if ((m_keepBorders && state.border) || state.border != m_states[merged].border || !m_vertices[kept].movable ||
            !m_vertices[merged].movable)
            return false;
        const Eigen::Vector3f target = collapseCost(kept, merged).position;
        if (wouldFlip(target, kept, merged) || wouldFlip(target, merged, kept))
            return false;

        blendAttributes(m_vertices[kept], m_vertices[merged], target);
        m_vertices[kept].position = target;
        state.quadric += m_states[merged].quadric;
        m_relinked.clear();
        relinkCorners(kept, kept, merged);
        relinkCorners(kept, merged, kept);
        storeReferences(state);
        return true;
    }

    /// Removes the triangles that `source` shares with `other`, and moves the rest over to `kept`.
    void relinkCorners(VertexId kept, VertexId source, VertexId other) {
        for (const CornerRef& reference : references(source)) {
            SimplifierTriangle& triangle = m_triangles[reference.triangle];
            if (triangle.removed)
                continue;
            if (triangle.uses(other)) {
                triangle.removed = true;
                --m_remaining;
            } else {
                triangle.vertex[reference.corner] = kept;
                triangle.dirty = true;
                updateErrors(triangle);
                m_relinked.push_back(reference);
            }
        }
    }

    /// A slice that has grown moves to the end of the list.
    void storeReferences(VertexState& state) {
        if (m_relinked.size() > state.referenceCount) {
            state.referenceStart = m_references.size();
            m_references.resize(m_references.size() + m_relinked.size());
        }
        state.referenceCount = std::uint32_t(m_relinked.size());
        std::ranges::copy(m_relinked, m_references.begin() + state.referenceStart);
    }

    std::vector<Vertex>& m_vertices;
    std::vector<VertexState> m_states;
    std::vector<SimplifierTriangle> m_triangles;
    std::vector<CornerRef> m_references; ///< The corners at each vertex, one slice for each.
    std::vector<CornerRef> m_relinked;   ///< The new slice of the collapse under way.
    std::int64_t m_remaining;
    std::int64_t m_initial;
    std::int64_t m_target;
    int m_setUpStepsDone = 0;
    bool m_keepBorders;
    const std::function<void(double)>& m_report;
};

} // namespace

template <typename Vertex>
void MeshSimplifier<Vertex>::simplify(std::int64_t targetCount, bool keepBorders, double aggressiveness, bool verbose) {
    if (report)
        report(0);
    EdgeCollapser<Vertex> collapser(vertices, std::move(triangles), keepBorders, targetCount, report);
    collapser.report();
    for (int pass = 0; pass < kMostPasses && collapser.remaining() > targetCount; ++pass) {
        const double threshold = 1e-9 * std::pow(pass + 3, aggressiveness);
        if (pass % kPassesPerRefresh == 0) {
            collapser.refresh(pass);
            if (verbose)
                std::printf("iteration %d - triangles %" PRId64 " threshold %g\n", pass, collapser.remaining(),
                            threshold);
        }
        collapser.collapseBelow(threshold);
        collapser.report();
    }
    triangles = collapser.compact();
}

template struct MeshSimplifier<SimplifierVertex>;
template struct MeshSimplifier<SimplifierColorVertex>;

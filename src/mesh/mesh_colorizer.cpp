/*
 * Colours the vertices of a mesh from photographs and fills the gaps from their neighbours. The
 * first pass projects the vertices into each usable photograph and sums weighted samples; vertices
 * that got none are marked by NaN. HarmonicFill then spreads colours along the edges into these
 * vertices, round by round, until the values settle. The mesh is written in a last step, from a
 * separate colour array that all stages share.
 */
#include "mesh/mesh_colorizer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "geometry/mesh/mesh_edges.h"
#include "mesh/photographs.h"
#include "multiview/image/sampling.h"
#include "project/mesh/mesh_interface.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

namespace {

/// Red, green and blue of each vertex, from 0 to 255; NaN for a vertex without a colour.
using VertexColors = std::vector<Eigen::Vector3f>;

constexpr std::size_t kPhotographsInFlight = 10;
// Caps the weight of a pixel at the principal point, where the distance would be 0.
constexpr float kMinPixelDistance = 0.001f;
// Keeps the weight finite for an edge whose ends coincide.
constexpr float kMinEdgeLength = 1e-10f;

// A weighted mean in progress: 100 with weight 1 and 200 with weight 3 give 175. With no weight
// the mean is NaN, the mark for a missing colour that hasColor tests.
struct ColorAccumulator {
    Eigen::Vector3f sum = Eigen::Vector3f::Zero();
    float weight = 0;

    void add(const Eigen::Vector3f& color, float colorWeight) {
        sum += colorWeight * color;
        weight += colorWeight;
    }
    Eigen::Vector3f mean() const { return weight > 0 ? Eigen::Vector3f(sum / weight) : Eigen::Vector3f::Constant(NAN); }
};

VertexColors observedColors(const MorvaneMesh& mesh, const MorvaneImageSet& imageSet,
                            std::shared_ptr<const RayIntersectionWithOrigin> surface, Approximator::Proxy& progress) {
    if (!surface)
        surface = std::make_shared<MeshRayIntersection>(mesh);
    const std::vector<CameraView> views = usableViews(imageSet);
    std::vector<ColorAccumulator> accumulators(mesh.size());
    PhotographPass{.inFlightLimit = kPhotographsInFlight}.run(
        imageSet, views, progress, [&](const Photograph& photograph) {
            const CameraView& view = views[photograph.view];
            const Eigen::Vector2f principalPoint(view.camera->principalPointX(), view.camera->principalPointY());
            // Each task touches the accumulator of its own vertex, so no locks are needed. This
            // relies on the callback handling one photograph at a time.
            tbb::parallel_for(std::size_t{0}, mesh.size(), [&](std::size_t vertex) {
                const auto pixel =
                    view.visiblePixel(mesh.worldPosition(vertex), *surface, CameraView::kMinOccluderDistance);
                if (!pixel)
                    return;
                const multiview::RGBColor color = multiview::sampleNearest(photograph.colors, pixel->cast<double>());
                // The weight is the inverse distance in pixels: a sample 50 pixels from the
                // principal point counts twice as much as one at 100.
                accumulators[vertex].add(Eigen::Vector3f(color.r, color.g, color.b),
                                         1 / std::max((*pixel - principalPoint).norm(), kMinPixelDistance));
            });
        });
    VertexColors colors(mesh.size());
    std::ranges::transform(accumulators, colors.begin(), &ColorAccumulator::mean);
    return colors;
}

/// Jacobi iterations towards the colours at which each unseen vertex is the mean of its neighbours, weighted by the
/// inverse length of the edge.
class HarmonicFill {
public:
    // The result of one round. Its default value leaves any other unchanged when merged, as the
    // parallel reduction needs for its starting value.
    struct Change {
        float largest = 0;
        bool reachedNewVertex = false;

        static Change merge(const Change& a, const Change& b) {
            return {std::max(a.largest, b.largest), a.reachedNewVertex || b.reachedNewVertex};
        }
    };

    // m_next begins as a full copy, because rounds write just the unseen vertices and the others
    // must be present in both buffers.
    HarmonicFill(const MorvaneMesh& mesh, VertexColors& colors) : m_colors(colors), m_next(colors) {
        std::vector<std::uint32_t> places(colors.size());
        for (std::uint32_t vertex = 0; vertex < colors.size(); ++vertex) {
            // Maps a vertex to its entry in m_unseen. If 1 and 3 of four vertices are unseen, the
            // places are 0, 0, 1, 1; those of seen vertices are not used.
            places[vertex] = std::uint32_t(m_unseen.size());
            if (!hasColor(vertex))
                m_unseen.push_back({vertex, {}});
        }
        for (const CountedEdge& counted : countEdges(mesh.triangles())) {
            const auto [a, b] = counted.edge;
            const float weight =
                1 / std::max((mesh.point(a).position() - mesh.point(b).position()).norm(), kMinEdgeLength);
            // An edge is recorded from either end that lacks a colour. Degenerate edges from a
            // vertex to itself are skipped.
            for (const auto& [from, to] : {MeshEdge(a, b), MeshEdge(b, a)})
                if (from != to && !hasColor(from))
                    m_unseen[places[from]].neighbours.push_back({to, weight});
        }
    }

    // Reads m_colors and writes m_next, so the result does not depend on the order of the threads.
    // As m_colors refers to the caller's array, the swap also delivers the new colours there.
    Change iterate() {
        const auto relaxAll = [&](const tbb::blocked_range<std::size_t>& range, Change change) {
            for (std::size_t i = range.begin(); i != range.end(); ++i)
                change = Change::merge(change, relax(m_unseen[i]));
            return change;
        };
        const Change change = tbb::parallel_reduce(tbb::blocked_range<std::size_t>(0, m_unseen.size()), Change{},
                                                   relaxAll, Change::merge);
        m_colors.swap(m_next);
        return change;
    }

private:
    struct Neighbour {
        std::uint32_t vertex;
        float weight;
    };

    struct Unseen {
        std::uint32_t vertex;
        std::vector<Neighbour> neighbours;
    };

    bool hasColor(std::uint32_t vertex) const { return m_colors[vertex].allFinite(); }

    Change relax(const Unseen& unseen) {
        ColorAccumulator around;
        for (const auto& [vertex, weight] : unseen.neighbours)
            if (hasColor(vertex))
                around.add(m_colors[vertex], weight);
        // No neighbour has a colour yet. The vertex stays NaN and may be reached in a later round.
        if (!(around.weight > 0))
            return {};
        m_next[unseen.vertex] = around.mean();
        // There is no old colour to compare with, so the vertex is reported as new instead of as a
        // change.
        if (!hasColor(unseen.vertex))
            return {.reachedNewVertex = true};
        return {.largest = (m_next[unseen.vertex] - m_colors[unseen.vertex]).norm()};
    }

    // The caller's array, which must outlive this object.
    VertexColors& m_colors;
    VertexColors m_next;
    std::vector<Unseen> m_unseen;
};

void interpolateColors(HarmonicFill fill, std::uint64_t maxIterations, float tolerance,
                       const Approximator::Proxy& progress) {
    std::uint64_t iterations = 0;
    HarmonicFill::Change change;
    // Colours advance by one edge per round, so the limit on iterations counts only once no new
    // vertex is reached. Parts of the mesh without any coloured vertex report nothing and cannot
    // keep the loop going.
    do {
        progress.checkHalt();
        change = fill.iterate();
        ++iterations;
    } while (change.reachedNewVertex || (change.largest >= tolerance && iterations < maxIterations));

    if (change.largest < tolerance)
        logOut() << "Jacobi iteration converged in " << iterations << " iterations\n";
    else
        logOut() << "Jacobi iteration did not converge in " << iterations
                 << " iterations (max change: " << change.largest << ")\n";
}

} // namespace

void MeshColorizer::run(std::shared_ptr<const RayIntersectionWithOrigin> rayCaster,
                        Approximator::Proxy* progress) const {
    if (!m_mesh || !m_imageSet)
        throw std::runtime_error("MeshColorizer error - missing mesh or image set");
    Approximator::Root unobserved;
    Approximator::Proxy& job = progress ? *progress : unobserved;

    // All colours are gathered before the mesh is touched, so an exception up to this point leaves
    // it unchanged.
    VertexColors colors = observedColors(*m_mesh, *m_imageSet, std::move(rayCaster), job);
    if (m_interpolationEnabled)
        interpolateColors({*m_mesh, colors}, m_interpolationMaxIterations, m_interpolationTolerance, job);

    const Eigen::Vector3f blank(qRed(m_blankColor), qGreen(m_blankColor), qBlue(m_blankColor));
    tbb::parallel_for(std::size_t{0}, colors.size(), [&](std::size_t vertex) {
        // Vertices still without a colour get the blank one, before the cast, since converting NaN
        // to an integer is undefined. Rounding takes 254.6 to 255.
        const Eigen::Array3i rgb =
            (colors[vertex].allFinite() ? colors[vertex] : blank).array().round().min(255).cast<int>();
        m_mesh->point(vertex).setRgb(rgb[0], rgb[1], rgb[2]);
    });
    // Sent once, after the parallel loop has finished writing.
    Q_EMIT m_mesh->cloudModelChanged(MorvaneCloud::Colors);
}

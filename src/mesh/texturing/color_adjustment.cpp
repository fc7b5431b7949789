#include "mesh/texturing/color_adjustment.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "mesh/texturing/offset_solver.h"
#include "multiview/image/sampling.h"

#include <tbb/parallel_for_each.h>

#include <cmath>

namespace {

constexpr double kSamplesPerPixel = 2;

/// The seconds of each part on eight cores, measured on `beach`, `ranch` at Low and at Medium and a rendered flight at
/// Low. The seams and offsets are not known before the labelling: a patch's vertices, and so its offsets, are about
/// half its triangles. The solve's linear iterations grow with the patches, and fall where more photographs give each
/// patch more seams to tie it to its neighbours than the damping alone: all five iterations' took 1,799 on `beach`
/// (658,406 triangles, 18 photographs), 1,444 on `ranch` (583,501 and 75), 480 on `ranch` at Low (10,518 and 75) and
/// 495 on the flight (137,437 and 168), at 1.5e-8 to 2.1e-8 s an offset each. The powers below give the solve's
/// seconds on these four within a fifth.
namespace cost {
constexpr double kSamplingPerPixel = 3.5e-10;   ///< A pass through the photographs.
constexpr double kSamplingPerTriangle = 2.4e-7; ///< For its share of the seams.
constexpr double kProblemPerTriangle = 1.7e-7;
constexpr double kOffsetsPerTriangle = 0.51;
constexpr double kPerLinearIteration = 1.8e-8; ///< Of one offset, in its three channels.
constexpr double kLinearIterations = 2080;     ///< All iterations', at a million triangles and 20 photographs.
constexpr double kLinearIterationsTrianglesPower = 0.28;
constexpr double kLinearIterationsPhotographsPower = -0.21;
constexpr double kMostLinearIterations = 2500; ///< The solver's five iterations of at most 500.
} // namespace cost

/// A vertex within the seam between two views.
struct SeamVertex {
    std::array<ViewLabel, 2> labels; ///< Ascending.
    std::uint32_t vertex;
    std::array<std::uint32_t, 2> neighbours; ///< Along the seam.
    std::array<Eigen::Vector3d, 2> colors;   ///< In each of the views.
};

/// The ends of a seam are left out.
void addSeamVertices(const TexturePatch& first, const TexturePatch& second, std::vector<SeamVertex>& seams) {
    const bool firstIsShorter = first.boundaryEdges.size() < second.boundaryEdges.size();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> steps;
    for (const MeshEdge& edge : (firstIsShorter ? first : second).boundaryEdges) {
        if (std::ranges::binary_search((firstIsShorter ? second : first).boundaryEdges, edge)) {
            steps.emplace_back(edge.first, edge.second);
            steps.emplace_back(edge.second, edge.first);
        }
    }
    std::ranges::sort(steps);
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i - 1].first == steps[i].first)
            seams.push_back({{first.label, second.label}, steps[i].first, {steps[i - 1].second, steps[i].second}, {}});
}

/// One for each vertex and pair of views.
std::vector<SeamVertex> findSeamVertices(std::span<const TexturePatch> patches) {
    std::vector<SeamVertex> seams;
    for (const TexturePatch& patch : patches)
        for (const std::uint32_t neighbour : patch.neighbours)
            if (patch.label < patches[neighbour].label)
                addSeamVertices(patch, patches[neighbour], seams);
    const auto key = [](const SeamVertex& seam) { return std::pair(seam.labels, seam.vertex); };
    std::ranges::stable_sort(seams, {}, key);
    seams.erase(std::ranges::unique(seams, {}, key).begin(), seams.end());
    return seams;
}

/// The mean colour at the vertex and along its two edges of the seam.
Eigen::Vector3d sampleSeam(const TexturingScene& scene, const SeamVertex& seam, const Photograph& photograph) {
    const auto project = [&](std::uint32_t vertex) -> Eigen::Vector2d {
        return scene.views[photograph.view].project(scene.mesh.worldPosition(vertex)).cast<double>();
    };
    const auto colorAt = [&](const Eigen::Vector2d& position) {
        const multiview::RGBColor color = multiview::sampleBilinear(photograph.colors, position);
        return Eigen::Vector3d(color.r, color.g, color.b);
    };
    const Eigen::Vector2d centre = project(seam.vertex);
    Eigen::Vector3d sum = colorAt(centre);
    double weight = 1;
    for (const std::uint32_t neighbour : seam.neighbours) {
        const Eigen::Vector2d edge = project(neighbour) - centre;
        const int steps = int(std::ceil(kSamplesPerPixel * edge.norm()));
        for (int step = 1; step < steps; ++step) {
            const double share = double(step) / steps;
            sum += share * colorAt(centre + share * edge);
            weight += share;
        }
    }
    return (sum / weight).array().round();
}

std::vector<SeamVertex> sampleSeams(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                    Approximator::Proxy& progress) {
    std::vector<SeamVertex> seams = findSeamVertices(patches);
    logOut() << "[color adjustment] sampling " << seams.size() << " seam vertices\n";
    std::vector<std::vector<SeamVertex*>> seamsByView(scene.views.size());
    for (SeamVertex& seam : seams)
        for (const ViewLabel label : seam.labels)
            seamsByView[label].push_back(&seam);
    PatchesByLabel(patches).photographPass().run(
        scene.imageSet, scene.views, progress, [&](const Photograph& photograph) {
            tbb::parallel_for_each(seamsByView[photograph.view], [&](SeamVertex* seam) {
                seam->colors[seam->labels[1] == photograph.view] = sampleSeam(scene, *seam, photograph);
            });
        });
    return seams;
}

/// Numbers the offsets: view by view, and within a view by vertex.
class OffsetNumbers {
public:
    OffsetNumbers(std::size_t viewCount, std::span<const TexturePatch> patches) : m_vertices(viewCount) {
        for (const TexturePatch& patch : patches)
            if (patch.label != noViewLabel)
                std::ranges::copy(patch.vertices, std::back_inserter(m_vertices[patch.label]));
        for (std::vector<std::uint32_t>& vertices : m_vertices) {
            makeSortedSet(vertices);
            m_starts.push_back(count() + std::uint32_t(vertices.size()));
        }
    }

    std::uint32_t count() const { return m_starts.back(); }
    std::uint32_t of(ViewLabel label, std::uint32_t vertex) const {
        return m_starts[label] + positionIn(m_vertices[label], vertex);
    }

    ColorAdjustments byView(const Eigen::MatrixX3d& offsets) const {
        ColorAdjustments adjustments;
        for (ViewLabel label = 0; label < m_vertices.size(); ++label) {
            adjustments.push_back({m_vertices[label]});
            for (std::uint32_t number = m_starts[label]; number < m_starts[label + 1]; ++number)
                adjustments.back().offsets.emplace_back(offsets.row(number));
        }
        return adjustments;
    }

private:
    std::vector<std::vector<std::uint32_t>> m_vertices;
    std::vector<std::uint32_t> m_starts{0};
};

OffsetProblem offsetProblem(std::span<const TexturePatch> patches, std::span<const SeamVertex> seams,
                            const OffsetNumbers& numbers) {
    OffsetProblem problem{numbers.count()};
    for (const TexturePatch& patch : patches) {
        if (patch.label == noViewLabel)
            continue;
        for (const auto& [edge, uses] : countEdges(patch.corners))
            problem.neighbours.emplace_back(numbers.of(patch.label, patch.vertices[edge.first]),
                                            numbers.of(patch.label, patch.vertices[edge.second]));
    }
    for (const SeamVertex& seam : seams)
        problem.seams.push_back({numbers.of(seam.labels[0], seam.vertex), numbers.of(seam.labels[1], seam.vertex),
                                 seam.colors[0] - seam.colors[1]});
    return problem;
}

} // namespace

ColorAdjustmentSeconds foreseenColorAdjustmentSeconds(const TexturingScene& scene) {
    const double triangles = double(scene.mesh.triangleCount());
    const double photographs = std::max(double(scene.views.size()), 1.0);
    ColorAdjustmentSeconds seconds;
    seconds.sampling = scene.pixelCount() * cost::kSamplingPerPixel + triangles * cost::kSamplingPerTriangle;
    seconds.problem = triangles * cost::kProblemPerTriangle;
    const double linearIterations =
        std::min(cost::kMostLinearIterations, cost::kLinearIterations *
                                                  std::pow(triangles / 1e6, cost::kLinearIterationsTrianglesPower) *
                                                  std::pow(photographs / 20, cost::kLinearIterationsPhotographsPower));
    seconds.solve = triangles * cost::kOffsetsPerTriangle * cost::kPerLinearIteration * linearIterations;
    return seconds;
}

ColorAdjustments calculateGlobalColorAdjustments(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                                 Approximator::Proxy& progress) {
    progress.checkHalt();
    const ColorAdjustmentSeconds seconds = foreseenColorAdjustmentSeconds(scene);
    const auto parts = progress.main(3);
    for (const auto& [part, partSeconds] : {std::pair(0, seconds.sampling), {1, seconds.problem}, {2, seconds.solve}})
        parts->setPart(std::size_t(part), std::max(partSeconds, 1e-9));
    logOut() << "Preparing data for global color adjustment\n";
    const std::vector<SeamVertex> seams = sampleSeams(scene, patches, parts->part(0));
    logOut() << "[color adjustment] building the problem\n";
    const OffsetNumbers numbers(scene.views.size(), patches);
    const OffsetProblem problem = offsetProblem(patches, seams, numbers);
    parts->part(1).finish();
    logOut() << "[color adjustment] solving for " << problem.offsetCount << " offsets\n";
    return numbers.byView(solveOffsets(problem, parts->part(2)));
}

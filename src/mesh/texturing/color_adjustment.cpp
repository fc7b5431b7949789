#include "mesh/texturing/color_adjustment.h"

#include "core/progress/approximator.h"
#include "multiview/image/sampling.h"

#include <QDebug>
#include <ceres/autodiff_cost_function.h>
#include <ceres/loss_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>
#include <tbb/parallel_for_each.h>
#include <tbb/task_arena.h>

#include <iostream>

namespace {

constexpr double kSamplesPerPixel = 2;
/// In levels of 255. Larger steps across a seam come from the scene more often than from the exposure.
constexpr double kSeamLossScale = 2;
constexpr int kMaxIterations = 5;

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

ColorAdjustments zeroAdjustments(std::size_t viewCount, std::span<const TexturePatch> patches) {
    ColorAdjustments adjustments(viewCount);
    for (const TexturePatch& patch : patches)
        if (patch.label != noViewLabel)
            std::ranges::copy(patch.vertices, std::back_inserter(adjustments[patch.label].vertices));
    for (VertexOffsets& view : adjustments) {
        makeSortedSet(view.vertices);
        view.offsets.assign(view.vertices.size(), Eigen::Vector3d::Zero());
    }
    return adjustments;
}

/// The difference between two colours after each got its offset.
struct SplitCost {
    Eigen::Vector3d difference;

    template <class T>
    bool operator()(const T* first, const T* second, T* residuals) const {
        for (int channel = 0; channel < 3; ++channel)
            residuals[channel] = first[channel] - second[channel] + difference[channel];
        return true;
    }

    static ceres::CostFunction* create(const Eigen::Vector3d& difference) {
        return new ceres::AutoDiffCostFunction<SplitCost, 3, 3, 3>(new SplitCost{difference});
    }
};

void addSmoothness(ceres::Problem& problem, const TexturePatch& patch, VertexOffsets& view) {
    ceres::CostFunction* const adjacentCost = SplitCost::create(Eigen::Vector3d::Zero());
    for (const CountedEdge& counted : countEdges(patch.corners))
        problem.AddResidualBlock(adjacentCost, nullptr, view.at(patch.vertices[counted.edge.first]).data(),
                                 view.at(patch.vertices[counted.edge.second]).data());
}

void addSeam(ceres::Problem& problem, const SeamVertex& seam, ColorAdjustments& adjustments) {
    problem.AddResidualBlock(SplitCost::create(seam.colors[0] - seam.colors[1]), new ceres::HuberLoss(kSeamLossScale),
                             adjustments[seam.labels[0]].at(seam.vertex).data(),
                             adjustments[seam.labels[1]].at(seam.vertex).data());
}

class HaltCallback final : public ceres::IterationCallback {
public:
    explicit HaltCallback(Approximator::Stepper& stepper) : m_stepper(stepper) {}

    ceres::CallbackReturnType operator()(const ceres::IterationSummary&) override {
        m_stepper.advance();
        m_stepper.keys().halter().wait();
        return m_stepper.keys().halter().isStopped() ? ceres::SOLVER_ABORT : ceres::SOLVER_CONTINUE;
    }

private:
    Approximator::Stepper& m_stepper;
};

void solve(ceres::Problem& problem, Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(kMaxIterations + 1);
    HaltCallback callback(*stepper);
    ceres::Solver::Options options;
    options.num_threads = tbb::this_task_arena::max_concurrency();
    options.max_num_iterations = kMaxIterations;
    options.function_tolerance = 1e-3;
    options.gradient_tolerance = 1e-7;
    options.linear_solver_type = ceres::CGNR;
    options.preconditioner_type = ceres::JACOBI;
    options.minimizer_progress_to_stdout = true;
    options.callbacks = {&callback};
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    std::cout << summary.BriefReport() << std::endl;
    progress.checkHalt();
}

} // namespace

ColorAdjustments calculateGlobalColorAdjustments(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                                 Approximator::Proxy& progress) {
    progress.checkHalt();
    const auto parts = progress.main({0.12, 0.03, 0.85});
    std::cout << "Preparing data for global color adjustment" << std::endl;
    const std::vector<SeamVertex> seams = sampleSeams(scene, patches, parts->part(0));

    ColorAdjustments adjustments = zeroAdjustments(scene.views.size(), patches);
    ceres::Problem problem;
    for (const TexturePatch& patch : patches) {
        progress.checkHalt();
        if (patch.label != noViewLabel)
            addSmoothness(problem, patch, adjustments[patch.label]);
    }
    for (const SeamVertex& seam : seams)
        addSeam(problem, seam, adjustments);
    parts->part(1).finish();
    qDebug() << "problem.NumParameterBlocks() =" << problem.NumParameterBlocks();
    qDebug() << "problem.NumResidualBlocks() =" << problem.NumResidualBlocks();

    solve(problem, parts->part(2));
    return adjustments;
}

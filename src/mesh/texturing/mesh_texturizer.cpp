#include "mesh/texturing/mesh_texturizer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "mesh/texturing/color_adjustment.h"
#include "mesh/texturing/face_labelling.h"
#include "mesh/texturing/texture_atlas.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QDebug>

#include <bit>
#include <mutex>
#include <optional>

namespace {

constexpr std::uint64_t kMaxLevel = std::countr_zero(unsigned(maxAtlasSize));

/// The seconds of the steps besides the labelling and the colour adjustment, which foresee their own, from the
/// triangles and the photographs' pixels, on eight cores. Measured on `beach`, `ranch` and a rendered flight. On the
/// flight at Low, whose 168 photographs of 9.7 megapixels make most of those steps' work, the extraction and the
/// atlases took 2.4 s where their part of the texture's bar foresaw 1.7 s at the pace of the steps before them: their
/// pixels weigh 1.4 times what they were first measured at.
namespace cost {
constexpr double kAdjacencyPerTriangle = 1.2e-7;
constexpr double kPatchesPerTriangle = 1.3e-7;
constexpr double kLayoutPerTriangle = 5e-9;
constexpr double kExtractionPerPixel = 1e-9; ///< A pass through the photographs.
constexpr double kExtractionPerTriangle = 3.5e-7;
constexpr double kAtlasesPerPixel = 9e-10; ///< The larger the photographs, the larger the atlases.
constexpr double kAtlasesPerTriangle = 5e-8;
constexpr double kAtlases = 0.05;
} // namespace cost

enum StepIndex { Adjacency, Labelling, Patches, ColorAdjustment, Layout, Extraction, Atlases, StepCount };

constexpr std::array<const char*, StepCount> kStepNames{
    "calculateAdjecentFaces",    "calculateFaceLabels",   "getPatches",         "calculateGlobalColorAdjustments",
    "calculateTextureAtlasData", "extractTexturePatches", "buildTextureAtlases"};

/// Each step's share of the time, in the seconds that it is foreseen to take on this machine: the steps on all cores at
/// `allCoresPace`, the labelling's cuts at `cutsPace` where they measured it, else at the scene's pace of those.
std::array<double, StepCount> foreseenSeconds(const TexturingScene& scene, bool colorCorrection,
                                              bool photoconsistencyCheck, double allCoresPace = 1,
                                              std::optional<double> cutsPace = {}) {
    const double triangles = double(scene.mesh.triangleCount());
    std::array<double, StepCount> seconds{};
    seconds[Adjacency] = triangles * cost::kAdjacencyPerTriangle;
    seconds[Patches] = triangles * cost::kPatchesPerTriangle;
    seconds[ColorAdjustment] = colorCorrection ? foreseenColorAdjustmentSeconds(scene).total() : 0;
    seconds[Layout] = triangles * cost::kLayoutPerTriangle;
    seconds[Extraction] = scene.pixelCount() * cost::kExtractionPerPixel + triangles * cost::kExtractionPerTriangle;
    seconds[Atlases] =
        cost::kAtlases + scene.pixelCount() * cost::kAtlasesPerPixel + triangles * cost::kAtlasesPerTriangle;
    for (double& step : seconds)
        step *= allCoresPace;
    seconds[Labelling] = foreseenLabellingSeconds(scene, photoconsistencyCheck, allCoresPace, cutsPace);
    return seconds;
}

/// Hands out the progress of the steps in turn.
class StepSequence {
public:
    StepSequence(const std::array<double, StepCount>& seconds, Approximator::Proxy& progress)
        : m_parts(progress.toMain(StepCount)) {
        weigh(seconds);
    }

    /// Also once the steps have begun: the bar keeps what it showed.
    void weigh(const std::array<double, StepCount>& seconds) {
        // A step that costs nothing still has its end counted.
        for (std::size_t i = 0; i < StepCount; ++i)
            m_parts->setPart(i, std::max(seconds[i], 1e-9));
    }

    Approximator::Proxy& next() {
        m_parts->checkHalt();
        logNote() << "MeshTexturizer::run" << kStepNames.at(m_next);
        return m_parts->part(m_next++);
    }

    /// For a step that reports nothing itself.
    template <class Work>
    auto runNext(Work work) {
        Approximator::Proxy& progress = next();
        auto result = work();
        progress.finish();
        return result;
    }

private:
    std::shared_ptr<Approximator::Main> m_parts;
    std::size_t m_next = 0;
};

/// Once the labelling has measured the pace of the steps on all cores, they are weighed at it against its cuts, and
/// once the cuts have measured theirs, the steps after them against them at it. The measures come from the threads
/// that report the parts.
std::vector<TexturePatch> choosePatches(const TexturingScene& scene, bool colorCorrection, bool photoconsistencyCheck,
                                        StepSequence& steps) {
    const MorvaneMesh::Triangles& triangles = scene.mesh.triangles();
    const auto adjacentFaces = steps.runNext([&] { return calculateAdjecentFaces(triangles); });
    std::mutex mutex;
    double allCoresPace = 1;
    std::optional<double> cutsPace;
    const auto weigh = [&] {
        steps.weigh(foreseenSeconds(scene, colorCorrection, photoconsistencyCheck, allCoresPace, cutsPace));
    };
    const auto labels = calculateFaceLabels(
        scene, adjacentFaces, photoconsistencyCheck, steps.next(),
        [&](double pace) {
            const std::lock_guard lock(mutex);
            allCoresPace = pace;
            weigh();
        },
        [&](double pace) {
            const std::lock_guard lock(mutex);
            cutsPace = pace;
            weigh();
        });
    return steps.runNext([&] { return getPatches(triangles, adjacentFaces, labels); });
}

} // namespace

void MeshTexturizer::run(Approximator::Proxy* progress) const {
    if (!m_mesh || !m_imageSet)
        throw std::logic_error("MeshTexturizer error - missing mesh or image set");
    if (m_level > kMaxLevel)
        throw std::invalid_argument("Invalid texture resolution level");
    Approximator::Root unobserved;
    Approximator::Proxy& job = progress ? *progress : unobserved;
    job.setStatus(QCoreApplication::translate("MeshTexturizer", "texturing"));
    const TexturingScene scene{*m_mesh, *m_imageSet, usableViews(*m_imageSet), m_cutsPace};
    StepSequence steps(foreseenSeconds(scene, m_colorCorrection, m_photoconsistencyCheck), job);

    const std::vector<TexturePatch> patches = choosePatches(scene, m_colorCorrection, m_photoconsistencyCheck, steps);
    ColorAdjustments adjustments;
    if (m_colorCorrection)
        adjustments = calculateGlobalColorAdjustments(scene, patches, steps.next());
    else
        steps.next().finish();
    const auto atlases =
        calculateTextureAtlasData(patchSizes(scene, patches), maxAtlasSize, int(m_level), steps.next());
    auto images = extractTexturePatches(scene, patches, m_colorCorrection ? &adjustments : nullptr, steps.next());
    buildTextureAtlases(patches, std::move(images), atlases, int(m_level), steps.next()).moveInto(*m_mesh);
}

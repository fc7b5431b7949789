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

namespace {

constexpr std::uint64_t kMaxLevel = std::countr_zero(unsigned(maxAtlasSize));

/// Each step's share of the texture's time is what it is foreseen to take, in seconds on a shared machine's seven
/// cores, fitted as the labelling's and the colour adjustment's parts are.
namespace cost {
constexpr double kPerAdjacencyTriangle = 1.0e-7;
constexpr double kPerPatchTriangle = 1.0e-7;
constexpr double kPerLayoutTriangle = 1.0e-8;
constexpr double kPerExtractedPixel = 6.0e-10; ///< Of every photograph, which is read again.
constexpr double kPerExtractedTriangle = 3.0e-7;
constexpr double kPerAtlasPixel = 3.6e-9; ///< Of every photograph at full resolution; a quarter of that at each level.
} // namespace cost

/// The name of each step in the log.
constexpr std::array<const char*, 7> kSteps{
    "calculateAdjecentFaces",    "calculateFaceLabels",   "getPatches",         "calculateGlobalColorAdjustments",
    "calculateTextureAtlasData", "extractTexturePatches", "buildTextureAtlases"};

struct TexturingOptions {
    std::uint64_t level;
    bool colorCorrection;
    bool photoconsistencyCheck;
};

/// By the steps of `kSteps`.
std::array<double, kSteps.size()> foreseenSeconds(const TexturingScene& scene, const TexturingOptions& options) {
    double pixels = 0;
    for (const CameraView& view : scene.views)
        pixels += pixelsOf(view);
    const double triangles = double(scene.mesh.triangleCount());
    return {triangles * cost::kPerAdjacencyTriangle,
            foreseenLabellingSeconds(scene, options.photoconsistencyCheck),
            triangles * cost::kPerPatchTriangle,
            options.colorCorrection ? foreseenColorAdjustmentSeconds(scene) : 0,
            triangles * cost::kPerLayoutTriangle,
            pixels * cost::kPerExtractedPixel + triangles * cost::kPerExtractedTriangle,
            pixels * cost::kPerAtlasPixel / double(std::uint64_t{1} << (2 * options.level))};
}

/// Hands out the progress of `kSteps` in turn.
class StepSequence {
public:
    StepSequence(const TexturingScene& scene, const TexturingOptions& options, Approximator::Proxy& progress) {
        m_parts = progress.toMain(kSteps.size());
        const auto seconds = foreseenSeconds(scene, options);
        // A step that costs nothing still has its end counted.
        for (std::size_t i = 0; i < kSteps.size(); ++i)
            m_parts->setPart(i, std::max(seconds[i], 1e-9));
    }

    Approximator::Proxy& next() {
        m_parts->checkHalt();
        logNote() << "MeshTexturizer::run" << kSteps.at(m_next);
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

std::vector<TexturePatch> choosePatches(const TexturingScene& scene, bool photoconsistencyCheck, StepSequence& steps) {
    const MorvaneMesh::Triangles& triangles = scene.mesh.triangles();
    const auto adjacentFaces = steps.runNext([&] { return calculateAdjecentFaces(triangles); });
    const auto labels = calculateFaceLabels(scene, adjacentFaces, photoconsistencyCheck, steps.next());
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
    const TexturingScene scene{*m_mesh, *m_imageSet, usableViews(*m_imageSet)};
    StepSequence steps(scene, {m_level, m_colorCorrection, m_photoconsistencyCheck}, job);

    const std::vector<TexturePatch> patches = choosePatches(scene, m_photoconsistencyCheck, steps);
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

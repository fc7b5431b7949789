#include "mesh/texturing/mesh_texturizer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "mesh/texturing/face_labelling.h"
#include "mesh/texturing/texture_atlas.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QDebug>

#include <bit>

namespace {

constexpr std::uint64_t kMaxLevel = std::countr_zero(unsigned(maxAtlasSize));

enum ProgressKey { ViewCount = 1, UsableViewCount = 4, MillionsOfTriangles = 5 };

/// Not a key: the seconds that the step foresees itself, from the triangles and photographs.
constexpr ProgressKey kForeseenSeconds = ProgressKey(0);

/// Its share of the time is the coefficient times the value of the key. The labelling foresees its own seconds from
/// the triangles and photographs, and its coefficient puts them on the other steps' footing: a unit of their weights
/// took 12.4 s on `beach` (its colour adjustment the most), about 5 s on a rendered flight of 168 photographs.
struct Step {
    const char* name;
    double coefficient;
    ProgressKey key;
};

constexpr std::array<Step, 7> kSteps{{{"calculateAdjecentFaces", 0.00155212, UsableViewCount},
                                      {"calculateFaceLabels", 0.1, kForeseenSeconds},
                                      {"getPatches", 0.000864201, UsableViewCount},
                                      {"calculateGlobalColorAdjustments", 0.979211, MillionsOfTriangles},
                                      {"calculateTextureAtlasData", 0.00148726, UsableViewCount},
                                      {"extractTexturePatches", 0.00388589, UsableViewCount},
                                      {"buildTextureAtlases", 0.00141158, UsableViewCount}}};

/// Hands out the progress of `kSteps` in turn.
class StepSequence {
public:
    StepSequence(const TexturingScene& scene, double labellingSeconds, Approximator::Proxy& progress) {
        progress.keys().setValue(ViewCount, qint64(scene.imageSet.bundle()->views.size()));
        progress.keys().setValue(UsableViewCount, qint64(scene.views.size()));
        progress.keys().setValue(MillionsOfTriangles, double(scene.mesh.triangleCount()) / 1e6);
        m_parts = progress.toMain(kSteps.size());
        for (std::size_t i = 0; i < kSteps.size(); ++i) {
            if (kSteps[i].key == kForeseenSeconds)
                m_parts->setPart(i, kSteps[i].coefficient * labellingSeconds);
            else
                m_parts->setPart(i, kSteps[i].coefficient, [key = kSteps[i].key](const Approximator::Keys& keys) {
                    return keys.value(key).toDouble();
                });
        }
    }

    Approximator::Proxy& next() {
        m_parts->checkHalt();
        logNote() << "MeshTexturizer::run" << kSteps.at(m_next).name;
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
    StepSequence steps(scene, foreseenLabellingSeconds(scene, m_photoconsistencyCheck), job);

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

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

/// Its seconds are so many for each photograph used and each million triangles of the mesh: wall seconds on seven
/// shared cores, timed on `beach`'s mesh at Medium (18 photographs of 9 megapixels, 200,000 triangles; the texture 11.1
/// s) and on `ranch`'s at Low (75 of 3 megapixels, 16,500 triangles; 3.4 s). The labelling reads every photograph and
/// weighs every one that sees each triangle, the colour adjustment solves for the triangles' corners (5.7 s on
/// `beach`, 0.26 s on `ranch`), and the patches and atlases go with both.
struct Step {
    const char* name;
    double secondsPerView;
    double secondsPerMillionTriangles;
};

constexpr std::array<Step, kTextureSteps> kSteps{{{"calculateAdjecentFaces", 0, 0.2},
                                                  {"calculateFaceLabels", 0.0287, 19.3},
                                                  {"getPatches", 0, 0.2},
                                                  {"calculateGlobalColorAdjustments", 0, 27},
                                                  {"calculateTextureAtlasData", 0, 0.01},
                                                  {"extractTexturePatches", 0.00238, 2.5},
                                                  {"buildTextureAtlases", 0.00508, 1.74}}};

double stepSeconds(const Step& step, double views, double millionsOfTriangles) {
    return step.secondsPerView * views + step.secondsPerMillionTriangles * millionsOfTriangles;
}

/// Hands out the progress of `kSteps` in turn.
class StepSequence {
public:
    StepSequence(const TexturingScene& scene, Approximator::Proxy& progress) {
        progress.keys().setValue(ViewCount, qint64(scene.imageSet.bundle()->views.size()));
        progress.keys().setValue(UsableViewCount, qint64(scene.views.size()));
        progress.keys().setValue(MillionsOfTriangles, double(scene.mesh.triangleCount()) / 1e6);
        m_parts = progress.toMain(kSteps.size());
        for (std::size_t i = 0; i < kSteps.size(); ++i)
            m_parts->setPart(i, 1, [&step = kSteps[i]](const Approximator::Keys& keys) {
                return stepSeconds(step, keys.value(UsableViewCount).toDouble(),
                                   keys.value(MillionsOfTriangles).toDouble());
            });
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

std::array<double, kTextureSteps> textureStepSeconds(double views, double millionsOfTriangles) {
    std::array<double, kTextureSteps> seconds{};
    for (std::size_t i = 0; i < kTextureSteps; ++i)
        seconds[i] = stepSeconds(kSteps[i], views, millionsOfTriangles);
    return seconds;
}

void MeshTexturizer::run(Approximator::Proxy* progress) const {
    if (!m_mesh || !m_imageSet)
        throw std::logic_error("MeshTexturizer error - missing mesh or image set");
    if (m_level > kMaxLevel)
        throw std::invalid_argument("Invalid texture resolution level");
    Approximator::Root unobserved;
    Approximator::Proxy& job = progress ? *progress : unobserved;
    job.setStatus(QCoreApplication::translate("MeshTexturizer", "texturing"));
    const TexturingScene scene{*m_mesh, *m_imageSet, usableViews(*m_imageSet)};
    StepSequence steps(scene, job);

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

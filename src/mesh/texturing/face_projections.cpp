/*
 * Measures how each photograph shows each triangle, then weeds out the photographs whose colour
 * disagrees. For each photograph in turn, the vertices are projected once, and the triangles seen
 * whole from the front get an entry with the area, mean colour and gradient of their pixels. The
 * second step takes one triangle's finished list, fits a colour distribution to its inliers and
 * scales or erases entries by their likelihood under it.
 */
#include "mesh/texturing/face_projections.h"

#include "core/log.h"
#include "mesh/texturing/oklab_mean.h"
#include "mesh/texturing/projected_triangle.h"
#include "multiview/image/sampling.h"
#include "project/mesh/mesh_interface.h"

#include <tbb/parallel_for.h>

namespace {

using VisiblePixels = std::vector<std::optional<Eigen::Vector2f>>;

constexpr std::size_t kMinViewsToCompare = 4;
constexpr double kNegligibleVariance = 0.0005;
// The likelihood is 1 at the mean, so this cuts at about 3.2 standard deviations in one channel
// when the others match: exp(-0.5 * 3.2 * 3.2) is 0.006.
constexpr double kMinInlierLikelihood = 0.006;
constexpr int kMeanShiftSteps = 10;
constexpr int kMaxInlierRounds = 10;

VisiblePixels projectVertices(const MorvaneMesh& mesh, const CameraView& view,
                              const RayIntersectionWithOrigin& surface) {
    logOut() << "Calculating vertex validity for view: " << view.viewId << '\n';
    VisiblePixels pixels(mesh.size());
    // Each task writes only its own preallocated element, so no lock is needed. An empty element
    // marks a vertex that the view doesn't see.
    tbb::parallel_for(std::size_t{0}, mesh.size(), [&](std::size_t vertex) {
        pixels[vertex] = view.visiblePixel(mesh.worldPosition(vertex), surface);
    });
    return pixels;
}

/// The corner of something nearer can reach into a triangle between its visible corners, so its middle is tested too.
bool showsFront(const MorvaneMesh& mesh, const TriangleIndices& ids, const CameraView& view,
                const RayIntersectionWithOrigin& surface) {
    const Eigen::Vector3d a = mesh.worldPosition(ids[0]), b = mesh.worldPosition(ids[1]),
                          c = mesh.worldPosition(ids[2]);
    const Eigen::Vector3d middle = (a + b + c) / 3;
    // The cross product gives the normal in world axes, so it is rotated into the camera's before
    // the test. Triangles turned away skip the visibility query.
    return CameraModel::isFacing(view.pose(middle), view.pose.rotateVector((b - a).cross(c - a))) &&
           view.visiblePixel(middle, surface);
}

FaceProjectionInfo measure(const ProjectedTriangle& triangle, const Photograph& photograph) {
    OklabMean color;
    std::int64_t gradientSum = 0, count = 0;
    const auto add = [&](const multiview::RGBColor& pixel, std::uint8_t gradient) {
        color.add(pixel);
        gradientSum += gradient;
        ++count;
    };
    const QRect image(0, 0, photograph.colors.width(), photograph.colors.height());
    triangle.scan(image, [&](int row, int column, const Eigen::Array3f& edgeValues) {
        if (edgeValues.maxCoeff() <= 0)
            add(photograph.colors(row, column), photograph.gradient(row, column));
    });
    // A triangle can be too small or thin to contain a pixel. One sample at its centroid then
    // stands for it, which also keeps the divisions below from dividing by zero.
    if (count == 0) {
        const Eigen::Vector2d centroid = triangle.centroid().cast<double>();
        add(multiview::sampleBilinear(photograph.colors, centroid),
            multiview::sampleBilinear(photograph.gradient, centroid));
    }
    return {ViewLabel(photograph.view), float(gradientSum) / float(count) * triangle.area(), triangle.area(),
            color.value()};
}

Eigen::Array3d colorOf(const FaceProjectionInfo& info) {
    return info.color.cast<double>();
}

/// A normal distribution with independent channels.
struct ColorModel {
    Eigen::Array3d mean;
    Eigen::Array3d variance;

    // Kept apart by channel because the mean shift weighs each channel on its own, while the
    // likelihood sums them.
    Eigen::Array3d exponents(const FaceProjectionInfo& info) const {
        return -0.5 * (colorOf(info) - mean).square() / variance;
    }
    double likelihood(const FaceProjectionInfo& info) const { return std::exp(exponents(info).sum()); }
};

/// The mean of `value` over the views, each weighted by its area times `weight`, channel by channel.
template <class Value, class Weight>
Eigen::Array3d weightedMean(const FaceProjectionInfos& infos, Value value, Weight weight) {
    Eigen::Array3d sum = Eigen::Array3d::Zero(), total = Eigen::Array3d::Zero();
    for (const FaceProjectionInfo& info : infos) {
        const Eigen::Array3d share = info.area * weight(info);
        sum += share * value(info);
        total += share;
    }
    return sum / total;
}

/// The spread of the colours around their mode. Nothing when they hardly differ.
std::optional<ColorModel> fitColorModel(const FaceProjectionInfos& infos) {
    const auto evenly = [](const FaceProjectionInfo&) -> Eigen::Array3d { return Eigen::Array3d::Ones(); };
    ColorModel model;
    model.mean = weightedMean(infos, colorOf, evenly);
    model.variance = weightedMean(
        infos, [&](const auto& info) -> Eigen::Array3d { return (colorOf(info) - model.mean).square(); }, evenly);
    // Written as a negation so that NaN, as from areas that are all zero, is refused too. A
    // channel without variance would make the exponents divide by zero.
    if (!(model.variance > 0).all() || model.variance.maxCoeff() < kNegligibleVariance)
        return std::nullopt;
    // Views near the current mean count more, which pulls it towards the densest colours while the
    // variance stays fixed. With equal areas and values 0.5, 0.5, 0.5 and 0.9, the mean starts at
    // 0.6 with variance 0.03; the weights 0.85 and 0.22 then move it to 0.53.
    for (int step = 0; step < kMeanShiftSteps; ++step)
        model.mean = weightedMean(infos, colorOf,
                                  [&](const auto& info) -> Eigen::Array3d { return model.exponents(info).exp(); });
    return model.mean.hasNaN() ? std::nullopt : std::optional(model);
}

/// Fits again and again to the views that the last fit explains.
std::optional<ColorModel> fitToInliers(const FaceProjectionInfos& infos) {
    std::optional<ColorModel> model;
    FaceProjectionInfos inliers = infos;
    for (int round = 0; round < kMaxInlierRounds && inliers.size() >= kMinViewsToCompare; ++round) {
        const auto fitted = fitColorModel(inliers);
        // The model of the round before, if any, stays in force.
        if (!fitted)
            break;
        model = fitted;
        FaceProjectionInfos explained;
        // Chosen from all views, not just the last inliers, so a view dropped earlier can return
        // once the model has moved.
        std::ranges::copy_if(infos, std::back_inserter(explained),
                             [&](const auto& info) { return model->likelihood(info) >= kMinInlierLikelihood; });
        // The same views would give the same fit again. Copying keeps their order, so comparing
        // labels in sequence is enough.
        if (std::ranges::equal(explained, inliers, {}, &FaceProjectionInfo::label, &FaceProjectionInfo::label))
            break;
        inliers = std::move(explained);
    }
    return model;
}

} // namespace

std::vector<FaceProjectionInfos> calculateFaceProjections(const TexturingScene& scene, Approximator::Proxy& progress) {
    const MorvaneMesh& mesh = scene.mesh;
    const MeshRayIntersection surface(mesh);
    std::vector<FaceProjectionInfos> infos(mesh.triangleCount());
    PhotographPass{.withGradient = true}.run(scene.imageSet, scene.views, progress, [&](const Photograph& photograph) {
        const CameraView& view = scene.views[photograph.view];
        const VisiblePixels pixels = projectVertices(mesh, view, surface);
        tbb::parallel_for(std::size_t{0}, infos.size(), [&](std::size_t face) {
            const auto& [a, b, c] = mesh.triangle(face);
            // The corners are checked first, since they are dereferenced below and cost no further
            // query. Each task appends only to its own triangle's list.
            if (pixels[a] && pixels[b] && pixels[c] && showsFront(mesh, mesh.triangle(face), view, surface))
                infos[face].push_back(measure({{*pixels[a], *pixels[b], *pixels[c]}}, photograph));
        });
    });
    return infos;
}

void checkPhotoconsistency(FaceProjectionInfos& infos) {
    const auto model = fitToInliers(infos);
    if (!model)
        return;
    std::erase_if(infos, [&](const auto& info) { return model->likelihood(info) < kMinInlierLikelihood; });
    for (FaceProjectionInfo& info : infos)
        info.quality *= float(model->likelihood(info));
}

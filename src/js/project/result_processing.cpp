// The functions of the results that calculate: they change their object in place, or make a new one from it.
#include "js/enums.h"
#include "js/project/project.h"
#include "js/values/geometry_values.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "ortho/size_limits.h"
#include "pointcloud/color/cloud_colorizer.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "survey/clipping/clipping.h"

#include <climits>

namespace Morvane::js {
namespace {

std::vector<QPolygonF> boundaryOf(const QJSValue& boundary) {
    std::vector<QPolygonF> polygons;
    for (const QJSValue& value : oneOrMany(boundary)) {
        const auto* polygon = objectOf<Polygon>(value);
        if (!polygon)
            throw typeError(boundary.isArray() ? "Element in 'boundary' is not a 'Polygon'"
                                               : "'boundary' is not a 'Polygon'");
        polygons.push_back(polygon->toPolygonF());
    }
    return polygons;
}

/// Adds the part of the wrapper's object that `clip` leaves, under the same name.
template <class T, class Clip>
QJSValue addClipped(Project& project, const RawObject<T>& wrapper, const QJSValue& boundary, Clip clip) {
    const auto source = wrapper.resolve();
    const auto part = clip(boundaryOf(boundary), *source, nullptr);
    if (!part)
        return {};
    part->setName(source->name());
    return project.add(part);
}

std::vector<std::size_t> randomSample(const MorvaneCloud& cloud, double ratio) {
    if (!(ratio >= 0 && ratio <= 1))
        throw rangeError("'sampleRatio' must be in range [0, 1]");
    PointCloudRandomSampling sampling(&cloud);
    sampling.setPercentage(100 * ratio);
    return sampling.run();
}

} // namespace

void PointCloud::calculateNormals(const QJSValue& options) {
    guarded([&] {
        const auto cloud = resolve();
        const Options given(options);
        CloudNormalsCalculator calculator(cloud.get());
        if (const auto size = given.count("neighbourhoodSize"))
            calculator.setNeighbourhoodSize(int(std::min<std::uint64_t>(*size, INT_MAX)));
        if (const auto ratio = given.number("sampleRatio"))
            calculator.setPointIndices(randomSample(*cloud, *ratio));
        calculator.run();
    });
}

void PointCloud::colorize() {
    guarded([&] {
        Approximator::Root progress;
        CloudColorizer(resolve().get(), project().native().imageSet().get()).run(progress);
    });
}

QJSValue PointCloud::clip(const QJSValue& boundary) {
    return guarded([&] { return addClipped(project(), *this, boundary, clipPointCloud); });
}

void Surface::calculateTexture(const QJSValue& options) {
    guarded([&] {
        const auto mesh = resolve();
        const Options given(options);
        MeshTexturizer texturizer;
        texturizer.setImageSet(project().native().imageSet().get());
        texturizer.setMesh(mesh.get());
        if (const auto level = given.enumeration<TextureResolutionLevel>("level"))
            texturizer.setLevel(std::uint64_t(*level));
        if (const auto check = given.boolean("photoconsistencyCheck"))
            texturizer.setPhotoconsistencyCheck(*check);
        if (const auto correct = given.boolean("colorCorrection"))
            texturizer.setColorCorrection(*correct);
        texturizer.run();
    });
}

void Mesh::colorize(const QJSValue& options) {
    guarded([&] {
        const auto mesh = resolve();
        const Options given(options);
        MeshColorizer colorizer(mesh.get(), project().native().imageSet().get());
        if (const auto iterations = given.count("interpolationMaxIterations"))
            colorizer.setInterpolationMaxIterations(*iterations);
        if (const auto tolerance = given.number("interpolationTolerance"))
            colorizer.setInterpolationTolerance(float(*tolerance));
        if (const auto enabled = given.boolean("interpolationEnabled"))
            colorizer.setInterpolationEnabled(*enabled);
        if (const auto color = given.integer("blankColor"))
            colorizer.setBlankColor(QRgb(*color));
        colorizer.run();
    });
}

QJSValue Mesh::clip(const QJSValue& boundary) {
    return guarded([&] { return addClipped(project(), *this, boundary, clipMesh); });
}

QJSValue Orthophoto::extract(const QJSValue& options) {
    return guarded([&] {
        const Options given(options);
        const double x = given.requiredNumber("x");
        const double y = given.requiredNumber("y");
        const double width = std::trunc(given.requiredNumber("width"));
        const double height = std::trunc(given.requiredNumber("height"));
        const double pixelSize = given.requiredNumber("resolution");
        const auto source = resolve();

        if (!std::isfinite(x) || !std::isfinite(y))
            throw rangeError("'x' and 'y' must be finite");
        requirePositive(width, "width");
        requirePositive(height, "height");
        requirePositive(pixelSize, "resolution");
        const auto result = DofManipulation::extract(*source, {x, y}, checkedImageSize(width, height), pixelSize);
        return result ? project().add(result) : QJSValue();
    });
}

QJSValue Orthophoto::clip(const QJSValue& boundary) {
    return guarded([&] { return addClipped(project(), *this, boundary, clipOrthophoto); });
}

} // namespace Morvane::js

// Surface models, orthophotos, and what is measured on them.
#include "js/project/project.h"
#include "js/values/geometry_values.h"
#include "ortho/dsm/dsm_calculation.h"
#include "ortho/orthophoto_jobs.h"
#include "ortho/project_calculations.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/object_names.h"
#include "survey/contour/contour_lines_calculation.h"
#include "survey/project_calculations.h"

#include <cmath>

namespace Morvane::js {
namespace {

// Returns the error for the caller to throw, so that a missing surface model reads the same for
// orthophotos, contours and volumes.
ScriptError noSurfaceModelError() {
    return plainError("digital_surface_model is not a DigitalSurfaceModel");
}

// The cast makes no check at run time; it rests on `nativeOf` having given a DigitalSurfaceModel.
// The result is never null, as that case throws.
MorvaneMeshCloud::Ptr surfaceModelOf(const QJSValue& value) {
    if (const auto mesh = nativeOf<DigitalSurfaceModel>(value))
        return std::static_pointer_cast<MorvaneMeshCloud>(mesh);
    throw noSurfaceModelError();
}

/// From `resolution`, in pixels a metre, which must give as many pixels a cell as the record takes; without that, as
/// suits the photographs.
int pixelsPerCell(const Options& given, const MorDofCalculationOptions& options) {
    // `options` must already hold the surface model and the image set, because the cell size and
    // the suggested pixel size come from them.
    const double cellSize = options.dsm->cellSize();
    const auto resolution = given.positive("resolution");
    if (!resolution)
        return MorDofCalculation::pixelsPerCell(cellSize,
                                                MorDofCalculation::suggestPixelSize(*options.imageSet, options));
    // The record's limits are in pixels a cell, the script's value in pixels a metre. With cells
    // of 0.5 m, limits of 1 and 100 a cell become 2 and 200 a metre, so the error names the range
    // in the unit that the user wrote.
    const FieldLimits perCell = fieldLimits(options, "resolution");
    const FieldLimits perMetre{.least = perCell.least / cellSize, .most = perCell.most / cellSize};
    if (!perMetre.contain(*resolution))
        throw rangeError(QString::fromStdString(FieldRangeError("'resolution'", *resolution, perMetre).what()));
    // With cells of 0.5 m, 20 pixels a metre make 10 a cell. Rounding keeps a product such as
    // 9.9999 from being cut to 9.
    return int(std::round(*resolution * cellSize));
}

/// Anything above the largest tile is that tile, and so is a negative number.
std::uint64_t trueOrthophotoTileSide(const Options& given) {
    // The fraction is dropped before the comparisons: 512.9 counts as 512, and 0.5 as 0. Zero is
    // neither negative nor too large, so it does not become the largest tile but goes on to
    // `requirePositive`.
    const double side = std::trunc(given.number("maxTileSize").value_or(MorvaneDOF::kMaxTileSide));
    if (side < 0 || side > MorvaneDOF::kMaxTileSide)
        return MorvaneDOF::kMaxTileSide;
    return std::uint64_t(requirePositive(side, "maxTileSize"));
}

// A single cloud and an array take the same path. Elements that are no cloud arrive as null and
// are found in one check afterwards, so one wrong element refuses the whole list, as does an empty
// array.
MorvanePointCloud::Vector pointCloudsOf(const QJSValue& value) {
    MorvanePointCloud::Vector clouds;
    for (const QJSValue& element : oneOrMany(value))
        clouds.push_back(nativeOf<PointCloud>(element));
    if (clouds.empty() || std::ranges::count(clouds, MorvanePointCloud::Ptr()) > 0)
        throw typeError("point_cloud is not a PointCloud or an array of PointClouds");
    return clouds;
}

void readTransverseLength(const QJSValue& length, ProfileCalculation::Options& options) {
    if (length.isUndefined())
        return;
    // A number serves for both sides: 4 gives 4 to the left and 4 to the right. An object must
    // give both, since a missing side reads as undefined and throws. An undefined length has
    // already returned, leaving the record's own widths.
    const QJSValue left = length.isNumber() ? length : length.property("left");
    const QJSValue right = length.isNumber() ? length : length.property("right");
    if (!left.isNumber() || !right.isNumber())
        throw typeError("'transverseLength' is not a number or an object with properties 'left' and 'right'");
    options.transverseLeft = float(left.toNumber());
    options.transverseRight = float(right.toNumber());
}

ProfileCalculation::Options profileOptionsOf(const QJSValue& definitionLine, const Options& given) {
    ProfileCalculation::Options options;
    options.definitionLine = pointsOf(definitionLine, 2, "definitionLine");
    // The single script key `transverseLength` fills two fields of the record. The reader of
    // `transverseLeft` sets both, and that of `transverseRight` is deliberately empty; without it
    // the field would no longer be covered by the readers given here.
    given.readFields(
        options, {{"segmentLength",
                   [&] { options.segmentLength = given.positive("segmentLength").value_or(options.segmentLength); }},
                  {"transverseDistance",
                   [&] {
                       options.transverseDistance =
                           float(given.positive("transverseDistance").value_or(options.transverseDistance));
                   }},
                  {"transverseLeft", [&] { readTransverseLength(given.value("transverseLength"), options); }},
                  {"transverseRight", [] {}}});
    return options;
}

} // namespace

QJSValue Project::calculateDigitalSurfaceModel(const QJSValue& pointCloud, const QJSValue& options) {
    return guarded([&] {
        const auto settings = std::make_shared<MorDsmCalculation::Options>();
        // Null for a value that is no point cloud, hence the check before any option is read.
        settings->cloud = nativeOf<PointCloud>(pointCloud);
        if (!settings->cloud)
            throw plainError("point_cloud is not a PointCloud");
        const Options given(options);
        given.readFields(*settings,
                         {{"fill", [&] {
                               // Without `fill` the record keeps its default way of filling holes.
                               if (const auto fill = given.enumeration<MorDsmCalculation::FillHoleMode>("fill"))
                                   settings->fillMode = *fill;
                           }}});

        Approximator::Root progress;
        const MorvaneMesh::Ptr dsm = MorDsmCalculation(settings).run(progress);
        dsm->setName(newObjectName(ObjectKind::SurfaceModel));
        return add(dsm);
    });
}

QJSValue Project::calculateTraditionalOrthophoto(const QJSValue& digitalSurfaceModel, const QJSValue& options) {
    return guarded([&] {
        // The model and the image set are filled in first because the reader of `resolution` below
        // passes this same record to `pixelsPerCell`, which needs both.
        MorDofCalculationOptions settings{.dsm = surfaceModelOf(digitalSurfaceModel), .imageSet = native().imageSet()};
        const Options given(options);
        given.readFields(settings, {{"resolution", [&] { settings.resolution = pixelsPerCell(given, settings); }}});
        Approximator::Root progress;
        // `calculateDOF` gets the project itself, so its result is only wrapped here and not
        // passed to `add`.
        return getFromRawData(calculateDOF(native(), settings, progress));
    });
}

QJSValue Project::calculateTrueOrthophoto(const QJSValue& input, const QJSValue& options) {
    return guarded([&] {
        const auto mesh = nativeOf<Surface>(input);
        if (!mesh)
            throw plainError("input is not a Mesh or DigitalSurfaceModel");
        const Options given(options);
        // Required here, whereas the traditional orthophoto falls back on a size suggested by the
        // photographs.
        const auto resolution = given.positive("resolution");
        if (!resolution)
            throw typeError("'resolution' is required");
        MeshTrueOrthophotoCalculation calculation(*mesh);
        // The script gives pixels a metre, the calculation takes the size of a pixel: 20 becomes
        // 0.05.
        calculation.setPixelSize(1 / *resolution);
        calculation.setMaxTileSize(trueOrthophotoTileSide(given));
        // Tested before `createSurface`, so that an object without textures is refused without an
        // OpenGL surface being made for it.
        if (!mesh->hasTextures())
            throw plainError("Object does not have a texture");
        if (!calculation.createSurface())
            throw plainError("Failed to initialize an OpenGL surface");
        const auto orthophoto = calculation.run();
        // A run without a result gives the script null, where contours and volumes give undefined.
        return orthophoto ? add(orthophoto) : QJSValue(QJSValue::NullValue);
    });
}

QJSValue Project::calculateProfile(const QJSValue& pointCloud, const QJSValue& definitionLine,
                                   const QJSValue& options) {
    return guarded([&] {
        const MorvanePointCloud::Vector clouds = pointCloudsOf(pointCloud);
        const ProfileCalculation::Options settings = profileOptionsOf(definitionLine, Options(options));
        Approximator::Root progress;
        MorvaneProfile::Vector profiles = calculateProfiles(native(), clouds, settings, progress);
        // Transverse profiles are left out of what the script receives. This must precede the
        // wrapping, as a single cloud is answered with the element at index 0, which could
        // otherwise be a transverse one.
        std::erase_if(profiles, [](const auto& profile) { return profile->isTransverse(); });
        const QJSValue wrappers = toScriptArray(profiles, [&](const auto& profile) { return getFromRawData(profile); });
        // The answer has the shape of the question: an array of one cloud gives an array, a bare
        // cloud gives its profile alone. If no profile is left, index 0 reads as undefined.
        return pointCloud.isArray() ? wrappers : wrappers.property(0);
    });
}

QJSValue Project::calculateContours(const QJSValue& digitalSurfaceModel, double equidistance) {
    return guarded([&] {
        MorContourLinesCalculation calculation;
        calculation.setMesh(surfaceModelOf(digitalSurfaceModel));
        calculation.setEquidistance(requirePositive(equidistance, "equidistance"));
        Approximator::Root progress;
        const auto lines = calculation.calculate(progress);
        // Without lines the script gets undefined and nothing is added to the project.
        if (!lines)
            return QJSValue();
        native().addContourLines(lines);
        return getFromRawData(lines);
    });
}

// Leaves `before` undefined, which the longer form accepts as long as `after` is a surface model.
QJSValue Project::calculateVolume(const QJSValue& after, const QJSValue& perimeter) {
    return calculateVolume(QJSValue(), after, perimeter);
}

QJSValue Project::calculateVolume(const QJSValue& before, const QJSValue& after, const QJSValue& perimeter) {
    return guarded([&] {
        // One surface model is enough, on either side. This test comes first, so two meshes get
        // the general error, while a mesh beside a surface model is named by the loop below.
        if (!objectOf<DigitalSurfaceModel>(before) && !objectOf<DigitalSurfaceModel>(after))
            throw noSurfaceModelError();
        // Anything else, such as a mesh, would be measured as the surface spanned over the other one.
        for (const auto& [value, name] : {std::pair(&before, "before"), {&after, "after"}})
            if (!value->isNull() && !value->isUndefined() && !objectOf<DigitalSurfaceModel>(*value))
                throw typeError(QString("'%1' is not a DigitalSurfaceModel").arg(name));
        const NamedPolygon outline{.polygon = pointsOf(perimeter, 1, "perimeter")};
        const auto first = nativeOf<DigitalSurfaceModel>(before);
        const auto second = nativeOf<DigitalSurfaceModel>(after);
        // Reached with two null pointers, the function gives undefined and starts no calculation.
        if (!first && !second)
            return QJSValue();
        Approximator::Root progress;
        const MorvaneVolume::Vector volumes = calculateVolumes(native(), first, second, {outline}, progress);
        // One outline was passed, so exactly one volume is expected; any other number gives
        // undefined.
        return volumes.size() == 1 ? getFromRawData(volumes.front()) : QJSValue();
    });
}

} // namespace Morvane::js

/*
 * Makes the value objects that scripts ask for and loads camera calibrations. Methods that check
 * their arguments do so inside `guarded`, so a refusal reaches the script as an error and the
 * native result is an empty `QJSValue`. Texts are read with `textOf`, which lets an error from a
 * script's own `toString` surface instead of becoming the text.
 */
#include "js/values/object_factory.h"

#include "image/camera/calibration_file.h"
#include "image/camera/calibration_registry.h"
#include "js/support/arguments.h"
#include "js/values/coordinate_reference_system.h"
#include "js/values/geometry_values.h"

namespace Morvane::js {
namespace {

// Stricter than `crsOf`: a number is refused here, even if it is an EPSG code.
MorvaneCRS componentOf(const QJSValue& value, const QString& name) {
    if (const auto* object = objectOf<CoordinateReferenceSystem>(value))
        return object->crs();
    throw typeError(QString("'%1' is not a CoordinateReferenceSystem").arg(name));
}

} // namespace

QJSValue ObjectFactory::createNewVector3(double x, double y, double z) const {
    return create<Vector3>(Eigen::Vector3d(x, y, z));
}

QJSValue ObjectFactory::createNewVector2(double x, double y) const {
    return create<Vector2>(QPointF(x, y));
}

QJSValue ObjectFactory::createNewPolygon(const QJSValue& vertices) const {
    // The guard is for the constructor of `Polygon`, which throws for unfit vertices.
    return guarded([&] { return create<Polygon>(vertices); });
}

QJSValue ObjectFactory::createGroundControlPoint(const QJSValue& position, bool control,
                                                 const QJSValue& accuracy) const {
    return guarded([&] {
        const auto* vector = objectOf<Vector3>(position);
        if (!vector)
            return QJSValue();
        // `undefined` is tested first because it converts to NaN, which would be refused. Other
        // values go through the engine's conversion: `null` counts as 0, and "abc" becomes NaN and
        // so a `RangeError`.
        const double metres = accuracy.isUndefined() ? 0 : requireNotNegative(accuracy.toNumber(), "accuracy");
        return create<GroundControlPoint>(vector->vector(), control, metres);
    });
}

QJSValue ObjectFactory::createCoordinateReferenceSystem(const QJSValue& userInput) const {
    return guarded(
        [&] { return create<CoordinateReferenceSystem>(MorvaneCRS::fromUserInput(textOf(engine(), userInput))); });
}

QJSValue ObjectFactory::createCoordinateReferenceSystem(const QJSValue& authority, const QJSValue& code) const {
    return guarded([&] {
        // Read in a statement of its own, since the conversion may run script code and C++ doesn't
        // fix the order in which the arguments of one call are evaluated.
        const QString name = textOf(engine(), authority);
        return create<CoordinateReferenceSystem>(MorvaneCRS::fromAuthorityCode(name, textOf(engine(), code)));
    });
}

QJSValue ObjectFactory::createCompoundCoordinateReferenceSystem(const QJSValue& horizontal,
                                                                const QJSValue& vertical) const {
    return guarded([&] {
        using Type = MorvaneCRS::Type;
        // Both arguments are checked for being CRS objects before either type is examined, so a
        // `vertical` that is no CRS is reported ahead of a `horizontal` of the wrong type.
        const MorvaneCRS plan = componentOf(horizontal, "horizontal");
        const MorvaneCRS heights = componentOf(vertical, "vertical");
        if (plan.type() != Type::Geographic2D && plan.type() != Type::Projected)
            throw plainError("'horizontal' is not horizontal type coordinate reference system");
        if (heights.type() != Type::Vertical)
            throw plainError("'vertical' is not vertical type coordinate reference system");
        return create<CoordinateReferenceSystem>(MorvaneCRS::makeCompound(plan, heights));
    });
}

QJSValue ObjectFactory::importCameraParameters(const QJSValue& file) const {
    return guarded([&] {
        const QString path = textOf(engine(), file);
        // The `::` is needed: inside this method the plain name would find the member and not the
        // global function.
        const auto calibration = ::importCameraParameters(path);
        if (!calibration)
            throw plainError(QString("Error reading camera parameters file '%1'").arg(path));
        // Reached only with a calibration that was read, so a failed import registers nothing.
        registerBuiltinCalibration(calibration);
        return QJSValue(true);
    });
}

} // namespace Morvane::js

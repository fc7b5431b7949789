/*
 * Wraps a coordinate operation in a callable that converts one point per call and reports whether
 * the results are finite. The makers look at the kinds of the source and target CRS and return a
 * real transformation, a callable that throws when used, or a mere change of axes through the
 * handler. A transformer is moved into its callable and lives as long as that does.
 */
#include "crs/converters.h"

#include "crs/cs_handler.h"

#include <cmath>
#include <stdexcept>

namespace CrsUtils {
namespace {

using Transformer = MorvaneCRS::Transformer;

bool allFinite(double x, double y, double z) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

Transformer normalizedTransformer(const MorvaneCRS::Operation& operation) {
    return Transformer::create({operation, true, true, true, true});
}

PointConverter pointConverter(Transformer transformer) {
    return
        [transformer = std::move(transformer)](double x, double y, double z, double& outX, double& outY, double& outZ) {
            // The inputs are copies, so a caller may pass the same variables as input and output.
            outX = x;
            outY = y;
            outZ = z;
            return transformInPlace(transformer, outX, outY, outZ);
        };
}

} // namespace

PointConverter makeGeographicConverter(const MorvaneCRS& crs) {
    const MorvaneCRS wgs84 = MorvaneCRS::fromAuthorityCode("EPSG", "4979");
    return pointConverter(normalizedTransformer(MorvaneCRS::Operation::best(crs, wgs84)));
}

PointConverter makeOperationConverter(const MorvaneCRS::Operation& operation) {
    // Tested before the transformer is made, so a wrong kind of CRS gives the logic error and a
    // failed transformer the runtime error. Only the horizontal part counts: a projected CRS
    // compounded with heights is projected.
    if (!operation.sourceCrs().isGeographic() || !operation.targetCrs().isProjected())
        return [](auto&&...) -> bool { throwNoProjection(); };
    Transformer transformer = normalizedTransformer(operation);
    if (!transformer.isValid())
        return [](auto&&...) -> bool { throwConverterError(); };
    return pointConverter(std::move(transformer));
}

InPlaceConverter makeOperationConverterWithHandler(const MorvaneCRS::Operation& operation,
                                                   std::shared_ptr<const CsHandler> csHandler) {
    if (!operation.sourceCrs().isProjected() || !operation.targetCrs().isProjected()) {
        // The capture keeps the handler alive. It is dereferenced at each call, so it must not be
        // null on this path; between two projected CRSs it is not used.
        return [csHandler = std::move(csHandler)](double& x, double& y, double& z) {
            csHandler->fromAxes(x, y, z);
            return allFinite(x, y, z);
        };
    }
    Transformer transformer = normalizedTransformer(operation);
    if (!transformer.isValid())
        return [](auto&&...) -> bool { throwConverterError(); };
    // The handler gives a 2D CRS in feet its heights in feet too, where PROJ would assume metres.
    auto fileUnits = CsHandler::fromCrs(operation.requestedSourceCrs(), CsHandler::metric()).normalized().makeShared();
    return [transformer = std::move(transformer), fileUnits = std::move(fileUnits)](double& x, double& y, double& z) {
        fileUnits->fromAxes(x, y, z);
        return transformInPlace(transformer, x, y, z);
    };
}

bool transformInPlace(const Transformer& transformer, double& x, double& y, double& z) {
    Transformer::Point point = {x, y, z, 0};
    // The point is both input and output. The caller's values are overwritten even when the result
    // is not finite.
    transformer.transform(point, point);
    x = point[0];
    y = point[1];
    z = point[2];
    return allFinite(x, y, z);
}

void throwConverterError() {
    throw std::runtime_error("Internal error while creating coordinate system converter");
}

void throwNoProjection() {
    throw std::logic_error("No input or project projection");
}

} // namespace CrsUtils

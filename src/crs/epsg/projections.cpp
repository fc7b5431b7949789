/*
 * Maps the positional parameter lists of the EPSG methods onto the named members of the projection
 * classes. A constructor first lets assignParameters scale the values to metres, radians or unity,
 * and some then turn their angles into degrees with convertToDegrees. The order of the targets in
 * each list is therefore the contract with the loader, which passes bare values without names. Too
 * few parameters throw std::invalid_argument.
 */
#include "crs/epsg/projections.h"

#include "crs/units.h"

#include <QLocale>

#include <stdexcept>

namespace crs {
namespace {

// Works in place, so it must run exactly once, after assignParameters has written radians. An
// angle of pi / 2 becomes 90. Projections that do not call it keep their angles in radians.
void convertToDegrees(std::initializer_list<double*> angles) {
    for (double* angle : angles)
        *angle = radiansToDegrees(*angle);
}

} // namespace

// Shared by methods whose five parameters have the same meaning and order; they differ just in
// code and name.
ScaledOriginProjection::ScaledOriginProjection(int methodCode, const QString& methodName, Parameters parameters)
    : ProjectionMethod(methodCode, methodName) {
    assignParameters(
        parameters, {&latitudeOfNaturalOrigin, &longitudeOfNaturalOrigin, &scaleFactor, &falseEasting, &falseNorthing});
    convertToDegrees({&latitudeOfNaturalOrigin, &longitudeOfNaturalOrigin});
}

TransverseMercatorProjection::TransverseMercatorProjection(Parameters parameters)
    : ScaledOriginProjection(9807, QStringLiteral("Transverse Mercator Projection"), parameters) {}

TransverseMercatorSouthOrientedProjection::TransverseMercatorSouthOrientedProjection(Parameters parameters)
    : ScaledOriginProjection(9808, "Transverse Mercator (South Oriented) Projection", parameters) {}

ObliqueStereographicProjection::ObliqueStereographicProjection(Parameters parameters)
    : ScaledOriginProjection(kNoCode, "Oblique Stereographic Projection", parameters) {}

// The name follows from the count: 5 parameters give "1SP", 6 give "2SP". It is formed before the
// count is checked, and the signed size keeps a short list from wrapping around.
LambertConicConformalProjection::LambertConicConformalProjection(Parameters parameters)
    : ProjectionMethod(kNoCode, QStringLiteral("Lambert Conic Conformal (%1SP)").arg(std::ssize(parameters) - 4)) {
    if (parameters.size() == 5) {
        assignParameters(parameters,
                         {&latitudeOfOrigin, &longitudeOfOrigin, &scaleFactor, &falseEasting, &falseNorthing});
        // With one standard parallel, both members take the latitude of origin, so code that reads
        // the parallels works for either form. This precedes the conversion below, which then
        // turns all of them into degrees.
        firstStandardParallel = secondStandardParallel = latitudeOfOrigin;
    } else if (parameters.size() == 6) {
        assignParameters(parameters, {&firstStandardParallel, &secondStandardParallel, &latitudeOfOrigin,
                                      &longitudeOfOrigin, &falseEasting, &falseNorthing});
    } else {
        throw std::invalid_argument("Expected 5 or 6 parameters");
    }
    convertToDegrees({&firstStandardParallel, &secondStandardParallel, &latitudeOfOrigin, &longitudeOfOrigin});
}

LambertConicConformal1SpProjection::LambertConicConformal1SpProjection(Parameters parameters)
    : LambertConicConformalProjection(parameters) {
    // The base class accepts 5 or 6 parameters, so the exact form is enforced here, after the base
    // has done its work.
    if (parameters.size() != 5)
        throw std::invalid_argument("Expected 5 parameters");
}

LambertConicConformal2SpProjection::LambertConicConformal2SpProjection(Parameters parameters)
    : LambertConicConformalProjection(parameters) {
    if (parameters.size() != 6)
        throw std::invalid_argument("Expected 6 parameters");
}

CassiniSoldnerProjection::CassiniSoldnerProjection(Parameters parameters)
    : ProjectionMethod(kNoCode, "Cassini-Soldner Projection") {
    assignParameters(parameters, {&latitudeOfNaturalOrigin, &longitudeOfNaturalOrigin, &falseEasting, &falseNorthing});
    convertToDegrees({&latitudeOfNaturalOrigin, &longitudeOfNaturalOrigin});
}

PseudoMercatorProjection::PseudoMercatorProjection(Parameters parameters)
    : ProjectionMethod(1024, "Pseudo Mercator Projection (Web Mercator)") {
    assignParameters(parameters, {&latitudeOfNaturalOrigin, &longitudeOfNaturalOrigin, &falseEasting, &falseNorthing});
    // The check needs no conversion, as 0 is the same in radians and degrees. A latitude missing
    // from the database arrives as NaN, which differs from 0 and so is refused too.
    if (latitudeOfNaturalOrigin != 0)
        throw std::invalid_argument(
            "Invalid parameter value for `latitude_of_natural_origin_`: " +
            QString::number(latitudeOfNaturalOrigin, 'g', QLocale::FloatingPointShortest).toStdString());
}

HotineObliqueMercatorProjection::HotineObliqueMercatorProjection(int methodCode, Parameters parameters)
    : ProjectionMethod(methodCode, "Hotine Oblique Mercator") {
    // Both variants fill the same members, but in EPSG's definitions the easting and northing
    // belong to the natural origin in variant A and to the projection centre in variant B. The
    // method code tells which applies.
    assignParameters(parameters, {&latitudeOfCentre, &longitudeOfCentre, &azimuth, &rectifiedToSkewAngle, &scaleFactor,
                                  &easting, &northing});
}

HotineObliqueMercatorAProjection::HotineObliqueMercatorAProjection(Parameters parameters)
    : HotineObliqueMercatorProjection(9812, parameters) {}

HotineObliqueMercatorBProjection::HotineObliqueMercatorBProjection(Parameters parameters)
    : HotineObliqueMercatorProjection(9815, parameters) {}

KrovakProjectionBase::KrovakProjectionBase(int methodCode, const QString& methodName, Parameters parameters)
    : ProjectionMethod(methodCode, methodName) {
    // The two Krovak variants take the same seven parameters in this order; the axis orientation
    // shows only in the method code and the class.
    assignParameters(parameters, {&latitudeOfCentre, &longitudeOfOrigin, &coLatitudeOfConeAxis, &pseudoStandardParallel,
                                  &scaleFactor, &falseEasting, &falseNorthing});
}

KrovakProjection::KrovakProjection(Parameters parameters)
    : KrovakProjectionBase(9819, "Krovak Projection", parameters) {}

KrovakNorthOrientedProjection::KrovakNorthOrientedProjection(Parameters parameters)
    : KrovakProjectionBase(1041, "Krovak Projection (North Oriented)", parameters) {}

} // namespace crs

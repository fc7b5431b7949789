/// The defining parameters of the map projections of the older model. Lengths are in metres.
///
/// Constructors take the parameters in the order of the fields, and throw `std::invalid_argument` for a wrong number.
#pragma once

#include "crs/epsg/entities.h"

namespace crs {

using Parameters = std::span<const Parameter>;

struct ProjectionMethod : Entity {
    ProjectionMethod(int methodCode, const QString& methodName) : Entity{methodCode, methodName} {}
    virtual ~ProjectionMethod() = default;
};

/// Angles in degrees.
struct ScaledOriginProjection : ProjectionMethod {
    ScaledOriginProjection(int methodCode, const QString& methodName, Parameters parameters);

    double latitudeOfNaturalOrigin, longitudeOfNaturalOrigin, scaleFactor, falseEasting, falseNorthing;
};

struct TransverseMercatorProjection : ScaledOriginProjection {
    explicit TransverseMercatorProjection(Parameters parameters);
};

struct TransverseMercatorSouthOrientedProjection : ScaledOriginProjection {
    explicit TransverseMercatorSouthOrientedProjection(Parameters parameters);
};

struct ObliqueStereographicProjection : ScaledOriginProjection {
    explicit ObliqueStereographicProjection(Parameters parameters);
};

/// Angles in degrees. Five parameters leave out the standard parallels, six the scale factor.
struct LambertConicConformalProjection : ProjectionMethod {
    explicit LambertConicConformalProjection(Parameters parameters);

    double firstStandardParallel, secondStandardParallel, latitudeOfOrigin, longitudeOfOrigin;
    double scaleFactor = 1;
    double falseEasting, falseNorthing;
};

struct LambertConicConformal1SpProjection : LambertConicConformalProjection {
    explicit LambertConicConformal1SpProjection(Parameters parameters);
};

struct LambertConicConformal2SpProjection : LambertConicConformalProjection {
    explicit LambertConicConformal2SpProjection(Parameters parameters);
};

/// Angles in degrees.
struct CassiniSoldnerProjection : ProjectionMethod {
    explicit CassiniSoldnerProjection(Parameters parameters);

    double latitudeOfNaturalOrigin, longitudeOfNaturalOrigin, falseEasting, falseNorthing;
};

/// Angles in radians. The latitude must be 0.
struct PseudoMercatorProjection : ProjectionMethod {
    explicit PseudoMercatorProjection(Parameters parameters);

    double latitudeOfNaturalOrigin, longitudeOfNaturalOrigin, falseEasting, falseNorthing;
};

/// Angles in radians. Easting and northing are those of the false origin in variant A, of the centre in variant B.
struct HotineObliqueMercatorProjection : ProjectionMethod {
    HotineObliqueMercatorProjection(int methodCode, Parameters parameters);

    double latitudeOfCentre, longitudeOfCentre, azimuth, rectifiedToSkewAngle, scaleFactor, easting, northing;
};

struct HotineObliqueMercatorAProjection : HotineObliqueMercatorProjection {
    explicit HotineObliqueMercatorAProjection(Parameters parameters);
};

struct HotineObliqueMercatorBProjection : HotineObliqueMercatorProjection {
    explicit HotineObliqueMercatorBProjection(Parameters parameters);
};

/// Angles in radians.
struct KrovakProjectionBase : ProjectionMethod {
    KrovakProjectionBase(int methodCode, const QString& methodName, Parameters parameters);

    double latitudeOfCentre, longitudeOfOrigin, coLatitudeOfConeAxis, pseudoStandardParallel, scaleFactor;
    double falseEasting, falseNorthing;
};

struct KrovakProjection : KrovakProjectionBase {
    explicit KrovakProjection(Parameters parameters);
};

struct KrovakNorthOrientedProjection : KrovakProjectionBase {
    explicit KrovakNorthOrientedProjection(Parameters parameters);
};

} // namespace crs

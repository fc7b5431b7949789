/// The older model of coordinate reference systems: plain records of the EPSG registry, which convert nothing.
///
/// Pointers between entities own nothing and are never null: they lead into the registries or to a default entity.
#pragma once

#include <Eigen/Core>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace crs {

struct ProjectionMethod;
struct TransformOperationBase;
struct GeographicCoordinateSystem;

inline constexpr int kNoCode = -1;

/// Stands in where there is no entity of a kind: a unit of factor 1, a unit sphere, the identity operation.
template <class Kind>
const Kind& defaultEntity() {
    static const Kind entity{};
    return entity;
}

struct EntityInfo {
    QString description;
    QString remarks;
    QString scope;
    QString informationSource;
};

struct Entity {
    int code = kNoCode;
    QString name;
    EntityInfo info;
    bool isDeprecated = false;
};

/// "?", with a complaint on standard error, for an unknown code.
QString unitSymbol(int code);

struct Unit : Entity {
    enum class Type { None = 0, Length = 1, Angle = 2, Scale = 4 };

    static constexpr int kMetre = 9001;
    static constexpr int kFoot = 9002;
    static constexpr int kUsSurveyFoot = 9003;

    Type type = Type::None;
    double factor = 1; ///< To metres, radians or unity.
    QString symbol = unitSymbol(kNoCode);
};

struct Parameter {
    double value = 0;
    const Unit* unit = &defaultEntity<Unit>();
};

/// Writes the leading parameters to `targets` in metres, radians or unity. Too few throw `std::invalid_argument`.
void assignParameters(std::span<const Parameter> parameters, std::initializer_list<double*> targets);

struct Axis : Entity {
    enum class Direction { None, North, South, East, West, Up, Down };

    Direction direction = Direction::None;
    QString abbreviation;
    const Unit* unit = &defaultEntity<Unit>();
};

struct Ellipsoid : Entity {
    double semiMajorAxis = 1; ///< Metres.
    double flattening = 0;
};

struct PrimeMeridian : Entity {
    double greenwichLongitude = 0; ///< Degrees; grads for Paris.
};

/// Degrees. West is greater than east when the box crosses the antimeridian.
struct Area : Entity {
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;

    double squareDegrees() const;
};

struct Datum : Entity {
    const Ellipsoid* ellipsoid = &defaultEntity<Ellipsoid>();
    const PrimeMeridian* primeMeridian = &defaultEntity<PrimeMeridian>();
    const Area* area = &defaultEntity<Area>();
};

struct CoordinateSystem : Entity {
    /// The third is the default axis in a two-dimensional system.
    std::array<const Axis*, 3> axes = {&defaultEntity<Axis>(), &defaultEntity<Axis>(), &defaultEntity<Axis>()};
};

struct CoordinateReferenceSystem : Entity {
    explicit CoordinateReferenceSystem(const Entity& entity) : Entity(entity) {}
    virtual ~CoordinateReferenceSystem() = default;

    virtual const GeographicCoordinateSystem* geographicCrs() const = 0;
    /// The identity operation when there is none.
    virtual const TransformOperationBase* defaultTransformation() const = 0;

    const CoordinateSystem* coordinateSystem = &defaultEntity<CoordinateSystem>();
};

struct GeographicCoordinateSystem : CoordinateReferenceSystem {
    GeographicCoordinateSystem(const Entity& entity = {}) : CoordinateReferenceSystem(entity) {}

    const GeographicCoordinateSystem* geographicCrs() const override { return this; }
    const TransformOperationBase* defaultTransformation() const override;

    const Area* area = &defaultEntity<Area>();
    const Datum* datum = &defaultEntity<Datum>();
    std::vector<const TransformOperationBase*> transformations; ///< Those that start from this CRS.
    int defaultIndex = 0;
};

struct ProjectedCoordinateSystem : CoordinateReferenceSystem {
    explicit ProjectedCoordinateSystem(const Entity& entity) : CoordinateReferenceSystem(entity) {}

    const GeographicCoordinateSystem* geographicCrs() const override { return baseCrs; }
    const TransformOperationBase* defaultTransformation() const override { return baseCrs->defaultTransformation(); }

    const GeographicCoordinateSystem* baseCrs = &defaultEntity<GeographicCoordinateSystem>();
    std::shared_ptr<const ProjectionMethod> projection;
};

struct OperationHeader : Entity {
    const GeographicCoordinateSystem* sourceCrs = &defaultEntity<GeographicCoordinateSystem>();
    const GeographicCoordinateSystem* targetCrs = &defaultEntity<GeographicCoordinateSystem>();
    const Area* area = &defaultEntity<Area>();
};

struct TransformOperationBase : OperationHeader {
    explicit TransformOperationBase(const OperationHeader& header) : OperationHeader(header) {}
    virtual ~TransformOperationBase() = default;

    virtual bool isIdentity() const = 0;
};

/// A position-vector transformation of geocentric coordinates, in its small-angle form.
struct Helmert {
    /// tx, ty, tz, rx, ry, rz, ds: the first 0, 3, 6 or 7 of them, else `std::invalid_argument` is thrown.
    explicit Helmert(std::span<const Parameter> parameters = {});

    double tx = 0, ty = 0, tz = 0; ///< Metres.
    double rx = 0, ry = 0, rz = 0; ///< Radians.
    double ds = 0;                 ///< Scale minus 1.
    Eigen::Matrix4d forward = Eigen::Matrix4d::Identity();
    Eigen::Matrix4d inverse;
};

struct SingleTransformOperation : TransformOperationBase {
    SingleTransformOperation(const OperationHeader& header = {}, const Helmert& transformation = Helmert())
        : TransformOperationBase(header), helmert(transformation) {}

    bool isIdentity() const override;

    Helmert helmert;
};

struct ConcatTransformOperation : TransformOperationBase {
    using Steps = std::vector<const SingleTransformOperation*>;

    /// Throws `std::invalid_argument` without steps.
    ConcatTransformOperation(const OperationHeader& header, Steps stepsInOrder);

    bool isIdentity() const override { return false; }

    Steps steps;
};

} // namespace crs

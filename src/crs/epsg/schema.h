/// The tables of the built-in EPSG database, which tools/generate_epsg_db.py writes: their field numbers, and the
/// check that a buffer can be read safely.
///
/// An entity's table has its code first, then the fields named here, then its name, info and deprecation flag.
#pragma once

class LegacyTable;

namespace crs::schema {

inline constexpr int kCode = 0;

// clang-format off
struct EpsgDatabase {
    enum { Units, Axes, Ellipsoids, PrimeMeridians, Areas, Datums, CoordinateSystems, SingleOperations,
           ConcatenatedOperations, GeographicCrs, ProjectedCrs };
};
struct InfoRecord { enum { Description, Remarks, Scope, InformationSource }; };
struct UnitRecord { enum { Type = 1, Factor, Name }; };
struct AxisRecord { enum { Direction = 1, Abbreviation, Unit, Name }; };
struct EllipsoidRecord { enum { Unit = 1, SemiMajorAxis, InverseFlattening, SemiMinorAxis, Name }; };
struct PrimeMeridianRecord { enum { GreenwichLongitude = 1, Name }; };
struct AreaRecord { enum { North = 1, South, East, West, Name }; };
struct DatumRecord { enum { Ellipsoid = 1, PrimeMeridian, Area, Name }; };
struct CoordinateSystemRecord { enum { Axis1 = 1, Axis2, Axis3, Name }; };
struct GeographicCrsRecord { enum { Area = 1, CoordinateSystem, Datum, Name }; };
struct OperationRecord { enum { SourceCrs = 1, TargetCrs, Area }; };
struct SingleOperationRecord { enum { Parameter1 = 4, Name = Parameter1 + 7 }; };
struct ConcatenatedOperationRecord { enum { Steps = 4, Name }; };
struct ProjectedCrsRecord { enum { BaseCrs = 1, CoordinateSystem, Projection, Name }; };
struct ProjectionRecord { enum { Type, Member }; };
struct KrovakRecord { enum { NorthOriented = 1 }; };
struct ParameterRecord { enum { Value, Unit }; };
// clang-format on

enum class ProjectionType {
    None,
    TransverseMercator,
    Lambert1Sp,
    Lambert2Sp,
    CassiniSoldner,
    PseudoMercator,
    HotineA,
    HotineB,
    ObliqueStereographic,
    Krovak,
    TransverseMercatorSouthOriented
};

struct FieldRange {
    int first;
    int count;
};

/// Where the member table of a projection has its parameters. Throws `LegacyTableError` for an unknown type.
FieldRange parameterFields(ProjectionType type);

/// Throws `LegacyTableError` unless everything that can be reached from `root` lies in the buffer.
void verify(const LegacyTable& root);

} // namespace crs::schema

/// A coordinate reference system, with its axes, datum and area of use.
///
/// These types are values that share one immutable PROJ object: cheap to copy, and safe to read from any thread.
/// A default-constructed value is empty and answers every question with an empty text, an empty list or NaN.
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MorvaneCRS {
public:
    class Area;
    class Axis;
    class Datum;
    class Database;    ///< crs/database.h
    class Operation;   ///< crs/operation.h
    class Transformer; ///< crs/transformer.h
    struct Legacy;
    struct Private;

    enum class Type : std::uint8_t {
        None,
        Geodetic,
        Geocentric,
        Geographic2D,
        Geographic3D,
        Projected,
        Vertical,
        Compound,
        Bound
    };

    enum class WKTConvention : std::uint8_t {
        Wkt1Gdal,
        Wkt1Esri,
        Wkt2_2015,
        Wkt2_2015Simplified,
        Wkt2_2019,
        Wkt2_2019Simplified
    };

    MorvaneCRS() = default;
    explicit MorvaneCRS(std::shared_ptr<const Private> data) : m_data(std::move(data)) {}

    /// The makers never throw: any failure gives an invalid CRS.
    static MorvaneCRS fromAuthorityCode(const QString& authority, const QString& code);
    /// WKT, PROJJSON, a PROJ string, "EPSG:4326", a URN or a name from the database.
    static MorvaneCRS fromUserInput(const QString& text);
    static MorvaneCRS makeCompound(const MorvaneCRS& horizontal, const MorvaneCRS& vertical);
    /// Heights measured from a surface that lies `metres` above the WGS 84 ellipsoid.
    static MorvaneCRS fromVerticalOffset(double metres);

    /// Adds a folder in which PROJ's database and grids are looked for; one that does not exist is ignored.
    /// Folders are searched in the order added, and the system's PROJ folder last.
    static void addSearchPath(const QString& folder);
    /// Reopens the database, so that grids added since are seen. Throws when there is no database.
    static void resetDatabase();

    bool isValid() const { return m_data != nullptr; }
    Type type() const;
    /// The type of what remains after stepping into first components and base CRSs.
    Type horizontalType() const;
    bool isGeographic() const;
    bool isProjected() const;

    /// The base of a bound CRS; any other CRS is its own base.
    MorvaneCRS baseCrs() const;
    /// The direct components of a compound CRS; any other valid CRS is its own only component.
    std::vector<MorvaneCRS> components() const;
    MorvaneCRS geodeticCrs() const;
    /// Empty for compound and bound CRSs, and for those that have only a datum ensemble.
    Datum datum() const;
    /// The axes of all single CRSs inside this one, in order.
    std::vector<Axis> axes() const;
    int axisCount() const;
    Area areaOfUse() const;
    /// The inverse of `fromVerticalOffset`.
    std::optional<double> verticalOffset() const;

    QString name() const;
    QString authority() const;
    QString code() const;
    /// Whether the two define the same system, whatever their names, identifiers and the order of a geographic
    /// system's axes; false where either is invalid.
    bool isEquivalentTo(const MorvaneCRS& other) const;
    /// Projects store `Wkt2_2019`, which can express every CRS. Throws when the convention cannot express this one.
    QString toWkt(WKTConvention convention = WKTConvention::Wkt2_2019) const;

    /// The codes this CRS was made from by `Legacy::toCrs`, or null.
    std::shared_ptr<Legacy> legacy() const;

    /// For this library's own sources.
    const Private* data() const { return m_data.get(); }

private:
    std::shared_ptr<const Private> m_data;
};

/// How older project files name their CRS: two EPSG codes in decimal, each empty when the file has none.
struct MorvaneCRS::Legacy {
    struct Private;

    QString crsCode;
    QString transformationCode; ///< From the CRS's datum to WGS 84. Empty takes the best one.

    /// The CRS bound to WGS 84 by that transformation. Invalid when either cannot be found; never throws.
    MorvaneCRS toCrs() const;
};

/// A geographic bounding box in degrees. East is less than west when it crosses the antimeridian.
class MorvaneCRS::Area {
public:
    class Builder; ///< crs/transformer.h
    struct Private;

    Area() = default;
    /// Empty when a bound is NaN.
    Area(double north, double south, double east, double west);

    bool isValid() const { return m_data != nullptr; }
    double north() const;
    double south() const;
    double east() const;
    double west() const;

    bool intersects(const Area& other) const;
    Area intersection(const Area& other) const;

private:
    std::shared_ptr<const Private> m_data;
};

class MorvaneCRS::Datum {
public:
    struct Private;

    Datum() = default;
    explicit Datum(std::shared_ptr<const Private> data) : m_data(std::move(data)) {}

    bool isValid() const { return m_data != nullptr; }
    QString name() const;

private:
    std::shared_ptr<const Private> m_data;
};

class MorvaneCRS::Axis {
public:
    struct Private;
    enum class Direction : std::uint8_t { Other, North, South, East, West, Up, Down };

    Axis() = default;
    explicit Axis(std::shared_ptr<const Private> data) : m_data(std::move(data)) {}

    /// True when `first` points north or south and `second` east or west, the reverse of the stored order.
    static bool isNorthFirst(const Axis& first, const Axis& second);

    bool isValid() const { return m_data != nullptr; }
    QString name() const;
    QString abbreviation() const;
    Direction direction() const;
    /// -1 for south, west and down, else +1.
    double sign() const;
    bool isAngular() const;
    /// Degrees per unit for an angular axis, metres per unit for a linear one.
    double unitFactor() const;
    /// Empty for a unit that has no known symbol.
    QString unitSymbol() const;

private:
    std::shared_ptr<const Private> m_data;
};

Q_DECLARE_METATYPE(MorvaneCRS)
Q_DECLARE_METATYPE(MorvaneCRS::WKTConvention)

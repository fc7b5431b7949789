/*
 * Reads PROJ's list of CRSs into plain entries and finds the UTM zones among them by name. Zones
 * whose names share the part before the zone form a group, and a group picks the zone that best
 * covers a given area, adding a vertical CRS if it holds one. Each pass over the zones reads the
 * whole list again.
 */
#include "crs/database.h"

#include "crs/proj/database_access.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

using Database = MorvaneCRS::Database;

namespace {

MorvaneCRS::Type typeOf(osgeo::proj::io::AuthorityFactory::ObjectType type) {
    using enum osgeo::proj::io::AuthorityFactory::ObjectType;
    using Type = MorvaneCRS::Type;
    switch (type) {
    case GEODETIC_CRS:
        return Type::Geodetic;
    case GEOCENTRIC_CRS:
        return Type::Geocentric;
    case GEOGRAPHIC_2D_CRS:
        return Type::Geographic2D;
    case GEOGRAPHIC_3D_CRS:
        return Type::Geographic3D;
    case PROJECTED_CRS:
        return Type::Projected;
    case VERTICAL_CRS:
        return Type::Vertical;
    case COMPOUND_CRS:
        return Type::Compound;
    default:
        return Type::None;
    }
}

/// Empty for an entry that is no UTM zone.
QString utmGroupOf(const Database::CrsEntry& entry) {
    // Cuts "WGS 84 / UTM zone 32N" down to "WGS 84", the key that all zones of one group share.
    static const QRegularExpression zoneSuffix("[[:space:]]*/[[:space:]]*UTM zone.*");
    if (entry.type() != MorvaneCRS::Type::Projected || entry.authority() != "EPSG" ||
        !entry.name().contains("UTM zone"))
        return {};
    return QString(entry.name()).remove(zoneSuffix);
}

// A size for comparing overlaps, not a true surface. Across the antimeridian, west 170 and east
// -170 give a width of -340, which becomes 20.
double squareDegrees(const MorvaneCRS::Area& area) {
    if (!area.isValid())
        return 0;
    const double width = area.east() - area.west();
    return std::abs(area.north() - area.south()) * (width < 0 ? width + 360 : width);
}

} // namespace

std::vector<Database::CrsEntry> Database::crsList() {
    const auto rows = crs::detail::DatabaseAccess().authorityFactory()->getCRSInfoList();
    std::vector<CrsEntry> entries;
    entries.reserve(rows.size());
    for (const auto& row : rows) {
        CrsEntry& entry = entries.emplace_back();
        entry.m_authority = QString::fromStdString(row.authName);
        entry.m_code = QString::fromStdString(row.code);
        entry.m_name = QString::fromStdString(row.name);
        entry.m_celestialBody = QString::fromStdString(row.celestialBodyName);
        entry.m_type = typeOf(row.type);
        entry.m_deprecated = row.deprecated;
        entry.m_areaName = QString::fromStdString(row.areaName);
        if (row.bbox_valid)
            entry.m_area = Area(row.north_lat_degree, row.south_lat_degree, row.east_lon_degree, row.west_lon_degree);
    }
    return entries;
}

// The entries live only as long as this loop, so a visitor must copy what it wants to keep.
void Database::forEachUtmZone(const std::function<void(const QString&, const CrsEntry&)>& visit) {
    for (const CrsEntry& entry : crsList())
        if (const QString group = utmGroupOf(entry); !group.isEmpty())
            visit(group, entry);
}

std::map<QString, Database::UtmZoneGroup> Database::utmZoneGroups() {
    std::map<QString, UtmZoneGroup> groups;
    // Indexing default-constructs a group. The constructor that takes a name calls this function
    // itself and would recurse without end.
    forEachUtmZone([&](const QString& group, const CrsEntry&) { groups[group].m_name = group; });
    return groups;
}

QString Database::utmGroupName(const QString& group) {
    return group.isEmpty() ? QString() : QCoreApplication::translate("CoordinateSystems", "utm_zone_group").arg(group);
}

Database::UtmZoneGroup::UtmZoneGroup(const QString& name, const MorvaneCRS& vertical) {
    // An unknown name leaves the group unnamed, and `crsFor` then gives an invalid CRS.
    if (utmZoneGroups().contains(name))
        m_name = name;
    setVertical(vertical);
}

// The base is used only for the test, so a bound vertical CRS is stored with its transformation.
// Any other type clears the vertical part.
void Database::UtmZoneGroup::setVertical(const MorvaneCRS& vertical) {
    *m_vertical = vertical.baseCrs().type() == Type::Vertical ? vertical : MorvaneCRS();
}

MorvaneCRS Database::UtmZoneGroup::crsFor(const Area& area) const {
    if (m_name.isEmpty())
        return {};
    CrsEntry best;
    double bestOverlap = 0;
    forEachUtmZone([&](const QString& group, const CrsEntry& zone) {
        if (group != m_name || !area.intersects(zone.areaOfUse()))
            return;
        // With zones from 6 to 12 and 12 to 18 degrees east, an area from 10 to 13 overlaps them
        // by 2 and 1 degrees of width, so the first wins. On a tie the zone listed earlier stays.
        if (const double overlap = squareDegrees(area.intersection(zone.areaOfUse())); overlap > bestOverlap) {
            best = zone;
            bestOverlap = overlap;
        }
    });
    // Reached too when the area has no width or no height, since its overlaps then measure 0.
    if (bestOverlap == 0)
        return {};
    return m_vertical->isValid() ? makeCompound(best.crs(), *m_vertical) : best.crs();
}

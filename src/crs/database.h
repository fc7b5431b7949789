/// Listings of the CRSs in PROJ's database. Each reads the whole database, which takes about 0.1 s, and throws when
/// there is none.
#pragma once

#include "crs/crs.h"

#include <functional>
#include <map>

class MorvaneCRS::Database {
public:
    /// One row of the database; the CRS itself is built only on request.
    class CrsEntry {
    public:
        const QString& authority() const { return m_authority; }
        const QString& code() const { return m_code; }
        const QString& name() const { return m_name; }
        const QString& celestialBody() const { return m_celestialBody; }
        Type type() const { return m_type; }
        bool isDeprecated() const { return m_deprecated; }
        const Area& areaOfUse() const { return m_area; }
        /// Where the CRS is meant for, as the database words it: "USA - Alabama - SPCS - E".
        const QString& areaName() const { return m_areaName; }
        MorvaneCRS crs() const { return fromAuthorityCode(m_authority, m_code); }

    private:
        friend class Database;

        QString m_authority;
        QString m_code;
        QString m_name;
        QString m_celestialBody;
        Type m_type = Type::None;
        bool m_deprecated = false;
        Area m_area;
        QString m_areaName;
    };

    /// The UTM zones of one geodetic base, such as "WGS 84", of which one is picked once the data's area is known.
    /// Copies share the vertical CRS.
    class UtmZoneGroup {
    public:
        UtmZoneGroup() = default;
        /// The name stays empty when there is no such group.
        explicit UtmZoneGroup(const QString& name, const MorvaneCRS& vertical = {});

        const QString& name() const { return m_name; }
        MorvaneCRS vertical() const { return *m_vertical; }
        /// Anything but a vertical CRS, bound or not, clears it.
        void setVertical(const MorvaneCRS& vertical);
        /// The zone that covers most of `area`, with the vertical CRS when there is one. Invalid when none overlaps.
        MorvaneCRS crsFor(const Area& area) const;

    private:
        friend class Database;

        QString m_name;
        std::shared_ptr<MorvaneCRS> m_vertical = std::make_shared<MorvaneCRS>();
    };

    static std::vector<CrsEntry> crsList();
    static void forEachUtmZone(const std::function<void(const QString& group, const CrsEntry& zone)>& visit);
    static std::map<QString, UtmZoneGroup> utmZoneGroups();
    /// The name under which a group is shown.
    static QString utmGroupName(const QString& group);
};

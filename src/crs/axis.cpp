#include "crs/crs.h"

#include "crs/proj/objects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

using Direction = MorvaneCRS::Axis::Direction;
using proj::common::UnitOfMeasure;

struct DirectionNames {
    Direction direction;
    const char* projText;
    const char* letter;
};

constexpr DirectionNames kDirections[] = {
    {Direction::North, "north", "N"}, {Direction::South, "south", "S"}, {Direction::East, "east", "E"},
    {Direction::West, "west", "W"},   {Direction::Up, "up", "H"},       {Direction::Down, "down", "D"},
};

struct KnownUnit {
    const char* symbol;
    double toSi; ///< Radians or metres per unit.
};

constexpr KnownUnit kAngularUnits[] = {
    {"rad", 1.0},                     // radian
    {"msec", 4.8481368110953594e-09}, // milliarc-second
    {"deg", 0.017453292519943295},    // degree
    {"min", 0.0002908882086657216},   // arc-minute
    {"sec", 4.84813681109536e-06},    // arc-second
    {"gr", 0.015707963267948967},     // grad
    {"µrad", 1e-06},                  // microradian
    {"c", 0.00015707963267948965},    // centesimal minute
    {"cc", 1.5707963267948967e-06},   // centesimal second
    {"mil", 0.0009817477042468104},   // mil_6400
};

constexpr KnownUnit kLinearUnits[] = {
    {"m", 1.0},                        // metre
    {"mm", 0.001},                     // millimetre
    {"cm", 0.01},                      // centimetre
    {"ft", 0.3048},                    // foot
    {"ftUS", 0.30480060960121924},     // US survey foot
    {"ftCla", 0.3047972654},           // Clarke's foot
    {"ftm", 1.8288},                   // fathom
    {"nmi", 1852.0},                   // nautical mile
    {"GLM", 1.0000135965},             // German legal metre
    {"chUS", 20.11684023368047},       // US survey chain
    {"lkUS", 0.2011684023368047},      // US survey link
    {"miUS", 1609.3472186944375},      // US survey mile
    {"km", 1000.0},                    // kilometre
    {"ydCla", 0.9143917962},           // Clarke's yard
    {"chCla", 20.1166195164},          // Clarke's chain
    {"lkCla", 0.201166195164},         // Clarke's link
    {"ydSe", 0.9143984146160287},      // British yard (Sears 1922)
    {"ftSe", 0.3047994715386762},      // British foot (Sears 1922)
    {"chSe", 20.116765121552632},      // British chain (Sears 1922)
    {"lkSe", 0.2011676512155263},      // British link (Sears 1922)
    {"ydBnA", 0.9143992},              // British yard (Benoit 1895 A)
    {"ftBnA", 0.3047997333333333},     // British foot (Benoit 1895 A)
    {"chBnA", 20.1167824},             // British chain (Benoit 1895 A)
    {"lkBnA", 0.201167824},            // British link (Benoit 1895 A)
    {"ydBnB", 0.9143992042898124},     // British yard (Benoit 1895 B)
    {"ftBnB", 0.30479973476327077},    // British foot (Benoit 1895 B)
    {"chBnB", 20.116782494375872},     // British chain (Benoit 1895 B)
    {"lkBnB", 0.2011678249437587},     // British link (Benoit 1895 B)
    {"ftBr(65)", 0.30480083333333335}, // British foot (1865)
    {"ftInd", 0.30479951024814694},    // Indian foot
    {"ftInd(37)", 0.30479841},         // Indian foot (1937)
    {"ftInd(62)", 0.3047996},          // Indian foot (1962)
    {"ftInd(75)", 0.3047995},          // Indian foot (1975)
    {"ydInd", 0.9143985307444408},     // Indian yard
    {"ydInd(37)", 0.91439523},         // Indian yard (1937)
    {"ydInd(62)", 0.9143988},          // Indian yard (1962)
    {"ydInd(75)", 0.9143985},          // Indian yard (1975)
    {"miSta", 1609.344},               // Statute mile
    {"ftGC", 0.3047997101815088},      // Gold Coast foot
    {"ftBr(36)", 0.3048007491},        // British foot (1936)
    {"yd", 0.9144},                    // yard
    {"ch", 20.1168},                   // chain
    {"lk", 0.201168},                  // link
    {"ydSe(T)", 0.914398},             // British yard (Sears 1922 truncated)
    {"ftSe(T)", 0.30479933333333337},  // British foot (Sears 1922 truncated)
    {"chSe(T)", 20.116756},            // British chain (Sears 1922 truncated)
    {"lkSe(T)", 0.20116756},           // British link (Sears 1922 truncated)
};

QString symbolOf(double toSi, std::span<const KnownUnit> units) {
    constexpr double kOnePartIn = 1e12;
    for (const KnownUnit& unit : units)
        if (std::min(unit.toSi, std::abs(toSi)) >= std::abs(unit.toSi - toSi) * kOnePartIn)
            return QString::fromUtf8(unit.symbol);
    return {};
}

DirectionNames directionNames(const proj::cs::CoordinateSystemAxis& axis) {
    for (const DirectionNames& names : kDirections)
        if (axis.direction().toString() == names.projText)
            return names;
    return {Direction::Other, "", ""};
}

QString capitalised(const std::string& text) {
    const QString result = QString::fromStdString(text);
    return result.left(1).toUpper() + result.mid(1);
}

} // namespace

bool MorvaneCRS::Axis::isNorthFirst(const Axis& first, const Axis& second) {
    return (first.direction() == Direction::North || first.direction() == Direction::South) &&
           (second.direction() == Direction::East || second.direction() == Direction::West);
}

QString MorvaneCRS::Axis::name() const {
    if (!m_data)
        return {};
    const auto& axis = *m_data->object;
    return capitalised(axis.nameStr().empty() ? axis.direction().toString() : axis.nameStr());
}

QString MorvaneCRS::Axis::abbreviation() const {
    if (!m_data)
        return {};
    const auto& axis = *m_data->object;
    return capitalised(axis.abbreviation().empty() ? directionNames(axis).letter : axis.abbreviation());
}

Direction MorvaneCRS::Axis::direction() const {
    return m_data ? directionNames(*m_data->object).direction : Direction::Other;
}

double MorvaneCRS::Axis::sign() const {
    const Direction towards = direction();
    return towards == Direction::South || towards == Direction::West || towards == Direction::Down ? -1 : 1;
}

bool MorvaneCRS::Axis::isAngular() const {
    return m_data && m_data->object->unit().type() == UnitOfMeasure::Type::ANGULAR;
}

double MorvaneCRS::Axis::unitFactor() const {
    if (!m_data)
        return std::numeric_limits<double>::quiet_NaN();
    const double toSi = m_data->object->unit().conversionToSI();
    return isAngular() ? toSi / UnitOfMeasure::DEGREE.conversionToSI() : toSi;
}

QString MorvaneCRS::Axis::unitSymbol() const {
    if (!m_data)
        return {};
    const UnitOfMeasure& unit = m_data->object->unit();
    if (isAngular())
        return symbolOf(unit.conversionToSI(), kAngularUnits);
    return unit.type() == UnitOfMeasure::Type::LINEAR ? symbolOf(unit.conversionToSI(), kLinearUnits) : QString();
}

/*
 * Turns stored x, y and z into the numbers, names and units a user sees, and back. A handler is
 * built from one unit or from a CRS, whose axes are copied into plain structs, so later
 * conversions need no CRS. A single swapped flag decides whether an axis reads x or y, and the
 * conversions that take an id dispatch to those for one axis.
 */
#include "crs/cs_handler.h"

#include "crs/crs.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

[[noreturn]] void throwInvalidAxis() {
    throw std::logic_error("Invalid axis id");
}

/// The database's English names of the axes that users meet, and their keys in the context "CoordinateAxes".
constexpr std::pair<const char*, const char*> kAxisNames[] = {
    {"Easting", QT_TRANSLATE_NOOP("CoordinateAxes", "easting")},
    {"Northing", QT_TRANSLATE_NOOP("CoordinateAxes", "northing")},
    {"Westing", QT_TRANSLATE_NOOP("CoordinateAxes", "westing")},
    {"Southing", QT_TRANSLATE_NOOP("CoordinateAxes", "southing")},
    {"Ellipsoidal height", QT_TRANSLATE_NOOP("CoordinateAxes", "ellipsoidal_height")},
    {"Gravity-related height", QT_TRANSLATE_NOOP("CoordinateAxes", "gravity_related_height")},
    {"Geodetic latitude", QT_TRANSLATE_NOOP("CoordinateAxes", "geodetic_latitude")},
    {"Geodetic longitude", QT_TRANSLATE_NOOP("CoordinateAxes", "geodetic_longitude")},
};

/// In the interface's language where it has the name; as the database writes it otherwise.
QString shownAxisName(const QString& name) {
    // The whole name must match, apart from case; a longer name that merely contains "Easting"
    // comes back as it was.
    for (const auto& [english, key] : kAxisNames)
        if (name.compare(QLatin1String(english), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("CoordinateAxes", key);
    return name;
}

CsHandler::Axis displayedAxis(const MorvaneCRS::Axis& axis) {
    CsHandler::Axis displayed = CsHandler::makeAxis(shownAxisName(axis.name()), axis.abbreviation(), axis.unitSymbol(),
                                                    axis.unitFactor(), axis.sign());
    displayed.angular = axis.isAngular();
    return displayed;
}

// Serves a CRS without a third axis. Degrees cannot measure a height, so a geographic system gets
// metres, while a projected one in feet of 0.3048 m shows heights in those feet too.
CsHandler::Axis heightAxisBeside(const MorvaneCRS::Axis& horizontal) {
    const bool inMetres = horizontal.isAngular();
    return CsHandler::makeAxis(shownAxisName("Ellipsoidal height"), "H", inMetres ? "m" : horizontal.unitSymbol(),
                               inMetres ? 1 : horizontal.unitFactor(), 1);
}

/// GeoTIFF's keys hold codes below 32767, which stands for a system of the file's own.
std::optional<int> projectedEpsgCodeOf(const MorvaneCRS& crs) {
    constexpr int kUserDefined = 32767;
    // A bound wrapper would hide the compound or projected type beneath it. The first component of
    // a compound can be bound as well, hence the second unwrapping below.
    MorvaneCRS horizontal = crs.baseCrs();
    if (horizontal.type() == MorvaneCRS::Type::Compound)
        horizontal = horizontal.components().front().baseCrs();
    if (horizontal.type() != MorvaneCRS::Type::Projected || horizontal.authority() != QLatin1String("EPSG"))
        return {};
    bool isNumber = false;
    const int code = horizontal.code().toInt(&isNumber);
    if (!isNumber || code <= 0 || code >= kUserDefined)
        return {};
    return code;
}

} // namespace

CsHandler::CsHandler(const std::array<Axis, 3>& axes, bool swapped, std::optional<int> projectedEpsgCode, bool local)
    : m_axes(axes), m_swapped(swapped), m_projectedEpsgCode(projectedEpsgCode), m_local(local) {}

// A QObject cannot be copied, so this delegates to the private constructor, which starts a new
// one; signal connections stay with the source.
CsHandler::CsHandler(const CsHandler& other)
    : CsHandler(other.m_axes, other.m_swapped, other.m_projectedEpsgCode, other.m_local) {}

CsHandler::Axis CsHandler::makeAxis(const QString& name, const QString& abbreviation, const QString& unitSymbol,
                                    double unitFactor, double sign) {
    // "Easting" with "E" gives "Easting E"; `fromUnit` passes the same text twice, and its label
    // stays "X".
    const QString label = name == abbreviation ? name : QStringLiteral("%1 %2").arg(name, abbreviation);
    return {label, name, abbreviation, unitSymbol, unitFactor, sign, false};
}

CsHandler CsHandler::fromUnit(const QString& unitSymbol, double unitFactor) {
    const auto axis = [&](const char* name) { return makeAxis(name, name, unitSymbol, unitFactor, 1); };
    return {{axis("X"), axis("Y"), axis("Z")}, false, {}, true};
}

CsHandler CsHandler::fromCrs(const MorvaneCRS& crs, const CsHandler& fallback) {
    const std::vector<MorvaneCRS::Axis> axes = crs.axes();
    if (axes.size() < 2)
        return fallback;
    const Axis height = axes.size() > 2 ? displayedAxis(axes[2]) : heightAxisBeside(axes[0]);
    // The flag must come from the same two axes, in the same order, as the array, because it tells
    // which stored coordinate each of them shows.
    return {{displayedAxis(axes[0]), displayedAxis(axes[1]), height},
            MorvaneCRS::Axis::isNorthFirst(axes[0], axes[1]),
            projectedEpsgCodeOf(crs)};
}

const CsHandler& CsHandler::metric() {
    static const CsHandler handler = fromUnit("m", 1);
    return handler;
}

std::shared_ptr<CsHandler> CsHandler::makeShared() const {
    return std::make_shared<CsHandler>(*this);
}

CsHandler CsHandler::normalized() const {
    std::array<Axis, 3> axes = m_axes;
    for (Axis& axis : axes)
        axis.sign = 1;
    // Each unit travels with its axis, so northing and easting become easting and northing, and
    // the result needs no swapped flag.
    if (m_swapped)
        std::swap(axes[0], axes[1]);
    return {axes, false, m_projectedEpsgCode, m_local};
}

void CsHandler::swap(CsHandler& other) {
    std::swap(m_axes, other.m_axes);
    std::swap(m_swapped, other.m_swapped);
    std::swap(m_projectedEpsgCode, other.m_projectedEpsgCode);
    std::swap(m_local, other.m_local);
    // Emitted once all four members are exchanged, so a directly connected slot reads a consistent
    // handler. The other handler emits nothing.
    Q_EMIT changed();
}

const CsHandler::Axis& CsHandler::axis(int id) const {
    if (id < 1 || id > 3)
        throwInvalidAxis();
    return m_axes[id - 1];
}

double CsHandler::toAxis(int id, double x, double y, double z) const {
    switch (id) {
    case 1:
        return toAxis1(x, y);
    case 2:
        return toAxis2(x, y);
    case 3:
        return toAxis3(x, y, z);
    }
    throwInvalidAxis();
}

void CsHandler::fromAxis(int id, double value, double& x, double& y, double& z) const {
    switch (id) {
    case 1:
        return fromAxis1(value, x, y);
    case 2:
        return fromAxis2(value, x, y);
    case 3:
        return fromAxis3(value, x, y, z);
    }
    throwInvalidAxis();
}

void CsHandler::fromAxes(double& first, double& second, double& third) const {
    // The arguments are both input and output. With swapped axes in metres, 5 and 3 must become x
    // 3 and y 5; without this copy, writing 5 as y would destroy the 3 before it is read.
    const std::array displayed = {first, second, third};
    fromAxis1(displayed[0], first, second);
    fromAxis2(displayed[1], first, second);
    fromAxis3(displayed[2], first, second, third);
}

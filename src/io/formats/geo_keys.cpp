/*
 * Works out in which units a file's coordinates are, from its GeoTIFF keys or from the definition
 * of a coordinate system. `GeoKeys` splits the directory into entries once, and its lookups give
 * nothing for a key that is absent or points outside its array. `units` goes from the most direct
 * statement to the least: a unit's code, its size, then the system named by an EPSG code. What
 * stays undeclared is filled in later by `DeclaredUnits::over`, from the project's own units. Unit
 * sizes come from PROJ's database, read once for each kind.
 */
#include "io/formats/geo_keys.h"

#include "crs/crs.h"

#include <geokeys.h>
#include <geovalues.h>
#include <proj.h>

#include <algorithm>
#include <memory>
#include <numbers>

namespace io {
namespace {

/// Where a key's value lies: in the entry itself, or in one of the two arrays beside the directory.
constexpr std::uint16_t kInEntry = 0;
constexpr std::uint16_t kInDirectory = 34735;
constexpr std::uint16_t kInDoubles = 34736;
constexpr std::size_t kDirectoryHead = 4;
constexpr std::size_t kEntryShorts = 4;
/// Relative: sizes that differ by less are taken for the same unit.
constexpr double kSameSize = 1e-12;

// Also used for angular units, where `metres` holds radians.
struct LengthUnit {
    int code;
    double metres;
};

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

/// Of the `category` of PROJ's database, "linear" or "angular", with their sizes in metres or radians, in the order of
/// their codes.
std::vector<LengthUnit> unitsInDatabase(const char* category) {
    const std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> context(proj_context_create(),
                                                                               proj_context_destroy);
    int count = 0;
    // The `false` leaves out deprecated units, so their codes count as unknown.
    PROJ_UNIT_INFO** list = proj_get_units_from_database(context.get(), "EPSG", category, false, &count);
    std::vector<LengthUnit> units;
    // Codes and sizes are copied out, as the list is destroyed right after.
    for (int i = 0; i < count; ++i)
        units.push_back({std::atoi(list[i]->code), list[i]->conv_factor});
    proj_unit_list_destroy(list);
    // The order matters to `linearUnitCode`, which takes the first unit of a matching size and so
    // the one with the lowest code.
    std::ranges::sort(units, {}, &LengthUnit::code);
    return units;
}

const std::vector<LengthUnit>& lengthUnits() {
    static const auto units = unitsInDatabase("linear");
    return units;
}

/// Degrees in the EPSG angular unit of this code; none for an unknown one.
std::optional<double> angularUnitFactor(int code) {
    // Filled on the first call and shared by all later ones; the language makes this safe between
    // threads.
    static const auto units = unitsInDatabase("angular");
    const auto unit = std::ranges::find(units, code, &LengthUnit::code);
    // The database gives radians: a grad of about 0.015708 becomes 0.9 degrees.
    return unit == units.end() ? std::nullopt : std::optional(unit->metres * kDegreesPerRadian);
}

// Neither 0 nor the "user defined" value names an entry of the EPSG database.
bool isCode(std::optional<std::uint16_t> value) {
    return value && *value != 0 && *value != KvUserDefined;
}

/// Of one axis of `crs`, when that is linear.
std::optional<double> linearFactorOf(const MorvaneCRS& crs, int axis = 0) {
    const std::vector<MorvaneCRS::Axis> axes = crs.axes();
    // Written as a negated comparison so that a NaN factor is refused along with 0 and negative
    // ones.
    if (int(axes.size()) <= axis || axes[axis].isAngular() || !(axes[axis].unitFactor() > 0))
        return {};
    return axes[axis].unitFactor();
}

/// Of the first axis of a geographic `crs`, in degrees; degrees where it names no angular unit.
double angularFactorOf(const MorvaneCRS& crs) {
    const std::vector<MorvaneCRS::Axis> axes = crs.axes();
    return !axes.empty() && axes[0].isAngular() && axes[0].unitFactor() > 0 ? axes[0].unitFactor() : 1;
}

// Goes through the parts of a compound system, so that a projected part gives the horizontal unit
// and a vertical part the heights. Fields for which no part speaks stay empty.
DeclaredUnits unitsOf(const MorvaneCRS& crs) {
    DeclaredUnits units;
    for (const MorvaneCRS& component : crs.baseCrs().components()) {
        const MorvaneCRS single = component.baseCrs();
        const bool geographic =
            single.type() == MorvaneCRS::Type::Geographic2D || single.type() == MorvaneCRS::Type::Geographic3D;
        if (single.type() == MorvaneCRS::Type::Vertical) {
            units.vertical = linearFactorOf(single);
        } else if (single.type() == MorvaneCRS::Type::Projected || geographic) {
            if (geographic)
                units.angular = angularFactorOf(single);
            else
                units.horizontal = linearFactorOf(single);
            // A system with three axes brings its own height unit, which may differ from that of
            // the first two.
            if (single.axisCount() > 2)
                units.vertical = linearFactorOf(single, 2);
        }
    }
    return units;
}

DeclaredUnits unitsOfEpsgCode(std::optional<std::uint16_t> code) {
    return isCode(code) ? unitsOf(MorvaneCRS::fromAuthorityCode("EPSG", QString::number(*code))) : DeclaredUnits();
}

} // namespace

// Replaces the project's factors by the declared ones. Heights take the vertical unit, else the
// horizontal one, else metres beside angles, else the project's. With only a horizontal unit of
// 0.3048, all three factors are 0.3048; with only angles in degrees, x and y get 1 and z gets 1
// metre.
FileUnits DeclaredUnits::over(const FileUnits& project) const {
    checkPlaceableIn(project);
    Eigen::Vector3d factors = project.factors();
    const std::optional<double> across = angular ? angular : horizontal;
    if (across)
        factors.head<2>().setConstant(*across);
    if (const std::optional<double> heights = vertical ? vertical : horizontal)
        factors.z() = *heights;
    else if (angular)
        factors.z() = 1;
    return FileUnits(factors, project.isAngular());
}

void DeclaredUnits::checkPlaceableIn(const FileUnits& project) const {
    if (angular && !project.isAngular())
        throw FileError(kAnglesNotLengths, "Longitudes and latitudes in a project of lengths");
}

GeoKeys::GeoKeys(std::span<const std::uint16_t> directory, std::span<const double> doubles)
    : m_directory(directory.begin(), directory.end()), m_doubles(doubles.begin(), doubles.end()) {
    if (m_directory.size() < kDirectoryHead)
        return;
    // The head states the number of entries, but no more are read than fit: 14 shorts hold (14 -
    // 4) / 4 = 2, even if the head says 5.
    const std::size_t count =
        std::min<std::size_t>(m_directory[3], (m_directory.size() - kDirectoryHead) / kEntryShorts);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t* entry = &m_directory[kDirectoryHead + i * kEntryShorts];
        m_entries.push_back({entry[0], entry[1], entry[2], entry[3]});
    }
}

const GeoKeys::Entry* GeoKeys::find(std::uint16_t key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    // An entry without values is treated as absent. Of several entries for one key, the first
    // counts.
    return entry == m_entries.end() || entry->count == 0 ? nullptr : &*entry;
}

std::optional<std::uint16_t> GeoKeys::shortValue(std::uint16_t key) const {
    const Entry* entry = find(key);
    if (entry && entry->location == kInEntry)
        return entry->value;
    // The value is here an index into the whole directory, counted from its head, and has to lie
    // inside it.
    if (entry && entry->location == kInDirectory && entry->value < m_directory.size())
        return m_directory[entry->value];
    return {};
}

std::optional<double> GeoKeys::doubleValue(std::uint16_t key) const {
    const Entry* entry = find(key);
    if (!entry || entry->location != kInDoubles || entry->value >= m_doubles.size())
        return {};
    return m_doubles[entry->value];
}

DeclaredUnits GeoKeys::units() const {
    DeclaredUnits units;
    // An absent key compares unequal, so a file that does not state its model type gets no angular
    // unit.
    if (shortValue(GTModelTypeGeoKey) == ModelTypeGeographic)
        units.angular = angularUnits();
    const auto unitKey = shortValue(ProjLinearUnitsGeoKey);
    const auto unitSize = doubleValue(ProjLinearUnitSizeGeoKey);
    // The size is consulted only when no usable code is given. A code that the database does not
    // know leaves the unit empty for the fallbacks below.
    if (isCode(unitKey))
        units.horizontal = linearUnitFactor(*unitKey);
    else if (unitSize && *unitSize > 0 && std::isfinite(*unitSize))
        units.horizontal = unitSize;
    if (!units.horizontal)
        units.horizontal = unitsOfEpsgCode(shortValue(ProjectedCSTypeGeoKey)).horizontal;
    // A unit key whose unit is unknown, in a file that names no system, leaves the coordinates as they are.
    if (!units.horizontal && unitKey)
        units.horizontal = 1;

    // No size key is read for heights. Where neither the unit nor the vertical system helps, the
    // field stays empty and `over` decides.
    if (const auto verticalKey = shortValue(VerticalUnitsGeoKey); isCode(verticalKey))
        units.vertical = linearUnitFactor(*verticalKey);
    if (!units.vertical)
        units.vertical = unitsOfEpsgCode(shortValue(VerticalCSTypeGeoKey)).vertical;
    return units;
}

// Tries the unit's code, then its size in radians, then the geographic system, and ends with plain
// degrees. An unknown unit code does not end the search but falls through to the next source.
double GeoKeys::angularUnits() const {
    if (const auto code = shortValue(GeogAngularUnitsGeoKey); isCode(code))
        if (const auto factor = angularUnitFactor(*code))
            return *factor;
    if (const auto size = doubleValue(GeogAngularUnitSizeGeoKey); size && *size > 0 && std::isfinite(*size))
        return *size * kDegreesPerRadian;
    if (const auto code = shortValue(GeographicTypeGeoKey); isCode(code))
        return angularFactorOf(MorvaneCRS::fromAuthorityCode("EPSG", QString::number(*code)));
    return 1;
}

DeclaredUnits unitsOfCrs(const QString& definition) {
    const MorvaneCRS crs = MorvaneCRS::fromUserInput(definition);
    return crs.isValid() ? unitsOf(crs) : DeclaredUnits();
}

std::optional<double> linearUnitFactor(int code) {
    const auto unit = std::ranges::find(lengthUnits(), code, &LengthUnit::code);
    return unit == lengthUnits().end() ? std::nullopt : std::optional(unit->metres);
}

// The tolerance is relative to `metres` and tight enough to tell the foot, 0.3048, from the US
// survey foot, about 0.3048006. Zero, negative and NaN sizes match nothing.
std::optional<int> linearUnitCode(double metres) {
    const auto unit = std::ranges::find_if(
        lengthUnits(), [&](const LengthUnit& known) { return std::abs(known.metres - metres) <= kSameSize * metres; });
    return unit == lengthUnits().end() ? std::nullopt : std::optional(unit->code);
}

} // namespace io

/*
 * Converts length units within their metric or imperial family and splits decimal degrees into
 * whole degrees, minutes and seconds. A unit's family is found from the start of its symbol, and
 * whatever follows that prefix is carried over to the new symbol.
 */
#include "crs/units.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

struct FamilyUnit {
    std::string_view symbol;
    double factor = 1;

    QString text() const { return QString::fromLatin1(symbol.data(), static_cast<int>(symbol.size())); }
};

/// In the order of `MetricUnit`, in metres.
constexpr FamilyUnit kMetricUnits[] = {{"km", 1000}, {"m", 1}, {"cm", 0.01}, {"mm", 0.001}};
/// In the order of `ImperialUnit`, in feet.
constexpr FamilyUnit kImperialUnits[] = {{"mi", 5280}, {"yd", 3},    {"ft", 1},  {"in", 1.0 / 12},      {"ch", 66},
                                         {"lk", 0.66}, {"rd", 16.5}, {"ftm", 6}, {"nmi", 1852 / 0.3048}};

/// Has an empty symbol when `symbol` starts with none of the family.
FamilyUnit longestPrefix(const QString& symbol, std::span<const FamilyUnit> family) {
    FamilyUnit longest;
    // The longest match must win, since "ftm" also starts with "ft".
    for (const FamilyUnit& unit : family)
        if (unit.symbol.size() > longest.symbol.size() && symbol.startsWith(unit.text()))
            longest = unit;
    return longest;
}

const FamilyUnit& unitAt(std::span<const FamilyUnit> family, std::size_t index) {
    if (index >= family.size())
        throw std::out_of_range("invalid map<K, T> key");
    return family[index];
}

} // namespace

UnitSpecification convertUnitSymbol(const UnitSpecification& unit, MetricUnit metric, ImperialUnit imperial,
                                    double* targetFactor) {
    const FamilyUnit metricPrefix = longestPrefix(unit.symbol, kMetricUnits);
    const FamilyUnit imperialPrefix = longestPrefix(unit.symbol, kImperialUnits);
    // Symbols can match both families: "mi" starts with the metric "m" but matches the longer
    // imperial "mi", so it is imperial. Equal lengths occur only when neither family matches.
    const bool isMetric = metricPrefix.symbol.size() > imperialPrefix.symbol.size();
    const FamilyUnit& found = isMetric ? metricPrefix : imperialPrefix;
    // On this path `targetFactor` is left untouched.
    if (found.symbol.empty())
        return unit;

    // Only the argument for the family that was found is checked; an invalid value for the other
    // goes unnoticed.
    const FamilyUnit& target = isMetric ? unitAt(kMetricUnits, static_cast<std::size_t>(metric))
                                        : unitAt(kImperialUnits, static_cast<std::size_t>(imperial));
    if (targetFactor)
        *targetFactor = target.factor;
    // Scaling the unit's own factor keeps its variant of the foot: "ftUS" at 0.3048006096 becomes
    // "ydUS" at 0.3048006096 / 1 * 3 = 0.9144018288.
    return {target.text() + unit.symbol.mid(found.text().size()), unit.factor / found.factor * target.factor};
}

DegreesMinutesSeconds toDegreesMinutesSeconds(double decimalDegrees) {
    // The cast cuts towards zero: -10.5 gives -10 degrees and, from the absolute rest of 0.5, 30
    // minutes.
    const int degrees = static_cast<int>(decimalDegrees);
    const double fraction = std::abs(decimalDegrees - degrees);
    const int minutes = static_cast<int>(fraction * 60);
    // Rounding can leave the rest a hair below the whole minutes, and the clamp keeps the seconds
    // from turning negative.
    return {std::max(0.0, (fraction - minutes / 60.0) * 3600), minutes, degrees};
}

#pragma once

#include "io/formats/format_kit.h"

#include <cmath>
#include <optional>

namespace LandXml {

/// The one unit in which a document has all three coordinates.
struct LinearUnit {
    const char* name;
    double metres;

    bool isMetric() const { return metres == 1; }
};

/// What a project's documents are written in: its own unit where that is one of the two feet, and otherwise metres.
inline LinearUnit linearUnitFor(const io::FileUnits& units) {
    constexpr double kTolerance = 1e-12;
    for (const LinearUnit foot : {LinearUnit{"foot", 0.3048}, LinearUnit{"USSurveyFoot", 1200.0 / 3937}})
        if (std::abs(units.lengthFactor() - foot.metres) < kTolerance)
            return foot;
    return {"meter", 1};
}

/// The unit that a document's `linearUnit` names; none for a name that LandXML does not have.
inline std::optional<LinearUnit> linearUnitNamed(const QString& name) {
    static constexpr LinearUnit kUnits[] = {
        {"millimeter", 0.001},           {"centimeter", 0.01}, {"meter", 1},      {"kilometer", 1000}, {"foot", 0.3048},
        {"USSurveyFoot", 1200.0 / 3937}, {"inch", 0.0254},     {"mile", 1609.344}};
    for (const LinearUnit& unit : kUnits)
        if (name == QLatin1String(unit.name))
            return unit;
    return {};
}

} // namespace LandXml

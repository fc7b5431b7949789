#pragma once

#include "io/formats/format_kit.h"

#include <cmath>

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

} // namespace LandXml

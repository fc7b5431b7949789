/// How far the adjusted scene puts the ground control points from where they were surveyed, over all points of a kind.
#pragma once

#include "orientation/georeferencing/gcp_records.h"

/// Root mean squares, in project units: plan of the horizontal distance, height of the vertical one, total of both.
struct ResidualRms {
    std::size_t count = 0;
    double plan = 0;
    double height = 0;
    double total = 0;
};

struct GcpResidualSummary {
    ResidualRms gcps;       ///< The points that the adjustment used.
    ResidualRms validation; ///< The points that only check it.
};

/// A residual is the surveyed position minus the estimated one. Points without a finite estimate are left out.
GcpResidualSummary summarizeResiduals(const GcpPriors& priors, const GcpRecords& estimates);

/// The decimals with which a residual's length and the accuracy it is compared with are shown side by side, both in
/// the units shown: `fewest`, or as many more as it takes for a residual longer than its accuracy to read longer (at
/// most six).
int residualDecimals(double residual, double accuracy, int fewest);

/// Finds the observations of a ground control point whose rays miss the point on which the others agree.
#pragma once

#include "orientation/georeferencing/gcp_records.h"

/// By GCP id, the ascending ids of the views. A GCP without outliers has no entry.
using OutlierObservations = Bundle::ById<std::vector<std::uint64_t>>;

/// Judges the usable observations of each GCP that has at least two. When no ray passes within 0.3 degrees of any point
/// that two of them give, all are outliers. The result is the same on every run.
OutlierObservations findOutlierObservations(const Bundle& bundle, const GcpRecords& records);

/// Disables those observations, says so on standard output, and triangulates their GCPs again.
void disableObservations(const Bundle& bundle, const GcpPriors& priors, const OutlierObservations& outliers,
                         GcpRecords& records);

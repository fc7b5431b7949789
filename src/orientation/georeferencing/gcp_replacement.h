/// A new list of ground control points as it replaces the old one. A point of the same name stays the same point: it
/// keeps its role (GCP or validation point), its kind of target and its marks, and takes its new coordinates.
#pragma once

#include "orientation/georeferencing/gcp_records.h"

#include <QStringList>

struct GcpReplacement {
    /// By new id, from 0.
    std::vector<BundleGroundControlPointPrior> points;
    /// New id to the old id of the point of the same name.
    std::map<std::uint64_t, std::uint64_t> oldIds;
    /// The old points that the new list lacks, and how many marks they had: observations that the program did not
    /// merely predict.
    QStringList removed;
    std::size_t removedMarks = 0;

    bool keeps(std::uint64_t newId) const { return oldIds.contains(newId); }
};

/// Of several old points of one name the first is meant; of several new ones only the first keeps the old one's marks.
GcpReplacement replaceGcps(const GcpPriors& old, const GcpRecords& observations,
                           std::vector<BundleGroundControlPointPrior> imported);

/// The records of the points that are kept, under their new ids.
GcpRecords keptRecords(const GcpRecords& records, const GcpReplacement& replacement);

/// Sets of ground control points as the photographs see them, and what is done to such a set as a whole.
#pragma once

#include "image/scene/bundle.h"

class MorvaneImageSet;

/// By GCP id.
using GcpRecords = Bundle::ById<BundleGroundControlPoint>;
using GcpPriors = Bundle::ById<BundleGroundControlPointPrior>;

inline bool isLocated(const BundleGroundControlPoint& point) {
    return point.position.allFinite();
}

/// The views, in ascending order, whose observation of the point counts: it is enabled and the view is oriented.
std::vector<std::uint64_t> usableViews(const Bundle& bundle, const BundleGroundControlPoint& point);

/// `scene` as the georeferencing sees it: the photographs that the user switched off have no pose there, so their marks
/// count nowhere, as those on photographs that are not oriented. The camera models are shared with `scene`.
Bundle::Ptr photographsInUse(const Bundle& scene, const MorvaneImageSet& images, bool withLandmarks);

/// A point that cannot be triangulated gets a NaN position.
void triangulateAll(const Bundle& bundle, GcpRecords& records);

/// Adds the records and observations that `destination` lacks, and replaces its disabled observations by enabled ones.
/// The positions of its own records stay.
void mergeRecords(const GcpRecords& source, GcpRecords& destination);

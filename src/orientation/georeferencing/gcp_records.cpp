/*
 * Decides which marks count and applies that rule to whole sets. A mark counts through its own
 * flag and through the pose of its view, so taking the pose from a view silences its marks without
 * touching them.
 */
#include "orientation/georeferencing/gcp_records.h"

#include "project/images/image_set.h"
#include "sfm/bundle/bundle_operations.h"

std::vector<std::uint64_t> usableViews(const Bundle& bundle, const BundleGroundControlPoint& point) {
    std::vector<std::uint64_t> views;
    for (const auto& [viewId, seen] : point.observations)
        if (seen.enabled && bundle.isViewOriented(viewId))
            views.push_back(viewId);
    return views;
}

Bundle::Ptr photographsInUse(const Bundle& scene, const MorvaneImageSet& images, bool withLandmarks) {
    Bundle::Ptr inUse = scene.clone(withLandmarks, true);
    for (const auto& [viewId, metadata] : images.allMetadata())
        if (const auto view = inUse->views.find(viewId); view != inUse->views.end() && !metadata->isEnabled())
            view->second.id_pose = kUndefinedId;
    return inUse;
}

void triangulateAll(const Bundle& bundle, GcpRecords& records) {
    for (auto& [id, point] : records)
        triangulateGcp(bundle, point);
}

void mergeRecords(const GcpRecords& source, GcpRecords& destination) {
    for (const auto& [gcpId, point] : source) {
        // A record that is missing is copied whole, and the loop below then finds nothing to
        // change. In one that exists, an enabled mark stays even where the source has another for
        // the same view.
        auto& observations = destination.try_emplace(gcpId, point).first->second.observations;
        for (const auto& [viewId, seen] : point.observations) {
            auto& kept = observations.try_emplace(viewId, seen).first->second;
            if (seen.enabled && !kept.enabled)
                kept = seen;
        }
    }
}

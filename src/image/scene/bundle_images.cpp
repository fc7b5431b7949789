/// The operations of `Bundle` that take in new images.
#include "image/scene/bundle.h"

#include "image/camera/initial_camera.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

using Cameras = BundleData::ById<CameraIntrinsicParameters>;

// Gaps are not filled: keys 0, 1 and 5 give 6. The largest 64-bit value must not be a key, as
// adding 1 would wrap to 0.
template <class Map>
std::uint64_t nextId(const Map& map) {
    return map.empty() ? 0 : map.rbegin()->first + 1;
}

const CameraIntrinsicParameters* findCamera(const Cameras& cameras, std::uint64_t id) {
    const auto found = cameras.find(id);
    return found == cameras.end() ? nullptr : &found->second;
}

/// Two absent records are the same too.
bool isSameCamera(const CameraIntrinsicParameters* a, const CameraIntrinsicParameters* b) {
    if (!a || !b)
        return a == b;
    // NaN differs from itself, so two unknown focal lengths need their own test to count as equal.
    const bool sameFocal =
        a->focal_length == b->focal_length || (std::isnan(a->focal_length) && std::isnan(b->focal_length));
    const bool sameModel = a->camera && b->camera ? a->camera->hasSameCalibration(*b->camera) : a->camera == b->camera;
    return sameFocal && sameModel && a->hasSameEquipment(*b);
}

// A missing record or model passes the seed on unchanged. The hash only narrows the search, and
// `isSameCamera` decides.
uint hashOf(const CameraIntrinsicParameters* record, uint seed) {
    return record && record->camera ? record->camera->hash(seed) : seed;
}

/// For every camera that repeats one with a smaller id, that id.
BundleData::ById<std::uint64_t> findDuplicates(const Cameras& priors, const Cameras& adjusted) {
    // A camera may have a record in only one of the maps, so the ids of both are joined, in
    // ascending order.
    std::set<std::uint64_t> ids;
    for (const Cameras* cameras : {&priors, &adjusted})
        for (const auto& [id, record] : *cameras)
            ids.insert(id);

    BundleData::ById<std::uint64_t> duplicates;
    std::unordered_map<uint, std::vector<std::uint64_t>> distinctByHash;
    // Since ids ascend, the first of a group is the smallest and stays. Only distinct cameras
    // become candidates, so a replacement never points to a removed id: equal cameras 2, 5 and 9
    // give 5 → 2 and 9 → 2.
    for (const std::uint64_t id : ids) {
        const auto* prior = findCamera(priors, id);
        const auto* result = findCamera(adjusted, id);
        auto& candidates = distinctByHash[hashOf(result, hashOf(prior, 0))];
        const auto twin = std::ranges::find_if(candidates, [&](std::uint64_t other) {
            return isSameCamera(prior, findCamera(priors, other)) && isSameCamera(result, findCamera(adjusted, other));
        });
        if (twin == candidates.end())
            candidates.push_back(id);
        else
            duplicates[id] = *twin;
    }
    return duplicates;
}

} // namespace

// Every image first gets a camera of its own, and the merge then joins the equal ones. A new
// camera has no adjusted record, so it never merges with one that has.
Bundle::ById<ImageMetadata::Tags> Bundle::addImages(const std::map<QString, ImageMetadata::Tags>& tagsByPath,
                                                    std::set<std::uint64_t>* undeterminedCameras) {
    ById<ImageMetadata::Tags> tagsByView;
    std::set<std::uint64_t> undetermined;
    std::uint64_t viewId = nextId(views);
    // The new ids must be free in both maps, or an image would pick up a foreign adjusted record:
    // with priors up to 3 and adjusted cameras up to 5, they start at 6.
    std::uint64_t cameraId = std::max(nextId(intrinsics_prior), nextId(intrinsics));
    for (const auto& [path, tags] : tagsByPath) {
        InitialCamera camera = initialCamera(tags);
        if (!camera.isFocalDetermined)
            undetermined.insert(cameraId);
        intrinsics_prior[cameraId] = std::move(camera.parameters);
        views[viewId] = {.image_path = path, .id_view = viewId, .id_pose = viewId, .id_intrinsic = cameraId};
        tagsByView[viewId] = tags;
        ++viewId;
        ++cameraId;
    }

    // New ids are larger than existing ones, so a new camera that equals an old one is the one
    // removed, and its id must leave the set.
    for (const auto& [removed, kept] : mergeDuplicateIntrinsics())
        undetermined.erase(removed);
    for (auto& [id, record] : intrinsics_prior)
        if (record.camera && !record.camera->intrinsic())
            record.camera->makeIntrinsic();

    // The caller's set is overwritten, not extended.
    if (undeterminedCameras)
        *undeterminedCameras = std::move(undetermined);
    // Signals wait until the views point to the cameras that remain.
    Q_EMIT bundleChanged();
    Q_EMIT posesPriorChanged();
    return tagsByView;
}

Bundle::ById<std::uint64_t> Bundle::mergeDuplicateIntrinsics() {
    const auto duplicates = findDuplicates(intrinsics_prior, intrinsics);
    for (const auto& [removed, kept] : duplicates) {
        intrinsics_prior.erase(removed);
        intrinsics.erase(removed);
    }
    // Without this, views would refer to erased cameras. Their oriented state does not change,
    // because equal cameras either both have an adjusted record or both lack one.
    for (auto& [id, view] : views)
        if (const auto duplicate = duplicates.find(view.id_intrinsic); duplicate != duplicates.end())
            view.id_intrinsic = duplicate->second;
    return duplicates;
}

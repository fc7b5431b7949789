/*
 * Matches one view's image features against landmarks and turns them into a camera pose. The
 * constructor gathers points and observations in two parallel arrays, which `localize` feeds to a
 * robust solver; the inliers it gets back are positions in those arrays, not track ids. `refine`
 * rebuilds just those inliers as a scene of one view and adjusts the pose there. A null `m_camera`
 * selects the uncalibrated path, whose calibration `refine` later turns into a camera.
 */
#include "sfm/sequential/resection.h"

#include "core/log.h"
#include "multiview/solvers/resection.h"
#include "sfm/engine/reconstruction_engine.h"
#include "sfm/engine/structure.h"

#include <iostream>
#include <sstream>

namespace multiview::sfm {
namespace {

constexpr RansacOptions kResectionEstimate = {.maxIterations = 4096};

} // namespace

std::vector<Index> reconstructedTracksOf(const SfM_Data& scene, const Tracks& tracks, Index viewId) {
    std::vector<Index> reconstructed;
    std::ranges::copy_if(tracks.tracksOfView(viewId), std::back_inserter(reconstructed),
                         [&](Index track) { return scene.structure.contains(track); });
    return reconstructed;
}

Resection::Resection(const SfM_Data& scene, const Tracks& tracks, const Features_Provider& features, Index viewId)
    : m_view(scene.views.at(viewId)) {
    // Without this test `at` would throw for a view that has no intrinsic. Such a view keeps a
    // null camera.
    if (findIntrinsic(scene, *m_view))
        m_camera = scene.intrinsics.at(m_view->id_intrinsic);
    for (const Index track : reconstructedTracksOf(scene, tracks, viewId)) {
        m_points.push_back(scene.structure.at(track).X);
        // Pushed in step with the point, so that one index means the same track in both arrays.
        // The dereference holds because the track comes from this view's own list.
        m_observations.push_back(observationOf(features, viewId, *tracks.featureIn(track, viewId)));
    }
}

bool Resection::localize(std::ostream& log) {
    std::vector<Vec2> pixels;
    // Only the solver sees undistorted pixels. The observations stay as measured, since `refine`
    // adjusts against them through the camera model.
    for (const Observation& observation : m_observations)
        pixels.push_back(m_camera ? m_camera->undistortedPixel(observation.x) : observation.x);
    const bool found = m_camera ? localizeCalibrated(pixels) : localizeUncalibrated(pixels);
    log << "Localization " << (found ? "found" : "failed") << ": " << inlierCount() << " of " << pointCount()
        << " points within " << m_threshold << " px" << std::endl;
    return found;
}

bool Resection::localizeCalibrated(const std::vector<Vec2>& pixels) {
    auto found = resectCalibrated(*m_camera, pixels, m_points, kResectionEstimate);
    // On failure the members keep their defaults: no inliers and an infinite threshold, which
    // `describe` then shows.
    if (found)
        std::tie(m_pose, m_inliers, m_threshold) = std::tie(found->model, found->inliers, found->threshold);
    return found.has_value();
}

bool Resection::localizeUncalibrated(const std::vector<Vec2>& pixels) {
    auto found = resectUncalibrated(m_view->width, m_view->height, pixels, m_points, kResectionEstimate);
    if (found)
        std::tie(m_calibration, m_pose, m_inliers, m_threshold) =
            std::tie(found->model.K, found->model.pose, found->inliers, found->threshold);
    return found.has_value();
}

// The model takes one focal length, so the two estimated ones are averaged: 1000 and 1010 give
// 1005. A spherical type leaves the camera null and so fails.
bool Resection::makeCamera(IntrinsicType type) {
    const Mat3& K = m_calibration;
    if (type != IntrinsicType::Spherical)
        m_camera = makeIntrinsic(type, m_view->width, m_view->height, (K(0, 0) + K(1, 1)) / 2, K(0, 2), K(1, 2));
    if (!m_camera)
        logErr() << "Try to create an unknown camera type.\n";
    return m_camera != nullptr;
}

bool Resection::refine(IntrinsicType unknownCameraType) {
    // `addTo` stores the pose under this id, so a view without one is turned away before any work.
    if (m_view->id_pose == kUndefinedIndex || (!m_camera && !makeCamera(unknownCameraType)))
        return false;

    SfM_Data single;
    single.views[0] = std::make_shared<View>("", 0, 0, 0, m_view->width, m_view->height);
    // The camera is shared with the real scene, not copied. The intrinsics therefore stay fixed
    // below, as other views may be using it at the same time.
    single.intrinsics[0] = m_camera;
    single.poses[0] = m_pose;
    // Landmarks are keyed by inlier position, which is enough in this temporary scene. The 0 is
    // the key of its only view.
    for (const Index inlier : m_inliers)
        single.structure[inlier] = {m_points[inlier], {{0, m_observations[inlier]}}};

    CeresSolverSettings settings(false, false);
    settings.useDenseSolver();
    if (!Bundle_Adjustment_Ceres(settings).adjust(single,
                                                  {.intrinsicMode = kIntrinsicsFixed, .refineStructure = false}))
        return false;
    m_pose = single.poses.at(0);
    return true;
}

void Resection::addTo(SfM_Data& scene) const {
    scene.poses[m_view->id_pose] = m_pose;
    if (findIntrinsic(scene, *m_view) == m_camera.get())
        return;
    // One past the largest id in use: 0, 1 and 4 give 5, and an empty scene gives 0.
    m_view->id_intrinsic = scene.intrinsics.empty() ? 0 : scene.intrinsics.rbegin()->first + 1;
    scene.intrinsics[m_view->id_intrinsic] = m_camera;
}

std::string Resection::describe(const std::string& imageName, float share, const char* lineEnd) const {
    std::ostringstream text;
    text << '\n' << kRule << lineEnd;
    text << "-- Robust Resection of camera index: <" << m_view->id_view << "> image: " << imageName << lineEnd;
    text << "-- Threshold: " << m_threshold << lineEnd;
    text << "-- Resection status: " << (m_inliers.empty() ? "FAILED" : "OK") << lineEnd;
    text << "-- Nb points used for Resection: " << pointCount() << lineEnd;
    text << "-- Nb points validated by robust estimation: " << inlierCount() << lineEnd;
    text << "-- % points validated: " << share << lineEnd;
    text << kRule << lineEnd;
    return text.str();
}

} // namespace multiview::sfm

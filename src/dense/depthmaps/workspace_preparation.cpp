/*
 * Turns an oriented scene into the input of the depth-map engine in three stages. `undistortScene`
 * replaces cameras, poses and observations by those of still, scaled pinhole cameras.
 * `writeUndistortedImages` then resamples the photographs between the same pairs of cameras, so
 * that pixels and observations keep matching; it takes names and sizes from the result of the
 * first stage. `InitializeWorkspace` finally copies views and points into the engine's structures.
 * What an earlier step leaves out, such as a view without a usable camera, must also vanish from
 * the observations, because later lookups rely on it.
 */
#include "dense/depthmaps/workspace_preparation.h"

#include "core/log.h"
#include "dense/depthmaps/image_files.h"
#include "dense/run_support.h"
#include "dense/undistortion/resampling.h"
#include "multiview/image/image_io.h"

#include <tbb/parallel_for.h>

#include <atomic>
#include <optional>

#include <filesystem>

namespace dense {
namespace {

namespace sfm = multiview::sfm;
using multiview::Index;
using multiview::Pinhole_Intrinsic;
using multiview::Vec2;
using multiview::Vec3;

// The id in front keeps apart photographs that have the same name in different folders: view 7 at
// "a/img.jpg" becomes "7_img.jpg". A name whose format counts as unsupported keeps its extension
// and gets a second one, as in "7_img.xyz.jpg", so that the result can be written.
std::string workingImageName(const sfm::View& view) {
    const std::string name = std::filesystem::path(view.image_path).filename();
    const bool writable = multiview::imageFormatOf(QString::fromStdString(name)) != multiview::ImageFormat::Unsupported;
    return std::to_string(view.id_view) + '_' + name + (writable ? "" : ".jpg");
}

// A camera that cannot be converted is only logged. Its absence from `undistorted` is what makes
// `addViews` drop its views and `transferObservations` drop their observations.
void addScaledCameras(const sfm::SfM_Data& scene, float scale, sfm::SfM_Data& undistorted) {
    for (const auto& [id, camera] : scene.intrinsics) {
        if (const auto pinhole = convertIntrinsicToPinhole(*camera))
            undistorted.intrinsics[id] = scalePinhole(*pinhole, scale);
        else
            logErr() << "Unable to convert intrinsic to pinhole: " << id << '\n';
    }
}

// Must follow `addScaledCameras`: the camera is looked up in `undistorted`, both to decide whether
// the view stays and to give it the scaled size. View, camera and pose ids are kept, so both
// scenes can be addressed by the same id.
void addViews(const sfm::SfM_Data& scene, sfm::SfM_Data& undistorted) {
    for (const auto& [id, view] : scene.views)
        if (const auto* camera = sfm::findIntrinsic(undistorted, *view))
            undistorted.views[id] = std::make_shared<sfm::View>(workingImageName(*view), id, view->id_intrinsic,
                                                                view->id_pose, camera->width(), camera->height());
}

/// Where `to` sees what `from` saw at `pixel`, taken to lie as deep as `point`.
Vec2 transferPixel(const Vec2& pixel, const Vec3& point, const sfm::PosedCamera& from, const sfm::PosedCamera& to) {
    // With a moving camera the pose depends on when the pixel was exposed, so the ray has to start
    // from the pose at that time.
    const multiview::Pose3 exposed = from.pose.poseAt(from.camera.timeOfPixel(pixel));
    const Vec2 ray = from.camera.removeDistortion(from.camera.imageToCamera(pixel));
    // The ray has z = 1, so multiplying it by the depth gives a point at that depth: ray (0.1,
    // 0.2) at depth 10 becomes (1, 2, 10). Starting from the observed pixel and not from the
    // projection of `point` carries the measuring error over into the new image.
    const Vec3 inCamera = from.pose(point).z() * Vec3(ray.x(), ray.y(), 1);
    // The transposed rotation and the centre take the point from the camera at exposure to the
    // world, from where `to` projects it.
    return to.camera.project(to.pose(exposed.rotation().transpose() * inCamera + exposed.center()));
}

/// The landmarks in the order of their ids, for loops over them on all cores.
template <class Landmarks>
auto landmarksOf(Landmarks& points) {
    // The pointers lead into the container itself, so it must outlive them and must not lose
    // elements meanwhile. They are const or not, as `Landmarks` is.
    std::vector<decltype(&points.begin()->second)> landmarks;
    landmarks.reserve(points.size());
    for (auto& [id, point] : points)
        landmarks.push_back(&point);
    return landmarks;
}

/// Counts a step on `progress`, which may be null, for each landmark.
sfm::Landmarks transferObservations(sfm::Landmarks points, const sfm::SfM_Data& from, const sfm::SfM_Data& to,
                                    Approximator::Stepper* progress) {
    // `points` is this function's own copy, so the caller's landmarks stay as they are. Each task
    // changes just its own landmark, which is why no lock is needed.
    const auto landmarks = landmarksOf(points);
    tbb::parallel_for(std::size_t(0), landmarks.size(), [&](std::size_t i) {
        sfm::Landmark& point = *landmarks[i];
        // This has to come before the transfer, which looks up the camera of each remaining view
        // in `to`.
        std::erase_if(point.observations, [&](const auto& entry) { return !to.views.contains(entry.first); });
        for (auto& [view, seen] : point.observations)
            seen.x = transferPixel(seen.x, point.X, sfm::posedCamera(from, view), sfm::posedCamera(to, view));
        if (progress)
            progress->advance();
    });
    return points;
}

// The observations in `scene` must belong to its own views, as `transferObservations` ensures;
// `at` throws for any other.
std::vector<std::pair<Index, std::vector<Vec3>>> pointsOfViews(const sfm::SfM_Data& scene) {
    std::map<Index, std::vector<Vec3>> points;
    // A view without landmarks gets an empty list too, so that its image is still written.
    for (const auto& [id, view] : scene.views)
        points.try_emplace(id);
    for (const auto& [id, landmark] : scene.structure)
        for (const auto& [view, seen] : landmark.observations)
            points.at(view).push_back(landmark.X);
    // A vector, because the images are worked on by index.
    return {std::move_iterator(points.begin()), std::move_iterator(points.end())};
}

/// The steps of one photograph, by their share of its time on the rendered flight's photographs of 3600 x 2700: reading
/// it takes about a third at Low and a quarter at Medium, writing the result a few hundredths, and the rest goes to the
/// resampling.
constexpr std::uint64_t kLoadingSteps = 2 * kResamplingParts / 3;
constexpr std::uint64_t kWritingSteps = 2;
constexpr std::uint64_t kStepsPerImage = kLoadingSteps + kResamplingParts + kWritingSteps;

/// Counts `kStepsPerImage` on `progress` however it ends.
void writeUndistortedImage(const sfm::SfM_Data& scene, const sfm::SfM_Data& undistorted, Index view,
                           std::span<const Vec3> points, Approximator::Stepper& progress) {
    // What this photograph still owes the progress. It has to reach zero however far the work
    // gets, or the total would never be completed.
    std::uint64_t left = kStepsPerImage;
    const auto count = [&](std::uint64_t steps) {
        progress.advance(steps);
        left -= steps;
    };
    // Reports the remainder on leaving, so the early returns for an existing or unreadable image
    // count all of `kStepsPerImage` at once. It is declared after `left`, which it refers to, and
    // is therefore destroyed before it.
    const struct Rest {
        ~Rest() { progress.advance(left); }
        Approximator::Stepper& progress;
        const std::uint64_t& left;
    } rest{progress, left};

    const std::string source = imageFileOf(scene, *scene.views.at(view));
    const std::string target = imageFileOf(undistorted, *undistorted.views.at(view));
    // A file that is already there is kept without a look at its content. If the check itself
    // fails, the file counts as absent and is written.
    if (std::error_code ignored; std::filesystem::exists(target, ignored))
        return;
    multiview::RgbImage photograph;
    if (!loadImage(source, photograph)) {
        logErr() << "Unable to read image: " + source + '\n';
        return;
    }
    count(kLoadingSteps);
    const sfm::PosedCamera from = sfm::posedCamera(scene, view);
    // There is no depth map yet, so a plane fitted to the view's landmarks supplies the depth.
    // Depth matters because the pose of a moving camera differs from the still one, as in
    // `transferPixel`.
    const ResamplingOptions options = {.depthProvider = PlaneDepthProvider::fit(from.pose, points),
                                       .antialiasing = true};
    // `left` is a plain integer, while the parts may be reported from several threads. They are
    // therefore gathered in an atomic and subtracted once when the resampling is over.
    std::atomic<std::uint64_t> resampled = 0;
    const multiview::RgbImage image =
        resampleRgbImage(photograph, from, sfm::posedCamera(undistorted, view), options, [&](int parts) {
            resampled += std::uint64_t(parts);
            progress.advance(std::uint64_t(parts));
        });
    left -= resampled;
    // The steps for writing are not counted here but fall to `rest`.
    writeImage(target, image);
    logOut() << "Writing undistorted: " + target + '\n';
}

/// Null when the engine can use the view.
const char* reasonToIgnore(const sfm::SfM_Data& scene, const sfm::View* view) {
    // This test comes first because the camera is dereferenced right after it.
    if (!sfm::hasPoseAndIntrinsic(scene, view))
        return "pose or intrinsic undefined";
    const multiview::IntrinsicBase& camera = *sfm::findIntrinsic(scene, *view);
    if (!camera.isPinhole())
        return "not a pinhole camera";
    return camera.hasDistortion() ? "camera has disto" : nullptr;
}

// Only for views that `reasonToIgnore` lets pass: the cast to a pinhole camera is not checked
// here.
stereo::WorkspaceView toWorkspaceView(const sfm::View& view, const sfm::PosedCamera& posed) {
    return {.imagePath = view.image_path,
            .width = int(view.width),
            .height = int(view.height),
            .K = static_cast<const Pinhole_Intrinsic&>(posed.camera).K().cast<float>(),
            .R = posed.pose.rotation().cast<float>(),
            .C = posed.pose.center().cast<float>()};
}

} // namespace

// A scale of 1 does the conversion, because `scalePinhole` builds a new camera from size, focal
// length and principal point and carries nothing else over.
std::shared_ptr<Pinhole_Intrinsic> convertIntrinsicToPinhole(const multiview::IntrinsicBase& camera) {
    const auto* pinhole = dynamic_cast<const Pinhole_Intrinsic*>(&camera);
    return pinhole ? scalePinhole(*pinhole, 1) : nullptr;
}

// At a scale of 0.5, a width of 4001 becomes 2000, a focal length of 3000 becomes 1500 and a
// principal point at 2000.5 moves to 1000.25. Only the size is truncated.
std::shared_ptr<Pinhole_Intrinsic> scalePinhole(const Pinhole_Intrinsic& camera, float scale) {
    const Vec2 principalPoint = double(scale) * camera.principalPoint();
    return std::make_shared<Pinhole_Intrinsic>(std::uint32_t(float(camera.width()) * scale),
                                               std::uint32_t(float(camera.height()) * scale), scale * camera.focal(),
                                               principalPoint.x(), principalPoint.y());
}

// Cameras, views and poses are put in place before the observations, whose transfer needs all
// three in `undistorted`. Each landmark counts three steps: one for its move and one in each of
// the two reports. Control points are moved without being counted.
sfm::SfM_Data undistortScene(const sfm::SfM_Data& scene, const std::string& rootFolder, float levelExponent,
                             Approximator::Proxy* progress) {
    // A landmark's move costs about as much as its two reprojection figures.
    const auto steps = progress ? progress->stepper(3 * scene.structure.size()) : nullptr;
    sfm::SfM_Data undistorted{.root_path = rootFolder};
    // Level 0 keeps the size, level 1 halves width and height, and fractions are possible: 1.5
    // gives about 0.354.
    addScaledCameras(scene, float(std::exp2(-double(levelExponent))), undistorted);
    addViews(scene, undistorted);
    // One fixed pose for the whole image, taken at time 0, replaces the motion during the
    // exposure.
    for (const auto& [id, pose] : scene.poses)
        undistorted.poses[id] = pose.poseAt(0);
    undistorted.control_points = transferObservations(scene.control_points, scene, undistorted, nullptr);
    undistorted.structure = transferObservations(scene.structure, scene, undistorted, steps.get());
    // Both reports are in pixels of their own images, so at level 1 the second shows about half
    // the figures of the first.
    writeReprojectionReport(scene, steps.get());
    writeReprojectionReport(undistorted, steps.get());
    return undistorted;
}

void writeUndistortedImages(const sfm::SfM_Data& scene, const sfm::SfM_Data& undistorted,
                            Approximator::Proxy& progress) {
    // The points come from `undistorted`, whose observations are limited to the views that were
    // kept. The spans handed to the tasks refer to this vector, which outlives the loop.
    const auto views = pointsOfViews(undistorted);
    const auto steps = progress.stepper(views.size() * kStepsPerImage);
    forEachImage(views.size(), steps->keys().halter(), [&](std::size_t i) {
        writeUndistortedImage(scene, undistorted, views[i].first, views[i].second, *steps);
    });
}

void writeReprojectionReport(const sfm::SfM_Data& scene, Approximator::Stepper* progress) {
    const std::set<Index> oriented = sfm::viewsWithPoseAndIntrinsic(scene);
    const auto landmarks = landmarksOf(scene.structure);
    // Running totals give each landmark its own range of `errors`: with 2, 0 and 3 observations
    // they are 0, 2, 2, 5, so the third landmark fills places 2 to 4. The tasks can thus write
    // without locks, and the last total is the size needed.
    std::vector<std::size_t> firsts(landmarks.size() + 1, 0);
    for (std::size_t i = 0; i < landmarks.size(); ++i)
        firsts[i + 1] = firsts[i] + landmarks[i]->observations.size();
    // Empty for an observation by a view without an orientation.
    std::vector<std::optional<double>> errors(firsts.back());
    tbb::parallel_for(std::size_t(0), landmarks.size(), [&](std::size_t i) {
        std::size_t next = firsts[i];
        for (const auto& [view, seen] : landmarks[i]->observations) {
            if (oriented.contains(view))
                errors[next] = sfm::posedCamera(scene, view).residualInMotion(landmarks[i]->X, seen.x).norm();
            // Also moves on past an observation that is left empty, so that the places stay in
            // step with the observations.
            ++next;
        }
        if (progress)
            progress->advance();
    });
    // Summed in the order of the observations, so that the figures do not depend on the threads.
    double count = 0;
    double sum = 0;
    double squares = 0;
    for (const std::optional<double>& error : errors) {
        if (!error)
            continue;
        count += 1;
        sum += *error;
        squares += *error * *error;
    }
    // Without a usable observation nothing is printed, which also avoids dividing by zero. Errors
    // of 1 and 3 pixels give a mean of 2 and an RMS of about 2.24.
    if (count > 0)
        logOut() << "mean reprojection euclidian error:" << sum / count << '\n'
                 << "mean reprojection RMS error:" << std::sqrt(squares / count) << '\n';
}

void InitializeWorkspace(const sfm::SfM_Data& scene, stereo::Workspace& workspace, Approximator::Proxy* progress) {
    const auto steps = progress ? progress->stepper(scene.structure.size()) : nullptr;
    workspace.imageFolder = scene.root_path;
    logOut() << "InitializeWorkspace 17 sfm_data.views.size() = " << scene.views.size() << '\n';

    // From view id to position in `workspace.views`. In an empty workspace, views 4, 7 and 9 of
    // which 7 is ignored get the positions 4 to 0 and 9 to 1.
    std::map<Index, int> indices;
    for (const auto& [id, view] : scene.views) {
        if (const char* reason = reasonToIgnore(scene, view.get())) {
            logErr() << "ignoring, " << reason << '\n';
            continue;
        }
        // Taken before the view is appended, so it is the place the view will have, also when the
        // workspace already holds views.
        indices[id] = int(workspace.views.size());
        workspace.views.push_back(toWorkspaceView(*view, sfm::posedCamera(scene, id)));
    }

    const auto landmarks = landmarksOf(scene.structure);
    std::vector<stereo::WorkspacePoint> points(landmarks.size());
    // `indices` is complete by now and only read, and each task fills just its own point.
    // Observations by ignored views find no index and are dropped.
    tbb::parallel_for(std::size_t(0), landmarks.size(), [&](std::size_t i) {
        points[i].position = landmarks[i]->X.cast<float>();
        for (const auto& [view, seen] : landmarks[i]->observations)
            if (const auto index = indices.find(view); index != indices.end())
                points[i].observations[index->second] = seen.x.cast<float>();
        if (steps)
            steps->advance();
    });
    // Removed after the loop, since the tasks address the points by the landmark's position. A
    // point goes when none of its observers was taken.
    std::erase_if(points, [](const stereo::WorkspacePoint& point) { return point.observations.empty(); });
    workspace.points.insert(workspace.points.end(), std::move_iterator(points.begin()),
                            std::move_iterator(points.end()));
}

stereo::StereoOptions photometricOptions(const std::vector<int>& deviceIds) {
    return {.deviceIds = deviceIds,
            .iterations = 5,
            .spatialDispersion = 3,
            .colorDispersion = 0.1f,
            .filterSimilarity = 0.2f,
            .filterMinSources = 2};
}

} // namespace dense

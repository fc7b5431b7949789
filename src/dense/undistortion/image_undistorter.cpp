/*
 * Redraws the photographs of a bundle as images of pinhole cameras without distortion and writes
 * them to files. run() is runFiltered() with a filter that accepts each view. For an accepted
 * view, the filter gives the target path, undistortedCamera() the target camera, and
 * undistortView() reads the photograph and has it resampled from the one camera to the other. The
 * bundle is read afresh on each call, but the lists of landmarks per view are taken once, in the
 * constructor, so a landmark in them must stay in the bundle.
 */
#include "dense/undistortion/image_undistorter.h"

#include "dense/undistortion/resampling.h"
#include "multiview/image/image_io.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Works on a clone, because building the intrinsic and setting the shutter change the camera, and
// the bundle's own must stay as it is.
CameraModel::IntrinsicPtr intrinsicWithShutter(const CameraModel& camera) {
    const auto copy = camera.clone();
    copy->makeIntrinsic();
    copy->intrinsic()->setShutter(camera.shutterType());
    return copy->intrinsic();
}

} // namespace

ImageUndistorter::ImageUndistorter(const Bundle& bundle, const QDir& baseFolder, bool normalizePrincipalPoint,
                                   bool normalizePoseMotion)
    : m_bundle(bundle),
      m_baseFolder(baseFolder.absolutePath()),
      m_normalizePrincipalPoint(normalizePrincipalPoint),
      m_normalizePoseMotion(normalizePoseMotion),
      m_landmarksOfViews(bundle.landmarksPerView()) {}

void ImageUndistorter::run(const Naming& naming, Approximator::Proxy* progress) const {
    const auto acceptAll = [&](std::uint64_t viewId, QString& path) {
        path = naming(viewId);
        return true;
    };
    runFiltered(acceptAll, progress);
}

void ImageUndistorter::runFiltered(const Filter& filter, Approximator::Proxy* progress) const {
    Approximator::Root unobserved;
    const auto stepper = (progress ? *progress : unobserved).toStepper(m_bundle.views.size());
    QStringList failed;
    for (const auto& [id, view] : m_bundle.views) {
        stepper->checkHalt();
        // The filter comes first, so a view that it leaves out needs no pinhole camera. For an
        // accepted view without one, undistortedCamera() throws and the loop ends there.
        if (QString path; filter(id, path)) {
            const multiview::RgbImage image = undistortView(id, undistortedCamera(id).get());
            // An empty image stands for a photograph that could not be read, so the source is
            // named; a failed write names the target.
            if (image.empty())
                failed << photographOf(id);
            else if (!multiview::writeImage(path, image))
                failed << path;
        }
        // Views left out count as well, since the stepper was made for the number of all views.
        stepper->advance();
    }
    if (!failed.isEmpty()) {
        // The translated text needs a %1, which arg() replaces with the list of files.
        const QString text = QCoreApplication::translate("MorReconstruction", "failed_undistorting_images");
        throw std::runtime_error(text.arg(failed.join(", ")).toStdString());
    }
}

std::unique_ptr<Pinhole> ImageUndistorter::undistortedCamera(std::uint64_t viewId) const {
    const Pinhole& model = cameraOf(viewId);
    // Pixel centres have whole coordinates: a width of 4000 has columns 0 to 3999, whose middle is
    // 1999.5.
    const double ppx = m_normalizePrincipalPoint ? model.width() / 2 - 0.5 : model.principalPointX();
    const double ppy = m_normalizePrincipalPoint ? model.height() / 2 - 0.5 : model.principalPointY();
    auto camera = std::make_unique<Pinhole>(model.width(), model.height(), model.focal(), ppx, ppy);
    camera->makeIntrinsic();
    return camera;
}

multiview::RgbImage ImageUndistorter::undistortView(std::uint64_t viewId, const Pinhole* camera) const {
    multiview::RgbImage photograph;
    if (!camera || !multiview::readImage(photographOf(viewId), photograph))
        return {};

    const View& view = m_bundle.views.at(viewId);
    const bool usesPose = m_normalizePoseMotion && m_bundle.isPoseAndIntrinsicDefined(view);
    // The identity has no motion, so fit() gives no depths and the resampling maps through the two
    // lenses alone.
    const multiview::Pose3 pose = usesPose ? m_bundle.poses.at(view.id_pose) : multiview::Pose3::identity();
    const dense::ResamplingOptions options = {
        .depthProvider = dense::PlaneDepthProvider::fit(pose, pointsSeenBy(viewId)), .roundAtBorder = true};
    // The source keeps its moving pose and its shutter; the target stands still at the pose of
    // time 0.
    return dense::resampleRgbImage(photograph, {pose, *intrinsicWithShutter(cameraOf(viewId))},
                                   {pose.poseAt(0), *camera->intrinsic()}, options);
}

const Pinhole& ImageUndistorter::cameraOf(std::uint64_t viewId) const {
    const auto model = m_bundle.cameraModel(m_bundle.views.at(viewId).id_intrinsic);
    if (const auto* pinhole = dynamic_cast<const Pinhole*>(model.get()))
        return *pinhole;
    const QString text = QCoreApplication::translate("MorReconstruction", "no_perspective_camera");
    throw std::runtime_error(text.arg(QDir::toNativeSeparators(photographOf(viewId))).toStdString());
}

QString ImageUndistorter::photographOf(std::uint64_t viewId) const {
    return QDir(m_baseFolder).filePath(m_bundle.views.at(viewId).image_path);
}

std::vector<Eigen::Vector3d> ImageUndistorter::pointsSeenBy(std::uint64_t viewId) const {
    std::vector<Eigen::Vector3d> points;
    for (const std::uint64_t id : m_landmarksOfViews.at(viewId))
        points.push_back(m_bundle.landmarks.at(id).position);
    return points;
}

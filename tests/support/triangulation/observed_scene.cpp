/*
 * Fills a project with synthetic views around one target, and triangulates marks by a linear
 * method of its own. The constructor puts the shared camera, the views and the poses into the
 * bundle and then writes the pictures. `pixelOf` projects through the same model and poses, so its
 * pixels can serve as exact marks. `triangulateLinear` uses no state of the scene: each mark
 * brings its own camera and pose.
 */
#include "support/triangulation/observed_scene.h"

#include <Eigen/SVD>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace support {

namespace {

constexpr double kFlyingHeight = 50;
constexpr double kCircleRadius = 15;
constexpr int kChecker = 40;

/// Looking from `centre` at `target`, with x east-ish and y south-ish in the picture.
multiview::Pose3 lookingAt(const Eigen::Vector3d& centre, const Eigen::Vector3d& target) {
    // Straight down, z is (0, 0, -1), which makes x (1, 0, 0), east, and y (0, -1, 0), south. The
    // view must not run along the world's y axis, where the first cross product vanishes. y needs
    // no normalising, as z and x are perpendicular unit vectors.
    const Eigen::Vector3d z = (target - centre).normalized();
    const Eigen::Vector3d x = z.cross(Eigen::Vector3d::UnitY()).normalized();
    const Eigen::Vector3d y = z.cross(x);
    multiview::Mat3 rotation;
    rotation.row(0) = x.transpose();
    rotation.row(1) = y.transpose();
    rotation.row(2) = z.transpose();
    // With the camera's axes as its rows, the matrix turns world directions into camera
    // directions.
    return {rotation, centre};
}

void writePicture(const QString& path, int shade) {
    QImage image(ObservedScene::kWidth, ObservedScene::kHeight, QImage::Format_RGB32);
    image.fill(QColor(shade, shade, shade));
    QPainter painter(&image);
    // Every second row of squares starts one square further right: y = 40 starts at x = 40, y = 80
    // at 0 again.
    for (int y = 0; y < image.height(); y += kChecker)
        for (int x = (y / kChecker) % 2 * kChecker; x < image.width(); x += 2 * kChecker)
            painter.fillRect(x, y, kChecker, kChecker, QColor(shade / 2, shade / 2, shade / 2));
    painter.end();
    image.save(path);
}

} // namespace

ObservedScene::ObservedScene(const QString& folder, const ObservedSceneOptions& options)
    : model(std::make_shared<PinholeBrownT2>(kWidth, kHeight, 700, 399.5, 299.5, -0.12, 0.03, 0.0, 0.002, -0.001)),
      target(512345.25, 5421678.5, 312.75) {
    model->makeIntrinsic();
    Bundle& bundle = *project->imageSet()->bundle();
    bundle.intrinsics[0] = CameraIntrinsicParameters{.image_size = {kWidth, kHeight}, .camera = model};
    for (int i = 0; i < options.viewCount; ++i) {
        const auto id = std::uint64_t(i);
        const double angle = 2 * std::numbers::pi * i / options.viewCount;
        // Each camera is a metre higher than the one before, so five views fly at 50 to 54 m above
        // the target.
        const Eigen::Vector3d centre = target + Eigen::Vector3d(kCircleRadius * std::cos(angle),
                                                                kCircleRadius * std::sin(angle), kFlyingHeight + i);
        View view;
        view.image_path = QString("view_%1.png").arg(i);
        view.id_view = id;
        view.id_pose = id;
        view.id_intrinsic = 0;
        bundle.views[id] = view;
        bundle.poses[id] = lookingAt(centre, target);
        // A view without a picture still has its place and pose in the bundle; only the file is
        // left out.
        if (std::ranges::find(options.missingPictures, id) == options.missingPictures.end())
            writePicture(QDir(folder).filePath(view.image_path), 120 + 20 * i);
    }
    project->imageSet()->setBaseDirectory(QDir(folder));
    project->imageSet()->syncMetadataWithViews();
}

const multiview::Pose3& ObservedScene::pose(std::uint64_t viewId) const {
    // Throws `std::out_of_range` for an id without a pose.
    return project->imageSet()->bundle()->poses.at(viewId);
}

Eigen::Vector2d ObservedScene::pixelOf(std::uint64_t viewId, const Eigen::Vector3d& world) const {
    return model->projectWithPose(pose(viewId), world);
}

Eigen::Vector3d triangulateLinear(const std::vector<ImageMark>& marks) {
    // About the cameras' mean, so that the large map coordinates cancel.
    Eigen::Vector3d frame = Eigen::Vector3d::Zero();
    for (const ImageMark& mark : marks)
        frame += mark.pose.center() / double(marks.size());
    Eigen::MatrixXd rows(2 * marks.size(), 4);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const ImageMark& mark = marks[i];
        // Back to the ideal pinhole plane, where x/z and y/z are linear in the point; the
        // equations below hold only without distortion.
        const Eigen::Vector2d plane = mark.camera->removeDistortion(mark.camera->imageToCamera(mark.pixel));
        // A rolling shutter exposes each row from where the camera was at that moment.
        const double time = mark.camera->shutter().timeOfPixel(mark.pixel, mark.camera->width(), mark.camera->height());
        const multiview::Pose3 pose = mark.pose.poseAt(time);
        Eigen::Matrix<double, 3, 4> projection;
        projection.leftCols<3>() = pose.rotation();
        // The translation for points given relative to `frame`, hence the camera centre is shifted
        // by it too.
        projection.col(3) = -pose.rotation() * (pose.center() - frame);
        // Each row is a plane through the camera that holds the ray; scaled to unit normal, its residual is a distance
        // in metres, and so about the same share of a pixel in every view.
        const Eigen::RowVector4d first = plane.x() * projection.row(2) - projection.row(0);
        const Eigen::RowVector4d second = plane.y() * projection.row(2) - projection.row(1);
        rows.row(Eigen::Index(2 * i)) = first / first.head<3>().norm();
        rows.row(Eigen::Index(2 * i + 1)) = second / second.head<3>().norm();
    }
    // Singular values come in falling order, so the last column of V is the unit vector that makes
    // the rows' residuals smallest. One mark gives only two rows, too few to fix a point.
    const Eigen::Vector4d solution = Eigen::JacobiSVD<Eigen::MatrixXd>(rows, Eigen::ComputeFullV).matrixV().col(3);
    // Dividing by w leaves homogeneous coordinates; `frame` then brings the point back to the map.
    return solution.head<3>() / solution.w() + frame;
}

} // namespace support

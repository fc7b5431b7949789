/*
 * Writes a bundle's cameras either as a semicolon-separated table or as a converted scene, chosen
 * by the suffix of the path. For the table, each view becomes a `CameraRow` whose values start as
 * NaN and are filled where pose and calibration exist, and the whole text is built before it is
 * written. For the scene, the bundle is converted, shifted if asked, and passed to the save
 * function for the suffix.
 */
#include "orientation/exports/camera_export.h"

#include "core/files/file_io.h"
#include "core/rotation_angles.h"
#include "image/camera/pinhole.h"
#include "image/scene/bundle.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/export/scene_export.h"
#include "sfm/scene/filters.h"

#include <QFileInfo>

namespace sfm = multiview::sfm;

namespace {

// The columns after the name must keep the order in which `rowOf` fills its vectors: 14 of
// geometry from X to skew, then 6 of distortion.
constexpr const char* kHeader = "image name;X;Y;Z;yaw;pitch;roll;omega;phi;kappa;focal length;pixel aspect ratio;"
                                "principal point x;principal point y;skew;k1;k2;k3;k4;p1;p2;\n";
constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
constexpr int kGeometryDecimals = 3;
constexpr int kDistortionDecimals = 9;

struct CameraRow {
    Eigen::Vector<double, 14> geometry = decltype(geometry)::Constant(kAbsent);
    Eigen::Vector<double, 6> distortion = decltype(distortion)::Constant(kAbsent);
};

template <class Model>
double coefficientOf(const Pinhole& camera, double (Model::*coefficient)() const) {
    // `Model` is deduced from the member pointer, so a camera of another class has the coefficient
    // as NaN, which tells "not in this model" from a true 0.
    const auto* model = dynamic_cast<const Model*>(&camera);
    return model ? (model->*coefficient)() : kAbsent;
}

CameraRow rowOf(const Bundle& bundle, const View& view) {
    CameraRow row;
    // A view without pose or calibration still gets its line, with all 20 values absent.
    if (!bundle.isPoseAndIntrinsicDefined(view))
        return row;
    const multiview::Pose3& pose = bundle.poses.at(view.id_pose);
    const auto& camera = dynamic_cast<const Pinhole&>(*bundle.intrinsics.at(view.id_intrinsic).camera);
    constexpr double kAspectRatio = 1, kSkew = 0;
    double omega = 0, phi = 0, kappa = 0;
    rotationToEulerAngles(pose.rotation(), omega, phi, kappa);
    row.geometry << pose.center(), rotationToYawPitchRoll(pose.rotation()), omega, phi, kappa, camera.focal(),
        kAspectRatio, camera.principalPointX(), camera.principalPointY(), kSkew;
    row.distortion << coefficientOf(camera, &PinholeRadialK1::k1), coefficientOf(camera, &PinholeRadialK3::k2),
        coefficientOf(camera, &PinholeRadialK3::k3), coefficientOf(camera, &PinholeFisheye::k4),
        coefficientOf(camera, &PinholeBrownT2::t1), coefficientOf(camera, &PinholeBrownT2::t2);
    return row;
}

QString fieldsOf(const Eigen::VectorXd& values, int decimals) {
    QString fields;
    // The semicolon also follows the last value, as in the header. With three decimals 12.34567
    // becomes "12.346;", and NaN becomes "nan;".
    for (const double value : values)
        fields += QString::number(value, 'f', decimals) + ';';
    return fields;
}

QString suffixOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

} // namespace

bool exportImageCameraParameters(const Bundle& bundle, const QString& path) {
    QString text = kHeader;
    for (const auto& [id, view] : bundle.views) {
        const CameraRow row = rowOf(bundle, view);
        text += view.image_path + ';' + fieldsOf(row.geometry, kGeometryDecimals) +
                fieldsOf(row.distortion, kDistortionDecimals) + '\n';
    }
    return writeFile(path, text.toUtf8());
}

bool exportSfmScene(const Bundle& bundle, const QString& path, bool centred) {
    sfm::SfM_Data scene =
        MorvaneIfaceSfmCommon::bundleToSfmData(QDir(), bundle, {.withLandmarks = true, .withControlPoints = true});
    scene.root_path.clear();
    // The rotation is the identity and the scale 1, so the scene is shifted but neither turned nor
    // resized. Without a pose there is no centre to take, and the scene stays where it is.
    if (centred && !scene.poses.empty())
        sfm::transformScene({{multiview::Mat3::Identity(), scene.poses.begin()->second.center()}, 1}, scene, true);

    // `saveScene` knows suffixes in lower case only.
    const QString suffix = suffixOf(path);
    const auto save = suffix == "json" ? sfm::saveSceneJson : suffix == "bin" ? sfm::saveSceneBinary : sfm::saveScene;
    return save(scene, path.toStdString(), sfm::ScenePart::ALL);
}

bool exportCameras(const Bundle& bundle, const QString& path) {
    const QString suffix = suffixOf(path);
    // "site.centered.JSON" is centred, as case does not matter; a file named just "centered.json"
    // is not, for lack of the dot before the word.
    if (suffix == "json" || suffix == "bin")
        return exportSfmScene(bundle, path, path.endsWith(".centered." + suffix, Qt::CaseInsensitive));
    return (suffix == "csv" || suffix == "dsv") && exportImageCameraParameters(bundle, path);
}

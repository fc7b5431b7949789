/*
 * Writes a reconstruction into a scene folder and reads it back as views and features. On the way
 * out, cameras and landmarks move into the reference frame and the photographs are undistorted. On
 * the way in, cameras come from the view folders and features from the bundle file. The readers
 * mirror the writers, so the order of values, the lines per camera and the separator in meta.ini
 * must change on both sides together. A loaded view has to be reduced before its images are used,
 * since that sets the scale in their file names and the size they are read with.
 */
#include "dense/mve/scene.h"

#include "core/files/file_io.h"
#include "dense/errors.h"
#include "dense/run_support.h"
#include "dense/undistortion/image_undistorter.h"
#include "multiview/image/image_io.h"
#include "stereo/workspace/map_files.h"

#include <QCoreApplication>
#include <QTextStream>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dense {
namespace {

using multiview::Pose3;
using multiview::RgbImage;

constexpr const char* kBundleFile = "synth_0.out";
constexpr const char* kBundleSignature = "drews 1.0";
constexpr const char* kMetaFile = "/meta.ini";
constexpr const char* kPhotographFile = "/undistorted.jpg";
// One line for the focal length, three for the rotation and one for the translation.
// `readFeatures` skips the cameras by this number, so it must match `writeCamera`.
constexpr int kLinesPerCamera = 5;

QString viewFolder(const QDir& scene, std::uint64_t id) {
    // The id is padded to four digits, so 7 gives view_0007.mve. A longer id widens the name,
    // which still matches the pattern in `loadScene`.
    return scene.absoluteFilePath(QString("views/view_%1.mve").arg(id, 4, 10, QChar('0')));
}

// Writing

/// Row by row, with as many digits as a double needs.
template <class Matrix>
QString numbers(const Matrix& matrix) {
    QStringList texts;
    for (const double value : matrix.template reshaped<Eigen::RowMajor>())
        texts << QString::number(value, 'g', 17);
    return texts.join(' ');
}

QString number(double value) {
    return numbers(Eigen::Matrix<double, 1, 1>(value));
}

void writeText(const QString& path, const std::function<void(QTextStream&)>& write) {
    QString content;
    QTextStream text(&content);
    write(text);
    text.flush();
    writeOrThrow(path, [&] { return writeFile(path, content.toUtf8()); });
}

CameraInfo cameraInfoOf(const Pinhole& camera, const Pose3& pose) {
    return {camera.focal() / std::max(camera.width(), camera.height()),
            {(camera.principalPointX() + 0.5) / camera.width(), (camera.principalPointY() + 0.5) / camera.height()},
            pose};
}

void writeCamera(QTextStream& text, const CameraInfo& camera) {
    text << number(camera.focalLength) << " 0 0\n";
    for (int row = 0; row < 3; ++row)
        text << numbers(camera.pose.rotation().row(row)) << '\n';
    text << numbers(camera.pose.translation()) << '\n';
}

// Takes three lines: the position, the colour, and the number of observations with an id and two
// zeros for each. `readFeature` reads past the zeros, so they have to be there.
void writeFeature(QTextStream& text, const BundleLandmark& landmark, const Pose3& reference) {
    const auto [red, green, blue] = landmark.color;
    text << numbers(reference(landmark.position)) << '\n'
         << int(red) << ' ' << int(green) << ' ' << int(blue) << '\n'
         << landmark.observations.size();
    for (const auto& [view, seen] : landmark.observations)
        text << ' ' << view << "  0 0";
    text << '\n';
}

void writeBundleFile(QTextStream& text, const Bundle& bundle, const Bundle::ById<CameraInfo>& cameras,
                     const Pose3& reference) {
    text << kBundleSignature << '\n' << bundle.views.size() << ' ' << bundle.landmarks.size() << '\n';
    for (const auto& [id, view] : bundle.views) {
        // A view without a camera still takes up its five lines, filled with zeros, because the
        // count above includes it and the reader skips by that count.
        if (const auto camera = cameras.find(id); camera != cameras.end())
            writeCamera(text, camera->second);
        else
            text << QString("0 0 0\n").repeated(kLinesPerCamera);
    }
    for (const auto& [id, landmark] : bundle.landmarks)
        writeFeature(text, landmark, reference);
}

void writeViewFolder(const QString& folder, const View& view, const CameraInfo& camera) {
    writeOrThrow(folder, [&] { return QDir().mkpath(folder); });
    writeText(folder + kMetaFile, [&](QTextStream& text) {
        text << "[view]\nid = " << view.id_view << "\nname = " << view.image_path
             << "\n[camera]\nfocal_length = " << number(camera.focalLength)
             << "\npixel_aspect = 1\nprincipal_point = " << numbers(camera.principalPoint)
             << "\nrotation = " << numbers(camera.pose.rotation())
             << "\ntranslation = " << numbers(camera.pose.translation()) << " \n\n";
    });
}

// Reading

/// Of a file that the run wrote itself.
void checkRead(const std::istream& stream, const QString& path) {
    if (!stream)
        throw readError(path, 0);
}

/// The lines "key = value" of a view's meta.ini.
class MetaData {
public:
    // Splitting at the first separator turns "focal_length = 0.8" into a key and the value 0.8,
    // and passes over section headings. A file that cannot be opened leaves the map empty, which
    // surfaces as an error in the first `get`.
    explicit MetaData(const QString& viewFolder) : m_path(viewFolder + kMetaFile) {
        std::ifstream file(m_path.toStdString());
        for (std::string line; std::getline(file, line);)
            if (const std::size_t equals = line.find(" = "); equals != std::string::npos)
                m_values[line.substr(0, equals)] = line.substr(equals + 3);
    }

    // Fills the matrix row by row, as `numbers` wrote it: with 3 x 3 values, i = 5 goes to row 1,
    // column 2. A missing key yields an empty text, whose first extraction fails and throws.
    template <int kRows, int kColumns = 1, class Number = double>
    Eigen::Matrix<Number, kRows, kColumns> get(const std::string& key) {
        Eigen::Matrix<Number, kRows, kColumns> matrix;
        std::istringstream text(m_values[key]);
        for (int i = 0; i < matrix.size(); ++i)
            checkRead(text >> matrix(i / kColumns, i % kColumns), m_path);
        return matrix;
    }

private:
    QString m_path;
    std::map<std::string, std::string> m_values;
};

std::pair<int, SceneView> readView(const QString& folder) {
    MetaData meta(folder);
    const CameraInfo camera = {meta.get<1>("focal_length").value(), meta.get<2>("principal_point"),
                               Pose3::fromRotationTranslation(meta.get<3, 3>("rotation"), meta.get<3>("translation"))};
    return {meta.get<1, 1, int>("id").value(), SceneView(folder, camera)};
}

SceneFeature readFeature(std::istream& file, const QString& path) {
    SceneFeature feature;
    int unused = 0;
    std::uint64_t viewCount = 0;
    // Needs no check of its own: a failed stream stays failed, so the check after the view count
    // catches it.
    file >> feature.position.x() >> feature.position.y() >> feature.position.z();
    checkRead(file >> unused >> unused >> unused >> viewCount, path);
    // Checking after every id makes a count larger than the file can satisfy end in a read error.
    while (feature.views.size() < viewCount)
        checkRead(file >> feature.views.emplace_back() >> unused >> unused, path);
    return feature;
}

/// The file lists cameras by position but observations by view id, so the cameras are taken from the views instead.
std::vector<SceneFeature> readFeatures(const QString& path) {
    std::ifstream file(path.toStdString());
    std::string line;
    std::uint64_t cameraCount = 0;
    std::uint64_t featureCount = 0;
    errno = 0;
    if (!std::getline(file, line) || line != kBundleSignature)
        throw readError(path, errno);
    checkRead(file >> cameraCount >> featureCount, path);
    // Reads one line more than the cameras take, because the extraction above stops short of the
    // end of the line with the counts. With 2 cameras, 11 lines are passed over.
    for (std::uint64_t skipped = 0; skipped <= cameraCount * kLinesPerCamera; ++skipped)
        checkRead(std::getline(file, line), path);

    std::vector<SceneFeature> features;
    while (features.size() < featureCount)
        features.push_back(readFeature(file, path));
    return features;
}

/// An odd last row or column is dropped.
RgbImage halved(const RgbImage& image) {
    RgbImage half(image.width() / 2, image.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const multiview::RGBColor* upper = &image(2 * y, 2 * x);
            const multiview::RGBColor* lower = &image(2 * y + 1, 2 * x);
            // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
            // 11 where 43 / 4 would give 10.
            for (int c = 0; c < 3; ++c)
                half(y, x)[c] = std::uint8_t((upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4);
        }
    }
    return half;
}

/// `size` need not be whole: that of a reduced image includes the share of a pixel that was dropped at its end.
Eigen::Matrix3f calibrationOf(const CameraInfo& camera, const Eigen::Vector2d& size) {
    // For the 4000 x 3000 camera reduced by 2^3, `size` is 500 x 375. The focal length becomes 0.8
    // * 500 = 400, and the principal point's x 0.5 * 500 - 0.5 = 249.5, again counted from a pixel
    // centre.
    Eigen::Matrix3d K = Eigen::Matrix3d::Identity();
    K(0, 0) = K(1, 1) = camera.focalLength * size.maxCoeff();
    K.topRightCorner<2, 1>() = camera.principalPoint.cwiseProduct(size).array() - 0.5;
    return K.cast<float>();
}

} // namespace

void SceneView::reducePhotograph(int scale) {
    RgbImage image;
    // `m_reduced` stays unset, and by that the workspace and the fusion cache know to leave the
    // view out.
    if (!multiview::readImage(m_folder + kPhotographFile, image))
        return;
    // Must come before the halving, which replaces the image. A width of 1001 at scale 1 gives
    // 500.5 although 500 columns remain, so the focal length is halved exactly.
    const Eigen::Vector2d size = Eigen::Vector2d(image.width(), image.height()) / (1 << scale);
    for (int step = 0; step < scale; ++step)
        image = halved(image);
    const QString path = m_folder + QString("/undist-L%1.png").arg(scale);
    writeOrThrow(path, [&] { return multiview::writeImage(path, image); });
    m_scale = scale;
    m_reduced = {.imagePath = path.toStdString(),
                 .width = image.width(),
                 .height = image.height(),
                 .K = calibrationOf(m_camera, size),
                 .R = m_camera.pose.rotation().cast<float>(),
                 .C = m_camera.pose.center().cast<float>()};
}

RgbImage SceneView::loadReducedPhotograph() const {
    RgbImage image;
    readOrThrow(QString::fromStdString(m_reduced->imagePath),
                [&] { return stereo::readColor(m_reduced->imagePath, image, m_reduced->width, m_reduced->height); });
    return image;
}

void SceneView::saveDepthMap(const multiview::FloatImage& depth) const {
    writeOrThrow(QString::fromStdString(depthMapPath()), [&] { return stereo::writeMap(depthMapPath(), depth); });
}

multiview::FloatImage SceneView::loadDepthMap() const {
    multiview::FloatImage depth;
    // A missing file is an ordinary result, since no map is saved for a view without sources or a
    // depth range. A file that exists but cannot be read is an error.
    if (std::filesystem::exists(depthMapPath()))
        readOrThrow(QString::fromStdString(depthMapPath()),
                    [&] { return stereo::readGreyFloat(depthMapPath(), depth, m_reduced->width, m_reduced->height); });
    return depth;
}

std::string SceneView::depthMapPath() const {
    return (m_folder + QString("/depth-L%1.bin").arg(m_scale)).toStdString();
}

void writeScene(const QDir& folder, const Bundle& bundle, const QDir& baseFolder,
                const std::set<std::uint64_t>& exported, const Pose3& reference, Approximator::Proxy& progress) {
    if (!folder.exists()) {
        const QString text = QCoreApplication::translate("MorReconstruction", "missing_directory");
        throw std::runtime_error((text + ' ' + folder.dirName()).toStdString());
    }
    progress.setStatus(QCoreApplication::translate("MorReconstruction", "preparing_dense_reconstruction"));

    // The cameras keep their own principal points, which saves the rim of the photographs.
    const ImageUndistorter undistorter(bundle, baseFolder, false, true);
    Bundle::ById<CameraInfo> cameras;
    std::vector<std::pair<std::uint64_t, QString>> photographs;
    for (const auto& [id, view] : bundle.views) {
        if (!bundle.isPoseAndIntrinsicDefined(view))
            continue;
        // Rotation and centre change together, so that coordinates in the camera's own frame stay
        // as they were. With X' = Q (X - O) for the reference pose, (R Q^T)(X' - C') equals R (X -
        // C), and depths are unaffected.
        const Pose3& pose = bundle.poses.at(view.id_pose);
        cameras[id] = cameraInfoOf(*undistorter.undistortedCamera(id),
                                   {pose.rotation() * reference.rotation().transpose(), reference(pose.center())});
        if (exported.contains(id))
            photographs.emplace_back(id, viewFolder(folder, id) + kPhotographFile);
    }

    writeText(folder.absoluteFilePath(kBundleFile),
              [&](QTextStream& text) { writeBundleFile(text, bundle, cameras, reference); });
    // Creates the folders that the photographs below are written into, so it has to run first.
    // Views outside `exported` get a folder too, holding just their camera.
    for (const auto& [id, camera] : cameras)
        writeViewFolder(viewFolder(folder, id), bundle.views.at(id), camera);

    const auto stepper = progress.toStepper(photographs.size());
    forEachImage(photographs.size(), progress.keys().halter(), [&](std::size_t i) {
        const auto& [id, path] = photographs[i];
        const RgbImage image = undistorter.undistortView(id, undistorter.undistortedCamera(id).get());
        if (!image.empty())
            writeOrThrow(path, [&] { return multiview::writeImage(path, image); });
        stepper->advance();
    });
    progress.checkHalt();
}

Scene loadScene(const QDir& folder) {
    Scene scene{.features = readFeatures(folder.absoluteFilePath(kBundleFile))};
    // The id is taken from meta.ini rather than from the folder's name. Should two folders hold
    // the same id, `insert` keeps the first.
    for (const QFileInfo& entry : QDir(folder.absoluteFilePath("views")).entryInfoList({"view_*.mve"}, QDir::Dirs))
        scene.views.insert(readView(entry.absoluteFilePath()));
    std::erase_if(scene.views, [](const auto& entry) { return !(entry.second.camera().focalLength > 0); });
    return scene;
}

} // namespace dense

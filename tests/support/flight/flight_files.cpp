/*
 * Stores a flight on disk and keeps finished ones for reuse. Flight::write renders and saves the
 * JPEGs in parallel, then adds their tags one after another, and writes the true cameras, the
 * stockpile's outline and the control points with their observations as text. cachedFolder() names
 * a folder by a hash of the options and the renderer's source and calls write() only if that
 * folder is missing, under a lock shared between processes. copyPhotographsTo() starts from that
 * folder, so it may trigger the rendering.
 */
#include "support/common/environment.h"
#include "support/flight/flight.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <exiv2/exiv2.hpp>
#include <proj.h>
#include <tbb/parallel_for.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace support {
namespace {

constexpr int kJpegQuality = 95;
constexpr int kSecondsBetweenPhotographs = 2;

/// Latitude and longitude in degrees.
Eigen::Vector2d geographicOf(const Eigen::Vector3d& position) {
    // Positions are metres in UTM zone 33. The null context is PROJ's default one, which threads
    // must not use at the same time.
    const std::unique_ptr<PJ, decltype(&proj_destroy)> utm(proj_create(nullptr, "+proj=utm +zone=33 +ellps=WGS84"),
                                                           proj_destroy);
    const PJ_COORD angles = proj_trans(utm.get(), PJ_INV, proj_coord(position.x(), position.y(), 0, 0));
    return {proj_todeg(angles.lp.phi), proj_todeg(angles.lp.lam)};
}

std::string fraction(double value, qint64 denominator) {
    // EXIF rationals are whole numbers: 4.9 with denominator 100 becomes 490/100.
    return std::to_string(std::llround(value * denominator)) + '/' + std::to_string(denominator);
}

std::string degreesMinutesSeconds(double degrees) {
    // 52.5125 degrees are 3150.75 minutes, which leave 30.75 after the whole degrees, and so "52/1
    // 30/1 45000000/1000000". The tags say N and E, so the degrees must not be negative.
    const double minutes = std::fmod(degrees * 60, 60);
    return fraction(std::floor(degrees), 1) + ' ' + fraction(std::floor(minutes), 1) + ' ' +
           fraction(std::fmod(minutes * 60, 60), 1'000'000);
}

Exiv2::ExifData exifOf(const TrueCamera& camera, int index) {
    const Eigen::Vector2d geographic = geographicOf(camera.gpsPosition);
    const QDateTime time = QDateTime({2024, 6, 3}, {11, 0}, Qt::UTC).addSecs(index * kSecondsBetweenPhotographs);
    // The width is spread over a sensor of 6.3 mm: 1600 * 10 / 6.3 gives 2539683/1000. The unit 3
    // below means centimetres.
    const std::string pixelsPerCentimetre = fraction(camera.width * 10 / kSensorMillimetres, 1000);
    const std::pair<const char*, std::string> tags[] = {
        {"Image.Make", "Tollvik"},
        {"Image.Model", "Rendered"},
        {"Image.Orientation", "1"},
        {"Photo.DateTimeOriginal", time.toString("yyyy:MM:dd HH:mm:ss").toStdString()},
        {"Photo.ExposureTime", "1/1000"},
        {"Photo.FNumber", "28/10"},
        {"Photo.FocalLength", fraction(kFocalMillimetres, 100)},
        {"Photo.FocalLengthIn35mmFilm", std::to_string(std::lround(36 * kFocalMillimetres / kSensorMillimetres))},
        {"Photo.FocalPlaneXResolution", pixelsPerCentimetre},
        {"Photo.FocalPlaneYResolution", pixelsPerCentimetre},
        {"Photo.FocalPlaneResolutionUnit", "3"},
        {"Photo.PixelXDimension", std::to_string(camera.width)},
        {"Photo.PixelYDimension", std::to_string(camera.height)},
        {"GPSInfo.GPSVersionID", "2 3 0 0"},
        {"GPSInfo.GPSLatitudeRef", "N"},
        {"GPSInfo.GPSLatitude", degreesMinutesSeconds(geographic[0])},
        {"GPSInfo.GPSLongitudeRef", "E"},
        {"GPSInfo.GPSLongitude", degreesMinutesSeconds(geographic[1])},
        {"GPSInfo.GPSAltitudeRef", "0"},
        {"GPSInfo.GPSAltitude", fraction(camera.gpsPosition.z(), 1000)}};
    Exiv2::ExifData exif;
    // Exiv2 parses each string by the default type of its tag, so the text must have that type's
    // form, such as n/d for a rational.
    for (const auto& [name, value] : tags)
        exif[std::string("Exif.") + name] = value;
    return exif;
}

std::string xmpOf(const TrueCamera& camera) {
    // The absolute altitude carries the GPS error, while the relative one comes from the true
    // centre.
    const std::pair<const char*, double> properties[] = {{"AbsoluteAltitude", camera.gpsPosition.z()},
                                                         {"RelativeAltitude", camera.centre.z() - site::origin().z()},
                                                         {"GimbalRollDegree", camera.roll},
                                                         {"GimbalYawDegree", camera.yaw},
                                                         {"GimbalPitchDegree", camera.pitch},
                                                         {"FlightRollDegree", 0},
                                                         {"FlightYawDegree", camera.yaw},
                                                         {"FlightPitchDegree", -5}};
    QString attributes;
    for (const auto& [name, value] : properties)
        attributes += QString::asprintf("\n   drone-dji:%s=\"%+.3f\"", name, value);
    return R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
 <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:drone-dji="http://www.dji.com/drone-dji/1.0/")" +
           attributes.toStdString() + "/>\n </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

void writeTags(const QString& path, const TrueCamera& camera, int index) {
    const auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->setExifData(exifOf(camera, index));
    image->setXmpPacket(xmpOf(camera));
    // Makes Exiv2 write the packet's text as it stands instead of building a new one from the
    // parsed properties.
    image->writeXmpFromPacket(true);
    image->writeMetadata();
}

QByteArray joined(const Eigen::VectorXd& numbers, int decimals) {
    QByteArray text;
    // Every number gets a leading separator, so the result follows straight after a name: 1.5 and
    // 2 with four decimals give ";1.5000;2.0000".
    for (const double number : numbers)
        text += ';' + QByteArray::number(number, 'f', decimals);
    return text;
}

QByteArray cameraTable(const std::vector<TrueCamera>& cameras) {
    QByteArray text = "image;x;y;z;focal;r11;r12;r13;r21;r22;r23;r31;r32;r33\n";
    // Eigen walks this matrix by column, so the transpose is needed to write the rotation row by
    // row, as the heading names it.
    for (const TrueCamera& camera : cameras)
        text += camera.fileName.toUtf8() + joined(camera.centre, 4) + ';' + QByteArray::number(camera.focal, 'f', 4) +
                joined(camera.rotation.transpose().reshaped(), 9) + '\n';
    return text;
}

void writeControl(const QDir& folder, const QString& name, site::MarkKind kind,
                  const std::vector<TrueCamera>& cameras) {
    QByteArray points;
    QByteArray observations;
    for (const site::Mark& mark : site::marks(kind)) {
        points += mark.name.c_str() + joined(mark.position, 4) + '\n';
        // sees() is true only if project() found a pixel, so the dereference has a value. A mark
        // that no camera sees still has its line among the points. Observations name the image
        // without its extension.
        for (const TrueCamera& camera : cameras)
            if (camera.sees(mark.position))
                observations += (mark.name + ';').c_str() + QFileInfo(camera.fileName).completeBaseName().toUtf8() +
                                joined(*camera.project(mark.position), 2) + ";1\n";
    }
    writeBytes(folder.filePath("gcps_" + name + ".txt"), points);
    writeBytes(folder.filePath("observations_" + name + ".txt"), observations);
}

/// Changes with the options and with the renderer's source.
QString cacheKey(const FlightOptions& o) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    // A new option must be added here, or flights that differ in it would share a folder; width
    // and height are in the name itself. 17 digits keep doubles distinct, and the separator keeps
    // 1, 23 apart from 12, 3.
    for (const double value : std::initializer_list<double>{
             1.0 * o.strips, 1.0 * o.photosPerStrip, 1.0 * o.obliqueViews, o.flyingHeight, o.forwardOverlap,
             o.sideOverlap, o.distortion.k1, o.distortion.k2, o.distortion.k3, o.distortion.p1, o.distortion.p2,
             o.readoutTime, o.imageNoise, o.gpsNoise, o.gpsOffset.x(), o.gpsOffset.y(), o.gpsOffset.z()})
        hash.addData(QByteArray::number(value, 'g', 17) + ';');
    // Sorted by name, so that the key does not depend on the order of the directory. Code outside
    // this folder does not change the key.
    for (const QFileInfo& source : QDir(sourcePath("tests/support/flight")).entryInfoList(QDir::Files, QDir::Name))
        hash.addData(fileBytes(source.filePath()));
    return QString("%1x%2-%3").arg(o.width).arg(o.height).arg(QString(hash.result().toHex().left(12)));
}

/// A ring on the level ground around the stockpile.
QByteArray stockpileOutline() {
    constexpr int kCorners = 16;
    const site::Stockpile pile = site::stockpile();
    // Halfway between the two radii. The sides of the 16-gon come closer to the centre than its
    // corners, to cos(11.25 degrees) = 0.98 of this length, and must still clear the pile.
    const Eigen::Vector2d spoke((pile.radius + pile.padRadius) / 2, 0);
    QStringList corners;
    for (int index = 0; index < kCorners; ++index) {
        const Eigen::Vector2d corner = pile.centre + Eigen::Rotation2Dd(2 * EIGEN_PI * index / kCorners) * spoke;
        corners.append(QString("[%1, %2]").arg(corner.x(), 0, 'f', 3).arg(corner.y(), 0, 'f', 3));
    }
    return "[" + corners.join(",\n ").toUtf8() + "]\n";
}

} // namespace

void Flight::write(const QString& folder) const {
    const QDir root(folder);
    const QDir photos(root.filePath("photos"));
    root.mkpath(photos.absolutePath());
    tbb::parallel_for(std::size_t(0), m_cameras.size(), [&](std::size_t index) {
        QBuffer jpeg;
        photograph(index).save(&jpeg, "jpg", kJpegQuality);
        writeBytes(photos.filePath(m_cameras[index].fileName), jpeg.data());
    });
    // The files must exist before they are tagged, and they are tagged one at a time because
    // geographicOf uses a shared PROJ context.
    for (int index = 0; const TrueCamera& camera : m_cameras)
        writeTags(photos.filePath(camera.fileName), camera, index++);

    writeBytes(root.filePath("cameras.txt"), cameraTable(m_cameras));
    writeBytes(root.filePath("stockpile.json"), stockpileOutline());
    writeControl(root, "circle", site::MarkKind::Circle, m_cameras);
    writeControl(root, "square", site::MarkKind::Square, m_cameras);
    writeControl(root, "apriltag", site::MarkKind::AprilTag, m_cameras);
}

QString Flight::cachedFolder() const {
    QDir cache(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../flights"));
    cache.mkpath(".");
    const QString folder = cache.filePath(cacheKey(m_options));
    QLockFile lock(folder + ".lock");
    // Rendering can outlast the default limit of 30 seconds, after which another process could
    // take the lock to be stale; 0 turns the age limit off.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw std::runtime_error("Cannot lock " + folder.toStdString());
    if (!QFileInfo::exists(folder)) {
        // The final name appears only after write() has returned, so an interrupted run leaves no
        // half-filled folder under it; its leftover files are overwritten next time.
        write(folder + ".partial");
        cache.rename(folder + ".partial", folder);
    }
    return folder;
}

QStringList Flight::copyPhotographsTo(const QString& folder) const {
    const QDir source(cachedFolder() + "/photos");
    const QDir target(folder);
    target.mkpath(".");
    QStringList paths;
    for (const TrueCamera& camera : m_cameras) {
        paths.append(target.absoluteFilePath(camera.fileName));
        writeBytes(paths.last(), fileBytes(source.filePath(camera.fileName)));
    }
    return paths;
}

} // namespace support

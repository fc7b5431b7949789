/*
 * Writes position, attitude and capture time into a JPEG held in memory. `withGeotags` parses the
 * bytes with Exiv2, changes the metadata and copies the rewritten file out. A prior supplies the
 * GPS tags in EXIF and a separate XMP packet, and a valid time supplies the date tags, each
 * independently of the other. The helpers format all values as text first, since EXIF tags are
 * assigned as strings here.
 */
#include "video/geotags.h"

#include <QXmlStreamWriter>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <mutex>

namespace ImageExtraction {

namespace {

/// Truncated.
QString rational(double value, int denominator) {
    // Zero decimals print the truncated product as a plain integer: 12.3456 over 1000 becomes
    // "12345/1000".
    return QString("%1/%2").arg(std::trunc(value * denominator), 0, 'f', 0).arg(denominator);
}

// A negative number brings its own minus, so only the plus is added: 3.14159 with 2 decimals gives
// "+3.14", and 0 gives "+0.00".
QString withSign(double value, int decimals) {
    return (value >= 0 ? "+" : "") + QString::number(value, 'f', decimals);
}

// Indexing adds the key when it is absent, so a tag that the JPEG already has is overwritten.
void writeExifTag(Exiv2::ExifData& exif, const std::string& key, const QString& value) {
    exif[key] = value.toStdString();
}

// These EXIF values carry no sign, so the reference tags hold it: latitude -33.5 becomes "S" with
// "33/1 30/1 0/10000", and altitude -2.5 becomes "1" with "2500/1000".
void writePosition(Exiv2::ExifData& exif, const Eigen::Vector3d& position) {
    const double latitude = position.x();
    const double longitude = position.y();
    const double altitude = position.z();
    writeExifTag(exif, "Exif.GPSInfo.GPSLatitudeRef", latitude >= 0 ? "N" : "S");
    writeExifTag(exif, "Exif.GPSInfo.GPSLatitude", toExifDms(std::abs(latitude)));
    writeExifTag(exif, "Exif.GPSInfo.GPSLongitudeRef", longitude >= 0 ? "E" : "W");
    writeExifTag(exif, "Exif.GPSInfo.GPSLongitude", toExifDms(std::abs(longitude)));
    writeExifTag(exif, "Exif.GPSInfo.GPSAltitudeRef", altitude >= 0 ? "0" : "1");
    writeExifTag(exif, "Exif.GPSInfo.GPSAltitude", rational(std::abs(altitude), 1000));
}

void writeTime(Exiv2::ExifData& exif, const QDateTime& time) {
    for (const char* key : {"Exif.Image.DateTime", "Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"})
        writeExifTag(exif, key, time.toString("yyyy:MM:dd hh:mm:ss"));
    // The date tags end at whole seconds, so the milliseconds go here, padded to three digits: 5
    // ms is "005".
    for (const char* key : {"Exif.Photo.SubSecTime", "Exif.Photo.SubSecTimeOriginal", "Exif.Photo.SubSecTimeDigitized"})
        writeExifTag(exif, key, time.toString("zzz"));
}

// The prior has one attitude, which therefore fills both the gimbal and the flight entries.
std::vector<std::pair<QString, QString>> droneProperties(const BundlePosePrior& prior) {
    return {{"AbsoluteAltitude", withSign(prior.position.z(), 2)},
            {"RelativeAltitude", withSign(prior.height_above_ground_level, 2)},
            {"GpsLatitude", QString::number(prior.position.x(), 'f', 8)},
            {"GpsLongtitude", QString::number(prior.position.y(), 'f', 8)}, // As the drones spell it.
            {"GimbalRollDegree", withSign(prior.roll, 2)},
            {"GimbalYawDegree", withSign(prior.yaw, 2)},
            {"GimbalPitchDegree", withSign(prior.pitch, 2)},
            {"FlightRollDegree", withSign(prior.roll, 2)},
            {"FlightYawDegree", withSign(prior.yaw, 2)},
            {"FlightPitchDegree", withSign(prior.pitch, 2)},
            {"RtkFlag", "50"},
            {"RtkStdLat", withSign(prior.position_precision.x(), 5)},
            {"RtkStdLon", withSign(prior.position_precision.y(), 5)},
            {"RtkStdHgt", withSign(prior.position_precision.z(), 5)}};
}

std::string xmpPacket(const BundlePosePrior& prior) {
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartElement("x:xmpmeta");
    writer.writeAttribute("xmlns:x", "adobe:ns:meta/");
    writer.writeStartElement("rdf:RDF");
    writer.writeAttribute("xmlns:rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    writer.writeStartElement("rdf:Description");
    writer.writeAttribute("rdf:about", "DJI Meta Data");
    writer.writeAttribute("xmlns:drone-dji", "http://www.dji.com/drone-dji/1.0/");
    for (const auto& [name, value] : droneProperties(prior))
        writer.writeAttribute("drone-dji:" + name, value);
    // Closes the three elements that are still open.
    writer.writeEndDocument();
    return "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>" + xml.toStdString() + "<?xpacket end=\"w\"?>";
}

} // namespace

QString toExifDms(double degrees) {
    const double fraction = degrees - std::trunc(degrees);
    const double minutes = std::trunc(fraction * 60);
    // Rounding can leave the remainder a hair below zero, which an unsigned rational cannot hold.
    // For 46.5078125 degrees the minutes are 30 and the remaining 0.0078125 degrees give 28.125
    // seconds, "281250/10000".
    const double seconds = std::max(0.0, (fraction - minutes / 60) * 3600);
    return QString("%1 %2 %3").arg(rational(degrees, 1), rational(minutes, 1), rational(seconds, 10000));
}

QByteArray withGeotags(const QByteArray& jpeg, const QDateTime& captureTime,
                       const std::optional<BundlePosePrior>& prior) {
    // The XMP toolkit under Exiv2 keeps unguarded global state.
    static std::mutex toolkitMutex;
    // Held until the result has been copied, and released as well when Exiv2 throws.
    const std::lock_guard lock(toolkitMutex);

    const auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), jpeg.size());
    image->readMetadata();
    if (prior) {
        writePosition(image->exifData(), prior->position);
        image->setXmpPacket(xmpPacket(*prior));
    }
    if (captureTime.isValid())
        writeTime(image->exifData(), captureTime);
    image->writeMetadata();
    // The mapped bytes belong to `image`, which ends with this call, so they are copied into the
    // result.
    return {reinterpret_cast<const char*>(image->io().mmap()), int(image->io().size())};
}

} // namespace ImageExtraction

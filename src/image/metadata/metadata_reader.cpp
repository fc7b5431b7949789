/*
 * Turns the raw record from `ExifReader::readFile` into `ImageMetadata::Tags`.
 * `readImageMetadataFromFile` first passes on a differing tagged size, then gives up if the record
 * has no size, and otherwise has `tagsOf` convert everything or, if the reader was not satisfied,
 * keeps width and height alone. The small helpers trim, parse and filter single values or groups
 * of them. They keep no state between calls.
 */
#include "image/metadata/metadata_reader.h"

#include "image/metadata/exif_reader.h"

#include <QStringList>

namespace {

using Tags = ImageMetadata::Tags;

QString textOf(const std::string& bytes) {
    return QString::fromStdString(bytes).trimmed();
}

// Text in another form, or none, gives an invalid `QDateTime`.
QDateTime timeOf(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), "yyyy:MM:dd HH:mm:ss");
}

// An empty optional is not equal to 0.0 and passes through, still empty.
std::optional<double> unlessZero(std::optional<double> value) {
    return value == 0.0 ? std::nullopt : value;
}

// The arguments must come in the order of the record's members, as they fill it by position; one
// missing value drops the whole group.
template <class Record>
std::optional<Record> whenComplete(std::optional<double> a, std::optional<double> b, std::optional<double> c) {
    return a && b && c ? std::optional(Record{*a, *b, *c}) : std::nullopt;
}

/// The text is a date, a semicolon and numbers between commas.
std::optional<std::vector<double>> dewarpNumbers(const QString& text) {
    const QStringList parts = text.split(';');
    if (parts.size() < 2)
        return {};
    std::vector<double> numbers;
    // "2020-01-01;3600.5,3601" gives two numbers. One bad item discards them all, including the
    // empty item after a trailing comma.
    for (const QString& item : parts[1].split(',')) {
        bool isNumber = false;
        numbers.push_back(item.toDouble(&isNumber));
        if (!isNumber)
            return {};
    }
    return numbers;
}

Tags tagsOf(const ExifInfo& info) {
    // Half a position is dropped, so latitude and longitude are present together or not at all.
    const bool hasPosition = info.latitude && info.longitude;
    return {
        .width = info.imageWidth,
        .height = info.imageHeight,
        .make = textOf(info.make),
        .model = textOf(info.model),
        .lensMake = textOf(info.lensMake),
        .lensModel = textOf(info.lensModel),
        .dateTime = timeOf(info.dateTime),
        .dateTimeOriginal = timeOf(info.dateTimeOriginal),
        .dateTimeDigitized = timeOf(info.dateTimeDigitized),
        .focalLength = info.focalLength,
        .focalLength35mm = unlessZero(info.focalLength35mm),
        .dewarpFlag = info.dewarpFlag == "1",
        .dewarpData = dewarpNumbers(textOf(info.dewarpData)),
        .calibration = whenComplete<Tags::Calibration>(unlessZero(info.calibrationFocalLength),
                                                       unlessZero(info.calibrationOpticalCenterX),
                                                       unlessZero(info.calibrationOpticalCenterY)),
        .latitude = hasPosition ? info.latitude : std::nullopt,
        .longitude = hasPosition ? info.longitude : std::nullopt,
        .altitude = info.altitude,
        .relativeAltitude = info.relativeAltitude,
        .flightAngles = whenComplete<Tags::Angles>(info.flightYaw, info.flightPitch, info.flightRoll),
        .gimbalAngles = whenComplete<Tags::Angles>(info.gimbalYaw, info.gimbalPitch, info.gimbalRoll),
        .rtkStdDev = whenComplete<Tags::StandardDeviations>(info.rtkStdLat, info.rtkStdLon, info.rtkStdHgt),
    };
}

} // namespace

std::optional<Tags> readImageMetadataFromFile(const QString& path, QSize* taggedSize) {
    bool ok = false;
    const ExifInfo info = ExifReader::readFile(path, &ok);
    if (taggedSize && info.taggedSize)
        *taggedSize = QSize(int(info.taggedSize->first), int(info.taggedSize->second));
    // Without a size there is no image, and so nothing of which a camera could be made.
    if (info.imageWidth == 0 || info.imageHeight == 0)
        return {};
    return ok ? tagsOf(info) : Tags{.width = info.imageWidth, .height = info.imageHeight};
}

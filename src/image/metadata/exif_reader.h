/// Reads the EXIF entries and XMP properties that we use from the head of a JPEG file. Damaged or foreign data never
/// throws: it ends the parsing with a result and keeps what was read before.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class QIODevice;

enum class ExifResult {
    Success = 0,
    NotJpeg = 1, ///< Also a segment that is cut short.
    NoExif = 2,
    NoXmp = 3,
    UnknownByteOrder = 4,
    Corrupt = 5,
};

/// The values as the file states them. What comes later in the file replaces what came earlier.
struct ExifInfo {
    using Bytes = std::span<const std::uint8_t>;

    bool byteOrderIntel = false;
    std::uint32_t imageWidth = 0;
    std::uint32_t imageHeight = 0;
    std::string make;
    std::string model;
    std::string dateTime;
    std::string dateTimeOriginal;
    std::string dateTimeDigitized;
    double focalLength = 0; ///< In millimetres.
    double focalLength35mm = 0;
    std::string lensMake;
    std::string lensModel;
    std::optional<double> latitude; ///< In degrees; south and west are negative.
    std::optional<double> longitude;
    std::optional<double> altitude; ///< In metres; negative below sea level.
    std::optional<double> relativeAltitude;
    std::optional<double> flightRoll; ///< In degrees.
    std::optional<double> flightPitch;
    std::optional<double> flightYaw;
    std::optional<double> gimbalRoll;
    std::optional<double> gimbalPitch;
    std::optional<double> gimbalYaw;
    std::optional<double> rtkStdLon; ///< In metres.
    std::optional<double> rtkStdLat;
    std::optional<double> rtkStdHgt;
    std::optional<double> calibrationFocalLength; ///< In pixels.
    std::optional<double> calibrationOpticalCenterX;
    std::optional<double> calibrationOpticalCenterY;
    std::string dewarpData;
    std::string dewarpFlag;
    /// The size of the JPEG frame itself, from its start-of-frame segment; 0 when none was read.
    std::uint32_t frameWidth = 0;
    std::uint32_t frameHeight = 0;
    /// The size that the EXIF tags state where it differs from the frame's, which `imageWidth` and `imageHeight`
    /// then hold: a photograph resized after it was taken, whose tags kept the camera's size.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> taggedSize;

    void clear() { *this = {}; }

    /// Reads no further than the start of the pixels. Once EXIF data has been read, any later fault is a success.
    /// The frame's own size is read too.
    /// `jpeg` is open and can seek; a failing device throws `std::runtime_error`.
    ExifResult parseJpeg(QIODevice& jpeg);

    /// `payload` is what follows the length of an APP1 segment.
    ExifResult parseExifSegment(Bytes payload);
    ExifResult parseXmpSegment(Bytes payload);
};

namespace ExifReader {

/// `ok` tells whether the file is a JPEG with sound EXIF data or none. Where that gives no size, the size is the
/// image's own, in any format; where the tags state another size than the JPEG frame has, the frame's holds. A missing
/// file gives an empty record; an unreadable one throws `std::runtime_error`.
ExifInfo readFile(const QString& path, bool* ok = nullptr);

} // namespace ExifReader

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// Whether a photograph takes part in processing, and the tags read from its file. Changed on the main thread only.
class ImageMetadata : public QObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<ImageMetadata>;

    struct Tags {
        /// In pixels, with (0, 0) at the outer corner of the top-left pixel.
        struct Calibration {
            double focalLength = 0;
            double opticalCenterX = 0;
            double opticalCenterY = 0;
            bool operator==(const Calibration&) const = default;
        };
        /// In degrees.
        struct Angles {
            double yaw = 0;
            double pitch = 0;
            double roll = 0;
            bool operator==(const Angles&) const = default;
        };
        /// In metres.
        struct StandardDeviations {
            double latitude = 0;
            double longitude = 0;
            double height = 0;
            bool operator==(const StandardDeviations&) const = default;
        };

        /// As the tags state it, which after careless resizing is not the size of the decoded pixels.
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        QString make;
        QString model;
        QString lensMake;
        QString lensModel;
        QDateTime dateTime;
        QDateTime dateTimeOriginal;
        QDateTime dateTimeDigitized;
        std::optional<double> focalLength;     ///< In millimetres; 0 for a JPEG file that names none.
        std::optional<double> focalLength35mm; ///< In millimetres.
        bool dewarpFlag = false;               ///< The camera has already removed the lens distortion.
        /// The maker's calibration: fx, fy, the principal point's offsets from the centre, k1, k2, t1, t2, k3.
        std::optional<std::vector<double>> dewarpData;
        std::optional<Calibration> calibration;
        std::optional<double> latitude; ///< In degrees, and present exactly when `longitude` is.
        std::optional<double> longitude;
        std::optional<double> altitude;         ///< In metres.
        std::optional<double> relativeAltitude; ///< In metres above the place of take-off.
        std::optional<Angles> flightAngles;
        std::optional<Angles> gimbalAngles;
        std::optional<StandardDeviations> rtkStdDev;

        bool operator==(const Tags&) const = default;
    };

    explicit ImageMetadata(std::uint64_t viewId = 0, bool enabled = true, QObject* parent = nullptr);
    /// The copy has the same parent.
    ImageMetadata(const ImageMetadata& other);

    std::uint64_t viewId() const { return m_viewId; }

    bool isEnabled() const { return m_enabled; }
    /// Emits `metadataChanged` when the value differs.
    void setEnabled(bool enabled);

    /// Absent until the file has been read, and when nothing could be read from it.
    const std::optional<Tags>& tags() const { return m_tags; }
    /// Emits nothing: the image set announces new tags for all its images at once.
    void setTags(std::optional<Tags> tags) { m_tags = std::move(tags); }

Q_SIGNALS:
    void metadataChanged();

private:
    std::uint64_t m_viewId;
    bool m_enabled;
    std::optional<Tags> m_tags;
};

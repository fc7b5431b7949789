/// A drone flight over the known site (see site.h), rendered on demand and the same on every run.
///
///     const support::Flight flight({.width = 800, .height = 600});
///     flight.copyPhotographsTo(folder);       // rendered once, then shared between all tests
///     const auto pixel = flight.cameras()[0].project(point);
///
/// Pixel (0, 0) is the centre of the top-left pixel.
#pragma once

#include "support/flight/site.h"

#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace support {

/// Brown's lens model, with the meaning that OpenCV gives these names.
struct LensDistortion {
    double k1 = 0;
    double k2 = 0;
    double k3 = 0;
    double p1 = 0;
    double p2 = 0;

    bool operator==(const LensDistortion&) const = default;
};

/// The defaults give 24 photographs with a ground pixel of 4 cm.
struct FlightOptions {
    int width = 1600;
    int height = 1200;
    /// The strips run north and south in turn, centred on the site.
    int strips = 4;
    int photosPerStrip = 6;
    /// Further views on a circle around the site, looking at its middle.
    int obliqueViews = 0;
    /// Metres above the site's origin.
    double flyingHeight = 50;
    double forwardOverlap = 0.8;
    double sideOverlap = 0.75;
    LensDistortion distortion;
    /// Seconds from the top row to the bottom row; 0 is a global shutter.
    double readoutTime = 0;
    /// Standard deviations: in grey levels, and in metres on each axis.
    double imageNoise = 1;
    double gpsNoise = 0;
    /// Added to every GPS position.
    Eigen::Vector3d gpsOffset = Eigen::Vector3d::Zero();
};

/// A point is seen at `rotation * (point - centre)`: x to the right, y down, z forward.
struct TrueCamera {
    /// Of the photograph, without a folder. The names sort in the order of the flight.
    QString fileName;
    int width;
    int height;
    /// In pixels. The principal point is the middle of the image.
    double focal;
    Eigen::Vector2d principalPoint;
    LensDistortion distortion;
    Eigen::Matrix3d rotation;
    /// While the middle row is exposed.
    Eigen::Vector3d centre;
    /// How far the camera moves from one row to the next; zero with a global shutter.
    Eigen::Vector3d motionPerRow;
    /// What the photograph's tags say: degrees (yaw clockwise from north, pitch -90 straight down), and the position.
    double yaw;
    double pitch;
    double roll;
    Eigen::Vector3d gpsPosition;

    /// Where `point` appears. Empty outside the image; it may be hidden there.
    std::optional<Eigen::Vector2d> project(const Eigen::Vector3d& point) const;
    /// Whether the point is in the image and not hidden.
    bool sees(const Eigen::Vector3d& point) const;
    /// What a pixel shows. The hit's distance is its depth along the optical axis.
    std::optional<site::Hit> look(const Eigen::Vector2d& pixel) const;
};

class Flight {
public:
    explicit Flight(const FlightOptions& options = {});

    const FlightOptions& options() const { return m_options; }
    const std::vector<TrueCamera>& cameras() const { return m_cameras; }
    /// Metres on the ground that a nadir pixel covers.
    double groundPixel() const;

    /// Anti-aliased, as Format_RGB888.
    QImage photograph(std::size_t index) const;
    /// Depths along the optical axis, row by row; 0 for the sky.
    std::vector<float> depthMap(std::size_t index) const;

    /// Writes `photos/` with geotagged JPEGs, `cameras.txt` with the truth, and for each of "circle", "square" and
    /// "apriltag" the files `gcps_<kind>.txt` (name;x;y;z) and `observations_<kind>.txt` (name;image;x;y;1).
    /// `stockpile.json` is an outline around the stockpile, as [[x, y], ...]. Throws when that fails.
    void write(const QString& folder) const;

    /// A folder as `write` makes it, kept in the build tree and shared between processes. Do not write into it.
    QString cachedFolder() const;
    /// Copies the cached photographs, for steps that work beside them. Returns their paths in the cameras' order.
    QStringList copyPhotographsTo(const QString& folder) const;

private:
    FlightOptions m_options;
    std::vector<TrueCamera> m_cameras;
};

/// The lens in the tags: the focal length in pixels is the image width times `kFocalMillimetres / kSensorMillimetres`.
constexpr double kFocalMillimetres = 4.9;
constexpr double kSensorMillimetres = 6.3;

} // namespace support

/*
 * Plans the cameras of a flight and renders what each would see of the site. The constructor lays
 * out straight strips and then optional oblique views, and gives each camera small errors drawn
 * from hashes of its index, so nothing depends on a random state or on thread order. TrueCamera
 * holds both directions of the lens and shutter model: project() goes from a point to a pixel,
 * look() from a pixel to the surface, and sees() chains the two. Photographs and depth maps call
 * look() for each pixel, with the rows in parallel.
 */
#include "support/flight/flight.h"

#include "support/flight/materials.h"

#include <QtMath>
#include <tbb/parallel_for.h>

#include <cmath>

using Eigen::Vector2d;
using Eigen::Vector3d;
using Eigen::Vector3f;

namespace support {
namespace {

constexpr double kSpeed = 8;

/// Close to a standard normal deviate: the sum of the four uniform numbers in a hash.
double deviate(std::int64_t a, std::int64_t b, std::uint64_t seed) {
    const std::uint64_t h = materials::hashOf(a, b, seed);
    // Each 16-bit part scaled to 0..1 has variance 1/12, so the four sum to mean 2 and variance
    // 1/3; the factor sqrt(3) makes that 1. Results stay within 3.47 of zero.
    return (double((h & 0xffff) + (h >> 16 & 0xffff) + (h >> 32 & 0xffff) + (h >> 48)) / 0xffff - 2) * std::sqrt(3.0);
}

Vector3d deviates(std::int64_t index, std::uint64_t seed) {
    return {deviate(index, 0, seed), deviate(index, 1, seed), deviate(index, 2, seed)};
}

Vector2d distort(const LensDistortion& lens, const Vector2d& p) {
    const double r2 = p.squaredNorm();
    const double twiceXy = 2 * p.x() * p.y();
    return p * (1 + r2 * (lens.k1 + r2 * (lens.k2 + r2 * lens.k3))) +
           Vector2d(lens.p1 * twiceXy + lens.p2 * (r2 + 2 * p.x() * p.x()),
                    lens.p2 * twiceXy + lens.p1 * (r2 + 2 * p.y() * p.y()));
}

Vector2d undistort(const LensDistortion& lens, const Vector2d& distorted) {
    constexpr int kMostSteps = 100;
    Vector2d p = distorted;
    // The distortion has no simple inverse, so the guess is moved by its own error until that is
    // below 1e-9. This settles only while the distortion is mild; after the last step the guess is
    // returned as it is.
    for (int i = 0; i < kMostSteps; ++i) {
        const Vector2d error = distort(lens, p) - distorted;
        if (error.squaredNorm() < 1e-18)
            break;
        p -= error;
    }
    return p;
}

Eigen::Matrix3d rotationFrom(double yawDegrees, double pitchDegrees, double rollDegrees) {
    const double yaw = qDegreesToRadians(yawDegrees);
    const double pitch = qDegreesToRadians(pitchDegrees);
    const Vector3d forward(std::sin(yaw) * std::cos(pitch), std::cos(yaw) * std::cos(pitch), std::sin(pitch));
    // Taken from the yaw alone, so it stays defined when looking straight down. At yaw 0 and pitch
    // -90, right is east, forward is down and their product, the image's y axis, points south:
    // north is at the top.
    const Vector3d right =
        Eigen::AngleAxisd(qDegreesToRadians(rollDegrees), forward) * Vector3d(std::cos(yaw), -std::sin(yaw), 0);
    Eigen::Matrix3d rotation;
    rotation << right.transpose(), forward.cross(right).transpose(), forward.transpose();
    return rotation;
}

double focalOf(const FlightOptions& options) {
    return options.width * kFocalMillimetres / kSensorMillimetres;
}

/// The camera of a planned exposure, with the small errors of a real flight.
TrueCamera expose(const FlightOptions& options, int index, const Vector2d& planned, double yaw, double pitch) {
    // Seeds 1 to 4 separate the errors of angles, position, GPS and image noise; reusing one would
    // tie two of them together.
    const Vector3d angles = Vector3d(yaw, pitch, 0) + deviates(index, 1).cwiseProduct(Vector3d(2, 1.5, 1));
    const Vector3d centre =
        site::origin() + Vector3d(planned.x(), planned.y(), options.flyingHeight) + 0.4 * deviates(index, 2);
    // The motion follows the planned yaw, not the disturbed one. With 0.03 s of readout and 1200
    // rows it is 8 * 0.03 / 1200 = 0.0002 m per row.
    const Vector3d heading(std::sin(qDegreesToRadians(yaw)), std::cos(qDegreesToRadians(yaw)), 0);
    return {.fileName = QString("IMG_%1.JPG").arg(index + 1, 4, 10, QChar('0')),
            .width = options.width,
            .height = options.height,
            .focal = focalOf(options),
            .principalPoint = Vector2d(options.width - 1, options.height - 1) / 2,
            .distortion = options.distortion,
            .rotation = rotationFrom(angles[0], angles[1], angles[2]),
            .centre = centre,
            .motionPerRow = heading * kSpeed * options.readoutTime / options.height,
            .yaw = std::remainder(angles[0], 360),
            .pitch = angles[1],
            .roll = angles[2],
            .gpsPosition = centre + options.gpsOffset + options.gpsNoise * deviates(index, 3)};
}

Vector3d centreAtRow(const TrueCamera& camera, double row) {
    return camera.centre + (row - camera.principalPoint.y()) * camera.motionPerRow;
}

site::Appearance sample(const TrueCamera& camera, const Vector2d& pixel) {
    // The region number sets the sky apart in touchesEdge, so no surface may use it.
    const site::Appearance sky{{170, 200, 235}, -100};
    const auto hit = camera.look(pixel);
    return hit ? site::appearanceOf(*hit, hit->distance / camera.focal) : sky;
}

Vector3f averageOverPixel(const TrueCamera& camera, int x, int y) {
    constexpr int kSide = 6;
    Vector3f sum = Vector3f::Zero();
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            sum += sample(camera, {x + (i + 0.5) / kSide - 0.5, y + (j + 0.5) / kSide - 0.5}).color;
    return sum / (kSide * kSide);
}

bool touchesEdge(const std::vector<site::Appearance>& samples, const TrueCamera& camera, int x, int y) {
    const int region = samples[std::size_t(y) * camera.width + x].region;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, camera.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, camera.width - 1); ++column)
            if (samples[std::size_t(row) * camera.width + column].region != region)
                return true;
    return false;
}

// Rows run on several threads, so visit must write only what belongs to its own pixel.
void forEachPixel(const TrueCamera& camera, const auto& visit) {
    tbb::parallel_for(0, camera.height, [&](int y) {
        for (int x = 0; x < camera.width; ++x)
            visit(x, y, std::size_t(y) * camera.width + x);
    });
}

} // namespace

std::optional<Vector2d> TrueCamera::project(const Vector3d& point) const {
    // The row decides where the camera was, which decides the row.
    constexpr int kShutterSteps = 8;
    Vector2d pixel = principalPoint;
    for (int i = 0; i < kShutterSteps; ++i) {
        const Vector3d seen = rotation * (point - centreAtRow(*this, pixel.y()));
        // Far outside the field of view, the polynomial of the lens folds back into the image.
        if (!(seen.head<2>().norm() < 1.5 * seen.z()))
            return {};
        pixel = principalPoint + focal * distort(distortion, seen.hnormalized());
    }
    // The limits are pixel centres, so the outer half of the border pixels counts as outside.
    const bool inside = pixel.minCoeff() >= 0 && pixel.x() <= width - 1 && pixel.y() <= height - 1;
    return inside ? std::optional(pixel) : std::nullopt;
}

// Traces the ray of the projected pixel back and accepts the point if the hit is within 1 cm of
// it. The point must therefore lie on the surface; one in mid-air does not count as seen.
bool TrueCamera::sees(const Vector3d& point) const {
    const auto pixel = project(point);
    const auto hit = pixel ? look(*pixel) : std::nullopt;
    return hit && (hit->point - point).norm() < 0.01;
}

std::optional<site::Hit> TrueCamera::look(const Vector2d& pixel) const {
    const Vector2d onPlane = undistort(distortion, (pixel - principalPoint) / focal);
    // The ray's forward component is 1, not its length, so the distance along it is measured on
    // the optical axis.
    return site::trace(centreAtRow(*this, pixel.y()), rotation.transpose() * onPlane.homogeneous());
}

Flight::Flight(const FlightOptions& options) : m_options(options) {
    // With the defaults, a photograph covers 48.2 m along the strip, so exposures are 48.2 * 0.2 =
    // 9.6 m apart.
    const double base = options.height * groundPixel() * (1 - options.forwardOverlap);
    const double stripSpacing = options.width * groundPixel() * (1 - options.sideOverlap);
    for (int strip = 0; strip < options.strips; ++strip) {
        const bool northward = strip % 2 == 0;
        for (int photo = 0; photo < options.photosPerStrip; ++photo) {
            // Four strips lie at -1.5, -0.5, 0.5 and 1.5 spacings. The negative base on southward
            // strips keeps the index in the order of flight.
            const Vector2d planned((strip - (options.strips - 1) / 2.0) * stripSpacing,
                                   (photo - (options.photosPerStrip - 1) / 2.0) * (northward ? base : -base));
            m_cameras.push_back(expose(options, m_cameras.size(), planned, northward ? 0 : 180, -90));
        }
    }

    constexpr double kObliqueTilt = 35;
    // At this distance an axis tilted 35 degrees from the vertical meets the origin: 50 * tan(35)
    // = 35 m.
    const double radius = options.flyingHeight * std::tan(qDegreesToRadians(kObliqueTilt));
    for (int view = 0; view < options.obliqueViews; ++view) {
        const double yaw = 360.0 * view / options.obliqueViews;
        const Vector2d inward(std::sin(qDegreesToRadians(yaw)), std::cos(qDegreesToRadians(yaw)));
        m_cameras.push_back(expose(options, m_cameras.size(), -radius * inward, yaw, kObliqueTilt - 90));
    }
}

double Flight::groundPixel() const {
    return m_options.flyingHeight / focalOf(m_options);
}

QImage Flight::photograph(std::size_t index) const {
    const TrueCamera& camera = m_cameras.at(index);
    std::vector<site::Appearance> samples(std::size_t(camera.width) * camera.height);
    // This pass must finish before the next, which reads the samples of neighbouring pixels.
    forEachPixel(camera, [&](int x, int y, std::size_t at) { samples[at] = sample(camera, Vector2d(x, y)); });

    // The textures hold nothing finer than a pixel, so only sharp edges need more than one sample.
    QImage image(camera.width, camera.height, QImage::Format_RGB888);
    uchar* const bits = image.bits();
    // QImage pads rows to four bytes, so the stride can exceed 3 * width.
    const std::size_t stride = image.bytesPerLine();
    forEachPixel(camera, [&](int x, int y, std::size_t at) {
        const Vector3f color = touchesEdge(samples, camera, x, y) ? averageOverPixel(camera, x, y) : samples[at].color;
        const double noise = m_options.imageNoise * deviate(at, index, 4);
        for (int channel = 0; channel < 3; ++channel)
            bits[y * stride + 3 * x + channel] = uchar(std::clamp(color[channel] + noise + 0.5, 0.0, 255.0));
    });
    return image;
}

std::vector<float> Flight::depthMap(std::size_t index) const {
    const TrueCamera& camera = m_cameras.at(index);
    std::vector<float> depths(std::size_t(camera.width) * camera.height);
    forEachPixel(camera, [&](int x, int y, std::size_t at) {
        if (const auto hit = camera.look(Vector2d(x, y)))
            depths[at] = float(hit->distance);
    });
    return depths;
}

} // namespace support

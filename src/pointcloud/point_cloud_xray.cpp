/*
 * Adds up the colours of a cloud's points on a pixel grid laid over a box, and finds such boxes
 * from a cloud's extent. `run` checks its input, turns the view matrix into a `SectionBox`, and
 * exposes the image tile by tile through one `Exposure`. For each tile the whole cloud is walked
 * in blocks: every point is transformed, located in the box, filtered, weighted and added to its
 * pixel. Blocks may run side by side, so pixels, occupancy marks and tallies are shared through
 * atomics. The coverage gathered on the way lets a caller judge afterwards whether the pixel size
 * suits the cloud.
 */
#include "pointcloud/point_cloud_xray.h"

#include "core/progress/blocks.h"
#include "ortho/size_limits.h"
#include "project/orthophoto/tile_painter.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace {

using Eigen::Vector3d;

constexpr std::size_t kPointsPerBlock = 65536;
/// The points that span a cloud's box lie on its faces only up to the rounding of map coordinates. In metres.
constexpr double kFaceTolerance = 1e-7;

// Comes before any measuring, because the box of no points has no usable corners.
void requirePoints(const MorvaneCloud& cloud) {
    if (cloud.size() == 0)
        throw std::invalid_argument(QCoreApplication::translate("PointCloudXray", "empty_cloud").toStdString());
}

// Dividing by the fourth coordinate changes nothing for an affine transform, where it is 1.
Vector3d transformed(const Eigen::Matrix4d& transform, const MorvaneCloud& cloud, std::size_t index) {
    return (transform * cloud.worldPosition(index).homogeneous()).hnormalized();
}

/// The box of a view matrix, and the pixels on it.
class SectionBox {
public:
    SectionBox(const Eigen::Matrix4d& view, double resolution) : m_resolution(resolution) {
        const auto column = [&](int i) -> Vector3d { return view.col(i).head<3>(); };
        // From the centre of the front face, half a width to the left and half a height up.
        // Columns (5,0,0), (0,3,0) and centre (5,3,4) give the corner (0,6,4) and sides of 10 and
        // 6.
        m_corner = column(3) - column(0) + column(1);
        m_depth = column(2);
        m_sizes = {2 * column(0).norm(), 2 * column(1).norm(), m_depth.norm()};
        // One side may be missing, since the other two still determine its direction; with two
        // missing, the axes could not be completed.
        if (!view.allFinite() || (m_sizes > kFaceTolerance).count() < 2)
            throw std::invalid_argument(QCoreApplication::translate("PointCloudXray", "no_extent").toStdString());
        m_axes << column(0).normalized(), -column(1).normalized(), m_depth.normalized();
        // Taking the other two axes in cyclic order keeps right, down and away right-handed,
        // whichever one is replaced.
        for (int axis = 0; axis < 3; ++axis) // The box of a flat cloud lacks one.
            if (m_sizes[axis] <= kFaceTolerance)
                m_axes.col(axis) = m_axes.col((axis + 1) % 3).cross(m_axes.col((axis + 2) % 3));
        m_lastPixel = pixelCounts() - 1;
    }

    Vector3d viewDirection() const { return m_axes.col(2); }

    QSize imageSize() const {
        const Eigen::Array3d pixels = pixelCounts();
        return checkedImageSize(pixels.x(), pixels.y());
    }

    /// The image lies on the back face.
    WorldInfo worldInfo() const {
        // The second axis points down but the image's v points up, hence the sign.
        const Vector3d u = m_axes.col(0), v = -m_axes.col(1), corner = m_corner + m_depth;
        WorldInfo info = makeWorldInfo(m_resolution, -m_resolution, {u.dot(corner), v.dot(corner)});
        info.u = u;
        info.v = v;
        info.n = u.cross(v);
        // Chosen so that `n.dot(p) + planeOffset` is 0 for points p on the back face.
        info.planeOffset = -info.n.dot(corner);
        return info;
    }

    /// None outside the box. A point on the right or the bottom face belongs to the pixel before it, and so does one in
    /// the strip of less than half a pixel that the rounding of the image's size leaves beyond its last column or row.
    std::optional<QPoint> pixelOf(const Vector3d& point) const {
        // Metres to the right, down and away from the corner, in the same order as `m_sizes`.
        const Eigen::Array3d local = m_axes.transpose() * (point - m_corner);
        // Written as a negated "inside" so that NaN, for which each comparison is false, is
        // rejected before it reaches the conversion to int.
        if (!((local >= -kFaceTolerance).all() && (local <= m_sizes + kFaceTolerance).all()))
            return std::nullopt;
        // A side of 10.04 m at 0.1 m has 100 pixels; a point at 10.03 m comes to 100.3 and is held
        // at pixel 99.
        const Eigen::Array3d pixel = (local.max(0) / m_resolution).min(m_lastPixel);
        return QPoint(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
    }

private:
    // The lower limit of 1 gives a flat side a pixel too, so that `m_lastPixel` is not negative.
    Eigen::Array3d pixelCounts() const { return (m_sizes / m_resolution).round().max(1); }

    double m_resolution;
    Vector3d m_corner; ///< Top left, on the front face.
    Vector3d m_depth;
    Eigen::Matrix3d m_axes; ///< Its columns point right, down and away.
    Eigen::Array3d m_sizes;
    Eigen::Array3d m_lastPixel;
};

/// Saturating sums are the same in any order, so all threads can share one image.
void addToPixel(QRgb& pixel, QRgb color, double weight) {
    // The old sum is whole, so the cut to int drops the fraction of the new share alone. Limiting
    // to 255 comes first, to keep the converted value in range.
    const auto add = [weight](int sum, int value) { return static_cast<int>(std::min(sum + value * weight, 255.0)); };
    const std::atomic_ref shared(pixel);
    // A failed exchange puts the pixel's current value into `seen`, and the sum is then formed
    // again from that, so no other thread's share is lost.
    for (QRgb seen = shared.load(std::memory_order_relaxed);;) {
        const QRgb sum = qRgba(add(qRed(seen), qRed(color)), add(qGreen(seen), qGreen(color)),
                               add(qBlue(seen), qBlue(color)), add(qAlpha(seen), 255));
        // A full pixel, or a share below one step, needs no write.
        if (sum == seen || shared.compare_exchange_weak(seen, sum, std::memory_order_relaxed))
            return;
    }
}

// Holds the cloud and the transform by reference, so it must not outlive them.
struct Exposure {
    const MorvaneCloud& cloud;
    const Eigen::Matrix4d& transform;
    SectionBox box;
    PointClassFilter classes;
    XrayParameters parameters;

    // The squared factor is 0 for a surface facing the viewer and 1 for one seen edge-on; at 60
    // degrees between normal and view it is (1 - 0.5)² = 0.25. This presumes unit normals and a
    // transform that keeps lengths.
    double weightOf(const PointXYZRGBL& point) const {
        double weight = parameters.opacity;
        if (cloud.hasNormals()) {
            const Vector3d normal = transform.topLeftCorner<3, 3>() * point.normal().cast<double>();
            weight *= std::pow(1 - std::abs(normal.dot(box.viewDirection())), 2);
        }
        // Negative and NaN weights become 0. Above 255 nothing is gained, as even a colour value
        // of 1 then fills its channel.
        return weight > 0 ? std::min(weight, 255.0) : 0;
    }

    // Must equal an untouched pixel bit for bit, alpha included, since `imageOf` counts shown
    // pixels by comparing with it.
    QRgb background() const { return parameters.transparent ? 0 : qRgb(0, 0, 0); }

    /// Adds to `coverage` what the tile's points and pixels show.
    QImage imageOf(const QRect& tile, Approximator::Stepper& stepper, XrayCoverage& coverage) const {
        const auto format = parameters.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QImage image = makeCanvas(tile.size(), format, {}).image;
        image.fill(background());
        // Rows of 32-bit pixels have no padding, so one offset serves both the image and
        // `occupied`.
        auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
        const std::int64_t count = std::int64_t{tile.width()} * tile.height();
        // Whether a point of the cloud falls on the pixel, drawn or faded.
        std::vector<std::uint8_t> occupied(count, 0);
        std::atomic<std::int64_t> seen = 0, drawn = 0;
        forEachBlock(cloud.size(), kPointsPerBlock, stepper, [&](std::size_t first, std::size_t last) {
            // Counted per block, so that threads touch the shared totals once a block and not once
            // a point.
            std::int64_t inTile = 0, adding = 0;
            for (std::size_t index = first; index < last; ++index) {
                const PointXYZRGBL& point = cloud.point(index);
                const auto pixel = box.pixelOf(transformed(transform, cloud, index));
                if (!pixel || !tile.contains(*pixel) || !classes.accepts(point))
                    continue;
                const QPoint local = *pixel - tile.topLeft();
                const std::ptrdiff_t offset = std::ptrdiff_t{local.y()} * tile.width() + local.x();
                const double weight = weightOf(point);
                addToPixel(pixels[offset], point.color, weight);
                // Marked whatever the weight, so that faded points count as occupying the pixel.
                std::atomic_ref(occupied[offset]).store(1, std::memory_order_relaxed);
                ++inTile;
                // The same threshold at which `addToPixel` raises alpha: a weight of 0.004 gives
                // 1.02 and counts, 0.003 gives 0.765 and does not.
                adding += weight * 255 >= 1;
            }
            seen += inTile;
            drawn += adding;
        });
        coverage.pixels += count;
        coverage.shownPixels += count - std::count(pixels, pixels + count, background());
        coverage.occupiedPixels += std::count(occupied.begin(), occupied.end(), 1);
        coverage.cloudPoints += seen;
        coverage.points += drawn;
        return image;
    }
};

} // namespace

bool XrayCoverage::isNearlyEmpty() const {
    constexpr double kNearlyEmptyShare = 0.05;
    constexpr double kPointsOfAStructure = 2;
    // Without shown pixels the comparison would be 0 < 0, hence the separate case. With 300 pixels
    // shown, 400 points are scattered, but 900 are a structure.
    const bool scattered = shownPixels == 0 || double(points) < kPointsOfAStructure * double(shownPixels);
    return pixels > 0 && shownShare() < kNearlyEmptyShare && scattered;
}

double XrayCoverage::fillingPixelSize() const {
    const double perPixel = pointsPerPixel();
    return perPixel > 0 && perPixel < 1 ? pixelSize / std::sqrt(perPixel) : 0;
}

// `pixelSize` stays that of the left side, so only coverages of equal pixel size should be added.
XrayCoverage& XrayCoverage::operator+=(const XrayCoverage& other) {
    pixels += other.pixels;
    shownPixels += other.shownPixels;
    occupiedPixels += other.occupiedPixels;
    cloudPoints += other.cloudPoints;
    points += other.points;
    return *this;
}

MorvaneDOF::Ptr PointCloudXray::run(const Eigen::Matrix4d& transform, Approximator::Proxy* progress,
                                    XrayCoverage* coverage) const {
    if (!m_cloud || !m_viewMatrix)
        throw std::logic_error("An X-ray needs a cloud and a view matrix");
    requirePoints(*m_cloud);
    // Must precede the `SectionBox`, which divides by the resolution.
    requirePixelSize(m_parameters.targetResolution);
    const Exposure exposure{*m_cloud, transform, SectionBox(*m_viewMatrix, m_parameters.targetResolution),
                            PointClassFilter::fromSelection(m_classes), m_parameters};

    const std::vector<QRect> grid = MorvaneDOF::tileGrid(exposure.box.imageSize(), MorvaneDOF::kMaxTileSide);
    // Compressing a tile counts as much as exposing it.
    const Approximator::OptionalStepper stepper(progress, 2 * grid.size() * m_cloud->size());
    MorvaneDOF::Subimages tiles;
    XrayCoverage covered{.pixelSize = m_parameters.targetResolution};
    for (const QRect& tile : grid) {
        tiles.emplace_back(exposure.imageOf(tile, *stepper, covered), tile.topLeft());
        stepper->advance(m_cloud->size());
    }
    // Written only once all tiles are exposed, so a stop halfway leaves the caller's value as it
    // was.
    if (coverage)
        *coverage = covered;
    return MorvaneDOF::create(std::move(tiles), exposure.box.worldInfo(), m_name);
}

Eigen::AlignedBox3d cloudBoundingBox(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform) {
    const auto boxOfBlock = [&](std::size_t first, std::size_t last) {
        Eigen::AlignedBox3d box;
        // Points that are not finite are left out, as they would spoil the box. A block without
        // finite points yields an empty box, which changes nothing when merged.
        for (std::size_t index = first; index < last; ++index)
            if (const Vector3d point = transformed(transform, cloud, index); point.allFinite())
                box.extend(point);
        return box;
    };
    Eigen::AlignedBox3d box;
    const Approximator::OptionalStepper unobserved(nullptr, cloud.size());
    for (const Eigen::AlignedBox3d& part : mapBlocks(cloud.size(), kPointsPerBlock, *unobserved, boxOfBlock))
        box.extend(part);
    return box;
}

Eigen::Matrix4d viewMatrixForBox(int direction, const Eigen::AlignedBox3d& box) {
    const Eigen::Matrix3d extents = box.sizes().asDiagonal();
    const auto view = [&](const Vector3d& right, const Vector3d& up, const Vector3d& depth) {
        Eigen::Matrix4d matrix = Eigen::Matrix4d::Identity();
        // The front face's centre lies half a depth before the box's. Seen from the top, a box
        // from (0,0,0) to (10,6,4) has depth (0,0,-4) and front centre (5,3,2) - (0,0,-2) =
        // (5,3,4). The last row stays 0, 0, 0, 1.
        matrix.topRows<3>() << right / 2, up / 2, depth, box.center() - depth / 2;
        return matrix;
    };
    const Vector3d x = extents.col(0), y = extents.col(1), z = extents.col(2);
    switch (direction) {
    case MorvaneXrayView::Top:
        return view(x, y, -z);
    case MorvaneXrayView::Front:
        return view(x, z, y);
    case MorvaneXrayView::Right:
        return view(y, z, -x);
    default:
        return Eigen::Matrix4d::Identity();
    }
}

Eigen::Matrix4d xrayViewMatrix(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform, int direction) {
    requirePoints(cloud);
    return viewMatrixForBox(direction, cloudBoundingBox(cloud, transform));
}

Eigen::Matrix4d xrayViewMatrix(const MorvaneCloud& cloud, int direction) {
    return xrayViewMatrix(cloud, Eigen::Matrix4d::Identity(), direction);
}

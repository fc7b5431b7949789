/*
 * Builds inputs of known content for the orthophoto tests and measures the pictures made from
 * them. A grid of points takes its heights and colours from the site's own functions, and a
 * surface model can be run from that cloud. On the way back, world positions are turned into
 * pixels, so a result can be compared with the same site definition.
 */
#include "scenes.h"

#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "project/orthophoto/orthophoto_manipulation.h"

namespace site = support::site;

MorvanePointCloud::Ptr gridCloud(const Eigen::Vector3d& origin, double halfSide, double spacing,
                                 const std::function<bool(PointXYZRGBL&)>& describe) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin(origin);
    // Rounding keeps a quotient such as 19.999 from losing a whole ring. With 26 and 0.5 the reach
    // is 52, so there are 105 points to a side, the middle one at the origin.
    const int reach = int(std::lround(halfSide / spacing));
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            PointXYZRGBL point{.x = float(column * spacing), .y = float(row * spacing)};
            if (describe(point))
                cloud->storedPoints().push_back(point);
        }
    }
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    return cloud;
}

MorvanePointCloud::Ptr siteCloud(double spacing, const Eigen::Vector3d& origin) {
    return gridCloud(origin, 26, spacing, [&](PointXYZRGBL& point) {
        // The site is sampled at world coordinates while the point stays relative to the origin,
        // so moving the origin moves the window and not the terrain.
        const Eigen::Vector2d position = origin.head<2>() + Eigen::Vector2d(point.x, point.y);
        const Eigen::Vector3i color = site::colorAt(position, spacing).cast<int>();
        point.z = float(site::surfaceHeight(position) - origin.z());
        point.setRgb(color[0], color[1], color[2]);
        return true;
    });
}

MorvaneMeshCloud::Ptr siteDsm(float cellSize) {
    const MorDsmCalculation::Options options{.cellSize = cellSize, .smoothing = 0, .cloud = siteCloud(cellSize)};
    Approximator::Root progress;
    return MorDsmCalculation(std::make_shared<MorDsmCalculation::Options>(options)).run(progress);
}

Picture::Picture(const MorvaneDOF& orthophoto)
    : image(DofManipulation::toImage(orthophoto).convertToFormat(QImage::Format_ARGB32)),
      worldInfo(orthophoto.worldInfo()) {}

QRgb Picture::at(const Eigen::Vector2d& position) const {
    const QPointF pixel = worldInfo.worldToPixel({position.x(), position.y()});
    return image.pixel(int(pixel.x()), int(pixel.y()));
}

double Picture::worstMarkError() const {
    constexpr int kRednessOfGround = 60;
    double worst = 0;
    for (const site::Mark& mark : site::marks(site::MarkKind::Paint)) {
        const QPointF truth = worldInfo.worldToPixel({mark.position.x(), mark.position.y()});
        // The window is wider than the mark by two pixels, which leaves room for truncation and
        // for a small displacement: 0.4 at a scale of 0.1 gives 6.
        const int reach = int(mark.size / worldInfo.scaleX) + 2;
        Eigen::Vector3d sum = Eigen::Vector3d::Zero();
        for (int y = int(truth.y()) - reach; y <= int(truth.y()) + reach; ++y) {
            for (int x = int(truth.x()) - reach; x <= int(truth.x()) + reach; ++x) {
                const QRgb color = image.pixel(x, y);
                // Only the excess over the threshold counts as weight: red 200 with green 100
                // weighs 40, while a difference of 60 or less weighs nothing.
                const int redness = std::max(qRed(color) - qGreen(color) - kRednessOfGround, 0);
                // The third component adds up the weights, so hnormalized() later divides by it
                // and yields the centroid's offset from the truth.
                sum += redness * Eigen::Vector3d(x + 0.5 - truth.x(), y + 0.5 - truth.y(), 1);
            }
        }
        // A mark with no red near it counts as infinitely far off, so it fails every upper bound
        // instead of passing as 0.
        worst = std::max(worst, sum.z() > 0 ? sum.hnormalized().norm() : HUGE_VAL);
    }
    return worst;
}

/*
 * Makes a cloud of four walls and computes X-ray views of it. `xrayOf` fills the standard
 * directions and `addCustomView` adds further ones, both through `computedView`, so they differ
 * only in matrix, plane, direction and name. The X-ray is given the address of the cloud, and
 * `addCustomView` reads the cloud from there, so the cloud has to outlive it.
 */
#include "support/xray/xray_box.h"

#include "pointcloud/point_cloud_xray.h"
#include "support/terrain/terrain.h"

namespace support {
namespace {

constexpr double kPointSpacing = 0.02;

// `along` must have length 1, as it is scaled by metres.
void addWall(std::vector<Eigen::Vector3d>& points, const Eigen::Vector3d& from, const Eigen::Vector3d& along,
             double length) {
    // Rounded, since a quotient just below a whole number would otherwise lose a column. Both ends
    // are included: the 10 m wall has 501 columns of 201 points.
    const int across = int(std::lround(length / kPointSpacing));
    const int up = int(std::lround(kBoxSize.z() / kPointSpacing));
    for (int i = 0; i <= across; ++i)
        for (int j = 0; j <= up; ++j)
            points.push_back(from + along * (i * kPointSpacing) + Eigen::Vector3d(0, 0, j * kPointSpacing));
}

} // namespace

MorvanePointCloud::Ptr hollowBox(double turn) {
    std::vector<Eigen::Vector3d> points;
    // Corner and walls are laid out as offsets from the terrain's origin.
    const Eigen::Vector3d offset = kBoxCorner - support::kTerrainOrigin;
    addWall(points, offset, Eigen::Vector3d::UnitX(), kBoxSize.x());
    addWall(points, offset + Eigen::Vector3d(0, kBoxSize.y(), 0), Eigen::Vector3d::UnitX(), kBoxSize.x());
    addWall(points, offset, Eigen::Vector3d::UnitY(), kBoxSize.y());
    addWall(points, offset + Eigen::Vector3d(kBoxSize.x(), 0, 0), Eigen::Vector3d::UnitY(), kBoxSize.y());
    const Eigen::Vector3d centre = offset + kBoxSize / 2;
    // Only x and y change. With a turn of 90 degrees, the corner at (-5, -3) from the centre goes
    // to (3, -5).
    const Eigen::AngleAxisd turning(turn * M_PI / 180, Eigen::Vector3d::UnitZ());
    for (Eigen::Vector3d& point : points)
        point = centre + turning * (point - centre);
    auto cloud = support::cloudOf(points.size(), [&](std::size_t i) { return points[i]; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(255, 255, 255);
    cloud->setName("box");
    return cloud;
}

static std::unique_ptr<MorvaneXrayView> computedView(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform,
                                                     const Eigen::Matrix4d& box, double planeOffset, int direction,
                                                     const XrayParameters& parameters) {
    PointCloudXray calculation;
    calculation.setCloud(&cloud);
    calculation.setCalculationParameters(parameters);
    calculation.setViewMatrix(box);
    auto view = std::make_unique<MorvaneXrayView>();
    view->setStandardView(direction);
    view->setViewMatrix(box, planeOffset);
    view->setOrthophoto(calculation.run(transform));
    // Read back after the run, so the view keeps the parameters as the calculation holds them, not
    // as they were passed in.
    view->setParameters(calculation.calculationParameters());
    view->setRendered(true);
    return view;
}

MorvaneXray::Ptr xrayOf(MorvanePointCloud& cloud, const XrayParameters& parameters) {
    auto xray = std::make_shared<MorvaneXray>();
    xray->setName("box X-ray");
    xray->setPointCloud(&cloud);
    xray->setRendered(true);
    for (int direction = 0; direction < MorvaneXray::kStandardViewCount; ++direction) {
        // The box depends on the direction, and the plane is put in the middle of that same box.
        const Eigen::Matrix4d box = xrayViewMatrix(cloud, xray->transform(), direction);
        xray->setView(direction, computedView(cloud, xray->transform(), box, MorvaneXrayView::middlePlaneOffset(box),
                                              direction, parameters));
    }
    return xray;
}

MorvaneXrayView* addCustomView(MorvaneXray& xray, const Eigen::Matrix4d& box, double planeOffset, const QString& name,
                               const XrayParameters& parameters) {
    auto view =
        computedView(*xray.pointCloud(), xray.transform(), box, planeOffset, MorvaneXrayView::Other, parameters);
    view->setName(name);
    // Taken before the move, which empties `view`. The X-ray owns the view from then on, so the
    // returned pointer must not be deleted and is good only while the X-ray keeps the view.
    MorvaneXrayView* added = view.get();
    xray.addOtherView(std::move(view));
    return added;
}

} // namespace support

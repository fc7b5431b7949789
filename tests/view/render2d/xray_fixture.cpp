#include "view/render2d/xray_fixture.h"

#include "pointcloud/point_cloud_xray.h"
#include "support/terrain/terrain.h"

namespace xray_test {
namespace {

constexpr double kPointSpacing = 0.02;

void addWall(std::vector<Eigen::Vector3d>& points, const Eigen::Vector3d& from, const Eigen::Vector3d& along,
             double length) {
    const int across = int(std::lround(length / kPointSpacing));
    const int up = int(std::lround(kBoxSize.z() / kPointSpacing));
    for (int i = 0; i <= across; ++i)
        for (int j = 0; j <= up; ++j)
            points.push_back(from + along * (i * kPointSpacing) + Eigen::Vector3d(0, 0, j * kPointSpacing));
}

} // namespace

MorvanePointCloud::Ptr hollowBox() {
    std::vector<Eigen::Vector3d> points;
    const Eigen::Vector3d offset = kBoxCorner - support::kTerrainOrigin;
    addWall(points, offset, Eigen::Vector3d::UnitX(), kBoxSize.x());
    addWall(points, offset + Eigen::Vector3d(0, kBoxSize.y(), 0), Eigen::Vector3d::UnitX(), kBoxSize.x());
    addWall(points, offset, Eigen::Vector3d::UnitY(), kBoxSize.y());
    addWall(points, offset + Eigen::Vector3d(kBoxSize.x(), 0, 0), Eigen::Vector3d::UnitY(), kBoxSize.y());
    auto cloud = support::cloudOf(points.size(), [&](std::size_t i) { return points[i]; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(255, 255, 255);
    cloud->setName("box");
    return cloud;
}

static std::unique_ptr<MorvaneXrayView> computedView(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform,
                                                     const Eigen::Matrix4d& box, double planeOffset, int direction) {
    PointCloudXray calculation;
    calculation.setCloud(&cloud);
    calculation.setTargetResolution(kResolution);
    calculation.setCalculationParameters({.targetResolution = kResolution, .opacity = 1, .transparent = false});
    calculation.setViewMatrix(box);
    auto view = std::make_unique<MorvaneXrayView>();
    view->setStandardView(direction);
    view->setViewMatrix(box, planeOffset);
    view->setOrthophoto(calculation.run(transform));
    view->setParameters(calculation.calculationParameters());
    view->setRendered(true);
    return view;
}

MorvaneXray::Ptr xrayOf(MorvanePointCloud& cloud) {
    auto xray = std::make_shared<MorvaneXray>();
    xray->setName("box X-ray");
    xray->setPointCloud(&cloud);
    xray->setRendered(true);
    for (int direction = 0; direction < MorvaneXray::kStandardViewCount; ++direction) {
        const Eigen::Matrix4d box = xrayViewMatrix(cloud, xray->transform(), direction);
        xray->setView(direction,
                      computedView(cloud, xray->transform(), box, MorvaneXrayView::middlePlaneOffset(box), direction));
    }
    return xray;
}

MorvaneXrayView* addCustomView(MorvaneXray& xray, const Eigen::Matrix4d& box, double planeOffset, const QString& name) {
    auto view = computedView(*xray.pointCloud(), xray.transform(), box, planeOffset, MorvaneXrayView::Other);
    view->setName(name);
    MorvaneXrayView* added = view.get();
    xray.addOtherView(std::move(view));
    return added;
}

QImage settledPicture(QvXrayRenderArea& view) {
    for (int round = 0; round < 50; ++round) {
        const QImage picture = view.viewport()->grab().toImage();
        if (view.tileCache().pendingCount() == 0)
            return picture;
        EXPECT_TRUE(support::waitUntil([&] { return view.tileCache().pendingCount() == 0; }));
    }
    ADD_FAILURE() << "The view kept asking for tiles";
    return {};
}

QPointF viewportPosition(const QvXrayRenderArea& view, const QPointF& scene) {
    return view.viewportTransform().map(scene);
}

XrayViewTest::XrayViewTest() : m_cloud(hollowBox()) {
    m_project->addPointCloud(m_cloud);
    m_xray = xrayOf(*m_cloud);
    m_project->addXray(m_xray);
    m_aggregator = std::make_unique<QvXrayRenderAreaAggregator>(m_project);
    m_aggregator->resize(1000, 700);
    support::show(*m_aggregator);
    m_aggregator->setXray(m_xray);
    support::processEvents();
}

XrayViewTest::~XrayViewTest() {
    m_aggregator.reset();
}

QvXrayRenderArea& XrayViewTest::area(int standardView) const {
    return *m_aggregator->renderAreaOf(m_xray->view(standardView));
}

} // namespace xray_test

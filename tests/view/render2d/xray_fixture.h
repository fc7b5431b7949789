/// A hollow box of points at survey coordinates, its X-ray, and the X-ray views that show it.
#pragma once

#include "project/project.h"
#include "support/gui/gui.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"

#include <gtest/gtest.h>

namespace xray_test {

/// The box's corner and extent; its walls stand on the four sides, without floor or roof.
inline const Eigen::Vector3d kBoxCorner(500000.25, 5000000.5, 300);
inline const Eigen::Vector3d kBoxSize(10, 6, 4);
inline constexpr double kResolution = 0.05;

MorvanePointCloud::Ptr hollowBox();
/// The top, front and right views of the cloud, computed as the X-ray command does.
MorvaneXray::Ptr xrayOf(MorvanePointCloud& cloud);
/// Adds a custom view of the box matrix to the X-ray, computed at `kResolution`.
MorvaneXrayView* addCustomView(MorvaneXray& xray, const Eigen::Matrix4d& box, double planeOffset, const QString& name);

/// Paints until no tile is pending, and returns the viewport's picture.
QImage settledPicture(QvXrayRenderArea& view);
/// Where the scene point lies in the viewport, as a point between pixels.
QPointF viewportPosition(const QvXrayRenderArea& view, const QPointF& scene);

class XrayViewTest : public testing::Test {
protected:
    XrayViewTest();
    ~XrayViewTest() override;

    QvXrayRenderArea& area(int standardView) const;
    MorvaneGeometryData& cad() const { return *m_project->geometryData(); }

    MorvaneProject::Ptr m_project = MorvaneProject::create();
    MorvanePointCloud::Ptr m_cloud;
    MorvaneXray::Ptr m_xray;
    std::unique_ptr<QvXrayRenderAreaAggregator> m_aggregator;
};

} // namespace xray_test

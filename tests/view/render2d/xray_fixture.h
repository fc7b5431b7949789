/// A hollow box of points at survey coordinates, its X-ray, and the X-ray views that show it.
#pragma once

#include "project/project.h"
#include "support/gui/gui.h"
#include "support/xray/xray_box.h"
#include "view/render2d/settled_picture.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"

#include <gtest/gtest.h>

namespace xray_test {

using support::addCustomView;
using support::hollowBox;
using support::kBoxCorner;
using support::kBoxSize;
using support::xrayOf;
inline constexpr double kResolution = support::kXrayResolution;

using render2d_test::settledPicture;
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

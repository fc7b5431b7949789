/*
 * Drives the tabs of a shown ProjectView through its TabHost interface, with a project that holds
 * one point cloud and its X-ray. The X-ray tab has to bring up three render areas for that X-ray,
 * and the point cloud tab has to hide them again.
 */
#include "app/window/project_view.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/xray/xray_box.h"
#include "view/tabs/xray/xray_tab.h"

using namespace support;

/// The X-ray tab takes the place of the 3D view with the views of its X-ray, and gives it back.
TEST(XrayTabInTheWindow, ShowsTheXrayViewsWhileItIsCurrent) {
    FakeHost window;
    auto project = MorvaneProject::create();
    ProjectView centre(project, false, window);
    centre.resize(1300, 760);
    show(centre);
    auto cloud = hollowBox();
    project->addPointCloud(cloud);
    const MorvaneXray::Ptr xray = xrayOf(*cloud);
    project->addXray(xray);

    TabHost& host = centre;
    host.makeTabCurrent(ObjectTab::Xrays);
    ASSERT_TRUE(waitUntil([&] { return centre.xrayViews().isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return centre.xrayViews().xray() == xray; }));
    ASSERT_EQ(centre.xrayViews().renderAreas().size(), 3u);
    // The picture is taken only once the window has settled, as a half-drawn view would differ
    // from run to run.
    ASSERT_TRUE(waitUntilSteady(centre));
    screenshot(centre, "window_with_xray_tab");
    host.makeTabCurrent(ObjectTab::PointClouds);
    EXPECT_TRUE(waitUntil([&] { return !centre.xrayViews().isVisible(); }));
}

#include "app/window/project_view.h"
#include "io/object_files.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"

#include <QSignalSpy>

using namespace support;

namespace {

/// The point-cloud tab beside the 3D view of a project, as the window shows it.
TEST(PointCloudTabInTheWindow, ListsTheCloudsAndDrawsThemInTheView) {
    registerProjectMetaTypes();
    const QString path = testDataPath("beach/reference.laz");
    if (path.isEmpty())
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    FakeHost window;
    auto project = MorvaneProject::create();
    ProjectView centre(project, false, window);
    TabHost& host = centre;
    centre.resize(1100, 760);
    support::show(centre);
    ASSERT_TRUE(host.renderArea());
    ASSERT_TRUE(host.cadController());
    QSignalSpy tabs(&host.tabSignals(), &TabHostSignals::tabChanged);

    Approximator::Root progress;
    auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, host.csHandler());
    cloud->storedPoints()[0].setClassCode(MorvanePointCloud::GROUND);
    project->addPointCloud(cloud);
    QvPointCloudTab& tab = centre.pointCloudTab();
    EXPECT_EQ(tab.treeModel().index(0, 0, tab.treeModel().index(0, 0)).data().toString(), "reference");
    EXPECT_TRUE(waitUntil([&] { return host.renderArea()->pointCloudRenderer(cloud.get()) != nullptr; }));
    EXPECT_EQ(host.renderArea()->tab(), TabMode::PointClouds);
    host.makeTabCurrent(ObjectTab::PointClouds);
    waitFor(std::chrono::milliseconds(500));
    screenshot(centre, "window_with_point_cloud_tab");
    EXPECT_TRUE(tab.isVisible());
}

} // namespace

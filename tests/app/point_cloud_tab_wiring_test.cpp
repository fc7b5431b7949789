#include "app/window/project_view.h"
#include "io/object_files.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"

#include <QSignalSpy>
#include <QTreeView>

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

    // Hiding a class repaints the tree and the view, and rebuilds neither.
    const PointCloudListModel& model = tab.treeModel();
    const QModelIndex ground = model.index(1, 0, model.index(0, 0, model.index(0, 0)));
    ASSERT_EQ(ground.data().toString(), "2 - Ground");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);
    const int rebuilds = model.rebuildCount();
    QTreeView& tree = tab.tree();
    const QRect row = tree.visualRect(ground);
    click(*tree.viewport(), QPointF(row.left() + 9, row.center().y()));
    EXPECT_FALSE(cloud->pointClasses().at(MorvanePointCloud::GROUND).visible);
    EXPECT_EQ(model.rebuildCount(), rebuilds);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(repaints.count(), 0);
    EXPECT_TRUE(tree.isExpanded(ground.parent())) << "the tree keeps its shape";
}

} // namespace

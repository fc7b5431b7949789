/*
 * Checks that the point-cloud tab, the mesh tab and the 3D view of one ProjectView stay in step,
 * without the whole application window. Clouds and meshes enter through the project, and the view
 * makes their renderers a little later, so the tests wait for a renderer before they rely on it.
 * From there, clicks in a tab must reach the view, and a line drawn in the view must come back as
 * a profile of the project. A fake host stands in for the window around the view.
 */
#include "app/window/project_view.h"
#include "io/object_files.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/view/view_fixture.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/widgets/heightmap/heightmap_button.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTreeView>

using namespace support;

namespace {

/// The point-cloud tab beside the 3D view of a project, as the window shows it.
class PointCloudTabInTheWindow : public testing::Test {
protected:
    // Runs once before the first fixture is built, so the project's types are registered before
    // any project or view exists.
    static void SetUpTestSuite() { registerProjectMetaTypes(); }

    PointCloudTabInTheWindow() {
        centre.resize(1100, 760);
        support::show(centre);
    }
    // Each test looks at the 3D view beside the tab.
    void SetUp() override { SKIP_WITHOUT_OPEN_GL(); }

    // The order of these members matters: `centre` is built from `window` and `project` and is
    // destroyed before them. `host` is the same object as `centre`, seen through the interface
    // that tabs use.
    FakeHost window;
    MorvaneProject::Ptr project = MorvaneProject::create();
    ProjectView centre{project, false, window};
    TabHost& host = centre;
};

TEST_F(PointCloudTabInTheWindow, ListsTheCloudsAndDrawsThemInTheView) {
    const QString path = testDataPath("beach/reference.laz");
    if (path.isEmpty())
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    ASSERT_TRUE(host.renderArea());
    ASSERT_TRUE(host.cadController());
    QSignalSpy tabs(&host.tabSignals(), &TabHostSignals::tabChanged);

    Approximator::Root progress;
    auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, host.csHandler());
    // Makes sure that the cloud has a ground class whatever the file holds, and does so before the
    // cloud joins the project, so that the tree lists the class from the start.
    cloud->storedPoints()[0].setClassCode(MorvanePointCloud::GROUND);
    project->addPointCloud(cloud);
    QvPointCloudTab& tab = centre.pointCloudTab();
    // The tree nests: the outer index is the group of clouds, and its first child is the cloud,
    // named after its file without the suffix.
    EXPECT_EQ(tab.treeModel().index(0, 0, tab.treeModel().index(0, 0)).data().toString(), "reference");
    EXPECT_TRUE(waitUntil([&] { return host.renderArea()->pointCloudRenderer(cloud.get()) != nullptr; }));
    // Checked before makeTabCurrent(), so the view must be in the point-cloud mode without that
    // call.
    EXPECT_EQ(host.renderArea()->tab(), TabMode::PointClouds);
    host.makeTabCurrent(ObjectTab::PointClouds);
    ASSERT_TRUE(waitUntilSteady(centre));
    screenshot(centre, "window_with_point_cloud_tab");
    EXPECT_TRUE(tab.isVisible());

    // Hiding a class repaints the tree and the view, and rebuilds neither.
    const PointCloudListModel& model = tab.treeModel();
    // Three levels down: the group, the cloud, then the second of its classes. The text is
    // asserted next, because the row depends on which classes the file contains.
    const QModelIndex ground = model.index(1, 0, model.index(0, 0, model.index(0, 0)));
    ASSERT_EQ(ground.data().toString(), "2 - Ground");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);
    // The count and both spies are set up before the click, so that what they show afterwards
    // comes from the click and not from loading the cloud.
    const int rebuilds = model.rebuildCount();
    QTreeView& tree = tab.tree();
    const QRect row = tree.visualRect(ground);
    // Nine pixels in from the row's left edge lies its check box; a click on the name would not
    // toggle the class. The click goes to the viewport because visualRect() answers in its
    // coordinates.
    click(*tree.viewport(), QPointF(row.left() + 9, row.center().y()));
    EXPECT_FALSE(cloud->pointClasses().at(MorvanePointCloud::GROUND).visible);
    EXPECT_EQ(model.rebuildCount(), rebuilds);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(repaints.count(), 0);
    EXPECT_TRUE(tree.isExpanded(ground.parent())) << "the tree keeps its shape";
}

/// The profile command arms the 3D view, and the line that the user draws there comes back to the tab.
TEST_F(PointCloudTabInTheWindow, AProfileFollowsTheLineDrawnInTheView) {
    QvRenderArea* view = host.renderArea();
    ASSERT_TRUE(view);
    const auto cloud = gridCloud(8);
    // A profile is made from the rendered clouds, so without this the confirmed line would yield
    // none.
    cloud->setRendered(true);
    project->addPointCloud(cloud);
    host.makeTabCurrent(ObjectTab::PointClouds);
    ASSERT_TRUE(waitUntil([&] { return view->pointCloudRenderer(cloud.get()) != nullptr; }));
    {
        const auto options = expectDialog<QvProfileCalculationDialog>([](QDialog& dialog) {
            // The view shows the whole scene, half a metre a pixel.
            typeText(*dialog.findChildren<QDoubleSpinBox*>().first(), "1");
            setChecked(find<QCheckBox>(dialog), false);
            clickButton(dialog, "Select profile definition line");
        });
        clickButton(centre.pointCloudTab(), "Calculate profile");
    }
    // Accepting the dialog only arms the view; a profile comes with a confirmed line.
    EXPECT_TRUE(project->profiles().empty());
    MorViewModel& model = host.viewModel();
    EXPECT_FALSE(model.pointSelection.enabled) << "the polygon selection gives way to the line";

    // Escape ends the drawing without a line, and gives the selection back.
    hitKey(*view, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return model.pointSelection.enabled && model.pointDeselection.enabled; }));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(project->profiles().empty());

    {
        const auto options = expectDialog<QvProfileCalculationDialog>(
            [](QDialog& dialog) { clickButton(dialog, "Select profile definition line"); });
        clickButton(centre.pointCloudTab(), "Calculate profile");
    }
    EXPECT_FALSE(model.pointSelection.enabled);
    // The view turns to look straight down before the line can be drawn.
    ASSERT_TRUE(waitUntilStill(*view));
    ASSERT_FALSE(steadyPicture([&] { return view->capture(); }).isNull());
    // Turns an offset in metres from the site's centre into a point of the view. It uses the
    // camera as it stands at the call, so the view must have stopped turning first.
    const auto placeOf = [&](double x, double y) {
        return view->camera().project(kSite + Eigen::Vector3d(x, y, 0), {}, true).value();
    };
    QSignalSpy drawn(view, &QvRenderArea::lineSelectionConfirmed);
    const QPointF west = placeOf(-6, 1), east = placeOf(6, 1);
    click(*view, west);
    click(*view, east);
    // The right click confirms the line and adds no point of its own, which is why its position is
    // left empty and the line still has two points.
    click(*view, {}, Qt::RightButton);
    ASSERT_EQ(drawn.size(), 1);
    const QPolygonF line = drawn[0][0].value<QPolygonF>().translated(-kSite.x(), -kSite.y());
    ASSERT_EQ(line.size(), 2);
    // The ends are compared in metres around the site's centre: an end at (-6.3, 1.2) would be
    // 0.36 off and pass.
    EXPECT_LT(QLineF(line[0], {-6, 1}).length(), 0.5);
    EXPECT_LT(QLineF(line[1], {6, 1}).length(), 0.5);
    // A single profile also shows that the drawing ended with Escape left nothing behind to be
    // confirmed later.
    ASSERT_EQ(project->profiles().size(), 1u) << "one rendered cloud, one line";
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(model.pointSelection.enabled);
}

/// One colouring for the whole 3D view: the button of either tab sets it, and both show it.
TEST_F(PointCloudTabInTheWindow, TheColouringButtonsOfBothTabsFollowTheView) {
    QvRenderArea* view = host.renderArea();
    ASSERT_TRUE(view);
    const auto mesh = squareMesh();
    project->addMesh(mesh);
    project->addPointCloud(gridCloud(4));
    host.makeTabCurrent(ObjectTab::Meshes);
    // The renderer is dereferenced below, so it has to exist before the button is clicked.
    ASSERT_TRUE(waitUntil([&] { return view->meshRenderer(mesh.get()) != nullptr; }));
    auto& meshButton = *centre.meshTab()->findChild<HeightmapButton*>();
    auto& cloudButton = *centre.pointCloudTab().findChild<HeightmapButton*>();
    ASSERT_FALSE(meshButton.isChecked());

    clickOn(meshButton);
    EXPECT_EQ(view->heightmapType(), HeightmapType::Height);
    EXPECT_TRUE(view->meshRenderer(mesh.get())->heightmapEnabled());
    EXPECT_TRUE(cloudButton.isChecked()) << "the other tab shows it too";

    host.makeTabCurrent(ObjectTab::PointClouds);
    // The mesh tab's click has already checked this button, so one click here switches the
    // colouring off, and the mesh tab's button must follow.
    clickOn(cloudButton);
    EXPECT_EQ(view->heightmapType(), HeightmapType::None);
    EXPECT_FALSE(meshButton.isChecked());
}

} // namespace

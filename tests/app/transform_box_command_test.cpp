/*
 * Drives the transform popup of a project window over two small clouds, with a fake host in place
 * of the application around it. The steps build on each other: an edit is passed between popup,
 * box model and renderer, then the popup is replaced, loses its object, and is opened again before
 * the tab changes. QPointers show when a popup is really deleted, and the view's box is checked
 * beside them.
 */
#include "app/window/project_view.h"
#include "pointcloud/registration/transform_model.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/view/view_fixture.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/render/boxes/transform_box.h"
#include "view/render/render_area.h"
#include "view/render/renderers/point_cloud_render.h"

#include <QDoubleSpinBox>

using namespace support;

namespace {

// A 10 by 10 grid with steps of 1, relative to `origin`, so it is 9 wide.
MorvanePointCloud::Ptr smallCloud(const QString& name, const Eigen::Vector3d& origin) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(name);
    cloud->setOrigin(origin);
    for (int i = 0; i < 100; ++i) {
        PointXYZRGBL point;
        point.setPosition({float(i % 10), float(i / 10), 0.1f * float(i % 3)});
        cloud->storedPoints().push_back(point);
    }
    cloud->resetHistory();
    return cloud;
}

/// The window keeps one transform popup on the 3D view's box, which goes with the popup, its object and the tab.
TEST(TransformBoxCommand, KeepsOnePopupOnTheBoxOfItsObject) {
    // The popup edits the 3D view's box.
    SKIP_WITHOUT_OPEN_GL();
    registerProjectMetaTypes();
    FakeHost window;
    auto project = MorvaneProject::create();
    const Eigen::Vector3d survey(500000, 5000000, 300);
    const auto first = smallCloud("first", survey);
    // Moved by 20 along x, the second cloud starts 11 beyond the end of the first, so they don't
    // overlap.
    const auto second = smallCloud("second", survey + Eigen::Vector3d(20, 0, 0));
    project->addPointCloud(first);
    project->addPointCloud(second);
    ProjectView centre(project, false, window);
    TabHost& host = centre;
    centre.resize(1100, 760);
    show(centre);
    QvRenderArea* view = host.renderArea();
    ASSERT_TRUE(view);
    // A popup is opened on a cloud's renderer, which appears only some time after the cloud is
    // added.
    ASSERT_TRUE(waitUntil([&] { return view->pointCloudRenderer(second.get()) != nullptr; }));
    host.makeTabCurrent(ObjectTab::PointClouds);

    QvTransformBoxOptions firstOptions, secondOptions;
    QPointer<QvTransformBoxPopup> popup = host.openTransformBoxPopup("first", view->pointCloudRenderer(first.get()),
                                                                     firstOptions, &project->geometryData());
    ASSERT_TRUE(popup && view->transformBox());
    // Addresses are compared, not values: two models that merely held equal numbers would fail.
    EXPECT_EQ(firstOptions.model, &view->transformBox()->model()) << "the popup and the box edit one model";
    typeText(find<QDoubleSpinBox>(*popup, "offset_3"), "2.5");
    // Leaving the field makes the spin box take the typed text as its value.
    hitKey(find<QDoubleSpinBox>(*popup, "offset_3"), Qt::Key_Tab);
    EXPECT_EQ(view->pointCloudRenderer(first.get())->transform().translation().z(), 2.5) << "the view follows";
    // The other direction: the model is changed directly, as the box would do it. This also
    // replaces the 2.5 in z by 0.
    view->transformBox()->model().setTranslation({1, 0, 0});
    EXPECT_EQ(find<QDoubleSpinBox>(*popup, "offset_1").value(), 1) << "and the popup follows the box";

    QPointer<QvTransformBoxPopup> replacing = host.openTransformBoxPopup(
        "second", view->pointCloudRenderer(second.get()), secondOptions, &project->geometryData());
    // The old popup may be deleted only once pending events run, so its pointer is checked after
    // them.
    processEvents();
    EXPECT_FALSE(popup) << "one popup at a time";
    ASSERT_TRUE(view->transformBox());
    EXPECT_EQ(secondOptions.model, &view->transformBox()->model());
    // The shift of 1 in x was only a preview, and replacing the popup must take it back.
    EXPECT_TRUE(view->pointCloudRenderer(first.get())->transform().isApprox(Eigen::Affine3d::Identity()))
        << "the first object is drawn where it is again";

    // The test still holds `second`, so the popup has to react to the removal from the project,
    // not to the cloud's destruction.
    project->removePointClouds({second});
    processEvents();
    EXPECT_FALSE(replacing) << "the object left the view";
    EXPECT_FALSE(view->transformBox());

    QPointer<QvTransformBoxPopup> third = host.openTransformBoxPopup("first", view->pointCloudRenderer(first.get()),
                                                                     firstOptions, &project->geometryData());
    ASSERT_TRUE(third);
    host.makeTabCurrent(ObjectTab::Meshes);
    processEvents();
    EXPECT_FALSE(third) << "another tab closes it";
    EXPECT_FALSE(view->transformBox());
    // The origin is compared exactly, after two popups on this cloud were closed without applying.
    EXPECT_EQ(first->origin(), survey) << "nothing was applied";
}

} // namespace

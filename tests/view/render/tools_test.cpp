/*
 * Drives the view with synthetic clicks, drags and keys, and checks what its tools leave in the
 * project, the model and the picture. Places are given in coordinates around the test site and
 * turned into positions in the view by placeOf, so a change of camera has to come before the
 * places that rely on it. A polygon is a run of clicks that a right click or Return closes, while
 * the clip box and the transform box are dragged with the right button.
 */
#include "support/view/view_fixture.h"
#include "view/render/boxes/transform_box.h"
#include "view/render/renderer_registry.h"

#include <QSignalSpy>

using namespace support;

namespace {

class Tools : public ViewFixture {
protected:
    /// Clicks the corners of a level rectangle.
    void outline(double west, double south, double east, double north) {
        // Goes round counter-clockwise from the south-west and leaves the polygon open, so a test
        // can look at the view in between and has to close it itself.
        for (const auto& [x, y] : {std::pair(west, south), {east, south}, {east, north}, {west, north}})
            click(*view, placeOf({x, y, 0}));
    }

    static auto selectedCount(const MorvaneCloud& cloud) {
        return std::ranges::count_if(cloud, &PointXYZRGBL::isSelected);
    }
};

TEST_F(Tools, PolygonsSelectAndDeselectPointsWhichKeysDeleteAndRestore) {
    const auto cloud = gridCloud(8);
    project->addPointCloud(cloud);
    lookFrom(30);
    model.setPointSelection(true);
    // The grid has a point at each whole number from -8 to 8, so the outline holds x 1 to 4 by y 1
    // to 3, 12 points. (2.5, 2.5) lies between points, where the polygon's own fill has to give
    // the colour.
    outline(0.5, 0.5, 4.5, 3.5);
    EXPECT_NE(colorAt({2.5, 2.5, 0}), kViewBackground);
    const QMatrix4x4 pose = view->camera().pose();
    wheel(*view, 1);
    drag(*view, {50, 50}, {90, 90}, Qt::MiddleButton);
    EXPECT_EQ(view->camera().pose(), pose);
    click(*view, {}, Qt::RightButton);
    EXPECT_EQ(selectedCount(*cloud), 12);
    // Points run row by row from the south-west corner, 17 to a row: this is x = 4, y = 3.
    EXPECT_TRUE(cloud->isPointSelected(17 * (8 + 3) + 8 + 4));

    model.setPointDeselection(true);
    EXPECT_TRUE(model.pointDeselection.value);
    // Of the selected points those at x = 4 lie east of 3.5; their three rows go and 9 stay.
    outline(3.5, -5, 8, 5);
    hitKey(*view, Qt::Key_Return);
    EXPECT_EQ(selectedCount(*cloud), 9);

    hitKey(*view, Qt::Key_Delete);
    EXPECT_EQ(cloud->size(), 17 * 17 - 9);
    EXPECT_FALSE(isDrawn({2, 2, 0}));
    hitKey(*view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(isDrawn({2, 2, 0}));
    hitKey(*view, Qt::Key_Escape);
    EXPECT_EQ(selectedCount(*cloud), 0);
    EXPECT_FALSE(model.pointDeselection.value);
}

TEST_F(Tools, ADragBeforeTheFirstCornerOrbitsAndAPolygonActsOnTheTab) {
    const auto mesh = squareMesh();
    project->addMesh(mesh);
    addCameras(*project->imageSet(), {{-5, 0, 0}, {5, 0, 0}});
    lookFrom(40);
    model.setPointSelection(true);
    drag(*view, {200, 200}, {200, 120});
    // The square's corners lie at 10 either way, so this outline holds the two eastern ones.
    outline(0, -12, 12, 12);
    click(*view, {}, Qt::RightButton);
    EXPECT_EQ(selectedCount(*mesh), 2);

    view->renderTelemetry(false);
    model.setPointDeselection(true);
    outline(3, 2, 7, 4);
    click(*view, {}, Qt::RightButton);
    EXPECT_TRUE(project->imageSet()->metadata(0)->isEnabled());
    EXPECT_FALSE(project->imageSet()->metadata(1)->isEnabled());
}

TEST_F(Tools, ALineIsDrawnInPlanAndComesInWorldCoordinates) {
    project->addMesh(squareMesh());
    lookFrom(30);
    drag(*view, {200, 200}, {240, 120});
    QSignalSpy confirmed(view.get(), &QvRenderArea::lineSelectionConfirmed);
    view->setSelectionMode(QvRenderArea::SelectionMode::Line);
    EXPECT_FALSE(findButton(*view, "Ortho mode").isEnabled());
    click(*view, placeOf({-7, 2, 0}));
    // The view is level and without perspective while a line is drawn, so the height of 5 must not
    // shift the point in plan.
    click(*view, placeOf({6, -3, 5}));
    click(*view, {}, Qt::RightButton);

    ASSERT_EQ(confirmed.size(), 1);
    const auto line = confirmed[0][0].value<QPolygonF>().translated(-kSite.x(), -kSite.y());
    ASSERT_EQ(line.size(), 2);
    EXPECT_LT(QLineF(line[0], {-7, 2}).length(), 0.1);
    EXPECT_LT(QLineF(line[1], {6, -3}).length(), 0.1);
    EXPECT_EQ(model.renderOrthoMode, (MorViewModel::Setting<bool>{.enabled = true, .value = false}));
    EXPECT_EQ(model.renderTopDown, model.renderOrthoMode);
}

TEST_F(Tools, TheClipBoxIsEditedWithTheRightButtonAndCutsUntilAFit) {
    project->addMesh(squareMesh());
    lookFrom(40);
    drag(*view, {200, 280}, {200, 40});
    clickButton(*view, "Bounding Box");
    const ClipBox& box = view->getBoundingBox();
    EXPECT_EQ(box.shape().bounds().sizes(), Eigen::Vector3d(20, 20, 1));

    const QPointF southFace = placeOf({0, -10, 0});
    // Press, move and release are separate steps so that the screenshot shows the box in the
    // middle of the drag.
    press(*view, southFace, Qt::RightButton);
    moveMouse(*view, southFace - QPointF(0, 100));
    saveScreenshot(view->capture(), "view_clip_box");
    release(*view, southFace - QPointF(0, 100), Qt::RightButton);
    // The product comes to 1.298, so the face moves from -10 to about -8.70. The probes below lie
    // half a unit to either side of it.
    const double south = -10 + 100 * 0.3 * 0.0035 * 40 * std::cos(72 * M_PI / 180);
    EXPECT_NEAR(box.shape().bounds().min().y(), south, 1e-3);
    EXPECT_TRUE(box.isAxisAligned());

    clickButton(*view, "Bounding Box");
    view->rig().lookStraightDown();
    EXPECT_FALSE(isDrawn({0, south - 0.5, 0}));
    EXPECT_TRUE(isDrawn({0, south + 0.5, 0}));
    hitKey(*view, Qt::Key_Left, Qt::ControlModifier);
    clickButton(*view, "Bounding Box");
    EXPECT_FALSE(box.isAxisAligned());

    view->resetView();
    EXPECT_FALSE(box.isClipping());
    EXPECT_FALSE(model.renderBoundingBox.value);
}

TEST_F(Tools, TheTransformBoxMovesTurnsAndScalesItsObjectAtOnce) {
    const auto mesh = squareMesh(qRgb(0, 255, 0), 0.5f);
    project->addMesh(mesh);
    lookFrom(60);
    drag(*view, {200, 280}, {200, 120});
    MeshRender& renderer = *view->meshRenderer(mesh.get());
    // Returns the model inside the view's current transform box, so the pointer is taken anew
    // after each grab. The tolerance of 0 asks for the renderer to follow the box exactly.
    const auto dragged = [&](const Eigen::Vector3d& grabbed, QPointF motion) {
        view->toggleTransformBox(&renderer);
        drag(*view, placeOf(grabbed), placeOf(grabbed) + motion, Qt::RightButton);
        EXPECT_TRUE(renderer.transform().isApprox(view->transformBox()->model().matrix(), 0));
        return &view->transformBox()->model();
    };

    const TransformModel* transform = dragged({0, 0, 5}, {0, -80});
    const Eigen::Vector3d lift(0, 0, 80 * 0.3 * 0.0035 * 60 * std::sin(48 * M_PI / 180));
    EXPECT_TRUE(transform->translation().isApprox(lift, 1e-4));
    saveScreenshot(view->capture(), "view_transform_box");
    view->transformBox()->setActive(false);
    EXPECT_EQ(colorAt(Eigen::Vector3d(0, 9.5, 0) + lift), qRgb(0, 255, 0));

    transform = dragged({10, -10, 0}, {40, 0});
    EXPECT_NEAR(transform->rotation().kappa, 12, 0.5);
    transform = dragged({10, -10, 5}, {40, 0});
    EXPECT_GT(transform->scale(), 1.05);
    // The lift of about 3.75 from the first grab would have moved the site: each grab starts from
    // an untouched transform.
    EXPECT_TRUE((transform->matrix() * kSite).isApprox(kSite));

    view->toggleTransformBox(nullptr);
    EXPECT_TRUE(renderer.transform().matrix().isIdentity());
}

TEST_F(Tools, TheTransformBoxNeedsAnObjectAndGoesWithIt) {
    const auto empty = cloudOf({});
    const auto mesh = squareMesh();
    project->addPointCloud(empty);
    project->addMesh(mesh);
    view->toggleTransformBox(view->pointCloudRenderer(empty.get()));
    EXPECT_FALSE(view->transformBox());

    // Set up after the refused box for the empty cloud, so the one signal counted belongs to the
    // removal of the mesh.
    QSignalSpy closed(view.get(), &QvRenderArea::transformBoxClosed);
    view->toggleTransformBox(view->meshRenderer(mesh.get()));
    view->transformBox()->model().setRotation({0, 0, 135});
    view->zoomTo(*view->meshRenderer(mesh.get()));
    waitUntilStill();
    EXPECT_NEAR(view->rig().eye().z(), 0.75 * 40, 1e-3);
    project->removeMeshes({mesh});
    EXPECT_FALSE(view->transformBox());
    EXPECT_EQ(closed.size(), 1);
}

} // namespace

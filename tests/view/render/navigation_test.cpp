/*
 * Drives the view with mouse, wheel, keys and buttons and checks where the camera ends, mostly in
 * metres from the site or in pixels from a place on the screen. Places are given as offsets from
 * kSite, and the view's middle is at (200, 150). Resets, double clicks and the way into a panorama
 * start a flight, so the tests let the view come to rest before they measure. Within a test the
 * steps build on one another: a distance or a tilt expected late follows from the gestures before
 * it.
 */
#include "support/view/view_fixture.h"
#include "view/camera/conversions.h"
#include "view/render/renderer_registry.h"

#include <QSignalSpy>

using namespace support;

namespace {

class Navigating : public ViewFixture {
protected:
    // The camera starts 20 m above the middle of a 20 m square; many of the expected distances
    // follow from this.
    Navigating() {
        project->addMesh(squareMesh());
        lookFrom(20);
    }

    WorldPose pose() const { return view->rig().worldPoseOf(view->camera().state()); }
    double distanceTo(const Eigen::Vector3d& offset) const { return (pose().position - kSite - offset).norm(); }
    // The offset is projected with the present camera, so a result is good only until the camera
    // moves again.
    double pixelsBetween(const Eigen::Vector3d& offset, QPointF place) const {
        return QLineF(placeOf(offset), place).length();
    }

    /// Clicks Reset view, and expects the survey's 20 m square to fill the view.
    void expectResetViewToFrameTheSurvey(const QString& screenshotName) {
        processEvents();
        clickButton(*view, "Reset view");
        waitUntilStill();
        const auto shown = [&](const Eigen::Vector3d& offset) { return view->camera().project(kSite + offset); };
        // project() gives no place for a point that it can't show; the assertion comes before the
        // values are read.
        ASSERT_TRUE(shown({-10, 0, 0}) && shown({10, 0, 0})) << "the survey is in the view";
        EXPECT_GT(QLineF(*shown({-10, 0, 0}), *shown({10, 0, 0})).length(), 150) << "and fills it";
        EXPECT_TRUE(isDrawn({0, 0, 0}));
        screenshot(*view, screenshotName);
    }
};

TEST_F(Navigating, AFitEndsAboveTheScene) {
    // An orbit first, so that the reset has both a tilt and a heading to undo.
    drag(*view, {200, 200}, {260, 100});
    clickButton(*view, "Reset view");
    waitUntilStill();
    // 800 is 20² + 20², so the height is 0.75 of the square's diagonal of 28.28 m, or 21.21 m. The
    // identity below means looking straight down with north up.
    EXPECT_LT(distanceTo({0, 0, 0.75 * std::sqrt(800.0)}), 1e-4);
    EXPECT_TRUE(pose().orientation.isIdentity(1e-6));
    screenshot(*view, "view_toolbars");
}

TEST_F(Navigating, AFitInOrthoModeFramesTheSceneAsInPerspective) {
    for (const bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "ortho" : "perspective");
        // The button switches to and fro, so it is clicked in the second pass only.
        if (ortho)
            clickButton(*view, "Ortho mode");
        drag(*view, {200, 200}, {260, 100});
        clickButton(*view, "Reset view");
        waitUntilStill();
        ASSERT_EQ(view->camera().isOrthographic(), ortho);
        const auto shown = [&](const Eigen::Vector3d& offset) { return view->camera().project(kSite + offset); };
        ASSERT_TRUE(shown({-10, 0, 0}) && shown({10, 0, 0})) << "the square is in the view";
        EXPECT_GT(QLineF(*shown({-10, 0, 0}), *shown({10, 0, 0})).length(), 150) << "and fills it";
        screenshot(*view, ortho ? "reset_view_ortho" : "reset_view_perspective");
    }
}

TEST_F(Navigating, AFitFramesTheSurveyWhenACloudInLocalCoordinatesJoinsIt) {
    // The survey's cloud, and a cloud about a local origin, 5,000 km from it: framed together both would be dots, or
    // nothing.
    project->addPointCloud(gridCloud(10));
    const MorvanePointCloud::Ptr local = gridCloud(5);
    local->setOrigin(Eigen::Vector3d(100, 200, 10));
    project->addPointCloud(local);
    expectResetViewToFrameTheSurvey("reset_view_beside_a_local_cloud");
}

// One cloud of both: the survey's points merged with those of a cloud in local coordinates. Framed whole, the survey
// would be a dot; the view frames the place that holds most of its points.
TEST_F(Navigating, AFitFramesTheSurveyInACloudMergedWithOneInLocalCoordinates) {
    std::vector<Marker> markers;
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x)
            markers.push_back({Eigen::Vector3f(x, y, 0)});
    // The difference is formed in double and narrowed afterwards. At 5,000 km a float has steps of
    // half a metre, which is enough for points that only have to be far away. They are 25 against
    // the survey's 441.
    const Eigen::Vector3f local = (Eigen::Vector3d(100, 200, 10) - kSite).cast<float>();
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            markers.push_back({local + Eigen::Vector3f(x, y, 0)});
    project->addPointCloud(cloudOf(markers));
    expectResetViewToFrameTheSurvey("reset_view_of_a_merged_cloud");
}

TEST_F(Navigating, PickingFindsThePlaneUnderTheCursor) {
    view->capture();
    // Rounding to a whole pixel shifts the place sideways, so only the height and the depth are
    // compared.
    const QPoint position = placeOf({4, -3, 0}).toPoint();
    EXPECT_NEAR(view->rig().pickScenePoint(position).z(), 0, 0.02);
    // Depth runs along the viewing axis and is negative ahead of the camera. It is -20 here
    // although the point itself is 20.6 m away.
    EXPECT_NEAR(view->rig().nearestDepth(position, 3).value(), -20, 0.02);
    // This pixel is beside the square: there is no depth near it, yet picking still gives a place
    // at the site's height.
    EXPECT_FALSE(view->rig().nearestDepth({3, 150}, 3));
    EXPECT_NEAR(view->rig().pickScenePoint({3, 150}).z(), 0, 0.02);
}

TEST_F(Navigating, ALeftDragOrbitsAtTheSameDistanceWithALevelHorizon) {
    QSignalSpy started(view.get(), &QvRenderArea::navigationStarted);
    QSignalSpy ended(view.get(), &QvRenderArea::navigationEnded);
    drag(*view, {150, 260}, {230, 100});
    EXPECT_NEAR(distanceTo({0, 0, 0}), 20, 20e-4);
    // 0.3 degrees a pixel: 160 pixels up tilt by 48 degrees and leave the camera at 20 * cos 48 =
    // 13.4 m, 80 pixels to the right turn it by -24.
    EXPECT_NEAR(pose().position.z() - kSite.z(), 20 * std::cos(48 * M_PI / 180), 1e-3);
    EXPECT_NEAR(std::atan2(pose().orientation(1, 0), pose().orientation(0, 0)), -24 * M_PI / 180, 1e-4);
    // The camera's right axis has no vertical part, which is what keeps the horizon level.
    EXPECT_NEAR(pose().orientation(2, 0), 0, 1e-5);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ended.size(), 1);

    clickButton(*view, "Top down");
    drag(*view, {150, 260}, {230, 100});
    // The same drag under Top down must not tilt: the camera is still straight above.
    EXPECT_LT(distanceTo({0, 0, 20}), 1e-3);
}

TEST_F(Navigating, AMiddleDragKeepsThePointUnderTheCursorInBothProjections) {
    drag(*view, {200, 260}, {200, 100});
    const Eigen::Vector3d point(3, -5, 0);
    for (const bool ortho : {false, true}) {
        model.setRenderOrthoMode(ortho);
        // `from` is computed anew for each projection, since the pass before has moved the view.
        // Its rounding alone costs up to 0.7 pixels of the 1.5 allowed.
        const QPoint from = placeOf(point).toPoint();
        drag(*view, from, from + QPoint(-56, -40), Qt::MiddleButton);
        EXPECT_LT(pixelsBetween(point, from + QPoint(-56, -40)), 1.5) << ortho;
    }
}

TEST_F(Navigating, TheWheelAndItsModifiers) {
    // A reference to the live lens: its values change with the wheel, which is why farPlane is
    // copied before the next turn.
    const CameraRig::Lens& lens = view->rig().lens();
    wheel(*view, 1);
    EXPECT_NEAR(distanceTo({0, 0, 0}), 18, 1e-4);
    wheel(*view, -1, {}, Qt::ControlModifier | Qt::ShiftModifier);
    // One notch multiplies by 0.9, the other way by 1.1, so there and back gives 20, 18 and 19.8,
    // not 20 again.
    EXPECT_NEAR(distanceTo({0, 0, 0}), 19.8, 1e-4);
    drag(*view, {200, 100}, {200, 180}, Qt::LeftButton, Qt::ShiftModifier);
    // Eight steps of 2.1 per cent each: 19.8 * 0.979^8 is about 16.7 m.
    EXPECT_NEAR(distanceTo({0, 0, 0}), 19.8 * std::pow(1 - 0.021, 8), 1e-3);

    const double farPlane = lens.farPlane;
    wheel(*view, -1, {}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(lens.farPlane, 0.9 * farPlane - 10);
    wheel(*view, 1, {}, Qt::ShiftModifier);
    EXPECT_EQ(lens.fieldOfView, 40);

    const QPointF inPerspective = placeOf({4, 3, 0});
    clickButton(*view, "Ortho mode");
    EXPECT_LT(pixelsBetween({4, 3, 0}, inPerspective), 0.01);
    EXPECT_FALSE(model.renderBoundingBox.enabled);
    wheel(*view, 1);
    // In ortho mode a notch enlarges by 1.25 about the middle, so the distance from x = 200 is
    // compared, not x itself.
    EXPECT_NEAR((placeOf({4, 3, 0}).x() - 200) / (inPerspective.x() - 200), 1.25, 1e-4);
}

TEST_F(Navigating, ADoubleClickFliesToThePoint) {
    drag(*view, {200, 260}, {230, 160});
    const Eigen::Vector3d point(5, 2, 0);
    const double before = distanceTo(point);
    QSignalSpy ended(view.get(), &QvRenderArea::navigationEnded);
    doubleClick(*view, placeOf(point));
    // The flight has only begun when the double click returns, so the end of navigation may not be
    // reported yet.
    EXPECT_TRUE(ended.isEmpty());
    waitUntilStill();
    EXPECT_LT(pixelsBetween(point, {200, 150}), 2);
    EXPECT_NEAR(distanceTo(point) / before, 0.7071, 0.007);
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(Navigating, AfterAFlightTheMiddleOfTheViewIsThePivot) {
    view->animateCameraTo({kSite + Eigen::Vector3d(4, 4, 6)}, true);
    waitUntilStill();
    EXPECT_LT(distanceTo({4, 4, 6}), 1e-4);
    drag(*view, {200, 260}, {260, 160});
    // The ground below the new position stays in the middle during the orbit, which it would not
    // if the drag still turned about the old pivot.
    EXPECT_LT(pixelsBetween({4, 4, 0}, {200, 150}), 1);
}

TEST_F(Navigating, AutoRotationEndsWithTheMiddleButtonAndWithTopDown) {
    const std::function<void()> endings[] = {[&] { click(*view, {}, Qt::MiddleButton); },
                                             [&] { model.setRenderTopDown(true); }, [&] { view->resetView(); }};
    for (const auto& end : endings) {
        const Eigen::Matrix3d before = pose().orientation;
        clickButton(*view, "Auto rotate");
        EXPECT_TRUE(waitUntil([&] { return !pose().orientation.isApprox(before, 1e-3); }));
        // Neither a left drag nor the wheel may end the rotation; only the ending under test does.
        drag(*view, {200, 200}, {200, 180});
        wheel(*view, 1);
        EXPECT_TRUE(view->isAnimating());
        end();
        EXPECT_FALSE(model.renderOrbitalAnimation.value);
        EXPECT_FALSE(findButton(*view, "Auto rotate").isChecked());
    }
    waitUntilStill();
}

TEST_F(Navigating, FreeFlightFollowsTheKeysAndItsButton) {
    drag(*view, {200, 260}, {200, 100});
    const Eigen::Vector3d start = pose().position;
    hitKey(*view, Qt::Key_V);
    EXPECT_TRUE(findButton(*view, "Free flight").isChecked());
    EXPECT_FALSE(findButton(*view, "Top down").isEnabled());
    EXPECT_EQ(pose().position, start);

    pressKey(*view, Qt::Key_W);
    ASSERT_TRUE(waitUntil([&] { return pose().position.y() > start.y() + 1; }));
    releaseKey(*view, Qt::Key_W);
    // The camera looks steeply down, yet W carries it north without loss of height.
    EXPECT_NEAR(pose().position.z(), start.z(), 1e-4);

    // R is still held when the button ends free flight. The view has to come to rest all the same,
    // at the height of a fit.
    pressKey(*view, Qt::Key_R);
    clickButton(*view, "Free flight");
    waitUntilStill();
    EXPECT_LT(distanceTo({0, 0, 0.75 * std::sqrt(800.0)}), 1e-4);
    EXPECT_TRUE(findButton(*view, "Top down").isEnabled());
}

class Panoramas : public Navigating {
protected:
    Panoramas() {
        // The second panorama has an empty picture and serves as the damaged one.
        group->addExternalViews({panoramaAt(first, fourColorImage()), panoramaAt({5, 0, 2}, QImage())});
        project->addExternalViewGroup(group);
    }

    const Eigen::Vector3d first{-5, 0, 2};
    MorvaneExternalViewGroup::Ptr group = std::make_shared<MorvaneExternalViewGroup>();
};

TEST_F(Panoramas, OneIsEnteredLookedAroundInAndLeft) {
    EXPECT_DOUBLE_EQ(view->renderers().sphericalPoses()[0]->radius(), 0.5);
    moveMouse(*view, placeOf(first));
    EXPECT_THAT(colorAt(first), IsColor(qRgb(255, 227, 127), 2));

    doubleClick(*view, placeOf(first));
    waitUntilStill();
    ASSERT_TRUE(view->isInSphericalImageMode());
    EXPECT_LT(distanceTo(first), 1e-4);
    EXPECT_FALSE(model.renderOrbitalAnimation.enabled);
    // Looking down with north up: the picture's lower left quarter is to the north of its middle, which is east.
    EXPECT_THAT(pixelAt({200, 30}), IsColor(qRgb(0, 0, 255), 2));
    EXPECT_THAT(pixelAt({200, 270}), IsColor(qRgb(255, 255, 0), 2));

    // A point one unit along the ray through (200, 60), fixed in the world, which has to follow
    // the cursor 64 pixels down.
    const Eigen::Vector3d seen = first + toEigen(view->camera().ray(QPoint(200, 60)).direction);
    drag(*view, {200, 60}, {200, 124});
    EXPECT_LT(pixelsBetween(seen, {200, 124}), 1.5);
    wheel(*view, 1);
    // Inside a panorama a notch narrows the field of view, 45 * 0.8 = 36, and the camera stays
    // where it is.
    EXPECT_DOUBLE_EQ(view->rig().lens().fieldOfView, 36);

    hitKey(*view, Qt::Key_Escape);
    waitUntilStill();
    EXPECT_FALSE(view->isInSphericalImageMode());
    EXPECT_LT(distanceTo({0, 0, 20}), 1e-3);
    // The lens of the time before the entry comes back, not the 36 set by the wheel.
    EXPECT_EQ(view->rig().lens().fieldOfView, 45);
    EXPECT_TRUE(model.renderOrbitalAnimation.enabled);
}

TEST_F(Panoramas, ADamagedOneShowsTheSceneAndAFitLeavesIt) {
    click(*view, placeOf({5, 0, 2}), Qt::LeftButton, Qt::ControlModifier);
    waitUntilStill();
    ASSERT_TRUE(view->isInSphericalImageMode());
    EXPECT_EQ(pixelAt({200, 30}), qRgb(255, 255, 255));
    // The group goes while the view is inside one of its panoramas; the reset must still find its
    // way out.
    project->removeExternalViewGroup(group);
    EXPECT_TRUE(view->renderers().sphericalPoses().empty());
    view->resetView();
    EXPECT_FALSE(view->isInSphericalImageMode());
    EXPECT_TRUE(model.renderOrbitalAnimation.enabled);
}

} // namespace

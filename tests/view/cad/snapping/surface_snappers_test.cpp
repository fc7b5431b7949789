/*
 * Checks the mesh and volume snappers against plane equations and double-precision rays, and the
 * aggregators against the switches that turn their snappers on and off. The surface tests run once
 * per projection: tiltedMesh makes a plane with a known height formula, a test provider serves it,
 * and mouse moves from SnapView are fed straight to the snapper. Random rounds skip the misses and
 * count the hits, so a minimum at the end keeps a test from passing with nothing checked. The
 * aggregator test reads enabled states and settings and sends no mouse events.
 */
#include "view/cad/snapping/aggregators.h"
#include "view/cad/snapping/snapping_fixture.h"
#include "view/cad/snapping/test_providers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

namespace snaptest {
namespace {

/// z = a x + b y + c over a square of `cells` cells of `step` metres from (-half, -half).
support::PlainMesh tiltedMesh(double a, double b, double c, int cells, float step) {
    // The height is computed with the same half that the vertices are moved by afterwards, so the
    // formula holds in the final coordinates. With a = 0.15, b = -0.25, c = 1.5 and 80 cells of 1
    // m, the first corner ends at (-40, -40) with z = -6 + 10 + 1.5 = 5.5.
    const float half = cells * step / 2;
    support::PlainMesh mesh =
        support::gridMesh(cells, step, [&](float x, float y) { return float(a * (x - half) + b * (y - half) + c); });
    for (Eigen::Vector3f& vertex : mesh.vertices)
        vertex.head<2>() -= Eigen::Vector2f(half, half);
    return mesh;
}

class SurfaceSnappers : public testing::TestWithParam<bool> {
protected:
    // The test parameter is the projection: true is orthographic, false perspective.
    SnapView view{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothProjections, SurfaceSnappers, testing::Bool());

TEST_P(SurfaceSnappers, RaysHitATiltedMeshAtMapCoordinates) {
    const double a = 0.15, b = -0.25, c = 1.5;
    // The mesh counts from an origin of its own, away from the view's.
    const Origin meshOrigin = kSite + Eigen::Vector3d(3, -2, 0);
    TestTriangleProvider mesh(meshOrigin, tiltedMesh(a, b, c, 80, 1));
    TriangleAreaSnapper snapper(view.camera);
    snapper.addProvider(&mesh);
    // A provider that is already registered is refused.
    EXPECT_FALSE(snapper.addProvider(&mesh));
    snapper.setEnabled(true);
    support::Dice dice;
    int hits = 0;
    for (int round = 0; round < 100; ++round) {
        const QPointF pointer(dice.between(50, 750), dice.between(50, 550));
        QMouseEvent event = move(pointer);
        const Events events(snapper.mouseMoveEvent(&event));
        ASSERT_EQ(events.size(), 1);
        // A move over empty space still yields one event, just not a hover, so the count is
        // asserted before the type is looked at.
        if (events.type(0) != cad::eventTypes().triangleArea.hover)
            continue;
        const Eigen::Vector3d hit = events.at<cad::TriangleAreaEvent>(0).absolute() - meshOrigin;
        // The tolerance also proves that the origin is added in double: near 5,000,000
        // neighbouring floats are 0.5 apart.
        EXPECT_NEAR(hit.z(), a * hit.x() + b * hit.y() + c, 1e-3);
        const auto [from, direction] = view.trueRay(pointer);
        const Eigen::Vector3d fromHit = events.at<cad::TriangleAreaEvent>(0).absolute() - from;
        // Taking away the part along the ray leaves the distance of the hit from the ray. The
        // height check alone would accept a point elsewhere on the same plane.
        EXPECT_LT((fromHit - fromHit.dot(direction) * direction).norm(), 2e-3);
        ++hits;
    }
    EXPECT_GT(hits, 50);
}

TEST_P(SurfaceSnappers, AMeshTickedOnAfterTheToolWasChosenIsHit) {
    TestTriangleProvider mesh(kSite, tiltedMesh(0, 0, 0, 20, 2));
    mesh.enabled = false;
    TriangleAreaAggregator aggregator(view.camera);
    aggregator.snapper().addProvider(&mesh);
    aggregator.setEnabled(true);
    // The spy covers the whole sequence of moves below, not just the last one.
    QSignalSpy reset(&aggregator, &TriangleAreaAggregator::pointReset);
    QMouseEvent event = move(view.placed({0, 0, 0}));
    const Events before(aggregator.snapper().mouseMoveEvent(&event));
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before.type(0), cad::eventTypes().triangleArea.leave);

    // This sets a plain field and emits no signal, so the snapper has to ask the provider again at
    // the next move to notice it.
    mesh.enabled = true;
    const Events after(aggregator.snapper().mouseMoveEvent(&event));
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.type(0), cad::eventTypes().triangleArea.hover);
    EXPECT_LT((after.at<cad::TriangleAreaEvent>(0).absolute() - kSite).norm(), 0.01);

    // The mesh reaches only 20 m from the site, so the window corner looks past it.
    QMouseEvent away = move({2, 2});
    EXPECT_EQ(Events(aggregator.snapper().mouseMoveEvent(&away)).size(), 1);
    EXPECT_EQ(Events(aggregator.snapper().mouseMoveEvent(&away)).size(), 1);
    // Leaving the mesh resets the point once; the leave before the first hover and the repeated
    // move in the corner add no further reset.
    EXPECT_EQ(reset.size(), 1);
    QMouseEvent press = click({2, 2});
    // Unlike a move, a click beside the mesh yields no event at all.
    EXPECT_EQ(Events(aggregator.snapper().mouseClickEvent(&press)).size(), 0);

    RenderUtility::SnapModeOptions modes;
    // Mode 4 alone leaves the surface snapper off, although the aggregator is enabled; adding 5 to
    // the same set turns it on.
    modes.add(4);
    aggregator.setSnapByModes(true);
    aggregator.setSnapModes(modes);
    EXPECT_FALSE(aggregator.snapper().isEnabled());
    modes.add(5);
    aggregator.setSnapModes(modes);
    EXPECT_TRUE(aggregator.snapper().isEnabled());
}

TEST_P(SurfaceSnappers, ALargeMeshIsIndexedInTheBackgroundAndHitOnceItIsThere) {
    TestTriangleProvider mesh(kSite, tiltedMesh(0.1, 0, 0, 330, 0.3f));
    // Below this size the index would be there at once, and the first intersect would not fail as
    // expected.
    ASSERT_GE(mesh.size(), TriangleIntersectionCalculator::kBuiltAtOnceBelow);
    TriangleIntersectionCalculator calculator(&mesh);
    calculator.setEnabled(true);
    // The target lies on the mesh, since 0.1 * 1 = 0.1, so the hit can be compared with it
    // directly.
    const auto [from, direction] = view.trueRay(view.placed({1, 2, 0.1f}));
    Eigen::Vector3d hit;
    EXPECT_FALSE(calculator.intersect(from, direction, hit));
    QElapsedTimer timer;
    timer.start();
    // Events are processed while waiting so that the finished index can be delivered to this
    // thread. After 60 seconds the loop gives up and the next assertion fails.
    while (!calculator.isBuilt() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(calculator.intersect(from, direction, hit));
    EXPECT_LT((hit - kSite - Eigen::Vector3d(1, 2, 0.1)).norm(), 1e-3);

    // Changed data makes the index stale at once, without waiting for another intersect.
    Q_EMIT mesh.dataChanged();
    EXPECT_FALSE(calculator.isBuilt());
}

TEST_P(SurfaceSnappers, AVolumeReportsBothHeightsOnOneVertical) {
    TestTriangleProvider base(kSite, tiltedMesh(0.1, 0, -1, 40, 1.5f));
    // The origin is 2 higher, so the compared surface lies at 0.1 x + 2 + 0.5, a constant 3.5
    // above the base at 0.1 x - 1.
    TestTriangleProvider compared(kSite + Eigen::Vector3d(0, 0, 2), tiltedMesh(0.1, 0, 0.5, 40, 1.5f));
    TestVolumeProvider volume(base, compared);
    VolumeSurfaceSnapper snapper(view.camera);
    snapper.addProvider(&volume);
    snapper.setEnabled(true);
    support::Dice dice;
    int hits = 0;
    for (int round = 0; round < 60; ++round) {
        QMouseEvent event = move({dice.between(100, 700), dice.between(100, 500)});
        const Events events(snapper.mouseMoveEvent(&event));
        ASSERT_EQ(events.size(), 1);
        const auto& found = events.at<cad::VolumeSurfaceEvent>(0);
        if (found.group != cad::Hover)
            continue;
        const Eigen::Vector3d at = found.absolute() - kSite;
        // Both heights are absolute and belong to the x and y of the hit. At x = 10 they are 0 and
        // 3.5 above the site.
        EXPECT_NEAR(found.before - kSite.z(), 0.1 * at.x() - 1, 1e-3);
        EXPECT_NEAR(found.after - kSite.z(), 0.1 * at.x() + 2.5, 1e-3);
        // Seen from above, the compared surface is the nearer one.
        EXPECT_NEAR(at.z(), found.after - kSite.z(), 1e-3);
        EXPECT_EQ(found.modifiers, 0);
        ++hits;
    }
    EXPECT_GT(hits, 20);
    volume.visible = false;
    QMouseEvent event = move({400, 300});
    EXPECT_EQ(Events(snapper.mouseMoveEvent(&event)).type(0), cad::eventTypes().volumeSurface.leave);
}

} // namespace
} // namespace snaptest

namespace snaptest {
namespace {

// Builds a fresh set, so each call replaces the earlier modes instead of adding to them.
RenderUtility::SnapModeOptions modesOf(std::initializer_list<int> list) {
    RenderUtility::SnapModeOptions modes;
    for (int mode : list)
        modes.add(mode);
    return modes;
}

TEST(Aggregators, SwitchTheirSnappersByTheModes) {
    SnapView view;
    ControllerHandle none;
    CircleSnapperAggregator circles(view.camera, view.project, view.currentItem);
    circles.setEnabled(true);
    circles.setSnapByModes(true);
    // Mode 3 without 2 leaves the circle snapper off, and the centre has to be found from the
    // outline itself. With both modes the circle is on and the centre no longer reacts to the
    // outline.
    circles.setSnapModes(modesOf({3}));
    EXPECT_FALSE(circles.circle.isEnabled());
    EXPECT_TRUE(circles.centre.isEnabled());
    EXPECT_TRUE(circles.centre.centreFromOutline());
    circles.setSnapModes(modesOf({2, 3}));
    EXPECT_TRUE(circles.circle.isEnabled());
    EXPECT_FALSE(circles.centre.centreFromOutline());

    PointSnapperAggregator points(view.camera, view.project, view.currentItem);
    points.setEnabled(true);
    EXPECT_TRUE(points.point.isEnabled());
    points.setSnapByModes(true);
    // Once the modes decide, an aggregator without any mode set is off, even though
    // setEnabled(true) came first.
    EXPECT_FALSE(points.point.isEnabled());

    FunctionsSnapperAggregator functions(view.camera, view.project, none);
    // The pairs are the expected states of trim and extend. The same aggregator goes through all
    // cases, so each also checks that the previous function was switched off.
    const std::pair<Snappers::Functions, std::pair<bool, bool>> cases[] = {{Snappers::Trim, {true, false}},
                                                                           {Snappers::Extend, {false, true}},
                                                                           {Snappers::None, {false, false}},
                                                                           {Snappers::Intersect, {false, false}}};
    for (const auto& [function, expected] : cases) {
        functions.setFunction(function);
        EXPECT_EQ(functions.trim.isEnabled(), expected.first);
        EXPECT_EQ(functions.extend.isEnabled(), expected.second);
    }

    const RigCloudSnapView rigView(view.rig);
    CloudSnapperAggregator cloud(view.camera, rigView);
    // The fraction is dropped, 7.9 giving 7, and a radius that is too small is raised: 2.9 gives
    // 5, not 2.
    cloud.setInterpolateRadius(2.9);
    EXPECT_EQ(cloud.hoveredPoint().radius, 5);
    cloud.setInterpolateRadius(7.9);
    EXPECT_EQ(cloud.hoveredPoint().radius, 7);
    cloud.setInterpolateEnabled(true);
    EXPECT_TRUE(cloud.isPickerEnabled());
    cloud.setSnapByModes(true);
    EXPECT_FALSE(cloud.isPickerEnabled());

    UCSSnapperAggregator ucs(view.camera, none);
    // Both are on from construction, with no setEnabled call.
    EXPECT_TRUE(ucs.cachedItem.isEnabled());
    EXPECT_TRUE(ucs.extrusion.isEnabled());
}

} // namespace
} // namespace snaptest

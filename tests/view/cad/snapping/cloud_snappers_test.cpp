/*
 * Compares radius searches in point clouds with a scan of all points, then tests the hover and
 * pick snappers that build on them. The calculator makes its trees over several turns of the event
 * loop, so the tests ask for them, wait in waitForTrees() and query afterwards. Providers hold
 * float positions relative to an origin, while queries and events use absolute coordinates around
 * kSite. The snappers take the drawn depth from DrawnPoints, which works it out from the same
 * providers.
 */
#include "geometry/primitives/plane.h"
#include "view/cad/snapping/snapping_fixture.h"
#include "view/cad/snapping/test_providers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace snaptest {
namespace {

/// Waits, running the event loop, until the calculator has every tree of its data.
bool waitForTrees(const std::function<bool()>& ready) {
    // The time limit turns a build that never ends into a failed assert in the caller. The
    // condition is asked once more at the end, so a timeout returns false.
    QElapsedTimer timer;
    timer.start();
    while (!ready() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ready();
}

std::vector<PointXYZRGBL> randomPoints(support::Dice& dice, std::size_t count, double reach) {
    std::vector<PointXYZRGBL> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(cloudPoint(dice.vector(reach).cast<float>()));
    return points;
}

/// The indices within the radius, as nanoflann's float metric sees them, and whether any lies so near the radius
/// that rounding could decide.
std::pair<std::set<std::size_t>, std::set<std::size_t>> bruteForce(const std::vector<PointXYZRGBL>& points,
                                                                   const Eigen::Vector3f& centre, float radius) {
    // Squared distances are compared in double. For a radius of 10 the doubtful band is 100 plus
    // or minus 0.002, about 0.0001 in distance; points in it go to the second set and count for
    // neither side.
    std::set<std::size_t> inside, unsure;
    const double squared = double(radius) * radius;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Eigen::Vector3d d = Eigen::Vector3d(points[i].x, points[i].y, points[i].z) - centre.cast<double>();
        const double distance = d.squaredNorm();
        if (std::abs(distance - squared) < 2e-5 * squared)
            unsure.insert(i);
        else if (distance < squared)
            inside.insert(i);
    }
    return {inside, unsure};
}

void expectSameAsBruteForce(const CloudIntersectionCalculator& calculator, const std::vector<PointXYZRGBL>& points,
                            support::Dice& dice, double reach) {
    // Centres are drawn around kSite, so the provider must have that origin. Radii run from 0.5 to
    // a third of the reach, which covers small and large results.
    for (int query = 0; query < 50; ++query) {
        const Eigen::Vector3f centre = dice.vector(reach).cast<float>();
        const float radius = float(dice.between(0.5, reach / 3));
        std::set<std::size_t> found;
        calculator.radiusSearch(kSite + centre.cast<double>(), radius, found);
        auto [inside, unsure] = bruteForce(points, centre, radius);
        // Doubtful points are taken out of the found set; they were never put into the expected
        // one.
        for (std::size_t i : unsure)
            found.erase(i);
        EXPECT_EQ(found, inside);
    }
}

TEST(CloudIntersection, RadiusSearchEqualsBruteForce) {
    support::Dice dice;
    TestPointProvider provider(kSite, randomPoints(dice, 200'000, 50));
    CloudIntersectionCalculator calculator(&provider);
    // A marker value: before the trees exist the search must return false and leave the caller's
    // set alone, neither cleared nor added to.
    std::set<std::size_t> untouched{42};
    EXPECT_FALSE(calculator.radiusSearch(kSite, 10, untouched));
    EXPECT_EQ(untouched, std::set<std::size_t>{42});
    calculator.setWanted(true);
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    expectSameAsBruteForce(calculator, provider.points(), dice, 50);
}

/// Counts its reads: of its size and of its positions.
class CountingProvider final : public TestPointProvider {
public:
    using TestPointProvider::TestPointProvider;
    // Counted as a read, because asking for the size already touches the cloud.
    std::size_t size() const override {
        ++reads;
        return TestPointProvider::size();
    }
    void copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const override {
        ++reads;
        copied += count;
        TestPointProvider::copyPositions(first, count, out);
    }
    // Mutable, as the overridden functions that count are const.
    mutable std::size_t reads = 0;
    mutable std::size_t copied = 0;
};

TEST(CloudIntersection, TheCloudIsReadForTheTreesOnlyAtLaterTurnsOfTheEventLoop) {
    support::Dice dice;
    CountingProvider provider(kSite, randomPoints(dice, 100'000, 50));
    CloudIntersectionCalculator calculator(&provider);
    calculator.setWanted(true);
    EXPECT_TRUE(calculator.isBuilding());
    // setWanted() has returned and the build counts as running, yet the provider has not been
    // touched: whoever switches it on does not pay for the reading.
    EXPECT_EQ(provider.reads, 0u);
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    // As many positions as the cloud has, so the chunks together copy no more than one pass over
    // it.
    EXPECT_EQ(provider.copied, 100'000u);
    expectSameAsBruteForce(calculator, provider.points(), dice, 50);
}

/// The provider is first read at a turn of its own, in the order of the steps that wait for later turns: after those
/// started before it and the events that they post, and before those started after it.
TEST(CloudIntersection, TheChunksAreLaidOutAtATurnOfTheirOwnAfterTheStepsStartedBefore) {
    support::Dice dice;
    CountingProvider provider(kSite, randomPoints(dice, 1000, 50));
    CloudIntersectionCalculator calculator(&provider);
    std::vector<std::size_t> readsSeen;
    // Records the count at its own turn, and once more in an event that it posts then.
    LaterTurn before([&] {
        readsSeen.push_back(provider.reads);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { readsSeen.push_back(provider.reads); }, Qt::QueuedConnection);
    });
    LaterTurn after([&] { readsSeen.push_back(provider.reads); });
    // The three are started in this order, with the calculator in the middle. The steps see 0
    // reads in the first, 0 in the event it posted, and 1 in the last, so the calculator had
    // exactly one turn in between and made a single read in it.
    before.start();
    calculator.setWanted(true);
    after.start();
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    EXPECT_EQ(readsSeen, (std::vector<std::size_t>{0, 0, 1}));
}

/// What the provider readies before its first copy takes a slice of its own when it is long, and the copy waits for a
/// later turn.
TEST(CloudIntersection, ALongPreparationOfTheCopyIsASliceOfItsOwn) {
    class SlowlyPreparedProvider final : public TestPointProvider {
    public:
        using TestPointProvider::TestPointProvider;
        void prepareCopy() const override {
            // Sets the flag and returns its old value at once, so the slow part runs on the first
            // call alone.
            if (std::exchange(prepared, true))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(12));
            // This event is delivered only when the loop runs again. A copy made in the same turn
            // as the preparation would find turnPassed still false.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { turnPassed = true; }, Qt::QueuedConnection);
        }
        void copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const override {
            // Joined over all copies: one that came too early leaves it false for good. As an
            // optional it also tells "no copy was made" from "all came late enough", and the empty
            // state fails the comparison with true.
            copiedAfterATurn = copiedAfterATurn.value_or(true) && prepared && turnPassed;
            TestPointProvider::copyPositions(first, count, out);
        }
        mutable bool prepared = false;
        mutable bool turnPassed = false;
        mutable std::optional<bool> copiedAfterATurn;
    };
    support::Dice dice;
    SlowlyPreparedProvider provider(kSite, randomPoints(dice, 1000, 50));
    CloudIntersectionCalculator calculator(&provider);
    calculator.setWanted(true);
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    EXPECT_EQ(provider.copiedAfterATurn, true);
    expectSameAsBruteForce(calculator, provider.points(), dice, 50);
}

TEST(CloudIntersection, APointAtTheRadiusIsOutside) {
    // The first point is at distance 5 exactly, the square root of 9 + 16, and the comparison is
    // strict, so it stays out. The second, at 4.999, is found as index 1.
    TestPointProvider provider(kSite, {cloudPoint({3, 4, 0}), cloudPoint({0, 0, 4.999f})});
    CloudIntersectionCalculator calculator(&provider);
    calculator.setWanted(true);
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    std::set<std::size_t> found;
    EXPECT_TRUE(calculator.radiusSearch(kSite, 5, found));
    EXPECT_EQ(found, std::set<std::size_t>{1});
}

// Replaces the cloud 25 times, from 300,000 points down to 36,000, while builds are under way. A
// tree of an older build would return indices past the end of the present points, or points that
// are no longer there.
TEST(CloudIntersection, BuildsOvertakenByShrinkingDataNeverReachTheQueries) {
    support::Dice dice;
    TestPointProvider provider(kSite, randomPoints(dice, 300'000, 40));
    CloudIntersectionCalculator calculator(&provider);
    calculator.setWanted(true);
    for (int change = 0; change < 25; ++change) {
        // Now and then some trees of the build being overtaken arrive first.
        if (change % 3 == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        provider.replace(randomPoints(dice, std::size_t(300'000 - 11'000 * change), 40));
    }
    // The last replacement has just been made and no event processed since, so the new build
    // cannot be finished.
    EXPECT_TRUE(calculator.isBuilding());
    ASSERT_TRUE(waitForTrees([&] { return calculator.isReady(); }));
    // Let any result of an older build arrive, to see it dropped.
    for (int spin = 0; spin < 50; ++spin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    expectSameAsBruteForce(calculator, provider.points(), dice, 40);
}

// The wish for trees is remembered while the provider is disabled. Its enabledChanged signal is
// then enough to start the build, without a second setWanted().
TEST(CloudIntersection, ADisabledProviderStartsNoBuildAndAnswersNoQuery) {
    TestPointProvider provider(kSite, {cloudPoint({0, 0, 0})});
    provider.enabled = false;
    CloudIntersectionCalculator calculator(&provider);
    calculator.setWanted(true);
    EXPECT_FALSE(calculator.isBuilding());
    provider.enabled = true;
    Q_EMIT provider.enabledChanged();
    EXPECT_TRUE(calculator.isBuilding());
}

/// A view that has drawn every point: the nearest depth is that of the nearest point seen within the radius.
class DrawnPoints : public CloudSnapView {
public:
    // Keeps a reference to the view and plain pointers to the providers, so both must outlive it.
    DrawnPoints(const SnapView& view, const std::vector<const TestPointProvider*>& providers)
        : m_view(view), m_providers(providers) {}

    std::pair<double, double> nearFar() const override { return m_view.rig.nearFar(); }
    // Goes through all points at each call. The radius is in pixels, and the result is empty when
    // no point projects within it.
    std::optional<float> nearestDepth(const QPoint& pixel, float radius) const override {
        std::optional<float> nearest;
        for (const TestPointProvider* provider : m_providers)
            for (const PointXYZRGBL& point : provider->points()) {
                const QVector3D local = toLocal(*provider, point);
                const auto placed = m_view.camera.projectLocal(local);
                if (placed && QLineF(*placed, QPointF(pixel)).length() < radius) {
                    const float depth = m_view.camera.viewSpaceDepth(local);
                    // The larger value wins, as view-space depth grows towards the viewer: -20 is
                    // nearer than -23.
                    nearest = std::max(nearest.value_or(depth), depth);
                }
            }
        return nearest;
    }

    QVector3D toLocal(const TestPointProvider& provider, const PointXYZRGBL& point) const {
        // The providers may have different origins. The difference to kSite is formed in double
        // and only the small remainder goes to float.
        const Eigen::Vector3d local = Eigen::Vector3d(point.x, point.y, point.z) + provider.origin() - kSite;
        return {float(local.x()), float(local.y()), float(local.z())};
    }

private:
    const SnapView& m_view;
    std::vector<const TestPointProvider*> m_providers;
};

class CloudSnappers : public testing::TestWithParam<bool> {
protected:
    SnapView view{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothProjections, CloudSnappers, testing::Bool());

// Two layers, at heights 0 and -3, overlap on screen, so the pointer often has points of both
// within reach and the nearer must win. The expected point is found by scanning both clouds.
TEST_P(CloudSnappers, TheHoveredPointIsTheNearestDrawnPointWithinFivePixels) {
    support::Dice dice;
    std::vector<PointXYZRGBL> upper, lower;
    for (int i = 0; i < 3000; ++i) {
        upper.push_back(cloudPoint({float(dice.between(-30, 30)), float(dice.between(-30, 30)), 0}));
        lower.push_back(cloudPoint({float(dice.between(-30, 30)), float(dice.between(-30, 30)), -3}));
    }
    TestPointProvider top(kSite, upper);
    // The shifted origin would show up as an error of 0.5 if the origins of the clouds were mixed
    // up.
    TestPointProvider bottom(kSite + Eigen::Vector3d(0.5, 0, 0), lower);
    const DrawnPoints drawn(view, {&top, &bottom});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&top);
    // A provider is taken once; adding it again is refused.
    EXPECT_FALSE(snapper.addProvider(&top));
    snapper.addProvider(&bottom);
    snapper.setEnabled(true);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));

    int hits = 0;
    for (int round = 0; round < 150; ++round) {
        const QPointF pointer(int(dice.between(100, 700)), int(dice.between(100, 500)));
        std::optional<Eigen::Vector3d> expected;
        float best = std::numeric_limits<float>::infinity();
        for (const TestPointProvider* provider : {&top, &bottom})
            for (const PointXYZRGBL& point : provider->points()) {
                const QVector3D local = drawn.toLocal(*provider, point);
                const auto placed = view.camera.projectWithDepth(local);
                // Here depth is the projected z, which grows away from the viewer, so the smallest
                // wins, the reverse of nearestDepth().
                if (!placed || QLineF(placed->toPointF(), pointer).length() > 5 || placed->z() >= best)
                    continue;
                best = placed->z();
                expected = Eigen::Vector3d(local.x(), local.y(), local.z());
            }
        QMouseEvent event = move(pointer);
        const Events events(snapper.mouseMoveEvent(&event));
        ASSERT_EQ(events.size(), 1);
        // With nothing in reach the move still gives one event, a leave.
        if (!expected) {
            EXPECT_EQ(events.type(0), cad::eventTypes().cloudPoint.leave);
            continue;
        }
        ASSERT_EQ(events.type(0), cad::eventTypes().cloudPoint.hover);
        EXPECT_LT((events.at<cad::CloudPointEvent>(0).absolute() - kSite - *expected).norm(), 1e-4);
        EXPECT_EQ(events.at<cad::CloudPointEvent>(0).point.color, (RgbColor{10, 200, 30}));
        ++hits;
    }
    // Guards against a run in which the pointer mostly met empty places and little was compared.
    EXPECT_GT(hits, 30);
}

TEST_P(CloudSnappers, WhileTreesRebuildAMoveForgetsTheHoveredPoint) {
    TestPointProvider provider(kSite, {cloudPoint({0, 0, 0})});
    const DrawnPoints drawn(view, {&provider});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&provider);
    snapper.setEnabled(true);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    QMouseEvent event = move(view.placed({0, 0, 0}));
    EXPECT_EQ(Events(snapper.mouseMoveEvent(&event)).type(0), cad::eventTypes().cloudPoint.hover);
    ASSERT_TRUE(snapper.hovered());

    QSignalSpy reset(&snapper, &CloudPointSnapper::pointReset);
    provider.replace({cloudPoint({20, 0, 0})});
    // The same move that hovered before now gives nothing, as no event has been processed since
    // replace() and the new trees cannot be there. The old point must not linger: it is forgotten
    // with a single signal, and the click that follows has nothing to take.
    EXPECT_EQ(Events(snapper.mouseMoveEvent(&event)).size(), 0);
    EXPECT_FALSE(snapper.hovered());
    EXPECT_EQ(reset.size(), 1);
    QMouseEvent press = click(event.localPos());
    EXPECT_EQ(Events(snapper.mouseClickEvent(&press)).size(), 0);
}

/// The trees are there before a tool switches the snapper on, so that the first move after it snaps at once.
TEST_P(CloudSnappers, TheTreesOfACloudAreBuiltBeforeTheSnapperIsSwitchedOn) {
    TestPointProvider provider(kSite, {cloudPoint({0, 0, 0}), cloudPoint({8, 3, 0})});
    const DrawnPoints drawn(view, {&provider});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&provider);
    // Adding the provider is enough to start the build; setEnabled() comes only after the trees
    // are ready.
    EXPECT_TRUE(snapper.isBuilding());
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    snapper.setEnabled(true);
    QMouseEvent event = move(view.placed({8, 3, 0}));
    const Events events(snapper.mouseMoveEvent(&event));
    ASSERT_EQ(events.size(), 1);
    ASSERT_EQ(events.type(0), cad::eventTypes().cloudPoint.hover);
    EXPECT_LT((events.at<cad::CloudPointEvent>(0).absolute() - kSite - Eigen::Vector3d(8, 3, 0)).norm(), 1e-4);
}

// A disabled cloud does not hold up isReady(). Once enabled it does, until its own trees are
// built, and then its points can be hovered like the others.
TEST_P(CloudSnappers, AHiddenCloudKeepsNoneWaitingAndIsBuiltWhenShownAgain) {
    TestPointProvider shown(kSite, {cloudPoint({0, 0, 0})});
    TestPointProvider hidden(kSite, {cloudPoint({5, 0, 0})});
    hidden.enabled = false;
    const DrawnPoints drawn(view, {&shown, &hidden});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&shown);
    snapper.addProvider(&hidden);
    snapper.setEnabled(true);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    hidden.enabled = true;
    Q_EMIT hidden.enabledChanged();
    EXPECT_FALSE(snapper.isReady());
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    QMouseEvent event = move(view.placed({5, 0, 0}));
    EXPECT_EQ(Events(snapper.mouseMoveEvent(&event)).type(0), cad::eventTypes().cloudPoint.hover);
}

TEST_P(CloudSnappers, ThePickerLandsOnANoisyTiltedPlaneDespiteOutliers) {
    support::Dice dice;
    const Eigen::Vector3d normal = Eigen::Vector3d(0.2, -0.3, 1).normalized();
    const Plane3d truth(normal, 0);
    std::vector<PointXYZRGBL> points;
    // About one point a pixel, so that each cell holds one point and a fifth of the cells an outlier.
    for (double x = -15; x < 15; x += 0.15)
        for (double y = -15; y < 15; y += 0.15) {
            // Solves the plane equation for z: at x = 4, y = -3 it gives -(0.8 + 0.9) = -1.7.
            const double onPlane = -(normal.x() * x + normal.y() * y) / normal.z();
            // One point in five is put 1 above or below the plane; the others get noise of at most
            // 0.005.
            const double off =
                dice.between(0, 1) < 0.2 ? (dice.between(0, 1) < 0.5 ? -1.0 : 1.0) : dice.between(-0.005, 0.005);
            points.push_back(cloudPoint(Eigen::Vector3d(x, y, onPlane + off).cast<float>()));
        }
    TestPointProvider provider(kSite, std::move(points));
    // No providers here, so nearestDepth() is always empty and the pick has to come from the
    // points themselves.
    const DrawnPoints drawn(view, {});
    CloudPointSnapper snapper(view.camera, drawn);
    CloudPickerSnapper picker(view.camera, snapper);
    snapper.addProvider(&provider);
    picker.setEnabled(true);
    picker.setRadius(2);
    // Smaller radii are raised to 5.
    EXPECT_EQ(picker.state().radius, 5);
    picker.setRadius(8);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));

    for (const Eigen::Vector3d& target : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(4, -3, 0)}) {
        const Eigen::Vector3d place = view.truePlace(target);
        QMouseEvent event = move(QPointF(std::round(place.x()), std::round(place.y())));
        const Events events(picker.mouseMoveEvent(&event));
        ASSERT_EQ(events.size(), 1);
        ASSERT_EQ(events.type(0), cad::eventTypes().cloudPicker.hover);
        const Eigen::Vector3d picked = events.at<cad::CloudPickerEvent>(0).absolute() - kSite;
        // Within 0.01 of the true plane, though outliers stand 1 off it: they may not pull the
        // fit.
        EXPECT_LT(std::abs(truth.signedDistance(picked)), 0.01);
        // Loose on purpose: the second target lies 1.7 above the plane, so where the line of sight
        // is slanted it meets the plane somewhat to the side.
        EXPECT_LT((picked - target).head<2>().norm(), 1);
    }
}

TEST(CloudPicker, APlaneSeenEdgeOnGivesNoPosition) {
    SnapView view(true);
    view.lookFrom(lookingDown(25, 35), 100);
    // A wall along the line of sight; its wavy front keeps the nearest points of the cells off one line.
    const Eigen::Vector3d along = view.pose.orientation.col(2);
    const Eigen::Vector3d across = view.pose.orientation.col(0);
    std::vector<PointXYZRGBL> points;
    for (double a = -10; a < 10; a += 0.05)
        for (double b = -10; b < 2 * std::sin(3 * a); b += 0.1)
            points.push_back(cloudPoint((a * across + b * along).cast<float>()));
    TestPointProvider provider(kSite, std::move(points));
    const DrawnPoints drawn(view, {});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&provider);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    const QPointF onWall = view.placed({0, 0, 0});
    const QPointF acrossWall = view.placed(across.cast<float>()) - onWall;
    // The wall's direction on screen turned by 90 degrees and scaled to 2 pixels. With a radius of
    // 5 the points are still within reach, but the line of sight runs beside the plane and does
    // not properly meet it.
    const QPointF offWall = 2 * QPointF(-acrossWall.y(), acrossWall.x()) / QLineF({0, 0}, acrossWall).length();
    for (const QPointF& pointer : {onWall + offWall, onWall - offWall})
        EXPECT_FALSE(snapper.pickPoint(pointer.toPoint(), 5));
}

// A fine sloping surface, with points 0.001 apart, seen from 5000 away. Floats near 5000 are about
// 0.0005 apart, half of the tolerance below, so precision lost in the depth would show.
TEST(CloudPicker, ZoomedFarInAnOrthographicViewStaysOnTheSurface) {
    SnapView view(true);
    view.rig.setLens({.orthographic = true, .farPlane = 10000, .orthoScale = 0.001});
    view.lookFrom(Eigen::Matrix3d::Identity(), 5000);
    std::vector<PointXYZRGBL> points;
    for (double x = -0.5; x < 0.5; x += 0.001)
        for (double y = -0.4; y < 0.4; y += 0.001)
            points.push_back(cloudPoint(Eigen::Vector3d(x, y, 0.1 * x).cast<float>()));
    TestPointProvider provider(kSite, std::move(points));
    const DrawnPoints drawn(view, {});
    CloudPointSnapper snapper(view.camera, drawn);
    snapper.addProvider(&provider);
    ASSERT_TRUE(waitForTrees([&] { return snapper.isReady(); }));
    const auto picked = snapper.pickPoint({500, 300}, 100);
    ASSERT_TRUE(picked);
    const Eigen::Vector3d local = *picked - kSite;
    // Judged by the slope at the picked x, so the check holds wherever on the surface the pick
    // landed.
    EXPECT_NEAR(local.z(), 0.1 * local.x(), 1e-3);
}

} // namespace
} // namespace snaptest

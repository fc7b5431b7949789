/// The snappers that read the CAD tool controller: UCS guides, perpendiculars, trim and extend, tracking lines, and
/// the fan-out of gestures.
#include "geometry/primitives/planar.h"
#include "geometry/primitives/plane.h"
#include "project/project.h"
#include "view/cad/snapping/cad_event_handler.h"
#include "view/cad/snapping/snapping_fixture.h"
#include "view/cad/tools/controller.h"

#include <QCoreApplication>

namespace snaptest {
namespace {

using Item = RenderUtility::GeometryDataCurrentItem;

class ToolSnappers : public testing::Test {
protected:
    // Each test gets a controller on a new project, so options and plane points set in one test
    // don't reach the next.
    ToolSnappers() : controller(std::make_shared<cad::Controller>(MorvaneProject::create())) {}

    // Gives the session three points of a plane through the site. Because v = normal x u, the turn
    // from the first to the second axis is about normal itself, not its opposite.
    void levelPlane(const Eigen::Vector3d& normal = Eigen::Vector3d::UnitZ()) {
        const Eigen::Vector3d u = normal.unitOrthogonal(), v = normal.cross(u);
        // Zero() and the products are Eigen expressions of different types; eval() turns them into
        // plain vectors that fit one initializer list.
        for (const Eigen::Vector3d& at : {Eigen::Vector3d::Zero().eval(), (10 * u).eval(), (10 * v).eval()})
            controller->session().appendPlanePoint(kSite + at);
    }

    /// A line being drawn whose previous vertex is `previous` (relative to the view origin), stored in the item
    /// relative to an origin of its own.
    void drawLineFrom(const Eigen::Vector3f& previous) {
        const Origin itemOrigin = kSite + Eigen::Vector3d(7, 50, -2);
        drawing::Line line = controller->geometryData().createLine();
        // The offset between the origins is taken in double and only then cast, as the origins
        // themselves are too large for float. A previous vertex of (0, 3, 0) is stored as (-7,
        // -47, 2).
        const Eigen::Vector3f inItem = previous - (itemOrigin - kSite).cast<float>();
        line.appendVertex(inItem);
        // The second vertex is the end still being drawn and starts on the same spot; the first is
        // the previous vertex.
        line.appendVertex(inItem);
        controller->currentItem().setLineVertex(line, itemOrigin, Item::ElementReference{false, -1}, 1, true, true);
    }

    SnapView view;
    ControllerHandle controller;
};

TEST_F(ToolSnappers, TheUCSGuideCrossesASegmentFromThePreviousVertexInTheItemsOwnFrame) {
    levelPlane();
    controller->session().snapperOptions().setUCS(true);
    drawLineFrom({0, 3, 0});
    GeometryDataBatch batch;
    addLine(batch, {{5, -10, 0}, {5, 10, 0}}, {.index = 0});
    view.project.setBatch(batch);
    GeomdataLineSnapper line(view.camera, view.project, view.currentItem, &controller);
    line.setEnabled(true);

    // The guide runs from (0, 3, 0) parallel to x and meets the segment at (5, 3, 0). The pointer
    // is 0.3 m beside that, about 2 pixels. Reading the stored vertex without the item's origin
    // would put the guide far away.
    QMouseEvent event = move(view.placed({5, 3.3f, 0}));
    const Events events(line.mouseMoveEvent(&event));
    ASSERT_EQ(events.size(), 1);
    EXPECT_LT((events.at<cad::GeomdataLineEvent>(0).absolute() - (kSite + Eigen::Vector3d(5, 3, 0))).norm(), 1e-4);

    // The counter-check: without the UCS the same move stays near the pointer at y = 3.3, so the
    // crossing above really came from the guide.
    controller->session().snapperOptions().setUCS(false);
    const Events plain(line.mouseMoveEvent(&event));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_GT((plain.at<cad::GeomdataLineEvent>(0).absolute() - (kSite + Eigen::Vector3d(5, 3, 0))).norm(), 0.1);
}

TEST_F(ToolSnappers, APerpendicularFootFromThePreviousVertexRestsUnderTheUCS) {
    drawLineFrom({3, 3, 0});
    GeometryDataBatch batch;
    addLine(batch, {{-10, 10, 0}, {10, 10, 0}}, {.index = 6});
    addMeasurement(batch, {{-10, 10, 0}, {10, 10, 0}}, {.index = 2});
    view.project.setBatch(batch);
    GeomdataLinePerpendicularSnapper lines(view.camera, view.project, view.currentItem, controller);
    GeomdataMeasurementPerpendicularSnapper measurements(view.camera, view.project, view.currentItem, controller);
    lines.setEnabled(true);
    measurements.setEnabled(true);
    // The foot of (3, 3, 0) on the line y = 10 is (3, 10, 0), and the pointer is 0.2 m beside it.
    QMouseEvent event = move(view.placed({3.2f, 10, 0}));
    const Events onLine(lines.mouseMoveEvent(&event));
    ASSERT_EQ(onLine.size(), 1);
    const auto& foot = onLine.at<cad::GeomdataLinePerpendicularEvent>(0);
    EXPECT_LT((foot.absolute() - (kSite + Eigen::Vector3d(3, 10, 0))).norm(), 1e-4);
    EXPECT_EQ(foot.index, 6);
    const Events onMeasurement(measurements.mouseMoveEvent(&event));
    ASSERT_EQ(onMeasurement.size(), 1);
    // Lines and measurements share the event type; only the event's class tells them apart, so a
    // receiver can't go by the type alone.
    EXPECT_EQ(onMeasurement.type(0), onLine.type(0));
    EXPECT_EQ(onMeasurement.at<cad::GeomdataMeasurementPerpendicularEvent>(0).index, 2);

    // With the UCS on, moves yield nothing from this snapper, but a double click still finds the
    // foot.
    controller->session().snapperOptions().setUCS(true);
    EXPECT_EQ(Events(lines.mouseMoveEvent(&event)).size(), 0);
    QMouseEvent twice = doubleClick(event.localPos());
    EXPECT_EQ(Events(lines.mouseDoubleClickEvent(&twice)).size(), 1);
}

/// Random segments in a plane, and what trim and extend should make of them, in double.
struct CrossingScene {
    // The position in this list is also the element index given to the batch, which lets an
    // event's index be compared with own.
    std::vector<std::pair<Eigen::Vector3f, Eigen::Vector3f>> segments;
    Eigen::Vector3d normal;

    // Flattens along the normal, so segments at different heights can cross in plan without
    // touching in space.
    QPointF flat(const Eigen::Vector3f& p) const { return projectToPlane2D(p.cast<double>(), normal); }
    /// The parameters on segment `own` where the others cross its line, and theirs.
    std::vector<std::pair<double, double>> crossings(std::size_t own) const {
        // Solves a + t r = c + u s by cross products with w = c - a. For a = (0, 0), b = (10, 0),
        // c = (4, -1), d = (4, 3) the denominator is 40, t = 16 / 40 = 0.4 and u = 10 / 40 = 0.25.
        // Values outside 0 to 1 are kept, because extending needs t beyond the ends; the callers
        // filter.
        std::vector<std::pair<double, double>> found;
        const QPointF a = flat(segments[own].first), b = flat(segments[own].second);
        for (std::size_t other = 0; other < segments.size(); ++other) {
            if (other == own)
                continue;
            const QPointF c = flat(segments[other].first), d = flat(segments[other].second);
            const QPointF r = b - a, s = d - c;
            const double denominator = r.x() * s.y() - r.y() * s.x();
            // Nearly parallel segments have no usable crossing, and the division would blow up.
            if (std::abs(denominator) < 1e-9)
                continue;
            const QPointF w = c - a;
            found.emplace_back((w.x() * s.y() - w.y() * s.x()) / denominator,
                               (w.x() * r.y() - w.y() * r.x()) / denominator);
        }
        return found;
    }
    // The parameter found in plan is applied to the segment in space, so the height comes from own
    // and not from the segment it crosses. Values beyond 0 and 1 continue the line past its ends.
    Eigen::Vector3d at(std::size_t own, double t) const {
        const Eigen::Vector3d a = segments[own].first.cast<double>(), b = segments[own].second.cast<double>();
        return kSite + a + t * (b - a);
    }
};

// ToolSnappers is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FunctionSnappers : public ToolSnappers, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(LevelAndTilted, FunctionSnappers, testing::Bool());

TEST_P(FunctionSnappers, TrimCutsAndExtendEndsLieOnTheCrossingsComputedByBruteForce) {
    const Eigen::Vector3d normal = GetParam() ? Eigen::Vector3d(0.3, -0.2, 1).normalized() : Eigen::Vector3d::UnitZ();
    levelPlane(normal);
    // The camera looks straight down in both cases. With the tilted plane, crossings on the screen
    // therefore differ from crossings in the drawing plane, and the latter are expected.
    view.lookFrom(Eigen::Matrix3d::Identity(), 120);
    GeomdataTrimSnapper trim(view.camera, view.project, controller);
    GeomdataExtendSnapper extend(view.camera, view.project, controller);
    trim.setEnabled(true);
    extend.setEnabled(true);
    support::Dice dice;
    int trims = 0, extends = 0;
    for (int round = 0; round < 60; ++round) {
        CrossingScene scene{{}, normal};
        GeometryDataBatch batch;
        for (int i = 0; i < 8; ++i) {
            // Heights vary: only the plan view in the drawing plane counts.
            const Eigen::Vector3f a = dice.vector(25).cast<float>(), b = dice.vector(25).cast<float>();
            scene.segments.emplace_back(a, b);
            addLine(batch, {a, b}, {.index = i});
        }
        view.project.setBatch(batch);
        const std::size_t own = std::size_t(dice.between(0, 8));
        // Stays away from the ends, so the hovered point lies well inside the segment.
        const double w = dice.between(0.2, 0.8);
        const Eigen::Vector3d hovered = scene.at(own, w) - kSite;
        if (!view.isSeen(hovered))
            continue;
        // The pointer is placed by the double projection, independent of the camera that the
        // snappers use.
        const Eigen::Vector3d place = view.truePlace(hovered);
        QMouseEvent event = move(QPointF(place.x(), place.y()));

        const Events trims_(trim.mouseMoveEvent(&event));
        for (int i = 0; i < trims_.size(); ++i) {
            const auto& cut = trims_.at<cad::GeomdataTrimEvent>(i);
            // Another segment may be nearer to the pointer on the screen; such rounds are not
            // judged, and the totals at the end make sure that enough remain.
            if (cut.group != cad::Hover || cut.index != int(own))
                continue;
            // Where the snapped point lies along the segment decides which crossings count as
            // before it and which as after.
            const double pointer =
                lineParameter(scene.flat(cut.point.position),
                              {scene.flat(scene.segments[own].first), scene.flat(scene.segments[own].second)});
            // Without a crossing on one side the cut reaches to that end of the segment.
            double below = 0, above = 1;
            // Closes in on the pointer from both sides, counting only crossings that lie on both
            // segments. With crossings at 0.2, 0.35 and 0.7 and the pointer at 0.5, the cut runs
            // from 0.35 to 0.7.
            for (const auto& [t, u] : scene.crossings(own))
                if (u >= 0 && u <= 1 && t >= 0 && t <= 1)
                    (t < pointer ? below : above) = t < pointer ? std::max(below, t) : std::min(above, t);
            // The absolute position less the local one leaves the event's origin, to which the
            // first cut is added. The second check takes the origin directly.
            EXPECT_LT((cut.absolute() - cut.point.position.cast<double>() + cut.cutA.position.cast<double>() -
                       scene.at(own, below))
                          .norm(),
                      1e-3);
            EXPECT_LT((cut.origin + cut.cutB.position.cast<double>() - scene.at(own, above)).norm(), 1e-3);
            ++trims;
        }

        const Events extensions(extend.mouseMoveEvent(&event));
        for (int i = 0; i < extensions.size(); ++i) {
            const auto& end = extensions.at<cad::GeomdataExtendEvent>(i);
            if (end.group != cad::Hover || end.index != int(own))
                continue;
            // Vertex 1 means that the far end is extended, so crossings with t > 1 count;
            // otherwise those with t < 0.
            const bool atEnd = end.vertexA == 1;
            // Starts at the extreme, so a hover on an end that has nothing to meet fails the
            // distance check instead of passing.
            double best = atEnd ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
            // Takes the crossing nearest to the extended end, and only if it lies on the other
            // segment itself: of t = 1.3 and t = 1.8 the end goes to 1.3.
            for (const auto& [t, u] : scene.crossings(own))
                if (u >= 0 && u <= 1 && (atEnd ? t > 1 && t < best : t < 0 && t > best))
                    best = t;
            EXPECT_LT((end.absolute() - scene.at(own, best)).norm(), 1e-3);
            ++extends;
        }
    }
    EXPECT_GT(trims, 20);
    EXPECT_GT(extends, 10);
}

TEST_F(ToolSnappers, ASecondTrimClickAfterTheDrawingChangedMisses) {
    GeometryDataBatch batch;
    addLine(batch, {{-10, 0, 0}, {10, 0, 0}}, {.index = 0});
    addLine(batch, {{0, -10, 0}, {0, 10, 0}}, {.index = 1});
    view.project.setBatch(batch);
    GeomdataTrimSnapper trim(view.camera, view.project, controller);
    trim.setEnabled(true);
    QMouseEvent event = move(view.placed({5, 0, 0}));
    EXPECT_EQ(Events(trim.mouseMoveEvent(&event)).size(), 1);
    QMouseEvent press = click(event.localPos());
    const Events first(trim.mouseClickEvent(&press));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at<cad::GeomdataTrimEvent>(0).index, 0);
    // The pointer is on the right half, which is cut from the crossing at the origin to the
    // segment's end.
    EXPECT_LT((first.at<cad::GeomdataTrimEvent>(0).cutA.position - Eigen::Vector3f(0, 0, 0)).norm(), 1e-4);

    // The drawing as it is after the trim: the right half is gone, and nothing is left under the
    // pointer at x = 5.
    GeometryDataBatch trimmed;
    addLine(trimmed, {{-10, 0, 0}, {0, 0, 0}}, {.index = 0});
    addLine(trimmed, {{0, -10, 0}, {0, 10, 0}}, {.index = 1});
    view.project.setBatch(trimmed);
    // No move comes in between, so the click has to search the new batch and can't rely on what
    // was hovered before. It reports a miss, not silence.
    const Events second(trim.mouseClickEvent(&press));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.type(0), cad::eventTypes().trim.miss);
}

TEST_F(ToolSnappers, TrackingLinesSnapWithinTenPixelsAndLeaveOnlyAfterAMoveWithout) {
    levelPlane();
    // A strong tilt is needed here: seen from straight above, the vertical would shrink to almost
    // a point.
    view.lookFrom(lookingDown(60, 0), 100);
    cad::GeomdataPointEvent hovered(cad::eventTypes().point.hover, RenderUtility::simplePoint({0, 0, 0}), kSite, 0.5f,
                                    0, false, 0);
    controller->session().updateHoveredItem(&hovered);
    controller->session().snapperOptions().cachedPositions.push_back(RenderUtility::simplePoint({3, 4, 0}));
    GeomdataCachedItemSnapper cached(view.camera, controller);
    cached.setEnabled(true);
    const cad::EventTypes& types = cad::eventTypes();

    // The vertical through the cached position, seen from the side, runs upwards on the screen.
    const QLineF vertical(view.placed({3, 4, 0}), view.placed({3, 4, 5}));
    // The line's direction turned by 90 degrees and scaled to one pixel, so the factors below are
    // distances from the line in pixels.
    const QPointF across = QPointF(-(vertical.dy()), vertical.dx()) / vertical.length();
    const QPointF along = vertical.pointAt(0.5);
    // Just inside the limit of ten pixels.
    QMouseEvent near = move(along + 9.99 * across);
    const Events found(cached.mouseMoveEvent(&near));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.type(0), types.cachedItem.hover);
    EXPECT_FALSE(found.at<cad::GeomdataCachedItemEvent>(0).flag);
    EXPECT_EQ(found.at<cad::GeomdataCachedItemEvent>(0).key, 0u);
    const Eigen::Vector3d snapped = found.at<cad::GeomdataCachedItemEvent>(0).absolute() - kSite;
    // The height is left unchecked, because it follows the pointer along the vertical.
    EXPECT_NEAR(snapped.x(), 3, 1e-3);
    EXPECT_NEAR(snapped.y(), 4, 1e-3);

    QMouseEvent far = move(along + 30 * across + QPointF(0, 200));
    // The same far move is sent twice: the first only finds nothing, the second reports the leave.
    EXPECT_EQ(Events(cached.mouseMoveEvent(&far)).size(), 0);
    const Events leave(cached.mouseMoveEvent(&far));
    ASSERT_EQ(leave.size(), 1);
    EXPECT_EQ(leave.type(0), types.cachedItem.leave);
}

/// Counts the events it makes that are still alive.
struct CountingSink : MouseEventHandler::Sink {
    struct Counted : QEvent {
        // The event keeps a reference to its sink's counter, so the sink must outlive all events
        // it made.
        explicit Counted(int& alive) : QEvent(QEvent::User), alive(alive) { ++alive; }
        ~Counted() override { --alive; }
        int& alive;
    };

    // Records who was asked, then hands out a heap event that the caller has to delete.
    QList<QEvent*> mouseMoveEvent(QMouseEvent*) override {
        order.push_back(name);
        return {new Counted(alive)};
    }

    int alive = 0;
    int name = 0;
    // Shared by all sinks of a test, so the names appear in the order of the calls.
    std::vector<int>& order;
    explicit CountingSink(int name, std::vector<int>& order) : name(name), order(order) {}
};

TEST(CadEventHandler, AsksTheSinksInOrderAndDeletesEverythingWithoutController) {
    QObject watched;
    std::vector<int> order;
    CountingSink first(1, order), second(2, order);
    // The handler is made without a controller, so there is nobody to pass the events on to and it
    // has to delete them itself.
    QvCadEventHandler handler(&watched, nullptr);
    handler.sinks << &first << &second;
    QMouseEvent event(QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the results can be checked at once.
    QCoreApplication::sendEvent(&watched, &event);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The order above shows that both sinks made an event; zero here shows that both were deleted.
    EXPECT_EQ(first.alive + second.alive, 0);
}

} // namespace
} // namespace snaptest

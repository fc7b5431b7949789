/*
 * Sends synthetic mouse moves, clicks and rectangles to the line, midpoint, vertex, point, circle
 * and circle centre snappers and compares their answers with expected hits, misses and positions.
 * A typical test fills a GeometryDataBatch, hands it to view.project, enables the snappers it
 * needs and uses view.placed to turn a local position into the window position of the pointer.
 * Snappers remember what they hover between events, so the order of moves matters: leaving an
 * element is reported once, and further moves over empty space give nothing. Geometry is held in
 * float relative to kSite, whereas absolute() of an event includes kSite, so the comparisons add
 * or subtract it in double.
 */
#include "view/cad/snapping/aggregators.h"
#include "view/cad/snapping/snapping_fixture.h"

#include <gmock/gmock.h>

namespace snaptest {
namespace {

using testing::ElementsAre;

/// The unit normal of a window line, and the point at `share` along it.
std::pair<QPointF, QPointF> footAndNormal(const QLineF& line, double share) {
    // Dividing by the length makes the normal one pixel long, so a multiple of it is a distance in
    // pixels. The line must not have zero length. A direction of (1, 0) gives the normal (0, 1).
    const QPointF along = (line.p2() - line.p1()) / line.length();
    return {line.pointAt(share), QPointF(-along.y(), along.x())};
}

// Holds one snapper of each kind on the same camera, project and current item, so a batch set on
// the view is seen by each of them. The tests switch on the snappers whose mouse events they
// examine, through enableAll() or singly.
class ElementSnappers : public testing::Test {
protected:
    SnapView view;
    GeomdataPointSnapper point{view.camera, view.project, view.currentItem};
    GeomdataLineSnapper line{view.camera, view.project, view.currentItem, &noController};
    GeomdataLineMidpointSnapper midpoint{view.camera, view.project, view.currentItem};
    GeomdataLineVertexSnapper vertex{view.camera, view.project, view.currentItem};
    GeomdataCircleSnapper circle{view.camera, view.project, view.currentItem};
    GeomdataCircleCenterSnapper centre{view.camera, view.project, view.currentItem};
    ControllerHandle noController;

    void enableAll() {
        point.setEnabled(true);
        line.setEnabled(true);
        midpoint.setEnabled(true);
        vertex.setEnabled(true);
        circle.setEnabled(true);
        centre.setEnabled(true);
    }
};

// Checks each reach to a hundredth of a pixel on both sides. With width 2, the line and circle
// must react up to 5 pixels away and the midpoint and vertex up to 7, while the point and centre
// have a reach of 6 that takes no width.
TEST_F(ElementSnappers, HitJustInsideEachReachAndMissJustOutside) {
    GeometryDataBatch batch;
    const float width = 2;
    addLine(batch, {{-10, 0, 0}, {10, 0, 0}}, {.index = 3, .width = width});
    addPoint(batch, {0, 15, 0}, {.index = 4});
    addCircle(batch, {0, -20, 0}, 5, {0, 0, 1}, {.index = 5, .width = width});
    view.project.setBatch(batch);
    enableAll();
    const cad::EventTypes& types = cad::eventTypes();

    const QLineF image(view.placed({-10, 0, 0}), view.placed({10, 0, 0}));
    // A share of 0.3 keeps the foot away from the middle and the ends of the line. Moving along
    // the normal then changes the distance to the line by exactly the length of the move.
    const auto [onLine, lineNormal] = footAndNormal(image, 0.3);
    const QPointF middle = view.placed({0, 0, 0});
    const QPointF pointPlace = view.placed({0, 15, 0});
    const QPointF centrePlace = view.placed({0, -20, 0});
    const auto& outline = batch.circles.vertices;
    // The circle is hit along its drawn outline, so the reach is measured from the straight edge
    // between two neighbouring outline vertices and not from the ideal curve.
    const QLineF chord(view.placed({outline[9].x, outline[9].y, outline[9].z}),
                       view.placed({outline[10].x, outline[10].y, outline[10].z}));
    // The normal may come out on either side of the chord. It is flipped when it points towards
    // the centre, so that the pointer moves outwards, away from the rest of the outline.
    auto [onChord, chordNormal] = footAndNormal(chord, 0.5);
    if (QPointF::dotProduct(onChord - centrePlace, chordNormal) < 0)
        chordNormal = -chordNormal;

    struct Case {
        const char* name;
        MouseEventHandler::Sink* snapper;
        int hoverType;
        QPointF from;
        QPointF direction;
        double reach;
    };
    const Case cases[] = {
        {"line", &line, types.line.hover, onLine, lineNormal, width + 3},
        {"midpoint", &midpoint, types.lineMidpoint.hover, middle, lineNormal, width + 5},
        {"vertex", &vertex, types.lineVertex.hover, view.placed({10, 0, 0}), lineNormal, width + 5},
        {"point", &point, types.point.hover, pointPlace, QPointF(0.6, 0.8), 6},
        {"circle", &circle, types.circle.hover, onChord, chordNormal, width + 3},
        {"centre", &centre, types.circleCenter.hover, centrePlace, QPointF(0.8, -0.6), 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QMouseEvent inside = move(test.from + (test.reach - 0.01) * test.direction);
        const Events hit(test.snapper->mouseMoveEvent(&inside));
        // At least one event is accepted here, but the hover has to come first.
        ASSERT_GE(hit.size(), 1);
        EXPECT_EQ(hit.type(0), test.hoverType);
        QMouseEvent outside = move(test.from + (test.reach + 0.01) * test.direction);
        const Events missed(test.snapper->mouseMoveEvent(&outside));
        // Stepping out must give exactly one event, and it must not be a hover. The second step,
        // 0.01 pixels further, then gives nothing, because the snapper no longer has an element to
        // leave.
        ASSERT_EQ(missed.size(), 1);
        EXPECT_NE(missed.type(0), test.hoverType);
        QMouseEvent again = move(test.from + (test.reach + 0.02) * test.direction);
        EXPECT_EQ(Events(test.snapper->mouseMoveEvent(&again)).size(), 0);
    }
}

// Each pointer is put a pixel or two beside its target. A snapper that returned the place under
// the pointer, instead of the exact vertex, midpoint, centre or rim, would miss the tolerance of
// 1e-4.
TEST_F(ElementSnappers, VerticesMidpointsCentresAndRimsLieOnTheTruthAtMapCoordinates) {
    GeometryDataBatch batch;
    const Eigen::Vector3f a(-12.3f, 4.1f, 1.7f), b(8.9f, -3.3f, -0.4f);
    addLine(batch, {a, b}, {.index = 0});
    const Eigen::Vector3f c(3.7f, 21.3f, 0.9f);
    addCircle(batch, c, 6.5f, {0.2f, 0.1f, 1}, {.index = 2});
    view.project.setBatch(batch);
    enableAll();
    // Widens the local float position before kSite is added, so the sum is formed in double and
    // keeps the digits that the tolerance of 1e-4 depends on.
    const auto absolute = [](const Eigen::Vector3f& local) { return kSite + local.cast<double>(); };

    QMouseEvent atVertex = move(view.placed(b) + QPointF(1, 1));
    const Events vertices(vertex.mouseMoveEvent(&atVertex));
    ASSERT_EQ(vertices.size(), 1);
    EXPECT_LT((vertices.at<cad::GeomdataLineVertexEvent>(0).absolute() - absolute(b)).norm(), 1e-4);
    // The event names the vertex by its position in the polyline: b was passed second, hence 1.
    EXPECT_EQ(vertices.at<cad::GeomdataLineVertexEvent>(0).vertex, 1);

    QMouseEvent atMiddle = move(view.placed((a + b) / 2) + QPointF(-1, 2));
    const Events middles(midpoint.mouseMoveEvent(&atMiddle));
    ASSERT_EQ(middles.size(), 1);
    EXPECT_LT((middles.at<cad::GeomdataLineMidpointEvent>(0).absolute() - (absolute(a) + absolute(b)) / 2).norm(),
              1e-4);

    QMouseEvent atCentre = move(view.placed(c) + QPointF(2, -1));
    const Events centres(centre.mouseMoveEvent(&atCentre));
    ASSERT_EQ(centres.size(), 1);
    EXPECT_LT((centres.at<cad::GeomdataCircleCenterEvent>(0).absolute() - absolute(c)).norm(), 1e-4);

    // The outline vertex only serves to aim the pointer. The snapped point has to lie at the full
    // radius of 6.5 from the centre, while a point inside a straight outline edge would lie
    // slightly nearer.
    const auto& rim = batch.circles.vertices[30];
    QMouseEvent atRim = move(view.placed({rim.x, rim.y, rim.z}) + QPointF(1, 0));
    const Events rims(circle.mouseMoveEvent(&atRim));
    ASSERT_EQ(rims.size(), 1);
    EXPECT_NEAR((rims.at<cad::GeomdataCircleEvent>(0).absolute() - absolute(c)).norm(), 6.5, 1e-4);
    EXPECT_EQ(rims.at<cad::GeomdataCircleEvent>(0).index, 2);
}

TEST_F(ElementSnappers, LockedElementsGiveNothing) {
    GeometryDataBatch batch;
    addLine(batch, {{-10, 0, 0}, {10, 0, 0}}, {.index = 0, .locked = true});
    addPoint(batch, {0, 0, 0}, {.index = 0, .locked = true});
    addCircle(batch, {0, 0, 0}, 10, {0, 0, 1}, {.index = 0, .locked = true});
    view.project.setBatch(batch);
    enableAll();
    for (MouseEventHandler::Sink* snapper :
         std::initializer_list<MouseEventHandler::Sink*>{&point, &line, &midpoint, &vertex, &circle, &centre}) {
        QMouseEvent pointer = move(view.placed({0, 0, 0}));
        // No events at all are expected, not even a leave, since a locked element is never hovered
        // in the first place.
        EXPECT_EQ(Events(snapper->mouseMoveEvent(&pointer)).size(), 0);
    }
    // The rectangles cover the whole viewport, so position cannot be the reason for an empty
    // result. The line is queried in crossing mode, which needs only a touch.
    EXPECT_TRUE(point.pointsInRect(view.camera.viewport()).empty());
    EXPECT_TRUE(line.elementsInRect(view.camera.viewport(), true).empty());
    EXPECT_TRUE(circle.circlesInRect(view.camera.viewport(), false).empty());
}

// Both points carry index 7, and the pointer is exactly on the stored one, 0.01 units from the
// current one. The current item must win although it is not the nearer, and the stored copy must
// not add a second event.
TEST_F(ElementSnappers, TheCurrentItemShadowsItsStoredCopy) {
    GeometryDataBatch stored, current;
    addPoint(stored, {0, 0, 0}, {.index = 7});
    addPoint(current, {0.01f, 0, 0}, {.index = 7});
    view.project.setBatch(stored);
    view.currentItem.setBatch(current);
    point.setEnabled(true);
    QMouseEvent pointer = move(view.placed({0, 0, 0}));
    const Events events(point.mouseMoveEvent(&pointer));
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events.at<cad::GeomdataPointEvent>(0).currentItem);
}

/// The element index of a line, circle or point event, -1 for a miss.
int elementIndex(const QEvent* event) {
    // The event classes are told apart by dynamic_cast, which gives null for a wrong type, so each
    // test falls through to the next.
    if (const auto* line = dynamic_cast<const cad::GeomdataLineEvent*>(event))
        return line->index;
    if (const auto* circle = dynamic_cast<const cad::GeomdataCircleEvent*>(event))
        return circle->index;
    if (const auto* point = dynamic_cast<const cad::GeomdataPointEvent*>(event))
        return point->index;
    // ADD_FAILURE does not leave the function, so a value is still needed. -2 is neither an index
    // used here nor the -1 of a miss, so the caller's comparison fails as well.
    ADD_FAILURE() << "event of type " << event->type();
    return -2;
}

// Runs three snappers through six changes made between the last move and the click. The click has
// to be answered from the drawing, camera and pointer as they are at that moment, not from the
// element remembered by the move.
TEST_F(ElementSnappers, AClickSnapsToWhatLiesUnderThePointerNow) {
    // Line, circle and point get the same index, so one expected number serves whichever snapper
    // is under test. They lie apart from each other, so a target belongs to one element.
    const auto drawing = [](int firstIndex) {
        GeometryDataBatch batch;
        addLine(batch, {{-10, 0, 0}, {10, 0, 0}}, {.index = firstIndex});
        addCircle(batch, {0, 20, 0}, 3, {0, 0, 1}, {.index = firstIndex});
        addPoint(batch, {0, -15, 0}, {.index = firstIndex});
        return batch;
    };
    const cad::EventTypes& types = cad::eventTypes();
    struct Snapper {
        const char* name;
        MouseEventHandler::Sink* sink;
        const cad::SnapperTypes& types;
        Eigen::Vector3f target;
    };
    // The targets lie on the elements themselves: (3, 20, 0) is on the rim of the circle with
    // centre (0, 20, 0) and radius 3, and (2, 0, 0) is on the line beside its midpoint.
    const Snapper snappers[] = {
        {"line", &line, types.line, {2, 0, 0}},
        {"circle", &circle, types.circle, {3, 20, 0}},
        {"point", &point, types.point, {0, -15, 0}},
    };
    struct Change {
        const char* name;
        bool movesThere; ///< Whether the last move before the click was at the click's place.
        std::function<void()> apply;
        int index; ///< Of the element that the click must snap to; -1 for a miss.
    };
    // Index 7 shows that the new drawing was consulted, since the move had found 0. For the turned
    // camera the click keeps its old window position, where the element is no longer drawn, so a
    // miss is expected.
    const Change changes[] = {
        {"nothing", true, [] {}, 0},
        {"no move at the click's place", false, [] {}, 0},
        {"another element drawn there", true, [&] { view.project.setBatch(drawing(7)); }, 7},
        {"the element removed", true, [&] { view.project.setBatch(GeometryDataBatch()); }, -1},
        {"the camera turned", true, [&] { view.lookFrom(lookingDown(30, 110), 100); }, -1},
        {"switched off and on", true,
         [&] {
             // Switching off and on may drop the remembered hover. With no move in between, the
             // click must still find element 0.
             point.setEnabled(false);
             circle.setEnabled(false);
             line.setEnabled(false);
             enableAll();
         },
         0},
    };
    enableAll();
    for (const Snapper& snapper : snappers)
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(snapper.name) + ", " + change.name);
            // Camera and drawing are restored first because the previous change may have replaced
            // either. This has to precede view.placed, whose result depends on the camera.
            view.lookFrom(lookingDown(30, 20), 100);
            view.project.setBatch(drawing(0));
            const QPointF place = view.placed(snapper.target);
            // The decoy position is 200 pixels right and 150 down. What that move returns is left
            // unchecked, since it depends on whether the previous round ended in a hover.
            QMouseEvent pointer = move(change.movesThere ? place : place + QPointF(200, 150));
            const Events moved(snapper.sink->mouseMoveEvent(&pointer));
            if (change.movesThere) {
                ASSERT_EQ(moved.size(), 1);
                EXPECT_EQ(moved.type(0), snapper.types.hover);
            }
            change.apply();
            QMouseEvent press = click(place);
            const Events answer(snapper.sink->mouseClickEvent(&press));
            // A click gives one event in either case: a click event carrying the index, or a miss
            // carrying -1.
            ASSERT_EQ(answer.size(), 1);
            EXPECT_EQ(answer.type(0), change.index < 0 ? snapper.types.miss : snapper.types.click);
            EXPECT_EQ(elementIndex(answer.list.at(0)), change.index);
        }
}

TEST_F(ElementSnappers, ClicksOfTheLeftButtonAnswerAndMissWithoutCandidates) {
    GeometryDataBatch batch;
    addPoint(batch, {0, 0, 0}, {.index = 2});
    view.project.setBatch(batch);
    point.setEnabled(true);
    const cad::EventTypes& types = cad::eventTypes();
    QMouseEvent on = move(view.placed({0, 0, 0}));
    EXPECT_EQ(Events(point.mouseMoveEvent(&on)).size(), 1);
    QMouseEvent right = click(on.localPos(), Qt::RightButton);
    // The right button gives no event at all, which differs from the miss that a left click on
    // empty space gives.
    EXPECT_EQ(Events(point.mouseClickEvent(&right)).size(), 0);
    QMouseEvent twice = doubleClick(on.localPos());
    const Events doubled(point.mouseDoubleClickEvent(&twice));
    ASSERT_EQ(doubled.size(), 1);
    EXPECT_EQ(doubled.type(0), types.point.doubleClick);
    EXPECT_EQ(doubled.at<cad::GeomdataPointEvent>(0).index, 2);

    // 50 pixels is well beyond the reach of a point, so the hover from the first move ends here
    // with a leave.
    QMouseEvent off = move(on.localPos() + QPointF(50, 0));
    EXPECT_EQ(Events(point.mouseMoveEvent(&off)).type(0), types.point.leave);
    QMouseEvent left = click(off.localPos());
    const Events missed(point.mouseClickEvent(&left));
    ASSERT_EQ(missed.size(), 1);
    EXPECT_EQ(missed.type(0), types.point.miss);
    EXPECT_EQ(missed.at<cad::GeomdataPointEvent>(0).index, -1);
    // A miss has infinite depth, so it compares as further away than any hit with a finite depth.
    EXPECT_EQ(missed.at<cad::GeomdataPointEvent>(0).depth, std::numeric_limits<float>::infinity());
    // Also empty space, but the leave was already given by the move before, so nothing is left to
    // report.
    QMouseEvent edge = move(QPointF(0, 300));
    EXPECT_EQ(Events(point.mouseMoveEvent(&edge)).size(), 0);
}

TEST_F(ElementSnappers, PointOnASegmentStaysOnItAndSeenEndOnGivesTheNearerEnd) {
    const SnapperCommon common(view.camera);
    const auto [eye, direction] = view.trueRay({400, 300});
    const Eigen::Vector3d local = eye - kSite;
    // Both ends lie on the ray through pixel (400, 300), 20 and 21 steps from the eye, so their
    // images nearly coincide. The image then says almost nothing about where along the segment the
    // pointer is.
    const Eigen::Vector3f near = (local + 20 * direction).cast<float>();
    const Eigen::Vector3f far = (local + 21 * direction).cast<float>();
    // The shift of 0.3 pixels keeps the image from collapsing to zero length, which would leave it
    // without a direction.
    const QLineF endOn(view.placed(near), view.placed(far) + QPointF(0.3, 0));
    // The far end is passed first, so returning simply the first point would fail: it lies a whole
    // step from the expected one.
    const RenderUtility::SimplePoint onAxis = common.pointOnSegment(
        endOn, QPointF(400.1, 300), RenderUtility::simplePoint(far), RenderUtility::simplePoint(near));
    EXPECT_LT((onAxis.position - near).norm(), 1e-3);

    const Eigen::Vector3f a(-1, 0, 0), b(1, 0, 0);
    const QLineF image(view.placed(a), view.placed(b));
    // pointAt(1.5) is half a length past the end of the image. The share has to be limited to 1,
    // which gives b itself and not a point on the extension of the segment.
    const RenderUtility::SimplePoint beyond =
        common.pointOnSegment(image, image.pointAt(1.5), RenderUtility::simplePoint(a), RenderUtility::simplePoint(b));
    EXPECT_LT((beyond.position - b).norm(), 1e-5);
}

TEST_F(ElementSnappers, ALineReachingBehindTheCameraIsHitAlongItsVisiblePartOnly) {
    line.setEnabled(true);
    const Eigen::Vector3d eye = view.pose.position - kSite;
    // The camera looks along its own negative z axis, hence the minus sign.
    const Eigen::Vector3d forward = -view.pose.orientation.col(2);
    const Eigen::Vector3d side = view.pose.orientation.col(0);
    const Eigen::Vector3d ahead = eye + 40 * forward + 6 * side;
    const Eigen::Vector3d behind = eye - 30 * forward - 9 * side + 2 * view.pose.orientation.col(1);
    GeometryDataBatch batch;
    addLine(batch, {ahead.cast<float>(), behind.cast<float>()}, {.index = 0});
    view.project.setBatch(batch);

    // The visible part in double: up to just in front of the near plane.
    const double share = (ahead - eye).dot(forward) / (ahead - behind).dot(forward);
    // The line runs from 40 in front of the eye to 30 behind it, so it reaches the eye's plane at
    // a share of 40 / 70, about 0.571. Stopping 1e-4 of that share earlier leaves the cut end
    // 0.004 in front, where it can still be projected; at or behind the plane the division by
    // depth would give no usable image.
    const double kept = share * (1 - 1e-4);
    const Eigen::Vector3d cut = ahead + kept * (behind - ahead);
    const Eigen::Vector3d nearA = view.truePlace(ahead), nearB = view.truePlace(cut);
    const QLineF visible(QPointF(nearA.x(), nearA.y()), QPointF(nearB.x(), nearB.y()));
    int hits = 0;
    // Tries a grid of 80 by 60 pointers, so false hits on the mirrored image of the part behind
    // the camera would show up too.
    for (int y = 5; y < 600; y += 10)
        for (int x = 5; x < 800; x += 10) {
            const QPointF pointer(x, y);
            const double distance =
                QLineF(pointer,
                       [&] {
                           // Share of the perpendicular foot along the visible image, limited to 0
                           // to 1 so that beyond an end the distance is taken to that end.
                           const double t =
                               std::clamp(QPointF::dotProduct(pointer - visible.p1(), visible.p2() - visible.p1()) /
                                              (visible.length() * visible.length()),
                                          0.0, 1.0);
                           return visible.pointAt(t);
                       }())
                    .length();
            // The reach is 4 pixels here. Pointers within 0.1 of it are skipped, because rounding
            // could decide them either way.
            if (std::abs(distance - 4) < 0.1)
                continue;
            QMouseEvent event = move(pointer);
            const Events events(line.mouseMoveEvent(&event));
            // Moving off the line also returns an event, so the type has to be checked besides the
            // size.
            const bool hit = events.size() > 0 && events.type(0) == cad::eventTypes().line.hover;
            EXPECT_EQ(hit, distance < 4) << x << ", " << y;
            hits += hit;
        }
    // Guards against a run in which the line is nowhere near the grid and each comparison agrees
    // on a miss.
    EXPECT_GT(hits, 5);
}

TEST_F(ElementSnappers, SnappedPointsAgreeWithADoubleComputationForRandomSegmentsAndCircles) {
    support::Dice dice;
    line.setEnabled(true);
    circle.setEnabled(true);
    int checked = 0;
    for (int round = 0; round < 300; ++round) {
        view.lookFromAnywhere(dice, 80);
        const Eigen::Vector3f a = dice.vector(30).cast<float>(), b = dice.vector(30).cast<float>();
        const Eigen::Vector3f c = dice.vector(20).cast<float>();
        const float radius = float(dice.between(1, 10));
        GeometryDataBatch batch;
        addLine(batch, {a, b}, {.index = 0});
        addCircle(batch, c, radius, dice.vector(1).cast<float>(), {.index = 1});
        view.project.setBatch(batch);

        const double share = dice.between(0.05, 0.95);
        const Eigen::Vector3d onSegment = (a + float(share) * (b - a)).cast<double>();
        // The three points must be visible for the reference image to be valid. A rejected round
        // also skips its circle check.
        if (!view.isSeen(onSegment) || !view.isSeen(a.cast<double>()) || !view.isSeen(b.cast<double>()))
            continue;
        const Eigen::Vector3d place = view.truePlace(onSegment);
        const QPointF pointer = QPointF(place.x(), place.y()) + dice.point(2);
        QMouseEvent event = move(pointer);
        const Events lines(line.mouseMoveEvent(&event));
        // The random offset can take the pointer out of reach, and such rounds are passed over;
        // the count at the end makes sure that enough remain.
        if (lines.size() != 1 || lines.type(0) != cad::eventTypes().line.hover)
            continue;
        const Eigen::Vector3d found = lines.at<cad::GeomdataLineEvent>(0).absolute() - kSite;
        const Eigen::Vector3d direction = (b - a).cast<double>().normalized();
        // Removes the part of the offset from a that runs along the segment. What is left is the
        // perpendicular distance to the line in space.
        const Eigen::Vector3d offLine =
            (found - a.cast<double>()) - (found - a.cast<double>()).dot(direction) * direction;
        EXPECT_LT(offLine.norm(), 1e-4);
        const Eigen::Vector3d pa = view.truePlace(a.cast<double>()), pb = view.truePlace(b.cast<double>());
        const QLineF image(QPointF(pa.x(), pa.y()), QPointF(pb.x(), pb.y()));
        const double t =
            QPointF::dotProduct(pointer - image.p1(), image.p2() - image.p1()) / (image.length() * image.length());
        const Eigen::Vector3d seen = view.truePlace(found);
        // Being on the line is not enough: projected back, the point must also be within half a
        // pixel of the image point nearest to the pointer.
        EXPECT_LT(QLineF(QPointF(seen.x(), seen.y()), image.pointAt(std::clamp(t, 0.0, 1.0))).length(), 0.5);
        ++checked;

        const auto& rim = batch.circles.vertices[std::size_t(dice.between(0, 71))];
        if (!view.isSeen({rim.x, rim.y, rim.z}))
            continue;
        const Eigen::Vector3d rimPlace = view.truePlace({rim.x, rim.y, rim.z});
        QMouseEvent atRim = move(QPointF(rimPlace.x(), rimPlace.y()) + dice.point(1.5));
        const Events rims(circle.mouseMoveEvent(&atRim));
        if (rims.size() == 1 && rims.type(0) == cad::eventTypes().circle.hover) {
            EXPECT_NEAR((rims.at<cad::GeomdataCircleEvent>(0).absolute() - kSite - c.cast<double>()).norm(), radius,
                        1e-4);
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(ElementSnappers, AreaSelectionEqualsADoublePrecisionClipTest) {
    support::Dice dice;
    const QRect rect(250, 180, 300, 220);
    // QRectF keeps the full extent, so the right edge is 550 and the bottom 400. QRect::right()
    // and bottom() would give 549 and 399.
    const QRectF area(rect);
    int selected[2] = {0, 0};
    for (int round = 0; round < 40; ++round) {
        view.lookFromAnywhere(dice, 60);
        GeometryDataBatch batch;
        std::vector<std::vector<Eigen::Vector3d>> elements;
        for (int element = 0; element < 30; ++element) {
            std::vector<Eigen::Vector3f> vertices;
            std::vector<Eigen::Vector3d> exact;
            const Eigen::Vector3d centre = dice.vector(60);
            const double size = dice.between(2, 40);
            for (int v = 0; v < 3; ++v) {
                vertices.push_back((centre + dice.vector(size)).cast<float>());
                // The reference takes the vertex after its rounding to float, so both computations
                // start from the same coordinates and differ only in their own arithmetic.
                exact.push_back(vertices.back().cast<double>());
            }
            addLine(batch, vertices, {.index = element});
            elements.push_back(exact);
        }
        view.project.setBatch(batch);
        for (bool crossing : {false, true}) {
            // The line snapper is not enabled in this test; the rectangle query answers
            // regardless.
            const std::set<int> found = line.elementsInRect(rect, crossing);
            for (int element = 0; element < 30; ++element) {
                const auto& vertices = elements[std::size_t(element)];
                // Window mode starts at true and each vertex can refute it, because the whole
                // element must be inside. Crossing mode starts at false and one segment reaching
                // the area is enough.
                bool expected = !crossing;
                bool ambiguous = false;
                for (std::size_t v = 0; v < vertices.size(); ++v) {
                    const Eigen::Vector3d place = view.truePlace(vertices[v]);
                    const QPointF at(place.x(), place.y());
                    const double margin = std::min({std::abs(at.x() - area.left()), std::abs(at.x() - area.right()),
                                                    std::abs(at.y() - area.top()), std::abs(at.y() - area.bottom())});
                    if (!crossing) {
                        // Only points in front of the camera can be undecided. One behind it is
                        // not seen, whatever its computed window position.
                        ambiguous |= place.z() > 0 && margin < 0.01;
                        expected &= view.isSeen(vertices[v]) && area.contains(at);
                        continue;
                    }
                    // Crossing mode looks at the segment from the previous vertex to this one, so
                    // the first vertex has none.
                    if (v == 0)
                        continue;
                    // Cut at the near plane in double, then sample the image densely.
                    Eigen::Vector3d p = vertices[v - 1], q = vertices[v];
                    // Signed clearances from the cutting plane. With zq = 3 and zp = -1, p moves
                    // to 3 / 4 of the way from q to p, where the clearance is 3 - 0.75 * 4 = 0. At
                    // most one end is replaced, since segments with both ends behind the plane
                    // were skipped.
                    const double zp = view.truePlace(p).z() - 0.0101, zq = view.truePlace(q).z() - 0.0101;
                    if (zp <= 0 && zq <= 0)
                        continue;
                    if (zp <= 0)
                        p = q + (zq / (zq - zp)) * (p - q);
                    if (zq <= 0)
                        q = p + (zp / (zp - zq)) * (q - p);
                    const Eigen::Vector3d ip = view.truePlace(p), iq = view.truePlace(q);
                    const QLineF image(QPointF(ip.x(), ip.y()), QPointF(iq.x(), iq.y()));
                    const std::array<QLineF, 4> edges{
                        QLineF(area.topLeft(), area.topRight()), QLineF(area.topRight(), area.bottomRight()),
                        QLineF(area.bottomRight(), area.bottomLeft()), QLineF(area.bottomLeft(), area.topLeft())};
                    // An image wholly inside crosses no edge, so its ends are tested as well.
                    // BoundedIntersection counts only crossings within both segments, not on their
                    // extensions.
                    bool reaches = area.contains(image.p1()) || area.contains(image.p2());
                    for (const QLineF& edge : edges) {
                        reaches |= image.intersects(edge, nullptr) == QLineF::BoundedIntersection;
                        for (const QPointF& corner : {edge.p1(), edge.p2()}) {
                            // An image passing within 0.05 pixels of a corner may or may not clip
                            // it, so such an element is left undecided.
                            const double t =
                                std::clamp(QPointF::dotProduct(corner - image.p1(), image.p2() - image.p1()) /
                                               (image.length() * image.length()),
                                           0.0, 1.0);
                            ambiguous |= QLineF(image.pointAt(t), corner).length() < 0.05;
                        }
                    }
                    for (const QPointF& end : {image.p1(), image.p2()})
                        ambiguous |=
                            std::min({std::abs(end.x() - area.left()), std::abs(end.x() - area.right()),
                                      std::abs(end.y() - area.top()), std::abs(end.y() - area.bottom())}) < 0.05;
                    expected |= reaches;
                }
                if (ambiguous)
                    continue;
                EXPECT_EQ(found.contains(element), expected)
                    << "round " << round << " element " << element << (crossing ? " crossing" : " window");
                // The bool serves as the index: 0 counts window selections, 1 crossing ones.
                selected[crossing] += expected;
            }
        }
    }
    EXPECT_GT(selected[0], 10);
    // An element wholly inside also reaches the area, so crossing mode has to select more.
    EXPECT_GT(selected[1], selected[0]);
}

TEST(LineAggregator, ModesSplitSegmentsBetweenMidpointAndVertexSnappers) {
    SnapView view;
    ControllerHandle none;
    LineSnapperAggregator aggregator(view.camera, view.project, view.currentItem, none);
    aggregator.setEnabled(true);
    aggregator.setSnapByModes(true);
    struct Case {
        std::vector<int> modes;
        bool element, midpoint, vertex, perpendicular;
        std::optional<double> midpointFraction, vertexFraction;
    };
    // The fractions divide the segment when the element snapper is off. Modes 0 and 1 together
    // give the midpoint the middle 0.5 and the vertices 0.25 at each end, which adds up to 1.
    // Alone, the midpoint takes the whole segment and the vertices 0.5 each. Once mode 2 switches
    // the element snapper on, neither has a fraction.
    const Case cases[] = {
        {{0, 1}, false, true, true, false, 0.5, 0.25},
        {{0, 1, 2}, true, true, true, false, std::nullopt, std::nullopt},
        {{1}, false, true, false, false, 1.0, std::nullopt},
        {{0}, false, false, true, false, std::nullopt, 0.5},
        {{6}, false, false, false, true, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        // The options are new for each case but the aggregator is shared, so each call must also
        // undo the last one: going from mode 1 to mode 0 has to clear the midpoint's 1.0.
        RenderUtility::SnapModeOptions modes;
        for (int mode : test.modes)
            modes.add(mode);
        aggregator.setSnapModes(modes);
        auto& s = aggregator.snappers;
        EXPECT_EQ(s.element.isEnabled(), test.element);
        EXPECT_EQ(s.midpoint.isEnabled(), test.midpoint);
        EXPECT_EQ(s.vertex.isEnabled(), test.vertex);
        EXPECT_EQ(s.perpendicular.isEnabled(), test.perpendicular);
        EXPECT_EQ(s.midpoint.fraction(), test.midpointFraction);
        EXPECT_EQ(s.vertex.fraction(), test.vertexFraction);
    }
    // The last case left the element and vertex snappers off, so leaving mode control has to
    // switch them on again.
    aggregator.setSnapByModes(false);
    EXPECT_TRUE(aggregator.snappers.element.isEnabled());
    EXPECT_TRUE(aggregator.snappers.vertex.isEnabled());
    EXPECT_FALSE(aggregator.snappers.midpoint.isEnabled());
    EXPECT_FALSE(aggregator.snappers.vertex.fraction());
}

TEST(LineSnappers, FractionsSnapAlongTheSegmentToItsMidpointAndEnds) {
    SnapView view(true);
    view.lookFrom(Eigen::Matrix3d::Identity(), 100);
    GeometryDataBatch batch;
    addLine(batch, {{-5, 0, 0}, {5, 0, 0}}, {.index = 0});
    view.project.setBatch(batch);
    GeomdataLineMidpointSnapper midpoint(view.camera, view.project, view.currentItem);
    GeomdataLineVertexSnapper vertex(view.camera, view.project, view.currentItem);
    midpoint.setEnabled(true);
    vertex.setEnabled(true);
    midpoint.setFraction(0.5);
    vertex.setFraction(0.25);
    // A fraction above 1 is ignored and the earlier 0.25 stays in force.
    vertex.setFraction(1.5);
    EXPECT_EQ(vertex.fraction(), 0.25);
    const auto count = [&](MouseEventHandler::Sink& snapper, float x, int hover) {
        QMouseEvent event = move(view.placed({x, 0, 0}) + QPointF(0, 1));
        const Events events(snapper.mouseMoveEvent(&event));
        // Any other first event, such as a leave, counts as 0.
        return events.size() > 0 && events.type(0) == hover ? events.size() : 0;
    };
    const cad::EventTypes& types = cad::eventTypes();
    // On a segment of length 10 from -5 to 5, the fraction 0.5 covers x from -2.5 to 2.5, so 2
    // hits and 3 does not. The vertex fraction 0.25 covers 2.5 units at each end, so -3 and 3 hit
    // and 0 does not.
    EXPECT_EQ(count(midpoint, 2, types.lineMidpoint.hover), 1);
    EXPECT_EQ(count(midpoint, 3, types.lineMidpoint.hover), 0);
    EXPECT_EQ(count(vertex, -3, types.lineVertex.hover), 1);
    // Going straight from one end's stretch to the other gives a single hover with no separate
    // leave.
    EXPECT_EQ(count(vertex, 3, types.lineVertex.hover), 1);
    EXPECT_EQ(count(vertex, 0, types.lineVertex.hover), 0);
}

TEST(LineSnappers, AClosedPolylineNumbersItsClosingSegmentBackToVertexZero) {
    SnapView view;
    GeometryDataBatch batch;
    addLine(batch, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, {.index = 4});
    view.project.setBatch(batch);
    ControllerHandle none;
    GeomdataLineSnapper line(view.camera, view.project, view.currentItem, &none);
    line.setEnabled(true);
    // (5, 5, 0) lies on the diagonal from (10, 10, 0) back to the start. That segment ends at the
    // fourth vertex, which repeats the first, so its end is reported as 0 and not as 3.
    QMouseEvent event = move(view.placed({5, 5, 0}));
    const Events events(line.mouseMoveEvent(&event));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at<cad::GeomdataLineEvent>(0).vertexA, 2);
    EXPECT_EQ(events.at<cad::GeomdataLineEvent>(0).vertexB, 0);
}

} // namespace
} // namespace snaptest

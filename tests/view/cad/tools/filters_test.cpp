/*
 * Tests the layers beneath the CAD tools from the bottom up: event types and copies, filters and
 * selectors, clusters of snapper events, and transitions in a running state machine. A filter
 * narrows the events by predicates and lets a selector choose; a transition fires on the outcome
 * and passes it to its callback. The small builders return events by value for filters, which only
 * look at them, while clusters and the machine get heap events that they take over. The last test
 * counts destructions to check that ownership through the controller, before the start, while
 * running and at its end.
 */
#include "view/cad/tools/controller_fixture.h"
#include "view/cad/tools/filters.h"
#include "view/cad/tools/snapper_options.h"

#include <QFinalState>
#include <gmock/gmock.h>

#include <limits>

namespace cadtest {
namespace {

using namespace cad;
using cad::Controller;
using testing::ElementsAre;

const EventTypes& types() {
    return eventTypes();
}

constexpr float kNothing = std::numeric_limits<float>::infinity();

GeomdataLineEvent lineEvent(int type, float depth, int modifiers = 0) {
    return {type, simplePoint(1, 2, 3), kDataOrigin, depth, modifiers, false, 0, 0, 1};
}

GeomdataLineVertexEvent lineVertex(int type, float depth) {
    return {type, simplePoint(1, 2, 3), kDataOrigin, depth, 0, false, 0, 1};
}

GeomdataPointEvent pointEvent(int type, float depth) {
    return {type, simplePoint(1, 2, 3), kDataOrigin, depth, 0, false, 1};
}

// The event's own point is the end of the guide and the start goes in last, so the two appear in
// reverse order here.
GeomdataUCSExtrusionEvent guide(const Eigen::Vector3f& start, const Eigen::Vector3f& end, float depth = 0.5f) {
    return {types().ucsExtrusion.hover,
            simplePoint(end.x(), end.y(), end.z()),
            kViewOrigin,
            depth,
            0,
            simplePoint(start.x(), start.y(), start.z())};
}

TEST(CadEvents, GroupsOnlySnapperTypes) {
    EXPECT_EQ(snapGroup(types().line.hover), Hover);
    EXPECT_EQ(snapGroup(types().trim.leave), Leave);
    EXPECT_EQ(snapGroup(types().cloudPicker.click), Click);
    EXPECT_EQ(snapGroup(types().circleCenter.doubleClick), DoubleClick);
    EXPECT_EQ(snapGroup(types().extend.miss), Miss);
    for (const int other : {types().snapperEventCluster, types().toolSwitch[3], int(QEvent::KeyRelease), -4, 70000})
        EXPECT_EQ(snapGroup(other), NoGroup) << other;
    // Gestures that a class lacks hold QEvent::None instead of a number of their own.
    EXPECT_EQ(types().volumeSurface.click, QEvent::None);
    EXPECT_EQ(types().cachedItem.miss, QEvent::None);
}

TEST(CadEvents, EveryTypeIsItsOwn) {
    const EventTypes& t = types();
    // Two types with the same number would make one event set off the transitions of another. The
    // numbers are collected, sorted and searched for equal neighbours. The lists are written out
    // by hand, so a new type has to be added here to be covered.
    std::vector<int> all(t.toolSwitch.begin(), t.toolSwitch.end());
    for (const int type :
         {t.moveStart, t.copyStart, t.planeDefinitionEnter, t.planeDefinitionLeave, t.currentItemLayerMissing,
          t.currentLayerLocked, t.currentLayerHidden, t.currentItemLost, t.lineVertexSelect, t.lineVertexClear,
          t.measurementVertexSelect, t.measurementVertexClear, t.snapperEventCluster})
        all.push_back(type);
    // QEvent::None is left out, since more than one class uses it for a gesture it lacks and it
    // would count as a duplicate.
    for (const SnapperTypes* gestures :
         {&t.line, &t.lineMidpoint, &t.lineVertex, &t.measurement, &t.measurementMidpoint, &t.measurementVertex,
          &t.perpendicular, &t.circle, &t.circleCenter, &t.point, &t.extend, &t.trim, &t.cachedItem, &t.ucsExtrusion,
          &t.cloudPoint, &t.cloudPicker, &t.triangleArea, &t.volumeSurface})
        for (const int type :
             {gestures->hover, gestures->leave, gestures->click, gestures->doubleClick, gestures->miss})
            if (type != QEvent::None)
                all.push_back(type);
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
    EXPECT_GE(all.front(), QEvent::User);
}

TEST(CadEvents, InputEventsAreCopiedAsTheirOwnClass) {
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(3.5, 4), Qt::RightButton, Qt::RightButton,
                            Qt::ShiftModifier);
    const std::unique_ptr<QEvent> mouse(copyInputEvent(press));
    // The type number alone would be right even in a plain QEvent; the cast checks that the copy
    // has kept its class and with it the button, position and modifiers.
    const auto* mouseCopy = dynamic_cast<const QMouseEvent*>(mouse.get());
    ASSERT_TRUE(mouseCopy);
    EXPECT_EQ(mouseCopy->type(), QEvent::MouseButtonPress);
    EXPECT_EQ(mouseCopy->localPos(), QPointF(3.5, 4));
    EXPECT_EQ(mouseCopy->button(), Qt::RightButton);
    EXPECT_EQ(mouseCopy->modifiers(), Qt::ShiftModifier);

    const std::unique_ptr<QEvent> key(copyInputEvent(QKeyEvent(QEvent::KeyRelease, Qt::Key_Delete, {})));
    ASSERT_TRUE(dynamic_cast<const QKeyEvent*>(key.get()));
    EXPECT_EQ(static_cast<const QKeyEvent&>(*key).key(), Qt::Key_Delete);

    const ProgrammaticGeomdataMeasurementVertexEvent pick(types().measurementVertexSelect, 0, 4, 2);
    const std::unique_ptr<QEvent> pickCopy(copyInputEvent(pick));
    const auto* vertexCopy = dynamic_cast<const ProgrammaticGeomdataMeasurementVertexEvent*>(pickCopy.get());
    ASSERT_TRUE(vertexCopy);
    EXPECT_EQ(vertexCopy->type(), pick.type());
    EXPECT_EQ(vertexCopy->vertex, 2);
    EXPECT_FALSE(copyInputEvent(QEvent(QEvent::Timer)));
}

TEST(CadFilters, PlainKeepsTheEventsThatPassEveryPredicate) {
    const QMouseEvent mouse(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, {}, {});
    const GeomdataLineEvent line = lineEvent(types().line.hover, 0.4f);
    const GeomdataPointEvent point = pointEvent(types().point.hover, 0.2f);
    // An event has to pass both predicates. The mouse event and the point hover fail the first,
    // though the point is in the right group, and the null entry is skipped, so only the line is
    // left to choose from.
    const FilterSelector::Plain plain({isA<GeomdataLineEvent>(), inGroup<Hover>()},
                                      std::make_shared<Selector::FirstT>());
    EXPECT_THAT(plain.filter({&mouse, nullptr, &line, &point}), ElementsAre(&line));

    QList<QEvent*> empty;
    const SnapperEventCluster cluster(empty);
    EXPECT_FALSE(Predicate::GroupT<Hover>().test(cluster));

    bool asked = false;
    // The function runs only for its own event class. For others the last argument is the answer,
    // here false, and the mouse event is never handed over as a key event.
    const Predicate::TypeFunctionT<QKeyEvent> keyTest(
        [&](const QKeyEvent&) {
            asked = true;
            return true;
        },
        false);
    EXPECT_FALSE(keyTest.test(mouse));
    EXPECT_FALSE(asked);
}

TEST(CadFilters, SmartNearestRanksByClassThenDepth) {
    const GeomdataLineVertexEvent nearVertex = lineVertex(types().lineVertex.hover, 0.2f);
    const GeomdataLineVertexEvent farVertex = lineVertex(types().lineVertex.hover, 0.6f);
    const GeomdataMeasurementVertexEvent measurementVertex(types().measurementVertex.hover, {}, kDataOrigin, 0.01f, 0,
                                                           false, 0, 1);
    const GeomdataLineEvent line = lineEvent(types().line.hover, 0.0f);
    const CloudPointEvent cloud(types().cloudPoint.hover, {}, kDataOrigin, 0.1f, 0);
    const CloudPickerEvent picker(types().cloudPicker.hover, {}, kDataOrigin, 0.9f, 0);
    const TriangleAreaEvent triangle(types().triangleArea.hover, {}, kDataOrigin, 0.05f, 0);
    const QMouseEvent mouse(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, {}, {});
    const Selector::SmartNearestT smart;
    // Class comes before depth: the line at 0 and the measurement vertex at 0.01 are nearer, yet a
    // line vertex wins. Between the two line vertices depth decides, 0.2 before 0.6.
    EXPECT_EQ(smart.select({&line, &measurementVertex, &farVertex, &nearVertex}), &nearVertex);
    EXPECT_EQ(smart.select({&cloud, &picker}), &picker);
    EXPECT_EQ(smart.select({&cloud, &picker, &triangle}), &triangle);
    EXPECT_EQ(smart.select({&triangle, &line}), &line);
    // A class that ranks does not win over an input event, which counts as infinitely far.
    EXPECT_EQ(smart.select({&mouse, &cloud}), &cloud);
}

TEST(CadFilters, ComplexAcceptsOnlyWhenTheSelectedEventPassesItsCheck) {
    const GeomdataLineEvent line = lineEvent(types().line.hover, 0.1f);
    const GeomdataPointEvent point = pointEvent(types().point.hover, 0.7f);
    const auto everyHover = std::make_shared<FilterSelector::Plain>(Predicate::List{inGroup<Hover>()},
                                                                    std::make_shared<Selector::SmartNearestT>());
    const FilterSelector::Complex lines(everyHover, isA<GeomdataLineEvent>());
    // The selector chooses first and the check comes after. The point wins by class in spite of
    // its greater depth and fails the check, so the result is empty; there is no fallback to the
    // line.
    EXPECT_TRUE(lines.filter({&line, &point}).empty());
    EXPECT_EQ(lines.filter({&line}).size(), 1u);
    const FilterSelector::Complex empty(nullptr, nullptr);
    EXPECT_TRUE(empty.filter({&line}).empty());
}

TEST(CadFilters, ModifierMaskZeroMeansNoModifier) {
    const auto release = [](Qt::KeyboardModifiers modifiers) {
        return QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, {}, modifiers);
    };
    const QMouseEvent plainRelease = release({});
    const QMouseEvent shiftRelease = release(Qt::ShiftModifier);
    const QMouseEvent controlRelease = release(Qt::ControlModifier);
    const auto accepts = [](const FilterSelector::PlainPtr& filter, const QMouseEvent& event) {
        return !filter->filter({&event}).empty();
    };
    // With a mask of 0, true asks for no modifier at all and false for at least one. A bit test
    // against 0 gives the same result for both releases, so this case needs a rule of its own.
    const auto noModifier = makeMouseButtonModifiersPredicate(QEvent::MouseButtonRelease, Qt::LeftButton, {}, true, 0);
    const auto someModifier =
        makeMouseButtonModifiersPredicate(QEvent::MouseButtonRelease, Qt::LeftButton, {}, false, 0);
    const auto control =
        makeMouseButtonModifiersPredicate(QEvent::MouseButtonRelease, Qt::LeftButton, {}, true, Qt::ControlModifier);
    EXPECT_TRUE(accepts(noModifier, plainRelease));
    EXPECT_FALSE(accepts(noModifier, shiftRelease));
    EXPECT_FALSE(accepts(someModifier, plainRelease));
    EXPECT_TRUE(accepts(someModifier, shiftRelease));
    EXPECT_TRUE(accepts(control, controlRelease));
    EXPECT_FALSE(accepts(control, shiftRelease));
}

TEST(CadClusters, OrderByDepthAndLeaveOtherEventsInTheList) {
    QList<QEvent*> events{new QMouseEvent(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, {}, {}),
                          new GeomdataLineEvent(lineEvent(types().line.hover, 0.7f)),
                          new GeomdataPointEvent(pointEvent(types().point.leave, kNothing)),
                          new GeomdataLineEvent(lineEvent(types().line.hover, 0.2f))};
    // The cluster takes the snapper events out of the list, leave events included, and orders them
    // by depth: 0.2, 0.7, infinity. The input event stays with the caller, who has to delete it.
    const SnapperEventCluster cluster(events);
    ASSERT_EQ(cluster.events.size(), 3);
    EXPECT_EQ(cluster.events[0]->depth, 0.2f);
    EXPECT_EQ(cluster.events[1]->depth, 0.7f);
    EXPECT_EQ(cluster.events[2]->depth, kNothing);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]->type(), QEvent::MouseMove);
    delete events[0];
}

TEST(CadClusters, CrossingGuideLinesYieldAnIntersectionEachWay) {
    SnapperOptionsCAD options;
    const IntersectionGrouper grouper(&options);
    const auto alongX = guide({0, 0, 1}, {10, 0, 1}, 0.2f);
    const auto alongY = guide({4, -3, 1}, {4, 5, 1}, 0.4f);
    const GeomdataPointEvent point = pointEvent(types().point.hover, 0.1f);
    DerivedEvents derived;
    EXPECT_EQ(grouper.makeIntersectionEvents({&alongX, &point, &alongY}, derived).size(), 3u);

    options.setUCS(true);
    // The crossing is appended twice after the three inputs, once with each guide as first, so
    // either guide can be the leading one. The point between the guides takes no part.
    const EventList result = grouper.makeIntersectionEvents({&alongX, &point, &alongY}, derived);
    ASSERT_EQ(result.size(), 5u);
    const auto* first = dynamic_cast<const GeomdataIntersectionEvent*>(result[3]);
    const auto* second = dynamic_cast<const GeomdataIntersectionEvent*>(result[4]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->first, &alongX);
    EXPECT_EQ(second->first, &alongY);
    EXPECT_EQ(first->group, Hover);
    // The mean of the two guides: (0.2 + 0.4) / 2.
    EXPECT_EQ(first->depth, 0.3f);
    // The first guide runs along y = 0 and the second along x = 4, both at height 1.
    EXPECT_TRUE(first->point.position.isApprox(Eigen::Vector3f(4, 0, 1)));
    EXPECT_EQ(first->origin, kViewOrigin);
}

TEST(CadClusters, ParallelOrSkewGuideLinesDoNotCross) {
    SnapperOptionsCAD options;
    options.setUCS(true);
    const IntersectionGrouper grouper(&options);
    const auto base = guide({0, 0, 0}, {10, 0, 0});
    const auto same = guide({0, 5, 0}, {20, 5, 0});
    // Runs backwards and is tilted by 0.0001 over a length of 10, which still counts as parallel.
    // Extended, it would meet the base line only some 500000 units away.
    const auto opposite = guide({10, 5, 0}, {0, 5.0001f, 0});
    // Seen from above it crosses the base line at x = 4, but it passes 0.001 higher, so the two
    // don't meet.
    const auto skew = guide({4, -3, 0.001f}, {4, 5, 0.001f});
    DerivedEvents derived;
    for (const auto* other : {&same, &opposite, &skew})
        EXPECT_EQ(grouper.makeIntersectionEvents({&base, other}, derived).size(), 2u);
    EXPECT_FALSE(crossingOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1e-3}));
    EXPECT_TRUE(crossingOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 2, 0}));
}

/// A machine of two states with a transition under test from the first to the second.
class TransitionTest : public testing::Test {
protected:
    // addState makes the machine the owner of both states, so nothing deletes them here. start()
    // only queues the start; without processEvents the initial state wouldn't be entered yet.
    TransitionTest() {
        machine.addState(first);
        machine.addState(second);
        machine.setInitialState(first);
        machine.start();
        processEvents();
    }

    bool inSecond() const { return machine.configuration().contains(second); }

    QStateMachine machine;
    QState* first = new QState;
    QState* second = new QState;
};

TEST_F(TransitionTest, AClickTransitionFiresOnTheClusterNotOnTheMouseEventAfterIt) {
    const auto clicks = std::make_shared<FilterSelector::Plain>(
        Predicate::List{isA<GeomdataLineEvent>(), inGroup<Click>()}, std::make_shared<Selector::SmartNearestT>());
    std::vector<int> seen;
    // The null target makes the transition fire without leaving the state, which is why the second
    // state isn't active after the click.
    addEventTransition<GeomdataLineEvent>(first, nullptr, clicks,
                                          [&](const GeomdataLineEvent& event) { seen.push_back(event.index); });
    QList<QEvent*> events{new QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, {}, {}),
                          new GeomdataLineEvent(lineEvent(types().line.click, 0.3f))};
    machine.postEvent(new SnapperEventCluster(events));
    // The cluster has taken the line event, so the mouse release is the one left in the list, and
    // the machine takes it over. It belongs to the same click and mustn't run the callback a
    // second time.
    machine.postEvent(events.takeFirst());
    processEvents();
    EXPECT_THAT(seen, ElementsAre(0));
    EXPECT_FALSE(inSecond());
}

TEST_F(TransitionTest, ATypedCallbackSkipsASelectedEventOfAnotherClass) {
    const auto hovers = std::make_shared<FilterSelector::Plain>(Predicate::List{inGroup<Hover>()},
                                                                std::make_shared<Selector::SmartNearestT>());
    bool called = false;
    // The filter accepts the point, which wins by class although the line is nearer. The state
    // changes on the accepted event, while the callback expects a line and isn't called.
    addEventTransition<GeomdataLineEvent>(first, second, hovers, [&](const GeomdataLineEvent&) { called = true; });
    QList<QEvent*> events{new GeomdataLineEvent(lineEvent(types().line.hover, 0.3f)),
                          new GeomdataPointEvent(pointEvent(types().point.hover, 0.5f))};
    machine.postEvent(new SnapperEventCluster(events));
    processEvents();
    EXPECT_TRUE(inSecond());
    EXPECT_FALSE(called);

    Transition probe(nullptr, hovers);
    EXPECT_TRUE(probe.collectEvents(nullptr).empty());
    const QEvent none(QEvent::None);
    EXPECT_TRUE(probe.collectEvents(&none).empty());
}

TEST_F(TransitionTest, AnIntersectionLivesThroughTheCallback) {
    SnapperOptionsCAD options;
    options.setUCS(true);
    // The grouper adds the crossings to the posted guides, so the predicates and the selector can
    // choose one like any other hover.
    const auto hovers = std::make_shared<FilterSelector::Plain>(Predicate::List{inGroup<Hover>()},
                                                                std::make_shared<Selector::SmartNearestT>(),
                                                                std::make_shared<IntersectionGrouper>(&options));
    Eigen::Vector3f crossing = Eigen::Vector3f::Zero();
    // The crossing is made during the transition, and the callback also reads the two guides
    // behind it. All three have to live until it returns; the position is copied out for the check
    // at the end.
    addEventTransition<SnapperEventBase>(first, nullptr, hovers, [&](const SnapperEventBase& event) {
        const auto& intersection = dynamic_cast<const GeomdataIntersectionEvent&>(event);
        crossing = intersection.point.position;
        EXPECT_NE(intersection.first, intersection.second);
        EXPECT_NE(intersection.first->start.position, intersection.second->start.position);
    });
    QList<QEvent*> events{new GeomdataUCSExtrusionEvent(guide({0, 0, 1}, {10, 0, 1})),
                          new GeomdataUCSExtrusionEvent(guide({4, -3, 1}, {4, 5, 1}))};
    machine.postEvent(new SnapperEventCluster(events));
    processEvents();
    EXPECT_TRUE(crossing.isApprox(Eigen::Vector3f(4, 0, 1)));
}

/// Counts its destructions.
class CountedEvent : public GeomdataPointEvent {
public:
    // The temporary that the base is copied from isn't a CountedEvent, so its end doesn't add to
    // the counter.
    explicit CountedEvent(int& deleted)
        : GeomdataPointEvent(pointEvent(eventTypes().point.hover, 0.5f)), m_deleted(deleted) {}
    ~CountedEvent() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST_F(ControllerTest, TakesOverTheEventsOfAClusterAlsoBeforeTheStart) {
    int deleted = 0;
    QList<QEvent*> events{new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}), new CountedEvent(deleted)};
    // The machine isn't running yet, but the controller still empties the list and destroys the
    // events at once.
    controller->postSnapperEventCluster(events);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(deleted, 1);

    start();
    events = {new CountedEvent(deleted), new CountedEvent(deleted)};
    controller->postSnapperEventCluster(events);
    EXPECT_TRUE(events.isEmpty());
    processEvents();
    EXPECT_EQ(deleted, 3);

    // Events still queued go with the controller.
    events = {new CountedEvent(deleted), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {})};
    controller->postSnapperEventCluster(events);
    controller->postToolSwitch(Controller::DrawLine);
    // The events refer to a counter that is local to this test, so the controller and its queue
    // have to go before the test returns. The queued event brings the count from 3 to 4.
    controller.reset();
    EXPECT_EQ(deleted, 4);
    // Anything still posted for the destroyed controller would be delivered here.
    processEvents();
}

} // namespace
} // namespace cadtest

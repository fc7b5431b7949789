/*
 * Builds single sub-flows with MachineBuilder in a small state machine of four states and checks
 * which state each event leads to and what the callbacks were given. That machine runs beside the
 * controller's own one, so a callback or hover can change the controller while the test reads the
 * small machine's configuration. The tests add their transitions first, then call run(), then feed
 * events through postHere(). Recorded calls, the controller's session and its logged signals are
 * the evidence. The last test has no machine of its own and listens inside the controller's Edit
 * state instead.
 */
#include "view/cad/tools/controller_fixture.h"
#include "view/cad/tools/machine_builder.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <gmock/gmock.h>

namespace cadtest {
namespace {

using cad::Controller;
using cad::MachineBuilder;
using testing::ElementsAre;

/// The shared sub-flows, given the states of a small machine of their own; their callbacks act on the controller.
class SubFlowTest : public ControllerTest {
protected:
    // addState makes the machine the parent of the states, so they are deleted with it and need no
    // cleanup here. The initial state must be one of them and must be set before the machine
    // starts.
    SubFlowTest() {
        for (QState* state : {source, element, vertex, target})
            machine.addState(state);
        machine.setInitialState(source);
    }

    // QStateMachine starts asynchronously: without processEvents() the configuration would still
    // be empty when a test posts its first event.
    void run() {
        start();
        machine.start();
        processEvents();
    }

    // The cluster goes in ahead of the events it was built from, so transitions that judge a group
    // as a whole see it before the single events. The machine takes ownership of what is posted,
    // so each event must be created with new and never be posted twice.
    void postHere(QList<QEvent*> events) {
        QList<QEvent*> copy = events;
        machine.postEvent(new cad::SnapperEventCluster(copy));
        for (QEvent* event : copy)
            machine.postEvent(event);
        processEvents();
    }

    bool in(QState* state) const { return machine.configuration().contains(state); }

    struct Call {
        Eigen::Vector3f point;
        Origin origin;
        bool alt;
    };
    // The closure keeps a reference to the vector, which must therefore live for as long as events
    // can still reach the callback.
    MachineBuilder::PointCallback recordInto(std::vector<Call>& calls) {
        return [&calls](const RenderUtility::SimplePoint& point, const Origin& origin, bool alt) {
            calls.push_back({point.position, origin, alt});
        };
    }

    QStateMachine machine;
    QState* source = new QState;
    QState* element = new QState;
    QState* vertex = new QState;
    QState* target = new QState;
    MachineBuilder builder{*controller};
};

TEST_F(SubFlowTest, CancelAndDeleteLeadToTheirTargets) {
    std::vector<QEvent::Type> seen;
    // Both callbacks write to the same list, so its order at the end is the order in which the
    // transitions fired.
    builder.addCancelTransitions(source, target, [&](const QEvent& event) { seen.push_back(event.type()); });
    builder.addDeleteTransition(target, source, [&](const QEvent& event) { seen.push_back(event.type()); });
    builder.addCancelTransitions(target, nullptr, {});
    run();
    // The press of Escape must change nothing; the release below is what cancels. The right mouse
    // button, in contrast, cancels on its press.
    postHere({new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {})});
    EXPECT_TRUE(in(source));
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {})});
    EXPECT_TRUE(in(target));
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Delete, {})});
    EXPECT_TRUE(in(source));
    postHere({new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 4), Qt::RightButton, Qt::RightButton, {})});
    EXPECT_TRUE(in(target));
    EXPECT_THAT(seen, ElementsAre(QEvent::KeyRelease, QEvent::KeyRelease, QEvent::MouseButtonPress));
}

TEST_F(SubFlowTest, HoversSetTheHoveredItemAndAltReappliesTheLastPoint) {
    std::vector<Call> points;
    std::vector<Call> leaves;
    builder.addHoverTransitions(source, builder.toolSelector(), recordInto(points), recordInto(leaves));
    builder.addAltKeyTransitions(source, recordInto(points));
    run();
    const cad::EventTypes& types = cad::eventTypes();

    // Nothing has been hovered yet, so there is no last point to apply again and the callback must
    // stay silent.
    postHere({new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier)});
    EXPECT_TRUE(points.empty());

    // One mouse move yields hits on a line and on a point. The point must win and cause the one
    // callback, although the line comes first in the list and carries the smaller number, 0.6
    // against 0.7.
    postHere({new QMouseEvent(QEvent::MouseMove, QPointF(3, 4), Qt::NoButton, {}, Qt::AltModifier),
              new cad::GeomdataLineEvent(types.line.hover, simplePoint(1, 2, 0), kDataOrigin, 0.6f, Qt::AltModifier,
                                         false, 0, 0, 1),
              new cad::GeomdataPointEvent(types.point.hover, simplePoint(1, 7, 2), kDataOrigin, 0.7f, Qt::AltModifier,
                                          false, 0)});
    using PointItem = Controller::HoveredItem::Item<drawing::Point, Controller::HoveredItem::PointParams>;
    // The cast gives null if a line is hovered or nothing at all, so the assertion has to come
    // before the item is read.
    const auto* hovered = dynamic_cast<const PointItem*>(controller->hoveredItem().get());
    ASSERT_TRUE(hovered);
    EXPECT_EQ(hovered->element.uid, data().points()[0].uid);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].point, Eigen::Vector3f(1, 7, 2));
    EXPECT_TRUE(points[0].alt);

    // No mouse event follows here: each change of Alt repeats the stored point with the new
    // modifier, which takes the count from 1 to 3.
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, {})});
    postHere({new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier)});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FALSE(points[1].alt);
    EXPECT_TRUE(points[2].alt);
    EXPECT_EQ(points[2].point, points[0].point);

    // Leaving clears the hovered item and also the last snapped point. That is why the Alt release
    // that follows finds nothing to repeat and the count stays at 3.
    postHere({new cad::GeomdataPointEvent(types.point.leave, {}, Origin::Zero(), INFINITY, 0, false, -1)});
    EXPECT_FALSE(controller->hoveredItem());
    EXPECT_FALSE(controller->session().lastSnappedPoint().valid);
    EXPECT_EQ(leaves.size(), 1u);
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, {})});
    EXPECT_EQ(points.size(), 3u);
}

TEST_F(SubFlowTest, ProgrammaticVertexEventsPickAndDropAVertex) {
    std::vector<std::array<int, 3>> picks;
    int drops = 0;
    builder.addProgrammaticLineVertexTransitions(
        source, element, vertex,
        [&](int flag, int index, int vertex) {
            picks.push_back({flag, index, vertex});
        },
        [&] { ++drops; });
    // The same sub-flow starting from the vertex state: a further pick would stay there, while a
    // clear leads back to the element state and counts as a drop.
    builder.addProgrammaticLineVertexTransitions(vertex, element, vertex, {}, [&] { ++drops; });
    run();
    const cad::EventTypes& types = cad::eventTypes();
    // An event for a measurement's vertex must not be mistaken for one of a line's, so the machine
    // stays in its source state.
    postHere({new cad::ProgrammaticGeomdataMeasurementVertexEvent(types.measurementVertexSelect, 0, 1, 2)});
    EXPECT_TRUE(in(source));
    postHere({new cad::ProgrammaticGeomdataLineVertexEvent(types.lineVertexSelect, 0, 3, 1)});
    EXPECT_TRUE(in(vertex));
    EXPECT_THAT(picks, ElementsAre(std::array{0, 3, 1}));
    // Just the transitions of the active state react, so the clear is counted once although both
    // sets increase the same counter.
    postHere({new cad::ProgrammaticGeomdataLineVertexEvent(types.lineVertexClear, 0, -1, -1)});
    EXPECT_TRUE(in(element));
    EXPECT_EQ(drops, 1);
}

TEST_F(SubFlowTest, EscapeSwitchesToTheEditToolWhenItsGuardHolds) {
    bool allowed = false;
    // The guard reads the variable by reference each time it is asked, so the test can change the
    // answer while the machine runs.
    builder.addEscapeToEditTransition(source, [&] { return allowed; });
    run();
    switchTo(Controller::DrawLine);
    // The log is created after the switch to DrawLine, or that switch would already be in it and
    // the next check would fail.
    SignalLog log(*controller);
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {})});
    EXPECT_FALSE(log.has("toolSwitched"));
    allowed = true;
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {})});
    EXPECT_EQ(log.lastValue["toolSwitched"], Controller::Edit);
    EXPECT_TRUE(inState("Edit"));
    EXPECT_TRUE(in(source));
}

TEST_F(SubFlowTest, DraggingSnapsByModesUntilItEnds) {
    // Entering the connected state turns snapping by modes on, and leaving it turns it off. The
    // Space key merely moves the machine in and out in place of a real drag.
    builder.connectDragSnapping(target);
    cad::addKeyTransition(source, target, QEvent::KeyRelease, Qt::Key_Space, {});
    cad::addKeyTransition(target, source, QEvent::KeyRelease, Qt::Key_Space, {});
    run();
    switchTo(Controller::Edit);
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {})});
    EXPECT_TRUE(controller->session().isSnapByModes());
    // Created during the drag, so that it holds the signals sent by its end and not those of its
    // start.
    SignalLog log(*controller);
    postHere({new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {})});
    EXPECT_FALSE(controller->session().isSnapByModes());
    EXPECT_EQ(log.lastValue["triangleSnapperEnableChanged"], 0);
    EXPECT_EQ(log.lastValue["lineSnappersEnableChanged"], 1);
}

TEST_F(ControllerTest, SelectingAVertexOfTheCurrentLinePostsAPick) {
    start();
    switchTo(Controller::Edit);
    std::vector<std::array<int, 3>> seen;
    const cad::EventTypes& types = cad::eventTypes();
    for (const int type : {types.lineVertexSelect, types.lineVertexClear})
        cad::addEventTransition<cad::ProgrammaticGeomdataLineVertexEvent>(
            toolState(Controller::Edit), nullptr,
            std::make_shared<cad::FilterSelector::Plain>(cad::Predicate::List{cad::ofType(type)},
                                                         std::make_shared<cad::Selector::FirstT>()),
            [&seen](const cad::ProgrammaticGeomdataLineVertexEvent& event) {
                // The first number is 1 for a pick and 0 for a clear, so a single list shows both
                // kinds in their order.
                seen.push_back({event.type() == cad::eventTypes().lineVertexSelect, event.index, event.vertex});
            });
    Controller::CurrentItem& item = controller->currentItem();
    item.setLineVertex(data().lines()[2], data().origin(), 2, 1, false, false);
    item.selectVertex(2);
    processEvents();
    // Sets a line vertex again so that the next call has one to drop. Choosing 7 then posts a
    // clear with -1 for index and vertex instead of a pick.
    item.setLineVertex(data().lines()[2], data().origin(), 2, 1, false, false);
    item.selectVertex(7);
    processEvents();
    item.selectVertex(7); // A line item, no vertex picked before: nothing to drop.
    processEvents();
    EXPECT_THAT(seen, ElementsAre(std::array{1, 2, 2}, std::array{0, -1, -1}));
    // Dropping the vertex leaves the line itself as the current item.
    EXPECT_TRUE(item.itemAs<RenderUtility::GeometryDataCurrentItem::LineItem>());
}

} // namespace
} // namespace cadtest

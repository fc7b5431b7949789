/*
 * Checks the controller from outside, through the signals it emits, the states its machine is in
 * and the values its session reports. Most tests start the machine, switch to a tool, and only
 * then attach or clear a log, so that the expected names cover just the step under test. Some act
 * before the start on purpose, to see what is stored and what the start changes. Events reach the
 * machine in clusters through the fixture, while some tests call the session directly to prepare a
 * state without any transition.
 */
#include "view/cad/tools/controller_fixture.h"
#include "view/widgets/look/cursors.h"

#include <QPixmap>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cadtest {
namespace {

using cad::Controller;
using testing::ElementsAre;

// Two pixmap cursors have the same shape value, so the hot spot and pixmap must be compared too.
// The cache key matches for copies of one pixmap, not for separately drawn pixmaps with equal
// content.
bool sameCursor(const QCursor& a, const QCursor& b) {
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() && a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

/// What the 3D view has heard once the controller announces its start: the arrow cursor, every snapper off, the
/// hover and its info box cleared, the idle tool's set-up finished, and the snap modes, each of them once and nothing
/// else, so that a view which turns its snappers on at the start acts on the final set-up.
TEST_F(ControllerTest, AtItsStartAViewHasHeardTheIdleSetUpAndTheSnapModesOnce) {
    SignalLog log(*controller);
    RenderUtility::SnapModeOptions announced;
    QObject::connect(controller.get(), &Controller::currentSnapModeChanged,
                     [&](const RenderUtility::SnapModeOptions& modes) { announced = modes; });
    std::map<std::string, int> valuesAtStart;
    QCursor cursorAtStart;
    std::vector<int> modesAtStart;
    // Copies the values inside the signal's handler, because `start()` may process further events
    // before it returns and a late signal could then pass as an early one.
    QObject::connect(controller.get(), &Controller::started, [&] {
        valuesAtStart = log.lastValue;
        cursorAtStart = log.lastCursor;
        modesAtStart = announced.modes();
    });
    start();

    const char* const snappers[] = {"cloudPointSnapperEnableChanged", "interpolateSnapperEnableChanged",
                                    "pointSnapperEnableChanged",      "lineSnappersEnableChanged",
                                    "circleSnappersEnableChanged",    "measurementSnappersEnableChanged",
                                    "volumeSnapperEnableChanged",     "triangleSnapperEnableChanged",
                                    "functionSnappersEnableChanged",  "snapByModesChanged"};
    // A multiset ignores the order but not the number: ten snapper signals and five others must
    // each come exactly once, so a repeated one fails as well.
    std::multiset<std::string> expected(std::begin(snappers), std::end(snappers));
    expected.insert(
        {"baseCursorChanged", "infoDataChanged", "toolSwitchFinalized", "currentSnapModeChanged", "started"});
    EXPECT_EQ(std::multiset<std::string>(log.names.begin(), log.names.end()), expected);
    EXPECT_EQ(log.names.back(), "started");
    for (const char* snapper : snappers) {
        // Stops before `at()`, which would throw for a missing name.
        ASSERT_TRUE(valuesAtStart.contains(snapper)) << snapper << " came after the start";
        EXPECT_EQ(valuesAtStart.at(snapper), 0) << snapper;
    }
    EXPECT_EQ(cursorAtStart.shape(), Qt::ArrowCursor);
    EXPECT_THAT(modesAtStart, ElementsAre(4, 2, 0, 5));
    EXPECT_FALSE(controller->session().isInfoDisplayed());
    EXPECT_TRUE(inState("NoTool"));
    // The current tool and the machine's state are separate: the tool reads `Edit` while the
    // machine is in "NoTool".
    EXPECT_EQ(controller->currentTool(), Controller::Edit);
}

// The two signals come straight from the call, before any event is processed. The start then
// enters "NoTool" and leaves the stored tool as it was. It also switches snap mode 4 on again: the
// list 4, 2, 0, 5 became 2, 0, 5 when the mode was switched off, and the mode returns at the end.
TEST_F(ControllerTest, SwitchesBeforeTheStartOnlyStoreTheTool) {
    SignalLog log(*controller);
    controller->session().setSnapMode(4, false);
    log.clear();
    controller->postToolSwitch(Controller::DrawLine);
    EXPECT_THAT(log.names, ElementsAre("currentToolChanged", "toolSwitched"));
    EXPECT_EQ(log.lastValue["toolSwitched"], Controller::DrawLine);
    EXPECT_EQ(controller->currentTool(), Controller::DrawLine);
    start();
    EXPECT_TRUE(inState("NoTool"));
    EXPECT_EQ(controller->currentTool(), Controller::DrawLine);
    EXPECT_THAT(controller->session().snapModes().modes(), ElementsAre(2, 0, 5, 4));
}

// Tries an id on either side of the table. Events are processed after each, so a switch that was
// merely queued would show in the log too.
TEST_F(ControllerTest, IgnoresToolIdsOutsideTheTable) {
    start();
    SignalLog log(*controller);
    for (const int tool : {-1, 15}) {
        controller->postToolSwitch(tool);
        processEvents();
    }
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(controller->currentTool(), Controller::Edit);
}

// The stored setting is off, yet `VolumeSurface` shows the info box and the other two tools don't.
// `OrthoplaneLine` must follow each of them; a flag of its own would give the same answer in all
// three rounds.
TEST_F(ControllerTest, OrthoplaneLineKeepsTheInfoFlagOfThePreviousTool) {
    controller->setInfoBox(false, true);
    start();
    for (const auto& [previous, info] : {std::pair{Controller::VolumeSurface, true},
                                         std::pair{Controller::NoTool, false}, std::pair{Controller::Edit, false}}) {
        switchTo(previous);
        switchTo(Controller::OrthoplaneLine);
        EXPECT_EQ(controller->session().isInfoDisplayed(), info) << previous;
    }
}

// Fills both the current item and the hovered item, then leaves the tool. The hover goes directly
// to the session, so no transition of the machine takes part in the preparation.
TEST_F(ControllerTest, LeavingADrawingToolDropsItsItemsBeforeTheNextSetup) {
    start();
    switchTo(Controller::DrawLine);
    drawing::Line line = data().createLine();
    line.appendVertex({0, 0, 0});
    controller->currentItem().setLine(line, kViewOrigin, {});
    const cad::GeomdataLineEvent hover(cad::eventTypes().line.hover, simplePoint(1, 1, 0), kDataOrigin, 0.5f, 0, false,
                                       0, 0, 1);
    controller->session().updateHoveredItem(&hover);
    ASSERT_TRUE(controller->hoveredItem());

    // Created after the preparation, so it records the signals of the switch alone.
    SignalLog log(*controller);
    switchTo(Controller::Trim);
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    EXPECT_FALSE(controller->hoveredItem());
    // Gives the index of the first emission, or the size of the list if there was none. A missing
    // `hoveredItemChanged` would pass the first comparison but fail the second, since no index
    // lies beyond the size.
    const auto at = [&](const std::string& name) { return std::ranges::find(log.names, name) - log.names.begin(); };
    EXPECT_LT(at("currentItemChanged"), at("hoveredItemChanged"));
    EXPECT_EQ(log.count("baseCursorChanged"), 2);
    EXPECT_LT(at("hoveredItemChanged"), at("baseCursorChanged"));
    EXPECT_EQ(log.lastValue["functionSnappersEnableChanged"], Snappers::Trim);
    // The cursor changes twice during the switch, and the one that remains must be that of the new
    // tool.
    EXPECT_TRUE(sameCursor(log.lastCursor, crossHugeCursor()));
}

// The log isn't cleared between the switches. As the first adds neither a set-up nor a cursor
// signal, the counts at the end belong to `DrawLine` alone.
TEST_F(ControllerTest, SwitchingBetweenTheMeasureToolsRunsNoSetup) {
    start();
    switchTo(Controller::Measure);
    SignalLog log(*controller);
    switchTo(Controller::MeasureArea);
    EXPECT_THAT(log.names, ElementsAre("currentToolChanged", "toolSwitched"));
    switchTo(Controller::DrawLine);
    EXPECT_EQ(log.count("toolSwitchFinalized"), 1);
    EXPECT_EQ(log.count("snapByModesChanged"), 1);
    EXPECT_EQ(log.count("baseCursorChanged"), 2);
}

// Follows one plane definition from its beginning in a half-drawn line, through hover, click and
// miss, to Escape. The steps build on each other: the single point clicked in the middle is still
// expected at the end.
TEST_F(ControllerTest, PlaneDefinitionEndsTheDrawingAndCollectsClickedPoints) {
    start();
    switchTo(Controller::DrawLine);
    drawing::Line line = data().createLine();
    line.appendVertex({0, 0, 0});
    line.appendVertex({1, 0, 0});
    controller->currentItem().setLineVertex(line, kViewOrigin, {false, -1}, 1, true, false);
    // Taken before the switch to show that the unfinished line is dropped and not added to the
    // drawing.
    const int linesBefore = data().lines().size();

    SignalLog log(*controller);
    controller->postPlaneDefinitionEvent(true);
    processEvents();
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    EXPECT_EQ(data().lines().size(), linesBefore);
    EXPECT_TRUE(inState("plane definition"));
    EXPECT_TRUE(controller->isPlaneChanging());
    EXPECT_EQ(log.count("toolSwitchFinalized"), 1);
    EXPECT_EQ(controller->session().planeProjectionPoint()->valid, false);

    const cad::EventTypes& types = cad::eventTypes();
    log.clear();
    post({new cad::CloudPointEvent(types.cloudPoint.hover, simplePoint(2, 3, 4), kViewOrigin, 0.3f, 0)});
    // The cast gives null for an absent info as well as for one of another type, so the next line
    // can dereference it.
    ASSERT_TRUE(dynamic_cast<const InfoData::PlanePoint*>(log.lastInfo.get()));
    // Event positions are relative to the origin they carry: (2, 3, 4) from the view origin is
    // (512042, 5421013, 304).
    EXPECT_EQ(log.lastInfo->absolute(), kViewOrigin + Eigen::Vector3d(2, 3, 4));

    // A click on a cloud point arrives together with a miss of the drawing's points, and the
    // cluster as a whole must yield one plane point.
    post({new cad::CloudPointEvent(types.cloudPoint.click, simplePoint(2, 3, 4), kViewOrigin, 0.3f, 0),
          new cad::GeomdataPointEvent(types.point.miss, {}, Origin::Zero(), INFINITY, 0, false, -1)});
    ASSERT_EQ(controller->planePoints().size(), 1u);
    EXPECT_EQ(controller->planePoints()[0], kViewOrigin + Eigen::Vector3d(2, 3, 4));
    // A single point gives a horizontal plane through it, here at height 304. The sign of the
    // normal is left open, hence the absolute values.
    EXPECT_EQ(controller->workingPlane().normal.cwiseAbs(), Eigen::Vector3d::UnitZ());
    EXPECT_NEAR(controller->workingPlane().point.z(), kViewOrigin.z() + 4, 1e-9);
    EXPECT_TRUE(log.has("planeDataChanged"));

    // A cluster with nothing but a miss must not add a point.
    post({new cad::GeomdataPointEvent(types.point.miss, {}, Origin::Zero(), INFINITY, 0, false, -1)});
    EXPECT_EQ(controller->planePoints().size(), 1u);

    // With the info box off, a hover still updates the hovered item but sends no info.
    controller->setInfoBox(false, false);
    log.clear();
    post({new cad::CloudPointEvent(types.cloudPoint.hover, simplePoint(2, 3, 4), kViewOrigin, 0.3f, 0)});
    EXPECT_TRUE(log.has("hoveredItemChanged"));
    EXPECT_FALSE(log.has("infoDataChanged"));

    log.clear();
    // The release of Escape ends the definition. The tool is set up once more and waits for its
    // first point, while the collected plane point is kept.
    postKey(QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(controller->isPlaneChanging());
    EXPECT_FALSE(inState("plane definition"));
    EXPECT_TRUE(inState("waiting for the first point"));
    EXPECT_EQ(log.count("toolSwitchFinalized"), 1);
    EXPECT_EQ(controller->planePoints().size(), 1u);
}

// One plane point at the data origin gives a horizontal plane there. The hover at (1, 2, 3) from
// it projects to (1, 2, 0), at a distance of √5, about 2.24. Checking the valid projection first
// shows that the plane definition is what makes it invalid.
TEST_F(ControllerTest, PlaneProjectionIsNeverValidWhileThePlaneIsDefined) {
    start();
    switchTo(Controller::DrawLine);
    controller->session().appendPlanePoint(kDataOrigin);
    const cad::CloudPointEvent hover(cad::eventTypes().cloudPoint.hover, simplePoint(1, 2, 3), kDataOrigin, 0.3f, 0);
    controller->session().updateHoveredItem(&hover);
    ASSERT_TRUE(controller->session().planeProjectionPoint()->valid);
    EXPECT_NEAR((controller->session().planeProjectionPoint()->point - kDataOrigin).norm(), std::hypot(1.0, 2.0), 1e-9);
    controller->postPlaneDefinitionEvent(true);
    processEvents();
    EXPECT_FALSE(controller->session().planeProjectionPoint()->valid);
}

// Switching on a mode that is already on keeps its place, while switching it off and on moves it
// to the end: 4, 2, 0, 5 becomes 4, 0, 5 and then 4, 0, 5, 2. Each of the four calls is announced,
// even the first and the last, which change nothing.
TEST_F(ControllerTest, SnapModesKeepTheOrderInWhichTheyWereSwitchedOn) {
    SignalLog log(*controller);
    controller->session().setSnapMode(4, true);
    EXPECT_THAT(controller->session().snapModes().modes(), ElementsAre(4, 2, 0, 5));
    controller->session().setSnapMode(2, false);
    controller->session().setSnapMode(2, true);
    EXPECT_THAT(controller->session().snapModes().modes(), ElementsAre(4, 0, 5, 2));
    controller->session().setSnapMode(6, false);
    EXPECT_EQ(log.count("currentSnapModeChanged"), 4);
}

// In an idle `Edit` tool the type is stored silently, and the next drawing tool announces it
// during its set-up. Once that tool is active, a change from type 1 to 2 is announced at once
// through both snapper switches.
TEST_F(ControllerTest, PointSnapperTypeIsAnnouncedOutsideAnIdleEditTool) {
    start();
    switchTo(Controller::Edit);
    SignalLog log(*controller);
    controller->session().setPointSnapperType(1);
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(controller->session().pointSnapperType(), 1);
    switchTo(Controller::DrawLine);
    EXPECT_EQ(log.lastValue["interpolateSnapperEnableChanged"], 1);
    log.clear();
    controller->session().setPointSnapperType(2);
    EXPECT_THAT(log.names, ElementsAre("cloudPointSnapperEnableChanged", "interpolateSnapperEnableChanged"));
    EXPECT_EQ(log.lastValue["cloudPointSnapperEnableChanged"], 1);
}

// Outside snapping by modes a radius of 8 is announced but the stored 5 stays, and `DrawPoint`
// announces that 5 again when it is set up. From then on a new radius is stored too.
TEST_F(ControllerTest, RadiusIsStoredOnlyWhileSnappingByModes) {
    start();
    SignalLog log(*controller);
    controller->session().setInterpolateSnapperRadius(8);
    EXPECT_EQ(log.lastValue["interpolateSnapperRadiusChanged"], 8);
    EXPECT_EQ(controller->session().interpolateSnapperRadius(), 5.0);
    switchTo(Controller::DrawPoint);
    EXPECT_EQ(log.lastValue["interpolateSnapperRadiusChanged"], 5);
    controller->session().setInterpolateSnapperRadius(8);
    EXPECT_EQ(controller->session().interpolateSnapperRadius(), 8.0);
}

// The second argument decides whether the choice lasts. With false it holds until the next switch,
// here back to a visible box in `Edit`; with true it is still in force after the switch to
// `DrawLine`.
TEST_F(ControllerTest, InfoBoxSettingSurvivesATemporaryChoice) {
    start();
    switchTo(Controller::DrawLine);
    controller->setInfoBox(false, false);
    EXPECT_FALSE(controller->session().isInfoDisplayed());
    switchTo(Controller::Edit);
    EXPECT_TRUE(controller->session().isInfoDisplayed());
    controller->setInfoBox(false, true);
    switchTo(Controller::DrawLine);
    EXPECT_FALSE(controller->session().isInfoDisplayed());
}

TEST_F(ControllerTest, CurrentLayerCheckPostsLockedBeforeHidden) {
    start();
    std::vector<int> seen;
    const cad::EventTypes& types = cad::eventTypes();
    // One handler serves the three event types, so `seen` shows both which events arrived and in
    // what order.
    for (const int type : {types.currentItemLayerMissing, types.currentLayerLocked, types.currentLayerHidden})
        cad::addCurrentLayerTransition(toolState(Controller::NoTool), nullptr, type,
                                       [&seen](const cad::CurrentLayerEvent& event) { seen.push_back(event.type()); });
    drawing::Layer layer = data().layer(1);
    // The layer is locked and hidden at the same time, so one check must post two events, the
    // locked one first.
    layer.locked = true;
    layer.visible = false;
    data().setLayer(1, layer);
    data().setSelectedLayer(1);
    controller->checkCurrentLayer();
    processEvents();
    EXPECT_THAT(seen, ElementsAre(types.currentLayerLocked, types.currentLayerHidden));

    seen.clear();
    drawing::Point point = data().points()[0];
    // The drawing has only layers 0 to 2, so 99 refers to none. Layer 1 is still locked and
    // hidden, which is why layer 0 is selected before the second check.
    point.layerId = 99;
    controller->currentItem().setPoint(point, kDataOrigin, 0, false);
    data().setSelectedLayer(0);
    controller->checkCurrentLayer();
    processEvents();
    EXPECT_THAT(seen, ElementsAre(types.currentItemLayerMissing));
}

} // namespace
} // namespace cadtest

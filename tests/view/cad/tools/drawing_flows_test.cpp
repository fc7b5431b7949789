// Drawing through the real machine: gestures and keys in, stored elements at map coordinates out.
#include "view/cad/tools/flow_fixture.h"
#include "view/cad/tools/point_codes.h"

#include "core/settings/setting.h"

#include <gmock/gmock.h>

#include <numbers>

namespace cadtest {
namespace {

using cad::Controller;
using Item = RenderUtility::GeometryDataCurrentItem;

// Stored positions are offsets that get an origin added back after a cast to double, so map
// coordinates come back rounded and are compared within this distance.
constexpr double kStored = 1e-4;

MATCHER_P(IsNear, expected, "") {
    return (arg - expected).norm() <= kStored;
}

// The counts expected below rest on the drawing that the base fixture fills in: four lines, two
// circles, four points and two measurements. A new element is appended, which is why the tests
// read it with back() or at the next index.
class DrawingFlowTest : public FlowTest {
protected:
    const std::vector<Eigen::Vector3d> path{near(100, 20, 5), near(130, 60, 6), near(90, 95, 4)};

    std::vector<Eigen::Vector3d> verticesOf(const drawing::AbstractPolyline& polyline) const {
        std::vector<Eigen::Vector3d> vertices;
        for (int i = 0; i < polyline.vertices.size(); ++i)
            vertices.push_back(vertexOf(project->geometryData().operator*(), polyline, i));
        return vertices;
    }
};

TEST_F(DrawingFlowTest, LinesAreStoredOpenOrClosedAtTheClickedPositions) {
    switchTo(Controller::DrawLine);
    clickThrough(path);
    release(Qt::Key_Return);
    ASSERT_EQ(data().lines().size(), 5);
    EXPECT_FALSE(data().lines().back().closed);
    // Three clicks leave four vertices in the item, the last one floating with the pointer; only
    // the three fixed ones may reach the stored line.
    EXPECT_THAT(verticesOf(data().lines().back()),
                testing::ElementsAre(IsNear(path[0]), IsNear(path[1]), IsNear(path[2])));
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    EXPECT_TRUE(inState("waiting for the first point"));

    clickThrough(path);
    // Index -1 stands for the line still being drawn, which has no place in the stored list yet.
    // The click on its vertex 0 closes it.
    hoverAndClick(lineVertexEvent(cad::Hover, -1, 0, path[0], true), lineVertexEvent(cad::Click, -1, 0, path[0], true));
    ASSERT_EQ(data().lines().size(), 6);
    // Closing sets a flag instead of repeating the first vertex, so the closed line still has
    // three vertices.
    EXPECT_TRUE(data().lines().back().closed);
    EXPECT_THAT(verticesOf(data().lines().back()),
                testing::ElementsAre(IsNear(path[0]), IsNear(path[1]), IsNear(path[2])));
}

TEST_F(DrawingFlowTest, ClickingTheFirstVertexClosesOnlyOnceThreeAreFixed) {
    switchTo(Controller::DrawLine);
    clickThrough({path[0], path[1]});
    hoverAndClick(lineVertexEvent(cad::Hover, -1, 0, path[0], true), lineVertexEvent(cad::Click, -1, 0, path[0], true));
    // The click fixed a vertex on top of the first one instead.
    ASSERT_EQ(data().lines().size(), 4);
    const auto* drawn = controller->currentItem().itemAs<Item::LineVertexItem>();
    ASSERT_NE(drawn, nullptr);
    // Two clicked vertices, the one that the third click put on top of the first, and the floating
    // one make four.
    EXPECT_EQ(drawn->element.vertices.size(), 4);
}

// Elements under the pointer compete with the cloud point for the floating vertex. Its own
// position, the vertex before it and the segment between them have to be left out, or the vertex
// would stick to where it already is.
TEST_F(DrawingFlowTest, TheFloatingVertexSnapsToNothingOfItsOwnNeighbourhood) {
    switchTo(Controller::DrawLine);
    clickThrough(path);
    const Eigen::Vector3d pointer = near(60, 60, 5);
    // Looks the item up again at each call, so both checks below read the state after their own
    // post. The floating vertex is the last one, and the item's origin turns its offset into map
    // coordinates.
    const auto floating = [this] {
        const auto* item = controller->currentItem().itemAs<Item::LineVertexItem>();
        return Eigen::Vector3d(item->element.vertices.back().position.cast<double>() + item->origin);
    };
    // The floating vertex 3, its neighbour 2 and the segment between them lie under the pointer with the cloud.
    post({lineVertexEvent(cad::Hover, -1, 3, path[2], true), lineVertexEvent(cad::Hover, -1, 2, path[2], true),
          lineEvent(cad::Hover, -1, 2, path[2], true), cloudPoint(cad::Hover, pointer)});
    EXPECT_THAT(floating(), IsNear(pointer));
    // Vertex 1 is far enough from it to snap to.
    post({lineVertexEvent(cad::Hover, -1, 1, path[1], true), cloudPoint(cad::Hover, pointer)});
    EXPECT_THAT(floating(), IsNear(path[1]));
}

TEST_F(DrawingFlowTest, KeysFinishOnlyWithTwoFixedVerticesAndBackspaceRemovesOne) {
    switchTo(Controller::DrawLine);
    clickThrough({path[0]});
    release(Qt::Key_Return);
    release(Qt::Key_Enter);
    release(Qt::Key_Backspace);
    EXPECT_TRUE(inState("drawing"));
    ASSERT_NE(controller->currentItem().element<drawing::Line>(), nullptr);
    // One fixed vertex plus the floating one. Return, Enter and Backspace have been ignored: there
    // are too few fixed vertices to store, and the first one isn't taken back.
    EXPECT_EQ(controller->currentItem().element<drawing::Line>()->vertices.size(), 2);

    clickThrough({path[1], path[2]});
    release(Qt::Key_Backspace);
    EXPECT_EQ(controller->currentItem().element<drawing::Line>()->vertices.size(), 3);
    // With two fixed vertices Escape stores the line, while with one it drops it, as the table of
    // cancelling cases below expects.
    release(Qt::Key_Escape);
    ASSERT_EQ(data().lines().size(), 5);
    EXPECT_THAT(verticesOf(data().lines().back()), testing::ElementsAre(IsNear(path[0]), IsNear(path[1])));
}

TEST_F(DrawingFlowTest, CirclesAndPointsAreStoredAtTheClickedPositions) {
    switchTo(Controller::DrawCircle);
    clickThrough({path[0], path[1]});
    ASSERT_EQ(data().circles().size(), 3);
    const drawing::Circle& circle = data().circles().back();
    EXPECT_THAT(Eigen::Vector3d(circle.center.cast<double>() + data().origin()), IsNear(path[0]));
    // The radius is measured in plan. From (100, 20) to (130, 60) it is 50; with the height
    // difference of 1 it would be about 50.01, well outside the tolerance.
    EXPECT_NEAR(circle.radius, (path[1] - path[0]).head<2>().norm(), kStored);

    // A second click on the centre stores nothing.
    clickThrough({path[2], path[2]});
    // The zero radius stores no circle and still ends the attempt, so the item is emptied and no
    // centre is left waiting.
    EXPECT_EQ(data().circles().size(), 3);
    EXPECT_TRUE(controller->isCurrentItemEmpty());

    switchTo(Controller::DrawPoint);
    clickThrough({path[1], path[2]});
    post({cloudPoint(cad::Miss, path[0])});
    ASSERT_EQ(data().points().size(), 6);
    EXPECT_THAT(Eigen::Vector3d(data().points()[4].location.cast<double>() + data().origin()), IsNear(path[1]));
    EXPECT_THAT(Eigen::Vector3d(data().points()[5].location.cast<double>() + data().origin()), IsNear(path[2]));
}

TEST_F(DrawingFlowTest, MeasurementsAreStoredOpenAndAreasClosed) {
    switchTo(Controller::Measure);
    clickThrough(path);
    postMouse(QEvent::MouseButtonRelease, Qt::RightButton);
    ASSERT_EQ(data().measurements().size(), 3);
    EXPECT_FALSE(data().measurements().back().closed);
    EXPECT_THAT(verticesOf(data().measurements().back()),
                testing::ElementsAre(IsNear(path[0]), IsNear(path[1]), IsNear(path[2])));

    // An area goes into the same list as the measurements and differs by its closed flag, which is
    // set here although the first vertex is never clicked again.
    switchTo(Controller::MeasureArea);
    clickThrough(path);
    release(Qt::Key_Enter);
    ASSERT_EQ(data().measurements().size(), 4);
    EXPECT_TRUE(data().measurements().back().closed);
    EXPECT_THAT(verticesOf(data().measurements().back()),
                testing::ElementsAre(IsNear(path[0]), IsNear(path[1]), IsNear(path[2])));
}

TEST_F(DrawingFlowTest, EveryWayOfCancellingLeavesTheDataAlone) {
    // The lock is set on a copy of the layer and written back. checkCurrentLayer makes the
    // controller look at it, and processEvents lets the machine react before the comparison.
    const auto lockCurrentLayer = [this] {
        drawing::Layer layer = data().layer(data().selectedLayer());
        layer.locked = true;
        data().setLayer(data().selectedLayer(), layer);
        controller->checkCurrentLayer();
        processEvents();
    };
    // The three clicks go down one state at a time: line selected, vertex selected, vertex moving.
    // The hover then takes the vertex away from its stored place, so there is a change to give up.
    const auto pickLineVertex = [this] {
        switchTo(Controller::Edit);
        const Eigen::Vector3d vertex = vertexOf(data(), data().lines()[0], 1);
        post({lineEvent(cad::Click, 0, 0, vertex)});
        post({lineVertexEvent(cad::Click, 0, 1, vertex)});
        post({lineVertexEvent(cad::Click, 0, 1, vertex)});
        post({cloudPoint(cad::Hover, near(40, 40, 3))});
    };
    const auto pickPoint = [this] {
        switchTo(Controller::Edit);
        post({pointEvent(cad::Click, 0, near(11, 7, 2))});
        post({pointEvent(cad::Click, 0, near(11, 7, 2), true)});
        post({cloudPoint(cad::Hover, near(40, 40, 3))});
    };
    const auto pickCircle = [this](QEvent* second) {
        switchTo(Controller::Edit);
        post({circleCenterEvent(cad::Click, 0, near(10, -5, 1))});
        post({second});
        post({cloudPoint(cad::Hover, near(40, 40, 3))});
    };
    // Selects a point, starts a move, clicks the base at (0, 0, 0) and hovers at (30, 0, 0). The
    // move is left waiting for its target, with an offset that cancelling has to reset.
    const auto startMove = [this] {
        switchTo(Controller::Selection);
        hoverAndClick(pointEvent(cad::Hover, 0, near(11, 7, 2)), pointEvent(cad::Click, 0, near(11, 7, 2)));
        controller->session().postMoveEvent();
        processEvents();
        hoverAndClick(cloudPoint(cad::Hover, near(0, 0, 0)), cloudPoint(cad::Click, near(0, 0, 0)));
        post({cloudPoint(cad::Hover, near(30, 0, 0))});
    };
    const struct {
        const char* way;
        // The lambdas capture by reference and reach project and controller through the test
        // object, so each acts on the pair made for its own round of the loop.
        std::function<void()> cancel;
    } cases[] = {
        {"line, Escape with one vertex", [&] { switchTo(3), clickThrough({path[0]}), release(Qt::Key_Escape); }},
        {"line, right button with one vertex",
         [&] { switchTo(3), clickThrough({path[0]}), postMouse(QEvent::MouseButtonRelease, Qt::RightButton); }},
        {"line, tool switch", [&] { switchTo(3), clickThrough(path), switchTo(Controller::DrawPoint); }},
        {"line, plane definition",
         [&] {
             switchTo(3), clickThrough(path);
             controller->postPlaneDefinitionEvent(true);
             processEvents();
         }},
        {"line, locked layer", [&] { switchTo(3), clickThrough(path), lockCurrentLayer(); }},
        {"circle, Escape", [&] { switchTo(4), clickThrough({path[0]}), release(Qt::Key_Escape); }},
        {"circle, right button",
         [&] { switchTo(4), clickThrough({path[0]}), postMouse(QEvent::MouseButtonRelease, Qt::RightButton); }},
        {"circle, locked layer", [&] { switchTo(4), clickThrough({path[0]}), lockCurrentLayer(); }},
        {"measurement, Escape with one vertex", [&] { switchTo(6), clickThrough({path[0]}), release(Qt::Key_Escape); }},
        {"area, tool switch", [&] { switchTo(7), clickThrough(path), switchTo(Controller::DrawLine); }},
        {"line vertex drag, Escape", [&] { pickLineVertex(), release(Qt::Key_Escape); }},
        {"line vertex drag, right button",
         [&] { pickLineVertex(), postMouse(QEvent::MouseButtonPress, Qt::RightButton); }},
        {"point drag, Escape", [&] { pickPoint(), release(Qt::Key_Escape); }},
        {"circle centre drag, Escape",
         [&] { pickCircle(circleCenterEvent(cad::Click, 0, near(10, -5, 1), true)), release(Qt::Key_Escape); }},
        {"circle radius drag, Escape",
         [&] { pickCircle(circleEvent(cad::Click, 0, near(12.5, -5, 1), true)), release(Qt::Key_Escape); }},
        {"move, Escape at the target", [&] { startMove(), release(Qt::Key_Escape); }},
        {"move, Delete at the target", [&] { startMove(), release(Qt::Key_Delete); }},
        {"move, tool switch at the target", [&] { startMove(), switchTo(Controller::Edit); }},
        {"intersect, Escape after the first pick",
         [&] {
             switchTo(Controller::Intersect);
             post({lineEvent(cad::Click, 0, 1, vertexOf(data(), data().lines()[0], 2))});
             release(Qt::Key_Escape);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.way);
        // A new project and controller for each case, in this order because the controller is made
        // from the filled project. Otherwise a change left by one case would enter the snapshot of
        // the next.
        project = MorvaneProject::create();
        fillDrawing(data());
        controller = std::make_shared<Controller>(project);
        start();
        const std::vector<double> before = contentsOf(data());
        test.cancel();
        EXPECT_EQ(contentsOf(data()), before);
        // The offset of an unfinished move is kept in the session, so unchanged data alone
        // wouldn't show that it was reset.
        EXPECT_EQ(controller->session().moveOffset(), Eigen::Vector3d::Zero());
    }
}

TEST_F(DrawingFlowTest, AbandonedDragsShowTheStoredElementAgain) {
    switchTo(Controller::Edit);
    // A copy, not a reference: the last checks compare with the circle as it was before the drags.
    const drawing::Circle stored = data().circles()[0];
    post({circleCenterEvent(cad::Click, 0, near(10, -5, 1))});
    post({circleCenterEvent(cad::Click, 0, near(10, -5, 1), true)});
    ASSERT_TRUE(inState("circle centre moving"));
    post({cloudPoint(cad::Hover, near(40, 40, 3))});
    release(Qt::Key_Escape);
    ASSERT_TRUE(inState("circle selected"));
    const auto* item = controller->currentItem().itemAs<Item::CircleItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->element.center, stored.center);

    // A later radius drag stores the new radius around the stored centre, not the given-up one.
    post({circleEvent(cad::Click, 0, near(12.5, -5, 1), true)});
    ASSERT_TRUE(inState("circle radius moving"));
    // The pointer is 4 away from the stored centre at (10, -5). Measured from the abandoned centre
    // at (40, 40), the radius would be about 50.8.
    hoverAndClick(cloudPoint(cad::Hover, near(10, -1, 1)), cloudPoint(cad::Click, near(10, -1, 1)));
    EXPECT_EQ(data().circles()[0].center, stored.center);
    EXPECT_NEAR(data().circles()[0].radius, 4, kStored);
}

TEST_F(DrawingFlowTest, TiltedWorkingPlaneHoldsEveryStoredVertex) {
    const std::vector<Eigen::Vector3d> plane{near(0, 0, 0), near(100, 0, 10), near(0, 100, -5)};
    controller->session().setPlanePoints(plane);
    processEvents();
    const Eigen::Vector3d normal = (plane[1] - plane[0]).cross(plane[2] - plane[0]).normalized();
    switchTo(Controller::DrawLine);
    // All three clicks are well off the plane. At (20, 30), for instance, the plane is 0.1 * 20 -
    // 0.05 * 30 = 0.5 high and the click is at 50.
    clickThrough({near(20, 30, 50), near(70, 10, -40), near(60, 80, 12)});
    release(Qt::Key_Return);
    switchTo(Controller::DrawCircle);
    clickThrough({near(40, 40, 30), near(45, 40, 30)});
    ASSERT_EQ(data().lines().size(), 5);
    for (const Eigen::Vector3d& vertex : verticesOf(data().lines().back()))
        EXPECT_NEAR((vertex - plane[0]).dot(normal), 0, kStored);
    const Eigen::Vector3d centre = data().circles().back().center.cast<double>() + data().origin();
    EXPECT_NEAR((centre - plane[0]).dot(normal), 0, kStored);
}

TEST_F(DrawingFlowTest, ToolUcsHoldsTheNextSegmentToTheAxesOfTheLastOne) {
    controller->session().setPlanePoints({near(0, 0, 0)});
    switchTo(Controller::DrawLine);
    const Eigen::Vector3d a = near(0, 0, 0);
    const Eigen::Vector3d b = near(10, 3, 0);
    clickThrough({a, b});
    controller->session().setToolUcs(true);
    ASSERT_TRUE(controller->session().isToolUCSEnabled());
    // The absolute cosine folds opposite directions together, so 0 means parallel either way and
    // 90 perpendicular. The clamp keeps a cosine that rounding pushed past 1 from turning acos
    // into NaN.
    const auto angleToReference = [&] {
        const auto* item = controller->currentItem().itemAs<Item::LineVertexItem>();
        const Eigen::Vector3d end = item->element.vertices[2].position.cast<double>() + item->origin;
        const double cosine = (end - b).normalized().dot((b - a).normalized());
        return std::acos(std::clamp(std::abs(cosine), 0.0, 1.0)) * 180 / std::numbers::pi;
    };
    // Seen from b, the pointer is about 5 degrees off the direction from a to b, so the segment is
    // held parallel to it.
    post({cloudPoint(cad::Hover, near(25, 6, 2))});
    EXPECT_LT(angleToReference(), 0.01);
    // From b the pointer is now about 77 degrees off the reference, nearer to the perpendicular.
    // The event comes relative to another view origin, which mustn't change the result.
    post({cloudPoint(cad::Hover, near(9, 20, 2), kSecondView)});
    EXPECT_NEAR(angleToReference(), 90, 0.01);
    // Alt frees the vertex.
    post({cloudPoint(cad::Hover, near(9, 20, 0), kFirstView, Qt::AltModifier)});
    const auto* item = controller->currentItem().itemAs<Item::LineVertexItem>();
    EXPECT_THAT(Eigen::Vector3d(item->element.vertices[2].position.cast<double>() + item->origin),
                IsNear(near(9, 20, 0)));
}

TEST_F(DrawingFlowTest, TypedLengthFixesAVertexTowardsThePointer) {
    switchTo(Controller::DrawLine);
    clickThrough({near(0, 0, 0)});
    post({cloudPoint(cad::Hover, near(3, 4, 0), kSecondView)});
    // The pointer is 5 away in direction (0.6, 0.8), so a typed length of 10 fixes the vertex at
    // (6, 8).
    controller->session().applyTypedLength(10);
    const auto* item = controller->currentItem().itemAs<Item::LineVertexItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->element.vertices.size(), 3);
    EXPECT_THAT(Eigen::Vector3d(item->element.vertices[1].position.cast<double>() + item->origin),
                IsNear(near(6, 8, 0)));
    EXPECT_THAT(Eigen::Vector3d(item->element.vertices[2].position.cast<double>() + item->origin),
                IsNear(near(3, 4, 0)));
}

TEST_F(DrawingFlowTest, PointsTakeTheActiveToolsCodeWhichIsRememberedOnce) {
    // Codes remembered in the settings by earlier runs would show up in the list checked at the
    // end.
    settings_store::remove("view/tabs/QvPointCloudTab/pointpick_codes");
    controller->toolProperties().tool = Controller::DrawPoint;
    controller->toolProperties().point.code = "kerb";
    // The same word with a capital: the list has to keep both, so codes are told apart by case.
    controller->toolProperties().vertexPoint.code = "Kerb";
    controller->toolProperties().pointOnVertex = true;
    switchTo(Controller::DrawPoint);
    clickThrough({path[0], path[1]});
    switchTo(Controller::DrawLine);
    clickThrough({path[2]});
    // Four points from the fixture, two from the point tool and one that the line tool put on its
    // vertex. "kerb" is used twice but appears once in the list.
    ASSERT_EQ(data().points().size(), 7);
    EXPECT_EQ(data().points()[4].code, "kerb");
    EXPECT_EQ(data().points()[6].code, "Kerb");
    EXPECT_THAT(cad::pointCodes(), testing::ElementsAre("kerb", "Kerb"));
}

} // namespace
} // namespace cadtest

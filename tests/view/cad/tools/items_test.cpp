/*
 * Checks the controller's current item: what it reports for different kinds of element, when a
 * setter reaches the drawing, and how it answers snapshots, deletions and layer changes. A test
 * loads an element into the item together with the origin its coordinates count from and a
 * reference, either stored, {true, index}, or new, {false, -1}. Setters on a stored item write to
 * the drawing and then announce the change; on a new one they alter the item's own copy. The later
 * tests cover the tools' property templates and the info shown for hovered events.
 */
#include "view/cad/tools/controller_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace cadtest {
namespace {

using cad::Controller;
using cad::MeasurementFlag;
using drawing::Circle;
using drawing::ElementColor;
using drawing::ElementLineWeight;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;
using Reference = RenderUtility::GeometryDataCurrentItem::ElementReference;
using testing::ElementsAre;

class ItemTest : public ControllerTest {
protected:
    Controller::CurrentItem& item() { return controller->currentItem(); }
    /// Counts the CAD data's change signals.
    int changes = 0;
    // The base class is constructed before this initialiser runs, so data() is called on a
    // finished ControllerTest. No test resets the counter: one that expects zero must not have
    // changed the drawing earlier.
    QMetaObject::Connection counting =
        QObject::connect(&data(), &MorvaneGeometryData::geomDataModelChanged, [this] { ++changes; });

    // The index both fetches the line and marks the item as stored, so it must lie within lines().
    // Later setters then write through to that entry.
    void editStoredLine(int index) { item().setLine(data().lines()[index], data().origin(), {true, index}); }
};

// element<T>() tests false when the item's kind lacks the part T, so it serves as the question of
// what may be edited. A point has a colour but no line weight, and an intersection has not even a
// colour.
TEST_F(ItemTest, ElementViewsFollowTheItemKind) {
    editStoredLine(0);
    EXPECT_TRUE(item().element<Line>());
    EXPECT_FALSE(item().element<Measurement>());
    EXPECT_TRUE(item().element<ElementLineWeight>());
    item().setPoint(data().points()[0], data().origin(), 0, false);
    EXPECT_FALSE(item().element<ElementLineWeight>());
    EXPECT_TRUE(item().element<ElementColor>());
    item().setIntersect({data().lines()[0], 1, 0}, data().origin(), 1, 0, {});
    EXPECT_FALSE(item().element<ElementColor>());
    item().setMeasurementVertex(data().measurements()[0], data().origin(), 0, 1, false, false);
    EXPECT_TRUE(item().element<Measurement>());
    EXPECT_TRUE(item().measurementHasThreeVertices());
}

TEST_F(ItemTest, ASetterOnANewLineTouchesOnlyTheCopy) {
    Line line = data().createLine();
    line.appendVertex({0, 0, 0});
    item().setLine(line, kViewOrigin, {});
    // The log starts after setLine(), so it holds only what the setter itself announces.
    SignalLog log(*controller);
    item().setColor(0xff102030);
    EXPECT_EQ(item().element<Line>()->color, 0xff102030);
    EXPECT_THAT(log.names, ElementsAre("currentItemChanged"));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(item().isActive());
}

// The drawing has to signal before the item does: a listener to currentItemChanged that reads the
// drawing must already find the new value there.
TEST_F(ItemTest, ASetterOnAStoredMeasurementWritesThroughBeforeAnnouncing) {
    item().setMeasurement(data().measurements()[1], data().origin(), {true, 1});
    std::vector<std::string> order;
    QObject::connect(&data(), &MorvaneGeometryData::geomDataModelChanged, [&] { order.emplace_back("data"); });
    QObject::connect(controller.get(), &Controller::currentItemChanged, [&] { order.emplace_back("item"); });
    item().setMeasurementFlag(MeasurementFlag::Slope, true);
    item().setFontSize(14);
    // Each of the two setters gives one pair, so the writes are neither gathered into one nor
    // announced twice.
    EXPECT_THAT(order, ElementsAre("data", "item", "data", "item"));
    EXPECT_TRUE(data().measurements()[1].displaySlope);
    EXPECT_EQ(data().measurements()[1].fontSize, 14);
    EXPECT_FALSE(data().measurements()[0].displaySlope);
    EXPECT_TRUE(item().isActive());
}

// A point has no line weight and no length, so the getters answer with fallbacks instead of
// failing: weight 1 with mode NoAttribute, and NaN for lengths. Callers must test NaN with
// std::isnan, since it compares unequal to everything.
TEST_F(ItemTest, AttributesThatDoNotApplyReportTheirFallbacks) {
    item().setPoint(data().points()[1], data().origin(), 1, false);
    EXPECT_FALSE(item().hasOwnLineWeight());
    EXPECT_EQ(item().lineWeightMode(), cad::NoAttribute);
    EXPECT_EQ(item().lineWeight(), 1.0f);
    // A setter for an attribute that the kind lacks is ignored, which the unchanged signal count
    // shows.
    item().setLineWeight(3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(item().colorMode(), cad::LayerAttribute);
    EXPECT_EQ(item().color(), 0xff000000);
    EXPECT_EQ(item().fontSize(), 10);
    EXPECT_TRUE(std::isnan(item().length2D()));
    EXPECT_TRUE(std::isnan(item().circumference()));

    // An empty item has fallbacks of its own, distinct from those of a point: colour 0 rather than
    // opaque black, font size 0 rather than 10.
    item().reset();
    EXPECT_EQ(item().layerId(), -1);
    EXPECT_EQ(item().color(), 0u);
    EXPECT_EQ(item().fontSize(), 0);
    EXPECT_EQ(item().selectedVertex(), -1);
    EXPECT_EQ(item().position(), Eigen::Vector3d::Zero());
}

TEST_F(ItemTest, LayerChangesOnlyToALayerThatExists) {
    item().setCircle(data().circles()[0], data().origin(), {true, 0}, {}, false);
    SignalLog log(*controller);
    // An unknown layer key is refused without any signal, so neither the drawing nor the listeners
    // see a change.
    item().setLayer(42);
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(changes, 0);
    item().setLayer(2);
    EXPECT_EQ(data().circles()[0].layerId, 2);
    EXPECT_EQ(item().layerName(), "kerbs");
}

// The vertices span a right triangle in plan with sides 3 and 4. Open, its 2D length is 3 + 4 = 7;
// closed, the side of 5 is added and gives 12, and the area is 3 * 4 / 2 = 6. The height of 12
// counts in 3D only: the second segment is the root of 16 + 144. While the line is open, area2D()
// is empty rather than zero.
TEST_F(ItemTest, LengthsAndAreasFollowTheClosedFlag) {
    Line line = data().createLine();
    for (const Eigen::Vector3f& position :
         {Eigen::Vector3f(0, 0, 0), Eigen::Vector3f(3, 0, 0), Eigen::Vector3f(3, 4, 12)})
        line.appendVertex(position);
    item().setLine(line, kViewOrigin, {});
    EXPECT_DOUBLE_EQ(item().length2D(), 7);
    EXPECT_NEAR(item().length3D(), 3 + std::sqrt(16.0 + 144.0), 1e-5); // In floats.
    EXPECT_FALSE(item().area2D());
    item().setClosed(true);
    EXPECT_DOUBLE_EQ(item().length2D(), 12);
    ASSERT_TRUE(item().area2D());
    EXPECT_NEAR(*item().area2D(), 6, 1e-9);
    EXPECT_FALSE(item().area3D()); // Lines have none.
}

// For a line still being drawn, selectedVertex() gives the last vertex, here 2, whatever index was
// passed. The snapshot instead holds the passed index less one: 0 gives -1 and 2 gives 1.
TEST_F(ItemTest, TheSelectedVertexOfANewLineIsItsLast) {
    Line line = data().createLine();
    line.appendVertex({0, 0, 0});
    line.appendVertex({1, 0, 0});
    line.appendVertex({2, 1, 0});
    item().setLineVertex(line, kViewOrigin, Reference{false, -1}, 0, true, false);
    EXPECT_EQ(item().selectedVertex(), 2);
    EXPECT_EQ(item().position(), kViewOrigin + Eigen::Vector3d(2, 1, 0));
    EXPECT_EQ(item().makeSnapshot().vertexIndex, -1);
    item().setLineVertex(line, kViewOrigin, Reference{false, -1}, 2, true, false);
    EXPECT_EQ(item().makeSnapshot().vertexIndex, 1);
}

TEST_F(ItemTest, PositionsAreAbsoluteAndStoredInEachFrame) {
    // The offsets 100.5, -20.25 and 3 are exact in binary, so a float holds them without rounding
    // and the stored vertex can be compared for equality.
    const Eigen::Vector3d target = kDataOrigin + Eigen::Vector3d(100.5, -20.25, 3);
    // Taken by value, since setPosition() changes the stored line and the uid is compared with
    // this copy afterwards.
    const Line stored = data().lines()[1];
    // The item counts from the view's origin, the drawing from its own.
    Line inView = stored;
    // The shift is done in doubles and cast last. Adding a large origin in floats would lose the
    // small digits of the position.
    for (drawing::Vertex& vertex : inView.vertices)
        vertex.position = (vertex.position.cast<double>() + kDataOrigin - kViewOrigin).cast<float>();
    item().setLineVertex(inView, kViewOrigin, 1, 2, false, false);
    item().setPosition(target);
    EXPECT_EQ(item().position(), target);
    const drawing::Vertex& vertex = data().lines()[1].vertices[2];
    EXPECT_EQ(vertex.position.cast<double>() + data().origin(), target);
    EXPECT_EQ(vertex.uid, stored.vertices[2].uid);
}

// A snapshot carries the origin and the vertices with their uids. Applying it moves the vertices
// and leaves other properties, such as the point's name, as they are.
TEST_F(ItemTest, SnapshotsApplyOnlyToTheItemTheyDescribe) {
    item().setPoint(data().points()[2], data().origin(), 2, false);
    cad::CurrentItemSnapshot snapshot = item().makeSnapshot();
    ASSERT_EQ(snapshot.vertices.size(), 1u);
    snapshot.vertices[0].position += Eigen::Vector3f(1, 2, 3);
    const Point before = data().points()[2];
    ASSERT_TRUE(item().applySnapshot(snapshot));
    EXPECT_EQ(data().points()[2].location, before.location + Eigen::Vector3f(1, 2, 3));
    EXPECT_EQ(data().points()[2].name, before.name);

    // The item is now a line, so the snapshot taken from the point has to be refused.
    editStoredLine(0);
    const cad::CurrentItemSnapshot lineSnapshot = item().makeSnapshot();
    EXPECT_FALSE(item().applySnapshot(snapshot));

    // Each copy breaks one condition: the origin, the number of vertices, or the uid of one
    // vertex. The refusal must be complete, so the positions are compared afterwards, and the
    // unaltered snapshot must still apply.
    cad::CurrentItemSnapshot moved = lineSnapshot;
    moved.origin.x() += 1;
    cad::CurrentItemSnapshot shorter = lineSnapshot;
    shorter.vertices.pop_back();
    cad::CurrentItemSnapshot renamed = lineSnapshot;
    renamed.vertices[1].uid += 100;
    const Line unchanged = data().lines()[0];
    for (const auto* wrong : {&moved, &shorter, &renamed})
        EXPECT_FALSE(item().applySnapshot(*wrong));
    EXPECT_EQ(data().lines()[0].positions(), unchanged.positions());
    EXPECT_TRUE(item().applySnapshot(lineSnapshot));
}

TEST_F(ItemTest, TheReferenceFollowsItsElementWhenTheLayerBeforeItIsDeleted) {
    start();
    switchTo(Controller::Edit);
    // Lines 0 and 2 lie on "walls", 1 and 3 on "kerbs".
    const Line kerb = data().lines()[3];
    editStoredLine(3);
    data().removeLayer(1);
    ASSERT_EQ(data().lines().size(), 2);
    item().setColor(0xff00ff00);
    EXPECT_EQ(data().lines()[1].uid, kerb.uid);
    EXPECT_EQ(data().lines()[1].color, 0xff00ff00);
    // The other remaining line must keep its unset colour, which shows that the edit went to the
    // right neighbour.
    EXPECT_FALSE(data().lines()[0].color);
}

TEST_F(ItemTest, TheItemIsDroppedWhenItsElementIsDeleted) {
    start();
    switchTo(Controller::DrawPoint);
    item().setPoint(data().points()[3], data().origin(), 3, false);
    // Copied, because the list itself shrinks. Points are matched by uid further down, as indices
    // shift with the deletion.
    const std::vector<Point> before(data().points().begin(), data().points().end());
    SignalLog log(*controller);
    data().removeLayer(2);
    processEvents();
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    EXPECT_TRUE(log.has("currentItemChanged"));
    EXPECT_TRUE(inState("placing points"));
    // The item is empty now, so these setters must reach no point, in particular not the one that
    // moved into the freed index.
    item().setPointName("ignored");
    item().setPosition(kDataOrigin);
    for (const Point& point : data().points())
        EXPECT_EQ(std::ranges::find(before, point.uid, &Point::uid)->location, point.location);
}

// The getters and setters of the templates work on the active tool's template, so the same call
// reads or writes another one after each switch.
TEST_F(ItemTest, ToolTemplatesFollowTheActiveTool) {
    Controller::ToolProperties& tools = controller->toolProperties();
    controller->session().setCurrentTool(Controller::Measure);
    EXPECT_TRUE(tools.measurementFlag(MeasurementFlag::Distance3d));
    EXPECT_FALSE(tools.measurementFlag(MeasurementFlag::Distance2d));
    EXPECT_EQ(tools.fontSize(), 10);
    controller->session().setCurrentTool(Controller::MeasureArea);
    for (int flag = 0; flag < 10; ++flag)
        EXPECT_EQ(tools.measurementFlag(MeasurementFlag(flag)), MeasurementFlag(flag) == MeasurementFlag::Area3d);

    controller->session().setCurrentTool(Controller::DrawPoint);
    EXPECT_EQ(tools.lineWeight(), 1.0f);
    // A point template has no line weight: the value is dropped and the mode stays NoAttribute.
    tools.setLineWeight(4);
    EXPECT_EQ(tools.lineWeightMode(), cad::NoAttribute);

    controller->session().setCurrentTool(Controller::DrawLine);
    // While lines are drawn, the point properties go to vertexPoint, the template for points on
    // vertices. The template of the point tool must stay untouched.
    tools.setPointCode("KRB");
    tools.setDisplayHeight(false);
    EXPECT_EQ(tools.vertexPoint.code, "KRB");
    EXPECT_TRUE(tools.point.code.isEmpty());
    EXPECT_TRUE(tools.point.displayHeight);
    tools.setPointOnVertex(true);
    EXPECT_TRUE(tools.isPointOnVertex());

    controller->session().setCurrentTool(Controller::DrawCircle);
    tools.setFontSize(30);
    EXPECT_EQ(tools.fontSize(), 0);
    // Set for the line tool above, but a circle has no such choice, so it reads false here.
    EXPECT_FALSE(tools.isPointOnVertex());
}

TEST_F(ItemTest, ATemplateTakesTheCurrentLayerWhenItsToolIsStored) {
    data().setSelectedLayer(2);
    controller->postToolSwitch(Controller::DrawCircle);
    // Only the template of the tool switched to takes the selected layer; that of the line tool
    // keeps layer 0.
    EXPECT_EQ(controller->toolProperties().circle.layerId, 2);
    EXPECT_EQ(controller->toolProperties().line.layerId, 0);
    EXPECT_EQ(controller->toolProperties().layerName(), "kerbs");
}

} // namespace
} // namespace cadtest

namespace cadtest {
namespace {

TEST_F(ItemTest, HoveredItemsDescribeTheHitAndTrackingNeedsTheToolUcs) {
    const cad::EventTypes& types = cad::eventTypes();
    const cad::GeomdataPointEvent point(types.point.hover, simplePoint(11, 7, 2), kDataOrigin, 0.2f, 0, false, 2);
    const cad::GeomdataLinePerpendicularEvent foot(types.perpendicular.hover, simplePoint(1, 1, 1), kDataOrigin, 0.2f,
                                                   0, false, 0, 1, 0);
    // With the current flag set and index -1, this event means vertex 0 of the item being drawn,
    // not of a stored line. It therefore resolves only while the current item is such a line.
    const cad::GeomdataLineVertexEvent outside(types.lineVertex.hover, simplePoint(1, 1, 1), kDataOrigin, 0.2f, 0, true,
                                               -1, 0);
    SignalLog log(*controller);
    controller->session().updateHoveredItem(&point);
    ASSERT_TRUE(log.lastInfo);
    // The foot of a perpendicular has no position to show: the box empties, rather than showing the last one.
    controller->session().updateHoveredItem(&foot);
    EXPECT_TRUE(controller->hoveredItem());
    EXPECT_FALSE(log.lastInfo);
    controller->session().updateHoveredItem(&point);
    controller->session().updateHoveredItem(&outside); // The current item is no line: nothing is hovered, and no info.
    EXPECT_FALSE(controller->hoveredItem());
    EXPECT_FALSE(log.lastInfo);

    Line drawn = data().createLine();
    drawn.appendVertex({4, 5, 6});
    drawn.appendVertex({0, 0, 0});
    item().setLineVertex(drawn, kDataOrigin, Reference{false, -1}, 1, true, false);
    // A vertex of the line being drawn shows where that vertex lies.
    controller->session().updateHoveredItem(&outside);
    ASSERT_TRUE(dynamic_cast<const InfoData::PointLocation*>(log.lastInfo.get()));
    EXPECT_EQ(log.lastInfo->absolute(), kDataOrigin + Eigen::Vector3d(4, 5, 6));

    Line line = data().createLine();
    line.appendVertex({0, 0, 0});
    item().setLineVertex(line, kDataOrigin, Reference{false, -1}, 0, true, false);
    controller->session().updateHoveredItem(&point);
    EXPECT_TRUE(controller->session().snapperOptions().cachedPositions.empty());
    ASSERT_TRUE(dynamic_cast<const InfoData::PointLocation*>(log.lastInfo.get()));
    // A point hover shows the stored point, not the snapped position.
    EXPECT_EQ(log.lastInfo->absolute(), data().points()[2].location.cast<double>() + data().origin());

    // Tracking needs a plane point and the UCS switched on; the hovers before this cached nothing.
    controller->session().appendPlanePoint(kDataOrigin);
    controller->session().snapperOptions().setUCS(true);
    controller->session().updateHoveredItem(&point);
    // The second hover of the same point must not add a second entry. The cache keeps the event's
    // own position, unlike the info box.
    controller->session().updateHoveredItem(&point);
    ASSERT_EQ(controller->session().snapperOptions().cachedPositions.size(), 1u);
    EXPECT_EQ(controller->session().snapperOptions().cachedPositions[0].position, Eigen::Vector3f(11, 7, 2));
}

} // namespace
} // namespace cadtest

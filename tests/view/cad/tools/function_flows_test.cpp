// Trim, extend and intersect through the real machine, against lengths and crossings worked out by hand.
#include "view/cad/tools/flow_fixture.h"
#include "view/cad/tools/polyline_functions.h"

#include <gmock/gmock.h>

namespace cadtest {
namespace {

using cad::Controller;
using Item = RenderUtility::GeometryDataCurrentItem;

// Tolerance for positions and lengths that have passed through float coordinates relative to a
// view origin and to the drawing's origin. Vertices a tool must leave alone are compared exactly
// instead.
constexpr double kOnCrossing = 1e-3;

/// A zigzag with heights, relative to the drawing's origin.
const std::vector<Eigen::Vector3f> kZigzag{{0, 0, 1}, {10, 4, 2}, {18, -3, 1.5f}, {27, 5, 3}, {33, -1, 2}};

// Replaces the fixture's project with a small known drawing and builds trim and extend candidates
// by hand, so no snapper has to find them. The candidates are relative to kSecondView while the
// vertices are relative to kDataOrigin, so a tool that mixes up the two origins misses by some 100
// m.
class FunctionFlowTest : public FlowTest {
protected:
    /// A drawing of the given polylines only, and a controller in `tool`.
    void restart(const std::vector<std::vector<Eigen::Vector3f>>& lines, bool closed, int tool,
                 bool measurements = false) {
        project = MorvaneProject::create();
        for (const auto& vertices : lines) {
            // Both kinds are filled from the same vertices, but just one is added, so a test can
            // run the same shape as a line or as a measurement.
            drawing::Line line = data().createLine();
            drawing::Measurement measurement = data().createMeasurement();
            for (const Eigen::Vector3f& vertex : vertices) {
                line.appendVertex(vertex);
                measurement.appendVertex(vertex);
            }
            line.closed = measurement.closed = closed;
            if (measurements)
                data().addMeasurement(measurement, kDataOrigin);
            else
                data().addLine(line, kDataOrigin);
        }
        // The controller is made for the filled project, and start() runs again because SetUp ran
        // it for the controller replaced here. Pointers and logs taken from the earlier controller
        // must not be used after a restart.
        controller = std::make_shared<Controller>(project);
        start();
        switchTo(tool);
    }

    Eigen::Vector3d at(const Eigen::Vector3f& relativeToData) const {
        return relativeToData.cast<double>() + kDataOrigin;
    }

    // Kind is 1 for a line and 2 for a measurement. The element index is fixed at 0, so the
    // polyline to trim must be the first of its list; cutA serves both as the snapped position and
    // as the first cut.
    QEvent* trimEvent(cad::Group group, int kind, int a, int b, const Eigen::Vector3d& cutA,
                      const Eigen::Vector3d& cutB) {
        return new cad::GeomdataTrimEvent(typeOf(cad::eventTypes().trim, group), relative(cutA, kSecondView),
                                          kSecondView, 0.4f, 0, kind, 0, a, b, relative(cutA, kSecondView),
                                          relative(cutB, kSecondView));
    }
    // Unlike a trim candidate this carries a single position, the place the end is to move to, and
    // the element index is free.
    QEvent* extendEvent(cad::Group group, int kind, int index, int a, int b, const Eigen::Vector3d& to) {
        return new cad::GeomdataExtendEvent(typeOf(cad::eventTypes().extend, group), relative(to, kSecondView),
                                            kSecondView, 0.4f, 0, kind, index, a, b);
    }
};

TEST_F(FunctionFlowTest, TrimShortensOpenAndClosedPolylinesByTheCutOnEverySegment) {
    for (const bool measurements : {false, true}) {
        for (const bool closed : {false, true}) {
            const int count = int(kZigzag.size());
            // Five vertices give four segments when open and five when closed; the fifth runs from
            // vertex 4 back to 0, which is why b wraps around.
            for (int a = 0; a < (closed ? count : count - 1); ++a) {
                SCOPED_TRACE(testing::Message() << (measurements ? "measurement" : "line")
                                                << (closed ? " closed" : " open") << ", segment " << a);
                restart({kZigzag}, closed, Controller::Trim, measurements);
                const int b = (a + 1) % count;
                const Eigen::Vector3d start = at(kZigzag[std::size_t(a)]);
                const Eigen::Vector3d end = at(kZigzag[std::size_t(b)]);
                // Cuts at 0.25 and 0.7 take out 45 percent of the segment. Segment 0 spans (10, 4,
                // 1), about 10.82 long, so roughly 4.87 must go.
                const Eigen::Vector3d cutA = start + 0.25 * (end - start);
                const Eigen::Vector3d cutB = start + 0.7 * (end - start);
                const double before = totalLength(data(), measurements);
                const int kind = measurements ? 2 : 1;
                hoverAndClick(trimEvent(cad::Hover, kind, a, b, cutA, cutB),
                              trimEvent(cad::Click, kind, a, b, cutA, cutB));
                // This also requires the closing segment to survive when a closed polyline is cut
                // elsewhere: the pieces are open, so that stretch has to become an ordinary
                // segment of one of them.
                EXPECT_NEAR(totalLength(data(), measurements), before - (cutB - cutA).norm(), kOnCrossing);
                EXPECT_EQ(controller->hoveredItem(), nullptr);
                // One open piece when the closing segment was cut, else two.
                const int pieces = measurements ? data().measurements().size() : data().lines().size();
                EXPECT_EQ(pieces, closed && b == 0 ? 1 : 2);
            }
        }
    }
}

TEST_F(FunctionFlowTest, TrimmingAtAVertexLeavesNoSegmentOfNoLength) {
    restart({{kZigzag[0], kZigzag[1]}}, false, Controller::Trim);
    const Eigen::Vector3d start = at(kZigzag[0]);
    // The first cut lies on vertex 0 and the second halfway, at (5, 2, 1.5). The piece before the
    // cut would have no length, so one line must remain, from the cut to the old end.
    const Eigen::Vector3d cutB = start + 0.5 * (at(kZigzag[1]) - start);
    hoverAndClick(trimEvent(cad::Hover, 1, 0, 1, start, cutB), trimEvent(cad::Click, 1, 0, 1, start, cutB));
    ASSERT_EQ(data().lines().size(), 1);
    const drawing::Line& rest = data().lines()[0];
    ASSERT_EQ(rest.vertices.size(), 2);
    EXPECT_NEAR((vertexOf(data(), rest, 0) - cutB).norm(), 0, kOnCrossing);
    EXPECT_NEAR((vertexOf(data(), rest, 1) - at(kZigzag[1])).norm(), 0, kOnCrossing);
}

TEST_F(FunctionFlowTest, ARepeatedClickWithoutAHoverAppliesNothing) {
    restart({kZigzag}, false, Controller::Trim);
    const Eigen::Vector3d start = at(kZigzag[1]);
    const Eigen::Vector3d end = at(kZigzag[2]);
    const Eigen::Vector3d cutA = start + 0.2 * (end - start);
    const Eigen::Vector3d cutB = start + 0.4 * (end - start);
    hoverAndClick(trimEvent(cad::Hover, 1, 1, 2, cutA, cutB), trimEvent(cad::Click, 1, 1, 2, cutA, cutB));
    // Taken after the first trim, so the comparison below sees nothing but the effect of the
    // repeated click.
    const std::vector<double> afterFirst = contentsOf(data());
    // The snappers hand the same candidate to the next click on the same spot.
    post({trimEvent(cad::Click, 1, 1, 2, cutA, cutB)});
    EXPECT_EQ(contentsOf(data()), afterFirst);

    // A hover that outlived a change of the drawing is dropped with it.
    post({trimEvent(cad::Hover, 1, 3, 4, at(kZigzag[3]), at(kZigzag[4]))});
    data().removeLine(0);
    // The removal itself changes the contents, hence a new snapshot. The hover must already be
    // gone here, before another event is posted.
    const std::vector<double> afterRemoval = contentsOf(data());
    EXPECT_EQ(controller->hoveredItem(), nullptr);
    post({trimEvent(cad::Click, 1, 3, 4, at(kZigzag[3]), at(kZigzag[4]))});
    EXPECT_EQ(contentsOf(data()), afterRemoval);
}

TEST_F(FunctionFlowTest, ExtendMovesTheEndOntoTheCrossing) {
    // The end segment from (10, 4) to (18, -3) continued meets the line x = 22 at y = -6.5.
    restart({{kZigzag[0], kZigzag[1], kZigzag[2]}}, false, Controller::Extend);
    // A copy, not a reference, since the click changes the stored line.
    const drawing::Line before = data().lines()[0];
    // Continuing the segment's slope would give height 1.25 at x = 22. The height of 1.0 shows
    // that the end takes the candidate's position as it is and is not computed anew.
    const Eigen::Vector3d crossing = near(22, -6.5, 1.0);
    // Vertex 2 is the end to move; 3 is one past the last vertex of this line, so the pair names
    // the stretch beyond the end.
    hoverAndClick(extendEvent(cad::Hover, 1, 0, 2, 3, crossing), extendEvent(cad::Click, 1, 0, 2, 3, crossing));
    const drawing::Line& after = data().lines()[0];
    ASSERT_EQ(after.vertices.size(), 3);
    EXPECT_NEAR((vertexOf(data(), after, 2) - crossing).norm(), 0, kOnCrossing);
    // The line keeps its uid while the moved vertex gets a new one; the untouched start must match
    // to the last bit.
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.vertices[0].position, before.vertices[0].position);
    EXPECT_NE(after.vertices[2].uid, before.vertices[2].uid);

    // On empty space, or without a candidate, nothing happens.
    const std::vector<double> contents = contentsOf(data());
    hoverAndClick(cloudPoint(cad::Hover, crossing), cloudPoint(cad::Click, crossing));
    post({cloudPoint(cad::Miss, crossing)});
    EXPECT_EQ(contentsOf(data()), contents);
}

class IntersectFlowTest : public FunctionFlowTest {
protected:
    // Line 0 runs along y = 0 at height 1; line 1 ends in a segment along x = 14 at height 2: they meet at (14, 0).
    void SetUp() override {
        FunctionFlowTest::SetUp();
        restart({{{0, 0, 1}, {10, 0, 1}}, {{20, -8, 2}, {14, -8, 2}, {14, -3, 2}}}, false, Controller::Intersect);
    }
    // The pick at x = 9 is close to the end at x = 10, and the second at y = -3.5 close to the end
    // at y = -3. The place of the pick decides which end moves.
    void pickFirst() { post({lineEvent(cad::Click, 0, 0, near(9, 0, 1))}); }
    void pickSecond() { post({lineEvent(cad::Click, 1, 1, near(14, -3.5, 2))}); }
};

TEST_F(IntersectFlowTest, TwoPicksMoveBothEndsOntoTheCrossing) {
    const std::vector<drawing::Line> before(data().lines().begin(), data().lines().end());
    pickFirst();
    ASSERT_NE(controller->currentItem().itemAs<Item::IntersectItem>(), nullptr);
    post({lineEvent(cad::Hover, 1, 1, near(14, -3.5, 2))});
    using Preview = cad::HoveredItems::Item<RenderUtility::PolylineSegment, cad::HoveredItems::IntersectParams>;
    // The raw pointer is read before the second pick and not after it, because that pick may
    // replace the hovered item.
    const auto* preview = dynamic_cast<const Preview*>(controller->hoveredItem().get());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->firstResult.has_value());
    EXPECT_NEAR((preview->firstResult->absolute() - near(14, 0, 2)).norm(), 0, kOnCrossing);

    pickSecond();
    const drawing::Line& first = data().lines()[0];
    const drawing::Line& second = data().lines()[1];
    ASSERT_EQ(first.vertices.size(), 2);
    ASSERT_EQ(second.vertices.size(), 3);
    // Same place in plan, but heights 1 and 2: neither line is pulled onto the other.
    EXPECT_NEAR((vertexOf(data(), first, 1) - near(14, 0, 1)).norm(), 0, kOnCrossing);
    EXPECT_NEAR((vertexOf(data(), second, 2) - near(14, 0, 2)).norm(), 0, kOnCrossing);
    EXPECT_EQ(first.vertices[0].position, before[0].vertices[0].position);
    EXPECT_NE(first.vertices[1].uid, before[0].vertices[1].uid);
    EXPECT_NE(second.vertices[2].uid, before[1].vertices[2].uid);
    EXPECT_TRUE(controller->isCurrentItemEmpty());
}

TEST_F(IntersectFlowTest, PickingTheSameElementTwiceKeepsTheFirstPick) {
    pickFirst();
    // Created after the first pick, so the log holds just what the second one emits.
    SignalLog log(*controller);
    pickFirst();
    EXPECT_FALSE(log.has("currentItemChanged"));
    EXPECT_NE(controller->currentItem().itemAs<Item::IntersectItem>(), nullptr);
}

TEST_F(IntersectFlowTest, EscapeDropsThePickThenLeavesTheTool) {
    pickFirst();
    release(Qt::Key_Escape);
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    EXPECT_EQ(controller->currentTool(), Controller::Intersect);
    release(Qt::Key_Escape);
    // Lets pending events run before the tool is checked, so a deferred switch to Edit counts too.
    processEvents();
    EXPECT_EQ(controller->currentTool(), Controller::Edit);
}

TEST_F(IntersectFlowTest, ParallelEndsDoNotMeetAndClosedLinesCannotBePicked) {
    // Both lines run along x, at y = 0 and y = 5, so there is no crossing. The first pick stays,
    // which leaves another second element open to choose.
    restart({{{0, 0, 1}, {10, 0, 1}}, {{0, 5, 1}, {10, 5, 1}}}, false, Controller::Intersect);
    const std::vector<double> contents = contentsOf(data());
    pickFirst();
    post({lineEvent(cad::Click, 1, 0, near(9, 5, 1))});
    EXPECT_EQ(contentsOf(data()), contents);
    EXPECT_NE(controller->currentItem().itemAs<Item::IntersectItem>(), nullptr);

    // A closed line has no free end to move, so even the first pick is refused without a signal.
    restart({kZigzag}, true, Controller::Intersect);
    SignalLog log(*controller);
    post({lineEvent(cad::Click, 0, 0, at(kZigzag[0]))});
    EXPECT_FALSE(log.has("currentItemChanged"));
    EXPECT_TRUE(controller->isCurrentItemEmpty());
}

TEST_F(IntersectFlowTest, APickNearTheStartMovesTheFirstVertex) {
    // Line 0 picked near its start: its first vertex moves back onto x = 14.
    restart({{{20, 0, 1}, {30, 0, 1}}, {{20, -8, 2}, {14, -8, 2}, {14, -3, 2}}}, false, Controller::Intersect);
    // x = 21 is 1 from the start and 9 from the end, so the start moves from 20 to 14 and the far
    // vertex stays exactly where it was.
    post({lineEvent(cad::Click, 0, 0, near(21, 0, 1))});
    pickSecond();
    EXPECT_NEAR((vertexOf(data(), data().lines()[0], 0) - near(14, 0, 1)).norm(), 0, kOnCrossing);
    EXPECT_EQ(data().lines()[0].vertices[1].position, Eigen::Vector3f(30, 0, 1));
}

TEST_F(FunctionFlowTest, IndicesOutsideTheDrawingChangeNothing) {
    restart({kZigzag}, false, Controller::Trim);
    const std::vector<double> contents = contentsOf(data());
    const Eigen::Vector3d somewhere = at(kZigzag[1]);
    hoverAndClick(trimEvent(cad::Hover, 1, 3, 99, somewhere, somewhere),
                  trimEvent(cad::Click, 1, 3, 99, somewhere, somewhere));
    cad::PolylineFunctions(controller->session())
        .applyTrim(1, 7, 0, 1, relative(somewhere, kFirstView), relative(somewhere, kFirstView), kFirstView);
    cad::PolylineFunctions(controller->session()).applyExtend(2, 0, 0, relative(somewhere, kFirstView), kFirstView);
    cad::PolylineFunctions(controller->session()).applyExtend(1, 0, -1, relative(somewhere, kFirstView), kFirstView);
    switchTo(Controller::Extend);
    hoverAndClick(extendEvent(cad::Hover, 1, 0, 99, 100, somewhere), extendEvent(cad::Click, 1, 0, 99, 100, somewhere));
    switchTo(Controller::Intersect);
    post({lineEvent(cad::Click, 5, 0, somewhere)});
    post({lineEvent(cad::Click, 0, 42, somewhere)});
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    switchTo(Controller::Edit);
    post({lineEvent(cad::Click, 12, 0, somewhere)});
    post({lineVertexEvent(cad::Click, 0, 40, somewhere)});
    post({pointEvent(cad::Click, 3, somewhere)});
    post({circleEvent(cad::Click, 3, somewhere)});
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    // This click is on an existing segment, so the double-click on segment 30 follows a valid one.
    // The final comparison covers every step since the snapshot at the start.
    post({lineEvent(cad::Click, 0, 0, somewhere)});
    post({lineEvent(cad::DoubleClick, 0, 30, somewhere)});
    EXPECT_EQ(contentsOf(data()), contents);
}

} // namespace
} // namespace cadtest

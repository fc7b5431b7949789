// The edit, selection and picking tools through the real machine.
#include "view/cad/tools/flow_fixture.h"

#include <gmock/gmock.h>

namespace cadtest {
namespace {

using cad::Controller;
using Item = RenderUtility::GeometryDataCurrentItem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kStored = 1e-4;

class EditFlowTest : public FlowTest {
protected:
    // Reads the live drawing at each call, so the indices are those after earlier insertions and
    // removals, and the position is the stored one, not that of the item being edited.
    Eigen::Vector3d lineVertex(int line, int vertex) { return vertexOf(data(), data().lines()[line], vertex); }
    std::set<int> selected(cad::ElementKind kind) const { return controller->session().selectedIndices(kind); }
};

TEST_F(EditFlowTest, AVertexIsPickedMovedInTheItemAndStoredByTheDrop) {
    switchTo(Controller::Edit);
    post({lineEvent(cad::Click, 0, 0, lineVertex(0, 0))});
    EXPECT_TRUE(inState("line selected"));
    post({lineVertexEvent(cad::Click, 0, 1, lineVertex(0, 1))});
    EXPECT_TRUE(inState("line vertex selected"));
    post({lineVertexEvent(cad::Click, 0, 1, lineVertex(0, 1))});
    ASSERT_TRUE(inState("line vertex moving"));

    const std::vector<double> before = contentsOf(data());
    const Eigen::Vector3d target = near(40, 35, 7);
    // The hover moves only the current item. Comparing the contents shows that the drawing isn't
    // written before the drop, so an abandoned drag has nothing to undo there.
    post({cloudPoint(cad::Hover, target, kSecondView)});
    EXPECT_EQ(contentsOf(data()), before);
    post({cloudPoint(cad::Click, target, kSecondView)});
    EXPECT_TRUE(inState("line selected"));
    EXPECT_NEAR((lineVertex(0, 1) - target).norm(), 0, kStored);
    // After the drop the line remains the current item, no longer moving, and the state is back at
    // the line and not at its vertex.
    const auto* item = controller->currentItem().itemAs<Item::LineVertexItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->moving);
}

TEST_F(EditFlowTest, AMeasurementVertexChosenInThePanelIsDraggedAndStored) {
    switchTo(Controller::Edit);
    const drawing::Measurement& measurement = data().measurements()[1];
    post({measurementEvent(cad::Click, 1, 0, vertexOf(data(), measurement, 0))});
    ASSERT_TRUE(inState("measurement selected"));
    // Selecting a vertex in the item only queues an event for the machine; the state changes in
    // processEvents.
    controller->currentItem().selectVertex(2);
    processEvents();
    ASSERT_TRUE(inState("measurement vertex selected"));
    post({measurementVertexEvent(cad::Click, 1, 2, vertexOf(data(), measurement, 2))});
    ASSERT_TRUE(inState("measurement vertex moving"));
    const Eigen::Vector3d target = near(-12, 60, 9);
    hoverAndClick(cloudPoint(cad::Hover, target, kSecondView), cloudPoint(cad::Click, target, kSecondView));
    EXPECT_TRUE(inState("measurement selected"));
    EXPECT_NEAR((vertexOf(data(), data().measurements()[1], 2) - target).norm(), 0, kStored);
}

TEST_F(EditFlowTest, DoubleClickInsertsAVertexAndDeletingVerticesEndsWithTheLine) {
    switchTo(Controller::Edit);
    const Eigen::Vector3d middle = (lineVertex(0, 0) + lineVertex(0, 1)) / 2;
    post({lineEvent(cad::Click, 0, 0, middle)});
    post({lineEvent(cad::DoubleClick, 0, 0, middle)});
    // The double click puts the new vertex between the two ends of the segment, so it becomes
    // vertex 1 and the old vertex 1 moves to 2.
    ASSERT_EQ(data().lines()[0].vertices.size(), 4);
    EXPECT_NEAR((lineVertex(0, 1) - middle).norm(), 0, kStored);
    EXPECT_EQ(controller->currentItem().element<drawing::Line>()->vertices.size(), 4);

    const std::int64_t uid = data().lines()[0].uid;
    // Three rounds: four vertices become three, then two, and the last deletion takes the whole
    // line, because a single vertex makes no line.
    for (int left = 4; left > 1; --left) {
        post({lineVertexEvent(cad::Click, 0, 0, lineVertex(0, 0))});
        release(Qt::Key_Delete);
    }
    EXPECT_EQ(data().lines().indexOf(uid), -1);
    EXPECT_TRUE(controller->isCurrentItemEmpty());
    // The state stays although its line is gone, so what handles input in this state has to cope
    // with an empty item.
    EXPECT_TRUE(inState("line selected"));
}

TEST_F(EditFlowTest, APointIsDraggedAndStoredOrRestored) {
    switchTo(Controller::Edit);
    const Eigen::Vector3d target = near(-30, 44, 2);
    post({pointEvent(cad::Click, 0, near(11, 7, 2))});
    post({pointEvent(cad::Click, 0, near(11, 7, 2), true)});
    ASSERT_TRUE(inState("point moving"));
    hoverAndClick(cloudPoint(cad::Hover, target, kSecondView), cloudPoint(cad::Click, target, kSecondView));
    EXPECT_TRUE(inState("point selected"));
    EXPECT_NEAR((data().points()[0].location.cast<double>() + data().origin() - target).norm(), 0, kStored);
    // Unlike a line, a dropped point leaves no current item behind, though the state is that of a
    // selected point.
    EXPECT_TRUE(controller->isCurrentItemEmpty());
}

TEST_F(EditFlowTest, CtrlClickHandsTheCurrentAndTheClickedElementToTheSelection) {
    switchTo(Controller::Edit);
    post({lineEvent(cad::Click, 0, 0, lineVertex(0, 0))});
    // Not on the current line itself.
    post({lineEvent(cad::Click, 0, 1, lineVertex(0, 1), false, Qt::ControlModifier)});
    processEvents();
    // Ctrl on the line that is already current hands nothing over, so the tool stays.
    // processEvents comes first, or a queued switch would go unnoticed.
    EXPECT_EQ(controller->currentTool(), Controller::Edit);
    post({circleEvent(cad::Click, 1, near(22.5, -5, 1), false, Qt::ControlModifier)});
    processEvents();
    EXPECT_EQ(controller->currentTool(), Controller::Selection);
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(0));
    EXPECT_THAT(selected(cad::CircleElement), ElementsAre(1));
}

TEST_F(EditFlowTest, CtrlClickAfterADeletionSelectsOnlyTheClickedElement) {
    switchTo(Controller::Edit);
    post({lineEvent(cad::Click, 1, 0, lineVertex(1, 0))});
    release(Qt::Key_Delete);
    ASSERT_EQ(data().lines().size(), 3);
    // The state of a selected line outlives the deleted line. Handing over its old index 1 would
    // select the line that moved into that place.
    post({pointEvent(cad::Click, 2, near(21, 7, 2), false, Qt::ControlModifier)});
    processEvents();
    EXPECT_THAT(selected(cad::PointElement), ElementsAre(2));
    EXPECT_THAT(selected(cad::LineElement), IsEmpty());
}

TEST_F(EditFlowTest, ClicksSelectAndCtrlClicksToggle) {
    switchTo(Controller::Selection);
    hoverAndClick(pointEvent(cad::Hover, 1, near(11, 8, 2)), pointEvent(cad::Click, 1, near(11, 8, 2)));
    hoverAndClick(lineEvent(cad::Hover, 2, 0, lineVertex(2, 0)),
                  lineEvent(cad::Click, 2, 0, lineVertex(2, 0), false, Qt::ControlModifier));
    EXPECT_THAT(selected(cad::PointElement), ElementsAre(1));
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(2));
    hoverAndClick(lineVertexEvent(cad::Hover, 2, 1, lineVertex(2, 1)),
                  lineVertexEvent(cad::Click, 2, 1, lineVertex(2, 1), false, Qt::ControlModifier));
    EXPECT_THAT(selected(cad::LineElement), IsEmpty());
    hoverAndClick(pointEvent(cad::Hover, 3, near(21, 8, 2)), pointEvent(cad::Click, 3, near(21, 8, 2)));
    EXPECT_THAT(selected(cad::PointElement), ElementsAre(3));

    release(Qt::Key_Escape);
    EXPECT_TRUE(controller->selection().empty());
    // The first Escape empties the selection and keeps the tool; only with nothing selected does
    // Escape return to Edit.
    release(Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(controller->currentTool(), Controller::Edit);
}

TEST_F(EditFlowTest, ARectangleOpensOnAClickAndIsConfirmedByTheNext) {
    switchTo(Controller::Selection);
    std::vector<bool> confirmed;
    QObject::connect(controller.get(), &Controller::selectAreaConfirmed,
                     [&confirmed](bool append) { confirmed.push_back(append); });
    // Something has to be selected at first, or the empty selection checked after the loop would
    // prove nothing.
    controller->session().applyAreaSelection(false, {0}, {}, {}, {});
    for (const bool ctrl : {false, true}) {
        postMouseAt(QEvent::MouseButtonPress, Qt::LeftButton, {100, 100});
        // A press and a release a fraction of a pixel apart still count as a click that opens the
        // rectangle.
        postMouseAt(QEvent::MouseButtonRelease, Qt::LeftButton, {100.4, 99.6});
        ASSERT_TRUE(inState("area started"));
        EXPECT_EQ(controller->session().selectAreaAnchor(), QPoint(100, 100));
        postMouseAt(QEvent::MouseMove, Qt::NoButton, {40.9, 130.2});
        // The rectangle is normalised, with the pointer's 40.9 cut to 40 and not rounded to 41.
        // The direction from the anchor is lost that way, which is why isSelectAreaLeftward tells
        // it separately.
        EXPECT_EQ(controller->session().selectArea(), QRect(QPoint(40, 100), QPoint(100, 130)));
        EXPECT_TRUE(controller->session().isSelectAreaLeftward());
        postMouseAt(QEvent::MouseButtonPress, Qt::LeftButton, {40.9, 130.2});
        // Ctrl at the confirming release sets the append flag of the signal; the opening click is
        // the same in both rounds.
        postMouseAt(QEvent::MouseButtonRelease, Qt::LeftButton, {40.9, 130.2},
                    ctrl ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(inState("idle"));
        EXPECT_TRUE(controller->session().selectArea().isNull());
    }
    EXPECT_THAT(confirmed, ElementsAre(false, true));
    EXPECT_TRUE(controller->selection().empty()); // Replaced by what the view found, which is nothing here.

    // Escape drops an open rectangle, and a drag from empty space starts none.
    postMouseAt(QEvent::MouseButtonPress, Qt::LeftButton, {10, 10});
    postMouseAt(QEvent::MouseButtonRelease, Qt::LeftButton, {10, 10});
    release(Qt::Key_Escape);
    EXPECT_TRUE(inState("idle"));
    postMouseAt(QEvent::MouseButtonPress, Qt::LeftButton, {10, 10});
    postMouseAt(QEvent::MouseMove, Qt::NoButton, {20, 20});
    EXPECT_TRUE(inState("idle"));
}

TEST_F(EditFlowTest, TheSelectionFollowsItsElementsWhenOthersAreRemoved) {
    switchTo(Controller::Selection);
    const std::int64_t keptUid = data().lines()[2].uid;
    // Line indices come second and point indices fourth. There is no point 99, and it is dropped
    // without disturbing the others.
    controller->session().applyAreaSelection(false, {1, 3}, {}, {0, 99}, {});
    EXPECT_THAT(selected(cad::PointElement), ElementsAre(0));
    data().removeLine(0);
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(0, 2));
    data().removePoint(0);
    EXPECT_THAT(selected(cad::PointElement), IsEmpty());
    release(Qt::Key_Delete);
    ASSERT_EQ(data().lines().size(), 1);
    EXPECT_EQ(data().lines()[0].uid, keptUid);
    EXPECT_TRUE(controller->selection().empty());
}

TEST_F(EditFlowTest, CopyThenMoveShiftsOnlyTheCopies) {
    switchTo(Controller::Selection);
    const std::vector<drawing::Line> sources{data().lines()[1], data().lines()[3]};
    controller->session().applyAreaSelection(false, {1, 3}, {}, {}, {});
    controller->session().postCopyEvent();
    processEvents();
    ASSERT_EQ(data().lines().size(), 6);
    // The selection passes to the copies at the end of the list, so the move that follows acts on
    // them and not on the sources.
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(4, 5));
    EXPECT_NE(data().lines()[4].uid, sources[0].uid);

    hoverAndClick(cloudPoint(cad::Hover, near(0, 0, 0)), cloudPoint(cad::Click, near(0, 0, 0)));
    ASSERT_TRUE(inState("move target"));
    hoverAndClick(cloudPoint(cad::Hover, near(10, -2.5, 1), kSecondView),
                  cloudPoint(cad::Click, near(10, -2.5, 1), kSecondView));
    EXPECT_TRUE(inState("idle"));
    const Eigen::Vector3d shift(10, -2.5, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(data().lines()[1 + 2 * i].vertices[0].position, sources[std::size_t(i)].vertices[0].position);
        const drawing::Line& copy = data().lines()[4 + i];
        EXPECT_NEAR((vertexOf(data(), copy, 1) - vertexOf(data(), sources[std::size_t(i)], 1) - shift).norm(), 0,
                    kStored);
    }
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(4, 5));
    EXPECT_EQ(controller->session().moveOffset(), Eigen::Vector3d::Zero());
}

TEST_F(EditFlowTest, SelectSimilarTakesOnlyWhatAClickCouldReach) {
    switchTo(Controller::Edit);
    post({circleEvent(cad::Click, 0, near(12.5, -5, 1))});
    controller->session().selectSimilar(true);
    EXPECT_THAT(selected(cad::CircleElement), ElementsAre(0));
    EXPECT_EQ(controller->currentTool(), Controller::Selection);

    switchTo(Controller::Edit);
    post({lineEvent(cad::Click, 0, 0, lineVertex(0, 0))});
    drawing::Layer kerbs = data().layer(2);
    kerbs.visible = false;
    data().setLayer(2, kerbs);
    controller->session().selectSimilar(false);
    EXPECT_THAT(selected(cad::LineElement), ElementsAre(0, 2));
    processEvents();
    release(Qt::Key_Delete);
    EXPECT_EQ(data().lines().size(), 2);
    // Two of four lines are deleted, and the first one left is on the hidden layer, which shows
    // that its lines were spared.
    EXPECT_EQ(data().lines()[0].layerId, 2);
}

TEST_F(EditFlowTest, PickingToolsOnlyHover) {
    switchTo(Controller::VolumeSurface);
    post({cloudPoint(cad::Hover, near(1, 1, 1))});
    EXPECT_EQ(controller->hoveredItem(), nullptr);
    // A cloud point in front of the surface is what the pointer is on.
    post({new cad::CloudPointEvent(cad::eventTypes().cloudPoint.hover, relative(near(1, 1, 1), kFirstView), kFirstView,
                                   0.1f, 0),
          new cad::VolumeSurfaceEvent(cad::eventTypes().volumeSurface.hover, relative(near(1, 1, 0), kFirstView),
                                      kFirstView, 0.6f, 0, 4.0, 6.5)});
    // At depth 0.1 the cloud point lies before the surface at 0.6, so the surface isn't hovered
    // though its event was posted too.
    EXPECT_EQ(controller->hoveredItem(), nullptr);
    SignalLog log(*controller);
    post({new cad::VolumeSurfaceEvent(cad::eventTypes().volumeSurface.hover, relative(near(1, 1, 1), kFirstView),
                                      kFirstView, 0.6f, 0, 4.0, 6.5)});
    EXPECT_NE(controller->hoveredItem(), nullptr);
    ASSERT_NE(dynamic_cast<const InfoData::Volume*>(log.lastInfo.get()), nullptr);

    switchTo(Controller::ColorPick);
    post({cloudPoint(cad::Hover, near(11, 7, 2)), pointEvent(cad::Hover, 0, near(11, 7, 2.5))});
    using HoveredPoint = cad::HoveredItems::Item<drawing::Point, cad::HoveredItems::PointParams>;
    // With a cloud point and a drawn point under the pointer, the drawn one becomes the hovered
    // item.
    EXPECT_NE(dynamic_cast<const HoveredPoint*>(controller->hoveredItem().get()), nullptr);

    switchTo(Controller::PointSnapping);
    // A click, Delete, Escape and the right button all have effects in the editing tools; here the
    // tool, the data and the empty current item have to stay as they are.
    const std::vector<double> contents = contentsOf(data());
    post({pointEvent(cad::Click, 0, near(11, 7, 2))});
    release(Qt::Key_Delete);
    release(Qt::Key_Escape);
    postMouse(QEvent::MouseButtonPress, Qt::RightButton);
    processEvents();
    EXPECT_EQ(controller->currentTool(), Controller::PointSnapping);
    EXPECT_EQ(contentsOf(data()), contents);
    EXPECT_TRUE(controller->isCurrentItemEmpty());
}

} // namespace
} // namespace cadtest

// The working-plane commands and the axes of the tool UCS.
#include "view/cad/tools/flow_fixture.h"

namespace cadtest {
namespace {

using cad::Controller;

// Resetting gives one signal, while replacing the points gives two even for a single point, so
// listeners must bear several refits per call. One point fixes only the position: the normal falls
// back to the z axis.
TEST_F(FlowTest, ResettingAndReplacingThePlaneAnnounceEachRefit) {
    SignalLog log(*controller);
    controller->session().resetPlaneDefinition();
    EXPECT_EQ(log.count("planeDataChanged"), 1);
    EXPECT_EQ(controller->workingPlane().point, Eigen::Vector3d::Zero());
    EXPECT_EQ(controller->workingPlane().normal, Eigen::Vector3d::UnitZ());

    log.clear();
    controller->session().setPlanePoints({Eigen::Vector3d(0, 0, 7)});
    EXPECT_EQ(log.count("planeDataChanged"), 2);
    EXPECT_TRUE(controller->workingPlane().point.isApprox(Eigen::Vector3d(0, 0, 7)));
    EXPECT_TRUE(controller->workingPlane().normal.isApprox(Eigen::Vector3d::UnitZ()));

    // Only while the plane is defined.
    controller->session().removeLastPlanePoint();
    EXPECT_EQ(controller->planePoints().size(), 1u);
    // Removing a point takes effect only while isPlaneChanging() holds, so the definition is
    // started first and its event processed.
    switchTo(Controller::Edit);
    controller->postPlaneDefinitionEvent(true);
    processEvents();
    ASSERT_TRUE(controller->isPlaneChanging());
    controller->session().removeLastPlanePoint();
    EXPECT_TRUE(controller->planePoints().empty());
}

// Without a plane the request is ignored silently and toolUcsAxes() returns fixed fallback axes.
TEST_F(FlowTest, ToolUcsNeedsAPlaneAndTakesItsAxisFromTheLastFixedSegment) {
    SignalLog log(*controller);
    controller->session().setToolUcs(true);
    EXPECT_FALSE(controller->session().isToolUCSEnabled());
    EXPECT_TRUE(log.names.empty());
    auto [t, u] = controller->session().toolUcsAxes(Eigen::Vector3d::Zero());
    EXPECT_EQ(t, Eigen::Vector3d(-1, 0, 0));
    EXPECT_EQ(u, Eigen::Vector3d(0, -1, 0));

    controller->session().setPlanePoints({near(0, 0, 0)});
    switchTo(Controller::DrawLine);
    clickThrough({near(0, 0, 0)});
    log.clear();
    controller->session().setToolUcs(true);
    EXPECT_FALSE(log.has("planeDataChanged")); // One fixed vertex gives no segment.
    controller->session().setToolUcs(false);
    clickThrough({near(10, 0, 0)});
    controller->session().setToolUcs(true);
    EXPECT_TRUE(controller->workingPlane().point.isApprox(near(0, 0, 0)));
    // The axis stands at right angles to the fixed segment within the plane: the segment runs
    // along x and the normal is z, so z cross x gives y. The second axis is z cross y, which is
    // -x.
    EXPECT_TRUE(controller->workingPlane().axis.isApprox(Eigen::Vector3d(0, 1, 0)));
    std::tie(t, u) = controller->session().toolUcsAxes(near(0, 0, 0));
    EXPECT_TRUE(t.isApprox(Eigen::Vector3d(0, 1, 0)));
    EXPECT_TRUE(u.isApprox(Eigen::Vector3d(-1, 0, 0)));
}

TEST_F(FlowTest, MovePromptsAreTranslated) {
    SignalLog log(*controller);
    controller->session().showMovePrompt(true, relative(near(1, 2, 3), kFirstView), kFirstView);
    // The pointer refers to the object that lastInfo holds, which the next prompt replaces. The
    // second text is therefore fetched with a new cast.
    const auto* prompt = dynamic_cast<const InfoData::TextAndLocation*>(log.lastInfo.get());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text, "Select move origin");
    controller->session().showMovePrompt(false, relative(near(1, 2, 3), kFirstView), kFirstView);
    EXPECT_EQ(dynamic_cast<const InfoData::TextAndLocation*>(log.lastInfo.get())->text, "Select move target");
}

} // namespace
} // namespace cadtest

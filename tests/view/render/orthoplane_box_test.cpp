/*
 * Checks the box that sets the plane of an orthophoto: first its geometry alone, then an
 * orthophoto calculated on its plane, then its drawing and handling in the view. Corner 0 is the
 * fixed point of turning and sizing, and boxMatrix() maps x and y in [-1, 1] and z in [0, 1] onto
 * the box, so its last column is the middle of the plane face. Tests that centre this face move
 * the box by the difference to that column, after the angles and sizes are set. The mouse tests
 * compare corners before and after a drag with a shift computed from the camera.
 */
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/flight/site.h"
#include "support/view/orthophoto_marks.h"
#include "support/view/view_fixture.h"
#include "view/camera/conversions.h"
#include "view/render/boxes/orthoplane_box.h"

#include <QSignalSpy>

using namespace support;

namespace {

/// The box as x, y and z in [-1, 1] x [-1, 1] x [0, 1] map it, in corner order.
std::vector<Eigen::Vector3d> unitCornersThrough(const Eigen::Matrix4d& matrix) {
    std::vector<Eigen::Vector3d> corners;
    // The order is that of the box's corners: 0 to 1 is the width, 0 to 5 the height and 0 to 3
    // the depth; 0, 1, 4 and 5 bound the plane face at z = 0.
    for (const auto& [x, y, z] :
         {std::array{-1, -1, 0}, {1, -1, 0}, {1, -1, 1}, {-1, -1, 1}, {1, 1, 0}, {-1, 1, 0}, {-1, 1, 1}, {1, 1, 1}})
        corners.push_back((matrix * Eigen::Vector4d(x, y, z, 1)).head<3>());
    return corners;
}

double distanceToSegment(const Eigen::Vector3d& point, const Eigen::Vector3d& from, const Eigen::Vector3d& to) {
    // Clamped to [0, 1], so that a point beyond an end is measured to that end. The two ends must
    // differ, or the division is by zero.
    const double t = std::clamp((point - from).dot(to - from) / (to - from).squaredNorm(), 0.0, 1.0);
    return (from + t * (to - from) - point).norm();
}

} // namespace

TEST(OrthoplaneBox, TurnsAndSizesAboutItsFirstCornerAndMapsTheUnitBoxOntoItself) {
    QvOrthoplaneBox box;
    box.resetAround({10, 20, 30});
    double yaw, pitch, roll;
    box.angles(yaw, pitch, roll);
    EXPECT_NEAR(std::abs(yaw) + std::abs(pitch) + std::abs(roll), 0, 1e-9);
    // A reset box measures 5 m each way and has its middle at the given point: 20 - 2.5 = 17.5.
    EXPECT_NEAR(box.corners()[0].y(), 17.5, 1e-12);

    // Pitches within two degrees of the vertical and angles near 180 are where turning a rotation
    // back into angles is most delicate.
    for (const auto& [y, p, r] : {std::array{30.0, -60.0, 10.0}, {-150.0, 88.5, -170.0}, {179.0, -88.9, 45.0}}) {
        box.setAngles(y, p, r);
        box.angles(yaw, pitch, roll);
        EXPECT_NEAR(yaw, y, 1e-6);
        EXPECT_NEAR(pitch, p, 1e-6);
        EXPECT_NEAR(roll, r, 1e-6);
    }
    const Eigen::Vector3d first = box.position();
    box.setSizes(14, 6, 40);
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(14, 6, 40), 1e-12));
    EXPECT_TRUE(box.position().isApprox(first, 1e-12));

    QSignalSpy changes(&box, &QvOrthoplaneBox::changed);
    // A size of zero is refused as a whole: there is no signal, and the corners read next are
    // still those of 14 x 6 x 40.
    box.setSizes(14, 0, 40);
    EXPECT_EQ(changes.size(), 0);
    const auto corners = box.corners();
    const auto mapped = unitCornersThrough(box.boxMatrix());
    // The box still has the last of the angles above, so the matrix is checked on a turned box.
    for (std::size_t corner = 0; corner < 8; ++corner)
        EXPECT_LT((mapped[corner] - corners[corner]).norm(), 1e-6) << "corner " << corner;

    box.flip();
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(14, 6, 40), 1e-12));
    box.flip();
    // Flipping twice gives back the very same corners, without rounding.
    for (std::size_t corner = 0; corner < 8; ++corner)
        EXPECT_EQ(box.corners()[corner], corners[corner]);
}

TEST(OrthoplaneBox, ASlopingDefinitionLineHasBothEndsOnTheBox) {
    QvOrthoplaneBox box;
    const Eigen::Vector3d start(100, 200, 10);
    // 4 m across the ground, as 2.4 and 3.2, and 3 m up. The width is the horizontal length, the
    // height the rise and the depth a tenth of the width, hence (4, 3, 0.4).
    const Eigen::Vector3d end = start + Eigen::Vector3d(4 * 0.6, 4 * 0.8, 3);
    box.fitToDefinitionLine(start, end);
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(4, 3, 0.4), 1e-12));
    const auto& c = box.corners();
    // Along the middle of the box's depth, from the low edge of one side to the high edge of the other.
    EXPECT_LT(distanceToSegment(start, c[0], c[3]), 1e-9);
    EXPECT_LT(distanceToSegment(end, c[4], c[7]), 1e-9);

    // A level line has no rise, and the height of 0 is kept here, though setSizes refuses it.
    box.fitToDefinitionLine(start, start + Eigen::Vector3d(5, 0, 0));
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(5, 0, 0.5), 1e-12));
}

class OrthoplaneOfTheSite : public ViewFixture {};

TEST_F(OrthoplaneOfTheSite, AnOrthophotoOnATiltedPlanePlacesThePaintedMarks) {
    const MorvaneMesh::Ptr mesh = siteSquare();
    QvOrthoplaneBox box;
    box.resetAround(kSite);
    box.setAngles(30, -70, 10);
    box.setSizes(18, 18, 40);
    const Eigen::Vector3d planeCentre = kSite + Eigen::Vector3d(0, 0, 12);
    // Moves the middle of the plane face to planeCentre. It comes after the angles and sizes,
    // because these hold corner 0 and would shift the middle again.
    box.setPosition(box.position() + planeCentre - box.boxMatrix().col(3).head<3>());
    const Eigen::Matrix4d frame = box.boxMatrix();

    constexpr double kPixel = 0.05;
    MeshTrueOrthophotoCalculation calculation(*mesh);
    calculation.setPixelSize(kPixel);
    // The pixel size and the frame are set before the surface is created, and run() works on that
    // surface.
    calculation.setFrame(frame);
    ASSERT_TRUE(calculation.createSurface());
    const MorvaneDOF::Ptr orthophoto = calculation.run();
    ASSERT_TRUE(orthophoto);
    const QImage image = DofManipulation::toImage(*orthophoto).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), TrueOrthophotoCalculation::imageSize(frame, kPixel));

    const MarkPlacement placement = placementOfMarks(image, frame, kPixel);
    // Fewer than three marks found would say little about the placement; the worst error goes into
    // the test report.
    EXPECT_GE(placement.checked, 3);
    RecordProperty("worstMarkError", std::to_string(placement.worst));
}

TEST_F(OrthoplaneOfTheSite, TheViewShowsTheBoxOnlyWhileItIsOn) {
    project->addMesh(siteSquare());
    view->renderMeshes(true);
    show(*view);
    lookFrom(40);
    const Eigen::Vector3d planeCentre(2.3, 1.7, 3);
    // Until the texture has come, the square is white.
    ASSERT_TRUE(waitUntil([&] { return colorAt(planeCentre) != qRgb(255, 255, 255); }));
    const QRgb ground = colorAt(planeCentre);
    view->toggleOrthoplaneBox(true);
    QvOrthoplaneBox& box = *view->orthoplaneBox();
    box.setAngles(30, -20, 0);
    box.setSizes(12, 6, 4);
    box.setPosition(box.position() + kSite + planeCentre - box.boxMatrix().col(3).head<3>());
    CameraRig& rig = view->rig();
    const Eigen::Vector3d eye = kSite + Eigen::Vector3d(-14, -22, 16);
    const Eigen::Vector3d ahead = (kSite - eye).normalized();
    const Eigen::Vector3d right = ahead.cross(Eigen::Vector3d::UnitZ()).normalized();
    Eigen::Matrix3d orientation;
    orientation << right, right.cross(ahead), -ahead;
    // The view from above is kept, because colours can only be compared at the same place on the
    // screen.
    const CameraState overhead = view->camera().state();
    rig.setPose(rig.poseFromWorld({eye, orientation}));
    screenshot(*view, "orthoplane_box_site");
    rig.place(overhead.pose, overhead.worldMatrix);
    // The box's plane passes through planeCentre, so it covers the ground seen there before.
    EXPECT_NE(colorAt(planeCentre), ground);
    view->toggleOrthoplaneBox(false);
    EXPECT_THAT(colorAt(planeCentre), IsColor(ground, 2));
}

namespace {

/// Looks at the site from the south-west and above.
void lookObliquely(QvRenderArea& view) {
    CameraRig& rig = view.rig();
    const Eigen::Vector3d eye = kSite + Eigen::Vector3d(-14, -22, 16);
    const Eigen::Vector3d ahead = (kSite - eye).normalized();
    // `ahead` is not vertical, so its product with the z axis gives a level right axis; up and
    // backward complete the rotation.
    const Eigen::Vector3d right = ahead.cross(Eigen::Vector3d::UnitZ()).normalized();
    Eigen::Matrix3d orientation;
    orientation << right, right.cross(ahead), -ahead;
    rig.setPose(rig.poseFromWorld({eye, orientation}));
}

/// The shift of a face that a drag of `pixels` gives, from the camera's axes and distance.
Eigen::Vector3d expectedFaceShift(const QvRenderAreaCamera& camera, const QPointF& pixels,
                                  const Eigen::Vector3d& inward, double fineness) {
    const QMatrix4x4& pose = camera.pose();
    const auto axis = [&](int column) { return toEigen(pose.column(column).toVector3D().normalized()); };
    // The shift grows with the length of the pose's translation. At 30 m, reach is 0.105 and a
    // pixel moves 0.3 * 0.105 = 0.0315 m, so 10 pixels give 0.315 m before the projection.
    const double reach = 0.5 * 0.007 * pose.column(3).toVector3D().length();
    // Screen y grows downwards, so the upward part is subtracted.
    const Eigen::Vector3d motion = fineness * 0.3 * reach * (pixels.x() * axis(0) - pixels.y() * axis(1));
    // Only the part along the face's normal counts; `inward` must have unit length.
    return inward.dot(motion) * inward;
}

} // namespace

TEST_F(OrthoplaneOfTheSite, TheRightButtonMovesAFaceOrTheBoxByTheDragAndTurnsItByAnEdge) {
    project->addMesh(siteSquare());
    view->renderMeshes(true);
    lookFrom(40);
    view->toggleOrthoplaneBox(true);
    QvOrthoplaneBox& box = *view->orthoplaneBox();
    box.resetAround(kSite + Eigen::Vector3d(0, 0, 3));
    box.setSizes(8, 6, 4);
    lookObliquely(*view);
    // Made after the box is set up, so that it counts the changes by dragging alone.
    QSignalSpy changes(&box, &QvOrthoplaneBox::changed);

    // The plane face looks to the south, towards the camera.
    constexpr int kPlane = 4;
    const auto faceCentre = [&](int face) { return box.shape().faceCenter(face) - kSite; };
    const QPointF grip = placeOf(faceCentre(kPlane));
    moveMouse(*view, grip);
    EXPECT_EQ(box.highlightedElement(), (BoxElement{BoxElement::Face, kPlane}));
    saveScreenshot(view->capture(), "orthoplane_box_hovered_face");

    const Eigen::Vector3d inward = box.shape().facePlane(kPlane).normal();
    // Once plainly and once with Shift, which makes the motion ten times finer.
    for (const auto& [pixels, modifiers, fineness] :
         {std::tuple{QPointF(40, -24), Qt::KeyboardModifiers(), 1.0}, {QPointF(-30, 16), Qt::ShiftModifier, 0.1}}) {
        const auto before = box.corners();
        const Eigen::Vector3d expected = expectedFaceShift(view->camera(), pixels, inward, fineness);
        // The tolerances below are relative to this shift, and a drag along the face would make it
        // vanish.
        ASSERT_GT(expected.norm(), 0.01);
        // Taken anew in each pass, because the first drag has moved the face from under the old
        // place.
        const QPointF from = placeOf(faceCentre(kPlane));
        drag(*view, from, from + pixels, Qt::RightButton, modifiers);
        for (const int corner : OrientedBox::kFaces[kPlane].corners)
            EXPECT_LT((box.corners()[corner] - before[corner] - expected).norm(), 1e-6 * expected.norm())
                << "corner " << corner;
        // Face 2 lies opposite: its corners stay exactly where they were, so the box changes its
        // depth and does not slide.
        for (const int corner : OrientedBox::kFaces[2].corners)
            EXPECT_EQ(box.corners()[corner], before[corner]);
    }

    // With Ctrl the whole box slides.
    const auto before = box.corners();
    const QPointF from = placeOf(faceCentre(kPlane));
    const QPointF pixels(-20, 30);
    // `inward` still holds, since the drags so far have moved the face without turning it.
    const Eigen::Vector3d expected = expectedFaceShift(view->camera(), pixels, inward, 1);
    drag(*view, from, from + pixels, Qt::RightButton, Qt::ControlModifier);
    for (std::size_t corner = 0; corner < 8; ++corner)
        EXPECT_LT((box.corners()[corner] - before[corner] - expected).norm(), 1e-6 * expected.norm());

    // A drag on the upper edge of the plane face turns the box about an axis along that edge, through c0.
    const double heightBefore = box.sizes().y();
    const Eigen::Vector3d edgeMiddle = (box.corners()[5] + box.corners()[4]) / 2 - kSite;
    moveMouse(*view, placeOf(edgeMiddle));
    ASSERT_EQ(box.highlightedElement(), (BoxElement{BoxElement::Edge, 1}));
    // Light orange under a white sheen.
    EXPECT_TRUE(waitUntil([&] { return qBlue(colorAt(edgeMiddle)) > 150; }));
    saveScreenshot(view->capture(), "orthoplane_box_hovered_edge");
    const Eigen::Vector3d axis = box.shape().edgeDirection(1);
    // The width edge is parallel to the axis, so the turn must leave it unchanged as a vector, not
    // only in length.
    const Eigen::Vector3d widthBefore = box.corners()[1] - box.corners()[0];
    drag(*view, placeOf(edgeMiddle), placeOf(edgeMiddle) + QPointF(0, 30), Qt::RightButton);
    EXPECT_NEAR(box.sizes().y(), heightBefore, 1e-9);
    EXPECT_LT((box.corners()[1] - box.corners()[0] - widthBefore).norm(), 1e-9);
    // before[5] + expected is where the slide with Ctrl left this corner; the turn has to carry it
    // away from there.
    EXPECT_GT((box.corners()[5] - before[5] - expected).norm(), 0.1);
    EXPECT_LT(std::abs((box.corners()[5] - box.corners()[0]).normalized().dot(axis)), 1e-9);
    // The box reports changes while it is being dragged, not just at the end of each of the four
    // drags.
    EXPECT_GT(changes.size(), 10);
}

TEST_F(OrthoplaneOfTheSite, TheDefinitionLineFollowsTheHoveredPointsUntilTheSecondClick) {
    view->toggleOrthoplaneBox(true);
    QvOrthoplaneBox& box = *view->orthoplaneBox();
    const auto before = box.corners();
    QSignalSpy confirmed(&box, &QvOrthoplaneBox::definitionLineConfirmed);

    // Unconfirmed, the box gets its shape back.
    box.onToolSwitched(QvOrthoplaneBox::kDefinitionLineTool);
    box.onHoveredPoint(kSite);
    // Before the first click a hovered point shows a box of the reset size around it.
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(5, 5, 5)));
    EXPECT_NE(box.corners(), before);
    box.onToolSwitched(0);
    // Leaving the tool without a second click restores the corners exactly.
    EXPECT_EQ(box.corners(), before);

    box.onToolSwitched(QvOrthoplaneBox::kDefinitionLineTool);
    const Eigen::Vector3d start = kSite + Eigen::Vector3d(1, 2, 0);
    box.onHoveredPoint(start);
    // A left drag is no click.
    drag(*view, {100, 100}, {200, 150});
    // The start is named again because the drag may have moved the hovered point. A click takes
    // the point hovered last, so the pixel clicked does not matter.
    box.onHoveredPoint(start);
    click(*view, QPointF(120, 120));
    box.onHoveredPoint(start + Eigen::Vector3d(3, 4, 2));
    // From the start, 3 and 4 m across make a width of 5, the rise is 2 and the depth a tenth of
    // 5.
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(5, 2, 0.5), 1e-9)) << box.sizes().transpose();
    EXPECT_EQ(confirmed.size(), 0);
    click(*view, QPointF(120, 120));
    EXPECT_EQ(confirmed.size(), 1);
    EXPECT_FALSE(box.isDefiningLine());
    // The same switch as above, but the line is confirmed now and the shape stays.
    box.onToolSwitched(0);
    EXPECT_TRUE(box.sizes().isApprox(Eigen::Vector3d(5, 2, 0.5), 1e-9));
}

TEST_F(OrthoplaneOfTheSite, InOrthoModeTheFaceUnderTheCursorIsPickedWhereTheCursorIs) {
    project->addMesh(siteSquare());
    view->renderMeshes(true);
    lookFrom(40);
    view->toggleOrthoplaneBox(true);
    QvOrthoplaneBox& box = *view->orthoplaneBox();
    // Away from the site's middle, so that a ray through the middle of the screen would not do for
    // the one under the cursor.
    box.resetAround(kSite + Eigen::Vector3d(6, 4, 3));
    lookObliquely(*view);
    clickButton(*view, "Ortho mode");
    processEvents();
    ASSERT_TRUE(view->camera().isOrthographic());
    const auto hoveredAt = [&](const Eigen::Vector3d& offset) {
        moveMouse(*view, placeOf(offset));
        return box.highlightedElement();
    };
    EXPECT_EQ(hoveredAt(box.shape().faceCenter(4) - kSite), (BoxElement{BoxElement::Face, 4}));
    // Beside the box, though the screen's centre may be on it.
    EXPECT_FALSE(hoveredAt({-15, -15, 0}).isValid());
    EXPECT_EQ(hoveredAt(box.shape().faceCenter(5) - kSite), (BoxElement{BoxElement::Face, 5}));
}

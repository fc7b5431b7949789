/*
 * Compares the camera and the tools built on it with slower, independent calculations in double: a
 * direct projection formula, bisection for cut segments and a test of every point for polygon
 * selection. The fixture keeps the true pose beside the rig, and lookFrom() changes both together,
 * so a test must not move the rig alone and then ask truePlace(). Each fixture test runs in
 * perspective and in orthographic projection. The plain tests after it cover framing, the clip
 * box, the depth buffer, the plan extent and the measured angles.
 */
#include "project/project.h"
#include "support/shapes/shapes.h"
#include "view/camera/box_handling.h"
#include "view/camera/camera_animators.h"
#include "view/camera/camera_rig.h"
#include "view/camera/conversions.h"
#include "view/camera/measurement.h"
#include "view/camera/plan_extent.h"
#include "view/camera/polygon_selection.h"

#include <QSignalSpy>
#include <QtMath>
#include <gtest/gtest.h>

using namespace RenderUtility;

namespace {

// Near 5100000 neighbouring floats lie 0.5 apart, so code that put such coordinates into a float
// matrix would miss the tolerances below by far.
const Eigen::Vector3d kSite(500000, 5100000, 300);

/// An 800 x 600 view, and the textbook formulas for it in double.
class ViewCamera : public testing::TestWithParam<bool> {
protected:
    ViewCamera() {
        rig.resize({800, 600});
        // The box is centred on kSite, which the tests take as the origin of the camera's local
        // coordinates.
        rig.frame({kSite.array() - 60, kSite.array() + 60});
        // A scale of 0.125 units per pixel is the 8 pixels per unit that truePlace() uses.
        rig.setLens({.orthographic = GetParam(), .farPlane = 2000, .orthoScale = 0.125});
        lookFrom(Eigen::Matrix3d::Identity(), 100);
    }

    // The camera looks along its negative z axis, so moving it along its positive z axis by the
    // distance keeps kSite in the middle of the view. The random pan goes in first and the pose is
    // converted from world coordinates afterwards; no result may depend on that pan.
    void lookFrom(const Eigen::Matrix3d& orientation, double distance) {
        pose = {kSite + distance * orientation.col(2), orientation};
        QMatrix4x4 panned;
        panned.translate(toQVector(dice.vector(20)));
        rig.place({}, panned);
        rig.setPose(rig.poseFromWorld(pose));
    }

    void lookFromAnywhere(double distance) {
        lookFrom(Eigen::AngleAxisd(dice.between(0, 6), dice.vector(1).normalized()).matrix(), distance);
    }

    /// Window x and y, and the distance in front of the camera.
    Eigen::Vector3d truePlace(const Eigen::Vector3d& local) const {
        // The transpose undoes the rotation. What lies in front has a negative z here, hence the
        // sign in the distance.
        const Eigen::Vector3d seen = pose.orientation.transpose() * (kSite + local - pose.position);
        // Half the height is 300 pixels and half the opening angle 22.5 degrees, which gives about
        // 724 pixels for one unit at distance 1, or 7.24 at distance 100.
        const double scale = GetParam() ? 8 : 300 / std::tan(qDegreesToRadians(22.5)) / -seen.z();
        return {400 + scale * seen.x(), 300 - scale * seen.y(), -seen.z()};
    }

    /// In pixels or units; negative outside the view.
    double marginInView(const Eigen::Vector3d& local) const {
        const Eigen::Vector3d place = truePlace(local);
        // The smallest distance to the four sides and the near limit decides. The far plane is
        // left out, because the tests stay well within its 2000 units.
        return std::min({place.x(), 800 - place.x(), place.y(), 600 - place.y(), place.z() - (GetParam() ? 0 : 0.01)});
    }

    /// Clips to a turned cube of 50 units, and returns how deep in it a point lies.
    auto clip() {
        rig.clipBox().setFromMinMax(Eigen::Vector3d::Constant(-25), Eigen::Vector3d::Constant(25));
        rig.clipBox().rotateAboutAxis({0, 0, 1}, 30);
        rig.clipBox().setClipping(true);
        // Turns the point back by the 30 degrees of the box and measures its largest coordinate:
        // (0, 0, 20) lies 5 deep, and a point outside gives a negative number.
        return [](const Eigen::Vector3d& local) {
            return 25 - (Eigen::AngleAxisd(-M_PI / 6, Eigen::Vector3d::UnitZ()) * local).cwiseAbs().maxCoeff();
        };
    }

    support::Dice dice;
    CameraRig rig;
    // Refers into the rig, which must therefore be declared before it.
    const QvRenderAreaCamera& camera = rig.camera();
    WorldPose pose;
};

INSTANTIATE_TEST_SUITE_P(BothProjections, ViewCamera, testing::Bool());

TEST_P(ViewCamera, ProjectsAndUnprojectsAtMapCoordinates) {
    for (int round = 0; round < 200; ++round) {
        lookFromAnywhere(100);
        const Eigen::Vector3d local = dice.vector(18);
        const Eigen::Vector3d truth = truePlace(local);
        const QPointF place = camera.project(kSite + local).value();
        EXPECT_LT(QLineF(place, {truth.x(), truth.y()}).length(), 0.05);
        EXPECT_NEAR(camera.viewSpaceDepth(toQVector(local)), -truth.z(), 1e-3);

        const auto ray = camera.ray(place);
        // Any point along the ray must fall on the same pixel, so just x and y are compared; 150
        // units is merely some distance along it.
        EXPECT_LT((truePlace(toEigen(ray.origin + 150 * ray.direction)) - truth).head<2>().norm(), 0.1);
        EXPECT_LT((rig.worldPoseOf(camera.state()).position - pose.position).norm(), 1e-4);
        // The third column points backwards, so this place is behind the camera and must give no
        // pixel.
        EXPECT_FALSE(camera.project(pose.position + pose.orientation.col(2)));
    }
}

TEST_P(ViewCamera, AViewThatLosesRoomOnOneSideKeepsEveryPointWhereItWasAndAFlightCentresIt) {
    // 220 px lost on the right: the middle moves 110 px to the left, and the axis as far to the right of it.
    for (int round = 0; round < 50; ++round) {
        rig.resize({800, 600});
        lookFromAnywhere(100);
        std::vector<std::pair<Eigen::Vector3d, QPointF>> seen;
        // Keeps points left of x = 570, as the view is about to shrink to 580 pixels and they must
        // remain visible with some room to spare.
        while (seen.size() < 20)
            if (const Eigen::Vector3d local = dice.vector(18); marginInView(local) > 0 && truePlace(local).x() < 570)
                seen.emplace_back(local, camera.project(kSite + local).value());
        // An assertion that fails in here leaves the lambda, not the test, so the text tells which
        // of the two steps went wrong.
        const auto stayed = [&](const char* when) {
            for (const auto& [local, place] : seen) {
                const std::optional<QPointF> now = camera.project(kSite + local);
                ASSERT_TRUE(now) << when;
                EXPECT_LT(QLineF(*now, place).length(), 0.05) << when;
                const auto ray = camera.ray(place);
                // Removing the part along the ray leaves the point's distance from it, which must
                // be almost zero.
                const QVector3D along = toQVector(local) - ray.origin;
                EXPECT_LT((along - QVector3D::dotProduct(along, ray.direction) * ray.direction).length(), 1e-3) << when;
            }
        };
        // The new middle is 290, and 290 + 110 puts the axis back at 400, where it was. The shift
        // of -110 later adds up with this one to 0.
        rig.resize({580, 600}, 110);
        EXPECT_EQ(rig.lens().axisShift, 110);
        stayed("narrowed");
        rig.resize({800, 600}, -110);
        EXPECT_EQ(rig.lens().axisShift, 0);
        stayed("widened again");
    }

    // A flight ends with its target in the middle of the view.
    rig.resize({580, 600}, 110);
    // The target is taken before the flight, while the axis is still shifted. Start and end are
    // the same pose, so the move has nothing to do but bring the axis back to the middle, (290,
    // 300).
    const QVector3D ahead = rig.eye() + 50 * camera.viewDirection();
    CameraLinearMove(rig, rig.pose(), rig.pose()).update(1);
    EXPECT_EQ(rig.lens().axisShift, 0);
    EXPECT_LT(QLineF(camera.projectLocal(rig.worldMatrix().inverted().map(ahead), true).value(), {290, 300}).length(),
              0.05);
}

TEST_P(ViewCamera, SignalsOnlyARealChange) {
    QSignalSpy changed(&camera, &QvRenderAreaCamera::changed);
    // Setting an equal pose must not signal, or listeners would work for nothing.
    rig.setPose(rig.pose());
    EXPECT_TRUE(changed.isEmpty());
    rig.zoom(true);
    EXPECT_EQ(changed.size(), 1);
}

TEST_P(ViewCamera, RaySamplesCoverThePixelsAroundTheRay) {
    // This test keeps the straight-down view from the constructor, where the world's x axis runs
    // along the window's.
    const auto samples = camera.raySamples({500, 200}, -50, -120, 3);
    ASSERT_GT(samples.size(), 10);
    EXPECT_NEAR(camera.viewSpaceDepth(samples.front().center), -50, 1e-3);
    EXPECT_NEAR(camera.viewSpaceDepth(samples.back().center), -120, samples.back().size);
    for (std::size_t index = 1; index < samples.size(); ++index) {
        const auto& [center, size] = samples[index];
        EXPECT_LT((truePlace(toEigen(center)).head<2>() - Eigen::Vector2d(500, 200)).norm(), 0.01);
        // One sample size spans 7 pixels, from 500 to 507: the pixel itself and 3 on either side.
        EXPECT_NEAR(truePlace(toEigen(center + QVector3D(size, 0, 0))).x(), 507, 0.1);
        // Neighbours are at most half a size apart, so they overlap and leave no gap along the
        // ray.
        EXPECT_LE(center.distanceToPoint(samples[index - 1].center), size / 2 + 1e-4);
    }
}

TEST_P(ViewCamera, SegmentsAreCutWhereBisectionCutsThem) {
    const auto marginInBox = clip();
    std::set<std::pair<bool, bool>> flagsSeen;
    for (int round = 0; round < 500; ++round) {
        lookFromAnywhere(45);
        // The trip through QVector3D rounds to float, so the reference works on exactly the points
        // that the camera is given.
        const Eigen::Vector3d a = toEigen(toQVector(dice.vector(40)));
        const Eigen::Vector3d b = toEigen(toQVector(dice.vector(40)));
        const auto isSeen = [&](double t) {
            return std::min(marginInView(a + t * (b - a)), marginInBox(a + t * (b - a))) > 0;
        };
        // The view and the box are both convex, so a segment seen at its middle is seen in one
        // unbroken piece around it. That is what makes the bisection valid.
        if (!isSeen(0.5))
            continue;
        const auto lastSeenTowards = [&](double end) {
            double seen = 0.5;
            // Towards 1 the steps are 0.25, 0.125 and so on, each taken if the place it leads to
            // is still seen. The sum closes in on the cut, or on the end itself if nothing cuts
            // it.
            for (double step = (end - seen) / 2; std::abs(step) > 1e-9; step /= 2)
                seen += isSeen(seen + step) ? step : 0;
            return truePlace(a + seen * (b - a));
        };
        const auto segment = projectSegmentToWindow(toQVector(a), toQVector(b), camera.worldViewProjection(),
                                                    camera.viewport(), rig.clipBox().boxTransform(), true);
        ASSERT_TRUE(segment);
        EXPECT_LT((Eigen::Vector2d(segment->line.x1(), segment->line.y1()) - lastSeenTowards(0).head<2>()).norm(),
                  0.02);
        EXPECT_LT((Eigen::Vector2d(segment->line.x2(), segment->line.y2()) - lastSeenTowards(1).head<2>()).norm(),
                  0.02);
        EXPECT_EQ(segment->aKept, isSeen(0));
        EXPECT_EQ(segment->bKept, isSeen(1));
        flagsSeen.emplace(segment->aKept, segment->bKept);
    }
    // All four combinations of kept and cut ends must have come up, otherwise the random rounds
    // would have proved too little.
    EXPECT_EQ(flagsSeen.size(), 4);
    // This segment passes the origin at a distance of about 42, while the turned box reaches about
    // 31 in that direction. It is missed with the box and found without it.
    EXPECT_FALSE(camera.projectSegment({60, 0, 0}, {0, 60, 0}, true));
    EXPECT_TRUE(camera.projectSegment({60, 0, 0}, {0, 60, 0}, false));

    // The ray starts at z = 3 inside the box, yet both ends lie on its faces: it is cut as a line
    // running both ways, with a ahead and b behind.
    const auto line = camera.clipRay({{1, 2, 3}, {0, 0, 1}});
    EXPECT_NEAR(line.value().a.z(), 25, 1e-4);
    EXPECT_NEAR(line.value().b.z(), -25, 1e-4);
}

TEST_P(ViewCamera, APolygonSelectsWhatBruteForceSelects) {
    MorvanePointCloud cloud;
    // The cloud has an origin away from the camera's centre, so the selection must convert between
    // the two. The points are stored with the shift taken off, which leaves them around kSite.
    const Eigen::Vector3d shift(300, -200, 10);
    cloud.setOrigin(kSite + shift);
    cloud.storedPoints().resize(100'001);
    for (PointXYZRGBL& point : cloud.storedPoints()) {
        point.setPosition((dice.vector(40) - shift).cast<float>());
        point.setClassCode(dice.between(0, 3));
    }
    cloud.resetHistory();
    cloud.rebuildPointClasses();
    // Points of a hidden class must not be selected, which the reference repeats with its test for
    // class 1.
    cloud.setPointClassInfo(1, {.visible = false});

    // The first outline is concave and reaches beyond the view on several sides. The second
    // crosses itself, so the odd-even rule decides what is inside.
    const QPolygon concave({{-50, 100}, {900, -40}, {400, 300}, {700, 650}, {100, 500}, {100, 300}, {50, 300}});
    const QPolygon crossing({{100, 100}, {700, 500}, {700, 100}, {100, 500}, {400, 501}, {402, 20}});
    // The first round runs without a clip box, so every point passes. The end of that round turns
    // clipping on and puts the real measure in place for the second.
    std::function<double(const Eigen::Vector3d&)> marginInBox = [](const auto&) { return 1; };
    for (const QPolygon& polygon : {concave, crossing}) {
        lookFromAnywhere(20);
        const std::vector<std::size_t> selected = selectPointsInPolygon(cloud, camera, polygon);
        const QPolygonF outline(polygon);
        int differences = 0;
        for (std::size_t index = 0; index < cloud.size(); ++index) {
            const Eigen::Vector3d local = cloud.worldPosition(index) - kSite;
            const Eigen::Vector3d place = truePlace(local);
            // The reference leaves out the last half pixel at the right and bottom borders.
            const bool inside = cloud.pointClass(index) != 1 && marginInView(local) > 0 && marginInBox(local) > 0 &&
                                place.x() < 799.5 && place.y() < 599.5 &&
                                outline.containsPoint({place.x(), place.y()}, Qt::OddEvenFill);
            // The binary search relies on the selection being in ascending order, so this checks
            // the order as well.
            differences += inside != std::ranges::binary_search(selected, index);
        }
        // Without a good number of hits, two empty results would also agree.
        EXPECT_GT(selected.size(), 1000);
        EXPECT_LE(differences, 1); // The camera's matrices are floats.
        marginInBox = clip();
    }
    EXPECT_TRUE(selectPointsInPolygon(cloud, camera, {}).empty());
    // A view without any area has no pixels to compare with, and the selection must come out
    // empty.
    rig.resize({0, 0});
    EXPECT_TRUE(selectPointsInPolygon(cloud, camera, concave).empty());
}

TEST_P(ViewCamera, TheSeenElementsOfABoxArePicked) {
    // This orientation puts the camera on the side of positive x, negative y and positive z, which
    // decides the faces, edges and corners that it can see.
    lookFrom(
        (Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitZ()) * Eigen::AngleAxisd(1, Eigen::Vector3d::UnitX())).matrix(),
        100);
    const OrientedBox box(Eigen::AlignedBox3d(Eigen::Vector3d(-20, -15, -10), Eigen::Vector3d(20, 15, 10)));
    const auto at = [&](const Eigen::Vector3d& local) { return camera.projectLocal(toQVector(local)).value(); };

    for (const int face : {1, 4, 5})
        EXPECT_EQ(pickEdgeOrFace(box, camera, at(box.faceCenter(face))), (BoxElement{BoxElement::Face, face}));
    // Two pixels beside the edge it still wins over the face; four pixels away it is no longer
    // picked. A corner reaches further, as (3, 3) is about 4.2 pixels off.
    EXPECT_EQ(pickEdgeOrFace(box, camera, at({20, -15, 0}) + QPointF(2, 0)), (BoxElement{BoxElement::Edge, 9}));
    EXPECT_FALSE(pickEdge(box, camera, at({20, -15, 0}) + QPointF(4, 0)).isValid());
    // This edge is on the far side, hidden by the box itself, so pointing exactly at it must pick
    // nothing. The same goes for corner 3.
    EXPECT_FALSE(pickEdge(box, camera, at({-20, 15, 0})).isValid());
    EXPECT_EQ(pickCorner(box, camera, at(box.corners[4]) + QPointF(3, 3)), (BoxElement{BoxElement::Corner, 4}));
    EXPECT_FALSE(pickCorner(box, camera, at(box.corners[3])).isValid());
    EXPECT_FALSE(pickEdgeOrFace(box, camera, {5, 5}).isValid());

    // Top and bottom coincide in a box without height; the face that looks towards the camera must
    // be the one picked.
    const OrientedBox flat(Eigen::AlignedBox3d(Eigen::Vector3d(-20, -15, 0), Eigen::Vector3d(20, 15, 0)));
    EXPECT_EQ(pickFace(flat, camera, at({5, 5, 0})), (BoxElement{BoxElement::Face, 5}));
}

/// What Reset view makes of a site: it fills much of the view in either projection, small or large, and the wheel
/// still brings it closer.
TEST(CameraFraming, AFramedSiteFillsTheViewInEitherProjectionAndZoomsIn) {
    for (const bool orthographic : {false, true})
        for (const double size : {4.0, 400.0}) {
            SCOPED_TRACE(testing::Message() << (orthographic ? "orthographic, " : "perspective, ") << size << " m");
            CameraRig rig;
            rig.resize({800, 600});
            rig.setLens({.orthographic = orthographic});
            const Eigen::Vector3d half(size / 2, size / 2, size / 20);
            const Eigen::AlignedBox3d site(kSite - half, kSite + half);
            rig.setPose(rig.frame(site));
            const auto seen = [&] {
                QRectF extent;
                for (int corner = 0; corner < 8; ++corner) {
                    const Eigen::Vector3d local =
                        site.corner(Eigen::AlignedBox3d::CornerType(corner)) - rig.worldCenter();
                    const QPointF place = rig.camera().screenMatrix().map(toQVector(local)).toPointF();
                    // QRectF leaves a null rectangle out of a union, so each corner gets a tiny
                    // size to be counted.
                    extent |= QRectF(place, QSizeF(1e-9, 1e-9));
                }
                return extent;
            };
            const QRectF framed = seen();
            // The site must take between 240 and 1200 of the 600 pixels of height: large enough to
            // see, though it may run over the borders.
            EXPECT_GT(framed.height(), 0.4 * 600) << framed.width() << " x " << framed.height() << " px";
            EXPECT_LT(framed.height(), 2 * 600);
            rig.zoom(true);
            EXPECT_GT(seen().height(), 1.1 * framed.height());
        }
}

TEST(ClipBox, NeverBecomesFlatOrTurnsInsideOut) {
    ClipBox box;
    // The box has no height, so it is widened to 1 around z = 2. The check below shows this: z = 2
    // maps to 0.5, while x = 5 of 10 gives 0.5 and y = 5 of 20 gives 0.25.
    box.setFromMinMax({0, 0, 2}, {10, 20, 2});
    // An empty Eigen box has its minimum above its maximum. Such input must leave the box as it
    // was.
    box.setFromMinMax(Eigen::AlignedBox3d().min(), Eigen::AlignedBox3d().max());
    EXPECT_TRUE(box.boxTransform().isIdentity());
    box.show(true);
    box.show(false);
    EXPECT_TRUE(
        mapPoint(box.clipTransform(kSite), kSite + Eigen::Vector3d(5, 5, 2)).isApprox(Eigen::Vector3d(0.5, 0.25, 0.5)));

    // The push of 30 would carry the face past the opposite one, as the box is 10 wide. It stops
    // where a width of 1 is left.
    box.moveFace(1, {-30, 0, 0});
    EXPECT_EQ(box.shape().bounds().sizes(), Eigen::Vector3d(1, 20, 1));
    EXPECT_TRUE(isInsideClipBox(box.boxTransform(), {0, 0, 2}));
    EXPECT_FALSE(isInsideClipBox(box.boxTransform(), {1, 0, 2}));
    // Half a turn leaves the sides parallel to the axes, but the box still counts as turned.
    box.rotateAboutEdge(8, 180);
    EXPECT_FALSE(box.isAxisAligned());
}

TEST(DepthBuffer, CountsRowsFromTheBottomAndInDevicePixels) {
    DepthBuffer depths;
    // The size is in device pixels, two for each pixel of the widget, so the positions asked for
    // below run over 10 x 5.
    depths.reset({20, 10}, 2);
    EXPECT_FALSE(depths.closestTo({1, 1}));
    // Row 9 from the bottom is the top row, so this is the device pixel (2, 0) from the top. The
    // next one is (18, 8).
    depths.data()[9 * 20 + 2] = 0.75f;
    depths.data()[1 * 20 + 18] = 0.25f;
    // A position outside the widget is allowed and still finds the nearest pixel that has a depth.
    EXPECT_EQ(depths.closestTo({-40, 1}), 0.75f);
    EXPECT_EQ(depths.closestTo({7, 4}), 0.25f);
    // The radius counts in widget pixels too: 1.5 are 3 device pixels and reach the value two rows
    // up, while a radius of 1 does not.
    EXPECT_EQ(depths.smallestWithin({1, 1}, 1.5), 0.75f);
    EXPECT_FALSE(depths.smallestWithin({1, 1}, 1));
    EXPECT_EQ(depths.smallestWithin({1, 1}, 50), 0.25f);
}

TEST(DepthBuffer, ReadsADeferredFrameOnlyWhereItIsLookedAt) {
    DepthBuffer depths;
    depths.reset({20, 10}, 1);
    std::vector<QRect> reads;
    // The callback fills the rows it is asked for into a buffer laid out for the whole frame,
    // hence the index y * 20 + x.
    depths.defer([&](const QRect& rows, float* values) {
        reads.push_back(rows);
        for (int y = rows.top(); y <= rows.bottom(); ++y)
            for (int x = rows.left(); x <= rows.right(); ++x)
                values[y * 20 + x] = x == 18 && y == 1 ? 0.25f : 0.5f;
    });
    EXPECT_TRUE(reads.empty());
    // Rows count from the bottom: the pixel (18, 8) from the top is row 1.
    EXPECT_EQ(depths.smallestWithin({18, 8}, 1.5), 0.25f);
    ASSERT_EQ(reads.size(), 1u);
    // The radius of 1.5 is rounded up to 2 around column 18 and row 1. Columns 16 to 20 and rows
    // -1 to 3 are then cut to the frame, which leaves 4 x 4.
    EXPECT_EQ(reads[0], QRect(16, 0, 4, 4));
    // The smaller circle lies within what has been read, so no second read is needed.
    EXPECT_EQ(depths.smallestWithin({18, 8}, 1), 0.25f);
    EXPECT_EQ(reads.size(), 1u);
    // The nearest depth could be anywhere, so this needs the whole frame; after it, nothing is
    // left to read.
    EXPECT_EQ(depths.closestTo({0, 0}), 0.5f);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1], QRect(0, 0, 20, 10));
    EXPECT_EQ(depths.smallestWithin({3, 3}, 2), 0.5f);
    EXPECT_EQ(reads.size(), 2u);
    depths.defer([&](const QRect& rows, float*) { reads.push_back(rows); });
    // A reset drops the pending read, so the callback must not run for a frame that is gone.
    depths.reset({20, 10}, 1);
    EXPECT_FALSE(depths.closestTo({1, 1}));
    EXPECT_EQ(reads.size(), 2u);
}

TEST(PlanExtent, CoversTheRenderedObjectsAndFitsAWidget) {
    MorvaneProject project;
    EXPECT_TRUE(objectsBoundingRect(project).isNull());
    const auto contours = [](MorvaneContourLines::Polyline line) {
        return std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{0, {line}}}, 1, kSite);
    };
    project.addContourLines(contours({{-5, 0, 0}, {0, 2, 0}}));
    // An object without points must not pull the extent towards some default position.
    project.addContourLines(contours({}));
    project.addContourLines(contours({{-90, 0, 0}, {0, 90, 0}}));
    project.contourLines().back()->setRendered(false);
    // The image covers x from 0 to 5 and y from -8 to -4. Together with the first contour, -5 to 0
    // and 0 to 2, that makes 10 x 10 from (-5, -8); the hidden contour does not count.
    project.addDOF(
        MorvaneDOF::createBlank({5, 4}, 16, makeWorldInfo(1, -1, {kSite.x(), kSite.y() - 4}), QImage::Format_RGB32));
    EXPECT_EQ(objectsBoundingRect(project).translated(-kSite.x(), -kSite.y()), QRectF(-5, -8, 10, 10));

    // The square is widened to 20 x 10 for the shape of the widget and then doubled around its
    // centre (5, 5), which gives 40 x 20 from (-15, -5).
    EXPECT_EQ(fitRectToAspect({0, 0, 10, 10}, {200, 100}), QRectF(-15, -5, 40, 20));
    EXPECT_EQ(fitRectToAspect({0, 0, 0.5, 0.125}, {200, 100}), QRectF(-0.25, -0.1875, 1, 0.5));
}

TEST(Measurement, Angles) {
    support::Dice dice;
    for (int round = 0; round < 100; ++round)
        EXPECT_EQ(slopeAngle({0, 0, 7}, QVector3D(dice.point(100)) + QVector3D(0, 0, 7)), 0);
    // The horizontal distance is 5 and so is the drop, hence 45 degrees. Going down gives no
    // negative sign.
    EXPECT_DOUBLE_EQ(slopeAngle({3, 4, 5}, {0, 0, 0}), 45);
    EXPECT_DOUBLE_EQ(slopeAngle({0, 0, 0}, {0, 0, 2}), 90);

    // Bearings run clockwise from the positive y axis and on past 180 instead of turning negative.
    // Height plays no part, as the 9 in the second target shows.
    const std::pair<QVector3D, double> bearings[] = {
        {{0, 1, 0}, 0}, {{1, 1, 9}, 45}, {{0, -1, 0}, 180}, {{-1, -1, 0}, 225}};
    for (const auto& [target, degrees] : bearings)
        EXPECT_DOUBLE_EQ(azimuth({}, target), degrees);
    // Straight up has no bearing, and NaN says so where 0 would pass for north.
    EXPECT_TRUE(std::isnan(azimuth({}, {0, 0, 1})));

    EXPECT_EQ(lineAngle({0, 5}, {0, 0}), 90);
    // The direction from the first point to the second would be 135 degrees; a line has no
    // direction, so the angle is folded to -45.
    EXPECT_DOUBLE_EQ(lineAngle({5, 0}, {0, 5}), -45);
}

} // namespace

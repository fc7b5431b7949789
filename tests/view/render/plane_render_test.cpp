/*
 * Tests a plane drawn as a view extension, by reading back pixel colours and the geometry it
 * reports. The first test takes one plane through an empty scene, a mesh below it, hiding and a
 * zero normal, each step building on the state before. The second compares its grid spacing with
 * the camera's distance.
 */
#include "support/view/view_fixture.h"
#include "view/render/boxes/plane_render.h"

using namespace support;

namespace {

class PlaneOverTheSite : public ViewFixture {
protected:
    PlaneOverTheSite() { view->addExtension(&plane); }

    // The base class is constructed first, so view can be dereferenced here, and the constructor
    // body registers the plane once it is built.
    PlaneRender plane{*view};
};

} // namespace

TEST_F(PlaneOverTheSite, IsDrawnOnlyWhenValidAndVisibleAndHidesWhatLiesBelow) {
    // Nothing shown: the scene has no extent, and the plane no size.
    plane.setPlane({.origin = kSite, .normal = Eigen::Vector3d::UnitZ()});
    plane.setVisible(true);
    processEvents();
    EXPECT_FALSE(plane.isPlaneValid());
    EXPECT_FALSE(plane.triangles());

    project->addMesh(squareMesh(qRgb(200, 40, 40)));
    view->renderMeshes(true);
    lookFrom(40);
    const Eigen::Vector3d inside(3, 2, 0);
    ASSERT_TRUE(waitUntil([&] { return qRed(colorAt(inside)) > 150 && qGreen(colorAt(inside)) < 100; }));
    // Kept as the reference both for the tint and for the check that hiding the plane restores the
    // mesh's colour.
    const QRgb bare = colorAt(inside);

    // Above the square, which it tints.
    plane.setPlane({.origin = kSite + Eigen::Vector3d(0, 0, 1), .normal = Eigen::Vector3d::UnitZ()});
    view->requestFrame();
    ASSERT_TRUE(waitUntil([&] { return colorAt(inside) != bare; }));
    EXPECT_TRUE(plane.isPlaneValid());
    EXPECT_NEAR(plane.extent(), std::sqrt(20.0 * 20 * 2), 1e-6);
    EXPECT_GT(qGreen(colorAt(inside)), qGreen(bare));
    saveScreenshot(view->capture(), "cad_working_plane");

    // The fallback basis of an upward normal.
    const auto triangles = plane.triangles();
    ASSERT_TRUE(triangles);
    const float e = float(plane.extent());
    // Corners are relative to the plane's origin: z is 0 although that origin lies 1 above the
    // site.
    EXPECT_TRUE((*triangles)[0].isApprox(Eigen::Vector3f(-e, e, 0)));
    EXPECT_TRUE((*triangles)[1].isApprox(Eigen::Vector3f(-e, -e, 0)));

    plane.setVisible(false);
    view->requestFrame();
    EXPECT_TRUE(waitUntil([&] { return colorAt(inside) == bare; }));

    // A zero normal is no plane.
    plane.setVisible(true);
    plane.setPlane({.origin = kSite, .normal = Eigen::Vector3d::Zero()});
    EXPECT_FALSE(plane.isPlaneValid());
    EXPECT_TRUE(plane.boundingBox().isEmpty());
}

TEST_F(PlaneOverTheSite, ItsGridFollowsTheCameraDistance) {
    project->addMesh(squareMesh());
    view->renderMeshes(true);
    plane.setPlane({.origin = kSite, .normal = Eigen::Vector3d::UnitZ(), .direction = Eigen::Vector3d::UnitX()});
    plane.setVisible(true);
    // A power of two between a 32nd and a 16th of the camera's distance, but at least 1/512 of the extent.
    for (const double height : {100.0, 40.0, 1000.0}) {
        lookFrom(height);
        processEvents();
        const double distance = view->camera().pose().column(3).toVector3D().length();
        const double spacing = plane.gridSpacing();
        if (spacing > plane.extent() / 512) {
            // The lower limit need not be a power of two, so this is checked only above it.
            EXPECT_EQ(std::exp2(std::round(std::log2(spacing))), spacing) << "from " << height;
            EXPECT_LE(16 * spacing, distance);
            // With the line before, this leaves one power of two: at a distance of 40, 2 fits
            // since 32 <= 40 < 64, while 1 and 4 fail.
            EXPECT_GT(32 * spacing, distance);
        } else {
            EXPECT_DOUBLE_EQ(spacing, plane.extent() / 512);
        }
    }
}

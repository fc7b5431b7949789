#include "support/view/view_fixture.h"
#include "view/cad/overlay/rendered_providers.h"
#include "view/render/boxes/plane_render.h"

#include <QSignalSpy>

using namespace support;

namespace {

class PlaneProvider : public ViewFixture {
protected:
    PlaneProvider() {
        view->addExtension(&plane);
        // The square mesh gives the scene, and so the plane, its extent.
        project->addMesh(squareMesh(qRgb(200, 40, 40)));
        view->renderMeshes(true);
        lookFrom(40);
    }

    /// The first hit of a ray straight down through (x, y) from 100 m above the site.
    std::optional<Eigen::Vector3d> hitBelow(TriangleIntersectionCalculator& calculator, double x, double y) {
        Eigen::Vector3d hit;
        if (!calculator.intersect(kSite + Eigen::Vector3d(x, y, 100), -Eigen::Vector3d::UnitZ(), hit))
            return std::nullopt;
        return hit;
    }

    PlaneRender plane{*view};
};

} // namespace

TEST_F(PlaneProvider, HandsTheSnapperTheDrawnPlaneWhileItIsShownAndNotRedefined) {
    auto* provider = new PlaneTriangleProviderWrapper(&plane);
    TriangleIntersectionCalculator calculator(provider);
    calculator.setEnabled(true);
    const QSignalSpy enabled(provider, &AbstractTriangleProvider::enabledChanged);

    // A tilted plane one metre above the site's origin: z = 1 + 0.5 x there.
    const Eigen::Vector3d normal = Eigen::Vector3d(-0.5, 0, 1).normalized();
    plane.setPlane({.origin = kSite + Eigen::Vector3d(0, 0, 1), .normal = normal});
    EXPECT_FALSE(provider->isEnabled()) << "hidden";
    plane.setVisible(true);
    ASSERT_TRUE(waitUntil([&] {
        view->requestFrame();
        return plane.isPlaneValid();
    }));
    EXPECT_TRUE(provider->isEnabled());
    EXPECT_EQ(provider->size(), 2u);
    EXPECT_EQ(provider->origin(), kSite + Eigen::Vector3d(0, 0, 1));
    for (const auto& [x, y] : {std::pair{3.0, 2.0}, {-7.5, 4.0}, {12.0, -9.0}}) {
        const auto hit = hitBelow(calculator, x, y);
        ASSERT_TRUE(hit) << x << ", " << y;
        EXPECT_LT((*hit - kSite - Eigen::Vector3d(x, y, 1 + 0.5 * x)).norm(), 1e-4) << x << ", " << y;
    }

    // While the plane is being defined anew it is no surface to snap to.
    plane.setChanging(true);
    EXPECT_FALSE(provider->isEnabled());
    EXPECT_FALSE(hitBelow(calculator, 3, 2));
    plane.setChanging(false);
    EXPECT_TRUE(hitBelow(calculator, 3, 2));
    EXPECT_GE(enabled.size(), 3);

    EXPECT_EQ(provider->parent(), &plane) << "it goes with the plane's renderer";
}

#include "view/camera/scene_framing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Eigen::Vector3d kUtm(500000, 5000000, 300);

Eigen::AlignedBox3d boxAt(const Eigen::Vector3d& corner, double side) {
    return {corner, corner + Eigen::Vector3d::Constant(side)};
}

} // namespace

TEST(SceneFraming, FramesTheWholeSceneWhenItsPartsLieTogether) {
    // A site, its cameras above it, and a marker without size 3 km off: one scene.
    const std::vector<Eigen::AlignedBox3d> boxes{boxAt(kUtm, 400), boxAt(kUtm + Eigen::Vector3d(0, 0, 100), 500),
                                                 boxAt(kUtm + Eigen::Vector3d(3000, 0, 0), 0), Eigen::AlignedBox3d()};
    const Eigen::AlignedBox3d framed = framedPart(boxes);
    EXPECT_TRUE(framed.min().isApprox(kUtm));
    EXPECT_TRUE(framed.max().isApprox(kUtm + Eigen::Vector3d(3000, 500, 600)));
    EXPECT_TRUE(framedPart(std::vector<Eigen::AlignedBox3d>{Eigen::AlignedBox3d()}).isEmpty());
}

TEST(SceneFraming, FramesThePartWithTheMostObjectsOfPartsFarApart) {
    // A survey at map coordinates with its cameras and mesh, and a cloud in local coordinates.
    const Eigen::AlignedBox3d local = boxAt(Eigen::Vector3d(-50, -50, 0), 100);
    const std::vector<Eigen::AlignedBox3d> boxes{boxAt(kUtm, 400), local,
                                                 boxAt(kUtm + Eigen::Vector3d(10, 10, 50), 300),
                                                 boxAt(kUtm + Eigen::Vector3d(5, 5, 0), 390)};
    const Eigen::AlignedBox3d framed = framedPart(boxes);
    EXPECT_TRUE(framed.min().isApprox(kUtm));
    EXPECT_LT(framed.diagonal().norm(), 1000) << "not the 5,000 km between the parts";

    // Of two parts of one object each, the larger.
    const std::vector<Eigen::AlignedBox3d> two{local, boxAt(kUtm, 400)};
    EXPECT_TRUE(framedPart(two).min().isApprox(kUtm));
    EXPECT_TRUE(liesApart(local, boxAt(kUtm, 400)));
    EXPECT_FALSE(liesApart(boxAt(kUtm, 400), boxAt(kUtm + Eigen::Vector3d(2000, 0, 0), 400)))
        << "a neighbouring survey";
}

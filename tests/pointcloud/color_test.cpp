/*
 * Checks how photographs colour a cloud and how points are then selected by colour. The fixture
 * saves plain pictures in a temporary folder and gives their views one shared camera that looks
 * straight down, so a point's column in a picture is 50 plus its x less the view's x. Views must
 * be added before colorize runs, since it works on the image set as it stands at that moment.
 */
#include "image/camera/pinhole.h"
#include "pointcloud/color/cloud_colorizer.h"
#include "pointcloud/color/color_based_selection.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;

namespace {

MorvanePointCloud::Ptr pointsAlongX(const std::vector<double>& places) {
    return cloudOf(places.size(), [&](std::size_t i) { return Eigen::Vector3d(places[i], 0, 0); });
}

std::vector<QRgb> colorsOf(const MorvaneCloud& cloud) {
    std::vector<QRgb> colors;
    for (const PointXYZRGBL& point : cloud)
        colors.push_back(point.color);
    return colors;
}

class Colorizing : public testing::Test {
protected:
    Colorizing() {
        images.setBaseDirectory(QDir(folder.path()));
        // At a focal length of 100 pixels and a height of 100 m, one pixel spans one metre. The
        // principal point (50, 40) is the middle pixel of 101 by 81.
        const auto camera = std::make_shared<Pinhole>(101, 81, 100, 50, 40);
        camera->makeIntrinsic();
        images.bundle()->intrinsics[0].camera = camera;
    }

    /// From 100 m straight above `x`, so that a pixel covers a metre.
    void addView(const QString& file, double x) {
        Bundle& bundle = *images.bundle();
        // Ids count up from 0 in the order of the calls, and tests rely on this when they switch a
        // view off by its number.
        const std::uint64_t id = bundle.views.size();
        bundle.views[id] = {file, id, id, 0};
        // The diagonal turns the camera to look down: x stays, while y and z change sign.
        bundle.poses[id] = {Eigen::Vector3d(1, -1, -1).asDiagonal(), kTerrainOrigin + Eigen::Vector3d(x, 0, 100)};
        images.syncMetadataWithViews();
    }

    /// The colour ends after column 60.
    void addPhotograph(const QString& file, double x, QRgb color) {
        // Copying a wider rectangle than the image holds fills the rest with black, so columns 61
        // to 100 are black but still belong to the photograph.
        QImage image(61, 81, QImage::Format_RGB32);
        image.fill(color);
        // A failed save returns from here, and the view is then not added.
        ASSERT_TRUE(image.copy(0, 0, 101, 81).convertToFormat(QImage::Format_RGB888).save(folder.filePath(file)));
        addView(file, x);
    }

    void colorize(MorvaneCloud& cloud) {
        Approximator::Root progress;
        CloudColorizer(&cloud, &images).run(progress);
    }

    // Members are destroyed in reverse order, so the image set goes before the folder with its
    // files is deleted.
    QTemporaryDir folder;
    MorvaneImageSet images;
};

} // namespace

TEST_F(Colorizing, FavoursThePhotographThatHasAPointNearItsMiddle) {
    addPhotograph("red.png", 0, qRgb(200, 0, 0));
    addView("missing.jpg", 0);
    addPhotograph("blue.png", 40, qRgb(0, 0, 200));
    addPhotograph("green.png", 0, qRgb(0, 200, 0));
    // The ids are red 0, missing 1, blue 2 and green 3, so this switches off green, which would
    // otherwise compete with red from the same place.
    images.setImagesEnabled({3}, false);

    const auto cloud = pointsAlongX({-20, 0, 10, 50.4, 50.6, 200});
    colorize(*cloud);
    // Shares fall with the distance from the middle. The point at 10 is 10 pixels off in red and
    // 30 in blue, hence 150 to 50. The point at 50.4 mixes blue at column 60 with red's black
    // column 100. At 50.6 blue is black too and red is out of view. No view sees 200, which turns
    // white.
    EXPECT_THAT(colorsOf(*cloud), ElementsAre(qRgb(200, 0, 0), qRgb(198, 0, 2), qRgb(150, 0, 50), qRgb(0, 0, 166),
                                              qRgb(0, 0, 0), qRgb(255, 255, 255)));
}

TEST_F(Colorizing, FailsAndKeepsTheColoursWithoutAUsablePhotograph) {
    const auto cloud = pointsAlongX({0});
    EXPECT_THROW(colorize(*cloud), std::runtime_error);
    addView("missing.jpg", 0);
    // Seen from x = 1000 the point would fall on column -950, outside the picture.
    addPhotograph("elsewhere.png", 1000, qRgb(9, 9, 9));
    EXPECT_THROW(colorize(*cloud), std::runtime_error);
    EXPECT_THAT(colorsOf(*cloud), ElementsAre(qRgb(0, 0, 0)));
}

TEST(SelectionByColor, AddsTheVisiblePointsWithinToleranceAndBox) {
    const auto cloud = pointsAlongX({0, 1, 2, 3, 4, 5});
    // In L*a*b*, sRGB red is (53.24, 80.09, 67.20) and orange (74.93, 23.93, 78.95): 61.3 apart.
    const QRgb red = qRgb(255, 0, 0), orange = qRgb(255, 165, 0), blue = qRgb(0, 0, 255);
    for (std::size_t i = 0; const QRgb color : {red, orange, blue, red, blue, red})
        cloud->point(i++).color = color;
    // Point 3 is red but hidden, so it must stay out of the selection.
    cloud->setClassOfPoints(std::vector<std::size_t>{3}, 9, {.visible = false});
    cloud->point(4).setSelected(true);

    // Maps world coordinates to box coordinates: x = 1 becomes 0.25 and lies inside, while the red
    // point at x = 5 becomes 1.25 and lies outside.
    const Eigen::Affine3d toBox = Eigen::Scaling(0.25) * Eigen::Translation3d(-kTerrainOrigin);
    const auto selectedAt = [&](double tolerance) {
        // The mask strips the alpha byte that qRgb sets. Calls add to the selection, so blue point
        // 4 stays selected and the tolerances have to be tried in rising order.
        ColorBasedSelection{cloud.get(), red & 0xffffff, tolerance, toBox.matrix()}.selectPointsByColor();
        std::string flags;
        for (const PointXYZRGBL& point : *cloud)
            flags += point.isSelected() ? 'x' : '.';
        return flags;
    };
    EXPECT_EQ(selectedAt(0), "x...x.");
    EXPECT_EQ(selectedAt(0.61), "x...x.");
    // A tolerance of 1 stands for 100 units of L*a*b*, so the 61.3 to orange lies between 0.61 and
    // 0.62.
    EXPECT_EQ(selectedAt(0.62), "xx..x.");
}

/// The image viewer's page of the oriented scene on a flight oriented in the window: the names of the cameras, shown
/// and hidden with their button, and the scene's points turned into a point cloud of the project.
#include "app/window/image_viewer.h"
#include "app/window/image_viewer_pages.h"
#include "main_road_fixture.h"
#include "project/cloud/point_cloud.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/tabs/images/images_tab.h"

#include <QAbstractButton>
#include <QTabWidget>

using namespace support;

namespace {

/// The pixels that show a name of a camera in `named` and not in `plain`: the names are orange, and nothing else that
/// the page draws changes between the two.
int namePixels(const QImage& named, const QImage& plain) {
    int count = 0;
    for (int y = 0; y < named.height(); ++y)
        for (int x = 0; x < named.width(); ++x) {
            const QColor colour = named.pixelColor(x, y);
            const bool orange = colour.red() > 150 && colour.green() > 50 && colour.green() < 170 && colour.blue() < 90;
            count += orange && named.pixel(x, y) != plain.pixel(x, y);
        }
    return count;
}

class OrientedScenePage : public MainRoad {
protected:
    void SetUp() override {
        // Each test looks at what the scene's 3D view draws.
        SKIP_WITHOUT_OPEN_GL();
        const Flight flight(smallFlight());
        start();
        loadPhotographs(copyPhotographs(flight, "photos"));
        const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
        clickOn(findButton(imagesTab(), "Bundle Adjustment"));
        ASSERT_TRUE(project().imageSet()->hasOrientedImages());
        clickOn(pages().pageButton(ImageViewerPages::Page::SparseCloud));
        ASSERT_TRUE(pages().sparseCloudView());
        ASSERT_TRUE(waitUntilStill(view()));
    }

    MorvaneProject& project() const { return *window->project(); }
    ImageViewerPages& pages() const { return window->view().imageViewer(); }
    QvRenderArea& view() const { return *pages().sparseCloudView(); }
    QAbstractButton& button(const char* name) const { return find<QAbstractButton>(pages().viewer(), name); }
};

TEST_F(OrientedScenePage, TheNamesButtonShowsAndHidesTheCameraNames) {
    QAbstractButton& names = button("sparse_cloud_toggle_text");
    ASSERT_TRUE(names.isVisible() && names.isChecked());
    const QImage named = steadyCapture(view());
    screenshot(*window, "oriented_scene_page_named");
    clickOn(names);
    EXPECT_FALSE(names.isChecked());
    const QImage plain = steadyCapture(view());
    // A name of a few letters covers some tens of pixels, and a few cameras are in sight.
    EXPECT_GT(namePixels(named, plain), 100);
    EXPECT_EQ(namePixels(plain, named), 0);
    clickOn(names);
    EXPECT_EQ(steadyCapture(view()), named);
}

TEST_F(OrientedScenePage, ConvertingAddsTheScenePointsWithTheirColoursAsAPointCloud) {
    const Bundle& bundle = *project().imageSet()->bundle();
    ASSERT_GT(bundle.landmarks.size(), 100u);
    clickOn(button("sparse_cloud_convert"));
    ASSERT_EQ(project().pointClouds().size(), 1);
    const MorvanePointCloud& cloud = *project().pointClouds()[0];
    EXPECT_TRUE(cloud.name().startsWith("SparsePointCloud_"));
    ASSERT_EQ(std::size_t(cloud.size()), bundle.landmarks.size());
    std::size_t index = 0;
    double farthest = 0;
    for (const auto& [id, landmark] : bundle.landmarks) {
        const PointXYZRGBL& point = cloud.point(index++);
        farthest = std::max(farthest, (cloud.origin() + point.position().cast<double>() - landmark.position).norm());
        ASSERT_EQ(point.color, qRgb(landmark.color[0], landmark.color[1], landmark.color[2])) << "landmark " << id;
    }
    EXPECT_LT(farthest, 1e-4);
    const auto& tabs = find<QTabWidget>(*window, "tabs");
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), "Point clouds");
}

} // namespace

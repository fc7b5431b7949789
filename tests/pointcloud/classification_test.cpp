/*
 * Tests the two steps of ground classification on an artificial village whose roofs, terrace and
 * gaps lie in known rectangles. The fixture holds one cloud and one classification: the first step
 * must run before components can be toggled, and the second works from what is selected. Results
 * are read back from the points themselves, either as their classes after apply() or as the share
 * selected within an area.
 */
#include "pointcloud/classification/classification.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

// Given as x, y, width and height: the first building covers x from 10 to 22 and y from 10 to 18.
// The second gap begins at x = 50.2, right where the second building ends.
const std::vector<QRectF> kBuildings = {{10, 10, 12, 8}, {35.2, 30.3, 15, 20}, {0, 45, 8, 9}};
const std::vector<QRectF> kGaps = {{30, 8, 6, 5}, {50.2, 35, 3, 6}};
/// A flat patch 0.45 m high: too low to be anything but ground.
const QRectF kTerrace(10, 28, 8, 8);

bool isNear(const std::vector<QRectF>& rects, const PointXYZRGBL& point, double margin) {
    return std::ranges::any_of(rects, [&](const QRectF& rect) {
        return rect.adjusted(-margin, -margin, margin, margin).contains(point.x, point.y);
    });
}

MorvanePointCloud::Ptr village() {
    const auto cloud = terrainCloud(
        200000, {60, 60}, [](double x, double y) { return 0.04 * x + 0.03 * y; }, 0.017);
    // Points are removed by x and y alone, which leaves real holes in the slope, and the history
    // is reset after this direct change to the storage.
    std::erase_if(cloud->storedPoints(), [](const PointXYZRGBL& point) { return isNear(kGaps, point, 0); });
    cloud->resetHistory();
    for (PointXYZRGBL& point : *cloud)
        point.z += isNear(kBuildings, point, 0) ? 4 : isNear({kTerrace}, point, 0) ? 0.45 : 0;
    return cloud;
}

class Classifying : public testing::Test {
protected:
    void runFirstStep() {
        classification.setCloud(cloud);
        Approximator::Root progress;
        EXPECT_TRUE(classification.classifyFirst(progress).empty());
    }

    std::set<int> runSecondStep() {
        Approximator::Root progress;
        return classification.classifySecond(progress);
    }

    // The area is in the cloud's own coordinates. One without points gives NaN, which equals
    // neither 0 nor 1, so a misplaced rectangle fails the test.
    double selectedShare(const QRectF& area) const {
        double selected = 0, count = 0;
        for (const PointXYZRGBL& point : *cloud) {
            count += area.contains(point.x, point.y);
            selected += area.contains(point.x, point.y) && point.isSelected();
        }
        return selected / count;
    }

    MorvanePointCloud::Ptr cloud = village();
    Classification classification;
};

} // namespace

TEST_F(Classifying, FindsTheGroundAndNoRoof) {
    // These hidden points must come through with their class kept and unselected, and they are
    // left out of the ground's share.
    const std::vector<std::size_t> hidden = {5, 50, 500};
    cloud->setClassOfPoints(hidden, MorvanePointCloud::WATER, {.visible = false});
    runFirstStep();
    classification.toggleComponent(classification.defaultComponent());
    runSecondStep();
    classification.apply();

    double ground = 0, found = 0;
    for (const PointXYZRGBL& point : *cloud) {
        if (point.classCode() == MorvanePointCloud::WATER)
            continue;
        // No roof point at all may become ground, whereas the open ground only needs a share of 98
        // %. The terrace is left out of both, as either answer is accepted there.
        if (isNear(kBuildings, point, 0)) {
            ASSERT_EQ(point.classCode(), MorvanePointCloud::UNASSIGNED);
        } else if (!isNear({kTerrace}, point, 0)) {
            ++ground;
            found += point.classCode() == MorvanePointCloud::GROUND;
        }
    }
    EXPECT_GT(found / ground, 0.98);
    for (const std::size_t index : hidden)
        EXPECT_TRUE(cloud->pointClass(index) == MorvanePointCloud::WATER && !cloud->isPointSelected(index));
}

TEST_F(Classifying, TogglesComponentsAndAddsTheLowOnes) {
    const auto options = std::make_shared<Classification::Options>();
    options->smoothing = false;
    options->normalAngle = 0.08; // Else the terrace joins the ground over its rounded corners.
    classification.setOptions(options);
    runFirstStep();
    // With nothing selected there is nothing to grow from, so the second step adds no component.
    EXPECT_TRUE(runSecondStep().empty());

    // The roof and terrace areas lie 2 m inside their shapes, so that points on the edges don't
    // spoil the exact shares of 0 and 1.
    const QRectF roof(12, 12, 8, 4), terrace(12, 30, 4, 4), field(24, 2, 5, 50), all(0, 0, 60, 60);
    const Eigen::Vector3d onRoof = kTerrainOrigin + Eigen::Vector3d(15, 14, 0);
    classification.toggleComponentAt(onRoof);
    EXPECT_EQ(selectedShare(roof), 1);
    EXPECT_EQ(selectedShare(field), 0);
    // The second toggle undoes the first. The two calls with an offset of 500 must find nothing,
    // or the selection would not end up empty.
    classification.toggleComponentAt(onRoof);
    classification.toggleComponentAt(onRoof, {-500, 0});
    classification.toggleComponentAt(onRoof, {0, 500});
    EXPECT_EQ(selectedShare(all), 0);

    classification.toggleComponent(classification.defaultComponent());
    const std::set<int> grown = runSecondStep();
    EXPECT_EQ(selectedShare(field), 1);
    EXPECT_EQ(selectedShare(terrace), 0);
    // Clearing the selection first shows that the terrace comes from the returned set, not from
    // the default component selected earlier.
    classification.reset();
    EXPECT_EQ(selectedShare(all), 0);
    classification.selectComponents(grown, true);
    EXPECT_EQ(selectedShare(terrace), 1);
    EXPECT_EQ(selectedShare(roof), 0);
}

TEST_F(Classifying, JoinsAnExactlyFlatCloudUpToItsGaps) {
    // One height for all points removes roofs, slope and noise, so only the gaps could split the
    // cloud. They hold no points and don't lower the share.
    for (PointXYZRGBL& point : *cloud)
        point.z = 7;
    runFirstStep();
    classification.toggleComponent(classification.defaultComponent());
    EXPECT_EQ(selectedShare({0, 0, 60, 60}), 1);
}

TEST_F(Classifying, RefusesAnEmptyCloudAndStops) {
    classification.setCloud(cloud);
    Approximator::Root progress;
    // The stop is requested before the call, so the first step has to notice it by itself. It is
    // called directly because runFirstStep() makes its own progress.
    progress.keys().halter().stop();
    EXPECT_THROW(classification.classifyFirst(progress), StopError);
    cloud->clear();
    EXPECT_THAT([this] { runFirstStep(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no visible")));
}

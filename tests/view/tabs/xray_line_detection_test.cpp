/*
 * Checks automatic line detection on a surveyed beach: it cuts a section through the point cloud's
 * X-ray, triggers "Detect lines" on that view and measures how far the resulting CAD lines lie
 * from the cloud. The section box and the reference band are built from the same start, direction
 * and half width, so both cover the same points. Samples along every found line are compared with
 * the band in section coordinates, and the median distance decides. The test is skipped where the
 * test data is absent.
 */
#include "crs/cs_handler.h"
#include "io/object_files.h"
#include "support/gui/gui.h"
#include "support/tabs/fake_tab_host.h"
#include "support/xray/xray_box.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/tabs/xray/xray_list_model.h"
#include "view/tabs/xray/xray_tab.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

/// Section points as (along the section line, height), sorted by the first.
std::vector<Eigen::Vector2d> bandPoints(const MorvaneCloud& cloud, const Eigen::Vector3d& start,
                                        const Eigen::Vector3d& direction, const Eigen::Vector3d& across,
                                        double halfWidth) {
    // Direction and across must be unit vectors, since the dot products are used as lengths. With
    // start (10, 20, 0), direction (1, 0, 0), across (0, 1, 0) and half width 1, the point (13,
    // 20.5, 4) becomes (3, 4), while (13, 21.5, 4) is 1.5 away and dropped. Adding start.z() back
    // keeps heights absolute.
    std::vector<Eigen::Vector2d> points;
    for (std::size_t i = 0; i < cloud.size(); ++i) {
        const Eigen::Vector3d p = cloud.worldPosition(i) - start;
        if (std::abs(p.dot(across)) <= halfWidth)
            points.emplace_back(p.dot(direction), p.z() + start.z());
    }
    std::ranges::sort(points, {}, [](const Eigen::Vector2d& p) { return p.x(); });
    return points;
}

// Needs the band sorted by its first coordinate: a binary search finds the first point within
// reach, and the scan stops past the other end. A result up to reach is the true nearest distance;
// a larger one may not be, as points further along are not looked at. With no point in the window
// it returns the largest double.
double distanceToBand(const std::vector<Eigen::Vector2d>& band, const Eigen::Vector2d& sample, double reach) {
    const auto from = std::ranges::lower_bound(band, sample.x() - reach, {}, [](const auto& p) { return p.x(); });
    double best = std::numeric_limits<double>::max();
    for (auto p = from; p != band.end() && p->x() <= sample.x() + reach; ++p)
        best = std::min(best, (*p - sample).norm());
    return best;
}

} // namespace

/// A section across the beach shows its ground as a band; the lines found in it follow the band.
TEST(XrayLineDetection, LinesFoundInASectionOfTheBeachLieOnItsPoints) {
    SKIP_WITHOUT_TEST_DATA();
    FakeTabHost tabHost;
    FakeHost& host = tabHost.base;
    const QString path = testDataPath("beach/reference.laz");
    Approximator::Root loading;
    const auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, loading, CsHandler::metric());
    host.currentProject->addPointCloud(cloud);
    // As the X-ray command makes them: faint points on a transparent background.
    const XrayParameters parameters{.targetResolution = kXrayResolution, .opacity = 0.3, .transparent = true};
    const auto xray = xrayOf(*cloud, parameters);
    host.currentProject->addXray(xray);

    const Eigen::Matrix4d& top = xray->view(MorvaneXrayView::Top)->viewMatrix();
    // The matrix's last column is the middle of the box's top face and its third column runs down
    // the full depth, as the ZMax and ZMin set below show, so half of that column leads to the
    // centre.
    const Eigen::Vector3d centre = top.block<3, 1>(0, 3) + top.block<3, 1>(0, 2) / 2;
    // The first column is half the box's width. 0.8 of it to either side gives a section over 80%
    // of the width, clear of the cloud's edges.
    const Eigen::Vector3d half = top.block<3, 1>(0, 0) * 0.8;
    const double halfWidth = 1.0;
    const Eigen::Vector3d direction = half.normalized();
    // The direction turned by a quarter in plan: (1, 0, 0) gives (0, 1, 0).
    const Eigen::Vector3d across(-direction.y(), direction.x(), 0);
    EditableAxisUnalignedBox section;
    section.setLine({centre.x() - half.x(), centre.y() - half.y(), centre.x() + half.x(), centre.y() + half.y()});
    section.setValue(EditableAxisUnalignedBox::ZMax, top(2, 3));
    section.setValue(EditableAxisUnalignedBox::ZMin, top(2, 3) + top(2, 2));
    section.setValue(EditableAxisUnalignedBox::RightOffset, halfWidth);
    section.setValue(EditableAxisUnalignedBox::LeftOffset, halfWidth);
    MorvaneXrayView* view = addCustomView(*xray, section.sectionBox(), halfWidth, "Across", parameters);

    QvXrayRenderAreaAggregator aggregator(host.currentProject);
    QvXrayTab tab(tabHost, aggregator, {});
    show(tab);
    processEvents();
    const QModelIndex xrayRow = tab.model().index(0, 0);
    // Rows 0 to 2 are the three standard views, so the added one is row 3; the assertion below
    // confirms it.
    const QModelIndex viewRow = tab.model().index(3, 0, xrayRow);
    ASSERT_EQ(tab.model().itemAt(viewRow).view, view);
    const auto answer =
        expectDialog<AutomaticLineDetectionDialog>([](QDialog& dialog) { clickButton(dialog, "Detect"); });
    QObject holder;
    const QList<QAction*> actions = tab.contextActions(viewRow, &holder);
    const auto detect = std::ranges::find_if(actions, [](QAction* action) { return action->text() == "Detect lines"; });
    ASSERT_NE(detect, actions.end());
    (*detect)->trigger();
    EXPECT_TRUE(answer.wasAnswered());

    MorvaneGeometryData& cad = *host.currentProject->geometryData();
    // Without a line the loop would check nothing, and the median would be read from an empty
    // vector.
    ASSERT_GT(cad.lines().size(), 0);
    // The section line's first end, with height 0 so that the band's heights are world heights
    // like those of the samples.
    const Eigen::Vector3d start(centre.x() - half.x(), centre.y() - half.y(), 0);
    const auto band = bandPoints(*cloud, start, direction, across, halfWidth);
    std::vector<double> distances;
    for (const MorvaneGeometryData::Line& line : cad.lines()) {
        EXPECT_EQ(line.color, 0xff00ff00u);
        EXPECT_EQ(line.lineWeight, 3.0f);
        for (int i = 0; i + 1 < line.vertices.size(); ++i) {
            // The vertices are relative to the drawing's origin; they are cast first so that the
            // sum with the origin is made in double.
            const Eigen::Vector3d a = line.vertices[i].position.cast<double>() + cad.origin();
            const Eigen::Vector3d b = line.vertices[i + 1].position.cast<double>() + cad.origin();
            EXPECT_LT(std::abs((a - start).dot(across)), 0.01) << "on the section line, the view's snapping plane";
            // About one sample for each pixel length: a segment of 2.5 pixels gets 2 steps and so
            // 3 samples. At least one step keeps the division below from being by zero.
            const int steps = std::max(1, int((b - a).norm() / kXrayResolution));
            for (int step = 0; step <= steps; ++step) {
                const Eigen::Vector3d p = a + (b - a) * (double(step) / steps);
                distances.push_back(distanceToBand(band, {(p - start).dot(direction), p.z()}, 1.0));
            }
        }
    }
    // Puts just the middle element in its sorted place, which is cheaper than a full sort. The
    // median lets a few samples stray, such as those that bridge a gap in the cloud.
    std::ranges::nth_element(distances, distances.begin() + distances.size() / 2);
    const double median = distances[distances.size() / 2];
    EXPECT_LT(median, 2 * kXrayResolution) << cad.lines().size() << " lines";
}

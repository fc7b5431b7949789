/// Picking and surface snapping over the reference cloud of a real beach survey, seen from above.
#include "io/las/las_file.h"
#include "support/common/environment.h"
#include "view/cad/snapping/snapping_fixture.h"
#include "view/cad/snapping/test_providers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace snaptest {
namespace {

// Reads block by block. The records hold scaled integers, and the header's scale and offset turn
// them into coordinates, kept in double because of their size.
std::vector<Eigen::Vector3d> readBeach() {
    const las::Reader reader(support::testDataPath("beach/reference.laz"));
    std::vector<Eigen::Vector3d> points;
    for (std::size_t block = 0; block < reader.blockCount(); ++block)
        for (const las::Point& point : reader.readBlock(block))
            points.push_back(reader.header().coordinatesOf(point));
    return points;
}

/// The height at (x, y) of the least-squares plane through the points within `reach` of it, and how many there are.
std::pair<double, std::size_t> surfaceHeight(const std::vector<Eigen::Vector3d>& points, const Eigen::Vector2d& at,
                                             double reach) {
    // Sums up the normal equations of z = a dx + b dy + c in one pass over all points, without
    // storing the neighbours.
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d right = Eigen::Vector3d::Zero();
    std::size_t count = 0;
    for (const Eigen::Vector3d& point : points)
        if ((point.head<2>() - at).norm() < reach) {
            // Offsets are taken from (x, y) itself, so the constant term c, the third unknown, is
            // the height there. It also keeps the matrix free of large coordinates, which would
            // cost digits in the solution.
            const Eigen::Vector3d row(point.x() - at.x(), point.y() - at.y(), 1);
            normal += row * row.transpose();
            right += row * point.z();
            ++count;
        }
    // Fewer than three points do not fix a plane. The NaN fails any comparison, so a caller must
    // look at the count first.
    if (count < 3)
        return {std::numeric_limits<double>::quiet_NaN(), count};
    return {normal.ldlt().solve(right).z(), count};
}

class Beach : public testing::Test {
protected:
    void SetUp() override {
        // Comes before the reading, which needs the survey file.
        SKIP_WITHOUT_TEST_DATA();
        points = readBeach();
        ASSERT_GT(points.size(), 900'000u);
        Eigen::AlignedBox3d box;
        for (const Eigen::Vector3d& point : points)
            box.extend(point);
        centre = box.center();
        rig.resize({800, 600});
        rig.frame(box);
        rig.setLens({.farPlane = 2000});
        // Placed 40 above the highest point with an identity orientation, which looks straight
        // down.
        pose = {Eigen::Vector3d(centre.x(), centre.y(), box.max().z() + 40), Eigen::Matrix3d::Identity()};
        rig.setPose(rig.poseFromWorld(pose));
    }

    std::vector<Eigen::Vector3d> points;
    Eigen::Vector3d centre;
    CameraRig rig;
    WorldPose pose;
};

// Picks at random pixels and compares the height with a plane fitted to the raw points around the
// picked place, a reference that shares nothing with the picker's own search.
TEST_F(Beach, PickedPositionsLieOnTheCloudsSurface) {
    std::vector<PointXYZRGBL> records;
    // Taken relative to the centre before the cast, as floats could not hold survey coordinates
    // finely enough. The provider gets the same centre as its origin.
    for (const Eigen::Vector3d& point : points)
        records.push_back(cloudPoint((point - centre).cast<float>()));
    TestPointProvider provider(centre, std::move(records));
    const RigCloudSnapView view(rig);
    CloudPointSnapper snapper(rig.camera(), view);
    CloudPickerSnapper picker(rig.camera(), snapper);
    snapper.addProvider(&provider);
    picker.setEnabled(true);
    picker.setRadius(10);
    QElapsedTimer timer;
    timer.start();
    // The trees arrive through the event loop, so it has to run here. After 60 seconds the assert
    // below fails instead of the test hanging.
    while (!snapper.isReady() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(snapper.isReady());

    support::Dice dice;
    int checked = 0;
    for (int round = 0; round < 25; ++round) {
        QMouseEvent event = move(QPointF(int(dice.between(250, 550)), int(dice.between(150, 450))));
        const Events events(picker.mouseMoveEvent(&event));
        // A pointer over a gap gives no hover event. Such rounds are passed over, and the final
        // count makes sure that enough of the 25 were real.
        if (events.size() != 1 || events.type(0) != cad::eventTypes().cloudPicker.hover)
            continue;
        const Eigen::Vector3d picked = events.at<cad::CloudPickerEvent>(0).absolute();
        const auto [height, count] = surfaceHeight(points, picked.head<2>(), 0.25);
        // Too few neighbours make the fitted plane itself doubtful, so the round is not counted.
        if (count < 10)
            continue;
        EXPECT_LT(std::abs(picked.z() - height), 0.02) << "at " << picked.transpose();
        ++checked;
    }
    EXPECT_GT(checked, 15);
}

TEST_F(Beach, SurfaceHitsLandOnTheirTriangle) {
    constexpr int kCells = 60;
    constexpr float kStep = 1;
    const Eigen::Vector2d corner = centre.head<2>() - Eigen::Vector2d::Constant(kCells * kStep / 2);
    // One list of heights for each of the 61 x 61 vertices, row by row; 60 cells a side need 61
    // vertices.
    std::vector<std::vector<double>> cells(std::size_t((kCells + 1) * (kCells + 1)));
    for (const Eigen::Vector3d& point : points) {
        const Eigen::Vector2d at = (point.head<2>() - corner) / kStep;
        // Each point goes to its nearest vertex: 12.4 steps from the corner is column 12, 12.6 is
        // column 13. Points beyond the grid are left out.
        const int column = int(std::lround(at.x())), row = int(std::lround(at.y()));
        if (column >= 0 && column <= kCells && row >= 0 && row <= kCells)
            cells[std::size_t(row * (kCells + 1) + column)].push_back(point.z() - centre.z());
    }
    const support::PlainMesh grid = support::gridMesh(kCells, kStep, [&](float x, float y) {
        auto& heights = cells[std::size_t(std::lround(y / kStep) * (kCells + 1) + std::lround(x / kStep))];
        // A vertex without points lies at the height of the centre, since the heights are relative
        // to it.
        if (heights.empty())
            return 0.0f;
        // The median, so that a few stray points do not pull the vertex. Just the middle element
        // is put in its place; for an even count it is the upper of the two middle ones.
        std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
        return float(heights[heights.size() / 2]);
    });
    const Origin meshOrigin(corner.x(), corner.y(), centre.z());
    TestTriangleProvider mesh(meshOrigin, grid);
    TriangleAreaSnapper snapper(rig.camera());
    snapper.addProvider(&mesh);
    snapper.setEnabled(true);

    support::Dice dice;
    int checked = 0;
    for (int round = 0; round < 40; ++round) {
        QMouseEvent event = move(QPointF(dice.between(200, 600), dice.between(100, 500)));
        const Events events(snapper.mouseMoveEvent(&event));
        if (events.size() != 1 || events.type(0) != cad::eventTypes().triangleArea.hover)
            continue;
        // Brought into the frame of the mesh, where the vertices are small numbers.
        const Eigen::Vector3d hit = events.at<cad::TriangleAreaEvent>(0).absolute() - meshOrigin;
        // Stays infinite when the hit lies over no triangle, and then fails the check below.
        double nearest = std::numeric_limits<double>::infinity();
        for (const TriangleIndices& triangle : grid.triangles) {
            const Eigen::Vector3d a = grid.vertices[triangle[0]].cast<double>();
            const Eigen::Vector3d b = grid.vertices[triangle[1]].cast<double>();
            const Eigen::Vector3d c = grid.vertices[triangle[2]].cast<double>();
            const Eigen::Vector3d n = (b - a).cross(c - a).normalized();
            // The foot of the hit on the triangle's plane, so that the edge tests judge position
            // alone and the distance is measured apart from it.
            const Eigen::Vector3d onPlane = hit - n.dot(hit - a) * n;
            const auto inside = [&](const Eigen::Vector3d& p, const Eigen::Vector3d& q) {
                // The point is on the inner side of the edge if the cross product agrees with the
                // normal. The small negative bound lets a hit on a shared edge count for its
                // triangles.
                return (q - p).cross(onPlane - p).dot(n) >= -1e-6;
            };
            if (inside(a, b) && inside(b, c) && inside(c, a))
                nearest = std::min(nearest, std::abs(n.dot(hit - a)));
        }
        EXPECT_LT(nearest, 1e-4);
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

} // namespace
} // namespace snaptest

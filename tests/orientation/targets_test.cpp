#include "core/progress/approximator.h"
#include "image/raster/image_worker_graph.h"
#include "orientation/georeferencing/orientation.h"
#include "orientation/georeferencing/target_orientation.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "orientation/targets/circle_detector.h"
#include "orientation/targets/square_detector.h"
#include "support/common/environment.h"
#include "support/photo_set/photo_set.h"

#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <gmock/gmock.h>
#include <opencv2/core/mat.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <optional>
#include <random>

namespace {

using namespace TargetDetectors;
using support::site::MarkKind;

/// Grey ground on which targets are drawn anti-aliased.
class Canvas {
public:
    Canvas(int width, int height) : m_image(width, height, QImage::Format_BGR888) { m_image.fill(Qt::gray); }

    void draw(MarkKind kind, QPointF centre, double size, double degrees = 0) {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(centre + QPointF(0.5, 0.5));
        painter.rotate(degrees);
        painter.scale(size / 2, size / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        if (kind == MarkKind::Circle) {
            painter.fillRect(QRectF(-2, -2, 4, 4), Qt::white);
            painter.drawEllipse(QPointF(), 1, 1);
        } else {
            painter.fillRect(QRectF(-1, -1, 2, 2), Qt::white);
            painter.drawRects({QRectF(-1, -1, 1, 1), QRectF(0, 0, 1, 1)});
        }
    }

    cv::Mat pixels() {
        return {m_image.height(), m_image.width(), CV_8UC3, m_image.bits(), size_t(m_image.bytesPerLine())};
    }

private:
    QImage m_image;
};

const CircleDetector circleDetector;
const SqaureDetector squareDetector;

struct WindowCase {
    MarkKind kind;
    const SemiAutomaticTargetDetector& detector;
    double tolerance;
};
const WindowCase kWindowCases[] = {{MarkKind::Circle, circleDetector, 0.2}, {MarkKind::Square, squareDetector, 1.5}};

TEST(TargetWindows, FindTheCentreAtAnySizeAndTurn) {
    const QPointF centre(70.3, 129.6);
    for (const auto& [kind, detector, tolerance] : kWindowCases)
        for (const auto& [size, degrees] : {std::pair(20, 0), {25, 15}, {30, 45}, {30, 130}, {41, 70}, {60, 100}}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", " << size << " px, " << degrees << " deg");
            Canvas canvas(300, 260);
            canvas.draw(kind, centre, size, degrees);
            const TargetHit hit = detector.detectInRegion(canvas.pixels(), {{5, {{90, 170}, double(size)}}}).at(5);
            EXPECT_TRUE(hit.found);
            EXPECT_LT(QLineF(hit.pixel, centre).length(), tolerance);
        }
}

TEST(TargetWindows, FindNothingWhereThereIsNotExactlyOneTarget) {
    for (const auto& [kind, detector, tolerance] : kWindowCases) {
        Canvas canvas(200, 200);
        EXPECT_FALSE(detector.detect(canvas.pixels(), 24).found);
        canvas.draw(kind, {50, 60}, 24);
        EXPECT_TRUE(detector.detect(canvas.pixels(), 24).found);
        EXPECT_FALSE(detector.detect(canvas.pixels(), 3.9).found);
        EXPECT_FALSE(detector.detect(canvas.pixels()(cv::Rect(45, 0, 10, 200)), 24).found) << "narrower than it";
        canvas.draw(kind, {140, 130}, 24);

        const auto hits = detector.detectInRegion(canvas.pixels(), {{0, {{100, 100}, 24}},
                                                                    {1, {{-500, 100}, 24}},
                                                                    {2, {{100, 100}, 0}},
                                                                    {3, {{100, 100}, std::nan("")}},
                                                                    {4, {{100, 100}, 201}}});
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_FALSE(hits.at(0).found || hits.at(1).found);
        EXPECT_EQ(hits.at(0).pixel, QPointF(100, 100));
    }
}

/// A photograph of natural ground where a point was marked by hand, with the size that a circle target would have
/// there.
struct MarkedGround {
    const char* name;
    cv::Mat image; ///< Owns its pixels.
    QPointF mark;
    double size;
};

/// Sand of speckled grey.
QImage speckledSand(int side) {
    QImage sand(side, side, QImage::Format_BGR888);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grain(105, 155);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int level = grain(random);
            sand.setPixel(column, row, qRgb(level, level, level));
        }
    return sand;
}

/// Sand with a dark oblong stone two and a half target sizes from the mark.
MarkedGround stoneOnSand() {
    constexpr int kSide = 240;
    constexpr double kSize = 16;
    QImage sand = speckledSand(kSide);
    QPainter painter(&sand);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(120 + 2.5 * kSize, 120 - 0.5 * kSize);
    painter.rotate(30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(45, 42, 40));
    painter.drawEllipse(QPointF(), 0.5 * kSize, 0.25 * kSize);
    painter.end();
    const cv::Mat view(kSide, kSide, CV_8UC3, sand.bits(), size_t(sand.bytesPerLine()));
    return {"stone on sand", view.clone(), {120, 120}, kSize};
}

/// A point of the beach's survey, marked at the wizard's scale: a shadow lies 2.6 target sizes from it in DJI_0029, a
/// patch of dark weed 0.8 sizes from it in DJI_0020. Absent without the real photographs.
std::optional<MarkedGround> onTheBeach(const char* name, const QString& photograph, QPointF mark, double size) {
    if (support::testDataPath().isEmpty())
        return std::nullopt;
    const QByteArray bytes = support::fileBytes(support::testDataPath("beach/photos/" + photograph));
    std::optional<cv::Mat> image = decodePhotograph<cv::Mat>(std::span<const char>(bytes.data(), size_t(bytes.size())));
    if (!image)
        return std::nullopt;
    return MarkedGround{name, *image, mark, size};
}

/// Paints a circle target, a black disc on its white plate of twice its size, blurred a little as a lens does. Seen
/// `tilt` degrees from straight above, it is squeezed across the direction `turn` degrees from the columns.
void paintTarget(cv::Mat& image, QPointF centre, double size, double tilt = 0, double turn = 0) {
    QImage canvas(image.data, image.cols, image.rows, int(image.step), QImage::Format_BGR888);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(centre + QPointF(0.5, 0.5));
    painter.rotate(turn);
    painter.scale(1, std::cos(qDegreesToRadians(tilt)));
    painter.fillRect(QRectF(-size, -size, 2 * size, 2 * size), QColor(235, 235, 230));
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(QPointF(), size / 2, size / 2);
    painter.end();
    const cv::Rect plate =
        cv::Rect(int(centre.x() - 1.5 * size), int(centre.y() - 1.5 * size), int(3 * size), int(3 * size)) &
        cv::Rect({}, image.size());
    cv::Mat blurred;
    cv::GaussianBlur(image(plate), blurred, {}, 0.8);
    blurred.copyTo(image(plate));
}

// A mark that the user placed on ground without a target is not taken by a dark spot near it, whatever the size of the
// target listed: the detector finds a target only where a disc of that size lies on light ground. A target painted
// three sizes away in the same photograph is found, at its centre.
TEST(TargetWindows, ADarkSpotOfTheGroundIsNoTargetButAPaintedDiscNearItIs) {
    std::vector<MarkedGround> grounds{stoneOnSand()};
    for (auto beach : {onTheBeach("shadow on the beach", "DJI_0029.JPG", {3947.644, 785.340}, 15.795),
                       onTheBeach("weed on the beach", "DJI_0020.JPG", {2986.481, 507.683}, 17.088)})
        if (beach)
            grounds.push_back(std::move(*beach));
    for (MarkedGround& ground : grounds) {
        SCOPED_TRACE(ground.name);
        const TargetHit left = circleDetector.detectInRegion(ground.image, {{0, {ground.mark, ground.size}}}).at(0);
        EXPECT_FALSE(left.found);
        EXPECT_EQ(left.pixel, ground.mark);

        const QPointF disc = ground.mark - QPointF(3 * ground.size, 0.3 * ground.size);
        paintTarget(ground.image, disc, ground.size);
        const TargetHit taken = circleDetector.detectInRegion(ground.image, {{0, {ground.mark, ground.size}}}).at(0);
        EXPECT_TRUE(taken.found);
        EXPECT_LT(QLineF(taken.pixel, disc).length(), 1.0);
    }
}

// A target is still found where it is smaller or larger in the photograph than the size asked for, as where its
// listed diameter or height is off, and where it is seen at a slant, as an ellipse, with the size asked being what the
// georeferencing gives a flat target: the mean of its two diameters. It lies on sand, among the sand's speckles.
TEST(TargetWindows, FindATargetOffItsExpectedSizeOrSeenAtASlant) {
    struct Seen {
        double scale;
        double tilt;
        double tolerance;
    };
    // A third larger than asked, or at 60 degrees, the template of the size asked fits its centre less closely.
    const Seen cases[] = {{0.7, 0, 0.7}, {0.8, 0, 0.5}, {0.9, 0, 0.3}, {1.1, 0, 0.3}, {1.2, 0, 0.5},
                          {1.3, 0, 3.5}, {1, 30, 0.2},  {1, 45, 0.5},  {1, 60, 2}};
    for (const double size : {16.0, 30.0})
        for (const auto& [scale, tilt, tolerance] : cases) {
            SCOPED_TRACE(testing::Message()
                         << size << " px asked, drawn at " << std::lround(100 * scale) << " %, " << tilt << " deg");
            const int side = int(12 * size);
            QImage sand = speckledSand(side);
            cv::Mat image(side, side, CV_8UC3, sand.bits(), size_t(sand.bytesPerLine()));
            const QPointF centre(side / 2 - 0.3, side / 2 + 0.6);
            paintTarget(image, centre, scale * size, tilt, 20);
            const double asked = size * (1 + std::cos(qDegreesToRadians(tilt))) / 2;
            const TargetHit hit = circleDetector.detectInRegion(image, {{0, {centre + QPointF(3, -2), asked}}}).at(0);
            EXPECT_TRUE(hit.found);
            EXPECT_LT(QLineF(hit.pixel, centre).length(), tolerance);
        }
}

/// The rendered flight, oriented from its photographs, with telemetry that is 3 m off.
class TargetsOfFlight : public testing::Test {
protected:
    TargetsOfFlight() {
        Approximator::Root progress;
        BundleAdjustment(images).run({.maxFeatures = 2000, .pairSelector = std::make_shared<TelemetryPairSelector>()},
                                     progress);
    }

    static std::vector<GroundControlPointInput> surveyed(MarkKind kind) {
        std::vector<GroundControlPointInput> points;
        for (const auto& mark : support::site::marks(kind)) {
            auto& point = points.emplace_back(mark.position, QString::fromStdString(mark.name), points.size() >= 5);
            point.parameters = std::make_shared<AprilTagGCPParameters>();
            if (kind == MarkKind::Circle)
                point.parameters = std::make_shared<CircleGCPParameters>(mark.size);
            if (kind == MarkKind::Square)
                point.parameters = std::make_shared<SquareTagGCPParameters>(mark.size);
        }
        return points;
    }

    void expectTrueObservations(const MorOrientation& job, double tolerance) const {
        for (const auto& [gcpId, point] : job.mergedObservations()) {
            const auto views = usableViews(*images->bundle(), point);
            EXPECT_GT(2 * views.size(), point.observations.size()) << "GCP " << gcpId;
            for (const std::uint64_t viewId : views) {
                const auto truth = flight.cameras()[viewId].project(job.groundControlPointPriors().at(gcpId).position);
                EXPECT_LT((point.observations.at(viewId).position - truth.value()).norm(), tolerance) << gcpId;
            }
        }
    }

    const support::Flight flight{{.gpsOffset = {2, -2, 1}}};
    const QTemporaryDir folder;
    const MorvaneImageSet::Ptr images =
        support::loadPhotoSet(flight.copyPhotographsTo(folder.path()), support::site::kEpsgCode);
};

TEST_F(TargetsOfFlight, EachKindGeoreferencesTheFlightUnaided) {
    Bundle& scene = *images->bundle();
    const std::uint64_t lostView = 100;
    scene.views[lostView] = {scene.views.at(9).image_path, lostView, lostView, scene.views.at(9).id_intrinsic};

    for (const auto& [kind, tolerance] :
         {std::pair(MarkKind::AprilTag, 0.3), {MarkKind::Circle, 0.5}, {MarkKind::Square, 1.5}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        MorOrientation job(images);
        job.setGroundControlPoints(surveyed(kind), false);
        job.setObservation(0, lostView, {100, 100});
        Approximator::Root automatic, semiAutomatic;
        job.detectAutomaticTargets(automatic);
        job.detectSemiAutomaticTargets(semiAutomatic);
        expectTrueObservations(job, tolerance);

        ASSERT_TRUE(job.adjust());
        for (const auto& [gcpId, prior] : job.groundControlPointPriors()) {
            const Eigen::Vector3d error = prior.position - job.groundControlPoints().at(gcpId).position;
            EXPECT_LT(error.head<2>().norm(), 2 * flight.groundPixel()) << gcpId;
            EXPECT_LT(std::abs(error.z()), 4 * flight.groundPixel()) << gcpId;
        }
    }
}

/// Poses equal to the bit.
bool samePoses(const Bundle& one, const Bundle& other) {
    return std::ranges::equal(one.poses, other.poses, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.rotation() == b.second.rotation() &&
               a.second.center() == b.second.center();
    });
}

TEST_F(TargetsOfFlight, TheBatchsGeoreferencingByTargetsIsTheWizardsStepsAndStartsAgainFromTheAdjustedScene) {
    const auto points = surveyed(MarkKind::AprilTag);
    for (std::size_t id = 0; id < points.size(); ++id)
        images->bundle()->ground_control_points_prior[id] = points[id];
    images->bundle()->local = false;
    const Bundle::Ptr adjusted = images->bundle()->clone(true, true);

    // The steps one by one, as the wizard's pages take them, on a job that is then dropped.
    MorOrientation byHand(images);
    Approximator::Root automatic, semiAutomatic;
    byHand.detectAutomaticTargets(automatic);
    byHand.detectSemiAutomaticTargets(semiAutomatic);
    ASSERT_TRUE(byHand.canComputeTransform(true));
    ASSERT_TRUE(byHand.adjust());
    ASSERT_FALSE(samePoses(*byHand.bundle(), *adjusted));

    Approximator::Root progress;
    ASSERT_TRUE(orientByTargets(images, false, progress));
    EXPECT_TRUE(samePoses(*images->bundle(), *byHand.bundle()));
    for (const auto& [gcpId, prior] : images->bundle()->ground_control_points_prior) {
        const Eigen::Vector3d error = prior.position - images->bundle()->ground_control_points.at(gcpId).position;
        EXPECT_LT(error.norm(), 4 * flight.groundPixel()) << gcpId;
    }

    // Once more from the adjusted scene: the same result, not an adjustment of the georeferenced one.
    Approximator::Root again;
    ASSERT_TRUE(orientByTargets(images, true, again));
    EXPECT_TRUE(samePoses(*images->bundle(), *byHand.bundle()));

    // Without control points nothing places the scene, which stays as the adjustment left it.
    images->bundle()->ground_control_points_prior.clear();
    Approximator::Root without;
    EXPECT_FALSE(orientByTargets(images, true, without));
    EXPECT_TRUE(samePoses(*images->bundle(), *adjusted));
}

} // namespace

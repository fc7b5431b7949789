/*
 * Holds the simulated flight against independent tools, so that a mistake in its camera model
 * cannot confirm itself. Known points of the site are projected by the flight's cameras and by
 * OpenCV, then looked for in the rendered photographs, by colour or with the AprilTag detector.
 * Rays are followed to the surface and projected back to close the circle within the model. The
 * files that the flight writes are read with exiftool, and their positions are converted by cs2cs
 * before they are compared with the camera centres.
 */
#include "support/common/environment.h"
#include "support/flight/flight.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <tbb/task_arena.h>

extern "C" {
#include <apriltag/apriltag.h>
#include <apriltag/tag16h5.h>
}

using namespace support;
using Eigen::Vector2d;
using Eigen::Vector3d;

namespace {

// The point is turned into the camera's frame first, so OpenCV receives a zero rotation and
// translation and contributes only the lens.
Vector2d projectWithOpenCv(const TrueCamera& camera, const Vector3d& point) {
    const Vector3d seen = camera.rotation * (point - camera.centre);
    // The names bind by position and so depend on the order of the members. OpenCV wants k3 last,
    // after p1 and p2, hence the different order in the call below.
    const auto& [k1, k2, k3, p1, p2] = camera.distortion;
    const cv::Matx33d matrix(camera.focal, 0, camera.principalPoint.x(), 0, camera.focal, camera.principalPoint.y(), 0,
                             0, 1);
    std::vector<cv::Point2d> pixels;
    cv::projectPoints(std::vector{cv::Point3d(seen.x(), seen.y(), seen.z())}, cv::Vec3d(), cv::Vec3d(), matrix,
                      std::vector{k1, k2, p1, p2, k3}, pixels);
    return {pixels[0].x, pixels[0].y};
}

// A mean of pixel positions weighted by how far red exceeds green by more than 50. Weights of 100
// at x = 10 and 50 at x = 13 give 1650 / 150 = 11. The caller must keep the window inside the
// image; without any red the result is NaN.
Vector2d centroidOfRed(const QImage& image, const Vector2d& near) {
    constexpr int kReach = 14;
    Vector3d sum = Vector3d::Zero();
    for (int y = int(near.y()) - kReach; y <= near.y() + kReach; ++y)
        for (int x = int(near.x()) - kReach; x <= near.x() + kReach; ++x) {
            const double redness = qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y));
            sum += std::max(0.0, redness - 50) * Vector3d(x, y, 1);
        }
    // Divides the two weighted sums by the third component, the total weight.
    return sum.hnormalized();
}

} // namespace

TEST(Flight, MarksAppearWhereOpenCvProjectsThem) {
    const Flight flight({.obliqueViews = 1, .distortion = {.k1 = -0.1, .k2 = 0.03, .p1 = 0.002, .p2 = -0.001}});
    int checked = 0;
    for (const std::size_t index : {8, 24}) {
        const TrueCamera& camera = flight.cameras()[index];
        const QImage image = flight.photograph(index);
        for (const site::Mark& mark : site::marks(site::MarkKind::Paint)) {
            const Vector2d expected = projectWithOpenCv(camera, mark.position);
            // The border of 20 pixels leaves room for the window of centroidOfRed, which reaches
            // 14 pixels and up to one more through truncation.
            if (!camera.sees(mark.position) ||
                !image.rect().adjusted(20, 20, -20, -20).contains(expected.x(), expected.y()))
                continue;
            // The first check concerns the formula alone, the second the rendered image, where
            // pixels limit the accuracy to a fraction of one.
            EXPECT_LT((*camera.project(mark.position) - expected).norm(), 1e-6);
            EXPECT_LT((centroidOfRed(image, expected) - expected).norm(), 0.1) << mark.name << " in " << index;
            ++checked;
        }
    }
    // Marks may be skipped above, so this keeps the test from passing with hardly any of them
    // checked.
    EXPECT_GE(checked, 10);
}

TEST(Flight, TheTagLibraryFindsTheTags) {
    const Flight flight;
    const TrueCamera& camera = flight.cameras()[8];
    QImage grey = flight.photograph(8).convertToFormat(QImage::Format_Grayscale8);
    // The structure only borrows the pixels, so the grey image must outlive the detection. Its
    // rows are padded by QImage, which is why the stride is passed apart from the width.
    image_u8_t image{grey.width(), grey.height(), grey.bytesPerLine(), grey.bits()};
    apriltag_family_t* family = tag16h5_create();
    apriltag_detector_t* detector = apriltag_detector_create();
    // Zero corrected bits accepts exact codes only, which holds down false finds in a family with
    // such short codes.
    apriltag_detector_add_family_bits(detector, family, 0);
    // Searches at full resolution, as small tags would be lost in a reduced image.
    detector->quad_decimate = 1;
    zarray_t* detections = apriltag_detector_detect(detector, &image);

    const auto tags = site::marks(site::MarkKind::AprilTag);
    int found = 0;
    for (int i = 0; i < zarray_size(detections); ++i) {
        apriltag_detection_t* tag = nullptr;
        zarray_get(detections, i, &tag);
        // The number of a tag serves as its index among the site's tags. A number beyond them has
        // no expected place and is not counted.
        const auto expected = tag->id < std::ssize(tags) ? camera.project(tags[tag->id].position) : std::nullopt;
        // The detector puts the centre of the first pixel at 0.5, the flight at 0, hence the shift
        // by half a pixel.
        found += expected && (Vector2d(tag->c[0] - 0.5, tag->c[1] - 0.5) - *expected).norm() < 0.5;
    }
    EXPECT_GE(found, 4);
    // The detector still refers to the family while it is being destroyed, so the family goes
    // last.
    apriltag_detections_destroy(detections);
    apriltag_detector_destroy(detector);
    tag16h5_destroy(family);
}

TEST(Flight, RaysEndOnTheSurfaceAndProjectBackUnderARollingShutter) {
    const Flight flight(
        {.width = 80, .height = 60, .obliqueViews = 4, .distortion = {.k1 = -0.1}, .readoutTime = 0.05});
    std::set<site::Face> faces;
    for (const TrueCamera& camera : flight.cameras())
        for (int y = 1; y < camera.height - 1; ++y)
            for (int x = 1; x < camera.width - 1; ++x) {
                // Throws, and so fails the test, if a ray meets nothing.
                const site::Hit hit = camera.look(Vector2d(x, y)).value();
                faces.insert(hit.face);
                ASSERT_LT((camera.project(hit.point).value() - Vector2d(x, y)).norm(), 1e-5);
                // Relies on the order of the enumerators: those up to Roof are compared with the
                // height function.
                if (hit.face <= site::Face::Roof) {
                    ASSERT_NEAR(hit.point.z(), site::surfaceHeight(hit.point.head<2>()), 1e-6);
                }
            }
    // Makes sure that the rays reached five different faces, so the round trip was not tested on
    // open ground alone.
    EXPECT_EQ(faces.size(), 5u);
    // The depth map is stored row by row: x = 20, y = 10 at a width of 80 is element 820.
    EXPECT_FLOAT_EQ(flight.depthMap(3)[10 * 80 + 20], flight.cameras()[3].look({20, 10})->distance);
}

TEST(Flight, TheMiddleOfTheSiteIsInEightPhotographs) {
    const Flight flight;
    // A grid of 31 by 31 points, one metre apart. The height can be set only once the position in
    // plan is known.
    for (int y = -15; y <= 15; ++y)
        for (int x = -15; x <= 15; ++x) {
            Vector3d point = site::origin() + Vector3d(x, y, 0);
            point.z() = site::groundHeight(point.head<2>());
            const auto shows = [&](const TrueCamera& camera) { return camera.project(point).has_value(); };
            ASSERT_GE(std::ranges::count_if(flight.cameras(), shows), 8) << x << ", " << y;
        }
}

TEST(Flight, FilesAreRepeatableAndTheirTagsGiveTheTruePosition) {
    const Flight flight({.width = 160, .height = 120, .strips = 1, .photosPerStrip = 2});
    const QTemporaryDir folder;
    // Writes on a single thread, while the copies below are requested outside this arena; the
    // files must agree to the byte all the same.
    tbb::task_arena(1).execute([&] { flight.write(folder.path()); });
    // The last copy is the second photograph, which belongs to the last camera used below.
    const QString photograph = flight.copyPhotographsTo(folder.filePath("copies")).last();
    EXPECT_EQ(fileBytes(photograph), fileBytes(folder.filePath("photos/IMG_0002.JPG")));

    const TrueCamera& camera = flight.cameras().back();
    // The options ask for plain numbers, separated by tabs on one line, so the split gives four
    // fields.
    const QStringList tags = runTool("exiftool", {"-n", "-T", "-GPSLatitude", "-GPSLongitude", "-GPSAltitude",
                                                  "-GimbalYawDegree", photograph})
                                 .output.split('\t');
    ASSERT_EQ(tags.size(), 4);
    // EPSG:4326 takes latitude before longitude. The output mixes tabs and spaces, which
    // simplified() reduces to single spaces before the split into easting, northing and height.
    const QStringList utm =
        runTool("cs2cs", {"-f", "%.4f", "EPSG:4326", "EPSG:32633"}, (tags[0] + ' ' + tags[1] + '\n').toUtf8())
            .output.simplified()
            .split(' ');
    ASSERT_EQ(utm.size(), 3);
    EXPECT_LT((Vector3d(utm[0].toDouble(), utm[1].toDouble(), tags[2].toDouble()) - camera.centre).norm(), 0.001);
    EXPECT_NEAR(tags[3].toDouble(), camera.yaw, 0.001);
}

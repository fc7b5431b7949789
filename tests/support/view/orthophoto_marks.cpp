/*
 * Measures how far the painted marks in an orthophoto lie from their known places. For each mark
 * it computes the expected pixel from the picture's frame, then compares it with the centre of the
 * red found nearby. It reports bad marks as test failures and returns the largest error, in
 * pixels, with the number of marks measured.
 */
#include "support/view/orthophoto_marks.h"

#include "support/flight/site.h"
#include "support/view/view_fixture.h"

namespace support {

MarkPlacement placementOfMarks(const QImage& picture, const Eigen::Matrix4d& frame, double pixel) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // `frame` maps -1 to 1 onto the picture's extent, so (-1, 1) is its top left corner.
    const Eigen::Vector3d corner = (frame * Eigen::Vector4d(-1, 1, 0, 1)).head<3>();
    const Eigen::Vector3d across = frame.col(0).head<3>().normalized();
    const Eigen::Vector3d down = -frame.col(1).head<3>().normalized();
    MarkPlacement placement;
    for (const site::Mark& mark : site::marks(site::MarkKind::Paint)) {
        const Eigen::Vector3d onSquare = kSite + siteSquareOffset(mark.position.head<2>());
        const QPointF expected((onSquare - corner).dot(across) / pixel, (onSquare - corner).dot(down) / pixel);
        // Half the search window: a mark of size 1 at 0.01 a pixel gives 60 pixels. Marks whose
        // window leaves the picture are skipped and not counted.
        const double reach = mark.size * 0.4 / pixel * 1.5;
        if (expected.x() < reach || expected.y() < reach || expected.x() > image.width() - reach ||
            expected.y() > image.height() - reach)
            continue;
        // The centre of the red pixels around it.
        double sumX = 0, sumY = 0, weight = 0;
        for (int y = int(expected.y() - reach); y <= int(expected.y() + reach); ++y)
            for (int x = int(expected.x() - reach); x <= int(expected.x() + reach); ++x) {
                const QRgb color = image.pixel(x, y);
                // Above the redness of bare ground.
                const double redness = std::max(0, qRed(color) - qGreen(color) - 60) * (qAlpha(color) / 255.0);
                // Pixel x covers x to x + 1, so its centre is half a pixel on, in the same measure
                // as `expected`.
                sumX += redness * (x + 0.5);
                sumY += redness * (y + 0.5);
                weight += redness;
            }
        EXPECT_GT(weight, 1000) << mark.name;
        // The expectation above does not stop the test, so this keeps the division from a zero
        // weight.
        if (weight <= 0)
            continue;
        const double error = std::hypot(sumX / weight - expected.x(), sumY / weight - expected.y());
        EXPECT_LT(error, 0.5) << mark.name;
        placement.worst = std::max(placement.worst, error);
        ++placement.checked;
    }
    return placement;
}

} // namespace support

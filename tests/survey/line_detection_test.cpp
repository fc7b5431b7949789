/*
 * Checks the detection of straight lines in a tiled image, first as a whole on a drawn room and
 * then by its steps: choosing the threshold, merging segments and closing corners. The two segment
 * steps change the given list in place and can be called without an image. The detection holds
 * only a pointer to its source, so each test keeps the image alive until the run is over.
 */
#include "support/common/environment.h"
#include "survey/line_detection/automatic_line_detection.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace {

using Segments = std::vector<AutomaticLineDetection::LineSegment>;

// Cuts the picture into tiles and records the corner of each one, so that lines crossing a seam
// have to be found as one.
MorvaneDOF tiledImage(const QImage& image) {
    MorvaneDOF::Subimages tiles;
    for (const QRect& rect : MorvaneDOF::tileGrid(image.size(), 200))
        tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image.copy(rect)), rect.topLeft());
    return {std::move(tiles), {}, "X-ray"};
}

/// In either direction.
bool runsBetween(const QLineF& line, const QPointF& a, const QPointF& b, double tolerance) {
    const auto near = [&](QPointF p, QPointF q) { return QLineF(p, q).length() <= tolerance; };
    return (near(line.p1(), a) && near(line.p2(), b)) || (near(line.p1(), b) && near(line.p2(), a));
}

} // namespace

TEST(LineDetection, FindsTheWallsOfARoomAcrossTiles) {
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const MorvaneDOF blank = tiledImage(image);
    EXPECT_TRUE(AutomaticLineDetection{.source = &blank}.run().empty());

    const QRectF room(40.5, 30.5, 300, 120);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawRect(room);
    // The painter has to finish before the image is copied into tiles.
    painter.end();
    const MorvaneDOF source = tiledImage(image);
    // The pen is 5 pixels wide, so the two edges of a wall are 5 apart. A merge distance of 6 lets
    // them become one line, which gives four lines and not eight.
    const AutomaticLineDetection detection{.source = &source, .mergeDistance = 6};
    const std::vector<QPolygonF> lines = detection.run();
    EXPECT_EQ(lines.size(), 4);
    // Built from a rectangle, the polygon is closed and has five points, so corners[i + 1] exists
    // for i = 3.
    const QPolygonF corners(room);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QPolygonF& line) {
            // The edges of the stroke lie 2.5 pixels from its axis, so a tolerance of 1 accepts
            // only a line near the middle.
            return runsBetween({line[0], line[1]}, corners[i], corners[i + 1], 1);
        })) << i;

    Approximator::Root progress;
    progress.keys().halter().stop();
    EXPECT_THROW(detection.run(&progress), StopError);
}

TEST(LineDetection, PutsTheThresholdBelowTheBrightGroup) {
    // For ARGB32 the values go into alpha while the colour stays the same, so the threshold must
    // come from alpha there and from the grey value otherwise.
    const auto thresholdOf = [](const std::vector<int>& values, QImage::Format format) {
        QImage image(static_cast<int>(values.size()), 1, format);
        for (int x = 0; const int value : values)
            image.setPixel(x++, 0, format == QImage::Format_ARGB32 ? qRgba(9, 9, 9, value) : qRgb(value, value, value));
        const MorvaneDOF source = tiledImage(image);
        return AutomaticLineDetection{.source = &source}.optimalThreshold();
    };
    EXPECT_EQ(thresholdOf({50, 50, 200, 200}, QImage::Format_ARGB32), 200);
    // The bright group is 180 and 220 with a mean of 200; the threshold of 190 falls below that
    // mean.
    EXPECT_EQ(thresholdOf({0, 10, 20, 180, 220}, QImage::Format_RGB888), 190);
    EXPECT_EQ(thresholdOf({70, 70}, QImage::Format_ARGB32), 70);
    // A single pixel gives 0, although two equal ones give their own value.
    EXPECT_EQ(thresholdOf({70}, QImage::Format_ARGB32), 0);
}

TEST(LineDetection, MergesCollinearSegmentsAndClosesNearCorners) {
    // The first two segments are 41 apart and join only through the third, with gaps of 1. The
    // second runs backwards. The last shares a start point but leaves at about 20 degrees, so it
    // stays separate.
    Segments segments = {{0, 0, 40, 0}, {120, 0, 81, 0}, {41, 0, 80, 0}, {0, 0, 47, 17}};
    AutomaticLineDetection::mergeSegments(segments, 3, 2);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_TRUE(runsBetween(segments[0], {0, 0}, {120, 0}, 1e-3));

    // The ends are about 7.1 apart and each is 5 from the crossing at (100, 0), to which both are
    // extended. In the second case each is 10 away, beyond 8, and nothing moves.
    segments = {{0, 0, 95, 0}, {100, 5, 100, 100}};
    AutomaticLineDetection::closeCorners(segments, 8, 45);
    EXPECT_EQ(segments, (Segments{{0, 0, 100, 0}, {100, 0, 100, 100}}));
    const Segments apart = segments = {{0, 0, 90, 0}, {100, 10, 100, 100}};
    AutomaticLineDetection::closeCorners(segments, 8, 45);
    EXPECT_EQ(segments, apart);
}

TEST(LineDetection, StopsWhileMergingAndClosingCorners) {
    Segments segments;
    for (int i = 0; i < 200; ++i)
        segments.emplace_back(0, 10 * i, 40, 10 * i);
    const Segments given = segments;
    Approximator::Root progress;
    progress.keys().halter().stop();
    EXPECT_THROW(AutomaticLineDetection::mergeSegments(segments, 3, 2, &progress), StopError);
    // A halted merge leaves the list as it was given.
    EXPECT_EQ(segments, given);
    EXPECT_THROW(AutomaticLineDetection::closeCorners(segments, 8, 45, &progress), StopError);
}

/*
 * Checks the reading and writing of images, their sampling and the Gaussian filter. A small
 * gradient whose colour follows from row and column serves as the picture, so a swapped axis, a
 * swapped channel or a shifted row shows up as a wrong value. The tests of files go from exact
 * round trips through refused formats to truncated and randomly damaged data; the sampling and the
 * filter are compared with values worked out by hand.
 */
#include "multiview/image/gaussian_filter.h"
#include "multiview/image/image_io.h"
#include "multiview/image/sampling.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/png_checksums.h"

#include <QImage>
#include <gtest/gtest.h>

namespace multiview {
namespace {

// Width and height differ and are odd, which exposes swapped sizes and mistakes in row padding. No
// channel leaves the range of a byte: red ends at 5 * 36 = 180, and blue falls no lower than 200 -
// 36 - 20 = 144.
RgbaImage gradient() {
    RgbaImage image(37, 21);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image(y, x) = {std::uint8_t(5 * x), std::uint8_t(8 * y), std::uint8_t(200 - x - y), std::uint8_t(255 - x)};
    }
    return image;
}

RgbImage opaqueGradient() {
    return mapPixels(gradient(), [](const RGBAColor& c) { return RGBColor{c.r, c.g, c.b}; });
}

TEST(ImageIo, LosslessFormatsKeepEveryByte) {
    for (const ImageFormat format : {ImageFormat::Pnm, ImageFormat::Png, ImageFormat::Tiff}) {
        SCOPED_TRACE(int(format));
        EXPECT_TRUE(decodeImage<RGBColor>(encodeImage(opaqueGradient(), format)) == opaqueGradient());
        const GreyImage grey = toGrey(opaqueGradient());
        EXPECT_TRUE(decodeImage<std::uint8_t>(encodeImage(grey, format)) == grey);
        // PNM as used here has no alpha channel, so the image with alpha is left to the other two.
        if (format != ImageFormat::Pnm) {
            EXPECT_TRUE(decodeImage<RGBAColor>(encodeImage(gradient(), format)) == gradient());
        }
    }
}

TEST(ImageIo, QtReadsWhatIsWritten) {
    const QTemporaryDir folder;
    // The names cover a letter outside ASCII, a second format and an extension in capitals.
    for (const char* name : {"ö.png", "a.ppm", "A.JPEG"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        ASSERT_TRUE(writeImage(path, opaqueGradient()));
        RgbImage ours;
        ASSERT_TRUE(readImage(path, ours));
        // Qt takes x before y, the images here take the row first. At x = 30, y = 10 the gradient
        // is (150, 80, 160); the tolerance of 3 is for JPEG.
        const QColor theirs = QImage(path).pixelColor(30, 10);
        EXPECT_NEAR(theirs.red(), 150, 3);
        EXPECT_NEAR(theirs.green(), 80, 3);
        EXPECT_NEAR(ours(10, 30).b, 160, 3);
    }
}

TEST(ImageIo, ReadImageMultipliesByAlphaAndRefusesGreyAndTiff) {
    const QTemporaryDir folder;
    RgbImage image;
    ASSERT_TRUE(saveImage(folder.filePath("alpha.png"), RgbaImage(2, 2, {200, 100, 51, 128})));
    ASSERT_TRUE(readImage(folder.filePath("alpha.png"), image));
    // Blue is 51 * 128 / 255 = 25.6 and becomes 25, so the product is cut off and not rounded.
    EXPECT_EQ(image(1, 1), (RGBColor{100, 50, 25}));

    EXPECT_FALSE(writeImage(folder.filePath("a.tif"), image));
    // The format must be refused before the file is created, or an empty one would remain.
    EXPECT_FALSE(QFile::exists(folder.filePath("a.tif")));
    EXPECT_FALSE(writeImage(folder.filePath("missing/a.png"), image));
    // saveImage accepts what writeImage refuses, which provides the files that readImage has to
    // turn down.
    ASSERT_TRUE(saveImage(folder.filePath("a.tif"), image));
    ASSERT_TRUE(saveImage(folder.filePath("grey.png"), toGrey(image)));
    for (const char* name : {"a.tif", "grey.png", "missing.png"})
        EXPECT_FALSE(readImage(folder.filePath(name), image)) << name;
}

TEST(ImageIo, ExifOrientationIsNotApplied) {
    std::vector<char> file = encodeImage(opaqueGradient(), ImageFormat::Jpeg);
    const QByteArray turned = QByteArray::fromHex("ffe10022 457869660000 49492a0008000000 0100 120103000100000006000000"
                                                  "00000000");
    // The segment goes behind the first two bytes, the marker with which a JPEG starts.
    file.insert(file.begin() + 2, turned.begin(), turned.end());
    EXPECT_EQ(decodeImage<RGBColor>(file).value().width(), 37);
}

TEST(ImageIo, DamagedFilesAreRefused) {
    for (const ImageFormat format : {ImageFormat::Pnm, ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Tiff}) {
        const std::vector<char> file = encodeImage(opaqueGradient(), format);
        for (const std::size_t length : {std::size_t(0), std::size_t(2), file.size() / 2, file.size() * 3 / 4})
            EXPECT_FALSE(decodeImage<RGBColor>(std::span(file).first(length))) << int(format) << ' ' << length;
    }
    // The header claims 1.6e19 pixels of 3 bytes, more than 64 bits can count, so the size has to
    // be checked before memory is requested.
    EXPECT_FALSE(decodeImage<RGBColor>(std::string_view("P6 4000000000 4000000000 255\nabc")));
}

TEST(ImageIo, NoDamageMakesADecoderThrow) {
    for (const ImageFormat format : {ImageFormat::Pnm, ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Tiff}) {
        const std::vector<char> file = encodeImage(gradient(), format);
        support::forEachMutation(QByteArray(file.data(), int(file.size())), 200, [&](const QByteArray& damaged) {
            // Correcting the checksums lets the damage get past PNG's own check and reach the code
            // behind it.
            const QByteArray sealed = support::withSoundPngChecksums(damaged);
            // Unlike a QByteArray this has no spare byte at its end, in which an overrun would go unnoticed.
            const std::vector<char> bytes(sealed.begin(), sealed.end());
            EXPECT_NO_THROW(decodeImage<RGBColor>(bytes)) << int(format);
        });
    }
}

TEST(Sampling, InterpolatesInsideAndRenormalisesAtTheBorder) {
    FloatImage parabola(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            parabola(y, x) = float(x * x + 10 * y);
    }
    // A half rounds up: x = 3 and y = 3 give 9 + 30 = 39, where x = 2 would give 34.
    EXPECT_FLOAT_EQ(sampleNearest(parabola, {2.5, 3.4}), 39);
    // Linear interpolation takes the mean of 4 and 9, which is 6.5, while the cubic one below
    // reproduces the parabola's 2.5² = 6.25.
    EXPECT_FLOAT_EQ(sampleBilinear(parabola, {2.5, 3.25}), 6.5 + 32.5);
    EXPECT_FLOAT_EQ(sampleCubic(parabola, {2.5, 3.25}), 6.25 + 32.5);

    const RgbImage flat(4, 4, {10, 128, 255});
    // Beyond the border the weights of the pixels that exist are scaled to sum to 1, so a flat
    // image keeps its colour instead of fading to black.
    EXPECT_EQ(sampleBilinear(flat, {-0.7, 3}), flat(0, 0));
    EXPECT_EQ(sampleCubic(flat, {3.4, -0.4}), flat(0, 0));
    // The first point lies just too far out, as -0.7 above still counts as inside. The others must
    // be rejected before a conversion to int, which is undefined for such values.
    for (const Vec2& outside : {Vec2(-0.85, 1), Vec2(1, 1e30), Vec2(NAN, 1)}) {
        EXPECT_EQ(sampleBilinear(flat, outside), RGBColor{});
        EXPECT_EQ(sampleNearest(flat, outside), RGBColor{});
    }

    GreyImage edge(4, 1, 255);
    // The black pixel gets a negative weight at 1.4, which lifts the sum of the white ones above
    // 255.
    edge(0, 0) = 0;
    EXPECT_EQ(sampleCubic(edge, {1.4, 0}), 255) << "the overshoot must be clamped";
}

TEST(GaussianFilter, SpreadsAPointBySigma) {
    FloatImage point(21, 21);
    point(10, 10) = 1;
    const FloatImage blurred = gaussianFilter(point, 2);
    // The peak of a two-dimensional Gaussian is 1 / (2 π sigma²), here 1 / (8 π). Two pixels away
    // it has fallen by exp(-2² / (2 * 2²)) = exp(-0.5).
    EXPECT_NEAR(blurred(10, 10), 1 / (8 * M_PI), 2e-4);
    EXPECT_NEAR(blurred(12, 10) / blurred(10, 10), std::exp(-0.5), 1e-5);
}

} // namespace
} // namespace multiview

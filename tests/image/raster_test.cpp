/*
 * Checks image containers, JPEG, PNG and TIFF handles, matrix conversion and colour correction
 * against synthetic images with known pixels. The helpers at the top make a formula-based image,
 * encode it through Qt, measure colour loss and pump rows through a writer or reader. Lossless
 * paths are compared for exact equality, while JPEG paths are held to a signal-to-noise floor or
 * compared byte for byte with Qt's own output. The codec tests pass files through a temporary
 * folder that each test gets afresh. The expected numbers depend on the formula in `sample`, so
 * changing it means working them out again.
 */
#include "core/files/file_io.h"
#include "image/raster/codec_handles.h"
#include "image/raster/color_correction.h"
#include "image/raster/image_container.h"
#include "image/raster/image_conversion.h"
#include "image/raster/tiff_handler.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/png_checksums.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <gmock/gmock.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using testing::ThrowsMessage;

namespace {

/// Smooth in colour and rough in alpha, with rows that need padding.
QImage sample(QImage::Format format, QSize size = {101, 67}) {
    QImage image(size, QImage::Format_ARGB32);
    // At x = 5, y = 2 this gives red 10, green 6 and blue 195, which the matrix test relies on.
    // Green passes 255 from row 86 on and qRgba keeps its low eight bits, so taller samples repeat
    // their green ramp with sharp steps.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(2 * x, 3 * y, 200 - x, (37 * x + 11 * y) % 256));
    return image.convertToFormat(format);
}

// The result of the save is not looked at, so a format that Qt cannot write shows up as missing or
// unusable bytes in the caller's own check.
QByteArray encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// Both sides are brought to RGB888 first, so byte order and alpha do not count. The floor of 40
// used by the tests corresponds to a root mean square error of 2.55 levels, since 20 * log10(255 /
// 2.55) = 40.
double colorPsnr(const QImage& a, const QImage& b) {
    return cv::PSNR(ZAZ::QImageToCvMat(a.convertToFormat(QImage::Format_RGB888)),
                    ZAZ::QImageToCvMat(b.convertToFormat(QImage::Format_RGB888)));
}

// Takes temporaries as well as named writers. A call such as
// `writeRows(JpegWriter(openFileWide(...).get(), ...), image)` keeps the file handle alive until
// the whole statement ends, and the writer, made after it, is destroyed before it. The row format
// of `image` must be the one that the writer expects, since only a bare pointer is passed.
template <class Writer>
void writeRows(Writer&& writer, const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        writer.writeRow(image.constScanLine(y));
    // Must follow the last row: output that is still buffered may only reach the file here, so
    // this is also where a write error can first appear.
    writer.finish();
}

// The caller must name a format with as many bytes per pixel as the reader delivers, as `readRow`
// gets only a pointer to the scan line. The reader is not finished here, so a caller that wants
// that keeps it in a variable and calls `finish` itself.
template <class Reader>
QImage readRows(Reader&& reader, QImage::Format format) {
    QImage image(reader.size(), format);
    for (int y = 0; y < image.height(); ++y)
        reader.readRow(image.scanLine(y));
    return image;
}

TEST(CompressedContainer, KeepsAlphaExactlyAndColourClosely) {
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA8888, QImage::Format_RGB888}) {
        const QImage original = sample(format);
        // The container that was cloned is a temporary and is gone after this statement, so
        // everything below reads from the clone alone.
        const auto container = CompressedRgbaImageContainer(original).clone();
        const QImage restored = container->toImage();
        EXPECT_EQ(container->size(), original.size());
        EXPECT_EQ(restored.format(), original.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        EXPECT_GT(colorPsnr(restored, original), 40);
        EXPECT_EQ(restored.convertToFormat(QImage::Format_Alpha8), original.convertToFormat(QImage::Format_Alpha8));
    }
}

TEST(LosslessContainer, KeepsEveryPixelInItsFormat) {
    // Pairs of the format given and the format expected back. ARGB32 changes only its channel
    // order, premultiplied input stays premultiplied, as undoing it would round colours, and RGB32
    // loses its unused fourth byte.
    const std::pair<QImage::Format, QImage::Format> kept[] = {
        {QImage::Format_ARGB32, QImage::Format_RGBA8888},
        {QImage::Format_RGBA8888, QImage::Format_RGBA8888},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888_Premultiplied},
        {QImage::Format_RGB32, QImage::Format_RGB888}};
    for (const auto& [given, held] : kept) {
        // Taller than a band of rows.
        const QImage original = sample(given, {101, 600});
        const auto container = LosslessImageContainer(original).clone();
        EXPECT_EQ(container->isPremultiplied(), held == QImage::Format_RGBA8888_Premultiplied) << given;
        EXPECT_EQ(container->toImage(), original.convertToFormat(held)) << given;
    }
}

/// Each reduced pixel is the rounded mean of the block that it covers, the blocks at the edges cut short.
TEST(LosslessContainer, ReducesByTheMeansOfBlocks) {
    const QImage original = sample(QImage::Format_RGBA8888, {101, 600});
    const LosslessImageContainer container(original);
    for (const int halvings : {0, 1, 3, 8}) {
        // For three halvings the step is 8, and 101 by 600 becomes 13 by 75, both sides rounded
        // up. The last block then starts at x = 96 and is only 5 pixels wide, so its mean is over
        // 40 pixels and not 64.
        const int step = 1 << halvings;
        const QImage reduced = container.toReducedImage(halvings);
        ASSERT_EQ(reduced.size(), QSize((101 + step - 1) / step, (600 + step - 1) / step)) << halvings;
        for (const QPoint at : {QPoint(0, 0), QPoint(reduced.width() - 1, reduced.height() - 1), QPoint(1, 2)}) {
            // Eight halvings leave an image of 1 by 3, which has no pixel at (1, 2).
            if (!reduced.rect().contains(at))
                continue;
            const QRect block = QRect(at * step, QSize(step, step)) & original.rect();
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                // QRect's `bottom` and `right` are the last row and column inside the block, hence
                // the inclusive bounds.
                for (int y = block.top(); y <= block.bottom(); ++y)
                    for (int x = block.left(); x <= block.right(); ++x)
                        sum += original.constScanLine(y)[4 * x + channel];
                const int count = block.width() * block.height();
                // Adding half the count before the integer division rounds to nearest, with halves
                // going up: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3.
                EXPECT_EQ(reduced.constScanLine(at.y())[4 * at.x() + channel], (sum + count / 2) / count)
                    << halvings << " " << at.x() << " " << at.y();
            }
        }
    }
    // A step of 1024 exceeds both sides, and the size stops at one pixel instead of falling to
    // zero.
    EXPECT_EQ(container.toReducedImage(10).size(), QSize(1, 1));
}

/// What Qt's own writers make of the colours and the transparency of `image`.
std::pair<QByteArray, QByteArray> qtEncodings(const QImage& image) {
    QBuffer colours;
    QImageWriter colourWriter(&colours, "JPG");
    colourWriter.setQuality(98);
    // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a value
    // and so cannot be used in a function that returns one.
    EXPECT_TRUE(colourWriter.write(image.convertToFormat(QImage::Format_RGB888)));
    if (!image.hasAlphaChannel())
        return {colours.data(), {}};
    QImage plane = image.convertToFormat(QImage::Format_Alpha8);
    // Relabels the alpha bytes as palette indices without converting them. The colour table has to
    // be set afterwards, as it is what gives indexed pixels their meaning when the plane is
    // written as PNG.
    plane.reinterpretAsFormat(QImage::Format_Indexed8);
    plane.setColorTable(ImageUtils::greyColorTable());
    return {colours.data(), encoded(plane, "PNG")};
}

TEST(CompressedContainer, TellsItsProgressAndStoresTheSameBytes) {
    // At 1000 dots a metre Qt's writer gives the resolution in centimetres, and the container leaves the image to it.
    const int kCentimetreResolution = 1000;
    for (const QSize size : {QSize(1, 1), QSize(101, 67), QSize(40, 300)}) {
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB888}) {
            // Zero stands for leaving the resolution that QImage sets by itself. The resolution is
            // part of what is compared, because Qt's writers store it in the encoded bytes.
            for (const int dotsPerMetre : {0, 2835, kCentimetreResolution}) {
                QImage image = sample(format, size);
                if (dotsPerMetre > 0) {
                    image.setDotsPerMeterX(dotsPerMetre);
                    image.setDotsPerMeterY(dotsPerMetre);
                }
                std::vector<double> fractions;
                const CompressedRgbaImageContainer observed(image,
                                                            [&](double fraction) { fractions.push_back(fraction); });
                const CompressedRgbaImageContainer unobserved(image);
                ASSERT_TRUE(observed.isValid());
                EXPECT_EQ(observed.rgb().bytes(), unobserved.rgb().bytes());
                EXPECT_EQ(observed.alpha().bytes(), unobserved.alpha().bytes());
                const auto [colours, transparency] = qtEncodings(image);
                EXPECT_EQ(observed.rgb().bytes(), colours) << dotsPerMetre;
                EXPECT_EQ(observed.alpha().bytes(), transparency) << dotsPerMetre;

                ASSERT_FALSE(fractions.empty());
                // Looks for a neighbouring pair in which the first is not smaller than the second.
                // Finding none means that the fractions rise strictly, so a repeated value fails
                // as well as a falling one.
                EXPECT_TRUE(std::ranges::adjacent_find(fractions, std::greater_equal<>()) == fractions.end());
                EXPECT_GT(fractions.front(), 0);
                EXPECT_EQ(fractions.back(), 1);
                // A report every 64 rows of each encoder.
                if (dotsPerMetre != kCentimetreResolution) {
                    // For 300 rows this asks for at least 300 / 64 + 1 = 5 reports, and for a
                    // single row at least one.
                    EXPECT_GE(fractions.size(), std::size_t(size.height() / 64) + 1) << size.height();
                }
            }
        }
    }
}

TEST(CompressedContainer, WritesItsColoursAgainAsQtWritesThemDecoded) {
    for (const QSize size : {QSize(1, 1), QSize(101, 67), QSize(40, 300)}) {
        const CompressedRgbaImageContainer container(sample(QImage::Format_RGB32, size));
        for (const int quality : {-1, 75, 98}) {
            QBuffer qt;
            QImageWriter writer(&qt, "JPG");
            writer.setQuality(quality);
            ASSERT_TRUE(writer.write(container.toImage()));
            std::vector<double> fractions;
            // Qt takes -1 as its default JPEG quality, which is 75, while the container is given
            // the number outright.
            const int asked = quality < 0 ? 75 : quality;
            EXPECT_EQ(container.colorsAsJpeg(asked, [&](double fraction) { fractions.push_back(fraction); }), qt.data())
                << quality << " " << size.height();
            ASSERT_FALSE(fractions.empty());
            EXPECT_EQ(fractions.back(), 1);
            EXPECT_GE(fractions.size(), std::size_t(size.height() / 64) + 1);
        }
    }
    EXPECT_TRUE(CompressedRgbaImageContainer().colorsAsJpeg(75).isEmpty());
    CompressedRgbaImageContainer damaged(sample(QImage::Format_RGB32, {40, 300}));
    const QByteArray whole = damaged.rgb().bytes();
    // Half the bytes still hold a readable header, so loading succeeds. The loss is only noticed
    // when the pixels are decoded, which is why the next call is the one that throws.
    ASSERT_TRUE(damaged.loadRgbBytes(whole.left(whole.size() / 2)));
    EXPECT_ANY_THROW(damaged.colorsAsJpeg(75));
}

TEST(CompressedContainer, StoresTheSameBytesWhileItsRowsAreStillBeingWritten) {
    // At 1000 dots a metre the colours are left to Qt's writer, which waits for the last row.
    for (const int dotsPerMetre : {2835, 1000}) {
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
            SCOPED_TRACE(dotsPerMetre);
            QImage finished = sample(format, {101, 300});
            finished.setDotsPerMeterX(dotsPerMetre);
            finished.setDotsPerMeterY(dotsPerMetre);
            // Rows that the encoders read before they are final show in the bytes.
            QImage image(finished.size(), format);
            image.fill(Qt::magenta);
            // Wraps the pixels of `image` without owning them, so both see the same memory. A
            // plain copy would share the data implicitly, and the first `scanLine` in the thread
            // would then detach, leaving the encoders with magenta. `image` must outlive this
            // wrapper.
            QImage painted(image.bits(), image.width(), image.height(), image.bytesPerLine(), format);
            painted.setDotsPerMeterX(dotsPerMetre);
            painted.setDotsPerMeterY(dotsPerMetre);
            std::mutex mutex;
            std::condition_variable changed;
            int written = 0;
            std::thread writer([&] {
                for (int row = 0; row < image.height(); ++row) {
                    std::memcpy(image.scanLine(row), finished.constScanLine(row), std::size_t(image.bytesPerLine()));
                    // Rows are announced in sevens, at 7, 14 and so on to 294, and then at 300.
                    // These batches do not line up with JPEG's blocks of 8 or 16 rows, so the
                    // encoders have to cope with partly filled blocks.
                    if (row % 7 == 6 || row + 1 == image.height()) {
                        // The pixels are copied before the lock is taken and the count is raised
                        // under it. A reader that sees the new count under the same mutex
                        // therefore also sees the finished rows.
                        const std::lock_guard lock(mutex);
                        written = row + 1;
                        changed.notify_all();
                    }
                }
            });
            std::vector<double> fractions;
            CompressedRgbaImageContainer streamed;
            const bool stored = streamed.setImageAsRowsCome(
                painted,
                [&](int read) {
                    std::unique_lock lock(mutex);
                    // Waits until there are more rows than `read` and returns the total so far,
                    // not the increase. It would block for good if asked again after all 300 rows
                    // were read.
                    changed.wait(lock, [&] { return written > read; });
                    return written;
                },
                [&](double fraction) { fractions.push_back(fraction); });
            // The join comes before any ASSERT, as a fatal assertion returns from the test and
            // destroying a thread that is still joinable ends the program.
            writer.join();
            ASSERT_TRUE(stored);
            const CompressedRgbaImageContainer whole(finished);
            EXPECT_EQ(streamed.rgb().bytes(), whole.rgb().bytes());
            EXPECT_EQ(streamed.alpha().bytes(), whole.alpha().bytes());
            EXPECT_EQ(streamed.hasAlpha(), finished.hasAlphaChannel());
            ASSERT_FALSE(fractions.empty());
            EXPECT_EQ(fractions.back(), 1);

            // Rows that stop coming leave it empty.
            EXPECT_FALSE(streamed.setImageAsRowsCome(finished, [](int read) { return std::min(read, 100); }));
            EXPECT_FALSE(streamed.isValid());
            EXPECT_FALSE(streamed.hasAlpha());
        }
    }
}

TEST(CompressedContainer, FailureToStoreLeavesItEmpty) {
    QImage tooWide(JpegWriter::kLongestSide + 1, 1, QImage::Format_ARGB32);
    tooWide.fill(0);
    for (const QImage& image : {QImage(), tooWide}) {
        // Starts out with a valid image, so that remains of it would be noticed after the failed
        // store.
        CompressedRgbaImageContainer container(sample(QImage::Format_ARGB32));
        EXPECT_FALSE(container.setImage(image));
        EXPECT_TRUE(container.isNull() && !container.hasAlpha() && container.toImage().isNull());
    }
}

TEST(CompressedContainer, LoadsItsOwnFormatUnchangedAndReencodesOthers) {
    const QImage image = sample(QImage::Format_RGB888);
    CompressedRgbaImageContainer container;
    EXPECT_FALSE(container.loadRgbBytes("no image"));
    // Forty bytes are too few to be accepted, unlike the half file in the test above, which loads
    // and fails later.
    EXPECT_FALSE(container.loadRgbBytes(encoded(image, "JPG").left(40)));
    ASSERT_TRUE(container.loadRgbBytes(encoded(image, "JPG")));
    EXPECT_EQ(container.rgb().bytes(), encoded(image, "JPG"));
    ASSERT_TRUE(container.loadRgbBytes(encoded(image, "PNG")));
    // These two bytes open every JPEG stream, so the PNG was encoded anew and not kept as it came.
    EXPECT_TRUE(container.rgb().bytes().startsWith("\xFF\xD8"));
    EXPECT_GT(colorPsnr(container.toImage(), image), 40);
}

TEST(CompressedContainer, DamagedOrMismatchedComponentsThrow) {
    const CompressedRgbaImageContainer sound(sample(QImage::Format_ARGB32));
    const QByteArray rgb = sound.rgb().bytes();
    const QByteArray alpha = sound.alpha().bytes();
    // Each message must match the exception's text in full. The second case ends the shortened
    // data with JPEG's end marker, so the decoder meets a regular end too early instead of running
    // out of bytes, and words its complaint differently.
    const std::tuple<QByteArray, QByteArray, std::string> cases[] = {
        {rgb.chopped(500), alpha, "Premature end of JPEG file"},
        {rgb.chopped(500) + "\xFF\xD9", alpha, "Corrupt JPEG data: premature end of data segment"},
        {rgb, alpha.chopped(30), "Read error in read_data_fn"},
        {{}, alpha, "Image not initialized"},
        {encoded(sample(QImage::Format_Grayscale8), "JPG"), {}, "RGB component format invalid"},
        {rgb, encoded(sample(QImage::Format_RGB888), "PNG"), "Alpha component format invalid"},
        {rgb, encoded(sample(QImage::Format_Grayscale8, {9, 9}), "PNG"), "RGB and Alpha components differ in size"},
    };
    for (const auto& [colors, alphas, message] : cases) {
        CompressedRgbaImageContainer container;
        // The results of loading are ignored on purpose: whatever loading makes of the parts, the
        // fault has to come out of `toImage`.
        container.loadRgbBytes(colors);
        container.loadAlphaBytes(alphas);
        EXPECT_THAT([&] { container.toImage(); }, ThrowsMessage<std::exception>(message));
    }
}

TEST(CompressedContainer, SurvivesDamageToEitherComponent) {
    const CompressedRgbaImageContainer sound(sample(QImage::Format_ARGB32));
    const auto decode = [](const QByteArray& colors, const QByteArray& alphas) {
        CompressedRgbaImageContainer container;
        container.loadRgbBytes(colors);
        // PNG protects each chunk with a checksum. The alpha bytes go through this helper so that
        // damage is not simply turned away at that check before the decoder reaches the altered
        // data.
        container.loadAlphaBytes(support::withSoundPngChecksums(alphas));
        container.toImage();
    };
    // Colours are damaged with no alpha present, and alpha is damaged beside intact colours, so a
    // failure in one component cannot hide the decoding of the other.
    support::forEachMutation(sound.rgb().bytes(), 200, [&](const QByteArray& colors) { decode(colors, {}); });
    support::forEachMutation(sound.alpha().bytes(), 200,
                             [&](const QByteArray& alphas) { decode(sound.rgb().bytes(), alphas); });
}

TEST(PlainContainers, BlankIsZeroAndUncompressedOwnsItsPixels) {
    EXPECT_TRUE(BlankImageContainer().isNull());
    const BlankImageContainer blank({5, 4}, QImage::Format_ARGB32);
    EXPECT_TRUE(blank.hasAlpha());
    EXPECT_EQ(cv::norm(ZAZ::QImageToCvMat(blank.clone()->toImage())), 0);

    QRgb pixel = qRgb(1, 2, 3);
    // This QImage merely points at `pixel`. Clearing the variable afterwards would show through if
    // the container had kept the pointer instead of its own copy.
    const UncompressedImageContainer plain(QImage(reinterpret_cast<uchar*>(&pixel), 1, 1, QImage::Format_RGB32));
    pixel = 0;
    EXPECT_EQ(plain.toImage().pixel(0, 0), qRgb(1, 2, 3));
}

class CodecHandles : public testing::Test {
protected:
    // Has to stay ahead of `m_path`, whose initialiser uses it, as members are initialised in
    // order of declaration. The folder and its files are removed with the fixture.
    QTemporaryDir m_folder;
    // A space and a letter outside ASCII exercise the handling of paths. There is no extension, so
    // Qt has to recognise the format from the contents.
    QString m_path = m_folder.filePath("slika č");
};

TEST_F(CodecHandles, FilesAgreeWithQt) {
    const QImage rgb = sample(QImage::Format_RGB888);
    writeRows(JpegWriter(openFileWide(m_path, "wb").get(), rgb.size(), 95), rgb);
    EXPECT_GT(colorPsnr(QImage(m_path), rgb), 40);
    EXPECT_GT(colorPsnr(readRows(JpegReader(openFileWide(m_path, "rb").get()), rgb.format()), rgb), 40);

    const QImage rgba = sample(QImage::Format_RGBA8888);
    writeRows(PngWriter(openFileWide(m_path, "wb").get(), rgba.size(), true, 4), rgba);
    EXPECT_EQ(QImage(m_path).convertToFormat(rgba.format()), rgba);
    EXPECT_EQ(readRows(PngReader(openFileWide(m_path, "rb").get()), rgba.format()), rgba);
}

TEST_F(CodecHandles, JpegRowsAfterASkipAndWithOpaqueAlphaAreThoseReadInFull) {
    // Rough colours in chroma blocks of 16 rows, with a partial one at the bottom.
    QImage rgb(203, 141, QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, qRgb((x * x * 7 + y * 13) % 256, (x * y) % 251, (31 * x + 17 * y * y) % 256));
    writeRows(JpegWriter(openFileWide(m_path, "wb").get(), rgb.size(), 98), rgb);
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage whole = readRows(JpegReader(bytes), QImage::Format_RGB888);

    // The skips fall just before, on and after the block boundary at row 16, inside a later block
    // at 70, and at 140 leave only the last row. The 141 rows are eight blocks of 16 and a rest of
    // 13.
    for (const int skipped : {0, 1, 7, 15, 16, 17, 70, 140}) {
        SCOPED_TRACE(skipped);
        for (const auto colors : {JpegReader::Colors::Rgb, JpegReader::Colors::RgbOpaque}) {
            JpegReader reader(bytes, colors);
            ASSERT_TRUE(reader.isRgb());
            ASSERT_EQ(reader.channelCount(), colors == JpegReader::Colors::Rgb ? 3 : 4);
            reader.skipRows(skipped);
            // Four bytes per pixel are enough for both layouts. The step through the row is the
            // reader's channel count, so pixel 10 starts at byte 30 or at byte 40.
            std::vector<std::uint8_t> row(std::size_t(rgb.width()) * 4);
            for (int y = skipped; y < rgb.height(); ++y) {
                reader.readRow(row.data());
                for (int x = 0; x < rgb.width(); ++x) {
                    const std::uint8_t* pixel = &row[std::size_t(x * reader.channelCount())];
                    ASSERT_EQ(qRgb(pixel[0], pixel[1], pixel[2]), whole.pixel(x, y)) << x << ", " << y;
                    if (colors == JpegReader::Colors::RgbOpaque) {
                        ASSERT_EQ(pixel[3], 255);
                    }
                }
            }
        }
    }
    // Asking for opaque RGB does not turn a grey file into colour: it still delivers one channel,
    // so callers must check before they size or read a row.
    const JpegReader grey(encoded(sample(QImage::Format_Grayscale8), "JPG"), JpegReader::Colors::RgbOpaque);
    EXPECT_FALSE(grey.isRgb());
    EXPECT_EQ(grey.channelCount(), 1);
}

TEST_F(CodecHandles, InterlacedSixteenBitGreyComesAsRgba) {
    // Two by two pixels of the levels 0x1000, 0x2000, 0x3000 and 0x4000.
    PngReader reader(QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACEAAAAAFwSr4tAAAAE0lEQVR4nGMQYGBQYGAwYHBgAAACywChmxq8RgAAAABJRU5ErkJggg=="));
    // Must come before the first row is read, as it changes how many bytes each row takes. The
    // 16-bit levels come out as their upper byte, 0x2000 as 0x20.
    reader.expandToRgba();
    const QImage image = readRows(reader, QImage::Format_RGBA8888);
    reader.finish();
    EXPECT_EQ(image.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0x30, 0x30, 0x30));
}

TEST_F(CodecHandles, GarbageAndAFullDiskThrow) {
    for (const QByteArray bytes : {"", "\xFF\xD8\xFF garbage", "\x89PNG\r\n\x1A\n garbage"}) {
        // The braces matter: with parentheses the statement would declare a new variable called
        // `bytes` instead of constructing a reader from it.
        EXPECT_THROW(JpegReader{bytes}, CodecError);
        EXPECT_THROW(PngReader{bytes}, CodecError);
    }
    const QImage rgb = sample(QImage::Format_RGB888);
    // Linux fails every write to this device for lack of space. Buffered output may hide that
    // until it is flushed, and `writeRows` covers both the rows and the finish.
    EXPECT_THROW(writeRows(JpegWriter(openFileWide("/dev/full", "wb").get(), rgb.size()), rgb), CodecError);
    EXPECT_THROW(writeRows(PngWriter(openFileWide("/dev/full", "wb").get(), rgb.size(), false, 4), rgb), CodecError);
    // Here the constructor itself refuses the size, before any row is written.
    EXPECT_THROW(JpegWriter(openFileWide(m_path, "wb").get(), {JpegWriter::kLongestSide + 1, 1}), CodecError);
}

TEST_F(CodecHandles, TiffOpensOnlyWhatIsThere) {
    // Nothing has been written to the path in this test's own folder, so opening for reading
    // fails, and that is reported by `isOpen` and not by an exception.
    EXPECT_FALSE(TIFFHandler(m_path, true, "r").isOpen());
    const TIFFHandler written(m_path, true, "w8");
    EXPECT_TRUE(written.isOpen() && written.geoKeys());
}

TEST(ImageConversion, MatricesAreBlueGreenRedAndConvertBack) {
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA8888, QImage::Format_RGB888}) {
        const QImage image = sample(format);
        const cv::Mat matrix = ZAZ::QImageToCvMat(image, true);
        // `ptr` steps by the matrix's own element size, so reading three bytes also works where a
        // pixel has four. `at` with this type would step by three and land on the wrong bytes.
        EXPECT_EQ(*matrix.ptr<cv::Vec3b>(2, 5), cv::Vec3b(195, 6, 10));
        EXPECT_EQ(ImageUtils::cvMatToQImage(matrix).convertToFormat(format), image);
    }
    const cv::Mat grey = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    // The view starts at the second column, while its rows stay three bytes apart. Reading it as
    // if it were packed would give 4 at this place instead of 5.
    EXPECT_EQ(ImageUtils::cvMatToQImage(grey.colRange(1, 3)).pixel(0, 1), qRgb(5, 5, 5));
    EXPECT_TRUE(ImageUtils::cvMatToQImage(cv::Mat(2, 2, CV_32F)).isNull());
    EXPECT_THROW(ZAZ::QImageToCvMat(sample(QImage::Format_Grayscale8), true), std::runtime_error);

    const QImage shared = sample(QImage::Format_ARGB32);
    // Without a copy the matrix points into the image, which must then outlive it. `constBits` is
    // used because `bits` could detach the image and change the address.
    EXPECT_EQ(ZAZ::QImageToCvMat(shared, false).data, shared.constBits());
    EXPECT_NE(ZAZ::QImageToCvMat(shared, true).data, shared.constBits());
}

TEST(ColorCorrection, WorksOnLinearColours) {
    // Rotations are quaternions with the scalar first. View 2 turns by 180 degrees about red,
    // making green and blue negative, so they clamp to 0 while the gain drives red to 255. View 3
    // turns by 120 degrees about the grey axis, which moves (200, 100, 50) to (50, 200, 100).
    const ColorCorrection corrections{{{1, {.offset = 0.5, .gain = 0}},
                                       {2, {.gain = 100, .rotation = {0, 1, 0, 0}}},
                                       {3, {.gain = 0.5, .rotation = {0.5, 0.5, 0.5, 0.5}}}}};
    // The values fit a gamma of 2.2 with the fraction dropped: a linear 0.5 is 0.7297 when
    // encoded, times 255 gives 186. Halving linear light scales encoded values by the same 0.7297,
    // so 50, 200 and 100 become 36, 145 and 72.
    const std::pair<int, multiview::RGBColor> cases[] = {{1, {186, 186, 186}}, {2, {255, 0, 0}}, {3, {36, 145, 72}}};
    multiview::RgbImage image;
    for (const auto& [view, expected] : cases) {
        // Set anew for each view because `apply` changes the image in place. The check reads the
        // second of the two pixels, so correcting only the first would fail.
        image = {2, 1, {200, 100, 50}};
        corrections.apply(view, image);
        EXPECT_EQ(image(0, 1), expected) << view;
    }
    // A view without a correction is an error and is not passed through unchanged.
    EXPECT_THROW(corrections.apply(4, image), std::out_of_range);
}

} // namespace

#include "image/raster/image_container.h"

#include "image/raster/codec_handles.h"
#include "image/raster/image_conversion.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kJpegQuality = 98;
/// Of zlib: the fastest, since a tile is encoded whenever it is made.
constexpr int kLosslessLevel = 1;
/// Enough for a band to be worth a task of its own.
constexpr int kLosslessBandRows = 256;
constexpr int kRgbaBytes = 4;
/// Qt's writers leave zlib at its default level.
constexpr int kDefaultPngLevel = 6;
constexpr double kMetresPerInch = 0.0254;
constexpr int kLargestJpegDensity = 65535;
/// An encoder tells of its rows this often.
constexpr int kRowsPerReport = 64;
/// Of an orthophoto's tile of 108 megapixels on one core: its colours at the container's quality (0.74 to 0.76 s), its
/// transparency at zlib's default level with every filter tried on each row (1.4 to 1.6 s).
constexpr double kJpegSecondsPerMegapixel = 0.007;
constexpr double kPngSecondsPerMegapixel = 0.014;

QByteArray imageFormatOfReader(const QImageReader& reader) {
    const QByteArray format = reader.format().toUpper();
    return format == "JPEG" ? "JPG" : format;
}

/// The alpha values as the indices of an image with a grey palette, which Qt writes as a grey PNG.
QImage alphaPlaneImage(const QImage& image) {
    QImage plane = image.convertToFormat(QImage::Format_Alpha8);
    plane.reinterpretAsFormat(QImage::Format_Indexed8);
    plane.setColorTable(ImageUtils::greyColorTable());
    return plane;
}

/// Moves the three-byte pixels at the start of `row` to their four-byte places.
void spreadToRgba(uchar* row, int width) {
    for (int x = width - 1; x >= 0; --x) {
        const uchar rgba[kRgbaBytes] = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 255};
        std::copy_n(rgba, kRgbaBytes, row + kRgbaBytes * x);
    }
}

QImage decodeColors(const CompressedRgbaImageContainer::Component& colors, bool withAlpha) {
    JpegReader reader(colors.bytes());
    if (!reader.isRgb())
        throw std::logic_error("RGB component format invalid");
    if (reader.size() != colors.size())
        throw std::logic_error("RGB component size invalid");

    QImage image(colors.size(), withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull())
        throw std::logic_error("Image not initialized");
    for (int y = 0; y < image.height(); ++y) {
        reader.readRow(image.scanLine(y));
        if (withAlpha)
            spreadToRgba(image.scanLine(y), image.width());
    }
    return image;
}

void decodeAlpha(const QByteArray& bytes, QImage& image) {
    if (image.isNull())
        throw std::logic_error("Image not initialized");
    PngReader reader(bytes);
    if (!reader.isGrey8())
        throw std::logic_error("Alpha component format invalid");
    if (reader.size() != image.size())
        throw std::logic_error("Alpha component size invalid");

    std::vector<std::uint8_t> alphas(image.width());
    for (int y = 0; y < image.height(); ++y) {
        reader.readRow(alphas.data());
        uchar* row = image.scanLine(y);
        for (size_t x = 0; x < alphas.size(); ++x)
            row[kRgbaBytes * x + 3] = alphas[x];
    }
    reader.finish();
}

/// The format of whole bytes that holds the image's pixels as they are.
QImage::Format losslessFormatOf(const QImage& image) {
    if (!image.hasAlphaChannel())
        return QImage::Format_RGB888;
    return image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied ? QImage::Format_RGBA8888_Premultiplied
                                                                              : QImage::Format_RGBA8888;
}

/// Owns what `open_memstream` writes.
struct MemoryStream {
    MemoryStream() : file(open_memstream(&data, &size)) {}
    ~MemoryStream() {
        if (file)
            std::fclose(file);
        std::free(data);
    }
    /// Closes the stream, after which `data` holds all that was written.
    QByteArray take() {
        const bool closed = std::fclose(std::exchange(file, nullptr)) == 0;
        return closed && size <= std::size_t(std::numeric_limits<int>::max()) ? QByteArray(data, int(size))
                                                                              : QByteArray();
    }

    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file;
};

/// `rows` rows of `pixels` from `top`, as a PNG; empty when that fails.
QByteArray encodeRows(const QImage& pixels, int top, int rows) {
    MemoryStream stream;
    if (!stream.file)
        return {};
    try {
        PngWriter writer(stream.file, {pixels.width(), rows}, pixels.hasAlphaChannel(), kLosslessLevel);
        for (int y = top; y < top + rows; ++y)
            writer.writeRow(pixels.constScanLine(y));
        writer.finish();
    } catch (const CodecError&) {
        return {};
    }
    return stream.take();
}

/// The image's resolution in whole dots per inch, as Qt's JPEG writer gives it; empty where that writer would give it
/// in dots per centimetre instead, or none.
QSize dotsPerInch(const QImage& image) {
    const double x = image.dotsPerMeterX() * kMetresPerInch;
    const double y = image.dotsPerMeterY() * kMetresPerInch;
    const double inchRounding = std::abs(x - std::round(x)) + std::abs(y - std::round(y));
    const double x100 = image.dotsPerMeterX() / 100.0;
    const double y100 = image.dotsPerMeterY() / 100.0;
    const double centimetreRounding = std::abs(x100 - std::round(x100)) + std::abs(y100 - std::round(y100));
    if (image.dotsPerMeterX() <= 0 || image.dotsPerMeterY() <= 0 || inchRounding >= centimetreRounding ||
        std::max(x, y) > kLargestJpegDensity)
        return {};
    return {int(std::lround(x)), int(std::lround(y))};
}

/// Whether Qt's writer would store the image as the row encoders below do: of the one shape that each component is
/// given, with a resolution, and neither a colour space nor texts to carry.
bool encodesByRows(const QImage& image, const QByteArray& format) {
    if (image.colorSpace().isValid() || !image.textKeys().isEmpty())
        return false;
    if (format == "JPG")
        return image.format() == QImage::Format_RGB888 && !dotsPerInch(image).isEmpty();
    return format == "PNG" && image.format() == QImage::Format_Indexed8 &&
           image.colorTable() == ImageUtils::greyColorTable() && image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0;
}

/// Whether the component of `format` of `image`, its colours or its alpha plane, is one that `encodesByRows`.
bool componentEncodesByRows(const QImage& image, const QByteArray& format) {
    if (image.colorSpace().isValid() || !image.textKeys().isEmpty())
        return false;
    if (format == "JPG")
        return !dotsPerInch(image).isEmpty();
    return format == "PNG" && image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0;
}

/// Rows `top` to `top + rows` of `image`, as the component of `format` is encoded from: its colours, or its alpha
/// plane. Null when the memory fails.
QImage componentRows(const QImage& image, const QByteArray& format, int top, int rows) {
    QImage band(image.constScanLine(top), image.width(), rows, image.bytesPerLine(), image.format());
    band.setColorTable(image.colorTable());
    return format == "JPG" ? band.convertToFormat(QImage::Format_RGB888) : alphaPlaneImage(band);
}

/// The rows that `nextRows(top)` gives from the top down, each time the next ones from `top` on, or a null image where
/// no more come, as `format` at the size and resolution of `image`: the same bytes that Qt's writer makes of `image`
/// where it is one that `encodesByRows`. `rowsDone` is told of the rows written after each call. Empty when that
/// fails or the rows stop coming before the last.
QByteArray encodeRowsAsTheyCome(const QImage& image, const QByteArray& format,
                                const std::function<QImage(int top)>& nextRows,
                                const std::function<void(int)>& rowsDone, int jpegQuality = kJpegQuality) {
    MemoryStream stream;
    if (!stream.file)
        return {};
    const auto writeRows = [&](auto& writer) {
        for (int top = 0; top < image.height();) {
            const QImage rows = nextRows(top);
            if (rows.isNull())
                return false;
            for (int y = 0; y < rows.height(); ++y)
                writer.writeRow(rows.constScanLine(y));
            top += rows.height();
            if (rowsDone)
                rowsDone(top);
        }
        writer.finish();
        return true;
    };
    try {
        if (format == "JPG") {
            JpegWriter writer(stream.file, image.size(), jpegQuality, dotsPerInch(image));
            if (!writeRows(writer))
                return {};
        } else {
            PngWriter writer = PngWriter::grey(stream.file, image.size(), kDefaultPngLevel,
                                               {image.dotsPerMeterX(), image.dotsPerMeterY()});
            if (!writeRows(writer))
                return {};
        }
    } catch (const CodecError&) {
        return {};
    }
    return stream.take();
}

/// The image as `format`, the same bytes that Qt's writer makes of it, with `rowsDone` told of the rows written every
/// few rows and at the end; empty when that fails. The image is one that `encodesByRows`.
QByteArray encodeByRows(const QImage& image, const QByteArray& format, const std::function<void(int)>& rowsDone) {
    return encodeRowsAsTheyCome(
        image, format,
        [&](int top) {
            return QImage(image.constScanLine(top), image.width(), std::min(kRowsPerReport, image.height() - top),
                          image.bytesPerLine(), image.format());
        },
        rowsDone);
}

/// Waits until every row of `image` is final; false when the rows stop coming before.
bool waitForEveryRow(const QImage& image, const RowsReady& rowsReady) {
    for (int ready = 0; ready < image.height();) {
        const int more = rowsReady(ready);
        if (more <= ready)
            return false;
        ready = more;
    }
    return true;
}

/// The progress of encoders that run at once, each at its own cost a row: what is left of the job is what is left of
/// its slowest encoder.
class ConcurrentEncodings {
public:
    ConcurrentEncodings(const EncodingProgress& progress, std::vector<double> seconds)
        : m_progress(progress), m_seconds(std::move(seconds)), m_done(m_seconds.size(), 0.0) {}

    /// For encoder `index`, of `total` rows.
    std::function<void(int)> rowsDone(std::size_t index, int total) {
        if (!m_progress)
            return {};
        return [this, index, total](int rows) { report(index, double(rows) / total); };
    }

private:
    void report(std::size_t index, double done) {
        const std::lock_guard lock(m_mutex);
        m_done[index] = done;
        double longest = 0;
        double longestLeft = 0;
        for (std::size_t encoder = 0; encoder < m_seconds.size(); ++encoder) {
            longest = std::max(longest, m_seconds[encoder]);
            longestLeft = std::max(longestLeft, m_seconds[encoder] * (1 - m_done[encoder]));
        }
        const double fraction = longest > 0 ? 1 - longestLeft / longest : 1;
        if (fraction > m_reported) {
            m_reported = fraction;
            m_progress(fraction);
        }
    }

    const EncodingProgress& m_progress;
    std::vector<double> m_seconds;
    std::vector<double> m_done;
    std::mutex m_mutex;
    double m_reported = 0;
};

} // namespace

std::unique_ptr<AbstractImageContainer> LosslessImageContainer::clone() const {
    return std::make_unique<LosslessImageContainer>(*this);
}

bool LosslessImageContainer::setImage(const QImage& image) {
    m_bands.clear();
    m_size = {0, 0};
    if (image.isNull())
        return false;
    m_format = losslessFormatOf(image);
    const QImage pixels = image.convertToFormat(m_format);
    if (pixels.isNull())
        return false;
    std::vector<QByteArray> bands((pixels.height() + kLosslessBandRows - 1) / kLosslessBandRows);
    tbb::parallel_for(std::size_t(0), bands.size(), [&](std::size_t band) {
        const int top = int(band) * kLosslessBandRows;
        bands[band] = encodeRows(pixels, top, std::min(kLosslessBandRows, pixels.height() - top));
    });
    if (std::ranges::any_of(bands, &QByteArray::isEmpty))
        return false;
    m_bands = std::move(bands);
    m_size = image.size();
    return true;
}

QImage LosslessImageContainer::toImage() const {
    if (!isValid())
        return {};
    QImage image(m_size, m_format);
    if (image.isNull())
        throw CodecError("Image not initialized");
    tbb::parallel_for(std::size_t(0), m_bands.size(), [&](std::size_t band) {
        PngReader reader(m_bands[band]);
        const int top = int(band) * kLosslessBandRows;
        if (reader.size() != QSize(m_size.width(), std::min(kLosslessBandRows, m_size.height() - top)))
            throw CodecError("A band of the image has the wrong size");
        for (int y = top; y < top + reader.size().height(); ++y)
            reader.readRow(image.scanLine(y));
        reader.finish();
    });
    return image;
}

QImage LosslessImageContainer::toReducedImage(int halvings) const {
    if (!isValid())
        return {};
    // A band's rows are a whole number of steps.
    const int step = 1 << std::clamp(halvings, 0, std::countr_zero(unsigned(kLosslessBandRows)));
    const auto reduced = [&](int length) { return (length + step - 1) / step; };
    QImage image(reduced(m_size.width()), reduced(m_size.height()), m_format);
    if (image.isNull())
        throw CodecError("Image not initialized");
    const int channels = hasAlpha() ? kRgbaBytes : 3;
    tbb::parallel_for(std::size_t(0), m_bands.size(), [&](std::size_t band) {
        PngReader reader(m_bands[band]);
        const int top = int(band) * kLosslessBandRows;
        if (reader.size() != QSize(m_size.width(), std::min(kLosslessBandRows, m_size.height() - top)))
            throw CodecError("A band of the image has the wrong size");
        const std::size_t rowBytes = std::size_t(m_size.width()) * channels;
        std::vector<std::uint8_t> rows(rowBytes * reader.size().height());
        for (int y = 0; y < reader.size().height(); ++y)
            reader.readRow(&rows[y * rowBytes]);
        reader.finish();
        for (int y = 0; y < reduced(reader.size().height()); ++y) {
            uchar* out = image.scanLine(top / step + y);
            const int rowCount = std::min(step, reader.size().height() - y * step);
            for (int x = 0; x < image.width(); ++x) {
                const int columnCount = std::min(step, m_size.width() - x * step);
                for (int channel = 0; channel < channels; ++channel) {
                    int sum = 0;
                    for (int dy = 0; dy < rowCount; ++dy)
                        for (int dx = 0; dx < columnCount; ++dx)
                            sum += rows[(y * step + dy) * rowBytes + (x * step + dx) * channels + channel];
                    const int count = rowCount * columnCount;
                    out[x * channels + channel] = uchar((sum + count / 2) / count);
                }
            }
        }
    });
    const int rest = halvings - std::countr_zero(unsigned(kLosslessBandRows));
    if (rest <= 0)
        return image;
    const int divisor = 1 << rest;
    return image.scaled((image.width() + divisor - 1) / divisor, (image.height() + divisor - 1) / divisor,
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::unique_ptr<AbstractImageContainer> BlankImageContainer::clone() const {
    return std::make_unique<BlankImageContainer>(*this);
}

bool BlankImageContainer::hasAlpha() const {
    return QImage(1, 1, m_format).hasAlphaChannel();
}

bool BlankImageContainer::setImage(const QImage& image) {
    m_size = image.size();
    m_format = image.format();
    return true;
}

QImage BlankImageContainer::toImage() const {
    QImage image(m_size, m_format);
    image.fill(0);
    return image;
}

std::unique_ptr<AbstractImageContainer> UncompressedImageContainer::clone() const {
    return std::make_unique<UncompressedImageContainer>(*this);
}

bool UncompressedImageContainer::setImage(const QImage& image) {
    m_image = image.copy();
    return isValid();
}

bool CompressedRgbaImageContainer::Component::setImage(const QImage& image, const EncodingProgress& progress) {
    ConcurrentEncodings encodings(progress, {1});
    return setImageRowByRow(image, encodings.rowsDone(0, image.height()));
}

bool CompressedRgbaImageContainer::Component::setImageRowByRow(const QImage& image,
                                                               const std::function<void(int)>& rowsDone) {
    clear();
    if (image.isNull())
        return false;
    if (encodesByRows(image, m_format)) {
        m_bytes = encodeByRows(image, m_format, rowsDone);
        if (m_bytes.isEmpty())
            return false;
    } else {
        QBuffer buffer;
        QImageWriter writer(&buffer, m_format);
        if (m_format == "JPG")
            writer.setQuality(kJpegQuality);
        if (!writer.write(image))
            return false;
        m_bytes = buffer.data();
        if (rowsDone)
            rowsDone(image.height());
    }
    m_bytes.squeeze();
    m_size = image.size();
    return true;
}

bool CompressedRgbaImageContainer::Component::setImageAsRowsCome(const QImage& image, const RowsReady& rowsReady,
                                                                 const std::function<void(int)>& rowsDone) {
    clear();
    if (image.isNull() || !componentEncodesByRows(image, m_format))
        return false;
    int ready = 0;
    m_bytes = encodeRowsAsTheyCome(
        image, m_format,
        [&](int top) {
            if (ready <= top)
                ready = std::min(rowsReady(top), image.height());
            return ready > top ? componentRows(image, m_format, top, std::min(kRowsPerReport, ready - top)) : QImage();
        },
        rowsDone);
    if (m_bytes.isEmpty())
        return false;
    m_bytes.squeeze();
    m_size = image.size();
    return true;
}

bool CompressedRgbaImageContainer::Component::loadBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return false;
    if (imageFormatOfReader(reader) != m_format)
        return setImage(reader.read());

    const QSize size = reader.size();
    if (size.isEmpty())
        return false;
    // A deep copy, since the caller's array may only wrap a buffer.
    m_bytes = QByteArray(bytes.constData(), bytes.size());
    m_size = size;
    return true;
}

void CompressedRgbaImageContainer::Component::clear() {
    m_bytes.clear();
    m_size = {0, 0};
}

std::unique_ptr<AbstractImageContainer> CompressedRgbaImageContainer::clone() const {
    return std::make_unique<CompressedRgbaImageContainer>(*this);
}

bool CompressedRgbaImageContainer::setImage(const QImage& image, const EncodingProgress& progress) {
    m_alpha.clear();
    const double megapixels = double(image.width()) * double(image.height()) / 1e6;
    const bool withAlpha = image.hasAlphaChannel();
    ConcurrentEncodings encodings(
        progress, {kJpegSecondsPerMegapixel * megapixels, withAlpha ? kPngSecondsPerMegapixel * megapixels : 0});
    // The two encoders take seconds each for an orthophoto's tile, and neither can share its own work.
    bool alphaStored = true;
    bool rgbStored = false;
    tbb::parallel_invoke(
        [&] {
            alphaStored =
                !withAlpha || m_alpha.setImageRowByRow(alphaPlaneImage(image), encodings.rowsDone(1, image.height()));
        },
        [&] {
            rgbStored = m_rgb.setImageRowByRow(image.convertToFormat(QImage::Format_RGB888),
                                               encodings.rowsDone(0, image.height()));
        });
    if (alphaStored && rgbStored)
        return true;
    m_rgb.clear();
    m_alpha.clear();
    return false;
}

bool CompressedRgbaImageContainer::setImageAsRowsCome(const QImage& image, const RowsReady& rowsReady,
                                                      const EncodingProgress& progress) {
    m_rgb.clear();
    m_alpha.clear();
    if (image.isNull())
        return false;
    const bool withAlpha = image.hasAlphaChannel();
    if (!componentEncodesByRows(image, "JPG") || (withAlpha && !componentEncodesByRows(image, "PNG")))
        return waitForEveryRow(image, rowsReady) && setImage(image, progress);
    const double megapixels = double(image.width()) * double(image.height()) / 1e6;
    ConcurrentEncodings encodings(
        progress, {kJpegSecondsPerMegapixel * megapixels, withAlpha ? kPngSecondsPerMegapixel * megapixels : 0});
    // A task of the thread pool must not wait for rows that another task may have to write, so the transparency's
    // encoder has a thread of its own.
    bool alphaStored = !withAlpha;
    std::exception_ptr alphaFailure;
    std::thread alphaEncoder;
    if (withAlpha)
        alphaEncoder = std::thread([&] {
            try {
                alphaStored = m_alpha.setImageAsRowsCome(image, rowsReady, encodings.rowsDone(1, image.height()));
            } catch (...) {
                alphaFailure = std::current_exception();
            }
        });
    bool rgbStored = false;
    std::exception_ptr rgbFailure;
    try {
        rgbStored = m_rgb.setImageAsRowsCome(image, rowsReady, encodings.rowsDone(0, image.height()));
    } catch (...) {
        rgbFailure = std::current_exception();
    }
    if (alphaEncoder.joinable())
        alphaEncoder.join();
    for (const std::exception_ptr& failure : {rgbFailure, alphaFailure})
        if (failure) {
            m_rgb.clear();
            m_alpha.clear();
            std::rethrow_exception(failure);
        }
    if (alphaStored && rgbStored)
        return true;
    m_rgb.clear();
    m_alpha.clear();
    return false;
}

QByteArray CompressedRgbaImageContainer::colorsAsJpeg(int quality, const EncodingProgress& progress) const {
    if (!isValid())
        return {};
    // The image that `toImage` makes, whose resolution the writer gives.
    QImage image(m_rgb.size(), QImage::Format_RGB888);
    if (image.isNull() || !encodesByRows(image, "JPG"))
        return {};
    uchar* const rows = image.bits();
    const std::size_t rowBytes = std::size_t(image.bytesPerLine());
    std::mutex mutex;
    std::condition_variable changed;
    int decoded = 0;
    bool stopped = false;
    std::exception_ptr failure;
    std::thread decoder([&] {
        try {
            JpegReader reader(m_rgb.bytes());
            if (!reader.isRgb() || reader.size() != image.size())
                throw std::logic_error("RGB component invalid");
            for (int y = 0; y < image.height(); ++y) {
                reader.readRow(rows + std::size_t(y) * rowBytes);
                if ((y + 1) % kRowsPerReport == 0 || y + 1 == image.height()) {
                    const std::lock_guard lock(mutex);
                    if (stopped)
                        return;
                    decoded = y + 1;
                    changed.notify_all();
                }
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
            stopped = true;
            changed.notify_all();
        }
    });
    const auto nextRows = [&](int top) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return decoded > top || stopped; });
        if (decoded <= top)
            return QImage();
        return QImage(image.constScanLine(top), image.width(), std::min(kRowsPerReport, decoded - top),
                      image.bytesPerLine(), image.format());
    };
    const auto rowsDone = [&](int done) {
        if (progress)
            progress(double(done) / image.height());
    };
    // The decoder stops early where the encoder failed.
    const auto endDecoder = [&] {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        decoder.join();
    };
    QByteArray bytes;
    try {
        bytes = encodeRowsAsTheyCome(image, "JPG", nextRows, rowsDone, quality);
    } catch (...) {
        endDecoder();
        throw;
    }
    endDecoder();
    if (failure)
        std::rethrow_exception(failure);
    return bytes;
}

QImage CompressedRgbaImageContainer::toImage() const {
    QImage image;
    if (isValid()) {
        if (hasAlpha() && m_alpha.size() != m_rgb.size())
            throw std::runtime_error("RGB and Alpha components differ in size");
        image = decodeColors(m_rgb, hasAlpha());
    }
    if (hasAlpha())
        decodeAlpha(m_alpha.bytes(), image);
    return image;
}

/// Holders of orthophoto tiles, X-ray images and textures, which hide whether the pixels are compressed.
/// Any number of threads may call the const operations at once.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

/// Told the share of an image's encoding that is done, from 0 to 1, as rows are written: rising, and 1 at the end of
/// an encoding that succeeded. Called from the encoding threads, one call at a time.
using EncodingProgress = std::function<void(double fraction)>;

/// Of an image whose rows are still being written, from the top down: told how many rows an encoder has read, returns
/// once more than that are final, with how many are; no more than it was told means that no more will come. Called
/// from the encoding threads at once.
using RowsReady = std::function<int(int read)>;

class AbstractImageContainer {
public:
    virtual ~AbstractImageContainer() = default;

    virtual std::unique_ptr<AbstractImageContainer> clone() const = 0;
    virtual bool isValid() const = 0;
    bool isNull() const { return !isValid(); }
    virtual bool hasAlpha() const = 0;
    /// Whether `toImage` gives colours premultiplied by their alpha.
    virtual bool isPremultiplied() const { return false; }
    virtual int width() const = 0;
    virtual int height() const = 0;
    QSize size() const { return {width(), height()}; }

    /// False when the image could not be stored, which leaves the container empty.
    virtual bool setImage(const QImage& image) = 0;
    virtual QImage toImage() const = 0;
};

/// Keeps size and format only; its pixels are all zero.
class BlankImageContainer final : public AbstractImageContainer {
public:
    explicit BlankImageContainer(QSize size = {0, 0}, QImage::Format format = QImage::Format_Invalid)
        : m_size(size), m_format(format) {}

    std::unique_ptr<AbstractImageContainer> clone() const override;
    bool isValid() const override { return !m_size.isNull(); }
    bool hasAlpha() const override;
    int width() const override { return m_size.width(); }
    int height() const override { return m_size.height(); }
    bool setImage(const QImage& image) override;
    QImage toImage() const override;

private:
    QSize m_size;
    QImage::Format m_format;
};

class UncompressedImageContainer final : public AbstractImageContainer {
public:
    /// Like `setImage` it copies the pixels, since an image may only wrap memory that is about to go.
    explicit UncompressedImageContainer(const QImage& image = {}) : m_image(image.copy()) {}

    std::unique_ptr<AbstractImageContainer> clone() const override;
    bool isValid() const override { return !m_image.isNull(); }
    bool hasAlpha() const override { return m_image.hasAlphaChannel(); }
    bool isPremultiplied() const override {
        return m_image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    }
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    bool setImage(const QImage& image) override;
    QImage toImage() const override { return m_image; }

private:
    QImage m_image;
};

/// Keeps the pixels without loss, as PNGs in memory of a band of rows each, which are coded on all cores: red, green,
/// blue and, where the image has one, alpha. Colours premultiplied by their alpha are kept so.
class LosslessImageContainer final : public AbstractImageContainer {
public:
    explicit LosslessImageContainer(const QImage& image = {}) { setImage(image); }

    std::unique_ptr<AbstractImageContainer> clone() const override;
    bool isValid() const override { return !m_bands.empty(); }
    bool hasAlpha() const override { return m_format != QImage::Format_RGB888; }
    bool isPremultiplied() const override { return m_format == QImage::Format_RGBA8888_Premultiplied; }
    int width() const override { return m_size.width(); }
    int height() const override { return m_size.height(); }
    bool setImage(const QImage& image) override;
    /// `Format_RGB888`, `Format_RGBA8888` or `Format_RGBA8888_Premultiplied`; null when empty. Throws `CodecError` when
    /// memory runs out.
    QImage toImage() const override;

    /// At 1 / 2^`halvings` of the size in each direction, rounded up, in the same format; each pixel is the mean of
    /// those that it covers. Only a band of rows is decoded at a time on each core.
    QImage toReducedImage(int halvings) const;

    /// The same for the same pixels, in copies too; null when empty.
    const void* identity() const { return m_bands.empty() ? nullptr : m_bands.front().constData(); }

private:
    std::vector<QByteArray> m_bands;
    QSize m_size{0, 0};
    QImage::Format m_format = QImage::Format_RGB888;
};

/// Keeps the colours as a JPEG, which ends at 65,500 pixels a side, and the alpha channel without loss as a grey PNG.
/// This is the form in which the project file stores images.
class CompressedRgbaImageContainer final : public AbstractImageContainer {
public:
    /// One encoded image of a fixed format.
    class Component {
    public:
        explicit Component(QByteArray format) : m_format(std::move(format)) {}

        const QByteArray& bytes() const { return m_bytes; }
        const QByteArray& format() const { return m_format; } ///< "JPG" or "PNG".
        QSize size() const { return m_size; }
        bool isValid() const { return !m_bytes.isEmpty() && !m_size.isEmpty(); }

        /// False, and empty afterwards, when the image is null or cannot be encoded. The bytes do not depend on
        /// whether progress is asked for.
        bool setImage(const QImage& image, const EncodingProgress& progress = {});
        /// Keeps bytes of the own format as they are and re-encodes others. False when they hold no image.
        bool loadBytes(const QByteArray& bytes);
        void clear();
        /// As above, with `rowsDone` told of the rows written so far.
        bool setImageRowByRow(const QImage& image, const std::function<void(int rows)>& rowsDone);
        /// Of the colours ("JPG") or the transparency ("PNG") of `image`, reading only the rows that `rowsReady` says
        /// are final: the same bytes as of the finished image's colours or alpha plane. False, and empty, when the rows
        /// stop coming before the last or the image's resolution or colour space asks for Qt's own writer.
        bool setImageAsRowsCome(const QImage& image, const RowsReady& rowsReady,
                                const std::function<void(int rows)>& rowsDone);

    private:
        QByteArray m_format;
        QByteArray m_bytes;
        QSize m_size{0, 0};
    };

    CompressedRgbaImageContainer() = default;
    explicit CompressedRgbaImageContainer(const QImage& image) { setImage(image); }
    CompressedRgbaImageContainer(const QImage& image, const EncodingProgress& progress) { setImage(image, progress); }

    const Component& rgb() const { return m_rgb; }
    const Component& alpha() const { return m_alpha; }
    bool loadRgbBytes(const QByteArray& bytes) { return m_rgb.loadBytes(bytes); }
    bool loadAlphaBytes(const QByteArray& bytes) { return m_alpha.loadBytes(bytes); }

    std::unique_ptr<AbstractImageContainer> clone() const override;
    bool isValid() const override { return m_rgb.isValid(); }
    bool hasAlpha() const override { return m_alpha.isValid(); }
    int width() const override { return m_rgb.size().width(); }
    int height() const override { return m_rgb.size().height(); }
    bool setImage(const QImage& image) override { return setImage(image, {}); }
    /// The colours and the transparency are encoded at once; `progress` hears of both as one.
    bool setImage(const QImage& image, const EncodingProgress& progress);
    /// As `setImage`, while the rows of `image` are still being written from the top down: the two encoders read only
    /// the rows that `rowsReady` says are final, each on a thread of its own, and store the same bytes as `setImage` of
    /// the finished image. False, and empty, when the rows stop coming before the last.
    bool setImageAsRowsCome(const QImage& image, const RowsReady& rowsReady, const EncodingProgress& progress = {});
    /// `Format_RGBA8888` with alpha, else `Format_RGB888`; null when empty. Throws when the bytes are damaged or the
    /// components do not belong together.
    QImage toImage() const override;
    /// The same bytes as Qt's writer makes of the colours of `toImage()` as a JPEG at `quality`, with `progress` told
    /// as its rows are written: one thread decodes the rows while another encodes those decoded. Empty when empty or
    /// the writer would not take the decoded image row by row. Throws when the colours' bytes are damaged.
    QByteArray colorsAsJpeg(int quality, const EncodingProgress& progress = {}) const;

private:
    Component m_rgb{"JPG"};
    Component m_alpha{"PNG"};
};

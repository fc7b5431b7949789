/*
 * Captures what is needed to decode a tile later and produces its image at a chosen level. The
 * constructor sorts the tile's container into a kind and keeps its data together with an identity
 * for use as a cache key. `decode` works out the size of the level, takes the path for that kind
 * and returns a format suited to painting; it changes no member, so several workers can use one
 * source.
 */
#include "view/render2d/orthophoto/tile_source.h"

#include <QBuffer>
#include <QImageReader>

#include <stdexcept>

namespace {

QSize storedSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

QImage readScaled(const QByteArray& bytes, QSize size) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The JPEG reader scales by 1/2, 1/4 or 1/8 while it decodes, which is what makes a coarse level cheap.
    reader.setScaledSize(size);
    reader.setQuality(100);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("Damaged orthophoto tile: " + reader.errorString().toStdString());
    return image;
}

QImage scaledForView(const QImage& full, QSize size) {
    // Converted before scaling: with premultiplied colours, smoothing does not let the hidden
    // colour of transparent pixels bleed into visible ones.
    QImage image = full.hasAlphaChannel() ? full.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                          : full.convertToFormat(QImage::Format_RGB32);
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QSize levelSize(QSize size, int level) {
    // Rounding up keeps a side from vanishing: 5 pixels become 3 at level 1 and 1 at level 3.
    const int divisor = 1 << level;
    return {(size.width() + divisor - 1) / divisor, (size.height() + divisor - 1) / divisor};
}

TileSource::TileSource(const MorvaneDOF::Subimage& tile) : m_size(tile.image->size()) {
    if (const auto* compressed = dynamic_cast<const CompressedRgbaImageContainer*>(tile.image.get())) {
        m_kind = Kind::Compressed;
        m_rgb = compressed->rgb().bytes();
        m_alpha = compressed->alpha().bytes();
        // `constData` does not detach, so copies of this source keep the same address.
        m_identity = m_rgb.constData();
    } else if (const auto* lossless = dynamic_cast<const LosslessImageContainer*>(tile.image.get())) {
        // A copy shares the coded bands, which are decoded only when a level is asked for.
        m_kind = Kind::Lossless;
        m_lossless = std::make_shared<LosslessImageContainer>(*lossless);
        m_identity = lossless->identity();
    } else if (dynamic_cast<const BlankImageContainer*>(tile.image.get())) {
        m_kind = Kind::Blank;
        m_blankFormat = tile.image->hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        m_identity = tile.image.get();
    } else {
        m_kind = Kind::Plain;
        // Unlike the coded kinds, this one calls `toImage` here, on the constructing thread, and
        // holds the full image for as long as a copy lives.
        m_plain = tile.image->toImage();
        m_identity = m_plain.constBits();
    }
}

int TileSource::coarsestLevel() const {
    int level = 0;
    // A tile of 256 by 100 gives 8, since the longer side decides; an empty size gives 0.
    while ((m_size.width() >> level) > 1 || (m_size.height() >> level) > 1)
        ++level;
    return level;
}

QImage TileSource::decodeCompressed(QSize size) const {
    if (m_rgb.isEmpty())
        return {};
    QImage colors = readScaled(m_rgb, size).convertToFormat(QImage::Format_RGB32);
    if (m_alpha.isEmpty())
        return colors;
    // Compared at the stored size, because both parts are scaled to `size` below and a mismatch
    // would no longer show.
    if (storedSize(m_alpha) != m_size)
        throw std::runtime_error("Damaged orthophoto tile: the alpha differs in size");
    const QImage alpha = readScaled(m_alpha, size).convertToFormat(QImage::Format_Grayscale8);
    // The loop below indexes the alpha rows by the width and height of the colours.
    if (alpha.size() != colors.size())
        throw std::runtime_error("Damaged orthophoto tile: the colours differ in size");
    colors = colors.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < colors.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(colors.scanLine(y));
        const uchar* a = alpha.constScanLine(y);
        // Only the top byte is replaced: colour 0xff102030 with alpha 0x80 becomes 0x80102030.
        for (int x = 0; x < colors.width(); ++x)
            row[x] = (row[x] & 0x00ffffffu) | (QRgb(a[x]) << 24);
    }
    return colors.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage TileSource::decode(int level) const {
    const QSize size = levelSize(m_size, level);
    QImage image;
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Compressed:
        image = decodeCompressed(size);
        break;
    case Kind::Blank:
        image = QImage(size, m_blankFormat);
        // Zero means transparent in the premultiplied format and black in RGB32.
        image.fill(0);
        break;
    case Kind::Lossless:
        // `scaledForView` scales once more if the reduced image does not have exactly the size of
        // the level.
        image = scaledForView(m_lossless->toReducedImage(level), size);
        break;
    case Kind::Plain:
        image = scaledForView(m_plain, size);
        break;
    }
    // A null image for a tile that has pixels counts as a failed allocation, so the caller gets an
    // exception instead of an empty picture.
    if (image.isNull() && !size.isEmpty())
        throw std::bad_alloc();
    return image;
}

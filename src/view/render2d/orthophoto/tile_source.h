/// What a worker needs to decode one orthophoto tile, taken on the GUI thread so that the tile itself may be replaced
/// or destroyed meanwhile. Copies share the encoded bytes; nothing is decoded until asked.
#pragma once

#include "project/orthophoto/orthophoto.h"

#include <QByteArray>
#include <QImage>

class TileSource {
public:
    TileSource() = default;
    explicit TileSource(const MorvaneDOF::Subimage& tile);

    QSize size() const { return m_size; }
    /// Stays the same for the same pixels while any copy of this lives.
    const void* identity() const { return m_identity; }
    /// The number of halvings after which the tile is a pixel or less.
    int coarsestLevel() const;

    /// At 1 / 2^`level` of the full size in each direction, rounded up, as ARGB32 premultiplied (RGB32 without
    /// alpha). Thread-safe. Throws `std::runtime_error` for damaged data and `std::bad_alloc`.
    QImage decode(int level) const;

private:
    enum class Kind { None, Compressed, Lossless, Plain, Blank };

    QImage decodeCompressed(QSize size) const;

    Kind m_kind = Kind::None;
    QByteArray m_rgb;
    QByteArray m_alpha;
    QImage m_plain;
    std::shared_ptr<const LosslessImageContainer> m_lossless;
    QImage::Format m_blankFormat = QImage::Format_Invalid;
    QSize m_size;
    const void* m_identity = nullptr;
};

/// The size of a tile of `size` at `level`.
QSize levelSize(QSize size, int level);

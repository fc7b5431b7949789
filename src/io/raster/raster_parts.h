/// What all exports of an orthophoto share: resampling, cutting into parts, and handing out their pixels row by row.
#pragma once

#include "io/formats/format_kit.h"
#include "io/raster/orthophoto_formats.h"
#include "project/orthophoto/orthophoto.h"

namespace io {

class SharedTiles;

/// A rectangle of a north-up orthophoto that goes into one file.
struct RasterPart {
    const MorvaneDOF& orthophoto;
    QRect rect;
    QString path;
    /// Counts the part's pixels, those of `rect`, as they are written; safe from any thread.
    Approximator::Stepper& pixels;
    /// Those that reach into `rect`, in the orthophoto's order; never none.
    std::vector<const MorvaneDOF::Subimage*> tiles;
    /// Where the parts keep the tiles that they decoded.
    SharedTiles& shared;

    bool hasAlpha() const;

    /// Whether every tile holds its colours premultiplied by their alpha.
    bool isPremultiplied() const;

    /// The pixels of `tile`, one of `tiles`, in `format`: decoded once for all the parts that reach into it, and kept
    /// until each of them has called `release` of it. Throws `FileError`.
    QImage decoded(const MorvaneDOF::Subimage& tile, QImage::Format format) const;
    void release(const MorvaneDOF::Subimage& tile) const;

    /// Hands over each row from the top, as `Format_RGBA8888` or `Format_RGBA8888_Premultiplied`, transparent black
    /// where there is no tile. Only the tiles that the row in hand crosses are decoded, and each is released past its
    /// last row. Counts `pixels` and checks for a halt.
    void forEachRow(QImage::Format format, const std::function<void(QImage& row)>& take) const;
};

/// Calls `write` for each part that holds anything, for several parts at once on the cores there are: `write` must be
/// safe to call from several threads, for parts of their own. Each part's file comes out the same whatever the number
/// of threads. Throws `FileError`, and what `write` throws.
void forEachRasterPart(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const RasterCut& cut,
                       const std::function<void(const RasterPart&)>& write);

/// The save of a raster format: every part through `write`, which gets its place in the file's units, and its
/// companion. `write` is called as `forEachRasterPart` calls it; the paths go to `context.written` in the parts' order.
LoadSaveStatus saveRaster(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const QString& word,
                          const RasterCut& cut, CompanionOutput companion,
                          const std::function<void(const RasterPart&, const WorldInfo&)>& write);

/// How the tiles of a loaded orthophoto keep its pixels: as they are, or, where the file's own coding loses detail
/// anyway, in the smaller form of the project's tiles.
enum class TileCoding { Lossless, AsProject };

/// Builds an orthophoto from rows that `readRow` delivers from the top, in a format of whole bytes. A raster whose
/// first row is its southern one (`placeInFile.scaleY` is positive) is turned north up. Throws `FileError` for a size
/// that cannot be held.
MorvaneDOF::Ptr assembleOrthophoto(const LoadSaveContext& context, const WorldInfo& placeInFile, QSize size,
                                   QImage::Format format, TileCoding coding,
                                   const std::function<void(std::uint8_t* row)>& readRow);

/// As `attempt`, with whatever fails in a codec or in reading as an image error.
LoadSaveStatus attemptRasterLoad(const QString& word, const std::function<void()>& body);

} // namespace io

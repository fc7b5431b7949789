/// What all exports of an orthophoto share: resampling, cutting into parts, and handing out their pixels row by row.
#pragma once

#include "io/formats/format_kit.h"
#include "io/raster/orthophoto_formats.h"
#include "project/orthophoto/orthophoto.h"

namespace io {

/// A rectangle of a north-up orthophoto that goes into one file.
struct RasterPart {
    const MorvaneDOF& orthophoto;
    QRect rect;
    QString path;
    Approximator::Proxy& progress;
    /// Those that reach into `rect`, in the orthophoto's order; never none.
    std::vector<const MorvaneDOF::Subimage*> tiles;

    bool hasAlpha() const;

    /// Hands over each row from the top, as `Format_RGBA8888`, transparent black where there is no tile. Only the tiles
    /// that the row in hand crosses are decoded. Casts `progress` and checks for a halt.
    void forEachRow(const std::function<void(QImage& row)>& take) const;
};

/// Calls `write` for each part that holds anything. Throws `FileError`.
void forEachRasterPart(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const RasterCut& cut,
                       const std::function<void(const RasterPart&)>& write);

/// The save of a raster format: every part through `write`, which gets its place in the file's units, and its
/// companion.
LoadSaveStatus saveRaster(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const QString& word,
                          const RasterCut& cut, CompanionOutput companion,
                          const std::function<void(const RasterPart&, const WorldInfo&)>& write);

/// Builds an orthophoto from rows that `readRow` delivers from the top, in a format of whole bytes. Throws
/// `FileError` for a size that cannot be held.
MorvaneDOF::Ptr assembleOrthophoto(const LoadSaveContext& context, const WorldInfo& placeInFile, QSize size,
                                   QImage::Format format, const std::function<void(std::uint8_t* row)>& readRow);

/// As `attempt`, with whatever fails in a codec or in reading as an image error.
LoadSaveStatus attemptRasterLoad(const QString& word, const std::function<void()>& body);

} // namespace io

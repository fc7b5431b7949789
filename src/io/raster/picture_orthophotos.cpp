/*
 * Saves orthophotos as JPEG or PNG and loads them again, one row of pixels at a time. On saving,
 * `io::saveRaster` cuts the orthophoto into parts and calls a writer here for each, possibly from
 * several threads at once; the writer pulls rows from `forEachRow` and commits its file last. On
 * loading, a reader's rows go to `io::assembleOrthophoto`, which builds the tiles. JPEG cannot
 * hold alpha, so its rows are laid over a background colour and the user is told when that changed
 * a pixel.
 */
#include "core/color/rgb_color.h"
#include "image/raster/codec_handles.h"
#include "io/raster/raster_parts.h"

#include <atomic>

namespace {

constexpr int kPngCompressionLevel = 4;
constexpr const char* kInksError = QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_inks_error");
constexpr const char* kTransparencyWhite =
    QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_transparency_not_written_white");
constexpr const char* kTransparencyColoured =
    QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_transparency_not_written");

/// Whether the row had a pixel that is not opaque.
bool compositeOverBackground(QImage& row, QRgb background) {
    // `QRgb` is a 32-bit ARGB value, while the row arrives as RGBA bytes, so it must be converted
    // before its pixels can be read as `QRgb`.
    row.convertTo(QImage::Format_ARGB32);
    bool seeThrough = false;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(row.bits()), row.width())) {
        const int alpha = qAlpha(pixel);
        if (alpha < 255) {
            // `qRgb(0, 0, 0)` has an alpha of 255 and no colour, so the OR makes the result opaque
            // and leaves its colour as it is. An alpha of 51 mixes in the pixel at 51 / 255 = 0.2.
            pixel = (alpha == 0 ? background : mixArgb(background, pixel, alpha / 255.0)) | qRgb(0, 0, 0);
            seeThrough = true;
        }
    }
    return seeThrough;
}

/// Whether the part had a pixel that is not opaque, which now shows the background.
bool writeJpeg(const io::RasterPart& part, QRgb background) {
    // The clamp in `JPGLoadSaveFormat::save` binds only when the export is split; an unsplit part
    // is the whole orthophoto and may be longer.
    if (std::max(part.rect.width(), part.rect.height()) > JpegWriter::kLongestSide)
        throw FileError(FileReason::kImage);
    io::OutputFile file(part.path);
    JpegWriter writer(file.stream(), part.rect.size());
    bool seeThrough = false;
    part.forEachRow(QImage::Format_RGBA8888, [&](QImage& row) {
        // Areas without a tile come as transparent black, so they take the background and count as
        // see-through too.
        seeThrough |= compositeOverBackground(row, background);
        writer.writeRow(row.convertToFormat(QImage::Format_RGB888).constBits());
    });
    writer.finish();
    // Comes after `finish`, so that an exception in any row or in closing the JPEG leaves the file
    // uncommitted.
    file.commit();
    return seeThrough;
}

QString transparencyNote(QRgb background) {
    // A `QColor` made from a `QRgb` ignores its alpha, so white is recognised whatever alpha
    // `background` carries.
    const QColor colour(background);
    if (colour.rgb() == qRgb(255, 255, 255))
        return loadSaveMessage(kTransparencyWhite);
    return loadSaveMessage(kTransparencyColoured, {colour.name()});
}

void writePng(const io::RasterPart& part) {
    // Decided once for the whole part, since a PNG has one pixel layout: a single tile with alpha
    // makes all rows RGBA.
    const bool withAlpha = part.hasAlpha();
    io::OutputFile file(part.path);
    PngWriter writer(file.stream(), part.rect.size(), withAlpha, kPngCompressionLevel);
    part.forEachRow(QImage::Format_RGBA8888, [&](QImage& row) {
        writer.writeRow((withAlpha ? row : row.convertToFormat(QImage::Format_RGB888)).constBits());
    });
    writer.finish();
    file.commit();
}

FileHandle openPicture(const QString& path) {
    FileHandle file = openFileWide(path, "rb");
    if (!file)
        throw FileError(FileReason::kImage);
    return file;
}

} // namespace

LoadSaveStatus JPGLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    // The default of 65,536 is more than a JPEG side can have, so the smaller limit wins. The
    // format itself stays unchanged.
    const RasterCut cut{std::min(maxTileSize, JpegWriter::kLongestSide), split, resolution};
    // Atomic because parts are written on several threads, and any of them may set it.
    std::atomic<bool> seeThrough = false;
    LoadSaveStatus status =
        io::saveRaster(context, orthophoto, "JPG", cut, companion, [&](const io::RasterPart& part, const WorldInfo&) {
            if (writeJpeg(part, background))
                seeThrough = true;
        });
    if (seeThrough && !status.failed())
        status.messages << transparencyNote(background);
    return status;
}

LoadSaveStatus JPGLoadSaveFormat::load(const LoadSaveContext& context, MorvaneDOF::Ptr& orthophoto) const {
    return io::attemptRasterLoad("JPG", [&] {
        const FileHandle file = openPicture(context.path);
        JpegReader reader(file.get());
        const bool grey = reader.channelCount() == 1;
        constexpr int kInks = 4;
        if (!reader.isRgb() && !grey)
            throw reader.channelCount() == kInks ? FileError(kInksError) : FileError(FileReason::kImage);
        // Stays empty for a colour file, whose rows are decoded straight into the caller's buffer.
        io::Bytes greyRow(grey ? reader.size().width() : 0);
        const auto readRow = [&](std::uint8_t* rgb) {
            if (!grey)
                return reader.readRow(rgb);
            reader.readRow(greyRow.data());
            // Repeats each grey sample as red, green and blue: the sample at x = 2 fills bytes 6
            // to 8.
            for (std::size_t x = 0; x < greyRow.size(); ++x)
                std::fill_n(rgb + 3 * x, 3, greyRow[x]);
        };
        orthophoto = io::assembleOrthophoto(context, worldInfo, reader.size(), QImage::Format_RGB888,
                                            io::TileCoding::AsProject, readRow);
    });
}

LoadSaveStatus PNGLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    return io::saveRaster(context, orthophoto, "PNG", *this, companion,
                          [](const io::RasterPart& part, const WorldInfo&) { writePng(part); });
}

LoadSaveStatus PNGLoadSaveFormat::load(const LoadSaveContext& context, MorvaneDOF::Ptr& orthophoto) const {
    return io::attemptRasterLoad("PNG", [&] {
        const FileHandle file = openPicture(context.path);
        PngReader reader(file.get());
        // Must come before the first row is read, as the rows are taken as four bytes a pixel
        // below.
        reader.expandToRgba();
        const auto loaded =
            io::assembleOrthophoto(context, worldInfo, reader.size(), QImage::Format_RGBA8888, io::TileCoding::Lossless,
                                   [&](std::uint8_t* row) { reader.readRow(row); });
        // Reads the file to its end before the result is handed over, so a failure there leaves
        // `orthophoto` as it was.
        reader.finish();
        orthophoto = loaded;
    });
}

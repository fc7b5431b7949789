#include "io/raster/geotiff.h"
#include "io/raster/raster_parts.h"
#include "io/raster/raster_sidecar.h"

#include <tiffio.h>

namespace {

using RowSource = std::function<void(std::uint8_t* row)>;

constexpr int kRowsPerStrip = 3;
constexpr int kFastestDeflate = 1;
constexpr const char* kBandsError = QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_bands_error");

void writeTiff(const io::RasterPart& part, const WorldInfo& place, double unitFactor) {
    geotiff::Writer writer(part.path, part.rect.size(), 4, 8, kRowsPerStrip);
    // Colours go out as the tiles hold them, so that no rounding changes them.
    const bool premultiplied = part.isPremultiplied();
    const std::uint16_t alpha = premultiplied ? EXTRASAMPLE_ASSOCALPHA : EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(writer.file(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(writer.file(), TIFFTAG_EXTRASAMPLES, 1, &alpha);
    TIFFSetField(writer.file(), TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
    TIFFSetField(writer.file(), TIFFTAG_ZIPQUALITY, kFastestDeflate);
    part.forEachRow(premultiplied ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888, [&](QImage& row) {
        writer.writeRow({row.constBits(), std::size_t(row.sizeInBytes())});
    });
    const QPointF corner = place.pixelToWorld({0, 0});
    writer.commit({.corner = {corner.x(), corner.y(), 0}, .scale = {place.scaleX, -place.scaleY, 0}}, unitFactor);
}

/// One band of unsigned 8- or 16-bit samples, black at 0.
bool isGrey(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    return photometric == PHOTOMETRIC_MINISBLACK && sampleFormat == SAMPLEFORMAT_UINT &&
           reader.samplesPerPixel() == 1 && (reader.bitsPerSample() == 8 || reader.bitsPerSample() == 16);
}

QImage::Format pixelFormatOf(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    const bool isRgb = photometric == PHOTOMETRIC_RGB || photometric == PHOTOMETRIC_YCBCR;
    if (!isRgb || reader.bitsPerSample() != 8 || (reader.samplesPerPixel() != 3 && reader.samplesPerPixel() != 4))
        throw FileError(kBandsError);
    if (reader.samplesPerPixel() == 3)
        return QImage::Format_RGB888;

    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    const bool associated =
        TIFFGetField(file, TIFFTAG_EXTRASAMPLES, &count, &kinds) && count > 0 && kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    return associated ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888;
}

/// RGB rows as RGBA, transparent where `mask` marks a pixel as not valid.
RowSource withMaskAsAlpha(RowSource readRgb, geotiff::InternalMask& mask, int width) {
    return [readRgb = std::move(readRgb), &mask, rgb = io::Bytes(3 * std::size_t(width)),
            valid = io::Bytes(width)](std::uint8_t* rgba) mutable {
        readRgb(rgb.data());
        mask.readRow(valid.data());
        for (std::size_t x = 0; x < valid.size(); ++x) {
            std::copy_n(&rgb[3 * x], 3, rgba + 4 * x);
            rgba[4 * x + 3] = valid[x] ? 255 : 0;
        }
    };
}

/// The darkest and the brightest sample, so that 16 bits can be shown in 8.
std::pair<std::uint16_t, std::uint16_t> rangeOfSamples(const TIFFHandler& file, Approximator::Proxy& progress) {
    geotiff::RowReader reader(file);
    std::vector<std::uint16_t> row(reader.size().width());
    std::uint16_t low = std::numeric_limits<std::uint16_t>::max();
    std::uint16_t high = 0;
    for (int y = 0; y < reader.size().height(); ++y) {
        progress.checkHalt();
        reader.readRow(reinterpret_cast<std::uint8_t*>(row.data()));
        const auto [darkest, brightest] = std::ranges::minmax(row);
        low = std::min(low, darkest);
        high = std::max(high, brightest);
    }
    return {low, high};
}

/// Grey rows as RGB, 16 bits stretched from the darkest to the brightest sample of the file.
RowSource greyRows(const TIFFHandler& file, geotiff::RowReader& reader, Approximator::Proxy& progress) {
    const std::size_t width = reader.size().width();
    if (reader.bitsPerSample() == 8)
        return [&reader, width, grey = io::Bytes(width)](std::uint8_t* rgb) mutable {
            reader.readRow(grey.data());
            for (std::size_t x = 0; x < width; ++x)
                std::fill_n(rgb + 3 * x, 3, grey[x]);
        };
    const auto [low, high] = rangeOfSamples(file, progress);
    const double scale = 255.0 / std::max(1, high - low);
    return [&reader, width, low, scale, grey = std::vector<std::uint16_t>(width)](std::uint8_t* rgb) mutable {
        reader.readRow(reinterpret_cast<std::uint8_t*>(grey.data()));
        for (std::size_t x = 0; x < width; ++x)
            std::fill_n(rgb + 3 * x, 3, static_cast<std::uint8_t>(std::lround((grey[x] - low) * scale)));
    };
}

/// The file's own unit of length where its keys declare one, else the project's. Throws `FileError` for longitudes
/// and latitudes in a project of lengths.
LoadSaveContext inDeclaredUnits(const LoadSaveContext& context, const TIFFHandler& file) {
    const io::DeclaredUnits units = geotiff::readUnits(file, geotiff::readSidecar(context.path));
    units.checkPlaceableIn(io::FileUnits(context));
    const std::optional<double> across = units.angular ? units.angular : units.horizontal;
    if (!across)
        return context;
    LoadSaveContext declared = context;
    declared.csHandler = CsHandler::fromUnit({}, *across).makeShared();
    return declared;
}

} // namespace

LoadSaveStatus TIFLoadSaveFormat<MorvaneDOF>::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    return io::saveRaster(context, orthophoto, "TIFF", *this, companion,
                          [&](const io::RasterPart& part, const WorldInfo& place) {
                              writeTiff(part, place, io::FileUnits(context).lengthFactor());
                          });
}

LoadSaveStatus TIFLoadSaveFormat<MorvaneDOF>::load(const LoadSaveContext& context, MorvaneDOF::Ptr& orthophoto) const {
    return io::attemptRasterLoad("TIFF", [&] {
        const TIFFHandler file(context.path, false, "rm");
        if (!file.isOpen())
            throw FileError(FileReason::kImage);
        geotiff::RowReader reader(file);
        const LoadSaveContext declared = inDeclaredUnits(context, file);
        const bool grey = isGrey(file.file(), reader);
        QImage::Format format = grey ? QImage::Format_RGB888 : pixelFormatOf(file.file(), reader);
        RowSource readRow = grey ? greyRows(file, reader, *context.progress)
                                 : RowSource([&](std::uint8_t* row) { reader.readRow(row); });
        // Where the raster has an alpha band of its own, that is its mask.
        const auto mask =
            format == QImage::Format_RGB888 ? geotiff::InternalMask::find(context.path, reader.size()) : nullptr;
        if (mask) {
            readRow = withMaskAsAlpha(std::move(readRow), *mask, reader.size().width());
            format = QImage::Format_RGBA8888;
        }
        orthophoto =
            io::assembleOrthophoto(declared, worldInfo, reader.size(), format, io::TileCoding::Lossless, readRow);
    });
}

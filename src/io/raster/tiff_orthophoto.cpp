#include "io/raster/geotiff.h"
#include "io/raster/raster_parts.h"

#include <tiffio.h>

namespace {

constexpr int kRowsPerStrip = 3;
constexpr int kFastestDeflate = 1;

void writeTiff(const io::RasterPart& part, const WorldInfo& place, double unitFactor) {
    geotiff::Writer writer(part.path, part.rect.size(), 4, 8, kRowsPerStrip);
    const std::uint16_t alpha = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(writer.file(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(writer.file(), TIFFTAG_EXTRASAMPLES, 1, &alpha);
    TIFFSetField(writer.file(), TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
    TIFFSetField(writer.file(), TIFFTAG_ZIPQUALITY, kFastestDeflate);
    part.forEachRow([&](QImage& row) {
        row.convertTo(QImage::Format_RGBA8888_Premultiplied);
        writer.writeRow({row.constBits(), std::size_t(row.sizeInBytes())});
    });
    const QPointF corner = place.pixelToWorld({0, 0});
    writer.commit({.corner = {corner.x(), corner.y(), 0}, .scale = {place.scaleX, -place.scaleY, 0}}, unitFactor);
}

QImage::Format pixelFormatOf(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    const bool isRgb = photometric == PHOTOMETRIC_RGB || photometric == PHOTOMETRIC_YCBCR;
    if (!isRgb || reader.bitsPerSample() != 8 || (reader.samplesPerPixel() != 3 && reader.samplesPerPixel() != 4))
        throw FileError(FileReason::kImage);
    if (reader.samplesPerPixel() == 3)
        return QImage::Format_RGB888;

    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    const bool associated =
        TIFFGetField(file, TIFFTAG_EXTRASAMPLES, &count, &kinds) && count > 0 && kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    return associated ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888;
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
        orthophoto = io::assembleOrthophoto(context, worldInfo, reader.size(), pixelFormatOf(file.file(), reader),
                                            [&](std::uint8_t* row) { reader.readRow(row); });
    });
}

#include "io/raster/geotiff.h"
#include "io/raster/raster_parts.h"
#include "io/raster/raster_sidecar.h"

#include <QLocale>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using RowSource = std::function<void(std::uint8_t* row)>;

constexpr int kRowsPerStrip = 3;
constexpr int kFastestDeflate = 1;
constexpr const char* kBandsError = QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_bands_error");
constexpr const char* kBandsUnused = QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_bands_unused_note");
constexpr const char* kSamplesScaled = QT_TRANSLATE_NOOP("LoadSaveMessages", "orthophoto_samples_scaled_note");

void writeTiff(const io::RasterPart& part, const WorldInfo& place, double unitFactor, std::optional<int> system) {
    geotiff::Writer writer(part.path, part.rect.size(), 4, 8, kRowsPerStrip);
    // Colours go out as the tiles hold them, so that no rounding changes them.
    const bool premultiplied = part.isPremultiplied();
    const std::uint16_t alpha = premultiplied ? EXTRASAMPLE_ASSOCALPHA : EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(writer.file(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(writer.file(), TIFFTAG_EXTRASAMPLES, 1, &alpha);
    writer.deflateStrips(kFastestDeflate);
    part.forEachRow(premultiplied ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888, [&](QImage& row) {
        writer.writeRow({row.constBits(), std::size_t(row.sizeInBytes())});
    });
    const QPointF corner = place.pixelToWorld({0, 0});
    writer.commit({.corner = {corner.x(), corner.y(), 0}, .scale = {place.scaleX, -place.scaleY, 0}}, unitFactor, {},
                  system);
}

/// Which pixels of the row read last the file holds as no data: those whose every shown band holds the value that the
/// file declares for no data, and those of the blocks that it leaves empty, which GDAL reads as that value. Where the
/// file declares none, no pixel.
class NoDataPixels {
public:
    NoDataPixels(std::optional<double> value, int width) : m_declared(value.has_value()), m_marks(width) {
        constexpr double kLargestSample = std::numeric_limits<std::uint16_t>::max();
        // A value that no whole sample takes, such as NaN, marks only the empty blocks.
        if (value && *value >= 0 && *value <= kLargestSample && std::trunc(*value) == *value)
            m_sample = std::uint16_t(*value);
    }

    bool isDeclared() const { return m_declared; }
    const io::Bytes& marks() const { return m_marks; }

    /// From the first `shown` of the `stride` samples of each pixel.
    template <class Sample>
    void mark(const Sample* samples, int stride, int shown) {
        if (!m_sample) {
            std::ranges::fill(m_marks, 0);
            return;
        }
        for (std::size_t x = 0; x < m_marks.size(); ++x) {
            const Sample* pixel = samples + x * stride;
            m_marks[x] = std::all_of(pixel, pixel + shown, [&](Sample sample) { return sample == *m_sample; });
        }
    }

    void markEmpty(const io::Bytes& empty) {
        for (std::size_t x = 0; x < m_marks.size(); ++x)
            m_marks[x] |= empty[x];
    }

private:
    bool m_declared;
    std::optional<std::uint16_t> m_sample;
    io::Bytes m_marks;
};

/// One band of unsigned 8- or 16-bit samples, black at 0.
bool isGrey(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    return photometric == PHOTOMETRIC_MINISBLACK && sampleFormat == SAMPLEFORMAT_UINT &&
           reader.samplesPerPixel() == 1 && (reader.bitsPerSample() == 8 || reader.bitsPerSample() == 16);
}

/// Which samples of an RGB raster the orthophoto shows. The first extra sample that the file declares alpha is the
/// alpha; any other extra sample, such as near-infrared, is not used.
struct ColourBands {
    /// Of the sample; none where the file declares no alpha.
    std::optional<int> alpha;
    bool premultiplied = false;
    /// Numbered from 1, as GDAL numbers bands.
    QStringList unused;

    QImage::Format format() const {
        return !alpha          ? QImage::Format_RGB888
               : premultiplied ? QImage::Format_RGBA8888_Premultiplied
                               : QImage::Format_RGBA8888;
    }
};

/// Red, green and blue of whole numbers of fewer than 16 bits, and whatever extra samples the file declares. Throws
/// `FileError` for a raster of another kind.
ColourBands colourBandsOf(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    const bool isRgb = photometric == PHOTOMETRIC_RGB || photometric == PHOTOMETRIC_YCBCR;
    if (!isRgb || sampleFormat != SAMPLEFORMAT_UINT || reader.bitsPerSample() >= 16 || reader.samplesPerPixel() < 3)
        throw FileError(kBandsError);

    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    if (!TIFFGetField(file, TIFFTAG_EXTRASAMPLES, &count, &kinds) || !kinds)
        count = 0;
    ColourBands bands;
    for (int sample = 3; sample < reader.samplesPerPixel(); ++sample) {
        const int extra = sample - 3;
        const bool isAlpha =
            extra < count && (kinds[extra] == EXTRASAMPLE_ASSOCALPHA || kinds[extra] == EXTRASAMPLE_UNASSALPHA);
        if (isAlpha && !bands.alpha) {
            bands.alpha = sample;
            bands.premultiplied = kinds[extra] == EXTRASAMPLE_ASSOCALPHA;
        } else {
            bands.unused << QLocale().toString(sample + 1);
        }
    }
    return bands;
}

/// Rows of 8-bit RGB or RGBA of the samples that `bands` names, samples of other sizes scaled from their whole range.
/// Marks in `noData` the pixels whose red, green and blue hold its value.
RowSource colourRows(geotiff::RowReader& reader, const ColourBands& bands, NoDataPixels& noData) {
    const int samples = reader.samplesPerPixel();
    const int shown = bands.alpha ? 4 : 3;
    if (reader.bitsPerSample() == 8 && samples == shown)
        return [&reader, &noData, shown](std::uint8_t* row) {
            reader.readRow(row);
            noData.mark(row, shown, 3);
        };

    const std::size_t width = reader.size().width();
    std::array<int, 4> picked{0, 1, 2, bands.alpha.value_or(0)};
    const std::uint32_t highest = (1u << reader.bitsPerSample()) - 1;
    return [&reader, &noData, width, samples, shown, picked, highest,
            read = std::vector<std::uint16_t>(width * samples)](std::uint8_t* row) mutable {
        reader.readSamples(read.data());
        noData.mark(read.data(), samples, 3);
        for (std::size_t x = 0; x < width; ++x)
            for (int i = 0; i < shown; ++i)
                row[x * shown + i] = std::uint8_t((read[x * samples + picked[i]] * 255u + highest / 2) / highest);
    };
}

/// One band of 1 to 8 bits that indexes a colour map.
bool isPalette(tiff* file, const geotiff::RowReader& reader) {
    std::uint16_t photometric = 0;
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    return photometric == PHOTOMETRIC_PALETTE && reader.samplesPerPixel() == 1 && reader.bitsPerSample() <= 8;
}

/// Indexes as the RGB of their colours. GDAL takes the map's 16 bits to 8 by dividing by 257, and a map whose every
/// value is below 256, as some writers leave it, as 8 bits already. Marks in `noData` the indexes of its value.
RowSource paletteRows(tiff* file, geotiff::RowReader& reader, NoDataPixels& noData) {
    std::uint16_t* channels[3] = {};
    if (!TIFFGetField(file, TIFFTAG_COLORMAP, &channels[0], &channels[1], &channels[2]))
        throw DamagedFile("The palette has no colour map");
    const std::size_t entries = std::size_t(1) << reader.bitsPerSample();
    std::uint16_t largest = 0;
    for (const std::uint16_t* channel : channels)
        largest = std::max(largest, *std::max_element(channel, channel + entries));
    const int divisor = largest < 256 ? 1 : 257;
    std::vector<std::array<std::uint8_t, 3>> colours(entries);
    for (std::size_t i = 0; i < entries; ++i)
        for (int channel = 0; channel < 3; ++channel)
            colours[i][channel] = std::uint8_t(channels[channel][i] / divisor);
    const std::size_t width = reader.size().width();
    return [&reader, &noData, width, colours = std::move(colours),
            indexes = std::vector<std::uint16_t>(width)](std::uint8_t* rgb) mutable {
        reader.readSamples(indexes.data());
        noData.mark(indexes.data(), 1, 1);
        for (std::size_t x = 0; x < width; ++x)
            std::copy_n(colours[indexes[x]].data(), 3, rgb + 3 * x);
    };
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

/// The darkest and the brightest sample of those that hold data, so that 16 bits can be shown in 8.
std::pair<std::uint16_t, std::uint16_t> rangeOfSamples(const TIFFHandler& file, NoDataPixels noData,
                                                       Approximator::Proxy& progress) {
    geotiff::RowReader reader(file);
    std::vector<std::uint16_t> row(reader.size().width());
    std::uint16_t low = std::numeric_limits<std::uint16_t>::max();
    std::uint16_t high = 0;
    for (int y = 0; y < reader.size().height(); ++y) {
        progress.checkHalt();
        reader.readRow(reinterpret_cast<std::uint8_t*>(row.data()));
        noData.mark(row.data(), 1, 1);
        if (noData.isDeclared())
            noData.markEmpty(reader.emptyPixels());
        for (std::size_t x = 0; x < row.size(); ++x)
            if (!noData.marks()[x]) {
                low = std::min(low, row[x]);
                high = std::max(high, row[x]);
            }
    }
    return {low, high};
}

/// Grey rows as RGB, 16 bits stretched from the darkest to the brightest sample of the file that holds data. Marks in
/// `noData` the samples of its value.
RowSource greyRows(const TIFFHandler& file, geotiff::RowReader& reader, NoDataPixels& noData,
                   Approximator::Proxy& progress) {
    const std::size_t width = reader.size().width();
    if (reader.bitsPerSample() == 8)
        return [&reader, &noData, width, grey = io::Bytes(width)](std::uint8_t* rgb) mutable {
            reader.readRow(grey.data());
            noData.mark(grey.data(), 1, 1);
            for (std::size_t x = 0; x < width; ++x)
                std::fill_n(rgb + 3 * x, 3, grey[x]);
        };
    const auto [low, high] = rangeOfSamples(file, noData, progress);
    const double scale = 255.0 / std::max(1, high - low);
    return [&reader, &noData, width, low, scale, grey = std::vector<std::uint16_t>(width)](std::uint8_t* rgb) mutable {
        reader.readRow(reinterpret_cast<std::uint8_t*>(grey.data()));
        noData.mark(grey.data(), 1, 1);
        for (std::size_t x = 0; x < width; ++x)
            std::fill_n(rgb + 3 * x, 3,
                        static_cast<std::uint8_t>(std::lround(std::clamp((grey[x] - low) * scale, 0.0, 255.0))));
    };
}

/// Rows of `format`, RGB or RGBA, as RGBA that is transparent where `noData` marks a pixel.
RowSource withNoDataAsAlpha(RowSource read, QImage::Format format, NoDataPixels& noData,
                            const geotiff::RowReader& reader) {
    const std::size_t width = reader.size().width();
    const bool premultiplied = format == QImage::Format_RGBA8888_Premultiplied;
    const bool rgb = format == QImage::Format_RGB888;
    return [read = std::move(read), &noData, &reader, width, premultiplied, rgb,
            colours = io::Bytes(rgb ? 3 * width : 0)](std::uint8_t* rgba) mutable {
        read(rgb ? colours.data() : rgba);
        noData.markEmpty(reader.emptyPixels());
        for (std::size_t x = 0; x < width; ++x) {
            std::uint8_t* pixel = rgba + 4 * x;
            if (rgb) {
                std::copy_n(&colours[3 * x], 3, pixel);
                pixel[3] = 255;
            }
            if (!noData.marks()[x])
                continue;
            pixel[3] = 0;
            if (premultiplied)
                std::fill_n(pixel, 3, 0);
        }
    };
}

/// The file's own unit of length where its keys declare one, else the project's. Throws `FileError` for longitudes
/// and latitudes in a project of lengths.
LoadSaveContext inDeclaredUnits(const LoadSaveContext& context, const TIFFHandler& file,
                                const std::optional<geotiff::Sidecar>& sidecar) {
    const io::DeclaredUnits units = geotiff::readUnits(file, sidecar);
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
    return io::saveRaster(
        context, orthophoto, "TIFF", *this, companion, [&](const io::RasterPart& part, const WorldInfo& place) {
            writeTiff(part, place, io::FileUnits(context).lengthFactor(), context.csHandler->projectedEpsgCode());
        });
}

LoadSaveStatus TIFLoadSaveFormat<MorvaneDOF>::load(const LoadSaveContext& context, MorvaneDOF::Ptr& orthophoto) const {
    QStringList notes;
    LoadSaveStatus status = io::attemptRasterLoad("TIFF", [&] {
        const TIFFHandler file(context.path, false, "rm");
        if (!file.isOpen())
            throw FileError(FileReason::kImage);
        geotiff::RowReader reader(file);
        const std::optional<geotiff::Sidecar> sidecar = geotiff::readSidecar(context.path);
        const LoadSaveContext declared = inDeclaredUnits(context, file, sidecar);
        if (const auto note = geotiff::otherSystemNote(file, sidecar, *context.csHandler))
            notes << *note;
        NoDataPixels noData(geotiff::readNoData(file, sidecar), reader.size().width());
        QImage::Format format = QImage::Format_RGB888;
        RowSource readRow;
        if (isGrey(file.file(), reader)) {
            readRow = greyRows(file, reader, noData, *context.progress);
        } else if (isPalette(file.file(), reader)) {
            readRow = paletteRows(file.file(), reader, noData);
        } else {
            const ColourBands bands = colourBandsOf(file.file(), reader);
            format = bands.format();
            readRow = colourRows(reader, bands, noData);
            if (!bands.unused.isEmpty())
                notes << loadSaveMessage(kBandsUnused).arg(bands.unused.join(", "));
            if (reader.bitsPerSample() != 8)
                notes << loadSaveMessage(kSamplesScaled).arg(reader.bitsPerSample());
        }
        // Where the raster has an alpha band of its own, that is its mask.
        const auto mask =
            format == QImage::Format_RGB888 ? geotiff::InternalMask::find(context.path, reader.size()) : nullptr;
        if (mask) {
            readRow = withMaskAsAlpha(std::move(readRow), *mask, reader.size().width());
            format = QImage::Format_RGBA8888;
        }
        // Pixels that hold the value for no data are outside the orthophoto, as those that its alpha hides.
        if (noData.isDeclared()) {
            readRow = withNoDataAsAlpha(std::move(readRow), format, noData, reader);
            if (format == QImage::Format_RGB888)
                format = QImage::Format_RGBA8888;
        }
        orthophoto =
            io::assembleOrthophoto(declared, worldInfo, reader.size(), format, io::TileCoding::Lossless, readRow);
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

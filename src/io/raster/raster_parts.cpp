#include "io/raster/raster_parts.h"

#include "core/platform/system.h"
#include "image/raster/codec_handles.h"
#include "io/dxf/dxf_exports.h"
#include "io/raster/world_file.h"
#include "project/orthophoto/orthophoto_manipulation.h"

#include <QDir>
#include <QFileInfo>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace io {
namespace {

constexpr double kResolutionTolerance = 0.001;
constexpr int kLongestLoadedSide = 1'000'000;
constexpr int kPixelBytes = 4;

/// Null when the orthophoto serves as it is.
MorvaneDOF::Ptr resampledFor(const MorvaneDOF& orthophoto, double resolution) {
    const WorldInfo& place = orthophoto.worldInfo();
    const double own = std::hypot(place.scaleX, place.skewY);
    const bool ownResolution =
        resolution == RasterCut::kOwnResolution || std::abs(resolution - own) <= kResolutionTolerance;
    if (ownResolution && place.skewX == 0 && place.skewY == 0 && place.scaleX > 0 && place.scaleY < 0)
        return nullptr;

    QPolygonF outline(QRectF({0, 0}, orthophoto.extent()));
    for (QPointF& corner : outline)
        corner = place.pixelToWorld(corner);
    const QRectF bounds = outline.boundingRect();
    const double pixel = ownResolution ? own : resolution;
    const QSizeF size = bounds.size() / pixel;
    if (!(std::max(size.width(), size.height()) < std::numeric_limits<int>::max()))
        throw FileError(FileReason::kImage);
    return DofManipulation::extract(orthophoto, {bounds.left(), bounds.bottom()}, size.toSize().expandedTo({1, 1}),
                                    pixel);
}

QString partPath(const QString& path, std::size_t index) {
    const QFileInfo whole(path);
    return whole.dir().filePath(
        QString("%1-%2.%3").arg(whole.completeBaseName(), QString::number(index + 1), whole.suffix()));
}

/// Calls `write`, whose failures name the file at `path`, and carry the system's reason where a codec had one.
void writeNaming(const QString& path, const std::function<void()>& write) {
    try {
        write();
    } catch (const CodecError& error) {
        throw writeFailure(error.errorNumber()).inFile(path);
    } catch (const FileError& error) {
        throw error.inFile(path);
    }
}

void writeCompanion(CompanionOutput companion, const RasterPart& part, const WorldInfo& place) {
    if (companion == CompanionOutput::WorldFile) {
        const QString path = worldFilePath(part.path);
        writeNaming(path, [&] { writeWorldFile(place, path); });
    }
    if (companion == CompanionOutput::DxfFrame) {
        const QString path = withSuffix(part.path, "dxf");
        const QRectF frame(place.pixelToWorld({0, 0}),
                           place.pixelToWorld(QPointF(part.rect.width(), part.rect.height())));
        if (!exportFramesDxf(path, frame))
            throw FileError(FileReason::kWrite).inFile(path);
    }
}

/// The place of the same raster with its rows in the other order.
WorldInfo upsideDown(WorldInfo place, int rows) {
    place.positionX += (rows - 1) * place.skewX;
    place.positionY += (rows - 1) * place.scaleY;
    place.skewX = -place.skewX;
    place.scaleY = -place.scaleY;
    return place;
}

/// Moves each image of `band` into the container of its tile, on all cores.
void encodeTiles(std::vector<QImage>& band, TileCoding coding, std::span<MorvaneDOF::Subimage> tiles) {
    tbb::parallel_for(std::size_t(0), band.size(), [&](std::size_t i) {
        const QImage image = std::exchange(band[i], {});
        if (coding == TileCoding::Lossless)
            tiles[i].image = std::make_unique<LosslessImageContainer>(image);
        else
            tiles[i].image = std::make_unique<CompressedRgbaImageContainer>(image);
        if (tiles[i].image->isNull())
            throw FileError(FileReason::kImage);
    });
}

} // namespace

bool RasterPart::hasAlpha() const {
    return std::ranges::any_of(tiles, [](const auto* tile) { return tile->image->hasAlpha(); });
}

bool RasterPart::isPremultiplied() const {
    return std::ranges::all_of(tiles, [](const auto* tile) { return tile->image->isPremultiplied(); });
}

void RasterPart::forEachRow(QImage::Format format, const std::function<void(QImage&)>& take) const {
    const auto stepper = progress.toStepper(rect.height());
    std::vector<QRect> shares;
    for (const auto* tile : tiles)
        shares.push_back(tile->rect() & rect);

    // By tile index, so that a later tile covers an earlier one.
    std::map<std::size_t, QImage> decoded;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        stepper->checkHalt();
        std::erase_if(decoded, [&](const auto& entry) { return shares[entry.first].bottom() < y; });
        std::vector<std::pair<const MorvaneDOF::Subimage*, QImage*>> starting;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (shares[i].top() == y)
                starting.emplace_back(tiles[i], &decoded[i]);
        tbb::parallel_for(std::size_t(0), starting.size(), [&](std::size_t i) {
            *starting[i].second = starting[i].first->image->toImage().convertToFormat(format);
            if (starting[i].second->isNull())
                throw FileError(FileReason::kImage);
        });

        QImage row(rect.width(), 1, format);
        row.fill(0u);
        for (const auto& [i, image] : decoded)
            std::memcpy(row.bits() + std::size_t(shares[i].left() - rect.left()) * kPixelBytes,
                        image.constScanLine(y - tiles[i]->offset.y()) +
                            (shares[i].left() - tiles[i]->offset.x()) * kPixelBytes,
                        shares[i].width() * kPixelBytes);
        take(row);
        stepper->advance();
    }
}

void forEachRasterPart(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const RasterCut& cut,
                       const std::function<void(const RasterPart&)>& write) {
    const bool soundResolution =
        cut.resolution == RasterCut::kOwnResolution || (cut.resolution > 0 && std::isfinite(cut.resolution));
    if (!soundResolution || (cut.split && cut.maxTileSize <= 0) || orthophoto.extent().isEmpty())
        throw FileError(FileReason::kImage);

    const MorvaneDOF::Ptr resampled = resampledFor(orthophoto, cut.resolution);
    const MorvaneDOF& source = resampled ? *resampled : orthophoto;
    const std::vector<QRect> rects = cut.split ? MorvaneDOF::evenGrid(source.extent(), cut.maxTileSize)
                                               : std::vector{QRect({0, 0}, source.extent())};
    const auto parts = context.progress->toMain(rects.size());
    for (std::size_t index = 0; index < rects.size(); ++index) {
        RasterPart part{source, rects[index], rects.size() == 1 ? context.path : partPath(context.path, index),
                        parts->part(index)};
        for (const MorvaneDOF::Subimage& tile : source.subimages())
            if (tile.image->isValid() && tile.rect().intersects(part.rect))
                part.tiles.push_back(&tile);
        if (part.tiles.empty())
            part.progress.finish();
        else
            write(part);
    }
}

LoadSaveStatus saveRaster(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const QString& word,
                          const RasterCut& cut, CompanionOutput companion,
                          const std::function<void(const RasterPart&, const WorldInfo&)>& write) {
    const auto writePart = [&](const RasterPart& part) {
        const WorldInfo place =
            part.orthophoto.transformAtPixel(part.rect.topLeft()).convertedFor(context.csHandler->normalized(), true);
        writeNaming(part.path, [&] { write(part, place); });
        writeCompanion(companion, part, place);
        if (context.written)
            *context.written << part.path;
    };
    return attempt(kSaveOrthophoto, word, [&] { forEachRasterPart(context, orthophoto, cut, writePart); });
}

MorvaneDOF::Ptr assembleOrthophoto(const LoadSaveContext& context, const WorldInfo& placeInFile, QSize size,
                                   QImage::Format format, TileCoding coding,
                                   const std::function<void(std::uint8_t*)>& readRow) {
    constexpr int kSide = MorvaneDOF::kMaxTileSide;
    const std::size_t pixelBytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    if (size.isEmpty() || std::max(size.width(), size.height()) > kLongestLoadedSide ||
        pixelBytes * size.width() * std::min(size.height(), kSide) > physicalMemoryBytes())
        throw FileError(FileReason::kImage);

    const bool southUp = placeInFile.scaleY > 0;
    const auto stepper = context.progress->toStepper(size.height());
    Bytes row(pixelBytes * size.width());
    MorvaneDOF::Subimages tiles;
    for (int top = 0; top < size.height(); top += kSide) {
        std::vector<QImage> band;
        for (int left = 0; left < size.width(); left += kSide)
            if (band.emplace_back(std::min(kSide, size.width() - left), std::min(kSide, size.height() - top), format)
                    .isNull())
                throw FileError(FileReason::kImage);
        const int rows = band.front().height();
        for (int y = 0; y < rows; ++y) {
            stepper->checkHalt();
            readRow(row.data());
            for (std::size_t column = 0; column < band.size(); ++column)
                std::memcpy(band[column].scanLine(southUp ? rows - 1 - y : y), &row[column * kSide * pixelBytes],
                            band[column].width() * pixelBytes);
            stepper->advance();
        }
        const int bandTop = southUp ? size.height() - top - rows : top;
        for (std::size_t column = 0; column < band.size(); ++column)
            tiles.emplace_back(std::make_unique<BlankImageContainer>(), QPoint(int(column) * kSide, bandTop));
        encodeTiles(band, coding, std::span(tiles).last(band.size()));
    }
    const WorldInfo place = southUp ? upsideDown(placeInFile, size.height()) : placeInFile;
    return MorvaneDOF::create(std::move(tiles), place.convertedFor(context.csHandler->normalized(), false),
                              QFileInfo(context.path).completeBaseName());
}

LoadSaveStatus attemptRasterLoad(const QString& word, const std::function<void()>& body) {
    return attempt(kLoadOrthophoto, word, [&] {
        try {
            body();
        } catch (const CodecError&) {
            throw FileError(FileReason::kImage);
        } catch (const DamagedFile&) {
            throw FileError(FileReason::kImage);
        }
    });
}

} // namespace io

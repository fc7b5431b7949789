/*
 * Carries orthophotos between tiles in memory and rows in files, for all raster formats. A save
 * resamples the orthophoto unless it is already north up at the wanted resolution, cuts it into a
 * grid of parts and writes these in parallel. Parts that meet in one tile share its decoded image
 * through `SharedTiles`, which counts the parts that still need it. A load goes the other way:
 * rows fill a band of tiles, the band is encoded, and the next one begins, so that only one band
 * is held unencoded.
 */
#include "io/raster/raster_parts.h"

#include "core/platform/system.h"
#include "image/raster/codec_handles.h"
#include "io/dxf/dxf_exports.h"
#include "io/raster/world_file.h"
#include "project/orthophoto/orthophoto_manipulation.h"

#include <QDir>
#include <QFileInfo>
#include <tbb/collaborative_call_once.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <ranges>

namespace io {
namespace {

constexpr double kResolutionTolerance = 0.001;
constexpr int kLongestLoadedSide = 1'000'000;
// Holds for both formats that `forEachRow` accepts; its byte offsets and copy lengths depend on
// it.
constexpr int kPixelBytes = 4;

/// Of an export that resamples, the shares of the bar of the resampling and of the writing: of a GeoTIFF export of an
/// orthophoto of 15,264 pixels a side at half its resolution, the resampling took 3.6 s and the writing 0.5 s.
constexpr double kResamplingWeight = 0.87;
constexpr double kWritingWeight = 0.13;

// The orthophoto's own resolution is the length of the step from one pixel to the next in its row,
// which is right for a rotated one too: `scaleX` 0.03 and `skewY` 0.04 give 0.05. A request for
// 0.0505 then counts as its own.
bool ownResolution(const MorvaneDOF& orthophoto, double resolution) {
    const WorldInfo& place = orthophoto.worldInfo();
    const double own = std::hypot(place.scaleX, place.skewY);
    return resolution == RasterCut::kOwnResolution || std::abs(resolution - own) <= kResolutionTolerance;
}

// The resolution alone is not enough: a rotated, mirrored or south-up orthophoto has to be
// resampled even at its own, because the parts are taken to be north up.
bool servesAsItIs(const MorvaneDOF& orthophoto, double resolution) {
    const WorldInfo& place = orthophoto.worldInfo();
    return ownResolution(orthophoto, resolution) && place.skewX == 0 && place.skewY == 0 && place.scaleX > 0 &&
           place.scaleY < 0;
}

/// The orthophoto north up at `resolution`, for one that does not serve as it is.
MorvaneDOF::Ptr resampledFor(const MorvaneDOF& orthophoto, double resolution, Approximator::Proxy& progress) {
    const WorldInfo& place = orthophoto.worldInfo();
    const double own = std::hypot(place.scaleX, place.skewY);
    // The corners are carried into the world one by one, as the bounds of a rotated orthophoto are
    // larger than its own rectangle.
    QPolygonF outline(QRectF({0, 0}, orthophoto.extent()));
    for (QPointF& corner : outline)
        corner = place.pixelToWorld(corner);
    const QRectF bounds = outline.boundingRect();
    // A request within the tolerance uses the exact own value, so that pixels are not resized by a
    // fraction of a millimetre.
    const double pixel = ownResolution(orthophoto, resolution) ? own : resolution;
    const QSizeF size = bounds.size() / pixel;
    // Checked before `toSize`, whose result has to fit into `int`. The negated comparison also
    // refuses an infinite size.
    if (!(std::max(size.width(), size.height()) < std::numeric_limits<int>::max()))
        throw FileError(FileReason::kImage);
    // World y grows northwards, so `bottom()`, the larger y in Qt's terms, is the northern edge
    // and the point is the north-west corner. A side that rounds to 0 pixels still gets one.
    return DofManipulation::extract(orthophoto, {bounds.left(), bounds.bottom()}, size.toSize().expandedTo({1, 1}),
                                    pixel, &progress);
}

// Only the last suffix is split off: "site.v2.tif" with index 0 gives "site.v2-1.tif". All three
// pieces go through one `arg` call, so that a "%1" in the file's name is not taken for a
// placeholder.
QString partPath(const QString& path, std::size_t index) {
    const QFileInfo whole(path);
    return whole.dir().filePath(
        QString("%1-%2.%3").arg(whole.completeBaseName(), QString::number(index + 1), whole.suffix()));
}

/// Calls `write`, whose failures name the file at `path`, and carry the system's reason where a codec had one.
void writeNaming(const QString& path, const std::function<void()>& write) {
    // Exceptions of other types pass through unchanged.
    try {
        write();
    } catch (const CodecError& error) {
        throw writeFailure(error.errorNumber()).inFile(path);
    } catch (const FileError& error) {
        throw error.inFile(path);
    }
}

// Writes nothing for `None` and `TiffTags`. `place` must be the place of the part, not of the
// whole orthophoto, and is already in the file's units.
void writeCompanion(CompanionOutput companion, const RasterPart& part, const WorldInfo& place) {
    if (companion == CompanionOutput::WorldFile) {
        const QString path = worldFilePath(part.path);
        writeNaming(path, [&] { writeWorldFile(place, path); });
    }
    if (companion == CompanionOutput::DxfFrame) {
        const QString path = withSuffix(part.path, "dxf");
        // Two opposite corners are enough, because a part is never rotated.
        const QRectF frame(place.pixelToWorld({0, 0}),
                           place.pixelToWorld(QPointF(part.rect.width(), part.rect.height())));
        // This export reports failure by its result, which is turned into an exception here like
        // the other failures.
        if (!exportFramesDxf(path, frame))
            throw FileError(FileReason::kWrite).inFile(path);
    }
}

/// The place of the same raster with its rows in the other order.
WorldInfo upsideDown(WorldInfo place, int rows) {
    // The position moves to the old last row before the signs turn, as the shift needs the old
    // steps. With 100 rows, `positionY` 500 and `scaleY` 0.5, it becomes 549.5 with a step of
    // -0.5, and the new last row lies at 500 again.
    place.positionX += (rows - 1) * place.skewX;
    place.positionY += (rows - 1) * place.scaleY;
    place.skewX = -place.skewX;
    place.scaleY = -place.scaleY;
    return place;
}

/// In the order of the parts: by rows, from the top, and from the left within a row.
bool rectsInOrder(const QRect& a, const QRect& b) {
    return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
}

/// Moves each image of `band` into the container of its tile, on all cores.
void encodeTiles(std::vector<QImage>& band, TileCoding coding, std::span<MorvaneDOF::Subimage> tiles) {
    tbb::parallel_for(std::size_t(0), band.size(), [&](std::size_t i) {
        // Takes the image out of the band, so that its raw pixels are freed when this tile is done
        // and not when the whole band is.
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

/// The decoded tiles of the parts, each decoded once in the format first asked for and let go when the last part that
/// reaches into it releases it. Safe from any thread.
class SharedTiles {
public:
    /// Of the tiles that reach into each part.
    explicit SharedTiles(const std::vector<std::vector<const MorvaneDOF::Subimage*>>& tilesOfParts) {
        // A tile across the border of two parts is counted twice, and so is kept until both have
        // released it.
        for (const auto& tiles : tilesOfParts)
            for (const MorvaneDOF::Subimage* tile : tiles)
                ++m_tiles[tile].users;
    }

    // The first caller decodes and the others wait for that result. A caller that wants another
    // format than the first gets a conversion of its own, which is not kept.
    QImage get(const MorvaneDOF::Subimage& tile, QImage::Format format) {
        Entry& entry = entryOf(tile);
        // Threads that wait for a tile help to decode it, on all cores.
        tbb::collaborative_call_once(entry.decoding, [&] {
            QImage image = tile.image->toImage().convertToFormat(format);
            const std::lock_guard lock(entry.mutex);
            entry.image = std::move(image);
        });
        QImage image;
        {
            // `release` may clear the image on another thread at this moment. The copy shares its
            // pixels, so the lock is held briefly, and they outlast a release for as long as the
            // caller holds the copy.
            const std::lock_guard lock(entry.mutex);
            image = entry.image;
        }
        // Once every part that reaches into it has let it go, it is decoded anew for one that asks again.
        if (image.isNull())
            image = tile.image->toImage().convertToFormat(format);
        if (image.isNull())
            throw FileError(FileReason::kImage);
        return image.format() == format ? image : image.convertToFormat(format);
    }

    // To be called once for each part that reaches into the tile. One call too many from a part
    // would drop the image while another part still counts on it, which then has to decode it
    // anew.
    void release(const MorvaneDOF::Subimage& tile) {
        Entry& entry = entryOf(tile);
        const std::lock_guard lock(entry.mutex);
        if (--entry.users <= 0)
            entry.image = {};
    }

private:
    struct Entry {
        tbb::collaborative_once_flag decoding;
        std::mutex mutex;
        int users = 0;
        QImage image;
    };

    // Looks a tile up by its address, so callers must pass the very object that the constructor
    // saw, not a copy. The map is not changed here, which lets threads search it without a lock.
    Entry& entryOf(const MorvaneDOF::Subimage& tile) {
        const auto found = m_tiles.find(&tile);
        if (found == m_tiles.end())
            throw std::logic_error("The tile lies in no part");
        return found->second;
    }

    /// Made whole before the parts are written, and only read then.
    std::map<const MorvaneDOF::Subimage*, Entry> m_tiles;
};

bool RasterPart::hasAlpha() const {
    return std::ranges::any_of(tiles, [](const auto* tile) { return tile->image->hasAlpha(); });
}

bool RasterPart::isPremultiplied() const {
    // Would be true of no tiles at all, but `forEachRasterPart` passes on no such part.
    return std::ranges::all_of(tiles, [](const auto* tile) { return tile->image->isPremultiplied(); });
}

QImage RasterPart::decoded(const MorvaneDOF::Subimage& tile, QImage::Format format) const {
    return shared.get(tile, format);
}

void RasterPart::release(const MorvaneDOF::Subimage& tile) const {
    shared.release(tile);
}

// Sweeps down the part: tiles that ended are released, those that begin are decoded in parallel,
// and the row is put together from all that are open. `take` runs on the calling thread, row after
// row, and may change or convert the row it gets.
void RasterPart::forEachRow(QImage::Format format, const std::function<void(QImage&)>& take) const {
    std::vector<QRect> shares;
    // Each share is the tile clipped to the part, at the same index as in `tiles`. A tile on rows
    // 400 to 699 in a part that starts at row 500 has a share of rows 500 to 699.
    for (const auto* tile : tiles)
        shares.push_back(tile->rect() & rect);

    // By tile index, so that a later tile covers an earlier one.
    std::map<std::size_t, QImage> decoded;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        pixels.checkHalt();
        // Done before new tiles are decoded, so that the finished ones do not add to the memory in
        // use.
        for (auto entry = decoded.begin(); entry != decoded.end();)
            if (shares[entry->first].bottom() < y) {
                release(*tiles[entry->first]);
                entry = decoded.erase(entry);
            } else {
                ++entry;
            }
        std::vector<std::size_t> starting;
        // Clipping puts the top of each share within the part, so each tile starts exactly once,
        // even one that begins above the part.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (shares[i].top() == y)
                starting.push_back(i);
        // Every thread fills a slot of its own; the map is filled afterwards on one thread, as
        // inserting into it in parallel is not safe. The method is called through `this`, since
        // the local map hides its name.
        std::vector<QImage> started(starting.size());
        tbb::parallel_for(std::size_t(0), starting.size(),
                          [&](std::size_t i) { started[i] = this->decoded(*tiles[starting[i]], format); });
        for (std::size_t i = 0; i < starting.size(); ++i)
            decoded[starting[i]] = std::move(started[i]);

        QImage row(rect.width(), 1, format);
        row.fill(0u);
        // Offsets into the row count from the part's left edge, and those into the image from the
        // tile's. With the part at 1000 and a tile from 900 to 1199, 200 pixels go to the start of
        // the row from 100 pixels into the tile.
        for (const auto& [i, image] : decoded)
            std::memcpy(row.bits() + std::size_t(shares[i].left() - rect.left()) * kPixelBytes,
                        image.constScanLine(y - tiles[i]->offset.y()) +
                            (shares[i].left() - tiles[i]->offset.x()) * kPixelBytes,
                        shares[i].width() * kPixelBytes);
        take(row);
        pixels.advance(rect.width());
    }
    // Tiles that reach the last row never fall behind `y` in the loop, and their neighbouring
    // parts could otherwise never let them go.
    for (const auto& entry : decoded)
        release(*tiles[entry.first]);
}

void forEachRasterPart(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const RasterCut& cut,
                       const std::function<void(const RasterPart&)>& write) {
    // The own resolution is a negative marker and so is tested first. NaN fails the comparison
    // with 0, and infinity fails `isfinite`.
    const bool soundResolution =
        cut.resolution == RasterCut::kOwnResolution || (cut.resolution > 0 && std::isfinite(cut.resolution));
    if (!soundResolution || (cut.split && cut.maxTileSize <= 0) || orthophoto.extent().isEmpty())
        throw FileError(FileReason::kImage);

    // Points at the whole bar, or at its second stage if there is a resampling; `stages` has to
    // live as long as it is used.
    Approximator::Proxy* writing = context.progress;
    std::shared_ptr<Approximator::Main> stages;
    MorvaneDOF::Ptr resampled;
    if (!servesAsItIs(orthophoto, cut.resolution)) {
        stages = context.progress->main({kResamplingWeight, kWritingWeight});
        resampled = resampledFor(orthophoto, cut.resolution, stages->part(0));
        writing = &stages->part(1);
    }
    // From here on, rectangles and tiles are in the pixels of `source`, and the tile pointers
    // point into it, so `resampled` must outlive the parts.
    const MorvaneDOF& source = resampled ? *resampled : orthophoto;
    const std::vector<QRect> rects = cut.split ? MorvaneDOF::evenGrid(source.extent(), cut.maxTileSize)
                                               : std::vector{QRect({0, 0}, source.extent())};
    std::vector<std::vector<const MorvaneDOF::Subimage*>> tilesOfParts(rects.size());
    for (std::size_t index = 0; index < rects.size(); ++index)
        for (const MorvaneDOF::Subimage& tile : source.subimages())
            if (tile.image->isValid() && tile.rect().intersects(rects[index]))
                tilesOfParts[index].push_back(&tile);
    // Has to be built before the lists of tiles are moved into the parts below, as it counts its
    // users from them.
    SharedTiles shared(tilesOfParts);
    // The parts are all known, and their steppers cast, before any is written.
    const auto progress = writing->toMain(rects.size());
    std::vector<RasterPart> parts;
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const QRect& rect = rects[index];
        // Widened before multiplying: 100,000 by 100,000 pixels are more than an `int` holds.
        const auto stepper = progress->part(index).toStepper(std::uint64_t(rect.width()) * rect.height());
        // The number comes from the place in the grid, so a part without tiles leaves a gap: if
        // the second of three is empty, "site-1.tif" and "site-3.tif" are written. A lone part
        // keeps the path as given.
        parts.push_back({source, rect, rects.size() == 1 ? context.path : partPath(context.path, index), *stepper,
                         std::move(tilesOfParts[index]), shared});
    }
    // Each part is written by one thread, and a part is most of a core's work: its coding is all on that thread.
    tbb::parallel_for(std::size_t(0), parts.size(), std::size_t(1), [&](std::size_t index) {
        const RasterPart& part = parts[index];
        // No file is made for an empty part, but its share of the progress is still completed, so
        // that the bar can reach its end.
        if (part.tiles.empty()) {
            part.pixels.checkHalt();
            part.pixels.complete();
        } else {
            write(part);
        }
    });
}

LoadSaveStatus saveRaster(const LoadSaveContext& context, const MorvaneDOF& orthophoto, const QString& word,
                          const RasterCut& cut, CompanionOutput companion,
                          const std::function<void(const RasterPart&, const WorldInfo&)>& write) {
    std::mutex writtenMutex;
    // Parts finish in no fixed order; the map sorts their paths by rectangle, so that the list
    // comes out the same each time.
    std::map<QRect, QString, decltype(&rectsInOrder)> written(&rectsInOrder);
    const auto writePart = [&](const RasterPart& part) {
        // The place of the part's first pixel, turned into the file's units; `assembleOrthophoto`
        // converts the opposite way.
        const WorldInfo place =
            part.orthophoto.transformAtPixel(part.rect.topLeft()).convertedFor(context.csHandler->normalized(), true);
        writeNaming(part.path, [&] { write(part, place); });
        writeCompanion(companion, part, place);
        // Taken only after the part and its companion are written, so a part that failed is not
        // noted, and slow writing does not hold the lock.
        const std::lock_guard lock(writtenMutex);
        written[part.rect] = part.path;
    };
    return attempt(kSaveOrthophoto, word, [&] {
        // Returns when all parts are done. If one throws, the lines below are skipped and
        // `context.written` gets no paths from this save.
        forEachRasterPart(context, orthophoto, cut, writePart);
        if (context.written)
            for (const QString& path : written | std::views::values)
                *context.written << path;
    });
}

MorvaneDOF::Ptr assembleOrthophoto(const LoadSaveContext& context, const WorldInfo& placeInFile, QSize size,
                                   QImage::Format format, TileCoding coding,
                                   const std::function<void(std::uint8_t*)>& readRow) {
    constexpr int kSide = MorvaneDOF::kMaxTileSide;
    // 3 for RGB888 and 4 for RGBA8888. As a `size_t` it also widens the product in the memory
    // check below.
    const std::size_t pixelBytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    // The check asks whether one band of raw pixels fits into memory, not the whole raster, since
    // finished bands are encoded.
    if (size.isEmpty() || std::max(size.width(), size.height()) > kLongestLoadedSide ||
        pixelBytes * size.width() * std::min(size.height(), kSide) > physicalMemoryBytes())
        throw FileError(FileReason::kImage);

    const bool southUp = placeInFile.scaleY > 0;
    const auto stepper = context.progress->toStepper(size.height());
    // Rows are packed without padding, unlike the lines of a `QImage`, which are aligned to 4
    // bytes. Each tile's stretch is therefore copied line by line.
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
        // Mirrors the band within the raster. Of 1,000 rows read in bands of 400, the first
        // belongs at 1000 - 0 - 400 = 600, and the last, of 200 rows, at 1000 - 800 - 200 = 0.
        const int bandTop = southUp ? size.height() - top - rows : top;
        // Blank containers hold the places until `encodeTiles` fills them by index. The span is
        // taken after the whole band is added, because adding may move the elements.
        for (std::size_t column = 0; column < band.size(); ++column)
            tiles.emplace_back(std::make_unique<BlankImageContainer>(), QPoint(int(column) * kSide, bandTop));
        encodeTiles(band, coding, std::span(tiles).last(band.size()));
    }
    // The rows were already turned over above; this makes the place agree with them, still in the
    // file's units, before it is converted.
    const WorldInfo place = southUp ? upsideDown(placeInFile, size.height()) : placeInFile;
    return MorvaneDOF::create(std::move(tiles), place.convertedFor(context.csHandler->normalized(), false),
                              QFileInfo(context.path).completeBaseName());
}

// A `FileError` from `body`, such as the one about inks, passes through with its own reason.
// Unlike `writeNaming`, this drops the codec's error number.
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

#include "io/kml/kmz_overlay_format.h"

#include "io/kml/kml_document.h"
#include "io/raster/raster_parts.h"

#include "image/raster/codec_handles.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <minizip/zip.h>
#include <tbb/parallel_for.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

/// Qt's writer leaves zlib at its default level.
constexpr int kQtPngLevel = 6;
/// Rows coded between two halt checks.
constexpr int kRowsPerCheck = 64;
/// What the coder hands to the archive at a time.
constexpr std::size_t kChunkBytes = 1 << 20;

/// Bytes that one thread writes to a stream and another takes, in the order written, as they come.
class BytePipe {
public:
    BytePipe() : m_file(fopencookie(this, "w", {nullptr, &BytePipe::write, nullptr, nullptr})) {
        if (m_file)
            std::setvbuf(m_file, nullptr, _IOFBF, kChunkBytes);
    }
    ~BytePipe() {
        if (m_file)
            std::fclose(m_file);
    }
    BytePipe(const BytePipe&) = delete;
    BytePipe& operator=(const BytePipe&) = delete;

    /// Null where the stream could not be opened.
    std::FILE* file() const { return m_file; }

    /// The writer's end, after which `take` gives what is left and then the end, or `error` in its place.
    void close(std::exception_ptr error = nullptr) {
        const bool flushed = !m_file || std::fclose(std::exchange(m_file, nullptr)) == 0;
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        m_error = error ? error : flushed ? nullptr : std::make_exception_ptr(FileError(FileReason::kImage));
        m_closed = true;
        m_ready.notify_all();
    }

    /// Waits for more; empty at the end. Throws the writer's error.
    QByteArray take() {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_chunks.empty() || m_closed; });
        if (!m_chunks.empty()) {
            QByteArray chunk = std::move(m_chunks.front());
            m_chunks.pop_front();
            return chunk;
        }
        if (m_error)
            std::rethrow_exception(m_error);
        return {};
    }

private:
    static ssize_t write(void* cookie, const char* data, std::size_t size) {
        auto& pipe = *static_cast<BytePipe*>(cookie);
        const std::lock_guard lock(pipe.m_mutex);
        pipe.m_chunks.emplace_back(data, int(size));
        pipe.m_ready.notify_one();
        return ssize_t(size);
    }

    std::FILE* m_file;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<QByteArray> m_chunks;
    bool m_closed = false;
    std::exception_ptr m_error;
};

/// One image of the archive: a tile's share of the part.
struct Overlay {
    const MorvaneDOF::Subimage* tile;
    QRect share;
    QString entry;
    BytePipe png;
};

bool addEntry(zipFile archive, const QString& name, const std::function<QByteArray()>& nextBytes) {
    constexpr uLong kMadeBy = 0x0a2d;
    constexpr uLong kUtf8Names = 0x0800;
    const QDateTime now = QDateTime::currentDateTime();
    zip_fileinfo info{};
    info.tmz_date.tm_year = now.date().year();
    info.tmz_date.tm_mon = now.date().month() - 1;
    info.tmz_date.tm_mday = now.date().day();
    info.tmz_date.tm_hour = now.time().hour();
    info.tmz_date.tm_min = now.time().minute();
    info.tmz_date.tm_sec = now.time().second();
    if (zipOpenNewFileInZip4_64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                kMadeBy, kUtf8Names, 0) != ZIP_OK)
        return false;
    for (QByteArray bytes = nextBytes(); !bytes.isEmpty(); bytes = nextBytes())
        if (zipWriteInFileInZip(archive, bytes.constData(), bytes.size()) != ZIP_OK)
            return false;
    return zipCloseFileInZip(archive) == ZIP_OK;
}

/// The images as their coders hand them over, in the order of their names, and then the document.
void writeKmz(const QString& path, const std::vector<Overlay*>& overlays, const QByteArray& document) {
    FileReplacement replacement(path);
    const zipFile archive = zipOpen64(QFile::encodeName(replacement.temporaryPath()).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        throw FileError(FileReason::kZipping);
    bool added = true;
    try {
        for (Overlay* overlay : overlays)
            added = added && addEntry(archive, overlay->entry, [&] { return overlay->png.take(); });
        bool documentGiven = false;
        added = added && addEntry(archive, "document.kml",
                                  [&] { return std::exchange(documentGiven, true) ? QByteArray() : document; });
    } catch (...) {
        zipClose(archive, nullptr);
        throw;
    }
    if (!(zipClose(archive, nullptr) == ZIP_OK && added && replacement.commit()))
        throw FileError(FileReason::kZipping);
}

/// The same bytes as Qt's writer makes of `image`, row by row, with `pixels` told of each row. Where Qt's writer would
/// carry more than the pixels and their resolution, it writes them itself, at once.
void writePng(const QImage& image, std::FILE* file, Approximator::Stepper& pixels) {
    if (image.colorSpace().isValid() || !image.textKeys().isEmpty() || image.dotsPerMeterX() <= 0 ||
        image.dotsPerMeterY() <= 0) {
        QBuffer png;
        if (!image.save(&png, "png") ||
            std::fwrite(png.data().constData(), 1, png.data().size(), file) != std::size_t(png.data().size()))
            throw FileError(FileReason::kImage);
        pixels.advance(std::uint64_t(image.width()) * image.height());
        return;
    }
    const bool withAlpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (rows.isNull())
        throw FileError(FileReason::kImage);
    PngWriter writer(file, rows.size(), withAlpha, kQtPngLevel, {image.dotsPerMeterX(), image.dotsPerMeterY()});
    for (int top = 0; top < rows.height(); top += kRowsPerCheck) {
        pixels.checkHalt();
        const int count = std::min(kRowsPerCheck, rows.height() - top);
        for (int y = top; y < top + count; ++y)
            writer.writeRow(rows.constScanLine(y));
        pixels.advance(std::uint64_t(rows.width()) * count);
    }
    writer.finish();
}

/// Codes the share of the overlay's tile into its pipe, and closes that.
void codeOverlay(const io::RasterPart& part, Overlay& overlay) {
    try {
        if (!overlay.png.file())
            throw FileError(FileReason::kImage);
        const MorvaneDOF::Subimage& tile = *overlay.tile;
        const QImage image =
            part.decoded(tile, tile.image->hasAlpha() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        part.release(tile);
        const QImage share = overlay.share == tile.rect() ? image : image.copy(overlay.share.translated(-tile.offset));
        writePng(share, overlay.png.file(), part.pixels);
        overlay.png.close();
    } catch (const CodecError&) {
        overlay.png.close(std::make_exception_ptr(FileError(FileReason::kImage)));
        throw FileError(FileReason::kImage);
    } catch (...) {
        overlay.png.close(std::current_exception());
        throw;
    }
}

/// The outer corners, counter-clockwise from the lower left.
QString quadOf(const QRectF& pixels, const MorvaneDOF& orthophoto, const kml::Wgs84Converter& toWgs84) {
    QStringList corners;
    for (const QPointF& pixel : {pixels.bottomLeft(), pixels.bottomRight(), pixels.topRight(), pixels.topLeft()}) {
        const QPointF world = orthophoto.pixelToWorld(pixel);
        const Eigen::Vector3d geographic = toWgs84({world.x(), world.y(), 0});
        corners << QString("%1,%2").arg(geographic.x(), 0, 'e', 17).arg(geographic.y(), 0, 'e', 17);
    }
    return corners.join(' ');
}

void writeOverlay(QXmlStreamWriter& xml, const QString& name, const QString& entry, const QString& quad) {
    xml.writeStartElement("GroundOverlay");
    xml.writeTextElement("name", name);
    xml.writeTextElement("description", "Digital orthophoto made with " + io::softwareName());
    xml.writeStartElement("Icon");
    xml.writeTextElement("href", entry);
    xml.writeEndElement();
    xml.writeStartElement("gx:LatLonQuad");
    xml.writeTextElement("coordinates", quad);
    xml.writeEndElement();
    xml.writeEndElement();
}

/// The tiles are coded on the cores there are, while the archive takes in their bytes as they come.
void writeArchive(const io::RasterPart& part, const QString& name, const kml::Wgs84Converter& toWgs84,
                  std::mutex& conversion) {
    std::deque<Overlay> overlays;
    QByteArray document;
    QXmlStreamWriter xml(&document);
    kml::beginDocument(xml, kml::Extensions::Gx);
    {
        // The converter is not for several threads at once.
        const std::lock_guard lock(conversion);
        for (const MorvaneDOF::Subimage* tile : part.tiles) {
            const QString number = QString::number(overlays.size());
            Overlay& overlay =
                overlays.emplace_back(tile, tile->rect() & part.rect, QString("texture_%1.png").arg(number));
            writeOverlay(xml, name.simplified() + '_' + number, overlay.entry,
                         quadOf(overlay.share, part.orthophoto, toWgs84));
        }
    }
    xml.writeEndDocument();

    std::vector<Overlay*> inArchiveOrder;
    for (Overlay& overlay : overlays)
        inArchiveOrder.push_back(&overlay);
    std::ranges::sort(inArchiveOrder, {}, &Overlay::entry);
    std::exception_ptr archiveError;
    std::thread archive([&] {
        try {
            writeKmz(part.path, inArchiveOrder, document);
        } catch (...) {
            archiveError = std::current_exception();
        }
    });
    std::exception_ptr codingError;
    try {
        tbb::parallel_for(std::size_t(0), inArchiveOrder.size(), std::size_t(1),
                          [&](std::size_t i) { codeOverlay(part, *inArchiveOrder[i]); });
    } catch (...) {
        codingError = std::current_exception();
    }
    // Those that were never begun end the archive's wait too.
    for (Overlay& overlay : overlays)
        overlay.png.close(codingError ? codingError : std::make_exception_ptr(FileError(FileReason::kImage)));
    archive.join();
    if (codingError)
        std::rethrow_exception(codingError);
    if (archiveError)
        std::rethrow_exception(archiveError);
}

} // namespace

LoadSaveStatus KMLLoadSaveFormat<MorvaneDOF>::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    return kml::attempt(io::kSaveOrthophoto, "KML/KMZ", crs, [&](const kml::Wgs84Converter& toWgs84) {
        std::mutex conversion;
        io::forEachRasterPart(context, orthophoto, *this, [&](const io::RasterPart& part) {
            writeArchive(part, orthophoto.name(), toWgs84, conversion);
        });
    });
}

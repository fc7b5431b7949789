#include "io/kml/kmz_overlay_format.h"

#include "io/kml/kml_document.h"
#include "io/raster/raster_parts.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <minizip/zip.h>

namespace {

using Entries = std::map<QString, QByteArray>;

bool addEntry(zipFile archive, const QString& name, const QByteArray& bytes) {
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
    return zipOpenNewFileInZip4_64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                   nullptr, 0, kMadeBy, kUtf8Names, 0) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.constData(), bytes.size()) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

bool writeKmz(const QString& path, const Entries& entries, const QByteArray& document) {
    FileReplacement replacement(path);
    const zipFile archive = zipOpen64(QFile::encodeName(replacement.temporaryPath()).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    const bool added =
        std::ranges::all_of(entries, [&](const auto& entry) { return addEntry(archive, entry.first, entry.second); }) &&
        addEntry(archive, "document.kml", document);
    return zipClose(archive, nullptr) == ZIP_OK && added && replacement.commit();
}

QByteArray pngOf(const MorvaneDOF::Subimage& tile, const QRect& share) {
    const QImage image = tile.image->toImage();
    QBuffer png;
    if (!(share == tile.rect() ? image : image.copy(share.translated(-tile.offset))).save(&png, "png"))
        throw FileError(FileReason::kImage);
    return png.data();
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

void writeArchive(const io::RasterPart& part, const QString& name, const kml::Wgs84Converter& toWgs84) {
    const auto stepper = part.progress.toStepper(part.tiles.size());
    Entries entries;
    QByteArray document;
    QXmlStreamWriter xml(&document);
    kml::beginDocument(xml, kml::Extensions::Gx);
    for (const MorvaneDOF::Subimage* tile : part.tiles) {
        stepper->checkHalt();
        const QString number = QString::number(entries.size());
        const QString entry = QString("texture_%1.png").arg(number);
        const QRect share = tile->rect() & part.rect;
        writeOverlay(xml, name.simplified() + '_' + number, entry, quadOf(share, part.orthophoto, toWgs84));
        entries[entry] = pngOf(*tile, share);
        stepper->advance();
    }
    xml.writeEndDocument();
    if (!writeKmz(part.path, entries, document))
        throw FileError(FileReason::kZipping);
}

} // namespace

LoadSaveStatus KMLLoadSaveFormat<MorvaneDOF>::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    return kml::attempt(io::kSaveOrthophoto, "KML/KMZ", crs, [&](const kml::Wgs84Converter& toWgs84) {
        io::forEachRasterPart(context, orthophoto, *this,
                              [&](const io::RasterPart& part) { writeArchive(part, orthophoto.name(), toWgs84); });
    });
}

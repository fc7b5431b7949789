/*
 * Picks formats for orthophotos by suffix, loads and saves them, and writes a coordinate system
 * beside a raster. Choosing a format for loading also reads the file's world information into it,
 * so that format is meant for that one path; choosing one for saving touches no file. Loads and
 * saves throw on a failed status before they pass on any notes.
 */
#include "io/orthophoto_files.h"

#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/progress/approximator.h"
#include "io/dxf/dxf_formats.h"
#include "io/formats/format_kit.h"
#include "io/formats/suffix_table.h"
#include "io/kml/kmz_overlay_format.h"
#include "io/object_files.h"
#include "io/raster/world_file.h"
#include "project/thread_affinity.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

using io::makeFormat;

namespace {

// The suffixes stand here without a dot. Loading and saving share the rows, but loading accepts
// only those whose format is an `OrthophotoRasterFormat`.
constexpr io::SuffixRow<MorvaneDOF> kFormats[] = {
    {"jpg", makeFormat<JPGLoadSaveFormat>},
    {"jpeg", makeFormat<JPGLoadSaveFormat>},
    {"jpe", makeFormat<JPGLoadSaveFormat>},
    {"tif", makeFormat<TIFLoadSaveFormat<MorvaneDOF>>},
    {"tiff", makeFormat<TIFLoadSaveFormat<MorvaneDOF>>},
    {"png", makeFormat<PNGLoadSaveFormat>},
    {"kmz", makeFormat<KMLLoadSaveFormat<MorvaneDOF>>},
    {"kml", makeFormat<KMLLoadSaveFormat<MorvaneDOF>>},
    {"dxf", makeFormat<DXFLoadSaveFormat<MorvaneDOF>>},
};

/// As the formats name themselves in their messages.
QString wordOf(const QString& path) {
    // "a.jpe" gives "JPG", "a.tif" gives "TIFF" and "a.png" stays "PNG".
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix.startsWith("TIF") ? "TIFF" : suffix.startsWith("JP") ? "JPG" : suffix;
}

void requireFile(const QString& path) {
    const QFileInfo file(path);
    // A folder fails this test as a missing file does; the error code tells the two apart in the
    // message.
    if (!file.isFile())
        throw UnreadableFile({}, systemCause(file.isDir() ? EISDIR : ENOENT))
            .during(io::kLoadOrthophoto, wordOf(path))
            .inFile(path);
}

} // namespace

LoadSaveFormat<MorvaneDOF>::Ptr dofFormatForExtension(const QString& path) {
    constexpr const char* kWord = "DOF load";
    // The cast gives null for a format of any other class, which is then refused as unsupported.
    const auto format =
        std::dynamic_pointer_cast<OrthophotoRasterFormat>(io::formatBySuffix<MorvaneDOF>(kFormats, path, kWord));
    if (!format)
        throw io::unsupportedFormat(kWord);
    // Comes before the world information is read, so that a missing raster is reported as such.
    requireFile(path);
    try {
        format->worldInfo = readWorldInfo(path);
    } catch (const FileError& error) {
        // Adds the operation and the path, which the error from `readWorldInfo` is given only
        // here.
        throw error.during(io::kLoadOrthophoto, wordOf(path)).inFile(path);
    }
    return format;
}

LoadSaveFormat<MorvaneDOF>::Ptr dofSaveFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneDOF>(kFormats, path, "DOF save");
}

MorvaneDOF::Ptr loadDOF(const LoadSaveFormat<MorvaneDOF>& format, const QString& path, Approximator::Proxy& progress,
                        const CsHandler& csHandler, QStringList* notes) {
    progress.setStatus(QCoreApplication::translate("MorvaneDOF", "loading_dof"));
    // Checked again, as the file may have gone since the format was chosen.
    requireFile(path);
    // Starts out null: the format makes the object, and must have done so whenever it reports
    // success, since it is dereferenced below.
    MorvaneDOF::Ptr orthophoto;
    const LoadSaveStatus status = format.load({path, &progress, csHandler.makeShared()}, orthophoto);
    status.throwIfFailed(path);
    for (const QString& message : status.messages) {
        progress.setStatus(message);
        logOut() << message.toStdString() << '\n';
    }
    if (notes)
        *notes << status.messages;
    removeAbandonedReplacementsOf(path);
    handOverToMainThread(*orthophoto);
    return orthophoto;
}

void saveDOF(const LoadSaveFormat<MorvaneDOF>& format, const MorvaneDOF& orthophoto, const QString& path,
             Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes, QStringList* written) {
    progress.setStatus(QCoreApplication::translate("MorvaneDOF", "saving_dof"));
    const LoadSaveStatus status = format.save({path, &progress, csHandler.makeShared(), written}, orthophoto);
    status.throwIfFailed(path);
    const QStringList& told = status.messages;
    // Unlike a load, a save sends its notes to the log but not to the progress's status.
    for (const QString& note : told)
        logOut() << note.toStdString() << '\n';
    if (notes)
        *notes << told;
}

void saveCrsBeside(const QString& path, const MorvaneCRS& crs) {
    if (!crs.isValid())
        return;
    QString wkt;
    try {
        wkt = crs.toWkt(MorvaneCRS::WKTConvention::Wkt1Esri);
    } catch (const std::exception&) {
        // A system that the first WKT cannot describe, such as one with a vertical part of its own.
    }
    // Covers both a conversion that threw and one that gave nothing; the default WKT is written
    // instead.
    if (wkt.isEmpty())
        wkt = crs.toWkt();
    const QFileInfo raster(path);
    // Only the last suffix is replaced: "a.b.tif" gets "a.b.prj".
    io::OutputFile file(raster.dir().filePath(raster.completeBaseName() + ".prj"));
    file.writeText(wkt + '\n');
    file.commit();
}

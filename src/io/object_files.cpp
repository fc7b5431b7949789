/*
 * Picks a format by the end of a file's name and runs loads through it for clouds, meshes, volumes
 * and CAD data. Each kind has its own suffix table, and where loading and saving differ, a span
 * cuts rows off the table's ends, so the order of rows matters. `loadNew` is the common path: make
 * an object, let the format fill it, throw on failure, pass on the notes, then name the object and
 * hand it to the main thread. E57 files with views and CAD data that may already hold something
 * take paths of their own.
 */
#include "io/object_files.h"

#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/progress/approximator.h"
#include "io/dxf/dxf_formats.h"
#include "io/e57/e57_format.h"
#include "io/formats/suffix_table.h"
#include "io/kml/kml_cad_format.h"
#include "io/landxml/landxml_formats.h"
#include "io/las/las_format.h"
#include "io/meshes/dae_format.h"
#include "io/meshes/obj_format.h"
#include "io/meshes/stl_format.h"
#include "io/ply/ply_format.h"
#include "io/points/cad_point_formats.h"
#include "io/points/cl3_format.h"
#include "io/points/text_point_formats.h"
#include "io/raster/elevation_format.h"
#include "io/results/json_formats.h"
#include "io/results/volume3d_format.h"
#include "io/shapefile/shapefile_format.h"
#include "project/thread_affinity.h"

#include <QFileInfo>

#include <algorithm>

using io::makeFormat;

namespace {

// The zLAS row must stay last, because the table for saving drops the last row by position. A name
// ending in ".ascii.ply" ends in ".ply" too, so the longer suffix stands before the shorter.
constexpr io::SuffixRow<MorvanePointCloud> kPointCloudFormats[] = {
    {".ascii.ply", makeFormat<PLYLoadSaveFormat<MorvanePointCloud>, false>},
    {".ply", makeFormat<PLYLoadSaveFormat<MorvanePointCloud>>},
    {".txt", makeFormat<TXTLoadSaveFormat<MorvanePointCloud>>},
    {".koo", makeFormat<KOOLoadSaveFormat<MorvanePointCloud>>},
    {".xyz", makeFormat<XYZLoadSaveFormat<MorvanePointCloud>>},
    {".dsv", makeFormat<CSVLoadSaveFormat>},
    {".csv", makeFormat<CSVLoadSaveFormat>},
    {".las", makeFormat<LASLoadSaveFormat>},
    {".laz", makeFormat<LASLoadSaveFormat>},
    {".cl3", makeFormat<CL3LoadSaveFormat>},
    {".pts", makeFormat<PTSLoadSaveFormat>},
    {".e57", makeFormat<E57LoadSaveFormat>},
    {".zlas", makeFormat<LASLoadSaveFormat>},
};
/// zLAS, a closed format, can only be refused with a reason when it is loaded.
constexpr auto kPointCloudSaveFormats = std::span(kPointCloudFormats).first(std::size(kPointCloudFormats) - 1);

// As with PLY, ".ascii.stl" stands before ".stl"; its `false` asks for the text form, where the
// plain suffix leaves the default, binary.
constexpr io::SuffixRow<MorvaneMesh> kMeshFormats[] = {
    {".ascii.ply", makeFormat<PLYLoadSaveFormat<MorvaneMesh>, false>},
    {".ply", makeFormat<PLYLoadSaveFormat<MorvaneMesh>>},
    {".txt", makeFormat<TXTLoadSaveFormat<MorvaneMesh>>},
    {".koo", makeFormat<KOOLoadSaveFormat<MorvaneMesh>>},
    {".xyz", makeFormat<XYZLoadSaveFormat<MorvaneMesh>>},
    {".tif", makeFormat<TIFLoadSaveFormat<MorvaneMesh>>},
    {".tiff", makeFormat<TIFLoadSaveFormat<MorvaneMesh>>},
    {".dxf", makeFormat<DXFLoadSaveFormat<MorvaneMesh>>},
    {".ascii.stl", makeFormat<STLLoadSaveFormat, false>},
    {".stl", makeFormat<STLLoadSaveFormat>},
    {".obj", makeFormat<OBJLoadSaveFormat>},
    {".xml", makeFormat<LandXMLLoadSaveFormat<MorvaneMesh>>},
    {".xqvx", makeFormat<LandXMLLoadSaveFormat<MorvaneMesh>>},
    {".dae", makeFormat<DAELoadSaveFormat>},
};

// ".xml" is also in the tables for meshes and CAD data. The suffix does not tell what a file
// holds, so the caller settles that by the function it calls.
constexpr io::SuffixRow<MorvaneVolume> kVolumeFormats[] = {
    {".xml", makeFormat<LandXMLLoadSaveFormat<MorvaneVolume>>},
    {".json", makeFormat<JsonLoadSaveFormat<MorvaneVolume>>},
    {".Qvvolume", makeFormat<Volume3DLoadSaveFormat>},
};

constexpr const char* kCadWord = "Geometry data";

/// The first is only loaded, and the last two are only saved.
constexpr io::SuffixRow<MorvaneGeometryData> kCadFormats[] = {
    {".ply", makeFormat<PLYLoadSaveFormat<MorvaneGeometryData>>},
    {".dxf", makeFormat<DXFLoadSaveFormat<MorvaneGeometryData>>},
    {".txt", makeFormat<TXTLoadSaveFormat<MorvaneGeometryData>>},
    {".koo", makeFormat<KOOLoadSaveFormat<MorvaneGeometryData>>},
    {".xml", makeFormat<LandXMLLoadSaveFormat<MorvaneGeometryData>>},
    {".xqvx", makeFormat<LandXMLLoadSaveFormat<MorvaneGeometryData>>},
    {".shp", makeFormat<SHPLoadSaveFormat>},
    {".kml", makeFormat<KMLLoadSaveFormat<MorvaneGeometryData>>},
};
// Six of the eight rows: all but ".shp" and ".kml". A format that both loads and saves belongs
// between the first row and these two.
constexpr auto kCadLoadFormats = std::span(kCadFormats).first(std::size(kCadFormats) - 2);
// Seven of the eight rows: all but ".ply".
constexpr auto kCadSaveFormats = std::span(kCadFormats).subspan(1);

constexpr const char* kEmptyFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "empty_file_note");

/// What a load that succeeded tells the user: its format's notes, and that the file held nothing, which no format
/// takes for a failure.
void tellNotes(LoadSaveStatus status, bool empty, const QString& path, Approximator::Proxy& progress,
               QStringList* notes) {
    // `status` is a copy, so this note can be added to it. It comes after the format's own notes.
    if (empty)
        status.messages << loadSaveMessage(kEmptyFile).arg(QFileInfo(path).fileName());
    for (const QString& message : status.messages) {
        // Each message replaces the one before it in the status, so the last one stays; the log
        // keeps them all.
        progress.setStatus(message);
        logOut() << message.toStdString() << '\n';
    }
    if (notes)
        *notes << status.messages;
}

// Only types derived from `MorvaneCloud` are asked for their size. The others count as filled and
// need no `size()`, as the other branch is not compiled for them.
template <class T>
bool isEmpty(const T& object) {
    if constexpr (std::is_base_of_v<MorvaneCloud, T>)
        return object.size() == 0;
    else
        return false;
}

/// The file was read whole: what killed exports of it left beside it is of no use.
template <class T>
void finishLoading(T& object, const QString& path) {
    removeAbandonedReplacementsOf(path);
    // Drops the last suffix only: "site.ascii.ply" gives "site.ascii".
    object.setName(QFileInfo(path).completeBaseName());
    object.notifyModelChanged();
    // Comes last, after the name is set and the change announced, because from here on the object
    // belongs to the main thread.
    handOverToMainThread(object);
}

template <class T>
std::shared_ptr<T> loadNew(const LoadSaveFormat<T>& format, const QString& path, Approximator::Proxy& progress,
                           const CsHandler& csHandler, QStringList* notes) {
    // Always a new object, so a failed load has nothing to undo: the throw below releases whatever
    // was read.
    auto object = std::make_shared<T>();
    const LoadSaveStatus status = format.load({path, &progress, csHandler.makeShared()}, object);
    // Must come before the rest, so that a failed load neither reports notes nor removes
    // temporaries beside the file.
    status.throwIfFailed(path);
    tellNotes(status, isEmpty(*object), path, progress, notes);
    finishLoading(*object, path);
    return object;
}

} // namespace

LoadSaveFormat<MorvanePointCloud>::Ptr pointCloudFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvanePointCloud>(kPointCloudFormats, path, "PointCloud");
}

// Searches the table without its last row, so ".zlas" is as unknown here as any other suffix that
// is not listed.
LoadSaveFormat<MorvanePointCloud>::Ptr pointCloudSaveFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvanePointCloud>(kPointCloudSaveFormats, path, "PointCloud");
}

LoadSaveFormat<MorvaneMesh>::Ptr meshFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneMesh>(kMeshFormats, path, "Mesh");
}

LoadSaveFormat<MorvaneVolume>::Ptr volumeFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneVolume>(kVolumeFormats, path, "Volume");
}

LoadSaveFormat<MorvaneGeometryData>::Ptr geometryDataFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneGeometryData>(kCadLoadFormats, path, kCadWord);
}

LoadSaveFormat<MorvaneGeometryData>::Ptr geometryDataSaveFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneGeometryData>(kCadSaveFormats, path, kCadWord);
}

// Goes by the name alone, in either case, and does not open the file. All six suffixes have a row
// in the cloud table too, so finding a format does not answer this question.
bool isPlainTextPointFormat(const QString& path) {
    return std::ranges::any_of(std::array{".txt", ".koo", ".xyz", ".csv", ".dsv", ".pts"},
                               [&](const char* suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

PointCloudWithViews loadPointCloudWithViews(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                            Approximator::Proxy& progress, const CsHandler& csHandler,
                                            QStringList* notes) {
    // Asks the format's type, not the path, so the caller's choice of format decides. Cast as a
    // pointer, any other format gives null and takes the common path.
    const auto* e57 = dynamic_cast<const E57LoadSaveFormat*>(&format);
    if (!e57)
        return {loadPointCloud(format, path, progress, csHandler, notes), nullptr};

    // `loadNew` makes one object, while this load fills two, so its steps are repeated here for
    // the pair.
    const auto cloud = std::make_shared<MorvanePointCloud>();
    const auto views = std::make_shared<MorvaneExternalViewGroup>(QFileInfo(path).completeBaseName());
    const LoadSaveStatus status = e57->loadWithExternalViews({path, &progress, csHandler.makeShared()}, *cloud, *views);
    status.throwIfFailed(path);
    // A file with panoramas but no points is not reported as empty.
    tellNotes(status, isEmpty(*cloud) && views->views().empty(), path, progress, notes);
    finishLoading(*cloud, path);
    handOverToMainThread(*views);
    // The group is made before it is known whether the file has views; an empty one is dropped
    // here, so callers need only test for null.
    return {cloud, views->views().empty() ? nullptr : views};
}

MorvanePointCloud::Ptr loadPointCloud(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                      Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes) {
    return loadNew(format, path, progress, csHandler, notes);
}

MorvaneMesh::Ptr loadMesh(const LoadSaveFormat<MorvaneMesh>& format, const QString& path, Approximator::Proxy& progress,
                          const CsHandler& csHandler, QStringList* notes) {
    return loadNew(format, path, progress, csHandler, notes);
}

MorvaneVolume::Ptr loadVolume(const LoadSaveFormat<MorvaneVolume>& format, const QString& path,
                              Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes) {
    return loadNew(format, path, progress, csHandler, notes);
}

void loadGeometryData(const LoadSaveFormat<MorvaneGeometryData>& format, MorvaneGeometryData::Ptr& data,
                      const QString& path, Approximator::Proxy& progress, const CsHandler& csHandler,
                      QStringList* notes) {
    // New data is handed over while still empty, and data passed in is not handed over again. As
    // `data` is a reference, the new object stays with the caller even when the load below throws.
    if (!data) {
        data = std::make_shared<MorvaneGeometryData>();
        handOverToMainThread(*data);
    }
    // The data may have been filled before, so being empty says nothing about this file; what
    // counts is whether any of the six sizes changed. With 3 layers and 10 lines both before and
    // after, and the rest equal too, the user is told that the file held nothing.
    const auto sizeOf = [&] {
        return std::tuple(data->layers().size(), data->lines().size(), data->measurements().size(),
                          data->circles().size(), data->texts().size(), data->points().size());
    };
    // Must be taken before the load, which adds to the same object.
    const auto before = sizeOf();
    const LoadSaveStatus status = format.load({path, &progress, csHandler.makeShared()}, data);
    status.throwIfFailed(path);
    tellNotes(status, sizeOf() == before, path, progress, notes);
    // `finishLoading` is not used, as it would rename data that keeps its own name.
    removeAbandonedReplacementsOf(path);
}

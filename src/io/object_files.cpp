#include "io/object_files.h"

#include "io/e57/e57_format.h"
#include "io/formats/suffix_table.h"
#include "io/las/las_format.h"
#include "io/meshes/dae_format.h"
#include "io/meshes/obj_format.h"
#include "io/meshes/stl_format.h"
#include "io/ply/ply_format.h"
#include "io/points/cl3_format.h"
#include "io/points/text_point_formats.h"
#include "io/raster/elevation_format.h"
#include "io/results/json_formats.h"
#include "io/results/volume3d_format.h"
#include "project/thread_affinity.h"

#include <QFileInfo>

#include <algorithm>

using io::makeFormat;

namespace {

constexpr io::SuffixRow<MorvanePointCloud> kPointCloudFormats[] = {
    {".ascii.ply", makeFormat<PLYLoadSaveFormat<MorvanePointCloud>, false>},
    {".ply", makeFormat<PLYLoadSaveFormat<MorvanePointCloud>>},
    {".txt", makeFormat<TXTLoadSaveFormat<MorvanePointCloud>>},
    {".xyz", makeFormat<XYZLoadSaveFormat<MorvanePointCloud>>},
    {".dsv", makeFormat<CSVLoadSaveFormat>},
    {".csv", makeFormat<CSVLoadSaveFormat>},
    {".las", makeFormat<LASLoadSaveFormat>},
    {".laz", makeFormat<LASLoadSaveFormat>},
    {".zlas", makeFormat<LASLoadSaveFormat>},
    {".cl3", makeFormat<CL3LoadSaveFormat>},
    {".pts", makeFormat<PTSLoadSaveFormat>},
    {".e57", makeFormat<E57LoadSaveFormat>},
};

constexpr io::SuffixRow<MorvaneMesh> kMeshFormats[] = {
    {".ascii.ply", makeFormat<PLYLoadSaveFormat<MorvaneMesh>, false>},
    {".ply", makeFormat<PLYLoadSaveFormat<MorvaneMesh>>},
    {".txt", makeFormat<TXTLoadSaveFormat<MorvaneMesh>>},
    {".xyz", makeFormat<XYZLoadSaveFormat<MorvaneMesh>>},
    {".tif", makeFormat<TIFLoadSaveFormat<MorvaneMesh>>},
    {".tiff", makeFormat<TIFLoadSaveFormat<MorvaneMesh>>},
    {".ascii.stl", makeFormat<STLLoadSaveFormat, false>},
    {".stl", makeFormat<STLLoadSaveFormat>},
    {".obj", makeFormat<OBJLoadSaveFormat>},
    {".dae", makeFormat<DAELoadSaveFormat>},
};

constexpr io::SuffixRow<MorvaneVolume> kVolumeFormats[] = {
    {".json", makeFormat<JsonLoadSaveFormat<MorvaneVolume>>},
    {".Qvvolume", makeFormat<Volume3DLoadSaveFormat>},
};

template <class T>
void finishLoading(T& object, const QString& path) {
    object.setName(QFileInfo(path).completeBaseName());
    object.notifyModelChanged();
    handOverToMainThread(object);
}

template <class T>
std::shared_ptr<T> loadNew(const LoadSaveFormat<T>& format, const QString& path, Approximator::Proxy& progress,
                           const CsHandler& csHandler) {
    auto object = std::make_shared<T>();
    format.load({path, &progress, csHandler.makeShared()}, object).throwIfFailed();
    finishLoading(*object, path);
    return object;
}

} // namespace

LoadSaveFormat<MorvanePointCloud>::Ptr pointCloudFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvanePointCloud>(kPointCloudFormats, path, "PointCloud - Unsupported format");
}

LoadSaveFormat<MorvaneMesh>::Ptr meshFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneMesh>(kMeshFormats, path, "Mesh - Unsupported format");
}

LoadSaveFormat<MorvaneVolume>::Ptr volumeFormatForExtension(const QString& path) {
    return io::formatBySuffix<MorvaneVolume>(kVolumeFormats, path, "Volume - Unsupported format");
}

bool isPlainTextPointFormat(const QString& path) {
    return std::ranges::any_of(std::array{".txt", ".koo", ".xyz", ".csv", ".dsv", ".pts"},
                               [&](const char* suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

PointCloudWithViews loadPointCloudWithViews(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                            Approximator::Proxy& progress, const CsHandler& csHandler) {
    const auto* e57 = dynamic_cast<const E57LoadSaveFormat*>(&format);
    if (!e57)
        return {loadPointCloud(format, path, progress, csHandler), nullptr};

    const auto cloud = std::make_shared<MorvanePointCloud>();
    const auto views = std::make_shared<MorvaneExternalViewGroup>(QFileInfo(path).completeBaseName());
    e57->loadWithExternalViews({path, &progress, csHandler.makeShared()}, *cloud, *views).throwIfFailed();
    finishLoading(*cloud, path);
    handOverToMainThread(*views);
    return {cloud, views->views().empty() ? nullptr : views};
}

MorvanePointCloud::Ptr loadPointCloud(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                      Approximator::Proxy& progress, const CsHandler& csHandler) {
    return loadNew(format, path, progress, csHandler);
}

MorvaneMesh::Ptr loadMesh(const LoadSaveFormat<MorvaneMesh>& format, const QString& path, Approximator::Proxy& progress,
                          const CsHandler& csHandler) {
    return loadNew(format, path, progress, csHandler);
}

MorvaneVolume::Ptr loadVolume(const LoadSaveFormat<MorvaneVolume>& format, const QString& path,
                              Approximator::Proxy& progress, const CsHandler& csHandler) {
    return loadNew(format, path, progress, csHandler);
}

/// Clouds, meshes, volumes and CAD data to and from files: pick a format by file name, set its options, load or save.
///
///     saveWithFormat(*pointCloudFormatForExtension(path), cloud, path, progress, csHandler);
///
/// An unknown suffix and a failed operation throw `std::invalid_argument` with the text to show. A loaded object is
/// named after its file, belongs to the main thread and is ready to be added to a project. A load that succeeds removes
/// the hidden temporaries that killed exports of the file left beside it.
#pragma once

#include "crs/cs_handler.h"
#include "io/formats/load_save_format.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/results/volume.h"
#include "project/views/external_view.h"

LoadSaveFormat<MorvanePointCloud>::Ptr pointCloudFormatForExtension(const QString& path);
/// For saving: the same but for zLAS, which cannot be written.
LoadSaveFormat<MorvanePointCloud>::Ptr pointCloudSaveFormatForExtension(const QString& path);
LoadSaveFormat<MorvaneMesh>::Ptr meshFormatForExtension(const QString& path);
LoadSaveFormat<MorvaneVolume>::Ptr volumeFormatForExtension(const QString& path);
/// For loading: DXF, TXT, KOO, PLY or LandXML.
LoadSaveFormat<MorvaneGeometryData>::Ptr geometryDataFormatForExtension(const QString& path);
/// For saving: DXF, TXT, KOO, LandXML, Shapefile or KML. Each is also a `LayerSelection`.
LoadSaveFormat<MorvaneGeometryData>::Ptr geometryDataSaveFormatForExtension(const QString& path);

/// Whether the file is for the importer of delimited text, which asks for the columns, rather than for a format.
bool isPlainTextPointFormat(const QString& path);

struct PointCloudWithViews {
    MorvanePointCloud::Ptr cloud;
    /// The panoramas of an E57 file; null when there are none.
    MorvaneExternalViewGroup::Ptr views;
};

/// What the format tells of a load that succeeds, such as what it left out or that the file held nothing, goes to the
/// progress's status and the log, and is appended, translated, to `notes` when that is given, for the window to show.
PointCloudWithViews loadPointCloudWithViews(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                            Approximator::Proxy& progress, const CsHandler& csHandler,
                                            QStringList* notes = nullptr);
MorvanePointCloud::Ptr loadPointCloud(const LoadSaveFormat<MorvanePointCloud>& format, const QString& path,
                                      Approximator::Proxy& progress, const CsHandler& csHandler,
                                      QStringList* notes = nullptr);
MorvaneMesh::Ptr loadMesh(const LoadSaveFormat<MorvaneMesh>& format, const QString& path, Approximator::Proxy& progress,
                          const CsHandler& csHandler, QStringList* notes = nullptr);
MorvaneVolume::Ptr loadVolume(const LoadSaveFormat<MorvaneVolume>& format, const QString& path,
                              Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes = nullptr);
/// Adds to `data`, which keeps its name and is first made when null. A load that fails or is stopped adds nothing.
void loadGeometryData(const LoadSaveFormat<MorvaneGeometryData>& format, MorvaneGeometryData::Ptr& data,
                      const QString& path, Approximator::Proxy& progress, const CsHandler& csHandler,
                      QStringList* notes = nullptr);

/// What the format tells of a save that succeeds, such as what the format cannot hold, is appended to `notes` when
/// that is given.
template <class T>
void saveWithFormat(const LoadSaveFormat<T>& format, const std::type_identity_t<T>& object, const QString& path,
                    Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes = nullptr) {
    const LoadSaveStatus status = format.save({path, &progress, csHandler.makeShared()}, object);
    status.throwIfFailed(path);
    if (notes)
        *notes << status.messages;
}

/// The root of everything a user works on.
#pragma once

#include "crs/crs.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/cloud/point_manipulation.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/dof.h"
#include "project/results/contour_lines.h"
#include "project/results/profile.h"
#include "project/results/volume.h"
#include "project/views/camera_path.h"
#include "project/views/external_view.h"
#include "project/views/xray.h"

namespace Approximator {
class Proxy;
}

/// Owns the data objects and repeats their signals as its own. The bool of a signal asks the views to bring the new
/// content into view. No list holds a null pointer.
///
/// The project belongs to the main thread and takes no locks. A job may call the `add`, `remove` and `move` operations
/// from its worker: they hand the objects over, change the list and emit on the main thread, and wait for that, so the
/// main thread must be processing events. An added object must have been created by the calling thread or the main one.
class MorvaneProject : public QObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneProject>;
    /// One list of point indices for each rendered object, in their order.
    using IndexLists = std::vector<std::vector<std::size_t>>;

    MorvaneProject();
    static Ptr create() { return std::make_shared<MorvaneProject>(); }

    // Identity

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    /// Empty until the project is saved or loaded.
    const QString& filePath() const { return m_filePath; }
    bool hasFilePath() const { return !m_filePath.isEmpty(); }
    /// The absolute folder of the project file; without one, that of the images; without any, empty.
    QString projectDirectory() const;

    /// Invalid for a project in local coordinates.
    const MorvaneCRS& projection() const { return m_projection; }
    void setProjection(const MorvaneCRS& crs);

    // The project file (".qvx"). A job may call these from its worker while nobody changes the project; `progress` may
    // be null. They throw `tr_exception`, `std::runtime_error` or `StopError`, and have then changed neither a file nor
    // the current directory. On success the current directory is the folder of this project's images.

    /// The new project belongs to the main thread.
    static Ptr load(const QString& path, Approximator::Proxy* progress = nullptr);
    /// Names the project after its file, and saves. Throws `std::logic_error` when it has no file yet.
    void save(Approximator::Proxy* progress = nullptr);
    /// Saves to `path`, and then makes it the project's file and names the project after it. After a failure the
    /// project keeps its path and name.
    void setFilePath(const QString& path, Approximator::Proxy* progress = nullptr);
    /// Writes a copy; the project keeps its name and its file.
    void saveAs(const QString& path, Approximator::Proxy* progress = nullptr);

    /// Makes `base` the process's current directory, and the image folders (the orthophotos' too) relative to it. They
    /// keep their place, or with `reset` become `base` itself. When it cannot be entered they are held as absolute.
    void rebasePaths(const QDir& base, bool reset);

    // Contents, in display order

    /// These two are the same objects for the life of the project.
    const MorvaneImageSet::Ptr& imageSet() const { return m_imageSet; }
    const MorvaneGeometryData::Ptr& geometryData() const { return m_geometryData; }
    const MorvanePointCloud::Vector& pointClouds() const { return m_pointClouds; }
    /// Full meshes and DSMs (`MorvaneMeshCloud`).
    const MorvaneMesh::Vector& meshes() const { return m_meshes; }
    const MorvaneDOF::Vector& dofs() const { return m_dofs; }
    /// At most one is rendered: showing one hides the others.
    const MorvaneXray::Vector& xrays() const { return m_xrays; }
    const MorvaneProfile::Vector& profiles() const { return m_profiles; }
    const MorvaneContourLines::Vector& contourLines() const { return m_contourLines; }
    const MorvaneVolume::Vector& volumes() const { return m_volumes; }
    const MorvaneExternalViewGroup::Vector& externalViewGroups() const { return m_externalViewGroups; }
    const CameraPath::Vector& cameraPaths() const { return m_cameraPaths; }

    MorvanePointCloud::Vector renderedPointClouds() const;
    MorvaneMesh::Vector renderedMeshes() const;
    MorvaneDOF::Vector renderedDOFs() const;
    MorvaneProfile::Vector renderedProfiles() const;
    MorvaneContourLines::Vector renderedContourLines() const;
    MorvaneVolume::Vector renderedVolumes() const;

    /// Null when no group has the view.
    MorvaneExternalViewGroup::Ptr externalViewGroupOf(const MorvaneExternalView::Ptr& view) const;
    /// The absolute paths of the images whose files do not exist, by view id.
    std::map<std::uint64_t, QString> missingImages() const;

    // Adding. All but X-rays and external views become rendered; clouds and meshes get the smallest free id.

    /// Also rebuilds the class table, and colours an all-black cloud by class.
    void addPointCloud(const MorvanePointCloud::Ptr& cloud);
    void addMesh(const MorvaneMesh::Ptr& mesh);
    void addDOF(const MorvaneDOF::Ptr& dof) { addDOFs({dof}); }
    void addDOFs(const MorvaneDOF::Vector& dofs);
    void addXray(const MorvaneXray::Ptr& xray);
    void addContourLines(const MorvaneContourLines::Ptr& lines);
    /// A volume without a name gets a numbered one.
    void addVolume(const MorvaneVolume::Ptr& volume) { addVolumes({volume}); }
    void addVolumes(const MorvaneVolume::Vector& volumes);
    void addExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group);
    void addCameraPath(const CameraPath::Ptr& path);
    /// Names, numbers and adds the results of one calculation: for each cloud its longitudinal profile, followed by
    /// the transverse ones at multiples of `spacing`. Profiles without points are left out. Returns the added ones.
    MorvaneProfile::Vector addProfiles(const std::vector<MorvaneProfile::Vector>& profilesPerCloud, float spacing);

    /// Show objects of another project here too, with the ids that they have there. These emit nothing.
    void appendPointClouds(const MorvanePointCloud::Vector& clouds);
    void appendMeshes(const MorvaneMesh::Vector& meshes);

    // Building a project that nobody else sees yet, on any one thread. Nothing is emitted, and no object changes its
    // thread or its rendered flag (but for the rule on X-rays). End with `moveToMainThread`.

    void insertPointCloud(const MorvanePointCloud::Ptr& cloud);
    void insertMesh(const MorvaneMesh::Ptr& mesh);
    void insertDOF(const MorvaneDOF::Ptr& dof);
    void insertXray(const MorvaneXray::Ptr& xray);
    void insertProfile(const MorvaneProfile::Ptr& profile);
    void insertContourLines(const MorvaneContourLines::Ptr& lines);
    void insertVolume(const MorvaneVolume::Ptr& volume);
    void insertExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group);
    void insertCameraPath(const CameraPath::Ptr& path) { m_cameraPaths.push_back(path); }
    /// Makes the numbering of new profiles continue after the inserted ones.
    void updateProfileCounters();
    /// Hands over the project with every object in it and in them.
    void moveToMainThread();

    // Removing. The arguments are copies, so a list of the project itself may be passed.

    void removePointClouds(MorvanePointCloud::Vector clouds);
    void removeMeshes(MorvaneMesh::Vector meshes);
    void removeDOFs(MorvaneDOF::Vector dofs);
    void removeProfiles(MorvaneProfile::Vector profiles);
    void removeContourLines(MorvaneContourLines::Vector lines);
    void removeVolumes(MorvaneVolume::Vector volumes);
    void removeXray(MorvaneXray::Ptr xray);
    void removeExternalViewGroup(MorvaneExternalViewGroup::Ptr group);
    void removeCameraPath(CameraPath::Ptr path);

    // Reordering: `count` objects from `first` on go before the one that is now at `destination`.

    void movePointClouds(int first, int count, int destination);
    void moveMeshes(int first, int count, int destination);
    void moveDOFs(int first, int count, int destination);
    void moveContourLines(int first, int count, int destination);
    void moveVolumes(int first, int count, int destination);

    // Editing all rendered clouds, or all rendered meshes. See `MorvaneCloud` for the single operations.

    /// These two throw `std::logic_error`, and change nothing, unless there is one list for each rendered object.
    void selectPointsInPointClouds(const IndexLists& indexLists, bool selected);
    void selectPointsInMeshClouds(const IndexLists& indexLists, bool selected);
    void selectPointCloudPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected);
    void selectMeshPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected);
    void clearPointCloudSelection();
    void clearMeshSelection();
    void deleteSelectedInPointClouds(bool selected);
    void deleteSelectedInMeshes(bool selected);
    /// These two throw `std::invalid_argument` for an unknown type.
    void manipulatePointClouds(Manipulation type, double a = 0, double b = 0, double c = 0);
    void manipulateMeshes(Manipulation type, double a = 0, double b = 0, double c = 0);
    /// Flattens the selection of the rendered DSMs.
    void flattenMeshClouds();

    /// One step in each of the given objects. Meshes keep no history, so for them nothing happens.
    void undoPointClouds(const MorvanePointCloud::Vector& clouds);
    void redoPointClouds(const MorvanePointCloud::Vector& clouds);
    void undoMeshes(const MorvaneMesh::Vector& meshes);
    void redoMeshes(const MorvaneMesh::Vector& meshes);

    /// Applies a similarity to the drawing, the scene, camera paths, point clouds, full meshes and external views.
    /// DSMs, orthophotos, profiles, contours, volumes and X-rays stay where they are.
    void transform(const Eigen::Affine3d& similarity);

public Q_SLOTS:
    void pointCloudModelChanged() { Q_EMIT pointCloudsModelChanged(); }
    void meshModelChanged() { Q_EMIT meshesModelChanged(); }

Q_SIGNALS:
    void bundleChanged();
    void bundleRenderedChanged();
    void pointCloudAdded(const MorvanePointCloud::Ptr& cloud);
    void pointCloudRemoved(const MorvanePointCloud::Ptr& cloud);
    void pointCloudsModelChanged();
    void pointCloudsRenderedChanged(bool resetCamera = false);
    void pointClassesRenderChanged();
    void pointClassesModelChanged();
    void meshAdded(const MorvaneMesh::Ptr& mesh);
    void meshRemoved(const MorvaneMesh::Ptr& mesh);
    void meshesModelChanged();
    void meshesRenderedChanged(bool resetCamera = false);
    void dofModelChanged();
    void dofRenderedChanged(bool resetView = false);
    void xrayAdded(const MorvaneXray::Ptr& xray);
    void xrayRemoved(const MorvaneXray::Ptr& xray);
    void profileAdded(const MorvaneProfile::Ptr& profile);
    void profileRemoved(const MorvaneProfile::Ptr& profile);
    void profileModelChanged(bool resetView = false);
    void profileRenderedChanged(bool resetView = false);
    void contourLinesAdded(const MorvaneContourLines::Ptr& lines);
    void contourLinesRemoved(const MorvaneContourLines::Ptr& lines);
    void contourLinesModelChanged(bool resetView = false);
    void contourLinesRenderedChanged(bool resetView = false);
    void geomDataModelChanged(bool resetView = false);
    void geomDataRenderedChanged(bool resetView = false);
    void volumeAdded(const MorvaneVolume::Ptr& volume);
    void volumeRemoved(const MorvaneVolume::Ptr& volume);
    void volumesModelChanged(bool resetView = false);
    void volumesRenderedChanged(bool resetView = false);
    void externalViewGroupAdded(const MorvaneExternalViewGroup::Ptr& group);
    void externalViewGroupRemoved(const MorvaneExternalViewGroup::Ptr& group);
    void externalViewsAdded(const MorvaneExternalView::Vector& views);
    void externalViewsRemoved(const MorvaneExternalView::Vector& views);
    void externalViewsModelChanged(bool resetView = false);
    void externalViewsRenderedChanged(bool resetView = false);
    void projectionChanged();
    void projectNameChanged(const QString& name);
    void projectPathChanged(const QString& path);

private:
    void hideXraysOtherThan(const MorvaneXray& shown);
    MorvaneProfile::Vector numberProfiles(const MorvaneProfile::Vector& profilesOfCloud, float spacing,
                                          int firstGroupId);
    void announcePointClouds(bool rendered = true);
    void announceMeshes(bool rendered = true);

    QString m_name = QStringLiteral("New project");
    QString m_filePath;
    MorvaneCRS m_projection;
    MorvaneImageSet::Ptr m_imageSet = std::make_shared<MorvaneImageSet>();
    MorvaneGeometryData::Ptr m_geometryData = std::make_shared<MorvaneGeometryData>();
    MorvanePointCloud::Vector m_pointClouds;
    MorvaneMesh::Vector m_meshes;
    MorvaneDOF::Vector m_dofs;
    MorvaneXray::Vector m_xrays;
    MorvaneProfile::Vector m_profiles;
    MorvaneContourLines::Vector m_contourLines;
    MorvaneVolume::Vector m_volumes;
    MorvaneExternalViewGroup::Vector m_externalViewGroups;
    CameraPath::Vector m_cameraPaths;
    int m_profileNumber = 0; ///< In the name of the latest profile.
    int m_nextGroupId = 0;
    int m_nextProfileId = 0;
};

/// Registers the project's types under the names by which its signals call them. Call it once at start-up.
void registerProjectMetaTypes();

Q_DECLARE_METATYPE(MorvaneProject::Ptr)

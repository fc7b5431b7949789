/// The root of everything a user works on.
#pragma once

#include "core/color/volume_colors.h"
#include "crs/crs.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/cloud/point_manipulation.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh_cloud.h"
#include "project/object_list.h"
#include "project/orthophoto/orthophoto.h"
#include "project/results/contour_lines.h"
#include "project/results/profile.h"
#include "project/results/volume.h"
#include "project/views/camera_path.h"
#include "project/views/external_view.h"
#include "project/views/xray.h"

namespace Approximator {
class Proxy;
}

/// Owns the data objects, one `ObjectList` for each kind, through which views, tabs and scripts follow them.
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
    /// Names the whole projects that saves of the file which `load` read left beside it when they were interrupted
    /// before they could put them in place: they are kept, as they may hold work that the file lacks. Empty when there
    /// are none, and for a project that was not loaded.
    const QString& interruptedSavesNote() const { return m_interruptedSavesNote; }

    /// Invalid for a project in local coordinates.
    const MorvaneCRS& projection() const { return m_projection; }
    void setProjection(const MorvaneCRS& crs);

    /// The colours that the user picked for the heat maps of volumes, which the views and reports draw with.
    const VolumeHeatmapColors& volumeHeatmapColors() const { return m_volumeHeatmapColors; }
    void setVolumeHeatmapColors(const VolumeHeatmapColors& colors);

    // The project file (".qvx"). A job may call these from its worker while nobody changes the project; `progress` may
    // be null. They throw `tr_exception`, `std::runtime_error` or `StopError`, and have then changed no file. None of
    // them moves the process's current directory.

    /// The new project belongs to the main thread.
    static Ptr load(const QString& path, Approximator::Proxy* progress = nullptr);
    /// Reads `copy`, a copy of the project file `file` (its autosave), as the project of `file`: named after `file`,
    /// which `save` writes. `file` is not read, and need not exist.
    static Ptr loadInPlaceOf(const QString& file, const QString& copy, Approximator::Proxy* progress = nullptr);
    /// Names the project after its file, and saves. Throws `std::logic_error` when it has no file yet.
    void save(Approximator::Proxy* progress = nullptr);
    /// Saves to `path`, and then makes it the project's file and names the project after it. After a failure the
    /// project keeps its path and name.
    void setFilePath(const QString& path, Approximator::Proxy* progress = nullptr);
    /// Writes a copy; the project keeps its name and its file.
    void saveAs(const QString& path, Approximator::Proxy* progress = nullptr);

    /// Holds the image folders (the orthophotos' too) as absolute paths without symbolic links: they keep their place,
    /// or with `reset` become `base` itself. The process's current directory stays as it is: other threads resolve
    /// paths against it, and the project's folders are relative only in its file.
    void rebasePaths(const QDir& base, bool reset);

    // Contents, in display order. What sets the kinds apart:
    // - All but X-rays, external-view groups and camera paths are shown when they are added. Clouds and meshes get the
    //   smallest free id of their list; an added cloud also has its class table rebuilt and, when it is all black,
    //   its colours taken from its classes; an added volume without a name gets a numbered one.
    // - An added cloud, mesh, orthophoto, X-ray or set of contour lines whose name another of them has already is
    //   numbered apart ("name (2)", `uniqueName`), so that the user can tell them apart wherever they are listed.
    // - Adding clouds, meshes, orthophotos or profiles brings them into view. Orthophotos cover one another: moving
    //   them repaints, and removing shown ones brings the rest into view.
    // - At most one X-ray is rendered: showing one hides the others.
    // - A cloud's class changes are changes of its list too. Camera paths emit nothing of their own.

    /// These two are the same objects for the life of the project.
    const MorvaneImageSet::Ptr& imageSet() const { return m_imageSet; }
    const MorvaneGeometryData::Ptr& geometryData() const { return m_geometryData; }

    ObjectList<MorvanePointCloud>& pointClouds() { return m_pointClouds; }
    const ObjectList<MorvanePointCloud>& pointClouds() const { return m_pointClouds; }
    /// Full meshes and DSMs (`MorvaneMeshCloud`).
    ObjectList<MorvaneMesh>& meshes() { return m_meshes; }
    const ObjectList<MorvaneMesh>& meshes() const { return m_meshes; }
    ObjectList<MorvaneDOF>& dofs() { return m_dofs; }
    const ObjectList<MorvaneDOF>& dofs() const { return m_dofs; }
    ObjectList<MorvaneXray>& xrays() { return m_xrays; }
    const ObjectList<MorvaneXray>& xrays() const { return m_xrays; }
    ObjectList<MorvaneProfile>& profiles() { return m_profiles; }
    const ObjectList<MorvaneProfile>& profiles() const { return m_profiles; }
    ObjectList<MorvaneContourLines>& contourLines() { return m_contourLines; }
    const ObjectList<MorvaneContourLines>& contourLines() const { return m_contourLines; }
    ObjectList<MorvaneVolume>& volumes() { return m_volumes; }
    const ObjectList<MorvaneVolume>& volumes() const { return m_volumes; }
    ObjectList<MorvaneExternalViewGroup>& externalViewGroups() { return m_externalViewGroups; }
    const ObjectList<MorvaneExternalViewGroup>& externalViewGroups() const { return m_externalViewGroups; }
    ObjectList<CameraPath>& cameraPaths() { return m_cameraPaths; }
    const ObjectList<CameraPath>& cameraPaths() const { return m_cameraPaths; }
    /// All of the above, for a follower of any change.
    std::array<const ObjectListSignals*, 9> objectLists() const;

    MorvanePointCloud::Vector renderedPointClouds() const { return m_pointClouds.rendered(); }
    MorvaneMesh::Vector renderedMeshes() const { return m_meshes.rendered(); }
    MorvaneDOF::Vector renderedDOFs() const { return m_dofs.rendered(); }
    MorvaneProfile::Vector renderedProfiles() const { return m_profiles.rendered(); }
    MorvaneContourLines::Vector renderedContourLines() const { return m_contourLines.rendered(); }
    MorvaneVolume::Vector renderedVolumes() const { return m_volumes.rendered(); }

    /// Null when no group has the view.
    MorvaneExternalViewGroup::Ptr externalViewGroupOf(const MorvaneExternalView::Ptr& view) const;
    /// The absolute paths of the images whose files do not exist, by view id.
    std::map<std::uint64_t, QString> missingImages() const;

    // The operations of the lists under the names of their kinds. See `ObjectList`.

    void addPointCloud(const MorvanePointCloud::Ptr& cloud) { m_pointClouds.add(cloud); }
    void addMesh(const MorvaneMesh::Ptr& mesh) { m_meshes.add(mesh); }
    void addDOF(const MorvaneDOF::Ptr& dof) { m_dofs.add(dof); }
    void addDOFs(const MorvaneDOF::Vector& dofs) { m_dofs.add(dofs); }
    void addXray(const MorvaneXray::Ptr& xray) { m_xrays.add(xray); }
    void addContourLines(const MorvaneContourLines::Ptr& lines) { m_contourLines.add(lines); }
    void addVolume(const MorvaneVolume::Ptr& volume) { m_volumes.add(volume); }
    void addVolumes(const MorvaneVolume::Vector& volumes) { m_volumes.add(volumes); }
    void addExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group) { m_externalViewGroups.add(group); }
    void addCameraPath(const CameraPath::Ptr& path) { m_cameraPaths.add(path); }
    /// Names, numbers and adds the results of one calculation: for each cloud its longitudinal profile, followed by
    /// the transverse ones at multiples of `spacing`. Profiles without points are left out. Returns the added ones.
    MorvaneProfile::Vector addProfiles(const std::vector<MorvaneProfile::Vector>& profilesPerCloud, float spacing);

    /// Show objects of another project here too, with the ids that they have there. These emit only the structural
    /// signals.
    void appendPointClouds(const MorvanePointCloud::Vector& clouds) { insertKeepingIds(m_pointClouds, clouds); }
    void appendMeshes(const MorvaneMesh::Vector& meshes) { insertKeepingIds(m_meshes, meshes); }

    // Building a project that nobody else sees yet, on any one thread. Only the structural signals are emitted, and no
    // object changes its thread or its rendered flag (but for the rule on X-rays). End with `moveToMainThread`.

    void insertPointCloud(const MorvanePointCloud::Ptr& cloud) { m_pointClouds.insert(cloud); }
    void insertMesh(const MorvaneMesh::Ptr& mesh) { m_meshes.insert(mesh); }
    void insertDOF(const MorvaneDOF::Ptr& dof) { m_dofs.insert(dof); }
    void insertXray(const MorvaneXray::Ptr& xray) { m_xrays.insert(xray); }
    void insertProfile(const MorvaneProfile::Ptr& profile) { m_profiles.insert(profile); }
    void insertContourLines(const MorvaneContourLines::Ptr& lines) { m_contourLines.insert(lines); }
    void insertVolume(const MorvaneVolume::Ptr& volume) { m_volumes.insert(volume); }
    void insertExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group) { m_externalViewGroups.insert(group); }
    void insertCameraPath(const CameraPath::Ptr& path) { m_cameraPaths.insert(path); }
    /// Makes the numbering of new profiles continue after the inserted ones.
    void updateProfileCounters();
    /// Hands over the project with every object in it and in them.
    void moveToMainThread();

    // Removing. The arguments are copies, so a list of the project itself may be passed.

    void removePointClouds(const MorvanePointCloud::Vector& clouds) { m_pointClouds.remove(clouds); }
    void removeMeshes(const MorvaneMesh::Vector& meshes) { m_meshes.remove(meshes); }
    void removeDOFs(const MorvaneDOF::Vector& dofs) { m_dofs.remove(dofs); }
    /// Also makes the numbering of new profiles continue after those that are left.
    void removeProfiles(const MorvaneProfile::Vector& profiles);
    void removeContourLines(const MorvaneContourLines::Vector& lines) { m_contourLines.remove(lines); }
    void removeVolumes(const MorvaneVolume::Vector& volumes) { m_volumes.remove(volumes); }
    void removeXray(const MorvaneXray::Ptr& xray) { m_xrays.remove(xray); }
    void removeExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group) { m_externalViewGroups.remove(group); }
    void removeCameraPath(const CameraPath::Ptr& path) { m_cameraPaths.remove(path); }

    // Reordering: `count` objects from `first` on go before the one that is now at `destination`.

    void movePointClouds(int first, int count, int destination) { m_pointClouds.move(first, count, destination); }
    void moveMeshes(int first, int count, int destination) { m_meshes.move(first, count, destination); }
    void moveDOFs(int first, int count, int destination) { m_dofs.move(first, count, destination); }
    void moveContourLines(int first, int count, int destination) { m_contourLines.move(first, count, destination); }
    void moveVolumes(int first, int count, int destination) { m_volumes.move(first, count, destination); }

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

    /// Applies a similarity to the drawing, the scene, camera paths, point clouds, full meshes and external views,
    /// all but `kept` (a cloud or a mesh of the project, or null), which stays as the reference of a registration.
    /// DSMs, orthophotos, profiles, contours, volumes and X-rays stay where they are.
    void transform(const Eigen::Affine3d& similarity, const MorvaneCloud* kept = nullptr);

Q_SIGNALS:
    void bundleChanged();
    void bundleRenderedChanged();
    void geomDataModelChanged(bool resetView = false);
    void geomDataRenderedChanged(bool resetView = false);
    void projectionChanged();
    void projectNameChanged(const QString& name);
    void projectPathChanged(const QString& path);
    void volumeHeatmapColorsChanged();

private:
    template <class T>
    static void insertKeepingIds(ObjectList<T>& list, const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& object : objects)
            list.insert(object, ObjectList<T>::Id::Kept);
    }
    MorvaneProfile::Vector numberProfiles(const MorvaneProfile::Vector& profilesOfCloud, float spacing,
                                          int firstGroupId);

    QString m_name = tr("new_project_name");
    QString m_filePath;
    QString m_interruptedSavesNote;
    MorvaneCRS m_projection;
    VolumeHeatmapColors m_volumeHeatmapColors;
    MorvaneImageSet::Ptr m_imageSet = std::make_shared<MorvaneImageSet>();
    MorvaneGeometryData::Ptr m_geometryData = std::make_shared<MorvaneGeometryData>();
    // Children of the project, so that they move with it. Their rules are in project_lists.cpp.
    ObjectList<MorvanePointCloud> m_pointClouds;
    ObjectList<MorvaneMesh> m_meshes;
    ObjectList<MorvaneDOF> m_dofs;
    ObjectList<MorvaneXray> m_xrays;
    ObjectList<MorvaneProfile> m_profiles;
    ObjectList<MorvaneContourLines> m_contourLines;
    ObjectList<MorvaneVolume> m_volumes;
    ObjectList<MorvaneExternalViewGroup> m_externalViewGroups;
    ObjectList<CameraPath> m_cameraPaths;
    int m_profileNumber = 0; ///< In the name of the latest profile.
    int m_nextGroupId = 0;
    int m_nextProfileId = 0;
};

/// Registers the project's types under the names by which its signals call them. Call it once at start-up.
void registerProjectMetaTypes();

Q_DECLARE_METATYPE(MorvaneProject::Ptr)

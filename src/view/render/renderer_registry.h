#pragma once

#include "project/project.h"
#include "view/render/renderers/camera_set_render.h"
#include "view/render/renderers/colormap_texture.h"
#include "view/render/renderers/contour_lines_render.h"
#include "view/render/renderers/ground_control_points_render.h"
#include "view/render/renderers/line_collection_render.h"
#include "view/render/renderers/mesh_render.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/render/renderers/profile_render.h"
#include "view/render/renderers/spherical_renders.h"
#include "view/render/renderers/volume_render.h"
#include "view/render/renderers/world_center_render.h"
#include "view/render/tab_mode.h"

class MorViewModel;

/// The renderers of one 3D view: one for each project object of an enabled kind, and those of the scene. It keeps
/// them in step with the project, the view's switches and its tab.
class RendererRegistry : public QObject {
    Q_OBJECT

public:
    enum class Kind { PointClouds, Meshes, Profiles, ContourLines, Volumes, SphericalPoses };

    template <class Renderer>
    using List = std::vector<std::unique_ptr<Renderer>>;
    using Renderers = std::vector<AbstractRenderedObject*>;

    /// The three that are not shared must outlive the registry.
    RendererRegistry(const CsHandler* csHandler, MorvaneProject::Ptr project, const MorViewModel& viewModel,
                     const HeightmapWidget& legend);
    ~RendererRegistry() override;

    /// Makes the renderers of that kind anew, or deletes them. None is enabled at first.
    void setEnabled(Kind kind, bool enabled);

    TabMode tab() const { return m_tab; }
    void setTab(TabMode tab);
    /// Has the cameras and tie points read again.
    void invalidateCameras();
    /// Hides the marker of the pivot and the recorder's cameras.
    void setRecording(bool recording);

    HeightmapType heightmapType() const { return m_heightmapType; }
    void setHeightmapType(HeightmapType type);
    ColormapTexture* colormapTexture(HeightmapType type);
    void setVolumeHeatmapModel(VolumeHeatmapModel* model);

    const List<PointCloudRender>& pointClouds() const { return m_pointClouds; }
    const List<MeshRender>& meshes() const { return m_meshes; }
    const List<VolumeRender>& volumes() const { return m_volumes; }
    const List<SphericalPoseRender>& sphericalPoses() const { return m_sphericalPoses; }

    /// Null for an object without a renderer.
    PointCloudRender* rendererOf(const MorvanePointCloud* cloud) const;
    MeshRender* rendererOf(const MorvaneMesh* mesh) const;
    ProfileRender* rendererOf(const MorvaneProfile* profile) const;
    ContourLinesRender* rendererOf(const MorvaneContourLines* lines) const;
    /// Shared by the labels of the contour lines in a frame.
    LabelRoom& labelRoom() { return m_labelRoom; }
    VolumeRender* rendererOf(const MorvaneVolume* volume) const;

    CameraSetRender& recorderCameras() { return m_recorderCameras; }
    CameraSetRender& telemetryCameras() { return m_telemetryCameras; }
    CameraSetRender& sparseCloudCameras() { return m_sparseCloudCameras; }
    CameraSetRender& sceneCameras() { return m_sceneCameras; }
    WorldCenterRender& worldCenter() { return m_worldCenter; }

    // In the order in which they are drawn, hidden ones included.

    /// The ground control points and the project's objects, but for the panoramas.
    Renderers objects();
    Renderers cameraLines() { return {&m_telemetryMotion, &m_sceneMotion, &m_telemetryError}; }
    Renderers cameraSets() { return {&m_recorderCameras, &m_telemetryCameras, &m_sparseCloudCameras, &m_sceneCameras}; }
    Renderers poses() const;

    /// In the world. `includeHidden` adds the hidden objects, but no cameras of other tabs.
    Eigen::AlignedBox3d sceneBox(bool includeHidden);
    /// The same, one box an object or camera set, unjoined. `framing` takes each object's `framingBox` instead.
    std::vector<Eigen::AlignedBox3d> sceneBoxes(bool includeHidden, bool framing = false);

Q_SIGNALS:
    void requestUpdate();
    /// For those that were there when their kind was enabled too. The renderer is ready for use.
    void rendererAdded(AbstractRenderedObject* renderer);
    /// The project has a new cloud or mesh, which belongs to that tab.
    void objectArrived(TabMode tab);

private:
    void watchProject();
    template <class Object, class Renderer>
    void follow(Kind kind, const ObjectList<Object>& objects, List<Renderer>& renderers,
                std::optional<TabMode> tab = {});
    void followViewsOf(const MorvaneExternalViewGroup& group);
    void watchViewModel();
    void setUpScene();
    void populate(Kind kind);
    void clear(Kind kind);

    void add(const MorvanePointCloud::Ptr& cloud);
    void add(const MorvaneMesh::Ptr& mesh);
    void add(const MorvaneProfile::Ptr& profile);
    void add(const MorvaneContourLines::Ptr& lines);
    void add(const MorvaneVolume::Ptr& volume);
    void add(const MorvaneExternalView::Vector& views);
    void remove(const MorvaneExternalView::Vector& views);
    void connectToLegend(AbstractCloudRender& renderer, int id);
    template <class Renderer>
    void adopt(List<Renderer>& list, std::unique_ptr<std::type_identity_t<Renderer>> renderer);
    template <class Renderer>
    void remove(List<Renderer>& list, const QObject* object);

    void applyHeightmapType(PointCloudRender& renderer);
    void applyHeightmapType(MeshRender& renderer) const;
    void updateRenderersVisibility();
    void updateSphericalPoseSizes();

    const CsHandler* m_csHandler;
    MorvaneProject::Ptr m_project;
    const MorViewModel& m_viewModel;
    const HeightmapWidget& m_legend;
    ColormapTexture m_heightsTexture;
    ColormapTexture m_returnDataTexture;
    QPointer<VolumeHeatmapModel> m_volumeHeatmapModel;

    std::set<Kind> m_enabled;
    TabMode m_tab = TabMode::PointClouds;
    HeightmapType m_heightmapType = HeightmapType::None;
    bool m_recording = false;

    List<PointCloudRender> m_pointClouds;
    List<MeshRender> m_meshes;
    List<ProfileRender> m_profiles;
    LabelRoom m_labelRoom;
    List<ContourLinesRender> m_contourLines;
    List<VolumeRender> m_volumes;
    List<SphericalPoseRender> m_sphericalPoses;

    GroundControlPointsRender m_groundControlPoints;
    CameraMotionRender m_telemetryMotion;
    CameraMotionRender m_sceneMotion;
    TelemetryErrorRender m_telemetryError;
    CameraSetRender m_recorderCameras;
    CameraSetRender m_telemetryCameras;
    CameraSetRender m_sparseCloudCameras;
    CameraSetRender m_sceneCameras;
    WorldCenterRender m_worldCenter;
};

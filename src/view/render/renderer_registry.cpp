/*
 * Keeps the renderers that a 3D view draws: one for each project object of an enabled kind, beside
 * a fixed set for cameras, motion and control points. Signals of the project's lists add and
 * remove renderers, those of the view model change their properties, and both the tab and the
 * model decide what is visible. New renderers pass through adopt, which connects them, puts them
 * in their list, settles visibility and only then announces them. Lists own their renderers, while
 * the pointers handed out are borrowed and end with the renderer. A disabled kind has no
 * renderers, so the project is read afresh when it is enabled.
 */
#include "view/render/renderer_registry.h"

#include "geometry/fitting/point_spacing.h"
#include "view/render/renderers/range_providers.h"
#include "view/widgets/heightmap/heightmap_widget.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/models/volume_heatmap_model.h"

namespace {

// These overloads give the address of the project object behind a renderer. It serves as the key
// of positionOf, so a renderer type needs an overload here before its list can be searched.
const QObject* objectOf(const PointCloudRender& renderer) {
    return renderer.cloud().get();
}
const QObject* objectOf(const MeshRender& renderer) {
    return renderer.mesh().get();
}
const QObject* objectOf(const ProfileRender& renderer) {
    return renderer.profile().get();
}
const QObject* objectOf(const ContourLinesRender& renderer) {
    return renderer.contourLines().get();
}
const QObject* objectOf(const VolumeRender& renderer) {
    return renderer.volume().get();
}
const QObject* objectOf(const SphericalPoseRender& renderer) {
    return renderer.externalView().get();
}

// A linear search by address, not by id or content. A missing object yields the end of the list,
// which callers must check before they use the result.
template <class List>
auto positionOf(List& list, const QObject* object) {
    return std::ranges::find(list, object, [](const auto& renderer) { return objectOf(*renderer); });
}

// Null is an ordinary result: it is what an object gets while its kind is disabled.
template <class Renderer>
Renderer* findIn(const RendererRegistry::List<Renderer>& list, const QObject* object) {
    const auto found = positionOf(list, object);
    return found == list.end() ? nullptr : found->get();
}

/// Whoever hears of a renderer's end finds the list without it.
template <class Renderer>
void deleteAll(RendererRegistry::List<Renderer>& list) {
    std::exchange(list, {}).clear();
}

// Chains lists in the order of the arguments. std::to_address takes raw and owning pointers alike,
// so the result of one join can go into another. The result owns nothing and must not be kept
// across a change of the lists.
template <class... Lists>
RendererRegistry::Renderers joined(const Lists&... lists) {
    RendererRegistry::Renderers renderers;
    const auto append = [&](const auto& list) {
        for (const auto& renderer : list)
            renderers.push_back(std::to_address(renderer));
    };
    (append(lists), ...);
    return renderers;
}

template <class List>
void setAllVisible(const List& renderers, bool visible) {
    for (const auto& renderer : renderers)
        renderer->setVisible(visible);
}

// The same id gives the same colour everywhere. A profile passes the id of its cloud, and so is
// drawn in the colour that this cloud has when selected.
QColor colorOfId(int id) {
    return toQRgb(distinctColor(id));
}

// The wire-only switch counts only while the grid is on: with grid off and wire-only on, the
// result is still Solid.
WireframeMode wireframeModeOf(const MorViewModel& model) {
    if (!model.renderGrid.value)
        return WireframeMode::Solid;
    return model.renderWireOnly.value ? WireframeMode::WireOnly : WireframeMode::SolidWithGrid;
}

} // namespace

// The members below read m_project, since the parameter has been moved from by then; m_project
// must stay declared ahead of them. The body connects signals but makes no renderers for the
// project's objects, which is left to setEnabled.
RendererRegistry::RendererRegistry(const CsHandler* csHandler, MorvaneProject::Ptr project,
                                   const MorViewModel& viewModel, const HeightmapWidget& legend)
    : m_csHandler(csHandler),
      m_project(std::move(project)),
      m_viewModel(viewModel),
      m_legend(legend),
      m_heightsTexture(&legend),
      m_returnDataTexture(legend.discreteColormap()),
      m_groundControlPoints(m_project->imageSet()->bundle()),
      m_telemetryMotion(m_project->imageSet()->bundle(), true),
      m_sceneMotion(m_project->imageSet()->bundle(), false),
      m_telemetryError(m_project->imageSet()->bundle()) {
    setUpScene();
    watchProject();
    watchViewModel();
    updateRenderersVisibility();
}

// Signals are blocked first, so that nobody is called back into a registry that is going away.
// Clearing here ends the renderers while the textures and other members they were given still
// exist. The loop may walk m_enabled because clear leaves that set alone.
RendererRegistry::~RendererRegistry() {
    blockSignals(true);
    for (const Kind kind : m_enabled)
        clear(kind);
}

void RendererRegistry::setUpScene() {
    const MorvaneImageSet* images = m_project->imageSet().get();
    // The sources run when glyphs are built, not now, and read the image set as it is then. They
    // hold a bare pointer, which m_project keeps valid.
    m_telemetryCameras.setSource([images] { return RenderUtility::buildTelemetryGlyphs(*images); });
    m_sparseCloudCameras.setSource([images] { return RenderUtility::buildImageSetCameraGlyphs(*images); });
    m_sceneCameras.setSource([images] { return RenderUtility::buildOrientedCameraGlyphs(*images->bundle()); });
    m_sceneCameras.setShowLabels(false);
    m_worldCenter.setVisible(true);
    // The object lists are still empty here, so objects() gives only the control points. Renderers
    // that come later are connected in adopt.
    for (AbstractRenderedObject* renderer : joined(objects(), cameraLines(), cameraSets(), Renderers{&m_worldCenter}))
        connect(renderer, &AbstractRenderedObject::requestUpdate, this, &RendererRegistry::requestUpdate);
    for (const auto signal :
         {&MorvaneImageSet::bundleChanged, &MorvaneImageSet::telemetryChanged, &MorvaneImageSet::metadataChanged})
        connect(images, signal, this, &RendererRegistry::invalidateCameras);
}

// Clouds and meshes name a tab, and so are the kinds whose arrival is announced by objectArrived.
// Spherical poses cannot use follow, because their views sit one level deeper, in groups that
// change on their own.
void RendererRegistry::watchProject() {
    follow(Kind::PointClouds, m_project->pointClouds(), m_pointClouds, TabMode::PointClouds);
    follow(Kind::Meshes, m_project->meshes(), m_meshes, TabMode::Meshes);
    follow(Kind::Profiles, m_project->profiles(), m_profiles);
    follow(Kind::ContourLines, m_project->contourLines(), m_contourLines);
    follow(Kind::Volumes, m_project->volumes(), m_volumes);

    const ObjectList<MorvaneExternalViewGroup>& groups = m_project->externalViewGroups();
    for (const MorvaneExternalViewGroup::Ptr& group : groups)
        followViewsOf(*group);
    // A new group is followed even while poses are disabled: the check is made again whenever
    // views arrive, so enabling the kind later needs no new connections.
    connect(&groups, &ObjectListSignals::inserted, this, [this, &groups](int first, int count) {
        for (int index = first; index < first + count; ++index) {
            const MorvaneExternalViewGroup& group = *groups[index];
            followViewsOf(group);
            if (m_enabled.contains(Kind::SphericalPoses))
                add(group.views());
        }
    });
    // The signal comes before the removal, so the indices still reach the groups. Cutting the
    // connection first keeps a group that outlives its place in the list from adding poses again.
    connect(&groups, &ObjectListSignals::aboutToBeRemoved, this, [this, &groups](int first, int count) {
        for (int index = first; index < first + count; ++index) {
            groups[index]->disconnect(this);
            remove(groups[index]->views());
        }
    });
    connect(&groups, &ObjectListSignals::modelChanged, this, &RendererRegistry::updateSphericalPoseSizes);
}

// The lambdas keep references to both lists, so these must live as long as the connections.
// Removal needs no check of the kind, since remove does nothing for an object without a renderer.
template <class Object, class Renderer>
void RendererRegistry::follow(Kind kind, const ObjectList<Object>& objects, List<Renderer>& renderers,
                              std::optional<TabMode> tab) {
    connect(&objects, &ObjectListSignals::inserted, this, [this, kind, tab, &objects](int first, int count) {
        // Nothing is lost by leaving here, as populate reads the whole list once the kind is
        // enabled.
        if (!m_enabled.contains(kind))
            return;
        for (int index = first; index < first + count; ++index)
            add(objects[index]);
        // Sent once for an insertion, after its renderers exist: three clouds inserted together
        // give one signal.
        if (tab)
            Q_EMIT objectArrived(*tab);
    });
    connect(&objects, &ObjectListSignals::aboutToBeRemoved, this, [this, &objects, &renderers](int first, int count) {
        for (int index = first; index < first + count; ++index)
            remove(renderers, objects[index].get());
    });
}

void RendererRegistry::followViewsOf(const MorvaneExternalViewGroup& group) {
    connect(&group, &MorvaneExternalViewGroup::externalViewsAdded, this,
            [this](const MorvaneExternalView::Vector& views) {
                if (m_enabled.contains(Kind::SphericalPoses))
                    add(views);
            });
    connect(&group, &MorvaneExternalViewGroup::externalViewsRemoved, this,
            [this](const MorvaneExternalView::Vector& views) { remove(views); });
}

void RendererRegistry::watchViewModel() {
    // Each switch reaches only its own property, which a tab may have set otherwise for single objects.
    const auto follow = [this](auto signal, auto& list, auto apply) {
        // The list is captured by reference and walked at each change, so renderers added after
        // this connection are reached too. The functor is copied, because the local one ends with
        // this method.
        connect(&m_viewModel, signal, this, [&list, apply](bool value) {
            for (const auto& renderer : list)
                apply(*renderer, value);
        });
    };
    const auto setShading = [](auto& renderer, bool on) { renderer.setShadingEnabled(on); };
    follow(&MorViewModel::RenderShadingChanged, m_pointClouds, setShading);
    follow(&MorViewModel::RenderShadingChanged, m_meshes, setShading);
    follow(&MorViewModel::RenderShadingChanged, m_volumes, setShading);
    follow(&MorViewModel::RenderTextureChanged, m_meshes, std::mem_fn(&MeshRender::setTextureEnabled));
    follow(&MorViewModel::RenderContoursTextChanged, m_contourLines,
           std::mem_fn(&ContourLinesRender::setLabelsVisible));
    // Both switches together make up one mode, so the bool of either signal is not enough and the
    // mode is worked out from the model again.
    for (const auto signal : {&MorViewModel::RenderGridChanged, &MorViewModel::RenderWireOnlyChanged}) {
        follow(signal, m_meshes,
               [this](MeshRender& mesh, bool) { mesh.setWireframeMode(wireframeModeOf(m_viewModel)); });
        follow(signal, m_volumes,
               [this](VolumeRender& volume, bool) { volume.setRenderMode(wireframeModeOf(m_viewModel)); });
    }
    // Visibility also depends on the tab, so these two switches cannot be applied as a plain bool
    // like those above.
    for (const auto signal : {&MorViewModel::RenderAllChanged, &MorViewModel::RenderCamerasChanged})
        connect(&m_viewModel, signal, this, &RendererRegistry::updateRenderersVisibility);
}

// Clearing comes first even when enabling. Enabling a kind twice thus rebuilds its renderers from
// the project instead of doubling them.
void RendererRegistry::setEnabled(Kind kind, bool enabled) {
    clear(kind);
    m_enabled.erase(kind);
    if (enabled) {
        m_enabled.insert(kind);
        populate(kind);
    }
    Q_EMIT requestUpdate();
}

// Expects the list of this kind to be empty, as it does not look for renderers that already exist.
// The type of the object picks the overload of add.
void RendererRegistry::populate(Kind kind) {
    const auto addAll = [this](const auto& objects) {
        for (const auto& object : objects)
            add(object);
    };
    switch (kind) {
    case Kind::PointClouds:
        return addAll(m_project->pointClouds());
    case Kind::Meshes:
        return addAll(m_project->meshes());
    case Kind::Profiles:
        return addAll(m_project->profiles());
    case Kind::ContourLines:
        return addAll(m_project->contourLines());
    case Kind::Volumes:
        return addAll(m_project->volumes());
    case Kind::SphericalPoses:
        for (const MorvaneExternalViewGroup::Ptr& group : m_project->externalViewGroups())
            add(group->views());
    }
}

// Ends the renderers but leaves m_enabled to the caller, since the destructor is iterating over
// that set when it calls this.
void RendererRegistry::clear(Kind kind) {
    switch (kind) {
    case Kind::PointClouds:
        return deleteAll(m_pointClouds);
    case Kind::Meshes:
        return deleteAll(m_meshes);
    case Kind::Profiles:
        return deleteAll(m_profiles);
    case Kind::ContourLines:
        return deleteAll(m_contourLines);
    case Kind::Volumes:
        return deleteAll(m_volumes);
    case Kind::SphericalPoses:
        return deleteAll(m_sphericalPoses);
    }
}

// std::type_identity_t keeps the second argument out of deduction, so Renderer comes from the list
// alone. Without it, a CachedBoundingBoxWrapper<MeshRender> would conflict with a list of
// MeshRender instead of being converted.
template <class Renderer>
void RendererRegistry::adopt(List<Renderer>& list, std::unique_ptr<std::type_identity_t<Renderer>> renderer) {
    connect(renderer.get(), &AbstractRenderedObject::requestUpdate, this, &RendererRegistry::requestUpdate);
    list.push_back(std::move(renderer));
    // Must follow the push, as it walks the lists, and precede the signal, so that listeners meet
    // a renderer whose visibility is settled.
    updateRenderersVisibility();
    Q_EMIT rendererAdded(list.back().get());
}

template <class Renderer>
void RendererRegistry::remove(List<Renderer>& list, const QObject* object) {
    const auto found = positionOf(list, object);
    if (found == list.end())
        return;
    // Ownership is taken out before the erase, so the renderer lives until the end of this method.
    // Whoever reacts to requestUpdate already finds the list without it.
    const std::unique_ptr<Renderer> removed = std::move(*found);
    list.erase(found);
    Q_EMIT requestUpdate();
}

// The provider refers to the renderer by address. That address stays good when adopt moves the
// owning pointer into a list, because the renderer itself does not move.
void RendererRegistry::connectToLegend(AbstractCloudRender& renderer, int id) {
    renderer.setHeightmapModel(m_legend.model());
    renderer.setHeightmapRenderModel(m_legend.renderModel());
    renderer.setSelectColor(colorOfId(id));
    m_legend.model()->addProvider(new HeightRangeProvider(&renderer));
}

// The current settings are read from the model here, as in the other overloads, because the
// connections of watchViewModel deliver only later changes.
void RendererRegistry::add(const MorvanePointCloud::Ptr& cloud) {
    auto renderer = std::make_unique<CachedBoundingBoxWrapper<PointCloudRender>>(cloud);
    renderer->setPointSize(m_viewModel.renderPointSize.value);
    renderer->setShadingEnabled(m_viewModel.renderShading.value);
    applyHeightmapType(*renderer);
    connectToLegend(*renderer, cloud->id());
    m_legend.discreteModel()->addProvider(new ReturnIndexProvider(renderer.get()));
    adopt(m_pointClouds, std::move(renderer));
}

void RendererRegistry::add(const MorvaneMesh::Ptr& mesh) {
    auto renderer = std::make_unique<CachedBoundingBoxWrapper<MeshRender>>(mesh);
    renderer->setShadingEnabled(m_viewModel.renderShading.value);
    renderer->setTextureEnabled(m_viewModel.renderTexture.value);
    renderer->setWireframeMode(wireframeModeOf(m_viewModel));
    // A mesh keeps this texture for good, and the heightmap type merely switches its use on or
    // off. For a cloud the type selects the texture as well.
    renderer->setColormapTexture(&m_heightsTexture);
    applyHeightmapType(*renderer);
    connectToLegend(*renderer, mesh->id());
    adopt(m_meshes, std::move(renderer));
}

void RendererRegistry::add(const MorvaneProfile::Ptr& profile) {
    auto renderer = std::make_unique<ProfileRender>(profile);
    renderer->setColor(colorOfId(profile->cloudId));
    adopt(m_profiles, std::move(renderer));
}

void RendererRegistry::add(const MorvaneContourLines::Ptr& lines) {
    auto renderer = std::make_unique<ContourLinesRender>(m_csHandler, lines, m_labelRoom);
    renderer->setLabelsVisible(m_viewModel.renderContoursText.value);
    adopt(m_contourLines, std::move(renderer));
}

void RendererRegistry::add(const MorvaneVolume::Ptr& volume) {
    auto renderer = std::make_unique<VolumeRender>(volume, m_volumeHeatmapModel);
    renderer->setRenderMode(wireframeModeOf(m_viewModel));
    renderer->setShadingEnabled(m_viewModel.renderShading.value);
    adopt(m_volumes, std::move(renderer));
}

void RendererRegistry::add(const MorvaneExternalView::Vector& views) {
    for (const MorvaneExternalView::Ptr& view : views) {
        auto renderer = std::make_unique<SphericalPoseRender>(view);
        // Set here because updateRenderersVisibility does not touch the poses: they show on every
        // tab while their kind is enabled.
        renderer->setVisible(true);
        adopt(m_sphericalPoses, std::move(renderer));
    }
    // Runs after the whole batch, since each new pose can change the mean spacing and with it the
    // radius of all the others.
    updateSphericalPoseSizes();
    Q_EMIT requestUpdate();
}

void RendererRegistry::remove(const MorvaneExternalView::Vector& views) {
    for (const MorvaneExternalView::Ptr& view : views)
        remove(m_sphericalPoses, view.get());
    updateSphericalPoseSizes();
}

// All poses share one radius, 5% of the mean distance to the nearest neighbour across all groups:
// a spacing of 10 gives 0.5. Where no finite spacing comes out, the default radius is used.
void RendererRegistry::updateSphericalPoseSizes() {
    constexpr double kRadiusPerSpacing = 0.05;
    std::vector<Eigen::Vector3d> centers;
    for (const auto& pose : m_sphericalPoses)
        centers.push_back(pose->externalView()->center());
    const double spacing = meanNearestNeighbourDistance(centers);
    for (const auto& pose : m_sphericalPoses)
        pose->setRadius(std::isfinite(spacing) ? kRadiusPerSpacing * spacing : SphericalPoseRender::kDefaultRadius);
}

void RendererRegistry::setTab(TabMode tab) {
    m_tab = tab;
    updateRenderersVisibility();
}

void RendererRegistry::invalidateCameras() {
    m_telemetryCameras.invalidate();
    m_sparseCloudCameras.invalidate();
    m_sceneCameras.invalidate();
    // The new bundle may differ in whether it is local, which decides if the telemetry error is
    // shown.
    updateRenderersVisibility();
}

void RendererRegistry::setRecording(bool recording) {
    m_recording = recording;
    // Set directly, as updateRenderersVisibility leaves the world centre alone. The recorder's
    // cameras are hidden there, by way of m_recording.
    m_worldCenter.setVisible(!recording);
    updateRenderersVisibility();
}

// Works out all visibility from the tab, the model and m_recording, so it can be called at any
// time and in any order with their changes. With the Meshes tab and renderAll off, clouds are
// hidden, while meshes, profiles, contour lines and volumes show.
void RendererRegistry::updateRenderersVisibility() {
    using enum TabMode;
    const bool resultsOnly = m_tab == ContourLines || m_tab == Volumes;
    const bool ofImages = m_tab == Telemetry || m_tab == SparseCloud;
    // The Cad tab shows everything whatever renderAll says, while the tabs of contour lines and
    // volumes hide clouds and meshes even when it is on.
    const bool everything = !resultsOnly && (m_viewModel.renderAll.value || m_tab == Cad);
    const bool sceneCameras = !ofImages && m_viewModel.renderCameras.value;

    setAllVisible(m_pointClouds, everything || m_tab == PointClouds);
    setAllVisible(m_meshes, everything || m_tab == Meshes);
    setAllVisible(m_profiles, !resultsOnly);
    setAllVisible(m_contourLines, m_tab != Volumes);
    setAllVisible(m_volumes, m_tab != ContourLines);
    for (const auto& volume : m_volumes)
        volume->setLifted(m_tab == PointClouds || m_tab == Meshes);

    m_groundControlPoints.setVisible(!resultsOnly);
    m_groundControlPoints.setForcedVisible(ofImages);
    m_telemetryMotion.setVisible(m_tab == Telemetry);
    // Must be set before the telemetry error, which reads its visibility in the next line. It
    // shows on the SparseCloud tab, and elsewhere with renderCameras on, except on the Telemetry
    // tab.
    m_sceneMotion.setVisible(m_tab == SparseCloud || sceneCameras);
    m_telemetryError.setVisible(m_sceneMotion.isVisible() && !m_project->imageSet()->bundle()->local);
    m_recorderCameras.setVisible(!ofImages && !m_recording);
    m_telemetryCameras.setVisible(m_tab == Telemetry);
    m_sparseCloudCameras.setVisible(m_tab == SparseCloud);
    m_sceneCameras.setVisible(sceneCameras);
}

// The type is stored as well as applied, so that clouds and meshes added later start with it.
void RendererRegistry::setHeightmapType(HeightmapType type) {
    m_heightmapType = type;
    for (const auto& cloud : m_pointClouds)
        applyHeightmapType(*cloud);
    for (const auto& mesh : m_meshes)
        applyHeightmapType(*mesh);
}

void RendererRegistry::applyHeightmapType(PointCloudRender& renderer) {
    renderer.setHeightmapType(m_heightmapType);
    renderer.setColormapTexture(colormapTexture(m_heightmapType));
}

// Meshes know only heights, so ReturnData turns their heightmap off while the clouds go on with
// the other texture.
void RendererRegistry::applyHeightmapType(MeshRender& renderer) const {
    renderer.setHeightmapEnabled(m_heightmapType == HeightmapType::Height);
}

ColormapTexture* RendererRegistry::colormapTexture(HeightmapType type) {
    return type == HeightmapType::ReturnData ? &m_returnDataTexture : &m_heightsTexture;
}

// Stored too, because later volumes receive it in their constructor.
void RendererRegistry::setVolumeHeatmapModel(VolumeHeatmapModel* model) {
    m_volumeHeatmapModel = model;
    for (const auto& volume : m_volumes)
        volume->setHeatmapModel(model);
}

PointCloudRender* RendererRegistry::rendererOf(const MorvanePointCloud* cloud) const {
    return findIn(m_pointClouds, cloud);
}

MeshRender* RendererRegistry::rendererOf(const MorvaneMesh* mesh) const {
    return findIn(m_meshes, mesh);
}

ProfileRender* RendererRegistry::rendererOf(const MorvaneProfile* profile) const {
    return findIn(m_profiles, profile);
}

ContourLinesRender* RendererRegistry::rendererOf(const MorvaneContourLines* lines) const {
    return findIn(m_contourLines, lines);
}

VolumeRender* RendererRegistry::rendererOf(const MorvaneVolume* volume) const {
    return findIn(m_volumes, volume);
}

// Leaves out the spherical poses, which are had from poses(). A caller that wants both has to join
// them, as sceneBoxes does.
RendererRegistry::Renderers RendererRegistry::objects() {
    return joined(Renderers{&m_groundControlPoints}, m_meshes, m_pointClouds, m_profiles, m_contourLines, m_volumes);
}

RendererRegistry::Renderers RendererRegistry::poses() const {
    return joined(m_sphericalPoses);
}

// Starts from Eigen's empty box, which is also the result when nothing counts; callers should test
// for it. Parts spanning 0 to 2 and 5 to 6 on an axis give 0 to 6.
Eigen::AlignedBox3d RendererRegistry::sceneBox(bool includeHidden) {
    Eigen::AlignedBox3d box;
    for (const Eigen::AlignedBox3d& part : sceneBoxes(includeHidden))
        box.extend(part);
    return box;
}

std::vector<Eigen::AlignedBox3d> RendererRegistry::sceneBoxes(bool includeHidden, bool framing) {
    std::vector<Eigen::AlignedBox3d> boxes;
    for (const AbstractRenderedObject* renderer : joined(objects(), m_sphericalPoses))
        if (includeHidden || renderer->isVisible())
            boxes.push_back(framing ? renderer->framingBox() : renderer->boundingBox());
    // Neither flag reaches the camera sets: hidden ones stay out even with includeHidden, and
    // framing does not change which box they give.
    for (const AbstractRenderedObject* cameras : cameraSets())
        if (cameras->isVisible())
            boxes.push_back(cameras->boundingBox());
    return boxes;
}

/// The operations that edit many of the project's objects at once.
#include "project/project.h"

#include <stdexcept>

namespace {

template <class List>
void selectByIndex(const List& clouds, const MorvaneProject::IndexLists& indexLists, bool selected, const char* error) {
    if (indexLists.size() != clouds.size())
        throw std::logic_error(error);
    for (std::size_t i = 0; i < clouds.size(); ++i)
        clouds[i]->setSelected(indexLists[i], selected);
}

void manipulate(MorvaneCloud& cloud, Manipulation type, const Eigen::Vector3d& values) {
    manipulateSelectedPoints(cloud, type, values);
    // Before the signal, since it may move the origin under the views.
    if (auto* dsm = qobject_cast<MorvaneMeshCloud*>(&cloud))
        dsm->rebuildGrid();
    Q_EMIT cloud.cloudModelChanged(MorvaneCloud::Positions);
}

struct HistoryChange {
    bool any = false;
    bool rendered = false;
};

template <class List>
HistoryChange stepHistory(const List& clouds, bool (MorvaneCloud::*step)()) {
    HistoryChange change;
    for (const auto& cloud : clouds) {
        if (((*cloud).*step)()) {
            change.any = true;
            change.rendered |= cloud->isRendered();
        }
    }
    return change;
}

} // namespace

void MorvaneProject::announcePointClouds(bool rendered) {
    Q_EMIT pointCloudsModelChanged();
    if (rendered)
        Q_EMIT pointCloudsRenderedChanged(false);
}

void MorvaneProject::announceMeshes(bool rendered) {
    Q_EMIT meshesModelChanged();
    if (rendered)
        Q_EMIT meshesRenderedChanged(false);
}

void MorvaneProject::selectPointsInPointClouds(const IndexLists& indexLists, bool selected) {
    selectByIndex(renderedPointClouds(), indexLists, selected, "Error when selecting points in PointClouds");
    announcePointClouds();
}

void MorvaneProject::selectPointsInMeshClouds(const IndexLists& indexLists, bool selected) {
    selectByIndex(renderedMeshes(), indexLists, selected, "Error when selecting points in MeshClouds");
    announceMeshes();
}

void MorvaneProject::selectPointCloudPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected) {
    for (const auto& cloud : renderedPointClouds())
        cloud->selectInPolygons(polygons, selected);
    announcePointClouds();
}

void MorvaneProject::selectMeshPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected) {
    for (const auto& mesh : renderedMeshes())
        mesh->selectInPolygons(polygons, selected);
    announceMeshes();
}

void MorvaneProject::clearPointCloudSelection() {
    for (const auto& cloud : renderedPointClouds())
        cloud->clearSelection();
    announcePointClouds();
}

void MorvaneProject::clearMeshSelection() {
    for (const auto& mesh : renderedMeshes())
        mesh->clearSelection();
    announceMeshes();
}

void MorvaneProject::deleteSelectedInPointClouds(bool selected) {
    for (const auto& cloud : renderedPointClouds())
        cloud->deleteSelected(selected);
    announcePointClouds();
}

void MorvaneProject::deleteSelectedInMeshes(bool selected) {
    for (const auto& mesh : renderedMeshes())
        mesh->deleteSelected(selected);
    announceMeshes();
}

void MorvaneProject::manipulatePointClouds(Manipulation type, double a, double b, double c) {
    for (const auto& cloud : renderedPointClouds())
        manipulate(*cloud, type, {a, b, c});
    announcePointClouds();
}

void MorvaneProject::manipulateMeshes(Manipulation type, double a, double b, double c) {
    for (const auto& mesh : renderedMeshes())
        manipulate(*mesh, type, {a, b, c});
    announceMeshes();
}

void MorvaneProject::flattenMeshClouds() {
    for (const auto& mesh : renderedMeshes())
        if (auto* dsm = qobject_cast<MorvaneMeshCloud*>(mesh.get()))
            dsm->flatten();
    announceMeshes();
}

void MorvaneProject::undoPointClouds(const MorvanePointCloud::Vector& clouds) {
    if (const HistoryChange change = stepHistory(clouds, &MorvaneCloud::undoAndNotify); change.any)
        announcePointClouds(change.rendered);
}

void MorvaneProject::redoPointClouds(const MorvanePointCloud::Vector& clouds) {
    if (const HistoryChange change = stepHistory(clouds, &MorvaneCloud::redoAndNotify); change.any)
        announcePointClouds(change.rendered);
}

void MorvaneProject::undoMeshes(const MorvaneMesh::Vector& meshes) {
    if (const HistoryChange change = stepHistory(meshes, &MorvaneCloud::undoAndNotify); change.any)
        announceMeshes(change.rendered);
}

void MorvaneProject::redoMeshes(const MorvaneMesh::Vector& meshes) {
    if (const HistoryChange change = stepHistory(meshes, &MorvaneCloud::redoAndNotify); change.any)
        announceMeshes(change.rendered);
}

void MorvaneProject::transform(const Eigen::Affine3d& similarity) {
    m_geometryData->transform(similarity);
    m_imageSet->bundle()->transform(similarity.affine());
    for (const auto& path : m_cameraPaths)
        path->transform(similarity);
    for (const auto& cloud : m_pointClouds)
        cloud->transform(similarity);
    for (const auto& mesh : m_meshes)
        if (mesh->isTransformable())
            mesh->transform(similarity);
    for (const auto& group : m_externalViewGroups) {
        const auto changed = &MorvaneExternalViewGroup::modelChanged;
        disconnect(group.get(), changed, this, &MorvaneProject::externalViewsModelChanged);
        group->transform(similarity);
        connect(group.get(), changed, this, &MorvaneProject::externalViewsModelChanged);
    }
    Q_EMIT externalViewsModelChanged(false);
}

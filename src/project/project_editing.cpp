/// The operations that edit many of the project's objects at once.
#include "project/project.h"

#include <QSignalBlocker>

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

void announce(ObjectListSignals& list, bool rendered = true) {
    Q_EMIT list.modelChanged(false);
    if (rendered)
        Q_EMIT list.renderedChanged(false);
}

} // namespace

void MorvaneProject::selectPointsInPointClouds(const IndexLists& indexLists, bool selected) {
    selectByIndex(renderedPointClouds(), indexLists, selected, "Error when selecting points in PointClouds");
    announce(m_pointClouds);
}

void MorvaneProject::selectPointsInMeshClouds(const IndexLists& indexLists, bool selected) {
    selectByIndex(renderedMeshes(), indexLists, selected, "Error when selecting points in MeshClouds");
    announce(m_meshes);
}

void MorvaneProject::selectPointCloudPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected) {
    for (const auto& cloud : renderedPointClouds())
        cloud->selectInPolygons(polygons, selected);
    announce(m_pointClouds);
}

void MorvaneProject::selectMeshPointsInPolygon(const QVector<QPolygonF>& polygons, bool selected) {
    for (const auto& mesh : renderedMeshes())
        mesh->selectInPolygons(polygons, selected);
    announce(m_meshes);
}

void MorvaneProject::clearPointCloudSelection() {
    for (const auto& cloud : renderedPointClouds())
        cloud->clearSelection();
    announce(m_pointClouds);
}

void MorvaneProject::clearMeshSelection() {
    for (const auto& mesh : renderedMeshes())
        mesh->clearSelection();
    announce(m_meshes);
}

void MorvaneProject::deleteSelectedInPointClouds(bool selected) {
    for (const auto& cloud : renderedPointClouds())
        cloud->deleteSelected(selected);
    announce(m_pointClouds);
}

void MorvaneProject::deleteSelectedInMeshes(bool selected) {
    for (const auto& mesh : renderedMeshes())
        mesh->deleteSelected(selected);
    announce(m_meshes);
}

void MorvaneProject::manipulatePointClouds(Manipulation type, double a, double b, double c) {
    for (const auto& cloud : renderedPointClouds())
        manipulate(*cloud, type, {a, b, c});
    announce(m_pointClouds);
}

void MorvaneProject::manipulateMeshes(Manipulation type, double a, double b, double c) {
    for (const auto& mesh : renderedMeshes())
        manipulate(*mesh, type, {a, b, c});
    announce(m_meshes);
}

void MorvaneProject::flattenMeshClouds() {
    for (const auto& mesh : renderedMeshes())
        if (auto* dsm = qobject_cast<MorvaneMeshCloud*>(mesh.get()))
            dsm->flatten();
    announce(m_meshes);
}

void MorvaneProject::undoPointClouds(const MorvanePointCloud::Vector& clouds) {
    if (const HistoryChange change = stepHistory(clouds, &MorvaneCloud::undoAndNotify); change.any)
        announce(m_pointClouds, change.rendered);
}

void MorvaneProject::redoPointClouds(const MorvanePointCloud::Vector& clouds) {
    if (const HistoryChange change = stepHistory(clouds, &MorvaneCloud::redoAndNotify); change.any)
        announce(m_pointClouds, change.rendered);
}

void MorvaneProject::undoMeshes(const MorvaneMesh::Vector& meshes) {
    if (const HistoryChange change = stepHistory(meshes, &MorvaneCloud::undoAndNotify); change.any)
        announce(m_meshes, change.rendered);
}

void MorvaneProject::redoMeshes(const MorvaneMesh::Vector& meshes) {
    if (const HistoryChange change = stepHistory(meshes, &MorvaneCloud::redoAndNotify); change.any)
        announce(m_meshes, change.rendered);
}

void MorvaneProject::transform(const Eigen::Affine3d& similarity, const MorvaneCloud* kept) {
    m_geometryData->transform(similarity);
    m_imageSet->bundle()->transform(similarity.affine());
    for (const auto& path : m_cameraPaths)
        path->transform(similarity);
    for (const auto& cloud : m_pointClouds)
        if (cloud.get() != kept)
            cloud->transform(similarity);
    for (const auto& mesh : m_meshes)
        if (mesh->isTransformable() && mesh.get() != kept)
            mesh->transform(similarity);
    {
        // One announcement for all groups.
        const QSignalBlocker quiet(m_externalViewGroups);
        for (const auto& group : m_externalViewGroups)
            group->transform(similarity);
    }
    Q_EMIT m_externalViewGroups.modelChanged(false);
}

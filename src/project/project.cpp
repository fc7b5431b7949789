#include "project/project.h"

#include "project/thread_affinity.h"

#include <QFileInfo>

#include <algorithm>

namespace {

template <class List>
List renderedOf(const List& objects) {
    List rendered;
    std::ranges::copy_if(objects, std::back_inserter(rendered),
                         [](const auto& object) { return object->isRendered(); });
    return rendered;
}

template <class... Lists>
void handOverAll(const Lists&... lists) {
    (std::ranges::for_each(lists, [](const auto& object) { handOverToMainThread(*object); }), ...);
}

} // namespace

MorvaneProject::MorvaneProject() {
    handOverToMainThread(*m_imageSet);
    handOverToMainThread(*m_geometryData);
    connect(m_imageSet.get(), &MorvaneImageSet::bundleChanged, this, &MorvaneProject::bundleChanged);
    connect(m_imageSet.get(), &MorvaneImageSet::bundleRenderedChanged, this, &MorvaneProject::bundleRenderedChanged);
    connect(m_geometryData.get(), &MorvaneGeometryData::geomDataModelChanged, this,
            &MorvaneProject::geomDataModelChanged);
    connect(m_geometryData.get(), &MorvaneGeometryData::geomDataRenderedChanged, this,
            &MorvaneProject::geomDataRenderedChanged);
}

void MorvaneProject::moveToMainThread() {
    handOverToMainThread(*this);
    handOverToMainThread(*m_imageSet);
    handOverAll(m_pointClouds, m_meshes, m_dofs, m_xrays, m_profiles, m_contourLines, m_volumes, m_externalViewGroups);
}

void MorvaneProject::setName(const QString& name) {
    m_name = name;
    Q_EMIT projectNameChanged(name);
}

QString MorvaneProject::projectDirectory() const {
    if (hasFilePath())
        return QFileInfo(m_filePath).absolutePath();
    return m_imageSet->bundle()->views.empty() ? QString() : m_imageSet->baseDirectory().absolutePath();
}

void MorvaneProject::setProjection(const MorvaneCRS& crs) {
    m_projection = crs;
    Q_EMIT projectionChanged();
}

MorvanePointCloud::Vector MorvaneProject::renderedPointClouds() const {
    return renderedOf(m_pointClouds);
}

MorvaneMesh::Vector MorvaneProject::renderedMeshes() const {
    return renderedOf(m_meshes);
}

MorvaneDOF::Vector MorvaneProject::renderedDOFs() const {
    return renderedOf(m_dofs);
}

MorvaneProfile::Vector MorvaneProject::renderedProfiles() const {
    return renderedOf(m_profiles);
}

MorvaneContourLines::Vector MorvaneProject::renderedContourLines() const {
    return renderedOf(m_contourLines);
}

MorvaneVolume::Vector MorvaneProject::renderedVolumes() const {
    return renderedOf(m_volumes);
}

MorvaneExternalViewGroup::Ptr MorvaneProject::externalViewGroupOf(const MorvaneExternalView::Ptr& view) const {
    for (const auto& group : m_externalViewGroups)
        if (std::ranges::find(group->views(), view) != group->views().end())
            return group;
    return nullptr;
}

std::map<std::uint64_t, QString> MorvaneProject::missingImages() const {
    std::map<std::uint64_t, QString> missing;
    for (const auto& [viewId, view] : m_imageSet->bundle()->views)
        if (const QString path = m_imageSet->imagePath(viewId); !QFileInfo::exists(path))
            missing.emplace(viewId, path);
    return missing;
}

void registerProjectMetaTypes() {
    qRegisterMetaType<MorvaneCloud::ChangeTypes>("MorvaneCloud::ChangeTypes");
    qRegisterMetaType<MorvaneCloud::Ptr>("MorvaneCloud::Ptr");
    qRegisterMetaType<MorvaneContourLines::Ptr>("MorvaneContourLines::Ptr");
    qRegisterMetaType<MorvaneDOF::Ptr>("MorvaneDOF::Ptr");
    qRegisterMetaType<MorvaneDOF::Vector>("MorvaneDOF::Vector");
    qRegisterMetaType<MorvaneExternalView::Ptr>("MorvaneExternalView::Ptr");
    qRegisterMetaType<MorvaneExternalView::Vector>("MorvaneExternalView::Vector");
    qRegisterMetaType<MorvaneExternalViewGroup::Ptr>("MorvaneExternalViewGroup::Ptr");
    qRegisterMetaType<MorvaneGeometryData::Ptr>("MorvaneGeometryData::Ptr");
    qRegisterMetaType<MorvaneMesh::Ptr>("MorvaneMesh::Ptr");
    qRegisterMetaType<MorvaneMesh::Vector>("MorvaneMesh::Vector");
    qRegisterMetaType<MorvaneMeshCloud::Ptr>("MorvaneMeshCloud::Ptr");
    qRegisterMetaType<MorvanePointCloud::Code>("MorvanePointCloud::Code");
    qRegisterMetaType<MorvanePointCloud::Ptr>("MorvanePointCloud::Ptr");
    qRegisterMetaType<MorvaneProfile::Annotation>("MorvaneProfile::Annotation");
    qRegisterMetaType<MorvaneProfile::Ptr>("MorvaneProfile::Ptr");
    qRegisterMetaType<MorvaneProject::Ptr>("MorvaneProject::Ptr");
    qRegisterMetaType<MorvaneVolume::Ptr>("MorvaneVolume::Ptr");
    qRegisterMetaType<MorvaneXray::Ptr>("MorvaneXray::Ptr");
}

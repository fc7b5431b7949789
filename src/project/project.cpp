/*
 * Carries what concerns the project as a whole: the setters of its own values, lookups among its
 * images and external views, the hand-over to the main thread and the registration of its types
 * with Qt. A setter stores the value before it emits, so a slot that asks the project sees the new
 * one. A project built by `load` gets its contents through these setters and the `insert`
 * operations, and `moveToMainThread` comes last.
 */
#include "project/project.h"

#include "project/thread_affinity.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// The fold runs through the lists in the order of the arguments. Each object is dereferenced, so
// no list may hold a null.
template <class... Lists>
void handOverAll(const Lists&... lists) {
    (std::ranges::for_each(lists, [](const auto& object) { handOverToMainThread(*object); }), ...);
}

} // namespace

// The lists are children and go with the project. The objects in them are held through shared
// pointers, so they are handed over one by one.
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
    // The base directory of the images counts only once there are views; before that the result is
    // a null string.
    return m_imageSet->bundle()->views.empty() ? QString() : m_imageSet->baseDirectory().absolutePath();
}

void MorvaneProject::setProjection(const MorvaneCRS& crs) {
    m_projection = crs;
    Q_EMIT projectionChanged();
}

void MorvaneProject::setVolumeHeatmapColors(const VolumeHeatmapColors& colors) {
    // `std::exchange` stores the new colours and returns the old ones for the comparison. Setting
    // equal colours emits nothing, unlike `setName` and `setProjection`, which emit on each call.
    if (std::exchange(m_volumeHeatmapColors, colors) != colors)
        Q_EMIT volumeHeatmapColorsChanged();
}

MorvaneExternalViewGroup::Ptr MorvaneProject::externalViewGroupOf(const MorvaneExternalView::Ptr& view) const {
    // Compares pointers, not contents, and returns the first group that holds this very view.
    for (const auto& group : m_externalViewGroups)
        if (std::ranges::find(group->views(), view) != group->views().end())
            return group;
    return nullptr;
}

std::map<std::uint64_t, QString> MorvaneProject::missingImages() const {
    std::map<std::uint64_t, QString> missing;
    // Asks the file system once for each view. An empty path counts as missing, since no file
    // exists under it.
    for (const auto& [viewId, view] : m_imageSet->bundle()->views)
        if (const QString path = m_imageSet->imagePath(viewId); !QFileInfo::exists(path))
            missing.emplace(viewId, path);
    return missing;
}

// A queued connection looks up the argument types of a signal by name, so each string must match
// the spelling in the signal's declaration. For an unregistered type Qt prints a warning and does
// not deliver the call.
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

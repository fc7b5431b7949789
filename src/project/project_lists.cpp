/// How objects enter, leave and change places in the project's lists.
#include "project/project.h"

#include "core/platform/system.h"
#include "project/thread_affinity.h"

#include <algorithm>

namespace {

template <class List>
int smallestFreeId(const List& clouds) {
    int id = 0;
    while (std::ranges::find(clouds, id, &MorvaneCloud::id) != clouds.end())
        ++id;
    return id;
}

template <class List, class Pointer>
void release(List& list, const Pointer& object, MorvaneProject* project) {
    object->disconnect(project);
    std::erase(list, object);
}

/// Removes `objects` on the main thread, calling `removed(object)` after each and `finished(anyWasRendered)` after
/// the last.
template <class List, class Removed, class Finished>
void removeFrom(List& list, const List& objects, MorvaneProject* project, Removed removed, Finished finished) {
    if (objects.empty())
        return;
    runInMainThread([&] {
        const bool anyWasRendered = std::ranges::any_of(objects, &MorvaneRenderedObject::isRendered);
        for (const auto& object : objects) {
            release(list, object, project);
            removed(object);
        }
        finished(anyWasRendered);
    });
}

/// A destination inside the block changes nothing.
template <class List>
void moveBlock(List& list, int first, int count, int destination) {
    const auto at = [&](std::int64_t index) {
        return list.begin() + std::clamp<std::int64_t>(index, 0, std::ssize(list));
    };
    const auto begin = at(first), end = at(std::int64_t{first} + std::max(count, 0)), target = at(destination);
    if (target < begin)
        std::rotate(target, begin, end);
    else if (target > end)
        std::rotate(begin, end, target);
}

} // namespace

// Point clouds

void MorvaneProject::appendPointClouds(const MorvanePointCloud::Vector& clouds) {
    for (const auto& cloud : clouds) {
        m_pointClouds.push_back(cloud);
        const MorvanePointCloud* sender = cloud.get();
        connect(sender, &MorvanePointCloud::pointClassRenderChanged, this, &MorvaneProject::pointClassesRenderChanged);
        connect(sender, &MorvanePointCloud::pointClassModelChanged, this, &MorvaneProject::pointClassesModelChanged);
        connect(sender, &MorvanePointCloud::pointClassesModelChanged, this, &MorvaneProject::pointClassesModelChanged);
        connect(sender, &MorvaneCloud::cloudModelChanged, this, &MorvaneProject::pointCloudModelChanged);
        connect(sender, &MorvaneCloud::cloudRenderChanged, this, &MorvaneProject::pointCloudsRenderedChanged);
    }
}

void MorvaneProject::insertPointCloud(const MorvanePointCloud::Ptr& cloud) {
    cloud->setId(smallestFreeId(m_pointClouds));
    appendPointClouds({cloud});
}

void MorvaneProject::addPointCloud(const MorvanePointCloud::Ptr& cloud) {
    cloud->rebuildPointClasses();
    cloud->colorByClassIfBlack();
    handOverToMainThread(*cloud);
    runInMainThread([&] {
        cloud->setRendered(true);
        insertPointCloud(cloud);
        Q_EMIT pointCloudAdded(cloud);
        Q_EMIT pointCloudsModelChanged();
        Q_EMIT pointCloudsRenderedChanged(true);
    });
}

void MorvaneProject::removePointClouds(MorvanePointCloud::Vector clouds) {
    const auto removed = [this](const auto& cloud) { Q_EMIT pointCloudRemoved(cloud); };
    removeFrom(m_pointClouds, clouds, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT pointCloudsRenderedChanged(false);
        Q_EMIT pointCloudsModelChanged();
    });
}

void MorvaneProject::movePointClouds(int first, int count, int destination) {
    runInMainThread([&] {
        moveBlock(m_pointClouds, first, count, destination);
        Q_EMIT pointCloudsModelChanged();
    });
}

// Meshes

void MorvaneProject::appendMeshes(const MorvaneMesh::Vector& meshes) {
    for (const auto& mesh : meshes) {
        m_meshes.push_back(mesh);
        connect(mesh.get(), &MorvaneCloud::cloudModelChanged, this, &MorvaneProject::meshModelChanged);
        connect(mesh.get(), &MorvaneCloud::cloudRenderChanged, this, &MorvaneProject::meshesRenderedChanged);
    }
}

void MorvaneProject::insertMesh(const MorvaneMesh::Ptr& mesh) {
    mesh->setId(smallestFreeId(m_meshes));
    appendMeshes({mesh});
}

void MorvaneProject::addMesh(const MorvaneMesh::Ptr& mesh) {
    handOverToMainThread(*mesh);
    runInMainThread([&] {
        mesh->setRendered(true);
        insertMesh(mesh);
        Q_EMIT meshAdded(mesh);
        Q_EMIT meshesModelChanged();
        Q_EMIT meshesRenderedChanged(true);
    });
}

void MorvaneProject::removeMeshes(MorvaneMesh::Vector meshes) {
    const auto removed = [this](const auto& mesh) { Q_EMIT meshRemoved(mesh); };
    removeFrom(m_meshes, meshes, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT meshesRenderedChanged(false);
        Q_EMIT meshesModelChanged();
    });
}

void MorvaneProject::moveMeshes(int first, int count, int destination) {
    runInMainThread([&] {
        moveBlock(m_meshes, first, count, destination);
        Q_EMIT meshesModelChanged();
    });
}

// Orthophotos

void MorvaneProject::insertDOF(const MorvaneDOF::Ptr& dof) {
    m_dofs.push_back(dof);
    connect(dof.get(), &MorvaneDOF::dofRenderChanged, this, &MorvaneProject::dofRenderedChanged);
    connect(dof.get(), &MorvaneDOF::dofModelChanged, this, &MorvaneProject::dofModelChanged);
}

void MorvaneProject::addDOFs(const MorvaneDOF::Vector& dofs) {
    for (const auto& dof : dofs)
        handOverToMainThread(*dof);
    runInMainThread([&] {
        for (const auto& dof : dofs) {
            dof->setRendered(true);
            insertDOF(dof);
        }
        Q_EMIT dofModelChanged();
        Q_EMIT dofRenderedChanged(true);
    });
}

void MorvaneProject::removeDOFs(MorvaneDOF::Vector dofs) {
    const auto removed = [](const auto&) {};
    removeFrom(m_dofs, dofs, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT dofRenderedChanged(true);
        Q_EMIT dofModelChanged();
    });
}

void MorvaneProject::moveDOFs(int first, int count, int destination) {
    runInMainThread([&] {
        moveBlock(m_dofs, first, count, destination);
        Q_EMIT dofRenderedChanged(false);
        Q_EMIT dofModelChanged();
    });
}

// X-rays

void MorvaneProject::insertXray(const MorvaneXray::Ptr& xray) {
    m_xrays.push_back(xray);
    connect(xray.get(), &MorvaneXray::renderChanged, this, [this, changed = std::weak_ptr(xray)] {
        if (const auto shown = changed.lock())
            hideXraysOtherThan(*shown);
    });
    hideXraysOtherThan(*xray);
}

void MorvaneProject::hideXraysOtherThan(const MorvaneXray& shown) {
    if (!shown.isRendered())
        return;
    for (const auto& xray : m_xrays) {
        if (xray.get() != &shown && xray->isRendered()) {
            xray->setRendered(false);
            xray->notifyRenderChanged();
        }
    }
}

void MorvaneProject::addXray(const MorvaneXray::Ptr& xray) {
    handOverToMainThread(*xray);
    runInMainThread([&] {
        insertXray(xray);
        Q_EMIT xrayAdded(xray);
    });
}

void MorvaneProject::removeXray(MorvaneXray::Ptr xray) {
    runInMainThread([&] {
        release(m_xrays, xray, this);
        Q_EMIT xrayRemoved(xray);
    });
}

// Profiles

void MorvaneProject::insertProfile(const MorvaneProfile::Ptr& profile) {
    m_profiles.push_back(profile);
    connect(profile.get(), &MorvaneProfile::profileModelChanged, this, &MorvaneProject::profileModelChanged);
    connect(profile.get(), &MorvaneProfile::profileRenderChanged, this, &MorvaneProject::profileRenderedChanged);
}

void MorvaneProject::updateProfileCounters() {
    m_profileNumber = static_cast<int>(m_profiles.size());
    if (m_profiles.empty())
        return;
    for (const auto& profile : m_profiles) {
        m_nextProfileId = std::max(m_nextProfileId, profile->id);
        m_nextGroupId = std::max(m_nextGroupId, profile->groupId);
    }
    ++m_nextProfileId;
    ++m_nextGroupId;
}

MorvaneProfile::Vector MorvaneProject::numberProfiles(const MorvaneProfile::Vector& profilesOfCloud, float spacing,
                                                      int firstGroupId) {
    if (!profilesOfCloud.empty())
        ++m_profileNumber;
    const QString name = QStringLiteral("Profile %1").arg(m_profileNumber);
    const auto transverseName = [&](int station) {
        const QString distance = QString::number(static_cast<double>(spacing) * station, 'f', 2);
        return QStringLiteral("%1 (%2 %3)").arg(name, tr("profile_distance"), distance);
    };

    MorvaneProfile::Vector kept;
    int index = 0;
    for (const auto& profile : profilesOfCloud) {
        if (!profile->points2d.isEmpty()) {
            profile->id = m_nextProfileId;
            profile->groupId = firstGroupId + index;
            profile->setName(index == 0 ? name : transverseName(index - 1));
            profile->notifyModelChanged();
            kept.push_back(profile);
        }
        ++index;
    }
    ++m_nextProfileId;
    m_nextGroupId = std::max(m_nextGroupId, firstGroupId + index);
    return kept;
}

MorvaneProfile::Vector MorvaneProject::addProfiles(const std::vector<MorvaneProfile::Vector>& profilesPerCloud,
                                                   float spacing) {
    for (const auto& profilesOfCloud : profilesPerCloud)
        for (const auto& profile : profilesOfCloud)
            handOverToMainThread(*profile);

    MorvaneProfile::Vector added;
    runInMainThread([&] {
        const int firstGroupId = m_nextGroupId;
        for (const auto& profilesOfCloud : profilesPerCloud)
            std::ranges::copy(numberProfiles(profilesOfCloud, spacing, firstGroupId), std::back_inserter(added));
        for (const auto& profile : added) {
            profile->setRendered(true);
            insertProfile(profile);
            Q_EMIT profileAdded(profile);
        }
        if (!added.empty())
            Q_EMIT profileRenderedChanged(true);
        Q_EMIT profileModelChanged(false);
    });
    return added;
}

void MorvaneProject::removeProfiles(MorvaneProfile::Vector profiles) {
    const auto removed = [this](const auto& profile) { Q_EMIT profileRemoved(profile); };
    removeFrom(m_profiles, profiles, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT profileRenderedChanged(false);
        Q_EMIT profileModelChanged(false);
    });
    runInMainThread([this] { m_profileNumber = static_cast<int>(m_profiles.size()); });
}

// Contour lines

void MorvaneProject::insertContourLines(const MorvaneContourLines::Ptr& lines) {
    m_contourLines.push_back(lines);
    connect(lines.get(), &MorvaneContourLines::contourLinesModelChanged, this,
            &MorvaneProject::contourLinesModelChanged);
    connect(lines.get(), &MorvaneContourLines::contourLinesRenderChanged, this,
            &MorvaneProject::contourLinesRenderedChanged);
}

void MorvaneProject::addContourLines(const MorvaneContourLines::Ptr& lines) {
    handOverToMainThread(*lines);
    runInMainThread([&] {
        lines->setRendered(true);
        insertContourLines(lines);
        Q_EMIT contourLinesAdded(lines);
        Q_EMIT contourLinesModelChanged(false);
        Q_EMIT contourLinesRenderedChanged(false);
    });
}

void MorvaneProject::removeContourLines(MorvaneContourLines::Vector lines) {
    const auto removed = [this](const auto& each) { Q_EMIT contourLinesRemoved(each); };
    removeFrom(m_contourLines, lines, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT contourLinesRenderedChanged(false);
        Q_EMIT contourLinesModelChanged(false);
    });
}

void MorvaneProject::moveContourLines(int first, int count, int destination) {
    runInMainThread([&] {
        moveBlock(m_contourLines, first, count, destination);
        Q_EMIT contourLinesModelChanged(false);
    });
}

// Volumes

void MorvaneProject::insertVolume(const MorvaneVolume::Ptr& volume) {
    m_volumes.push_back(volume);
    connect(volume.get(), &MorvaneVolume::volumesModelChanged, this, &MorvaneProject::volumesModelChanged);
    connect(volume.get(), &MorvaneVolume::volumesRenderChanged, this, &MorvaneProject::volumesRenderedChanged);
}

void MorvaneProject::addVolumes(const MorvaneVolume::Vector& volumes) {
    for (const auto& volume : volumes)
        handOverToMainThread(*volume);
    runInMainThread([&] {
        for (const auto& volume : volumes) {
            if (volume->name().isEmpty()) {
                volume->setName(QStringLiteral("%1 %2").arg(tr("volume_name"), QString::number(m_volumes.size() + 1)));
                volume->notifyModelChanged();
            }
            if (!volume->isRendered()) {
                volume->setRendered(true);
                volume->notifyRenderChanged();
            }
            insertVolume(volume);
            Q_EMIT volumeAdded(volume);
        }
        Q_EMIT volumesModelChanged(false);
        Q_EMIT volumesRenderedChanged(false);
    });
}

void MorvaneProject::removeVolumes(MorvaneVolume::Vector volumes) {
    const auto removed = [this](const auto& volume) { Q_EMIT volumeRemoved(volume); };
    removeFrom(m_volumes, volumes, this, removed, [this](bool anyWasRendered) {
        if (anyWasRendered)
            Q_EMIT volumesRenderedChanged(false);
        Q_EMIT volumesModelChanged(false);
    });
}

void MorvaneProject::moveVolumes(int first, int count, int destination) {
    runInMainThread([&] {
        moveBlock(m_volumes, first, count, destination);
        Q_EMIT volumesModelChanged(false);
    });
}

// External views and camera paths

void MorvaneProject::insertExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group) {
    m_externalViewGroups.push_back(group);
    const MorvaneExternalViewGroup* sender = group.get();
    connect(sender, &MorvaneExternalViewGroup::modelChanged, this, &MorvaneProject::externalViewsModelChanged);
    connect(sender, &MorvaneExternalViewGroup::renderChanged, this, &MorvaneProject::externalViewsRenderedChanged);
    connect(sender, &MorvaneExternalViewGroup::externalViewsAdded, this, &MorvaneProject::externalViewsAdded);
    connect(sender, &MorvaneExternalViewGroup::externalViewsRemoved, this, &MorvaneProject::externalViewsRemoved);
}

void MorvaneProject::addExternalViewGroup(const MorvaneExternalViewGroup::Ptr& group) {
    handOverToMainThread(*group);
    runInMainThread([&] {
        insertExternalViewGroup(group);
        Q_EMIT externalViewGroupAdded(group);
        Q_EMIT externalViewsAdded(group->views());
        Q_EMIT externalViewsModelChanged(false);
        Q_EMIT externalViewsRenderedChanged(false);
    });
}

void MorvaneProject::removeExternalViewGroup(MorvaneExternalViewGroup::Ptr group) {
    runInMainThread([&] {
        release(m_externalViewGroups, group, this);
        Q_EMIT externalViewGroupRemoved(group);
        Q_EMIT externalViewsRemoved(group->views());
        Q_EMIT externalViewsRenderedChanged(false);
        Q_EMIT externalViewsModelChanged(false);
    });
}

void MorvaneProject::addCameraPath(const CameraPath::Ptr& path) {
    runInMainThread([&] { insertCameraPath(path); });
}

void MorvaneProject::removeCameraPath(CameraPath::Ptr path) {
    runInMainThread([&] { std::erase(m_cameraPaths, path); });
}

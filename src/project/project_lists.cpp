/// The rules of the project's lists, the one table of what sets their kinds apart, and the profile numbering.
#include "project/project.h"

#include "core/text.h"
#include "project/object_names.h"
#include "project/thread_affinity.h"

#include <algorithm>

namespace {

template <class T>
using Rules = ObjectList<T>::Rules;

/// The wiring of a kind whose objects announce their changes through two signals of their own.
template <class T>
auto relaying(auto model, auto rendered) {
    return [=](const std::shared_ptr<T>& object, ObjectListSignals& list) {
        relayChanges(*object, model, rendered, list);
    };
}

/// A cloud's or a mesh's changes, its new name among them, which its points' signals leave out.
void relayCloudChanges(const MorvaneCloud& cloud, ObjectListSignals& list) {
    relayChanges(cloud, &MorvaneCloud::cloudModelChanged, &MorvaneCloud::cloudRenderChanged, list);
    relay(cloud, &MorvaneCloud::cloudRenamed, list, &ObjectListSignals::modelChanged);
}

/// The names of the objects that the tabs list, other than `object`: those that a user picks by name.
QStringList namesBeside(const MorvaneProject& project, const QObject& object) {
    QStringList names;
    const auto collect = [&](const auto& list) {
        for (const auto& other : list)
            if (other.get() != &object)
                names << other->name();
    };
    collect(project.pointClouds());
    collect(project.meshes());
    collect(project.dofs());
    collect(project.xrays());
    collect(project.contourLines());
    return names;
}

/// An object joins the project under a name that no other object of the tabs has.
template <class T>
auto namingApart(const MorvaneProject& project) {
    return [&project](T& object, std::size_t) {
        const QString name = uniqueName(object.name(), namesBeside(project, object));
        if (name == object.name())
            return;
        object.setName(name);
        object.notifyModelChanged();
    };
}

Rules<MorvanePointCloud> pointCloudRules(const MorvaneProject& project) {
    return {.prepare =
                [](MorvanePointCloud& cloud) {
                    cloud.rebuildPointClasses();
                    cloud.colorByClassIfBlack();
                },
            .admit = namingApart<MorvanePointCloud>(project),
            .wire =
                [](const MorvanePointCloud::Ptr& cloud, ObjectListSignals& list) {
                    relayCloudChanges(*cloud, list);
                    relayChanges(*cloud, &MorvanePointCloud::pointClassModelChanged,
                                 &MorvanePointCloud::pointClassRenderChanged, list);
                    relay(*cloud, &MorvanePointCloud::pointClassesModelChanged, list, &ObjectListSignals::modelChanged);
                },
            .frameAdded = true};
}

Rules<MorvaneMesh> meshRules(const MorvaneProject& project) {
    return {.admit = namingApart<MorvaneMesh>(project),
            .wire = [](const MorvaneMesh::Ptr& mesh, ObjectListSignals& list) { relayCloudChanges(*mesh, list); },
            .frameAdded = true};
}

Rules<MorvaneDOF> orthophotoRules(const MorvaneProject& project) {
    return {.admit = namingApart<MorvaneDOF>(project),
            .wire = relaying<MorvaneDOF>(&MorvaneDOF::dofModelChanged, &MorvaneDOF::dofRenderChanged),
            .frameAdded = true,
            .frameAfterRemoval = true,
            .orderIsSeen = true};
}

void hideXraysOtherThan(const ObjectList<MorvaneXray>& xrays, const MorvaneXray& shown) {
    if (!shown.isRendered())
        return;
    for (const auto& xray : xrays) {
        if (xray.get() != &shown && xray->isRendered()) {
            xray->setRendered(false);
            xray->notifyRenderChanged();
        }
    }
}

/// X-rays keep the flag they come with, and the one shown last hides the others.
Rules<MorvaneXray> xrayRules(const MorvaneProject& project) {
    return {.admit = namingApart<MorvaneXray>(project),
            .wire =
                [](const MorvaneXray::Ptr& xray, ObjectList<MorvaneXray>& list) {
                    relayChanges(*xray, &MorvaneXray::modelChanged, &MorvaneXray::renderChanged, list);
                    QObject::connect(xray.get(), &MorvaneXray::renderChanged, &list,
                                     [&list, xray = std::weak_ptr(xray)] {
                                         if (const auto shown = xray.lock())
                                             hideXraysOtherThan(list, *shown);
                                     });
                    hideXraysOtherThan(list, *xray);
                },
            .showAdded = false};
}

Rules<MorvaneProfile> profileRules() {
    return {.wire =
                relaying<MorvaneProfile>(&MorvaneProfile::profileModelChanged, &MorvaneProfile::profileRenderChanged),
            .frameAdded = true};
}

Rules<MorvaneContourLines> contourLinesRules(const MorvaneProject& project) {
    return {.admit = namingApart<MorvaneContourLines>(project),
            .wire = relaying<MorvaneContourLines>(&MorvaneContourLines::contourLinesModelChanged,
                                                  &MorvaneContourLines::contourLinesRenderChanged)};
}

/// The names of the project's volumes other than `volume`.
QStringList volumeNamesBeside(const MorvaneProject& project, const MorvaneVolume& volume) {
    QStringList names;
    for (const auto& other : project.volumes())
        if (other.get() != &volume)
            names << other->name();
    return names;
}

/// A volume without a name is numbered after its place in the list, and one whose name another volume has (every new
/// one is "New volume") is numbered apart, as the objects of the other tabs are.
Rules<MorvaneVolume> volumeRules(const MorvaneProject& project) {
    return {.admit =
                [&project](MorvaneVolume& volume, std::size_t index) {
                    const QString wanted =
                        volume.name().isEmpty()
                            ? QStringLiteral("%1 %2").arg(MorvaneProject::tr("volume_name"), QString::number(index + 1))
                            : volume.name();
                    const QString name = uniqueName(wanted, volumeNamesBeside(project, volume));
                    if (name == volume.name())
                        return;
                    volume.setName(name);
                    volume.notifyModelChanged();
                },
            .wire = relaying<MorvaneVolume>(&MorvaneVolume::volumesModelChanged, &MorvaneVolume::volumesRenderChanged)};
}

/// A group repeats the signals of its views; a follower of the views in it connects to the group.
Rules<MorvaneExternalViewGroup> externalViewGroupRules() {
    return {.wire = relaying<MorvaneExternalViewGroup>(&MorvaneExternalViewGroup::modelChanged,
                                                       &MorvaneExternalViewGroup::renderChanged),
            .showAdded = false};
}

Rules<CameraPath> cameraPathRules() {
    return {.showAdded = false};
}

} // namespace

MorvaneProject::MorvaneProject()
    : m_pointClouds(pointCloudRules(*this), this),
      m_meshes(meshRules(*this), this),
      m_dofs(orthophotoRules(*this), this),
      m_xrays(xrayRules(*this), this),
      m_profiles(profileRules(), this),
      m_contourLines(contourLinesRules(*this), this),
      m_volumes(volumeRules(*this), this),
      m_externalViewGroups(externalViewGroupRules(), this),
      m_cameraPaths(cameraPathRules(), this) {
    handOverToMainThread(*m_imageSet);
    handOverToMainThread(*m_geometryData);
    connect(m_imageSet.get(), &MorvaneImageSet::bundleChanged, this, &MorvaneProject::bundleChanged);
    connect(m_imageSet.get(), &MorvaneImageSet::bundleRenderedChanged, this, &MorvaneProject::bundleRenderedChanged);
    connect(m_geometryData.get(), &MorvaneGeometryData::geomDataModelChanged, this,
            &MorvaneProject::geomDataModelChanged);
    connect(m_geometryData.get(), &MorvaneGeometryData::geomDataRenderedChanged, this,
            &MorvaneProject::geomDataRenderedChanged);
}

std::array<const ObjectListSignals*, 9> MorvaneProject::objectLists() const {
    return {&m_pointClouds,        &m_meshes,     &m_dofs, &m_xrays, &m_profiles, &m_contourLines, &m_volumes,
            &m_externalViewGroups, &m_cameraPaths};
}

// Profiles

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
    const QString name = tr("profile_name").arg(m_profileNumber);
    const auto transverseName = [&](int station) {
        const QString distance = plainNumber(static_cast<double>(spacing) * station, 2);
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
    // Numbering reads the counters on the main thread, where the objects must be already.
    for (const auto& profilesOfCloud : profilesPerCloud)
        for (const auto& profile : profilesOfCloud)
            handOverToMainThread(*profile);

    MorvaneProfile::Vector added;
    runInMainThread([&] {
        const int firstGroupId = m_nextGroupId;
        for (const auto& profilesOfCloud : profilesPerCloud)
            std::ranges::copy(numberProfiles(profilesOfCloud, spacing, firstGroupId), std::back_inserter(added));
        m_profiles.add(added);
    });
    return added;
}

void MorvaneProject::removeProfiles(const MorvaneProfile::Vector& profiles) {
    m_profiles.remove(profiles);
    runInMainThread([this] { m_profileNumber = static_cast<int>(m_profiles.size()); });
}

/*
 * Keeps the wrappers that scripts hold in step with the native project, and hands them out.
 * follow() connects change signals to the update methods and runs those methods at once, so the
 * lists are filled from construction on. Result lists are synced object by object, while image and
 * telemetry wrappers are replaced as a whole. Adding a result relies on the same path: the native
 * project signals the insertion, the sync makes the wrapper, and add() then looks it up.
 */
#include "js/project/project.h"

#include <ranges>

namespace Morvane::js {
namespace {

/// Makes `wrappers` mirror `objects`. A wrapper keeps its identity for as long as its object stays.
template <class Wrapper, class Objects>
void syncWrappers(Project& project, std::vector<Wrapper*>& wrappers, Objects&& objects) {
    // A multimap keeps each old wrapper even where two have the same key, so that none escapes
    // both the new list and the release below.
    std::multimap<const MorvaneRenderedObject*, Wrapper*> unclaimed;
    for (Wrapper* wrapper : std::exchange(wrappers, {}))
        unclaimed.emplace(wrapper->renderedObject().get(), wrapper);
    for (const auto& object : objects) {
        // extract() takes the match out of the map, so what remains afterwards has lost its
        // object. With wrappers for A, B, C and objects C, A, D, those of C and A are reused in
        // that order, D gets a new one and B is released.
        const auto existing = unclaimed.extract(object.get());
        wrappers.push_back(existing ? existing.mapped() : new Wrapper(project, object));
    }
    for (const auto& [object, wrapper] : unclaimed)
        wrapper->release();
}

/// Only those that a script may be holding are kept, to answer it with the dead-object error.
void retire(std::map<std::uint64_t, ViewWrapper*>& wrappers) {
    for (const auto& [id, wrapper] : std::exchange(wrappers, {})) {
        // A wrapper that was never handed to the engine has none, so no script can refer to it and
        // it can be deleted at once.
        if (qjsEngine(wrapper))
            wrapper->release();
        else
            delete wrapper;
    }
}

// The project keeps surface models and other meshes in one list. This test and its negation split
// it, so that a mesh lands in exactly one of the two script lists.
bool isSurfaceModel(const MorvaneMesh::Ptr& mesh) {
    return qobject_cast<MorvaneMeshCloud*>(mesh.get()) != nullptr;
}

} // namespace

Project::Project(const MorvaneProject::Ptr& project, QObject* parent) : ScriptObject(parent), m_project(project) {
    follow(*project);
}

// The lock ends on return, so the reference is good only while another owner keeps the project
// alive.
MorvaneProject& Project::native() const {
    if (const auto project = m_project.lock())
        return *project;
    throw deadObjectError();
}

void Project::follow(const MorvaneProject& project) {
    const auto keepUp = [this](const auto* sender, auto signal, void (Project::*update)()) {
        connect(sender, signal, this, update);
        (this->*update)();
    };
    // The wrappers mirror which objects there are and their order, not what they hold.
    const auto keepUpWith = [this](const ObjectListSignals& list, void (Project::*update)()) {
        for (const auto change : {&ObjectListSignals::inserted, &ObjectListSignals::removed})
            connect(&list, change, this, update);
        connect(&list, &ObjectListSignals::moved, this, update);
        (this->*update)();
    };
    const MorvaneImageSet* images = project.imageSet().get();
    // These two connect without calling the update; the keepUp() after them calls it, so the
    // images are built once here and not three times.
    connect(images, &MorvaneImageSet::rawFilesModelChanged, this, &Project::updateImages);
    connect(images, &MorvaneImageSet::telemetryChanged, this, &Project::updateImages);
    keepUp(images, &MorvaneImageSet::bundleChanged, &Project::updateImages);
    keepUp(&project, &MorvaneProject::projectionChanged, &Project::updateCoordinateSystemHandler);
    keepUpWith(project.pointClouds(), &Project::updatePointClouds);
    keepUpWith(project.meshes(), &Project::updateDigitalSurfaceModels);
    keepUpWith(project.meshes(), &Project::updateMeshes);
    keepUpWith(project.dofs(), &Project::updateOrthophotos);
    keepUpWith(project.profiles(), &Project::updateProfiles);
    keepUpWith(project.contourLines(), &Project::updateContourLines);
    keepUpWith(project.volumes(), &Project::updateVolumes);
}

void Project::updateCoordinateSystemHandler() {
    // The new handler is complete before the swap, so an exception while making it leaves the
    // former one in place.
    CsHandler handler = CsHandler::fromCrs(native().projection(), CsHandler::metric());
    m_csHandler.swap(handler);
}

// Any change replaces the wrappers of all images, even of those that stayed. A script has to fetch
// them again afterwards.
void Project::updateImages() {
    retire(m_images);
    retire(m_telemetry);
    const MorvaneImageSet::Ptr& images = native().imageSet();
    for (const auto& [id, view] : images->bundle()->views) {
        m_images[id] = new ImageData(images, id, this);
        // Priors are looked up by pose id but stored by view id: a view 7 whose pose 3 has a prior
        // gives m_telemetry[7].
        if (images->bundle()->poses_prior.contains(view.id_pose))
            m_telemetry[id] = new TelemetryData(images, id, this);
    }
}

void Project::updatePointClouds() {
    syncWrappers(*this, m_pointClouds, native().pointClouds());
}

void Project::updateDigitalSurfaceModels() {
    syncWrappers(*this, m_digitalSurfaceModels, native().meshes() | std::views::filter(isSurfaceModel));
}

void Project::updateMeshes() {
    syncWrappers(*this, m_meshes, native().meshes() | std::views::filter(std::not_fn(isSurfaceModel)));
}

void Project::updateOrthophotos() {
    syncWrappers(*this, m_orthophotos, native().dofs());
}

void Project::updateProfiles() {
    // The sync has to come first, since each profile is then given the whole list, including
    // wrappers that were only just made.
    syncWrappers(*this, m_profiles, native().profiles());
    for (Profile* profile : m_profiles)
        profile->updateTransverseProfiles(m_profiles);
}

void Project::updateContourLines() {
    syncWrappers(*this, m_contourLines, native().contourLines());
}

void Project::updateVolumes() {
    syncWrappers(*this, m_volumes, native().volumes());
}

QJSValue Project::getFromRawData(const std::shared_ptr<const MorvaneRenderedObject>& object) const {
    // An empty pointer is turned away first, as it would equal the renderedObject() of any wrapper
    // that has none. Searching the children lets one method serve every kind of result.
    if (object)
        for (auto* wrapper : findChildren<ResultWrapper*>())
            if (wrapper->renderedObject() == object)
                return expose(wrapper);
    return QJSValue::NullValue;
}

QJSValue Project::add(const MorvanePointCloud::Ptr& cloud) {
    // The wrapper is not made here. It must exist when addPointCloud() returns, which holds as
    // long as the insertion is signalled during that call, on this thread.
    native().addPointCloud(cloud);
    return getFromRawData(cloud);
}

QJSValue Project::add(const MorvaneMesh::Ptr& mesh) {
    native().addMesh(mesh);
    return getFromRawData(mesh);
}

QJSValue Project::add(const MorvaneDOF::Ptr& orthophoto) {
    native().addDOF(orthophoto);
    return getFromRawData(orthophoto);
}

QJSValue Project::getImages() const {
    // The map's order makes this ascending by view id.
    return toScriptArray(std::views::values(m_images));
}

QJSValue Project::getImage(int id) const {
    // An unknown id gives undefined instead of the exception from at(). A negative id is converted
    // to the unsigned key, -1 to 18446744073709551615.
    return m_images.contains(id) ? expose(m_images.at(id)) : QJSValue();
}

QJSValue Project::getTelemetry() const {
    return toScriptArray(std::views::values(m_telemetry));
}

QJSValue Project::getTelemetry(int id) const {
    return m_telemetry.contains(id) ? expose(m_telemetry.at(id)) : QJSValue();
}

QJSValue Project::getProfiles() const {
    return guarded([&] {
        // Filters a copy, because updateProfiles() needs m_profiles with the transverse ones still
        // in it.
        std::vector<Profile*> longitudinal = m_profiles;
        std::erase_if(longitudinal, [](const Profile* profile) { return profile->resolve()->isTransverse(); });
        return toScriptArray(longitudinal);
    });
}

} // namespace Morvane::js

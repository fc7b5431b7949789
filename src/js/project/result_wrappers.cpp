// The properties of the results, saving and removing. What calculates is in result_processing.cpp.
#include "js/project/result_wrappers.h"

#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "io/orthophoto_files.h"
#include "io/raster/orthophoto_formats.h"
#include "js/project/project.h"
#include "js/values/geometry_values.h"

#include <QDebug>

#include <climits>

namespace Morvane::js {
namespace {

std::optional<int> maxTileSizeOf(const Options& options) {
    const auto side = options.number("maxTileSize");
    if (!side)
        return {};
    return int(requirePositive(std::trunc(std::min(*side, double(INT_MAX))), "maxTileSize"));
}

} // namespace

void tellNotes(const QStringList& notes) {
    for (const QString& note : notes)
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info().noquote() << note;
}

ResultWrapper::ResultWrapper(Project& project, std::weak_ptr<MorvaneRenderedObject> object)
    : ScriptObject(&project), m_project(project), m_object(std::move(object)) {}

QJSValue ResultWrapper::name() const {
    const auto object = renderedObject();
    return object ? object->name() : QString();
}

void ResultWrapper::setName(const QJSValue& name) {
    guarded([&] {
        const QString text = textOf(engine(), name);
        if (const auto object = renderedObject()) {
            object->setName(text);
            object->notifyModelChanged();
        }
    });
}

double PointCloud::size() const {
    return guarded([&] { return double(resolve()->size()); });
}

bool PointCloud::hasNormals() const {
    return guarded([&] { return resolve()->hasNormals(); });
}

bool PointCloud::save(const QJSValue& path) const {
    return guarded([&] {
        const auto cloud = resolve();
        const QString file = textOf(engine(), path);
        Approximator::Root progress;
        QStringList notes;
        saveWithFormat(*pointCloudSaveFormatForExtension(file), *cloud, file, progress, project().csHandler(), &notes);
        tellNotes(notes);
        return true;
    });
}

void PointCloud::remove() {
    guarded([&] { project().native().removePointClouds({resolve()}); });
}

double Surface::size() const {
    return guarded([&] { return double(resolve()->triangleCount()); });
}

bool Surface::save(const QJSValue& path) const {
    return guarded([&] {
        const auto mesh = resolve();
        const QString file = textOf(engine(), path);
        Approximator::Root progress;
        QStringList notes;
        saveWithFormat(*meshFormatForExtension(file), *mesh, file, progress, project().csHandler(), &notes);
        tellNotes(notes);
        return true;
    });
}

void Surface::remove() {
    guarded([&] { project().native().removeMeshes({resolve()}); });
}

QJSValue Orthophoto::size() const {
    return guarded([&] {
        const QSize extent = resolve()->extent();
        return record({{"width", extent.width()}, {"height", extent.height()}});
    });
}

QJSValue Orthophoto::resolution() const {
    return guarded([&] { return QJSValue(resolve()->pixelWidth()); });
}

QJSValue Orthophoto::rect() const {
    return guarded([&] {
        const QRectF area = resolve()->worldRect().normalized();
        return record({{"x", area.left()}, {"y", area.bottom()}, {"width", area.width()}, {"height", area.height()}});
    });
}

bool Orthophoto::save(const QJSValue& path, const QJSValue& options) const {
    return guarded([&] {
        const auto orthophoto = resolve();
        const QString file = textOf(engine(), path);
        const Options given(options);
        const auto split = given.boolean("split");
        const auto maxTileSize = maxTileSizeOf(given);

        const auto format = std::dynamic_pointer_cast<OrthophotoRasterFormat>(dofSaveFormatForExtension(file));
        if (!format)
            throw io::unsupportedFormat("DOF save");
        format->split = split.value_or(format->split);
        format->maxTileSize = maxTileSize.value_or(format->maxTileSize);
        format->companion = CompanionOutput::WorldFile;
        Approximator::Root progress;
        QStringList notes;
        saveDOF(*format, *orthophoto, file, progress, project().csHandler(), &notes);
        tellNotes(notes);
        return true;
    });
}

void Orthophoto::remove() {
    guarded([&] { project().native().removeDOFs({resolve()}); });
}

QJSValue Profile::definitionLine() const {
    const auto profile = lock();
    return toVectors(engine(), profile ? profile->definitionLine : QPolygonF());
}

void Profile::remove() {
    guarded([&] {
        MorvaneProfile::Vector profiles{lock()};
        for (const Profile* transverse : m_transverseProfiles)
            profiles.push_back(transverse->lock());
        std::erase(profiles, nullptr);
        project().native().removeProfiles(profiles);
    });
}

void Profile::updateTransverseProfiles(const std::vector<Profile*>& all) {
    m_transverseProfiles.clear();
    const auto own = resolve();
    if (own->isTransverse())
        return;
    std::ranges::copy_if(all, std::back_inserter(m_transverseProfiles), [&](const Profile* wrapper) {
        const auto other = wrapper->resolve();
        return other->isTransverse() && other->id == own->id;
    });
}

void ContourLines::remove() {
    guarded([&] { project().native().removeContourLines({resolve()}); });
}

double Volume::fill() const {
    return guarded([&] { return resolve()->fill; });
}

double Volume::cut() const {
    return guarded([&] { return resolve()->cut; });
}

double Volume::net() const {
    return guarded([&] { return resolve()->fill - resolve()->cut; });
}

double Volume::area2D() const {
    return guarded([&] { return resolve()->area2D; });
}

double Volume::area3D() const {
    return guarded([&] { return resolve()->area3D; });
}

QJSValue Volume::perimeter() const {
    return guarded([&] { return toVectors(engine(), resolve()->selectionPolygon); });
}

void Volume::remove() {
    guarded([&] { project().native().removeVolumes({resolve()}); });
}

} // namespace Morvane::js

/*
 * A project's images and ground control points are offered to the map as objects, the images
 * grouped by intrinsic and sorted. The objects keep an id and look their data up on every read, so
 * an entry that has gone yields a neutral value such as an empty name or NaN. Positions come from
 * the priors and are converted to latitude and longitude on demand. When the projection or the
 * pose priors change, the lists are built anew, after the converter if the projection was the
 * cause.
 */
#include "view/map/map_context.h"

#include "core/collation.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The date a photograph was taken, else when its file was last changed, else none.
std::optional<QDateTime> takenAt(const ImageMetadata::Tags* tags) {
    if (!tags)
        return {};
    if (tags->dateTimeOriginal.isValid())
        return tags->dateTimeOriginal;
    if (tags->dateTime.isValid())
        return tags->dateTime;
    return {};
}

// Null means no metadata for the view or no tags in it; callers treat both alike.
const ImageMetadata::Tags* tagsOf(const MorvaneImageSet& images, std::uint64_t viewId) {
    const auto& all = images.allMetadata();
    const auto found = all.find(viewId);
    return found != all.end() && found->second->tags() ? &*found->second->tags() : nullptr;
}

// Latitude and longitude are worked out afresh on each call. The pair holds longitude first, in
// the order toGeographic takes them.
class ImagePosition : public QvMapsRenderAreaPosition {
public:
    ImagePosition(const QvMapsRenderAreaContext& context, std::uint64_t viewId, QObject* parent)
        : QvMapsRenderAreaPosition(context, parent), m_viewId(viewId) {}

    double lat() const override { return geographic().second; }
    double lon() const override { return geographic().first; }

protected:
    std::optional<Eigen::Vector3d> source() const override {
        const Bundle& bundle = context().bundle();
        const auto view = bundle.views.find(m_viewId);
        if (view == bundle.views.end())
            return {};
        // The prior belongs to the pose, not to the view, so two lookups are needed, and either
        // may find nothing.
        const auto prior = bundle.poses_prior.find(view->second.id_pose);
        return prior == bundle.poses_prior.end() ? std::nullopt : std::optional(prior->second.position);
    }

private:
    /// The photograph's own latitude and longitude win over its converted prior.
    std::pair<double, double> geographic() const {
        // One tag without the other is not used; both values then come from the prior.
        if (const ImageMetadata::Tags* tags = tagsOf(*context().project().imageSet(), m_viewId);
            tags && tags->latitude && tags->longitude)
            return {*tags->longitude, *tags->latitude};
        double longitude = kNaN, latitude = kNaN;
        if (const auto position = source())
            context().converter().toGeographic(*position, longitude, latitude);
        return {longitude, latitude};
    }

    std::uint64_t m_viewId;
};

class GcpPosition : public QvMapsRenderAreaPosition {
public:
    GcpPosition(const QvMapsRenderAreaContext& context, std::uint64_t gcpId, QObject* parent)
        : QvMapsRenderAreaPosition(context, parent), m_gcpId(gcpId) {}

    double lat() const override { return geographic().second; }
    double lon() const override { return geographic().first; }

protected:
    std::optional<Eigen::Vector3d> source() const override {
        const auto& priors = context().bundle().ground_control_points_prior;
        const auto prior = priors.find(m_gcpId);
        return prior == priors.end() ? std::nullopt : std::optional(prior->second.position);
    }

private:
    std::pair<double, double> geographic() const {
        double longitude = kNaN, latitude = kNaN;
        // With no prior, or after a failed conversion, both values stay NaN.
        if (const auto position = source())
            context().converter().toGeographic(*position, longitude, latitude);
        return {longitude, latitude};
    }

    std::uint64_t m_gcpId;
};

template <class Objects>
QVariantList asVariants(const Objects& objects) {
    QVariantList list;
    // Each pointer goes in as a plain QObject*, which transfers no ownership.
    for (QObject* object : objects)
        list << QVariant::fromValue(object);
    return list;
}

} // namespace

QvMapsRenderAreaCrsConverter::QvMapsRenderAreaCrsConverter(const MorvaneProject& project, QObject* parent)
    : QObject(parent), m_project(project) {
    refresh();
}

void QvMapsRenderAreaCrsConverter::refresh() {
    // The converter is made for the projection of this moment, so this must run again whenever
    // that changes.
    m_convert = CrsUtils::makeGeographicConverter(m_project.projection());
}

bool QvMapsRenderAreaCrsConverter::toGeographic(const Eigen::Vector3d& position, double& longitude,
                                                double& latitude) const {
    double height = kNaN;
    longitude = latitude = kNaN;
    try {
        if (m_convert && m_convert(position.x(), position.y(), position.z(), longitude, latitude, height))
            return true;
    } catch (const std::exception&) {
    }
    // The converter may have written to an output before it failed or threw, so both go back to
    // NaN.
    longitude = latitude = kNaN;
    return false;
}

QString QvMapsRenderAreaPosition::xName() const {
    // Axes are counted from 1 here: x is 1, y is 2 and z is 3.
    return m_context.handler().axisAbbreviation(1);
}

QString QvMapsRenderAreaPosition::yName() const {
    return m_context.handler().axisAbbreviation(2);
}

QString QvMapsRenderAreaPosition::zName() const {
    return m_context.handler().axisAbbreviation(3);
}

QString QvMapsRenderAreaPosition::xSymbol() const {
    return m_context.handler().axisUnit(1);
}

QString QvMapsRenderAreaPosition::ySymbol() const {
    return m_context.handler().axisUnit(2);
}

QString QvMapsRenderAreaPosition::zSymbol() const {
    return m_context.handler().axisUnit(3);
}

QString QvMapsRenderAreaPosition::shown(int axis, const QString& symbol) const {
    constexpr int kDecimals = 2;
    const double value = displayed(axis);
    return std::isfinite(value) ? numberWithUnit(value, kDecimals, symbol) : QStringLiteral("NaN");
}

// A missing prior becomes NaN, which shown() writes as bare text without a unit.
double QvMapsRenderAreaPosition::displayed(int axis) const {
    const auto position = source();
    return position ? m_context.handler().toAxis(axis, position->x(), position->y(), position->z()) : kNaN;
}

// The position is a child of this object and is deleted with it.
QvMapsRenderAreaContextImage::QvMapsRenderAreaContextImage(const QvMapsRenderAreaContext& context, std::uint64_t viewId,
                                                           QObject* parent)
    : QObject(parent), m_context(context), m_viewId(viewId), m_position(new ImagePosition(context, viewId, this)) {}

QString QvMapsRenderAreaContextImage::name() const {
    const auto& views = m_context.bundle().views;
    const auto view = views.find(m_viewId);
    return view == views.end() ? QString() : view->second.image_path;
}

bool QvMapsRenderAreaContextImage::enabled() const {
    const auto& all = m_context.project().imageSet()->allMetadata();
    const auto found = all.find(m_viewId);
    // An image without metadata counts as disabled.
    return found != all.end() && found->second->isEnabled();
}

int QvMapsRenderAreaContextImage::idIntrinsic() const {
    const auto& views = m_context.bundle().views;
    const auto view = views.find(m_viewId);
    return view == views.end() ? -1 : int(view->second.id_intrinsic);
}

QVariantList QvMapsRenderAreaContextImageGroup::images() const {
    return asVariants(m_images);
}

QvMapsRenderAreaContextGcp::QvMapsRenderAreaContextGcp(const QvMapsRenderAreaContext& context, std::uint64_t gcpId,
                                                       QObject* parent)
    : QObject(parent), m_context(context), m_gcpId(gcpId), m_position(new GcpPosition(context, gcpId, this)) {}

QString QvMapsRenderAreaContextGcp::name() const {
    const auto& priors = m_context.bundle().ground_control_points_prior;
    const auto prior = priors.find(m_gcpId);
    return prior == priors.end() ? QString() : prior->second.name;
}

bool QvMapsRenderAreaContextGcp::control() const {
    const auto& priors = m_context.bundle().ground_control_points_prior;
    const auto prior = priors.find(m_gcpId);
    // A point whose prior is gone counts as no control point.
    return prior != priors.end() && prior->second.control;
}

// The converter is given *m_project, so m_project must be declared ahead of m_converter: members
// are initialised in the order of their declaration, whatever the order of this list.
QvMapsRenderAreaContext::QvMapsRenderAreaContext(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                                                 QString tileAddress, QObject* parent)
    : QObject(parent),
      m_project(std::move(project)),
      m_handler(handler),
      m_tileAddress(std::move(tileAddress)),
      m_converter(*m_project) {
    // The converter follows first, so that the rebuilt lists read the new CRS.
    connect(m_project.get(), &MorvaneProject::projectionChanged, &m_converter, &QvMapsRenderAreaCrsConverter::refresh);
    connect(m_project.get(), &MorvaneProject::projectionChanged, this, &QvMapsRenderAreaContext::rebuild);
    // Direct connections run in the order they were made, so localCoordSysChanged goes out after
    // the lists are rebuilt.
    connect(m_project.get(), &MorvaneProject::projectionChanged, this, &QvMapsRenderAreaContext::localCoordSysChanged);
    connect(m_project->imageSet()->bundle().get(), &Bundle::posesPriorChanged, this, &QvMapsRenderAreaContext::rebuild);
    buildImageGroups();
    buildGcps();
}

QvMapsRenderAreaContext::~QvMapsRenderAreaContext() {
    // Groups and points are created without a parent, so they are deleted by hand; the images go
    // with the group that is their parent.
    qDeleteAll(m_groups);
    qDeleteAll(m_gcps);
}

const Bundle& QvMapsRenderAreaContext::bundle() const {
    return *m_project->imageSet()->bundle();
}

bool QvMapsRenderAreaContext::localCoordSys() const {
    // This goes by the project's projection, whereas buildGcps asks the bundle's own local flag.
    return !m_project->projection().isValid();
}

QVariantList QvMapsRenderAreaContext::imageGroups() const {
    return asVariants(m_groups);
}

QVariantList QvMapsRenderAreaContext::gcps() const {
    return asVariants(m_gcps);
}

void QvMapsRenderAreaContext::rebuild() {
    buildImageGroups();
    buildGcps();
}

void QvMapsRenderAreaContext::buildImageGroups() {
    // Pointers handed out by imageGroups() die here, so a user must fetch the list again on
    // imageGroupsChanged.
    qDeleteAll(m_groups);
    m_groups.clear();
    const Bundle& scene = bundle();
    const MorvaneImageSet& images = *m_project->imageSet();

    // The view pointers lead into the bundle, whose views must not change while this function
    // runs.
    struct Entry {
        const View* view;
        std::optional<QDateTime> time;
    };
    std::vector<Entry> entries;
    for (const auto& [id, view] : scene.views)
        entries.push_back({&view, takenAt(tagsOf(images, id))});
    const QCollator collator = makeNumericCollator();
    // Dated images come first, by time, then undated ones by path: 10:05, none and 10:01 become
    // 10:01, 10:05, none. The has_value test must stay first, because the next one looks at a
    // single time and then dereferences both. Images that compare equal keep the order of the
    // bundle's views.
    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        if (a.time.has_value() != b.time.has_value())
            return a.time.has_value();
        if (a.time)
            return *a.time < *b.time;
        return collator.compare(a.view->image_path, b.view->image_path) < 0;
    });

    // Groups appear in the order of their first image: intrinsics 7, 3, 7 give group 7 and then
    // group 3. A new key starts with a null pointer, which marks a group still to be made.
    std::map<std::uint64_t, QvMapsRenderAreaContextImageGroup*> groups;
    for (const Entry& entry : entries) {
        auto& group = groups[entry.view->id_intrinsic];
        if (!group)
            m_groups.push_back(group = new QvMapsRenderAreaContextImageGroup);
        // Images without a prior are not shown, though their camera's group may then stay empty.
        if (!scene.poses_prior.contains(entry.view->id_pose))
            continue;
        auto* image = new QvMapsRenderAreaContextImage(*this, entry.view->id_view, group);
        // The image is the receiver, so Qt drops the connection when a rebuild deletes it, and
        // repeated rebuilds pile up none.
        if (const auto metadata = images.allMetadata().find(entry.view->id_view);
            metadata != images.allMetadata().end())
            connect(metadata->second.get(), &ImageMetadata::metadataChanged, image,
                    &QvMapsRenderAreaContextImage::enabledChanged);
        group->append(image);
    }
    Q_EMIT imageGroupsChanged();
}

void QvMapsRenderAreaContext::buildGcps() {
    qDeleteAll(m_gcps);
    m_gcps.clear();
    // A local bundle leaves the list empty, and gcpsChanged is emitted all the same.
    if (!bundle().local)
        for (const auto& [id, prior] : bundle().ground_control_points_prior)
            m_gcps.push_back(new QvMapsRenderAreaContextGcp(*this, id, nullptr));
    Q_EMIT gcpsChanged();
}

/*
 * Lets the snapping searches read what the renderers of a 3D view currently show, without copies
 * of the geometry. Signals of the renderers are passed on as enabledChanged and dataChanged, and
 * the renderers are held through QPointers, because they may go first. For clouds a table built on
 * demand maps a gapless index over the visible points to places in the renderer's draw list;
 * `rebuildIndices` drops it and `stretches` builds it again.
 */
#include "view/cad/overlay/rendered_providers.h"

#include "project/cloud/cloud.h"

#include <algorithm>

RenderedCloudProvider::RenderedCloudProvider(PointCloudRender* renderer) : m_renderer(renderer) {
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &AbstractPointProvider::enabledChanged);
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &RenderedCloudProvider::rebuildIndices);
    // A QPointer is already null when `destroyed` arrives, so whoever reacts to dataChanged reads
    // a size of 0.
    connect(renderer, &QObject::destroyed, this, &RenderedCloudProvider::rebuildIndices);
}

void RenderedCloudProvider::rebuildIndices() {
    // Both caches go together and before the signal: a listener may ask for points at once, and
    // `copyPositions` relies on the size belonging to the stretches.
    m_stretches.reset();
    m_size.reset();
    Q_EMIT dataChanged();
}

const std::vector<RenderedCloudProvider::Stretch>& RenderedCloudProvider::stretches() const {
    if (!m_stretches) {
        m_stretches.emplace();
        std::size_t size = 0;
        if (m_renderer)
            for (const auto& [first, last] : m_renderer->visibleDrawnRanges()) {
                // Records how many visible points precede the range and where it begins in the
                // draw list. Ranges [0, 100) and [250, 300) give {0, 0} and {100, 250}, with a
                // size of 150.
                m_stretches->push_back({size, first});
                size += last - first;
            }
        m_size = size;
    }
    return *m_stretches;
}

bool RenderedCloudProvider::isEnabled() const {
    return m_renderer && m_renderer->isVisible();
}

std::size_t RenderedCloudProvider::size() const {
    if (!m_renderer)
        return 0;
    if (!m_size)
        m_size = m_renderer->visibleDrawnCount();
    return *m_size;
}

void RenderedCloudProvider::prepareCopy() const {
    if (m_renderer)
        stretches();
}

const PointXYZRGBL* RenderedCloudProvider::point(std::size_t index) const {
    const std::vector<Stretch>& all = stretches();
    // Finds the last stretch that starts at or before the index: with those two ranges, index 120
    // is place 250 + 20 = 270 of the draw list. The index must be below `size()`, or there may be
    // no stretch to step back to.
    const auto after = std::ranges::upper_bound(all, index, {}, &Stretch::first);
    const std::size_t drawn = std::prev(after)->drawn + (index - std::prev(after)->first);
    return &m_renderer->cloud()->point(m_renderer->drawnPointIndices()[drawn]);
}

void RenderedCloudProvider::copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const {
    // With nothing visible there may be no stretch, and the step back from `upper_bound` needs
    // one.
    if (count == 0)
        return;
    const std::vector<Stretch>& all = stretches();
    const std::vector<std::size_t>& drawn = m_renderer->drawnPointIndices();
    const MorvaneCloud& cloud = *m_renderer->cloud();
    const std::size_t end = first + count;
    // A stretch of no points starts where the next one does, and is passed over.
    for (auto stretch = std::prev(std::ranges::upper_bound(all, first, {}, &Stretch::first)); first < end; ++stretch) {
        // The last stretch has no successor to end it; `stretches()` has set `m_size` by the time
        // it returns.
        const std::size_t stretchEnd = std::next(stretch) == all.end() ? *m_size : std::next(stretch)->first;
        for (; first < std::min(end, stretchEnd); ++first) {
            const PointXYZRGBL& point = cloud.point(drawn[stretch->drawn + (first - stretch->first)]);
            *out++ = {point.x, point.y, point.z};
        }
    }
}

Origin RenderedCloudProvider::origin() const {
    return m_renderer ? m_renderer->cloud()->origin() : Origin::Zero();
}

bool RenderedCloudProvider::boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const {
    if (!m_renderer)
        return false;
    const Eigen::AlignedBox3d box = m_renderer->boundingBox();
    if (box.isEmpty())
        return false;
    minimum = box.min();
    maximum = box.max();
    return true;
}

MeshTriangleProviderWrapper::MeshTriangleProviderWrapper(MeshRender* renderer)
    : AbstractTriangleProvider(renderer), m_mesh(renderer->mesh()), m_renderer(renderer), m_followsRenderer(true) {
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &AbstractTriangleProvider::enabledChanged);
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &AbstractTriangleProvider::dataChanged);
    connect(m_mesh.get(), &MorvaneCloud::cloudModelChanged, this, &AbstractTriangleProvider::dataChanged);
}

MeshTriangleProviderWrapper::MeshTriangleProviderWrapper(MorvaneMesh::Ptr mesh, QObject* parent)
    : AbstractTriangleProvider(parent), m_mesh(std::move(mesh)) {
    connect(m_mesh.get(), &MorvaneCloud::cloudModelChanged, this, &AbstractTriangleProvider::dataChanged);
}

bool MeshTriangleProviderWrapper::isEnabled() const {
    // The flag keeps two kinds of null renderer apart: a mesh given without one stays enabled, one
    // whose renderer has gone does not.
    return !m_followsRenderer || (m_renderer && m_renderer->isVisible());
}

PlaneTriangleProviderWrapper::PlaneTriangleProviderWrapper(PlaneRender* renderer)
    : AbstractTriangleProvider(renderer), m_renderer(renderer) {
    connect(renderer, &PlaneRender::visibleChanged, this, &AbstractTriangleProvider::enabledChanged);
    connect(renderer, &PlaneRender::snapperEnabledChanged, this, &AbstractTriangleProvider::enabledChanged);
    connect(renderer, &PlaneRender::boundingBoxChanged, this, &AbstractTriangleProvider::dataChanged);
    connect(renderer, &PlaneRender::snapperEnabledChanged, this, &AbstractTriangleProvider::dataChanged);
}

bool PlaneTriangleProviderWrapper::isEnabled() const {
    return m_renderer && m_renderer->isVisible() && m_renderer->snapperEnabled();
}

void PlaneTriangleProviderWrapper::triangle(std::size_t index, Triangle& out) const {
    const auto corners = m_renderer ? m_renderer->triangles() : std::nullopt;
    if (!corners)
        return;
    // Index 0 takes corners 0 to 2, any other index 3 to 5.
    const std::size_t first = index == 0 ? 0 : 3;
    out = {(*corners)[first], (*corners)[first + 1], (*corners)[first + 2]};
}

// The two surfaces are members without a QObject parent, so they end with this wrapper and nothing
// else deletes them.
VolumeProviderWrapper::VolumeProviderWrapper(VolumeRender* renderer)
    : VolumeTriangleProvider(renderer),
      m_renderer(renderer),
      m_base(renderer->volume()->meshBefore),
      m_compared(renderer->volume()->meshAfter) {
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &VolumeTriangleProvider::dataChanged);
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &VolumeTriangleProvider::enabledChanged);
}

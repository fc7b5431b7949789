#include "view/cad/overlay/rendered_providers.h"

#include "project/cloud/cloud.h"

RenderedCloudProvider::RenderedCloudProvider(PointCloudRender* renderer) : m_renderer(renderer) {
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &AbstractPointProvider::enabledChanged);
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &AbstractPointProvider::dataChanged);
    connect(renderer, &QObject::destroyed, this, &AbstractPointProvider::dataChanged);
}

bool RenderedCloudProvider::isEnabled() const {
    return m_renderer && m_renderer->isVisible();
}

std::size_t RenderedCloudProvider::size() const {
    return m_renderer ? m_renderer->drawnPointIndices().size() : 0;
}

const PointXYZRGBL* RenderedCloudProvider::point(std::size_t index) const {
    return &m_renderer->cloud()->point(m_renderer->drawnPointIndices()[index]);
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
    const std::size_t first = index == 0 ? 0 : 3;
    out = {(*corners)[first], (*corners)[first + 1], (*corners)[first + 2]};
}

VolumeProviderWrapper::VolumeProviderWrapper(VolumeRender* renderer)
    : VolumeTriangleProvider(renderer),
      m_renderer(renderer),
      m_base(renderer->volume()->meshBefore),
      m_compared(renderer->volume()->meshAfter) {
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &VolumeTriangleProvider::dataChanged);
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &VolumeTriangleProvider::enabledChanged);
}

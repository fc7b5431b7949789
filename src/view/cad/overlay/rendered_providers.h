/// What the renderers of a 3D view show, as the snappers search it: the drawn points of a cloud, the triangles of a
/// mesh and the two surfaces of a volume. Each wrapper follows its renderer's visibility and data, and is empty once
/// the renderer is gone. GUI thread only.
#pragma once

#include "view/cad/snapping/cloud_intersection.h"
#include "view/cad/snapping/surface_snappers.h"

#include "project/mesh/mesh.h"
#include "view/render/boxes/plane_render.h"
#include "view/render/renderers/mesh_render.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/render/renderers/volume_render.h"

#include <QPointer>

#include <optional>

/// The points that the renderer draws: what its thinning leaves, of the classes that the cloud shows.
class RenderedCloudProvider : public AbstractPointProvider {
    Q_OBJECT

public:
    explicit RenderedCloudProvider(PointCloudRender* renderer);

    const PointCloudRender* renderer() const { return m_renderer; }

    bool isEnabled() const override;
    std::size_t size() const override;
    const PointXYZRGBL* point(std::size_t index) const override;
    Origin origin() const override;
    bool boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const override;
    void copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const override;
    /// Lists the drawn points, where the renderer has not yet.
    void prepareCopy() const override;

private:
    /// Points `first` on are those of the renderer's draw list from `drawn` on, up to the next stretch.
    struct Stretch {
        std::size_t first = 0;
        std::size_t drawn = 0;
    };

    /// After the drawn points or the shown classes changed; the stretches are taken again when next asked for.
    void rebuildIndices();
    const std::vector<Stretch>& stretches() const;

    QPointer<PointCloudRender> m_renderer;
    mutable std::optional<std::vector<Stretch>> m_stretches;
    /// Counted without the draw list until the stretches are taken.
    mutable std::optional<std::size_t> m_size;
};

/// The triangles of a mesh, relative to its origin.
class MeshTriangleProviderWrapper : public AbstractTriangleProvider {
    Q_OBJECT

public:
    /// A child of `renderer`, enabled while it is visible.
    explicit MeshTriangleProviderWrapper(MeshRender* renderer);
    /// Always enabled; follows the mesh's changes. For the surfaces of a volume.
    explicit MeshTriangleProviderWrapper(MorvaneMesh::Ptr mesh, QObject* parent = nullptr);

    bool isEnabled() const override;
    std::size_t size() const override { return m_mesh->triangleCount(); }
    void triangle(std::size_t index, Triangle& out) const override { out = m_mesh->triangleCorners(index); }
    using AbstractTriangleProvider::triangle;
    Origin origin() const override { return m_mesh->origin(); }

private:
    MorvaneMesh::Ptr m_mesh;
    QPointer<MeshRender> m_renderer;
    bool m_followsRenderer = false;
};

/// The two triangles of the CAD working plane's drawn square; a child of the plane's renderer. Enabled while the plane
/// is shown and not being defined anew.
class PlaneTriangleProviderWrapper : public AbstractTriangleProvider {
    Q_OBJECT

public:
    explicit PlaneTriangleProviderWrapper(PlaneRender* renderer);

    bool isEnabled() const override;
    std::size_t size() const override { return 2; }
    /// Leaves `out` as it is while no plane is defined.
    void triangle(std::size_t index, Triangle& out) const override;
    using AbstractTriangleProvider::triangle;
    Origin origin() const override { return m_renderer ? m_renderer->origin() : Origin::Zero(); }

private:
    QPointer<PlaneRender> m_renderer;
};

/// The surfaces before and after of a volume; a child of its renderer, shown while the renderer is.
class VolumeProviderWrapper : public VolumeTriangleProvider {
    Q_OBJECT

public:
    explicit VolumeProviderWrapper(VolumeRender* renderer);

    bool isVisible() const override { return m_renderer && m_renderer->isVisible(); }
    const AbstractTriangleProvider& base() const override { return m_base; }
    const AbstractTriangleProvider& compared() const override { return m_compared; }

private:
    QPointer<VolumeRender> m_renderer;
    MeshTriangleProviderWrapper m_base;
    MeshTriangleProviderWrapper m_compared;
};

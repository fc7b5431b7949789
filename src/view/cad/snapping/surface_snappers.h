/// The snappers on surfaces: where the pointer's ray meets the triangles of meshes and of the CAD plane, and where it
/// meets a volume together with the heights of both of its surfaces there.
///
/// Each surface is indexed once by the ray casting layer of geometry/mesh and reused for every move. An index is
/// built on the first ray that needs it and dropped when the data change, so that ticking a surface on, or changing
/// it, costs nothing until the pointer asks. Rays are cast in floats relative to the provider's origin. GUI thread
/// only.
#pragma once

#include "geometry/mesh/ray_intersection.h"
#include "view/cad/snapping/snapper_common.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/jobs/later_turn.h"

#include <QObject>

#include <map>
#include <memory>

/// A source of triangles, each vertex relative to `origin()`.
class AbstractTriangleProvider : public QObject {
    Q_OBJECT

public:
    using Triangle = std::array<Eigen::Vector3f, 3>;
    using QObject::QObject;

    virtual bool isEnabled() const = 0;
    virtual std::size_t size() const = 0;
    virtual void triangle(std::size_t index, Triangle& out) const = 0;
    Triangle triangle(std::size_t index) const;
    virtual Origin origin() const = 0;

Q_SIGNALS:
    /// The triangles or their origin changed.
    void dataChanged();
    void enabledChanged();
};

/// The two surfaces of a volume, and whether it is shown.
class VolumeTriangleProvider : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isVisible() const = 0;
    virtual const AbstractTriangleProvider& base() const = 0;
    virtual const AbstractTriangleProvider& compared() const = 0;

Q_SIGNALS:
    void dataChanged();
    void enabledChanged();
};

/// Builds its index on the first ray that needs it: at once for a small surface, else in the background (a copy of the
/// triangles made a slice per turn of the event loop, indexed on the snappers' pool), missing until it is there.
class TriangleIntersectionCalculator : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kBuiltAtOnceBelow = 200'000;

    /// The provider must outlive the calculator.
    explicit TriangleIntersectionCalculator(AbstractTriangleProvider* provider);
    ~TriangleIntersectionCalculator() override;

    void setEnabled(bool on) { m_enabled = on; }
    bool isBuilt() const { return m_caster != nullptr; }
    /// The nearest hit ahead of the absolute ray origin `origin`; false while disabled, when the provider is, or
    /// while the index is being built.
    bool intersect(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction, Eigen::Vector3d& hit);

private:
    void drop();
    void build();
    void copySlice(std::uint64_t generation);

    AbstractTriangleProvider* m_provider;
    bool m_enabled = false;
    std::uint64_t m_generation = 0;
    std::shared_ptr<const TriangleMeshRayIntersectionCalculator> m_caster;
    std::shared_ptr<std::vector<Eigen::Vector3f>> m_corners; ///< Three a triangle, while building.
    LatestResult<std::shared_ptr<TriangleMeshRayIntersectionCalculator>> m_building;
    /// The next slice of the copy, and the build that it is for.
    LaterTurn m_nextSlice{[this] { copySlice(m_slicing); }};
    std::uint64_t m_slicing = 0;
};

class VolumeTriangleIntersectionCalculator : public QObject {
    Q_OBJECT

public:
    explicit VolumeTriangleIntersectionCalculator(VolumeTriangleProvider* provider);
    ~VolumeTriangleIntersectionCalculator() override;

    void setEnabled(bool on) { m_enabled = on; }
    /// `position` lies on the surface nearer to the ray's origin; `baseHit` and `comparedHit` are on one vertical
    /// through it. False unless the ray meets both surfaces and the vertical meets the other one.
    bool intersect(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction, Eigen::Vector3d& position,
                   Eigen::Vector3d& baseHit, Eigen::Vector3d& comparedHit);

private:
    void build();

    VolumeTriangleProvider* m_provider;
    bool m_enabled = false;
    std::unique_ptr<RayIntersectionWithOrigin> m_base;
    std::unique_ptr<RayIntersectionWithOrigin> m_compared;
};

class TriangleAreaSnapper : public QObject, public MouseEventHandler::Sink, public SnapperCommon {
    Q_OBJECT

public:
    explicit TriangleAreaSnapper(const QvRenderAreaCamera& camera);
    ~TriangleAreaSnapper() override;

    /// False when the provider is there already. A provider that is destroyed leaves by itself.
    bool addProvider(AbstractTriangleProvider* provider);
    /// Switching off emits `pointReset`.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    /// Every surface has its index.
    bool isBuilt() const;

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override;
    QList<QEvent*> mouseClickEvent(QMouseEvent* event) override;

Q_SIGNALS:
    void pointHovered(RenderUtility::SimplePoint point, Origin origin);
    void pointReset();

private:
    QList<QEvent*> hits(const QMouseEvent& event, int type, bool announce);

    bool m_enabled = false;
    bool m_hovered = false;
    std::map<QObject*, std::unique_ptr<TriangleIntersectionCalculator>> m_calculators;
};

class VolumeSurfaceSnapper : public QObject, public MouseEventHandler::Sink, public SnapperCommon {
    Q_OBJECT

public:
    explicit VolumeSurfaceSnapper(const QvRenderAreaCamera& camera);
    ~VolumeSurfaceSnapper() override;

    bool addProvider(VolumeTriangleProvider* provider);
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_enabled = false;
    std::map<QObject*, std::unique_ptr<VolumeTriangleIntersectionCalculator>> m_calculators;
};

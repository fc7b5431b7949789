/*
 * Casts the ray through the pointer's pixel against the surfaces of the registered providers and
 * turns what it meets into events. A snapper makes the ray absolute and hands it to one calculator
 * per provider, which answers with an absolute hit; the snapper then expresses that hit relative
 * to the view's world centre. Calculators keep their index between rays and forget it when the
 * provider reports changed data. A large triangle surface passes through a sliced copy and a
 * background build, during which its rays miss, whereas volumes are indexed within the call that
 * asks.
 */
#include "view/cad/snapping/surface_snappers.h"

#include "view/cad/snapping/search_threads.h"
#include "view/camera/conversions.h"

#include <QElapsedTimer>
#include <QThread>
#include <tbb/task_arena.h>

#include <algorithm>

#include <QMouseEvent>

using RenderUtility::SimplePoint;

namespace {

/// The provider's triangles as the ray casting layer reads them, while it builds.
class TriangleInterface : public TriangleMeshInterface<float> {
public:
    explicit TriangleInterface(const AbstractTriangleProvider& provider) : m_provider(provider) {}
    std::size_t size() const override { return m_provider.size(); }
    std::array<Eigen::Vector3f, 3> triangle(std::size_t index) const override { return m_provider.triangle(index); }

private:
    // Borrowed, not copied: the reader is a temporary that lives only for the statement that
    // builds an index.
    const AbstractTriangleProvider& m_provider;
};

/// Three corners a triangle, in a plain array.
class CornerTriangles : public TriangleMeshInterface<float> {
public:
    explicit CornerTriangles(const std::vector<Eigen::Vector3f>& corners) : m_corners(corners) {}
    std::size_t size() const override { return m_corners.size() / 3; }
    std::array<Eigen::Vector3f, 3> triangle(std::size_t index) const override {
        // Corners lie in triangle order, so triangle 2 owns the entries 6, 7 and 8.
        return {m_corners[3 * index], m_corners[3 * index + 1], m_corners[3 * index + 2]};
    }

private:
    const std::vector<Eigen::Vector3f>& m_corners;
};

/// The absolute ray through the event's pixel.
std::pair<Eigen::Vector3d, Eigen::Vector3d> rayOf(const SnapperCommon& snapper, const QMouseEvent& event) {
    const QvRenderAreaCamera::Ray ray = snapper.camera().ray(event.localPos());
    // The camera's ray starts relative to the world centre. Adding the centre makes it comparable
    // with providers that have origins of their own; a direction needs no shift.
    return {toEigen(ray.origin) + snapper.origin(), toEigen(ray.direction)};
}

template <class Calculator, class Provider>
bool insertProvider(QObject* snapper, std::map<QObject*, std::unique_ptr<Calculator>>& calculators, Provider* provider,
                    bool enabled) {
    QObject::connect(
        provider, &QObject::destroyed, snapper, [&calculators, provider] { calculators.erase(provider); },
        Qt::UniqueConnection);
    if (calculators.contains(provider))
        return false;
    // The new calculator starts with the snapper's present switch, because `setEnabled` reaches
    // only the calculators that exist when it is called.
    auto& calculator = calculators[provider];
    calculator = std::make_unique<Calculator>(provider);
    calculator->setEnabled(enabled);
    return true;
}

} // namespace

AbstractTriangleProvider::Triangle AbstractTriangleProvider::triangle(std::size_t index) const {
    // Eigen leaves new vectors uninitialised, so the zeros give a defined, degenerate triangle if
    // a provider writes nothing.
    Triangle out{Eigen::Vector3f::Zero(), Eigen::Vector3f::Zero(), Eigen::Vector3f::Zero()};
    triangle(index, out);
    return out;
}

// Calculators

TriangleIntersectionCalculator::TriangleIntersectionCalculator(AbstractTriangleProvider* provider)
    : m_provider(provider) {
    connect(provider, &AbstractTriangleProvider::dataChanged, this, &TriangleIntersectionCalculator::drop);
}

TriangleIntersectionCalculator::~TriangleIntersectionCalculator() = default;

// With both pointers empty, the next ray starts a new build. Raising the generation makes a slice
// still queued, or a result still to come, recognisable as belonging to the old data.
void TriangleIntersectionCalculator::drop() {
    m_caster.reset();
    m_corners.reset();
    m_building.drop();
    ++m_generation;
}

void TriangleIntersectionCalculator::build() {
    if (m_provider->size() < kBuiltAtOnceBelow) {
        m_caster = std::make_shared<TriangleMeshRayIntersectionCalculator>(TriangleInterface(*m_provider));
        return;
    }
    // From here until the index arrives, a non-null `m_corners` marks the build as under way and
    // keeps `intersect` from starting another. The small case above never sets it.
    m_corners = std::make_shared<std::vector<Eigen::Vector3f>>();
    m_corners->reserve(3 * m_provider->size());
    copySlice(m_generation);
}

void TriangleIntersectionCalculator::copySlice(std::uint64_t generation) {
    // The provider is read on this thread only, a slice per turn of the event loop, a turn of its own, so that the loop
    // never waits long.
    constexpr qint64 kSliceNanoseconds = 8'000'000;
    // Reading the clock once per batch keeps its cost small, but lets a slice overrun its time by
    // up to one batch. A million triangles make 62 batches, the last one partly filled.
    constexpr std::size_t kTrianglesBetweenClockReads = 16384;
    // A turn queued before `drop()` carries the old generation and must not append to the copy of
    // a newer build.
    if (generation != m_generation || !m_corners)
        return;
    QElapsedTimer clock;
    clock.start();
    const std::size_t size = m_provider->size();
    // The length of the copy is its only progress mark, so a later slice resumes without a
    // counter: 49152 corners mean that triangle 16384 comes next.
    while (m_corners->size() < 3 * size) {
        for (std::size_t done = 0; m_corners->size() < 3 * size && done < kTrianglesBetweenClockReads; ++done)
            for (const Eigen::Vector3f& corner : m_provider->triangle(m_corners->size() / 3))
                m_corners->push_back(corner);
        // A copy that is complete goes straight on to the build, even when its time is used up.
        if (clock.nsecsElapsed() > kSliceNanoseconds && m_corners->size() < 3 * size) {
            m_slicing = generation;
            m_nextSlice.start();
            return;
        }
    }
    // The job shares ownership of the corners, so `drop()` can let go of them while a worker still
    // reads. It touches neither the provider nor the calculator.
    m_building.start(
        [corners = m_corners] {
            // A quarter of the cores: the build starts with a tool's first move over a mesh, while the software
            // renderer draws the tool's first frames on every core, and a slower build leaves them their pace.
            tbb::task_arena arena(std::max(1, snapping::searchThreads() / 2));
            // Parallel work started inside `execute` stays within the arena's limit: on 16 cores
            // `searchThreads()` gives 8 and the arena takes 4.
            return arena.execute(
                [&] { return std::make_shared<TriangleMeshRayIntersectionCalculator>(CornerTriangles(*corners)); });
        },
        [this, generation](std::shared_ptr<TriangleMeshRayIntersectionCalculator> caster) {
            // An index of data that has since changed is discarded. Otherwise `m_caster` takes
            // over from `m_corners` the part of keeping `intersect` from building again, and the
            // copy is released.
            if (generation == m_generation) {
                m_caster = std::move(caster);
                m_corners.reset();
            }
        });
}

bool TriangleIntersectionCalculator::intersect(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                               Eigen::Vector3d& hit) {
    if (!m_enabled || !m_provider->isEnabled())
        return false;
    // A small surface has its index after this call and answers the same ray; a large one misses
    // now and answers a later ray.
    if (!m_caster && !m_corners)
        build();
    if (!m_caster)
        return false;
    // The subtraction must happen in doubles, before the cast. Near 5,000,000 neighbouring floats
    // are 0.5 apart, whereas an offset such as 12.3 from the origin keeps its fine digits.
    const Origin providerOrigin = m_provider->origin();
    Eigen::Vector3f found;
    if (!m_caster->intersect((origin - providerOrigin).cast<float>(), direction.cast<float>(), &found))
        return false;
    hit = found.cast<double>() + providerOrigin;
    return true;
}

VolumeTriangleIntersectionCalculator::VolumeTriangleIntersectionCalculator(VolumeTriangleProvider* provider)
    : m_provider(provider) {
    // One signal stands for both surfaces, so both indexes go, even if only one surface changed.
    connect(provider, &VolumeTriangleProvider::dataChanged, this, [this] {
        m_base.reset();
        m_compared.reset();
    });
}

VolumeTriangleIntersectionCalculator::~VolumeTriangleIntersectionCalculator() = default;

void VolumeTriangleIntersectionCalculator::build() {
    if (m_base && m_compared)
        return;
    // Each index is given its surface's origin, so it takes absolute rays and the two surfaces may
    // have different origins.
    m_base =
        std::make_unique<RayIntersectionWithOrigin>(TriangleInterface(m_provider->base()), m_provider->base().origin());
    m_compared = std::make_unique<RayIntersectionWithOrigin>(TriangleInterface(m_provider->compared()),
                                                             m_provider->compared().origin());
}

bool VolumeTriangleIntersectionCalculator::intersect(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                                     Eigen::Vector3d& position, Eigen::Vector3d& baseHit,
                                                     Eigen::Vector3d& comparedHit) {
    if (!m_enabled || !m_provider->isVisible())
        return false;
    build();
    // The outputs count only when the result is true: `baseHit` may already be written when the
    // compared surface is missed.
    if (!m_base->intersect(origin, direction, &baseHit) || !m_compared->intersect(origin, direction, &comparedHit))
        return false;
    // With the base hit 40 away and the compared hit 55 away, `position` becomes the base hit and
    // the vertical is cast against the compared surface. At equal distances the compared hit is
    // taken.
    const bool baseNearer = (comparedHit - origin).norm() > (baseHit - origin).norm();
    position = baseNearer ? baseHit : comparedHit;
    const VerticalLineIntersectionCalculator<double> vertical(baseNearer ? m_compared.get() : m_base.get());
    // Replaces the farther hit, which lay along the slanted ray, by the point of that surface
    // straight above or below `position`. Only then do the two heights belong to the same place.
    return vertical.intersect(position.head<2>(), baseNearer ? &comparedHit : &baseHit);
}

// Triangle snapper

TriangleAreaSnapper::TriangleAreaSnapper(const QvRenderAreaCamera& camera) : SnapperCommon(camera) {}

TriangleAreaSnapper::~TriangleAreaSnapper() = default;

bool TriangleAreaSnapper::addProvider(AbstractTriangleProvider* provider) {
    return insertProvider(this, m_calculators, provider, m_enabled);
}

// True without any provider, and false as long as a surface has not yet been asked by a ray, since
// nothing else starts a build.
bool TriangleAreaSnapper::isBuilt() const {
    return std::ranges::all_of(m_calculators, [](const auto& entry) { return entry.second->isBuilt(); });
}

void TriangleAreaSnapper::setEnabled(bool on) {
    m_enabled = on;
    // Calculators keep their indexes while switched off, so switching on again costs no rebuild
    // unless the data changed.
    for (auto& [provider, calculator] : m_calculators)
        calculator->setEnabled(on);
    if (!on)
        Q_EMIT pointReset();
}

QList<QEvent*> TriangleAreaSnapper::hits(const QMouseEvent& event, int type, bool announce) {
    const auto [rayOrigin, direction] = rayOf(*this, event);
    QList<QEvent*> events;
    // Each surface that is met yields its own event. The map is ordered by address, so the order
    // of events says nothing about which hit is nearer.
    for (auto& [provider, calculator] : m_calculators) {
        Eigen::Vector3d hit;
        if (!calculator->intersect(rayOrigin, direction, hit))
            continue;
        const SimplePoint point = RenderUtility::simplePoint((hit - origin()).cast<float>());
        // Drops hits that the camera cannot place in the view, for which `depthOf` would give
        // infinity.
        if (!camera().projectWithDepth(RenderUtility::toQVector(point)))
            continue;
        events.append(new cad::TriangleAreaEvent(type, point, origin(), depthOf(point), int(event.modifiers())));
        if (announce) {
            Q_EMIT pointHovered(point, origin());
            // Remembers that listeners hold a point, which the first move without a hit must take
            // back.
            m_hovered = true;
        }
    }
    return events;
}

QList<QEvent*> TriangleAreaSnapper::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled)
        return {};
    const cad::SnapperTypes& types = cad::eventTypes().triangleArea;
    QList<QEvent*> events = hits(*event, types.hover, true);
    if (!events.isEmpty())
        return events;
    // The exchange emits the reset once per departure, while the leave event below goes out on
    // every move that hits nothing.
    if (std::exchange(m_hovered, false))
        Q_EMIT pointReset();
    return {new cad::TriangleAreaEvent(types.leave, {}, Origin::Zero(), noDepth(), int(event->modifiers()))};
}

QList<QEvent*> TriangleAreaSnapper::mouseClickEvent(QMouseEvent* event) {
    if (!m_enabled || event->button() != Qt::LeftButton)
        return {};
    // Casts anew instead of reusing the last move's hits. A click beside all surfaces returns an
    // empty list, without a miss event, and clicks emit no hover signal.
    return hits(*event, cad::eventTypes().triangleArea.click, false);
}

// Volume snapper

VolumeSurfaceSnapper::VolumeSurfaceSnapper(const QvRenderAreaCamera& camera) : SnapperCommon(camera) {}

VolumeSurfaceSnapper::~VolumeSurfaceSnapper() = default;

bool VolumeSurfaceSnapper::addProvider(VolumeTriangleProvider* provider) {
    return insertProvider(this, m_calculators, provider, m_enabled);
}

void VolumeSurfaceSnapper::setEnabled(bool on) {
    m_enabled = on;
    for (auto& [provider, calculator] : m_calculators)
        calculator->setEnabled(on);
}

QList<QEvent*> VolumeSurfaceSnapper::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled)
        return {};
    const cad::SnapperTypes& types = cad::eventTypes().volumeSurface;
    const auto [rayOrigin, direction] = rayOf(*this, *event);
    QList<QEvent*> events;
    for (auto& [provider, calculator] : m_calculators) {
        Eigen::Vector3d position, base, compared;
        if (!calculator->intersect(rayOrigin, direction, position, base, compared))
            continue;
        // Unlike the triangle snapper, this one keeps a hit that does not project; its event then
        // carries infinite depth.
        const SimplePoint point = RenderUtility::simplePoint((position - origin()).cast<float>());
        events.append(
            new cad::VolumeSurfaceEvent(types.hover, point, origin(), depthOf(point), 0, base.z(), compared.z()));
    }
    // A move while enabled thus never returns an empty list: it brings either hover events or a
    // single leave event.
    if (events.isEmpty())
        events.append(new cad::VolumeSurfaceEvent(types.leave, {}, Origin::Zero(), noDepth(), 0, 0, 0));
    return events;
}

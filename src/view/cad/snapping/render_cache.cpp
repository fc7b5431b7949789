/*
 * Projects the vertices of a drawing batch to window places and keeps them, with a bounding
 * rectangle per element, until the batch or the camera's screen matrix changes. `setBatch` only
 * drops the old places; the next screen query computes all four arrays together in `projected`,
 * and the other queries then share them. A segment with an end that is not in front of the near
 * plane has no stored place there, so `projectSegmentInFront` cuts and projects it on demand.
 */
#include "view/cad/snapping/render_cache.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace RenderUtility {

namespace {

/// Local coordinates to window x, y and the clip-space distance in front of the near plane.
struct WindowMapping {
    // Copies both matrices, so the parallel tasks read this object and never the camera.
    explicit WindowMapping(const QvRenderAreaCamera& camera)
        : viewProjection(toEigen(camera.worldViewProjection())), viewport(toEigen(camera.viewportMatrix())) {}

    /// The window place of a point in front of the near plane, or none.
    std::optional<QPointF> placeInFront(const Eigen::Vector3d& local) const {
        const Eigen::Vector4d clip = viewProjection * local.homogeneous();
        // Clip coordinates z = -3 and w = 2 give -1, which is behind the near plane. The negated
        // comparison also turns away NaN.
        if (!(clip.z() + clip.w() > 0))
            return std::nullopt;
        const Eigen::Vector3d normalised = clip.head<3>() / clip.w();
        const Eigen::Vector3d window = (viewport * normalised.homogeneous()).hnormalized();
        return QPointF(window.x(), window.y());
    }

    double nearDistance(const Eigen::Vector3d& local) const {
        const Eigen::Vector4d clip = viewProjection * local.homogeneous();
        return clip.z() + clip.w();
    }

    // Divides by w without a check, so it is meant for points already known to lie in front of the
    // near plane.
    QPointF place(const Eigen::Vector3d& local) const {
        const Eigen::Vector3d normalised = (viewProjection * local.homogeneous()).hnormalized();
        const Eigen::Vector3d window = (viewport * normalised.homogeneous()).hnormalized();
        return {window.x(), window.y()};
    }

    Eigen::Matrix4d viewProjection;
    Eigen::Matrix4d viewport;
};

// A block is split only while it is larger than this, so an array of up to 16384 vertices is
// projected in one piece.
constexpr std::size_t kVerticesPerTask = 16384;

Eigen::Vector3d localOf(const ColoredVertex& vertex) {
    return {vertex.x, vertex.y, vertex.z};
}

ScreenPlaces placesOf(const WindowMapping& mapping, const std::vector<ColoredVertex>& vertices,
                      const std::vector<VertexRange>* ranges) {
    ScreenPlaces screen;
    screen.places.resize(vertices.size());
    screen.inFront.resize(vertices.size());
    // Isolated, so that this thread, while it waits, takes up no task of a long build running beside.
    tbb::this_task_arena::isolate([&] {
        // The blocks write to disjoint indices of vectors sized beforehand, so they need no lock.
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, vertices.size(), kVerticesPerTask),
                          [&](const tbb::blocked_range<std::size_t>& block) {
                              for (std::size_t i = block.begin(); i != block.end(); ++i) {
                                  const auto place = mapping.placeInFront(localOf(vertices[i]));
                                  screen.inFront[i] = place.has_value();
                                  if (place)
                                      screen.places[i] = *place;
                              }
                          });
    });
    // One vertex that is not in front makes the whole rectangle null, since the remaining places
    // would not bound the element's image. An element without vertices gets a null rectangle too.
    const auto boundsOf = [&](int first, int count) {
        double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
        for (int i = first; i < first + count; ++i) {
            if (!screen.inFront[std::size_t(i)])
                return QRectF();
            const QPointF& place = screen.places[std::size_t(i)];
            left = std::min(left, place.x());
            right = std::max(right, place.x());
            top = std::min(top, place.y());
            bottom = std::max(bottom, place.y());
        }
        // A rectangle of no size would read as null.
        constexpr double kLeast = 1e-9;
        return count > 0 ? QRectF(QPointF(left, top), QPointF(right + kLeast, bottom + kLeast)) : QRectF();
    };
    // `bounds` is indexed by element, so its order must follow the ranges. Without ranges, as for
    // points, each vertex is an element of its own.
    if (ranges)
        for (const VertexRange& range : *ranges)
            screen.bounds.push_back(boundsOf(range.first, range.count));
    else
        for (std::size_t i = 0; i < vertices.size(); ++i)
            screen.bounds.push_back(boundsOf(int(i), 1));
    return screen;
}

// The near distance changes linearly along the segment, which gives the cut by proportion. With
// distances 4 and -4 the share is just under one half, and the cut end keeps a distance of 4e-6.
// The result still runs from a to b, whichever end was cut.
std::optional<QLineF> cutAtNearPlane(const WindowMapping& mapping, const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    const double atA = mapping.nearDistance(a);
    const double atB = mapping.nearDistance(b);
    if (atA <= 0 && atB <= 0)
        return std::nullopt;
    // Just in front of the plane, so that the cut end still has a finite place.
    constexpr double kInside = 1e-6;
    const auto cut = [&](const Eigen::Vector3d& from, double atFrom, const Eigen::Vector3d& to, double atTo) {
        const double share = std::min(1.0, (atFrom - kInside * atFrom) / (atFrom - atTo));
        return Eigen::Vector3d(from + share * (to - from));
    };
    const Eigen::Vector3d first = atA > 0 ? a : cut(b, atB, a, atA);
    const Eigen::Vector3d second = atB > 0 ? b : cut(a, atA, b, atB);
    return QLineF(mapping.place(first), mapping.place(second));
}

} // namespace

void GeometryDataRenderCache::setBatch(GeometryDataBatch batch) {
    // The stored places are indexed like the old vertices and must go with them.
    m_batch = std::move(batch);
    ++m_revision;
    m_projected.reset();
}

// Although const, this may overwrite `m_projected`, so calls from several threads need outside
// locking. The returned reference should not be kept across `setBatch` or a call with another
// camera state.
const GeometryDataRenderCache::Projected& GeometryDataRenderCache::projected(const QvRenderAreaCamera& camera) const {
    if (m_projected && m_projected->revision == m_revision && m_projected->screenMatrix == camera.screenMatrix())
        return *m_projected;
    const WindowMapping mapping(camera);
    m_projected = Projected{placesOf(mapping, m_batch.lines.vertices, &m_batch.lineRanges),
                            placesOf(mapping, m_batch.measurements.vertices, &m_batch.measurementRanges),
                            placesOf(mapping, m_batch.circles.vertices, &m_batch.circleRanges),
                            placesOf(mapping, m_batch.points.vertices, nullptr),
                            camera.screenMatrix(),
                            m_revision};
    return *m_projected;
}

const ScreenPlaces& GeometryDataRenderCache::lineScreen(const QvRenderAreaCamera& camera) const {
    return projected(camera).lines;
}

const ScreenPlaces& GeometryDataRenderCache::measurementScreen(const QvRenderAreaCamera& camera) const {
    return projected(camera).measurements;
}

const ScreenPlaces& GeometryDataRenderCache::circleScreen(const QvRenderAreaCamera& camera) const {
    return projected(camera).circles;
}

const ScreenPlaces& GeometryDataRenderCache::pointScreen(const QvRenderAreaCamera& camera) const {
    return projected(camera).points;
}

// `screen` must have been computed from these `vertices` with this camera, as both are read with
// the same indices. The matrices are fetched only for a segment that needs cutting.
std::optional<QLineF> projectSegmentInFront(const QvRenderAreaCamera& camera, const ScreenPlaces& screen,
                                            const std::vector<ColoredVertex>& vertices, int i, int j) {
    if (screen.inFront[i] && screen.inFront[j])
        return QLineF(screen.places[i], screen.places[j]);
    return cutAtNearPlane(WindowMapping(camera), localOf(vertices[i]), localOf(vertices[j]));
}

} // namespace RenderUtility

/// Makes the terms of the bundle adjustment. The blocks are described in residual_functors.h.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ceres {
class CostFunction;
class Manifold;
} // namespace ceres

namespace multiview::sfm {

/// Holds the terms of one problem side by side in large blocks. The solver walks through millions of terms many times
/// over, before and while it solves: terms allocated one by one lie scattered among its own small allocations.
class CostArena {
public:
    CostArena() = default;
    ~CostArena() { clear(); }
    CostArena(const CostArena&) = delete;
    CostArena& operator=(const CostArena&) = delete;

    template <class Cost, class... Arguments>
    Cost* make(Arguments&&... arguments) {
        static_assert(alignof(Cost) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the blocks are aligned as new aligns");
        if (m_terms.size() == m_terms.capacity()) // so that the term made is also kept
            m_terms.reserve(std::max<std::size_t>(2 * m_terms.capacity(), 1024));
        Cost* cost = new (allocate(sizeof(Cost), alignof(Cost))) Cost(std::forward<Arguments>(arguments)...);
        m_terms.push_back(cost);
        return cost;
    }

    /// The terms not yet destroyed.
    std::size_t size() const { return m_terms.size() - m_destroyed; }

    /// Destroys the first `count` terms that are left, in the order in which they were made; the memory goes with the
    /// last of them.
    void destroy(std::size_t count);
    void clear() { destroy(size()); }

private:
    void* allocate(std::size_t size, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::size_t m_used = 0; ///< Of the last block.
    std::vector<ceres::CostFunction*> m_terms;
    std::size_t m_destroyed = 0;
};

/// (projection - pixel) / (observationScale * sigma) over the camera, pose and landmark blocks; a spherical camera
/// has no block. A `sigma` of 0 counts as 1. `observedPixel` must stay in place. Null for an unknown kind of camera.
std::unique_ptr<ceres::CostFunction> makeReprojectionCostFunction(const IntrinsicBase& camera,
                                                                  const double* observedPixel, double observationScale,
                                                                  double sigma);
/// The same term, made in `arena`, which owns it.
ceres::CostFunction* makeReprojectionCostFunction(const IntrinsicBase& camera, const double* observedPixel,
                                                  double observationScale, double sigma, CostArena& arena);

/// Both are over a pose block. `precision` is a standard deviation for each axis.
std::unique_ptr<ceres::CostFunction> makeCenterPriorCostFunction(const Vec3& priorCenter, const Vec3& centerOffset,
                                                                 const Vec3& precision);
std::unique_ptr<ceres::CostFunction> makeMotionPriorCostFunction(const Vec3& priorVelocity, const Vec3& precision);

/// Holds constant the entries of a pose block that the `ExtrinsicMode` bits do not free.
std::unique_ptr<ceres::Manifold> makePoseParameterization(int extrinsicMode);

} // namespace multiview::sfm

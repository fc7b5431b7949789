#pragma once

#include "stereo/workspace/view.h"

#include <memory>
#include <span>

namespace stereo::cuda {

/// One job as the engine sees it: the inputs it reads and the two maps it fills.
///
/// It borrows the views, whose grey images must be loaded. The sources are relative to the reference camera.
class CudaWorkspaceInterface {
public:
    CudaWorkspaceInterface(RefView& ref, std::span<const std::shared_ptr<SrcView>> sources)
        : m_ref(&ref), m_sources(sources) {}

    const RefView& ref() const { return *m_ref; }
    const SrcView& source(int index) const { return *m_sources[index]; }
    int getSourceCount() const { return int(m_sources.size()); }

    /// The largest width and the largest height, each taken by itself.
    Eigen::Vector2i getMaxSrcSize() const {
        Eigen::Vector2i size(0, 0);
        for (const auto& view : m_sources)
            size = size.cwiseMax(Eigen::Vector2i(view->width, view->height));
        return size;
    }

    /// The reference's maps, which are allocated when first asked for.
    float* getRefDepth() const { return allocated(m_ref->depth, 0.0f); }
    Eigen::Vector3f* getRefNormals() const { return allocated(m_ref->normal, Eigen::Vector3f(0, 0, 0)); }

private:
    template <class Pixel>
    Pixel* allocated(Image<Pixel>& map, const Pixel& fill) const {
        if (map.empty())
            map = Image<Pixel>(m_ref->width, m_ref->height, fill);
        return map.data();
    }

    RefView* m_ref;
    std::span<const std::shared_ptr<SrcView>> m_sources;
};

} // namespace stereo::cuda

/// The views that point fusion has in memory.
#pragma once

#include "dense/mve/depth_surface.h"
#include "dense/mve/scene.h"

#include <atomic>
#include <list>
#include <mutex>

namespace dense {

/// A view's depth map with what is derived from it, and the pixels that have gone into a point.
class FusionViewData {
public:
    /// `source` has a reduced photograph, and outlives this.
    explicit FusionViewData(const SceneView& source);

    /// False for a view without a depth map.
    bool load();
    /// Frees the images. The consumed pixels stay consumed.
    void unload();

    /// The camera, in the scene's frame, and the depth map.
    const stereo::SrcView& view() const { return *m_view; }
    const SurfaceSample& sample(int x, int y) const { return m_samples(y, x); }

    /// These two are safe from any thread.
    bool isConsumed(int x, int y) const {
        return m_consumed[indexOf(x, y) / kWordBits].load(std::memory_order_relaxed) >> indexOf(x, y) % kWordBits & 1;
    }
    void consume(int x, int y) {
        m_consumed[indexOf(x, y) / kWordBits].fetch_or(1u << indexOf(x, y) % kWordBits, std::memory_order_relaxed);
    }

private:
    static constexpr std::size_t kWordBits = 32;

    std::size_t indexOf(int x, int y) const { return std::size_t(y) * m_view->width + x; }

    const SceneView& m_source;
    std::shared_ptr<stereo::SrcView> m_view;
    stereo::Image<SurfaceSample> m_samples;
    std::vector<std::atomic<std::uint32_t>> m_consumed;
};

/// Loads views on demand, and frees the idle ones that were used longest ago once more than `capacity` are loaded.
/// Safe from any thread; a view that is being loaded holds up only those who want the same one.
class FusionViewCache {
public:
    static constexpr std::size_t kDefaultCapacity = 200;

    /// `scene` outlives the cache.
    explicit FusionViewCache(const Scene& scene, std::size_t capacity = kDefaultCapacity);

    /// The view stays loaded while the pointer or a copy of it lives, which must not be longer than the cache.
    /// Null for a view without a depth map.
    std::shared_ptr<FusionViewData> acquire(int id);

    std::set<int> loadedViews() const;

private:
    struct Record {
        explicit Record(const SceneView& view) : data(view) {}

        FusionViewData data;
        std::mutex loading;
        int uses = 0;
    };

    /// These need the lock.
    void evict();
    void touch(int id);

    const std::size_t m_capacity;
    std::map<int, Record> m_records;
    mutable std::mutex m_mutex;
    /// The loaded views, the least recently used first.
    std::list<int> m_recency;
};

} // namespace dense

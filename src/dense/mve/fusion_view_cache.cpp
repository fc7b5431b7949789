/*
 * Keeps depth maps and their surface samples in memory for the fusion, loading a view when it is
 * acquired and unloading idle ones when room is needed. The records exist for the cache's whole
 * life; only their images come and go, so consumed pixels outlast an eviction.
 */
#include "dense/mve/fusion_view_cache.h"

namespace dense {

// One bit per pixel, in 32-bit words: 100 x 50 pixels are 5000 bits, and 5000 / 32 + 1 gives 157
// words.
FusionViewData::FusionViewData(const SceneView& source)
    : m_source(source),
      m_view(stereo::makeSrcView(*source.reduced())),
      m_consumed(indexOf(0, m_view->height) / kWordBits + 1) {}

bool FusionViewData::load() {
    m_view->depth = m_source.loadDepthMap();
    if (m_view->depth.empty())
        return false;
    m_samples = sampleSurface(*m_view);
    return true;
}

void FusionViewData::unload() {
    m_view->depth = {};
    m_samples = {};
}

FusionViewCache::FusionViewCache(const Scene& scene, std::size_t capacity) : m_capacity(capacity) {
    for (const auto& [id, view] : scene.views)
        if (view.reduced())
            m_records.try_emplace(id, view);
}

std::shared_ptr<FusionViewData> FusionViewCache::acquire(int id) {
    const auto found = m_records.find(id);
    if (found == m_records.end())
        return nullptr;
    Record& record = found->second;

    // Taken before `m_mutex`, which is released during the load. A second caller for this view
    // waits here, then finds it in `m_recency`.
    const std::lock_guard loading(record.loading);
    std::unique_lock lock(m_mutex);
    if (std::ranges::count(m_recency, id) == 0) {
        evict();
        lock.unlock();
        if (!record.data.load())
            return nullptr;
        lock.lock();
    }
    touch(id);
    lock.unlock();
    return {&record.data, [this, &record](FusionViewData*) {
                const std::lock_guard releasing(m_mutex);
                --record.uses;
            }};
}

std::set<int> FusionViewCache::loadedViews() const {
    const std::lock_guard lock(m_mutex);
    return {m_recency.begin(), m_recency.end()};
}

void FusionViewCache::evict() {
    // Views in use are passed over, so more than `m_capacity` may remain.
    for (auto id = m_recency.begin(); id != m_recency.end() && m_recency.size() > m_capacity;) {
        if (Record& record = m_records.at(*id); record.uses == 0) {
            record.data.unload();
            id = m_recency.erase(id);
        } else {
            ++id;
        }
    }
}

void FusionViewCache::touch(int id) {
    m_recency.remove(id);
    m_recency.push_back(id);
    ++m_records.at(id).uses;
}

} // namespace dense

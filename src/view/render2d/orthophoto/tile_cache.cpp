/*
 * Answers paint requests with decoded pixmaps and has missing ones decoded in the background.
 * `pixmapFor` looks a tile up and queues a miss; workers take requests from the shared queue,
 * decode without holding the lock and post the result to the GUI thread, where `deliver` stores it
 * and evicts the least recently used tiles. The queue is guarded by its mutex, while the entries,
 * the usage list and the byte counts are touched on the GUI thread alone and need no lock.
 */
#include "view/render2d/orthophoto/tile_cache.h"

#include "view/widgets/jobs/background.h"

#include <QThread>

namespace {

/// A request is kept while one of this many recent frames asked for it.
constexpr quint64 kFramesKept = 2;

} // namespace

TileCache::TileCache(qint64 budgetBytes, QObject* parent)
    : QObject(parent), m_budget(budgetBytes), m_maxWorkers(std::max(1, QThread::idealThreadCount() - 1)) {
    m_queue->owner = this;
}

// `work` reads `owner` under the same mutex, so it either posts before this point or finds null.
// With the requests gone, a worker ends after the tile it is decoding.
TileCache::~TileCache() {
    const std::scoped_lock lock(m_queue->mutex);
    m_queue->owner = nullptr;
    m_queue->requests.clear();
    m_queue->pending.clear();
}

void TileCache::setBudget(qint64 bytes) {
    m_budget = bytes;
    evict();
}

int TileCache::pendingCount() const {
    const std::scoped_lock lock(m_queue->mutex);
    return int(m_queue->pending.size());
}

void TileCache::clear() {
    {
        const std::scoped_lock lock(m_queue->mutex);
        // Requests carry the generation in which they were queued, so `deliver` can tell a decode
        // begun before this call from a later one for the same key.
        ++m_queue->generation;
        m_queue->requests.clear();
        m_queue->pending.clear();
    }
    m_entries.clear();
    m_recent.clear();
    m_failed.clear();
    m_bytes = 0;
}

std::optional<TileCache::Hit> TileCache::pixmapFor(const TileSource& tile, int level) {
    const void* identity = tile.identity();
    if (!identity)
        return std::nullopt;
    if (const auto found = m_entries.find({identity, level}); found != m_entries.end()) {
        touch(found->second);
        return Hit{found->second.pixmap, level};
    }
    // A failure is recorded for the tile as a whole, so no other level of it is requested either;
    // levels already decoded are still found below.
    if (!m_failed.contains(identity))
        request({identity, level}, tile);
    const int coarsest = tile.coarsestLevel();
    // For level 2 of a tile whose coarsest is 4, the order is 3, 1, 4, 0. A substitute is not
    // marked as recently used.
    for (int step = 1; step <= coarsest; ++step)
        for (const int candidate : {level + step, level - step})
            if (candidate >= 0 && candidate <= coarsest)
                if (const auto found = m_entries.find({identity, candidate}); found != m_entries.end())
                    return Hit{found->second.pixmap, candidate};
    return std::nullopt;
}

void TileCache::request(const Key& key, const TileSource& source) {
    {
        Queue& queue = *m_queue;
        const std::scoped_lock lock(queue.mutex);
        const quint64 frame = queue.frame.load();
        // A key already pending only has its frame renewed, so one key is never queued twice.
        const auto [pending, added] = queue.pending.try_emplace(key, frame);
        pending->second = frame;
        if (added)
            queue.requests.push_back({key, source, frame, queue.generation});
    }
    startWorkers();
}

void TileCache::startWorkers() {
    const std::scoped_lock lock(m_queue->mutex);
    // Workers that are still decoding count too: with 3 requests queued and 1 worker running, at
    // most 2 more start.
    while (m_queue->runningWorkers < m_maxWorkers && m_queue->runningWorkers < int(m_queue->requests.size())) {
        ++m_queue->runningWorkers;
        runInBackground([queue = m_queue] { work(queue); });
    }
}

std::optional<TileCache::Request> TileCache::nextRequest(Queue& queue) {
    const std::scoped_lock lock(queue.mutex);
    while (!queue.requests.empty()) {
        Request request = std::move(queue.requests.back());
        queue.requests.pop_back();
        const auto pending = queue.pending.find(request.key);
        if (pending == queue.pending.end())
            continue;
        // A request last repeated in frame 5 is still decoded in frame 7 and dropped in frame 8.
        // Removing it from `pending` lets a later frame queue it anew.
        if (pending->second + kFramesKept < queue.frame.load()) {
            queue.pending.erase(pending);
            continue;
        }
        return request;
    }
    return std::nullopt;
}

void TileCache::work(const std::shared_ptr<Queue>& queue) {
    while (const std::optional<Request> request = nextRequest(*queue)) {
        QImage image;
        QString error;
        try {
            image = request->source.decode(request->key.second);
        } catch (const std::exception& failure) {
            error = QString::fromLocal8Bit(failure.what());
        }
        // Under the lock, the cache cannot go before the delivery is posted; a delivery that it has not taken when it
        // goes is dropped with its other events.
        const std::scoped_lock lock(queue->mutex);
        if (TileCache* cache = queue->owner)
            QMetaObject::invokeMethod(
                cache,
                [cache, request = *request, image = std::move(image), error]() mutable {
                    cache->deliver(request, std::move(image), error);
                },
                Qt::QueuedConnection);
    }
    const std::scoped_lock lock(queue->mutex);
    --queue->runningWorkers;
}

void TileCache::deliver(const Request& request, QImage image, const QString& error) {
    {
        const std::scoped_lock lock(m_queue->mutex);
        if (request.generation != m_queue->generation)
            return;
        // The key stays pending throughout the decoding, which keeps repaints from requesting it
        // again before the result is here.
        m_queue->pending.erase(request.key);
    }
    if (!error.isEmpty()) {
        m_failed.insert(request.key.first);
        Q_EMIT tileFailed(request.key.first, error);
        return;
    }
    const qint64 bytes = image.sizeInBytes();
    // `m_recent` and `m_entries` hold the same keys, each once, and the entry keeps its list
    // position for `touch`.
    m_recent.push_front(request.key);
    Entry& entry = m_entries[request.key];
    entry = {QPixmap::fromImage(std::move(image)), request.source, bytes, m_recent.begin()};
    m_bytes += bytes;
    evict();
    // Measured after eviction, so the brief excess while a tile is being added does not count.
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    Q_EMIT tileDecoded(request.key.first);
}

void TileCache::touch(Entry& entry) {
    // Splicing moves the list node itself, so the iterator stored in the entry stays valid.
    m_recent.splice(m_recent.begin(), m_recent, entry.recent);
}

void TileCache::evict() {
    // With a budget of 100, tiles of 60 and 30 and a new one of 50, the oldest goes and 80 remain.
    // The newest tile stays even if it exceeds the budget alone; otherwise each repaint would
    // request it again.
    while (m_bytes > m_budget && m_recent.size() > 1) {
        const auto found = m_entries.find(m_recent.back());
        m_bytes -= found->second.bytes;
        m_entries.erase(found);
        m_recent.pop_back();
    }
}

#include "view/render2d/orthophoto/tile_cache.h"

#include "view/widgets/jobs/background.h"

#include <QThread>

namespace {

/// A request is kept while one of this many recent frames asked for it.
constexpr quint64 kFramesKept = 2;

} // namespace

TileCache::TileCache(qint64 budgetBytes, QObject* parent)
    : QObject(parent), m_budget(budgetBytes), m_maxWorkers(std::max(1, QThread::idealThreadCount() - 1)) {}

TileCache::~TileCache() {
    std::unique_lock lock(m_mutex);
    m_queue.clear();
    m_workersDone.wait(lock, [this] { return m_runningWorkers == 0; });
}

void TileCache::setBudget(qint64 bytes) {
    m_budget = bytes;
    evict();
}

int TileCache::pendingCount() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_pending.size());
}

void TileCache::clear() {
    {
        const std::scoped_lock lock(m_mutex);
        ++m_generation;
        m_queue.clear();
        m_pending.clear();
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
    if (!m_failed.contains(identity))
        request({identity, level}, tile);
    const int coarsest = tile.coarsestLevel();
    for (int step = 1; step <= coarsest; ++step)
        for (const int candidate : {level + step, level - step})
            if (candidate >= 0 && candidate <= coarsest)
                if (const auto found = m_entries.find({identity, candidate}); found != m_entries.end())
                    return Hit{found->second.pixmap, candidate};
    return std::nullopt;
}

void TileCache::request(const Key& key, const TileSource& source) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto [pending, added] = m_pending.try_emplace(key, m_frame.load());
        pending->second = m_frame.load();
        if (added)
            m_queue.push_back({key, source, m_frame.load(), m_generation});
    }
    startWorkers();
}

void TileCache::startWorkers() {
    const std::scoped_lock lock(m_mutex);
    while (m_runningWorkers < m_maxWorkers && m_runningWorkers < int(m_queue.size())) {
        ++m_runningWorkers;
        runInBackground([this] { work(); });
    }
}

std::optional<TileCache::Request> TileCache::nextRequest() {
    const std::scoped_lock lock(m_mutex);
    while (!m_queue.empty()) {
        Request request = std::move(m_queue.back());
        m_queue.pop_back();
        const auto pending = m_pending.find(request.key);
        if (pending == m_pending.end())
            continue;
        if (pending->second + kFramesKept < m_frame.load()) {
            m_pending.erase(pending);
            continue;
        }
        return request;
    }
    return std::nullopt;
}

void TileCache::work() {
    while (const std::optional<Request> request = nextRequest()) {
        QImage image;
        QString error;
        try {
            image = request->source.decode(request->key.second);
        } catch (const std::exception& failure) {
            error = QString::fromLocal8Bit(failure.what());
        }
        QMetaObject::invokeMethod(
            this,
            [this, request = *request, image = std::move(image), error]() mutable {
                deliver(request, std::move(image), error);
            },
            Qt::QueuedConnection);
    }
    const std::scoped_lock lock(m_mutex);
    --m_runningWorkers;
    m_workersDone.notify_all();
}

void TileCache::deliver(const Request& request, QImage image, const QString& error) {
    {
        const std::scoped_lock lock(m_mutex);
        if (request.generation != m_generation)
            return;
        m_pending.erase(request.key);
    }
    if (!error.isEmpty()) {
        m_failed.insert(request.key.first);
        Q_EMIT tileFailed(request.key.first, error);
        return;
    }
    const qint64 bytes = image.sizeInBytes();
    m_recent.push_front(request.key);
    Entry& entry = m_entries[request.key];
    entry = {QPixmap::fromImage(std::move(image)), request.source, bytes, m_recent.begin()};
    m_bytes += bytes;
    evict();
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    Q_EMIT tileDecoded(request.key.first);
}

void TileCache::touch(Entry& entry) {
    m_recent.splice(m_recent.begin(), m_recent, entry.recent);
}

void TileCache::evict() {
    while (m_bytes > m_budget && m_recent.size() > 1) {
        const auto found = m_entries.find(m_recent.back());
        m_bytes -= found->second.bytes;
        m_entries.erase(found);
        m_recent.pop_back();
    }
}

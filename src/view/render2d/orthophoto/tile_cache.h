/// Decoded orthophoto tiles at the sizes at which they are shown, kept within a memory budget.
///
/// Lives on the GUI thread. Tiles are decoded on Qt's global thread pool, newest requests first; a request that no
/// frame has asked for again by the time a worker reaches it is dropped, so a fast pan decodes little that is no longer
/// in view. Finished tiles come back through the event loop and are turned into pixmaps there.
#pragma once

#include "view/render2d/orthophoto/tile_source.h"

#include <QObject>
#include <QPixmap>

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

class TileCache : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultBudget = qint64(512) << 20;

    explicit TileCache(qint64 budgetBytes = kDefaultBudget, QObject* parent = nullptr);
    /// Drops the requests and returns at once: the decodes under way end on their own, and their results are dropped.
    ~TileCache() override;

    struct Hit {
        QPixmap pixmap;
        int level = 0;
    };

    /// The tile at `level` when it is at hand; else it is requested, and the nearest level that is at hand comes
    /// back, coarser ones first, or nothing.
    std::optional<Hit> pixmapFor(const TileSource& tile, int level);
    /// Counts the frames: requests that the last two frames did not repeat are dropped.
    void beginFrame() { ++m_queue->frame; }

    qint64 budget() const { return m_budget; }
    void setBudget(qint64 bytes);
    qint64 bytesHeld() const { return m_bytes; }
    qint64 peakBytesHeld() const { return m_peakBytes; }
    /// Requested and not yet delivered.
    int pendingCount() const;
    /// Drops every decoded tile and every request; deliveries under way are ignored when they come.
    void clear();

Q_SIGNALS:
    /// A tile came; the items that show it repaint.
    void tileDecoded(const void* identity);
    /// A tile could not be decoded; it is not asked for again until `clear`.
    void tileFailed(const void* identity, const QString& error);

private:
    using Key = std::pair<const void*, int>;

    struct Entry {
        QPixmap pixmap;
        TileSource source; ///< Keeps the identity from being reused while the entry lives.
        qint64 bytes = 0;
        std::list<Key>::iterator recent;
    };

    struct Request {
        Key key;
        TileSource source;
        quint64 frame = 0;
        quint64 generation = 0;
    };

    /// What the workers share with the GUI thread. It outlives the cache while a worker holds it.
    struct Queue {
        std::mutex mutex;
        std::deque<Request> requests;
        std::map<Key, quint64> pending; ///< The frame that last asked for each request.
        std::atomic<quint64> frame{0};
        quint64 generation = 0;
        int runningWorkers = 0;
        TileCache* owner = nullptr; ///< Null once the cache is being destroyed.
    };

    void request(const Key& key, const TileSource& source);
    void startWorkers();
    static void work(const std::shared_ptr<Queue>& queue);
    static std::optional<Request> nextRequest(Queue& queue);
    void deliver(const Request& request, QImage image, const QString& error);
    void touch(Entry& entry);
    void evict();

    qint64 m_budget;
    qint64 m_bytes = 0;
    qint64 m_peakBytes = 0;
    std::map<Key, Entry> m_entries;
    std::list<Key> m_recent; ///< Most recently used first.
    std::set<const void*> m_failed;
    int m_maxWorkers;
    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
};

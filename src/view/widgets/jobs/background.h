/// Work of the window's own that runs beside the GUI thread, on Qt's global pool, without a progress dialog: decoding
/// pictures and tiles, building search structures, saving a capture. A command that the user waits for is a job of
/// `WindowHost::run` instead.
///
/// Background work must not touch widgets, must not wait for the pool, and must not throw.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

/// Runs `work` on a thread of Qt's global pool and returns at once.
void runInBackground(std::function<void()> work);

/// Gives the memory that the allocator keeps free back to the system (`releaseFreedMemory`) a second from now, once
/// the window has let go of what a result or an edit replaced and has drawn what follows. The calls of that second
/// make one. GUI thread only.
void releaseFreedMemorySoon();

/// Runs `work` in the background and hands its value to `take` on the GUI thread, unless a later `start` or a `drop`
/// came meanwhile, or this has gone: only the latest result is kept. Make it a member of the object that `take`
/// works on, so that a result never reaches an object that has gone. Call it on the GUI thread.
///
///     m_picture.start([path] { return readPicture(path); }, [this](QImage image) { show(image); });
template <class T>
class LatestResult {
public:
    LatestResult() = default;
    LatestResult(const LatestResult&) = delete;
    LatestResult& operator=(const LatestResult&) = delete;
    ~LatestResult() { drop(); }

    template <class Work, class Take>
    void start(Work work, Take take) {
        const std::uint64_t ticket = ++m_tickets->latest;
        runInBackground([tickets = m_tickets, ticket, work = std::move(work), take = std::move(take)]() mutable {
            T value = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [tickets, ticket, take = std::move(take), value = std::move(value)]() mutable {
                    if (tickets->latest == ticket)
                        take(std::move(value));
                },
                Qt::QueuedConnection);
        });
    }

    /// Forgets the result of the work that runs now.
    void drop() { ++m_tickets->latest; }

private:
    /// The number of the latest request; read and written on the GUI thread only.
    struct Tickets {
        std::uint64_t latest = 0;
    };
    std::shared_ptr<Tickets> m_tickets = std::make_shared<Tickets>();
};

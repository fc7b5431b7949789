#include "view/widgets/jobs/later_turn.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <deque>

namespace {

/// The time that the calling thread has run, in milliseconds; waiting for events takes none of it.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

/// The steps that wait, first the oldest. One runs per pass of the timers; the next one's timer is started from an
/// event posted after it, so that the event loop polls for the window's events and runs the timers that are due before
/// it: a timer started in the pass of another may come due in that same pass.
///
/// A turn starts as the event loop is about to wait for events, or to handle those that came. Where the thread has run
/// for longer than `kBusyTurnMilliseconds` since (a paint, the showing of widgets, a timer of its own), the step waits
/// for the next turn in the same way, but for no more than `kBusyTurnsPassed` turns.
class LaterTurns : public QObject {
public:
    explicit LaterTurns(QObject* parent) : QObject(parent), m_turnStarted(threadMilliseconds()) {
        // The event loop says one or the other as it starts a turn: whether it may wait for events or not.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { startTurn(); });
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { startTurn(); });
        }
    }

    static LaterTurns* instance() {
        static QPointer<LaterTurns> turns;
        if (!turns)
            turns = new LaterTurns(QCoreApplication::instance());
        return turns;
    }

    void add(LaterTurn& turn) {
        m_waiting.push_back(&turn);
        turn.m_waiting = true;
        if (!m_due)
            runSoon();
    }

    void remove(LaterTurn& turn) {
        turn.m_waiting = false;
        m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), &turn), m_waiting.end());
    }

    ~LaterTurns() override {
        for (LaterTurn* turn : m_waiting)
            turn->m_waiting = false;
    }

private:
    void runSoon() {
        m_due = true;
        QTimer::singleShot(0, this, [this] { runOne(); });
    }

    void runInNextTurn() {
        QMetaObject::invokeMethod(
            this, [this] { runSoon(); }, Qt::QueuedConnection);
    }

    void startTurn() { m_turnStarted = threadMilliseconds(); }

    bool turnIsBusy() const { return threadMilliseconds() - m_turnStarted > LaterTurn::kBusyTurnMilliseconds; }

    void runOne() {
        if (m_waiting.empty()) {
            m_due = false;
            return;
        }
        if (m_busyTurnsPassed < LaterTurn::kBusyTurnsPassed && turnIsBusy()) {
            ++m_busyTurnsPassed;
            runInNextTurn();
            return;
        }
        m_busyTurnsPassed = 0;
        LaterTurn* turn = m_waiting.front();
        m_waiting.pop_front();
        turn->m_waiting = false;
        turn->m_step();
        if (m_waiting.empty()) {
            m_due = false;
            return;
        }
        runInNextTurn();
    }

    std::deque<LaterTurn*> m_waiting;
    /// A timer or an event that runs the next step is on its way.
    bool m_due = false;
    /// The thread's time as the turn started.
    double m_turnStarted;
    /// The busy turns that the next step has let pass.
    int m_busyTurnsPassed = 0;
};

LaterTurn::LaterTurn(std::function<void()> step) : m_step(std::move(step)) {}

LaterTurn::~LaterTurn() {
    stop();
}

void LaterTurn::start() {
    if (!m_waiting)
        LaterTurns::instance()->add(*this);
}

void LaterTurn::stop() {
    if (m_waiting)
        LaterTurns::instance()->remove(*this);
}

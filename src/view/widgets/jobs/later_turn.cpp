#include "view/widgets/jobs/later_turn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>

/// The steps that wait, first the oldest. One runs per pass of the timers; the next one's timer is started from an
/// event posted after it, so that the event loop polls for the window's events and runs the timers that are due before
/// it: a timer started in the pass of another may come due in that same pass.
class LaterTurns : public QObject {
public:
    explicit LaterTurns(QObject* parent) : QObject(parent) {}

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

    void runOne() {
        if (m_waiting.empty()) {
            m_due = false;
            return;
        }
        LaterTurn* turn = m_waiting.front();
        m_waiting.pop_front();
        turn->m_waiting = false;
        turn->m_step();
        if (m_waiting.empty()) {
            m_due = false;
            return;
        }
        QMetaObject::invokeMethod(
            this, [this] { runSoon(); }, Qt::QueuedConnection);
    }

    std::deque<LaterTurn*> m_waiting;
    /// A timer or an event that runs the next step is on its way.
    bool m_due = false;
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

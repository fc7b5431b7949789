/*
 * Hands work to Qt's global pool, and delays the release of freed memory with one timer that each
 * call restarts.
 */
#include "view/widgets/jobs/background.h"

#include "core/platform/system.h"

#include <QPointer>
#include <QThreadPool>
#include <QTimer>

void runInBackground(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

void releaseFreedMemorySoon() {
    constexpr int kDelayMs = 1000;
    // Turns null when the application deletes the timer, so a deleted one is never started.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { releaseFreedMemory(); });
    }
    timer->start();
}

/*
 * Drives an animator with a growing progress from one of two clocks, both of which end in
 * QvAnimation::advanceTo. The timer variant takes its time from a QAbstractAnimation. The frame
 * variant counts frames and queues a call to itself after each one, so that the event loop runs in
 * between and slow drawing stretches the animation instead of skipping frames.
 */
#include "view/camera/animation.h"

#include <QAbstractAnimation>

void QvAnimation::SequentialAnimator::append(std::shared_ptr<Animator> animator, float weight) {
    m_entries.push_back({std::move(animator), weight});
    m_total += weight;
}

// Updates one animator per call. With weights 1 and 3 and a progress of 0.4, the first share of
// 0.25 is used up and the second animator gets 0.15 / 0.75 = 0.2.
void QvAnimation::SequentialAnimator::update(float progress) {
    Animator* current = nullptr;
    double within = 0;
    double remaining = progress;
    for (const Entry& entry : m_entries) {
        const double share = m_total > 0 ? entry.weight / m_total : 1.0 / m_entries.size();
        if (share <= 0)
            continue;
        current = entry.animator.get();
        within = std::min(remaining / share, 1.0);
        if (share >= remaining)
            break;
        remaining -= share;
    }
    if (current)
        current->update(static_cast<float>(within));
}

void QvAnimation::advanceTo(float progress) {
    if (m_animator)
        m_animator->update(progress);
    Q_EMIT updated(progress);
}

class QvTimerAnimation::Driver final : public QAbstractAnimation {
public:
    Driver(QvTimerAnimation& animation, int milliseconds) : m_animation(animation), m_duration(milliseconds) {}

    int duration() const override { return m_duration; }

private:
    void updateCurrentTime(int time) override { m_animation.advanceTo(m_duration > 0 ? float(time) / m_duration : 1); }

    QvTimerAnimation& m_animation;
    int m_duration;
};

QvTimerAnimation::QvTimerAnimation(int milliseconds, bool loop)
    : m_driver(std::make_unique<Driver>(*this, milliseconds)) {
    // Qt reports an endless animation as finished whenever it is stopped.
    if (loop)
        m_driver->setLoopCount(-1);
    else
        connect(m_driver.get(), &QAbstractAnimation::finished, this, &QvAnimation::finished);
}

// Defined here because the unique_ptr needs the complete QAbstractAnimation to delete it.
QvTimerAnimation::~QvTimerAnimation() = default;

void QvTimerAnimation::start() {
    m_driver->start();
}

void QvTimerAnimation::stop() {
    m_driver->stop();
}

void QvTimerAnimation::pause() {
    m_driver->pause();
}

void QvTimerAnimation::resume() {
    m_driver->resume();
}

// 2000 ms at 25 fps give 50 frames of 0.02 each, so the last step is at 0.98. The product is taken
// in 64 bits, since it can exceed an int.
QvFrameAnimation::QvFrameAnimation(int milliseconds, int fps)
    : m_progressPerFrame(1000.0 / fps / milliseconds), m_frameCount(qint64{milliseconds} * fps / 1000) {}

// A queued call would be dropped with the object, so the closing step is made directly, while
// receivers are still connected.
QvFrameAnimation::~QvFrameAnimation() {
    stop();
    updateDriver();
}

void QvFrameAnimation::start() {
    if (m_frame != kIdle)
        return;
    m_frame = 0;
    queueStep();
}

void QvFrameAnimation::stop() {
    if (m_frame != kIdle)
        m_frame = m_frameCount;
}

void QvFrameAnimation::pause() {
    if (m_frame != kIdle)
        m_paused = true;
}

void QvFrameAnimation::resume() {
    if (std::exchange(m_paused, false))
        queueStep();
}

// The flag keeps a single chain of steps: a pause and resume before the queued step has run would
// otherwise start a second one.
void QvFrameAnimation::queueStep() {
    if (!std::exchange(m_stepQueued, true))
        QMetaObject::invokeMethod(this, &QvFrameAnimation::updateDriver, Qt::QueuedConnection);
}

void QvFrameAnimation::updateDriver() {
    m_stepQueued = false;
    if (m_paused || m_frame == kIdle)
        return;
    if (m_frame >= m_frameCount) {
        // Idle before the signal, so that a receiver can start the animation again.
        m_frame = kIdle;
        Q_EMIT finished();
        return;
    }
    // The counter advances before the animator and the receivers run, so a stop made by one of
    // them is not overwritten.
    advanceTo(static_cast<float>(m_frame++ * m_progressPerFrame));
    queueStep();
}

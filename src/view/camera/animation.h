/// Animations: an animator puts the scene into the state for a progress from 0 to 1, and a clock drives it.
/// All of it runs on the GUI thread.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QAbstractAnimation;

class QvAnimation : public QObject {
    Q_OBJECT

public:
    class Animator {
    public:
        virtual ~Animator() = default;
        virtual void update(float progress) = 0;
    };

    /// Runs its animators one after the other, each for its weight's share. With all weights zero they share equally.
    class SequentialAnimator final : public Animator {
    public:
        void append(std::shared_ptr<Animator> animator, float weight);
        void update(float progress) override;

    private:
        struct Entry {
            std::shared_ptr<Animator> animator;
            float weight;
        };

        std::vector<Entry> m_entries;
        double m_total = 0;
    };

    /// Before `start`.
    void setAnimator(std::shared_ptr<Animator> animator) { m_animator = std::move(animator); }

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;

Q_SIGNALS:
    /// After the animator has run.
    void updated(float progress);
    void finished();

protected:
    void advanceTo(float progress);

private:
    std::shared_ptr<Animator> m_animator;
};

/// Follows the wall clock. `finished` comes only when the end is reached, and so never in a loop.
class QvTimerAnimation final : public QvAnimation {
public:
    QvTimerAnimation(int milliseconds, bool loop);
    ~QvTimerAnimation() override;

    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;

private:
    class Driver;

    std::unique_ptr<QAbstractAnimation> m_driver;
};

/// Makes one step for each video frame and each turn of the event loop, however long that takes. The last step stays
/// below 1. `finished` also follows a `stop`, and the destruction of a running animation.
class QvFrameAnimation final : public QvAnimation {
public:
    QvFrameAnimation(int milliseconds, int fps);
    ~QvFrameAnimation() override;

    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;

private:
    static constexpr qint64 kIdle = -1;

    void queueStep();
    void updateDriver();

    double m_progressPerFrame;
    qint64 m_frameCount;
    qint64 m_frame = kIdle;
    bool m_paused = false;
    bool m_stepQueued = false;
};

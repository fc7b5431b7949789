#pragma once

#include "core/progress/approximator.h"

/// A job's line to the user: the root of its progress tree, and signals that it may emit from any thread.
/// What is reported in the tree comes out as `progressChange`, `streamOut` and `streamErr` on the stream's thread.
class MorOutStream : public QObject {
    Q_OBJECT

public:
    explicit MorOutStream(QObject* parent = nullptr);
    ~MorOutStream() override;

    Approximator::Proxy& proxy() { return m_root; }
    Approximator::Keys& keys() { return m_root.keys(); }

    /// How most jobs begin: sets the title, switches to a percentage, and returns the root proxy.
    Approximator::Proxy& begin(const QString& title);

    void pause() { keys().halter().pause(); }
    void resume() { keys().halter().resume(); }
    void stop() { keys().halter().stop(); }

Q_SIGNALS:
    void streamTitle(QString title);
    void streamOut(QString out);
    void streamErr(QString err);
    void progressEnable(bool enable);
    void progressChange(double progress, std::chrono::milliseconds elapsed, std::chrono::milliseconds est_remain);
    void restForeseeableChange(bool foreseeable);
    /// See `Approximator::Base::barRemapped`; in order with the reports.
    void barRemap(double shown, double work);
    /// See `Approximator::Base::stageSpanChanged`; in order with the messages and the reports.
    void stageSpan(double begin, double end);

private:
    Approximator::Root m_root;
};

/*
 * Relays what a job's progress tree reports to signals on the stream's own thread, through queued
 * connections set up once in the constructor.
 */
#include "view/widgets/jobs/out_stream.h"

MorOutStream::MorOutStream(QObject* parent) : QObject(parent) {
    // A queued connection stores copies of its arguments until delivery, so the durations in
    // `progressChange` need a registered metatype.
    qRegisterMetaType<std::chrono::milliseconds>("std::chrono::milliseconds");
    const auto relayStatus = [this](bool isError, const QString& text) {
        if (isError)
            Q_EMIT streamErr(text);
        else
            Q_EMIT streamOut(text);
    };
    // Queued even for reports from the stream's own thread: the reporter does not wait for the
    // slots, and reports of different kinds keep their order.
    connect(&m_root, &Approximator::Base::progressChanged, this, &MorOutStream::progressChange, Qt::QueuedConnection);
    connect(&m_root, &Approximator::Base::statusChanged, this, relayStatus, Qt::QueuedConnection);
    connect(&keys(), &Approximator::Keys::restForeseeableChanged, this, &MorOutStream::restForeseeableChange,
            Qt::QueuedConnection);
    connect(&m_root, &Approximator::Base::barRemapped, this, &MorOutStream::barRemap, Qt::QueuedConnection);
    connect(&m_root, &Approximator::Base::stageSpanChanged, this, &MorOutStream::stageSpan, Qt::QueuedConnection);
}

MorOutStream::~MorOutStream() {
    // A stepper that the root still holds would wait in its destructor for the pause to end.
    stop();
}

// Both signals are emitted on the calling thread, not queued through the root.
Approximator::Proxy& MorOutStream::begin(const QString& title) {
    Q_EMIT streamTitle(title);
    Q_EMIT progressEnable(true);
    return m_root;
}

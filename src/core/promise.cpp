/*
 * Producer calls only mark the promise settled and post a queued call; the signals go out when
 * that call runs in the promise's event loop, where the constructor's connections carry either
 * outcome on to `finished` and deletion.
 */
#include "core/promise.h"

#include <utility>

Promise::Promise() {
    const auto errorWithData = qOverload<QString, QVariant>(&Promise::error);
    connect(this, &Promise::completedData, this, &Promise::finished);
    // Connections run in the order made, so listeners to the text-only `error` hear it before
    // `finished`.
    connect(this, errorWithData, this, qOverload<QString>(&Promise::error));
    connect(this, errorWithData, this, &Promise::finished);
    connect(this, &Promise::finished, this, &QObject::deleteLater);
}

void Promise::resolve(const QVariant& data) {
    if (!std::exchange(m_settled, true))
        QMetaObject::invokeMethod(
            this, [this, data] { Q_EMIT completedData(data); }, Qt::QueuedConnection);
}

void Promise::reject(const QString& text, const QVariant& data) {
    if (!std::exchange(m_settled, true))
        QMetaObject::invokeMethod(
            this, [this, text, data] { Q_EMIT error(text, data); }, Qt::QueuedConnection);
}

void Promise::reportProgress(qint64 step, qint64 total) {
    if (!m_settled)
        QMetaObject::invokeMethod(
            this, [this, step, total] { Q_EMIT progress(step, total); }, Qt::QueuedConnection);
}

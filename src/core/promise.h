#pragma once

#include <QObject>
#include <QVariant>

/// The result of one asynchronous request. Make it with `new` and no parent: it ends with data or with an error, emits
/// `finished` once, and deletes itself. Its signals come from the event loop, so connecting after the request has
/// started loses nothing.
class Promise : public QObject {
    Q_OBJECT

public:
    Promise();

    /// For the producer. The first outcome counts; whatever follows it is ignored.
    void resolve(const QVariant& data);
    void reject(const QString& text, const QVariant& data = {});
    void reportProgress(qint64 step, qint64 total);

Q_SIGNALS:
    void completedData(QVariant data);
    void progress(qint64 step, qint64 total);
    void finished();
    /// Emitted by a consumer that has lost interest.
    void canceled();
    void error(QString err, QVariant err_data);
    void error(QString err);

private:
    bool m_settled = false;
};

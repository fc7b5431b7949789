/// The model object of an X-ray tool (the alignment cross, a layout or a section box) as its dialog and its items see
/// it: it announces every change, and ends by `confirmed` or `canceled`. GUI thread only.
#pragma once

#include <QObject>

class XrayToolModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public Q_SLOTS:
    void confirm() { Q_EMIT confirmed(); }
    void cancel() { Q_EMIT canceled(); }

Q_SIGNALS:
    void modelChanged();
    void confirmed();
    void canceled();
};

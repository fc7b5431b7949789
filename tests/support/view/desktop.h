/// Stands in for the desktop's file manager and browser.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace support {

/// While it lives, records what the program asks the desktop to open, in its place.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Desktop() override {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

} // namespace support

/// Stands in for the desktop's file manager and browser.
#pragma once

#include "view/widgets/dialogs/file_manager.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace support {

/// While it lives, records what the program asks the desktop and its file manager to open, in their place.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
        setFolderOpener([this](const QString& folder) { open(QUrl::fromLocalFile(folder)); });
    }
    ~Desktop() override {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        setFolderOpener({});
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

} // namespace support

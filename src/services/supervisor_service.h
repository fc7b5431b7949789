/// The client of the update service. Main thread only.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QUrl>

class Promise;

struct VersionUpdateResponse {
    QString name;
    QUrl url;
    /// HTML; null when there are none.
    QString releaseNotes;
    /// Of the file at `url`, in hexadecimal digits.
    QByteArray sha256;

    bool isEmpty() const { return name.isNull() || url.isEmpty(); }
};
Q_DECLARE_METATYPE(VersionUpdateResponse)

class SupervisorService : public QObject {
    Q_OBJECT

public:
    static SupervisorService* instance();
    /// The user's key, from the settings. Never log or show it.
    static QString accountKey();

    /// Delivers a `VersionUpdateResponse`, which is empty when nothing newer than this program is offered.
    /// Fails without making a request while no service address is set.
    Promise* checkForUpdate(const QString& accountKey);

    /// Delivers the path of a temporary file, which is then the caller's to remove. A file that is incomplete or does
    /// not have that checksum is an error, and is not kept.
    Promise* downloadFile(const QUrl& url, const QByteArray& sha256);

private:
    using QObject::QObject;
};

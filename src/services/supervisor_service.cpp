/*
 * Asks the service for an update and downloads files, handing every outcome to the caller through
 * a `Promise`. Failures known before a request starts give a promise that is already rejected;
 * later ones reject it when the reply finishes. A download is written and hashed as it arrives,
 * and its file name is delivered only if the SHA-256 sum matches.
 */
#include "services/supervisor_service.h"

#include "core/promise.h"
#include "services/service_settings.h"
#include "services/web_request.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVersionNumber>

namespace {

Promise* failedPromise(const QString& text) {
    auto* promise = new Promise;
    promise->reject(text);
    return promise;
}

/// A name that is no version number is left to the service's judgement.
bool isNewerThanProgram(const QString& name) {
    const QVersionNumber offered = QVersionNumber::fromString(name);
    // Normalizing drops trailing zeros, so a program at 2.1 is not offered 2.1.0, which would
    // otherwise compare as newer. A name such as "v2.1" does not begin with a number, parses as
    // null and passes.
    return offered.isNull() ||
           offered.normalized() > QVersionNumber::fromString(QCoreApplication::applicationVersion()).normalized();
}

VersionUpdateResponse offerIn(const QJsonObject& json) {
    const VersionUpdateResponse offer{.name = json["name"].toString(),
                                      .url = json["url"].toString(),
                                      .releaseNotes = json["notes"].toString(),
                                      .sha256 = json["sha256"].toString().toLatin1()};
    // An offer that is not newer becomes a response with default fields, the form in which callers
    // learn that there is no update.
    return isNewerThanProgram(offer.name) ? offer : VersionUpdateResponse();
}

void deliverOffer(QNetworkReply& reply, Promise& promise) {
    if (const QString failure = failureOf(reply); !failure.isEmpty())
        return promise.reject(failure);
    const QByteArray body = reply.readAll();
    const QJsonDocument json = QJsonDocument::fromJson(body);
    // An empty body is a valid answer and resolves to an offer with empty texts. Only a body that
    // is present but no JSON object is an error.
    if (!body.isEmpty() && !json.isObject())
        return promise.reject(SupervisorService::tr("error_bad_reply"));
    promise.resolve(QVariant::fromValue(offerIn(json.object())));
}

/// It keeps the extension, by which the desktop chooses the program that opens the file.
QString temporaryNameFor(const QUrl& url) {
    // "tool-2.1.tar.gz" gives ".tar.gz" and "setup.exe" gives ".exe"; a name without a dot gives
    // nothing.
    const QString extension = QRegularExpression(R"((\.tar)?\.\w{1,16}$)").match(url.fileName()).captured();
    return QDir::temp().filePath(QCoreApplication::applicationName() + "-update-XXXXXX" + extension);
}

/// Streams a reply into a temporary file. It is the reply's child, and takes the file with it unless that was good.
class Download : public QObject {
public:
    Download(QNetworkReply* reply, const QByteArray& sha256, Promise* promise)
        : QObject(reply),
          m_reply(reply),
          m_promise(promise),
          m_sha256(sha256.toLower()),
          m_file(temporaryNameFor(reply->url())),
          m_intact(m_file.open()) {
        connect(reply, &QNetworkReply::readyRead, this, &Download::store);
        connect(reply, &QNetworkReply::downloadProgress, promise, &Promise::reportProgress);
        connect(reply, &QNetworkReply::finished, this, &Download::finish);
    }

private:
    // After one failed or short write `m_intact` stays false and nothing more is written, though
    // the reply is still drained.
    void store() {
        const QByteArray bytes = m_reply->readAll();
        m_hash.addData(bytes);
        m_intact = m_intact && m_file.write(bytes) == bytes.size();
    }

    QString failure() {
        if (const QString text = failureOf(*m_reply); !text.isEmpty())
            return text;
        // Fetches bytes that arrived after the last `readyRead`; without them the sum could be
        // wrong.
        store();
        // Writes are buffered, so a full disk may show only when flushing.
        if (!m_intact || !m_file.flush())
            return SupervisorService::tr("error_write");
        // `toHex` gives lower case, hence the lowered `m_sha256`. An empty expected sum matches
        // nothing, so such a download is rejected.
        return m_hash.result().toHex() == m_sha256 ? QString() : SupervisorService::tr("error_checksum");
    }

    void finish() {
        if (const QString text = failure(); !text.isEmpty()) {
            m_file.remove();
            return m_promise->reject(text);
        }
        // From here on the file outlives this object, and removing it is up to whoever receives
        // the name.
        m_file.setAutoRemove(false);
        m_file.close();
        m_promise->resolve(m_file.fileName());
    }

    QNetworkReply* m_reply;
    Promise* m_promise;
    QByteArray m_sha256;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QTemporaryFile m_file;
    // Must stay declared after `m_file`, since its initializer opens that file.
    bool m_intact;
};

} // namespace

SupervisorService* SupervisorService::instance() {
    // The application object becomes the parent and deletes the service, so it must exist before
    // the first call.
    static auto* const service = new SupervisorService(QCoreApplication::instance());
    return service;
}

QString SupervisorService::accountKey() {
    return ServiceSettings::kAccountKey.value();
}

Promise* SupervisorService::checkForUpdate(const QString& accountKey) {
    const QString encodedKey = QUrl::toPercentEncoding(accountKey);
    // Both values are filled in by one `arg` call, so percent signs in the encoded key are not
    // taken for placeholders.
    const QUrl url = serviceUrl(QString("updates/%1/%2").arg(QCoreApplication::applicationVersion(), encodedKey));
    if (url.isEmpty())
        return failedPromise(tr("error_no_service"));
    QNetworkReply* reply = getRequest(url);
    if (!reply)
        return failedPromise(tr("error_not_https"));
    auto* promise = new Promise;
    // With the promise as context, nothing is delivered once it has been deleted.
    connect(reply, &QNetworkReply::finished, promise, [reply, promise] { deliverOffer(*reply, *promise); });
    return promise;
}

Promise* SupervisorService::downloadFile(const QUrl& url, const QByteArray& sha256) {
    QNetworkReply* reply = getRequest(url);
    if (!reply)
        return failedPromise(tr("error_not_https"));
    auto* promise = new Promise;
    // Not leaked: the constructor makes it a child of the reply.
    new Download(reply, sha256, promise);
    return promise;
}

/*
 * Sends a file to the cloud service by blocking calls, each of which runs a local event loop until
 * its reply has finished. The steps feed one another: `login` stores the token,
 * `createSurveyUpload` returns an id, `addSurveyFile` trades that id for an address, and
 * `uploadFile` sends the bytes there. Answers pass through shared checks that turn a refusal, a
 * malformed body or a missing member into an exception naming the step. Only the transfer of
 * chunks retries; a failure in an earlier step ends the call at once.
 */
#include "services/cloud_upload.h"

#include "core/files/working_folder.h"
#include "services/web_request.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QUrlQuery>

#include <stdexcept>

namespace {

// 8,388,608 bytes. A chunk is held in memory whole, and is also the most that one failed request
// makes the client send again.
constexpr qint64 kChunkSize = 8 << 20;
const QByteArray kTusVersion = "1.0.0";
constexpr int kTransferTimeout = 30000; ///< Milliseconds without any transfer.

struct Answer {
    // Stays 0 when no HTTP response arrived, because the unset attribute converts to 0;
    // `isTransient` relies on this.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString failure; ///< Empty on success; never holds the address or a header.
    QByteArray body;
    // Already marked for deletion by `await`. Read headers through it before the next `await`,
    // whose event loop may delete it.
    QNetworkReply* reply = nullptr;
};

/// Waits for the reply on the calling thread; the answer keeps the reply until `release`.
Answer await(QNetworkReply* reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished does not emit `finished` again, so entering the loop then
    // would wait forever.
    if (!reply->isFinished())
        loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(), failureOf(*reply),
                  reply->readAll(), reply};
    reply->deleteLater();
    return answer;
}

// The steps of an upload, which its failures name.
constexpr const char* kLogin = QT_TRANSLATE_NOOP("CloudUpload", "step_login");
constexpr const char* kUser = QT_TRANSLATE_NOOP("CloudUpload", "step_user");
constexpr const char* kUpload = QT_TRANSLATE_NOOP("CloudUpload", "step_upload");
constexpr const char* kFiles = QT_TRANSLATE_NOOP("CloudUpload", "step_files");
constexpr const char* kSend = QT_TRANSLATE_NOOP("CloudUpload", "step_send");

QString text(const char* key) {
    return QCoreApplication::translate("CloudUpload", key);
}

/// A clause, without the full stop of the request's own sentence, as more may follow.
QString reasonOf(const Answer& answer) {
    if (answer.status == 401 || answer.status == 403)
        return text("not_authorised");
    // The request itself succeeded but the status was not the one the step needs, such as 200 in
    // answer to a chunk.
    if (answer.failure.isEmpty())
        return text("http_status").arg(answer.status);
    QString failure = answer.failure;
    // U+3002 is the full stop of Chinese and Japanese texts. The loop also removes several stops
    // in a row.
    while (failure.endsWith('.') || failure.endsWith(QChar(0x3002)))
        failure.chop(1);
    return failure;
}

/// In the user's language: the step and why it failed.
[[noreturn]] void fail(const char* step, const QString& reason) {
    throw std::runtime_error(text("step_failed").arg(text(step), reason).toStdString());
}

[[noreturn]] void fail(const char* step, const Answer& answer) {
    fail(step, reasonOf(answer));
}

/// Says how much of the file the service acknowledged, which is all that it holds.
[[noreturn]] void failUpload(const Answer& answer, qint64 acknowledged, qint64 size) {
    fail(kSend, text("acknowledged").arg(reasonOf(answer), QString::number(acknowledged), QString::number(size)));
}

// The status is checked before the body is parsed, so an error page is reported as its HTTP
// failure and not as bad JSON. An empty body or a top-level array is refused too.
QJsonObject jsonOf(const char* step, const Answer& answer) {
    if (answer.status < 200 || answer.status >= 300 || answer.error != QNetworkReply::NoError)
        fail(step, answer);
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isObject())
        fail(step, text("no_json"));
    return document.object();
}

// A missing member, an empty string and a value of another type all fail: an id sent as the number
// 17 is refused, not converted.
QString requiredText(const char* step, const QJsonObject& object, const char* member) {
    const QJsonValue value = object[member];
    if (!value.isString() || value.toString().isEmpty())
        fail(step, text("answer_lacks").arg(member));
    return value.toString();
}

// Failures worth another try: no response, a server error, 409 for an offset that differs from the
// server's, and 423 for an upload still locked by an earlier request. Others, such as 404, would
// only repeat.
bool isTransient(const Answer& answer) {
    return answer.status == 0 || answer.status >= 500 || answer.status == 409 || answer.status == 423;
}

} // namespace

CloudUploadClient::CloudUploadClient(const QUrl& baseAddress)
    : m_base(baseAddress), m_network(std::make_unique<QNetworkAccessManager>()) {
    if (m_base.isEmpty() || !m_base.isValid())
        throw std::runtime_error(text("no_address").toStdString());
    if (!WebPolicy::instance().allows(m_base))
        throw std::runtime_error(text("https_required").toStdString());
    m_network->setStrictTransportSecurityEnabled(true);
}

// Defined here because the header only declares `QNetworkAccessManager`, and `unique_ptr` needs
// the complete type to delete it.
CloudUploadClient::~CloudUploadClient() = default;

QUrl CloudUploadClient::resolved(const QString& path) const {
    QUrl url = m_base;
    // Appends to the base path, where `QUrl::resolved` would replace it: base path "/cloud/" and
    // "/api/v1/user" give "/cloud/api/v1/user". `path` must begin with a slash.
    url.setPath(m_base.path().chopped(m_base.path().endsWith('/') ? 1 : 0) + path);
    return url;
}

QNetworkRequest CloudUploadClient::requestFor(const QString& path) const {
    QNetworkRequest request(resolved(path));
    request.setTransferTimeout(kTransferTimeout);
    // Follows redirects, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!m_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    return request;
}

void CloudUploadClient::login(const QString& user, const QString& password) {
    QNetworkRequest request = requestFor("/oauth/token");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QUrlQuery form;
    form.addQueryItem("grant_type", "password");
    // `QUrlQuery` leaves a plus sign as it is, and form decoding reads that as a space; encoded
    // first, "a+b" travels as "a%2Bb".
    form.addQueryItem("username", QUrl::toPercentEncoding(user));
    form.addQueryItem("password", QUrl::toPercentEncoding(password));
    form.addQueryItem("client_id", QUrl::toPercentEncoding(CloudSettings::kClientId.value()));
    const QJsonObject answer =
        jsonOf(kLogin, await(m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8())));
    // Assigned only after all checks, so a failed login leaves an earlier token in place.
    m_token = requiredText(kLogin, answer, "access_token");
}

QJsonObject CloudUploadClient::user() {
    return jsonOf(kUser, await(m_network->get(requestFor("/api/v1/user"))));
}

QString CloudUploadClient::createSurveyUpload(const QString& projectId, const QString& name) {
    QNetworkRequest request = requestFor("/api/v1/create-survey-upload");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray body = QJsonDocument(QJsonObject{{"projectId", projectId}, {"name", name}}).toJson();
    return requiredText(kUpload, jsonOf(kUpload, await(m_network->post(request, body))), "uploadId");
}

QUrl CloudUploadClient::addSurveyFile(const QString& uploadId, const QString& fileName, qint64 size) {
    QNetworkRequest request = requestFor("/api/v1/add-survey-files-tus");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonObject file{{"name", fileName}, {"size", size}};
    const QByteArray body = QJsonDocument(QJsonObject{{"uploadId", uploadId}, {"files", QJsonArray{file}}}).toJson();
    const QUrl address(requiredText(kFiles, jsonOf(kFiles, await(m_network->post(request, body))), "tusUrl"));
    // `uploadFile` sends the bearer token to this address, so it must meet the same policy as the
    // base address.
    if (!address.isValid() || !WebPolicy::instance().allows(address))
        fail(kFiles, text("address_not_allowed"));
    return address;
}

void CloudUploadClient::uploadFile(const QUrl& tusAddress, const QString& path, const Progress& progress,
                                   CloudRetry retry) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(readFailureText(path, errno).toStdString());
    // Read once and announced to the server as the final length; bytes appended to the file later
    // are not sent.
    const qint64 size = file.size();
    // Takes a whole address, since those of the transfer come from the server and need not lie
    // under the base address.
    const auto tusRequest = [&](const QUrl& url) {
        QNetworkRequest request(url);
        request.setTransferTimeout(kTransferTimeout);
        request.setRawHeader("Tus-Resumable", kTusVersion);
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        return request;
    };

    // Creation: the server answers with the address of the new upload.
    QNetworkRequest creation = tusRequest(tusAddress);
    creation.setRawHeader("Upload-Length", QByteArray::number(size));
    // The value is Base64 so that any file name fits in a header: "a.txt" becomes "YS50eHQ=".
    creation.setRawHeader("Upload-Metadata", "filename " + QFileInfo(path).fileName().toUtf8().toBase64());
    const Answer created = await(m_network->post(creation, QByteArray()));
    if (created.status != 201)
        fail(kSend, created);
    // The Location may be relative: "a1" against a path of "/files/" gives "/files/a1". It may
    // also name another host, hence the second policy check.
    const QUrl upload = tusAddress.resolved(QUrl(QString::fromUtf8(created.reply->rawHeader("Location"))));
    if (!upload.isValid() || !WebPolicy::instance().allows(upload))
        fail(kSend, text("address_not_allowed"));

    // What the server has acknowledged, not what was sent. A 20 MiB file moves it from 0 to
    // 8,388,608, 16,777,216 and 20,971,520.
    qint64 offset = 0;
    int failures = 0;
    // Returns only if another try is allowed. With 40 attempts, the 41st failure without an
    // accepted chunk between throws. A successful HEAD does not reset the count, or a server that
    // answers HEAD but refuses every chunk would be tried forever.
    const auto pause = [&](const Answer& answer) {
        if (!isTransient(answer) || ++failures > retry.attempts)
            failUpload(answer, offset, size);
        QThread::msleep(static_cast<unsigned long>(retry.pause.count()));
    };
    bool offsetKnown = true;
    while (true) {
        // After a failed chunk the server may hold none, part or all of it, so its own offset
        // decides where to go on. If only the answer was lost, the chunk is not sent twice.
        if (!offsetKnown) {
            const Answer head = await(m_network->head(tusRequest(upload)));
            if (head.status != 200 && head.status != 204) {
                pause(head);
                continue;
            }
            bool valid = false;
            offset = head.reply->rawHeader("Upload-Offset").toLongLong(&valid);
            // May be lower than the last known offset, in which case the bytes from there on are
            // sent again.
            if (!valid || offset < 0 || offset > size)
                fail(kSend, text("impossible_offset"));
            offsetKnown = true;
        }
        // Comes before the test for completion, so the caller also hears the full size. After a
        // retry the same offset may be reported again.
        if (progress && !progress(offset, size))
            fail(kSend, text("stopped"));
        if (offset == size && size > 0)
            return;
        file.seek(offset);
        const QByteArray chunk = file.read(std::min(kChunkSize, size - offset));
        QNetworkRequest patch = tusRequest(upload);
        patch.setHeader(QNetworkRequest::ContentTypeHeader, "application/offset+octet-stream");
        patch.setRawHeader("Upload-Offset", QByteArray::number(offset));
        const Answer sent = await(m_network->sendCustomRequest(patch, "PATCH", chunk));
        if (sent.status == 204) {
            bool valid = false;
            const qint64 next = sent.reply->rawHeader("Upload-Offset").toLongLong(&valid);
            // Each accepted chunk must move the offset forward. As success resets `failures`, an
            // offset that stood still would otherwise repeat without end.
            if (!valid || next <= offset || next > size)
                fail(kSend, text("impossible_offset"));
            offset = next;
            failures = 0;
            if (size == 0)
                return;
            continue;
        }
        pause(sent);
        offsetKnown = false;
    }
}

#include "services/cloud_upload.h"

#include "services/web_request.h"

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

constexpr qint64 kChunkSize = 8 << 20;
const QByteArray kTusVersion = "1.0.0";
constexpr int kTransferTimeout = 30000; ///< Milliseconds without any transfer.

struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString failure; ///< Empty on success; never holds the address or a header.
    QByteArray body;
    QNetworkReply* reply = nullptr;
};

/// Waits for the reply on the calling thread; the answer keeps the reply until `release`.
Answer await(QNetworkReply* reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(), failureOf(*reply),
                  reply->readAll(), reply};
    reply->deleteLater();
    return answer;
}

QString reasonOf(const Answer& answer) {
    return answer.status == 401 || answer.status == 403 ? QStringLiteral("not authorised")
           : answer.failure.isEmpty()                   ? QString("status %1").arg(answer.status)
                                                        : answer.failure;
}

[[noreturn]] void fail(const char* what, const Answer& answer) {
    throw std::runtime_error(std::string(what) + ": " + reasonOf(answer).toStdString());
}

/// Says how much of the file the service acknowledged, which is all that it holds.
[[noreturn]] void failUpload(const Answer& answer, qint64 acknowledged, qint64 size) {
    throw std::runtime_error(QString("Upload: %1; the service acknowledged %2 of %3 bytes")
                                 .arg(reasonOf(answer), QString::number(acknowledged), QString::number(size))
                                 .toStdString());
}

QJsonObject jsonOf(const char* what, const Answer& answer) {
    if (answer.status < 200 || answer.status >= 300 || answer.error != QNetworkReply::NoError)
        fail(what, answer);
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isObject())
        throw std::runtime_error(std::string(what) + ": the answer is no JSON object");
    return document.object();
}

QString requiredText(const char* what, const QJsonObject& object, const char* member) {
    const QJsonValue value = object[member];
    if (!value.isString() || value.toString().isEmpty())
        throw std::runtime_error(std::string(what) + ": the answer lacks \"" + member + "\"");
    return value.toString();
}

bool isTransient(const Answer& answer) {
    return answer.status == 0 || answer.status >= 500 || answer.status == 409 || answer.status == 423;
}

} // namespace

CloudUploadClient::CloudUploadClient(const QUrl& baseAddress)
    : m_base(baseAddress), m_network(std::make_unique<QNetworkAccessManager>()) {
    if (m_base.isEmpty() || !m_base.isValid())
        throw std::runtime_error("No address of the cloud service is set");
    if (!WebPolicy::instance().allows(m_base))
        throw std::runtime_error("The cloud service must be reached by https");
    m_network->setStrictTransportSecurityEnabled(true);
}

CloudUploadClient::~CloudUploadClient() = default;

QUrl CloudUploadClient::resolved(const QString& path) const {
    QUrl url = m_base;
    url.setPath(m_base.path().chopped(m_base.path().endsWith('/') ? 1 : 0) + path);
    return url;
}

QNetworkRequest CloudUploadClient::requestFor(const QString& path) const {
    QNetworkRequest request(resolved(path));
    request.setTransferTimeout(kTransferTimeout);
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
    form.addQueryItem("username", QUrl::toPercentEncoding(user));
    form.addQueryItem("password", QUrl::toPercentEncoding(password));
    form.addQueryItem("client_id", QUrl::toPercentEncoding(CloudSettings::kClientId.value()));
    const QJsonObject answer =
        jsonOf("Login", await(m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8())));
    m_token = requiredText("Login", answer, "access_token");
}

QJsonObject CloudUploadClient::user() {
    return jsonOf("User", await(m_network->get(requestFor("/api/v1/user"))));
}

QString CloudUploadClient::createSurveyUpload(const QString& projectId, const QString& name) {
    QNetworkRequest request = requestFor("/api/v1/create-survey-upload");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray body = QJsonDocument(QJsonObject{{"projectId", projectId}, {"name", name}}).toJson();
    return requiredText("Upload", jsonOf("Upload", await(m_network->post(request, body))), "uploadId");
}

QUrl CloudUploadClient::addSurveyFile(const QString& uploadId, const QString& fileName, qint64 size) {
    QNetworkRequest request = requestFor("/api/v1/add-survey-files-tus");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonObject file{{"name", fileName}, {"size", size}};
    const QByteArray body = QJsonDocument(QJsonObject{{"uploadId", uploadId}, {"files", QJsonArray{file}}}).toJson();
    const QUrl address(requiredText("Files", jsonOf("Files", await(m_network->post(request, body))), "tusUrl"));
    if (!address.isValid() || !WebPolicy::instance().allows(address))
        throw std::runtime_error("Files: the service named an address that is not allowed");
    return address;
}

void CloudUploadClient::uploadFile(const QUrl& tusAddress, const QString& path, const Progress& progress,
                                   CloudRetry retry) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    const qint64 size = file.size();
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
    creation.setRawHeader("Upload-Metadata", "filename " + QFileInfo(path).fileName().toUtf8().toBase64());
    const Answer created = await(m_network->post(creation, QByteArray()));
    if (created.status != 201)
        fail("Upload", created);
    const QUrl upload = tusAddress.resolved(QUrl(QString::fromUtf8(created.reply->rawHeader("Location"))));
    if (!upload.isValid() || !WebPolicy::instance().allows(upload))
        throw std::runtime_error("Upload: the server named an address that is not allowed");

    qint64 offset = 0;
    int failures = 0;
    const auto pause = [&](const Answer& answer) {
        if (!isTransient(answer) || ++failures > retry.attempts)
            failUpload(answer, offset, size);
        QThread::msleep(static_cast<unsigned long>(retry.pause.count()));
    };
    bool offsetKnown = true;
    while (true) {
        if (!offsetKnown) {
            const Answer head = await(m_network->head(tusRequest(upload)));
            if (head.status != 200 && head.status != 204) {
                pause(head);
                continue;
            }
            bool valid = false;
            offset = head.reply->rawHeader("Upload-Offset").toLongLong(&valid);
            if (!valid || offset < 0 || offset > size)
                throw std::runtime_error("Upload: the server reported an impossible offset");
            offsetKnown = true;
        }
        if (progress && !progress(offset, size))
            throw std::runtime_error("Upload: stopped");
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
            if (!valid || next <= offset || next > size)
                throw std::runtime_error("Upload: the server reported an impossible offset");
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

/// The client of the cloud service, to which finished projects are uploaded: an OAuth 2 password-grant login, three
/// REST calls with the bearer token, and tus 1.0.0 resumable uploads of the files. The formats are in
/// docs/web_service.md. Only https is spoken, and plain http only to the loopback interface while `WebPolicy` allows it
/// (in tests). The password is sent once and kept nowhere; the token lives in the client's memory and is never logged
/// or stored.
///
/// A client belongs to the thread that made it, which may be a job's worker: its calls block that thread until the
/// service answers. They throw `std::runtime_error` with a text that holds neither the token nor the password.
#pragma once

#include "services/service_settings.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

/// How often a failed chunk is tried again, and how long apart.
struct CloudRetry {
    int attempts = 40;
    std::chrono::milliseconds pause{250};
};

class CloudUploadClient {
public:
    /// Bytes sent of the file so far, and its size. May ask to stop by returning false.
    using Progress = std::function<bool(qint64 sent, qint64 total)>;

    /// Throws when `baseAddress` is empty or not allowed (plain http but to the loopback interface in tests).
    explicit CloudUploadClient(const QUrl& baseAddress);
    ~CloudUploadClient();

    /// Trades the user's name and password for a token. Throws when the service refuses them.
    void login(const QString& user, const QString& password);
    bool isLoggedIn() const { return !m_token.isEmpty(); }

    /// "/api/v1/user": the account, as the service describes it.
    QJsonObject user();
    /// "/api/v1/create-survey-upload": a new upload into the service's project; returns its id.
    QString createSurveyUpload(const QString& projectId, const QString& name);
    /// "/api/v1/add-survey-files-tus": announces a file of the upload; returns the tus address that receives it.
    QUrl addSurveyFile(const QString& uploadId, const QString& fileName, qint64 size);

    /// Sends the file to the tus address, in chunks, and resumes from the offset that the server reports after a
    /// failed chunk, a lost connection or a restart of the server. Returns once the server holds all bytes. `progress`
    /// hears only of bytes that the server acknowledged, and a failure says how many those were.
    void uploadFile(const QUrl& tusAddress, const QString& path, const Progress& progress = {}, CloudRetry retry = {});

private:
    QNetworkRequest requestFor(const QString& path) const;
    QUrl resolved(const QString& path) const;

    QUrl m_base;
    QString m_token;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

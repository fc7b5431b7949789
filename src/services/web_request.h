/// Requests to the web service, whose formats are in docs/web_service.md. Only https with a verified peer is spoken,
/// also after a redirect, and every request times out.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

class QNetworkReply;

/// Only tests change it.
struct WebPolicy {
    bool allowLoopbackHttp = false;
    /// How long a request may go without any transfer.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);

    static WebPolicy& instance();
    bool allows(const QUrl& url) const;
};

/// `encodedPath` below the service's address; empty while no address is set. Safe from any thread.
QUrl serviceUrl(const QString& encodedPath = {});

/// Main thread only. The reply deletes itself after its `finished`. Null for an address that the policy refuses.
QNetworkReply* getRequest(const QUrl& url);
QNetworkReply* postJsonRequest(const QUrl& url, const QByteArray& json);

/// Why a finished request failed, or an empty text when it succeeded. It never holds the address, which may hold a key.
QString failureOf(const QNetworkReply& reply);

/*
 * Builds the service's addresses and sends GET and JSON POST requests to those that the policy
 * allows. Both kinds get the same time limit and redirect check before the caller receives the
 * reply, and once it has finished, `failureOf` turns its state into a text for the user.
 */
#include "services/web_request.h"

#include "services/service_settings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

/// Made on first use, so that a program without a service never loads the network code.
QNetworkAccessManager& network() {
    static auto* const manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(WebPolicy::instance().timeout.count()));
    // With this policy Qt holds each redirect until `redirectAllowed` is emitted, which
    // `supervised` does.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

QNetworkReply* supervised(QNetworkReply* reply) {
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (WebPolicy::instance().allows(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    // The deletion waits for the event loop, so other handlers of `finished` can still read the
    // reply.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
}

} // namespace

WebPolicy& WebPolicy::instance() {
    static WebPolicy policy;
    return policy;
}

bool WebPolicy::allows(const QUrl& url) const {
    return url.scheme() == "https" ||
           (allowLoopbackHttp && url.scheme() == "http" && QHostAddress(url.host()).isLoopback());
}

QUrl serviceUrl(const QString& encodedPath) {
    QString base = ServiceSettings::kAddress.value().trimmed();
    if (base.isEmpty())
        return {};
    if (!base.endsWith('/'))
        base += '/';
    return {base + encodedPath};
}

QNetworkReply* getRequest(const QUrl& url) {
    return WebPolicy::instance().allows(url) ? supervised(network().get(requestFor(url))) : nullptr;
}

QNetworkReply* postJsonRequest(const QUrl& url, const QByteArray& json) {
    if (!WebPolicy::instance().allows(url))
        return nullptr;
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return supervised(network().post(request, json));
}

QString failureOf(const QNetworkReply& reply) {
    // Without an HTTP answer the attribute is unset and gives 0, which leaves the decision to the
    // error code. The status goes first because Qt's own text for an HTTP error contains the
    // address.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return QCoreApplication::translate("SupervisorService", "error_status").arg(status);
    // Both an expired transfer timeout and `abort` end in this error.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return QCoreApplication::translate("SupervisorService", "error_no_answer");
    return reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

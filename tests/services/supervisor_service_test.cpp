/*
 * Runs the update check and the installer download against a web service on the loopback address
 * and looks at what their promises deliver. The fixture sends temporary files to a folder of its
 * own, so that a finished download, or the lack of one, can be seen there. A test first sets what
 * the service offers or answers for a path, then waits for the promise in a local event loop, and
 * then compares the data, the error text and the requests that arrived.
 */
#include "services/service_settings.h"
#include "services/supervisor_service.h"

#include "core/promise.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/web/loopback_service.h"

#include <QEventLoop>
#include <QSettings>
#include <gmock/gmock.h>

using namespace support;

namespace {

struct Outcome {
    QVariant data;
    QString error;
};

// Turns a promise into a plain result by running an event loop until it has finished. Whatever is
// not delivered by then keeps its initial state, an invalid variant or an empty text, so a test
// can tell success from failure by either part.
Outcome await(const Promise* promise) {
    Outcome outcome;
    QEventLoop loop;
    QObject::connect(promise, &Promise::completedData, [&](const QVariant& data) { outcome.data = data; });
    QObject::connect(promise, qOverload<QString>(&Promise::error), [&](const QString& text) { outcome.error = text; });
    QObject::connect(promise, &Promise::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return outcome;
}

class UpdateService : public testing::Test {
protected:
    // Qt takes its temporary folder from this variable on Unix. The members are constructed before
    // this body runs, so the folder exists by now.
    UpdateService() { qputenv("TMPDIR", downloads.path().toUtf8()); }
    ~UpdateService() override { qunsetenv("TMPDIR"); }

    static Outcome check(const QString& key = {}) { return await(SupervisorService::instance()->checkForUpdate(key)); }
    static Outcome download(const QString& url, const QByteArray& expected) {
        return await(SupervisorService::instance()->downloadFile(url, sha256Of(expected)));
    }

    QTemporaryDir downloads;
    LoopbackService service;
};

TEST_F(UpdateService, OnlyANewerVersionIsAnOffer) {
    // As text, 10.0 would sort before 4.0.0, so the parts have to be compared as numbers. The
    // shorter 4.0 is not newer than 4.0.0 either.
    for (const auto& [version, offered] :
         {std::pair{"4.0.1", true}, {"10.0", true}, {"4.0.0", false}, {"4.0", false}, {"3.9.9", false}}) {
        service.offer(version);
        const Outcome outcome = check();
        EXPECT_EQ(outcome.error, "");
        // Having nothing newer is a valid answer, not an error: the data is then an empty
        // response.
        EXPECT_EQ(outcome.data.value<VersionUpdateResponse>().isEmpty(), !offered) << version;
    }
}

TEST_F(UpdateService, MakesNoRequestWithoutASecureAddress) {
    WebPolicy::instance().allowLoopbackHttp = false;
    EXPECT_TRUE(check().error.contains("https"));
    EXPECT_TRUE(download(service.url("/setup.deb"), "").error.contains("https"));
    ServiceSettings::kAddress.remove();
    EXPECT_EQ(check().error, "No update service is set.");
    EXPECT_TRUE(service.requests.empty());
}

TEST_F(UpdateService, FailuresAreErrorsThatHideTheKey) {
    WebPolicy::instance().timeout = std::chrono::milliseconds(500);
    for (const LoopbackService::Answer& answer : {LoopbackService::Answer{.status = 403}, {"<html>"}, {.status = 0}}) {
        // The slash and the question mark of the key are percent-encoded, so that it stays one
        // segment of the path and does not begin a query.
        service.answers["/updates/4.0.0/secret%2F%3F"] = answer;
        const Outcome outcome = check("secret/?");
        EXPECT_FALSE(outcome.data.isValid());
        EXPECT_FALSE(outcome.error.isEmpty() || outcome.error.contains("secret")) << outcome.error.toStdString();
    }
    EXPECT_EQ(service.requests.at(0).path, "/updates/4.0.0/secret%2F%3F");
}

TEST_F(UpdateService, DownloadsThroughARedirect) {
    const QByteArray installer = QByteArray("0123456789").repeated(300'000);
    service.offer("4.1.0", installer);
    service.answers["/latest.deb"] = {.body = "moved", .status = 302, .location = service.url("/setup.deb").toUtf8()};
    const QString path = download(service.url("/latest.deb"), installer).data.toString();
    // Runs the deletions that deleteLater has put off, so the checks below show that the file
    // outlives the objects that fetched it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(path.endsWith(".deb"));
    EXPECT_TRUE(fileBytes(path) == installer);
}

TEST_F(UpdateService, ABadDownloadLeavesNoFile) {
    service.offer("4.1.0", "tampered");
    EXPECT_TRUE(download(service.url("/setup.deb"), "genuine").error.contains("checksum"));

    // The name reaches the server, but is not an address that the policy allows.
    const QString plainHttp = service.url("/setup.deb").replace("127.0.0.1", "localhost");
    service.answers["/latest.deb"] = {.status = 302, .location = plainHttp.toUtf8()};
    EXPECT_NE(download(service.url("/latest.deb"), "tampered").error, "");
    // The last request is still the one that was redirected, so the refused target was never asked
    // for.
    EXPECT_EQ(service.requests.back().path, "/latest.deb");
    {
        const FullDisk full(3);
        EXPECT_TRUE(download(service.url("/setup.deb"), "tampered").error.contains("written"));
    }
    // A wrong checksum, a refused redirect and a failed write have each ended a download by now,
    // and none may leave even a partial file.
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}

} // namespace

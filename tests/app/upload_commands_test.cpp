/*
 * Uploads a project from the window to a cloud service that runs as a separate Python process, and
 * checks the stored file, the progress dialog after a refusal and when the command is enabled. The
 * fixture starts the server and points the global settings at it before a test opens its window,
 * and puts the settings back afterwards. Tests set the project's path directly, so each calls
 * refreshCommands() before it looks at or triggers the command.
 */
#include "project/project.h"
#include "services/cloud_upload.h"
#include "services/web_request.h"
#include "support/web/loopback_service.h"
#include "view/popups/upload/cloud_upload_wizard.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTcpServer>

using namespace support;

namespace {

/// The cloud service of tests/services/cloud_server.py on a free port of 127.0.0.1.
class CloudUploadCommand : public WindowFixture {
protected:
    explicit CloudUploadCommand(const QStringList& options = {}) {
        WebPolicy::instance().allowLoopbackHttp = true;
        // Listening without a port number lets the system pick a free one. The probe has to close
        // before the server can bind that port.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        server.start("python3",
                     QStringList{sourcePath("tests/services/cloud_server.py"), QString::number(port), storage.path()} +
                         options);
        // The server's first output is taken as the sign that it is up; the wait gives it ten
        // seconds.
        EXPECT_TRUE(server.waitForReadyRead(10000));
        CloudSettings::kBaseAddress.setValue(QString("http://127.0.0.1:%1").arg(port));
    }
    // Waits for the killed process to end before the members go, so it no longer uses the storage
    // folder when that is removed. The settings are shared by the whole program and would
    // otherwise reach later tests.
    ~CloudUploadCommand() override {
        server.kill();
        server.waitForFinished();
        CloudSettings::kBaseAddress.setValue({});
        WebPolicy::instance().allowLoopbackHttp = false;
    }

    /// Logs in, names the target and uploads.
    static void answerTheWizard(CloudUploadWizard& wizard) {
        // Fields are found by their index in the whole wizard: 0 and 1 are the login, 2 is the
        // target on the page after "Next >".
        typeText(find<QLineEdit>(wizard, 0), "surveyor");
        typeText(find<QLineEdit>(wizard, 1), "s3cret&more");
        clickButton(wizard, "Next >");
        typeText(find<QLineEdit>(wizard, 2), "p7");
        clickButton(wizard, "Upload");
    }

    QTemporaryDir storage;
    QProcess server;
};

/// A service that takes the login and the calls, and answers every chunk with 401.
class RefusingCloud : public CloudUploadCommand {
protected:
    RefusingCloud() : CloudUploadCommand({"--refuse-chunks=401"}) {}
};

TEST_F(CloudUploadCommand, UploadsTheSavedProjectFileThroughTheWizard) {
    start();
    const QString path = folder.filePath("site.qvx");
    window->project()->setFilePath(path);
    window->refreshCommands();
    const auto wizard = expectDialog<CloudUploadWizard>(answerTheWizard);
    triggerAction(*window, "Upload to the cloud ...");
    EXPECT_EQ(fileBytes(storage.filePath("file0")), fileBytes(path));
}

TEST_F(RefusingCloud, TheBarOfARefusedUploadStaysAtWhatTheServerAcknowledged) {
    start();
    const QString path = folder.filePath("site.qvx");
    window->project()->setFilePath(path);
    window->refreshCommands();
    {
        // The inner scope ends the wizard's expectation before the progress dialog is looked for.
        const auto wizard = expectDialog<CloudUploadWizard>(answerTheWizard);
        triggerAction(*window, "Upload to the cloud ...");
    }
    auto* progress = qobject_cast<MorProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(progress, nullptr) << "the failure is left on show";
    // A QProgressBar that has been reset reports one below its minimum, so -1 and 0 both mean an
    // empty bar.
    EXPECT_LE(find<QProgressBar>(*progress).value(), 0) << "the server holds nothing: an empty bar";
    EXPECT_THAT(textsOnShow(*progress).join('\n').toStdString(), testing::Not(testing::HasSubstr("Remaining: 0s")));
    EXPECT_THAT(
        takeJobError().toStdString(),
        testing::HasSubstr("Sending the file failed: the service refused access; the service acknowledged 0 of"));
}

TEST_F(CloudUploadCommand, IsOfferedOnlyForASavedProjectAndAnAddress) {
    start();
    // The fixture has already set an address, so the missing path alone disables the command here.
    // Further down it is the other way round.
    EXPECT_FALSE(findAction(*window, "Upload to the cloud ...").isEnabled());
    window->project()->setFilePath(folder.filePath("site.qvx"));
    window->refreshCommands();
    EXPECT_TRUE(findAction(*window, "Upload to the cloud ...").isEnabled());
    CloudSettings::kBaseAddress.setValue({});
    window->refreshCommands();
    EXPECT_FALSE(findAction(*window, "Upload to the cloud ...").isEnabled());
}

} // namespace

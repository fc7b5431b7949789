/*
 * Runs the update check of a live window against a loopback service and observes which dialogs,
 * job errors and opened links follow. The service holds an offer before the window opens, because
 * start() sets off the silent check. Answers to dialogs are registered first, and the action that
 * brings the dialog comes after. Downloads go through a notice built by hand, so its version and
 * hash do not depend on what the service currently offers.
 */
#include "services/service_settings.h"
#include "support/web/loopback_service.h"
#include "view/popups/application/update_dialog.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QTextBrowser>

using namespace support;

namespace {

class Updates : public WindowFixture {
protected:
    Updates() { service.offer("4.1.0", "installer", "<a href='https://notes.example'>Faster</a>"); }

    /// Runs the silent check until its answer has been handled, when a notice would have come.
    void startAndWait() {
        // Counted before start(), as a test may have started a window earlier: only a request
        // beyond those already recorded ends the wait below.
        const std::size_t requests = service.requests.size();
        start();
        ASSERT_TRUE(waitUntil([&] { return service.requests.size() > requests; }));
        // A request that reached the service may still be unanswered on this side. Replies already
        // deleted are no obstacle, since all_of holds for an empty list.
        ASSERT_TRUE(waitUntil([] {
            return std::ranges::all_of(QCoreApplication::instance()->findChildren<QNetworkReply*>(),
                                       [](const QNetworkReply* reply) { return reply->isFinished(); });
        }));
        // What the finished reply queued: the offer, and the notice that it may open.
        processEvents();
    }

    void startAndAnswer(const QString& button) {
        // Registered before start(), so that the answer is in place whenever the notice appears.
        const auto notice = answerWith<QvUpdateDialog>(button);
        start();
        ASSERT_TRUE(waitUntil([&] { return notice.wasAnswered(); }));
    }

    /// Presses "Install update" in a notice of the running window. Returns the error of the download.
    QString install() {
        // The hash is that of "installer" whatever the service sends, so a test makes the download
        // fail its check by offering other bytes.
        const VersionUpdateResponse offer{"4.1.0", service.url("/setup.deb"), {}, sha256Of("installer")};
        QvUpdateDialog notice(offer, window.get());
        show(notice);
        clickButton(notice, "Install update");
        return takeJobError();
    }

    LoopbackService service;
};

TEST_F(Updates, SkippingAndPostponingSilenceOnlyTheAutomaticCheckOfThatVersion) {
    startAndAnswer("Skip this version");
    // No answer is registered for this start, for the skipped 4.1.0 should bring no notice. The
    // manual check below still shows it.
    startAndWait();
    const auto manual = answerWith<QvUpdateDialog>("Skip this version");
    triggerAction(*window, "Check for update...");

    // Skipping is remembered for one version: 4.2.0 brings a notice again, until it is postponed.
    service.offer("4.2.0");
    startAndAnswer("Remind me later");
    startAndWait();
    // Moves the end of the postponement one second into the past instead of waiting for it, so the
    // next start has to show the notice again.
    QSettings().setValue("view/popups/QvUpdateDialog/remind/4.2.0", QDateTime::currentDateTime().addSecs(-1));
    startAndAnswer("Remind me later");
}

TEST_F(Updates, OnlyTheManualCheckSaysThatThereIsNothing) {
    service.offer("4.0.0");
    startAndWait();
    const auto latest = expectMessage("You have the latest version");
    triggerAction(*window, "Check for update...");

    // Without an address the silent check at start stays quiet as well. The error taken below
    // comes from the manual check.
    ServiceSettings::kAddress.remove();
    start();
    triggerAction(*window, "Check for update...");
    EXPECT_EQ(takeJobError(), "No update service is set.");
}

// A check that fails is titled as the check, and as failed, as the menu names it, not as an operation in progress.
TEST_F(Updates, ACheckWithNoAddressIsTitledAsAFailedCheck) {
    ServiceSettings::kAddress.remove();
    start();
    QMenuBar& bar = *window->menuBar();
    QAction* help = &findAction(bar, "Help");
    // The geometry of an action is in the coordinates of its own bar or menu, which is why each
    // click goes to the widget that was asked for it.
    click(bar, QRectF(bar.actionGeometry(help)).center());
    QMenu& menu = *help->menu();
    ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
    click(menu, QRectF(menu.actionGeometry(&findAction(menu, "Check for update..."))).center());
    MorProgressDialog* failed = nullptr;
    // Being visible is not enough: the failed title is expected once the job has finished, so a
    // dialog still at work is passed over.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* dialog : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<MorProgressDialog*>(dialog);
                progress && progress->isVisible() && progress->isFinished())
                failed = progress;
        return failed != nullptr;
    }));
    screenshot(*failed, "update_check_failed");
    EXPECT_EQ(failed->windowTitle(), "Check for update... (Failed)");
    EXPECT_EQ(takeJobError(), "No update service is set.");
}

TEST_F(Updates, NotesOpenOnlyWebLinks) {
    const auto notice = expectDialog<QvUpdateDialog>([](QvUpdateDialog& dialog) {
        screenshot(dialog, "update_notice");
        // Emits the browser's signal directly, with the file link first. Had that one been opened
        // too, the list compared below would hold two entries.
        for (const char* link : {"file:///bin/sh", "https://notes.example"})
            Q_EMIT find<QTextBrowser>(dialog).anchorClicked(QUrl(link));
        dialog.reject();
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return notice.wasAnswered(); }));
    EXPECT_EQ(desktop.opened, QList{QUrl("https://notes.example")});
}

TEST_F(Updates, TheInstallerStartsOnlyWhenItIsGenuineAndTheWindowHasClosed) {
    // 4.0.0 brings no notice at start, so the only update dialog is the one install() shows. Its
    // hash does not fit the bytes "tampered".
    service.offer("4.0.0", "tampered");
    startAndWait();
    EXPECT_TRUE(install().contains("checksum"));
    // A change, which closing asks about.
    window->project()->addPointCloud(support::gridCloud(1));

    service.offer("4.0.0", "installer");
    const auto ready = expectMessage("ready for installation", QMessageBox::Yes);
    // Agreeing to install is not enough: cancelling the save question keeps the window, and then
    // nothing may be opened, though the download itself succeeded.
    const auto keepWorking = answerSaveQuestion(QMessageBox::Cancel);
    EXPECT_EQ(install(), "");
    EXPECT_TRUE(window->isVisible() && desktop.opened.isEmpty());

    // In an event loop of its own, for the request to quit would end all later ones at once.
    const auto readyAgain = expectMessage("ready for installation", QMessageBox::Yes);
    const auto discard = answerSaveQuestion(QMessageBox::No);
    // Queued, so that the download and the closing run inside exec() and the request to quit ends
    // that loop.
    QTimer::singleShot(0, [this] { install(); });
    QApplication::exec();
    EXPECT_FALSE(window->isVisible());
    // Asserted rather than expected, because the lines below read the first entry.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(fileBytes(desktop.opened[0].toLocalFile()), "installer");
    QFile::remove(desktop.opened[0].toLocalFile());
}

} // namespace

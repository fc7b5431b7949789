/*
 * Asks the update service for a newer version, in the background or at the user's request. Both
 * checks send the same request and end in `showVersionUpdate`, whose `manual` flag decides how
 * much is said. The background check waits until no modal dialog is open, while the manual one
 * runs under a busy dialog.
 */
#include "app/commands/update_commands.h"

#include "core/promise.h"
#include "view/popups/application/update_dialog.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/job_runner.h"
#include "view/widgets/jobs/keyboard_keeper.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kBusyRetryDelay(500);

Promise* askService() {
    return SupervisorService::instance()->checkForUpdate(SupervisorService::accountKey());
}

} // namespace

UpdateCommands::UpdateCommands(WindowHost& host)
    : CommandGroup(host), checkForUpdatesAction(makeAction(tr("check_for_updates"), [this] { checkManually(); })) {}

void UpdateCommands::checkSilently() {
    // Only the completed reply is connected, so this check shows no message of its own when it
    // fails. With `this` as receiver, a reply that comes after the commands are gone is dropped.
    connect(askService(), &Promise::completedData, this, &UpdateCommands::showWhenIdle);
}

void UpdateCommands::checkManually() {
    // Named as the menu names it, so that a failure is titled as the check that failed.
    const auto request = [](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("check_for_updates"));
        Q_EMIT stream->streamOut(tr("checking_for_update"));
        return askService();
    };
    const auto show = [this](const std::optional<QVariant>& reply) {
        // No reply means no update window and no "no update" message.
        if (reply)
            showVersionUpdate(*reply, true);
    };
    runWithBusyDialog(request, show, mainWindow());
}

/// Installing closes the window, which must not happen in the middle of a job or of another question.
void UpdateCommands::showWhenIdle(const QVariant& reply) {
    // The timer takes a copy of the reply and tries again until the way is free. If a dialog
    // closes 1.2 seconds after the reply came, the tries at 0, 500 and 1000 ms wait, and the one
    // at about 1500 ms shows the offer.
    if (isModalDialogOnShow())
        QTimer::singleShot(kBusyRetryDelay, this, [this, reply] { showWhenIdle(reply); });
    else
        showVersionUpdate(reply, false);
}

void UpdateCommands::showVersionUpdate(const QVariant& reply, bool manual) {
    // A reply of another type converts to a default-built response.
    const auto offer = reply.value<VersionUpdateResponse>();
    if (offer.isEmpty()) {
        // An empty offer is mentioned only to a user who asked.
        if (manual)
            QvUtils::information(mainWindow(), tr("no_version_update_title"), tr("no_version_update_message"));
    } else if (manual || QvUpdateDialog::shouldShow(offer.name)) {
        // A manual check skips `shouldShow`, so it opens the dialog even for an offer that the
        // background check would pass over.
        QvUpdateDialog(offer, mainWindow()).exec();
    }
}

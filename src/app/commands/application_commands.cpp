/*
 * Builds the menu actions for quitting, the settings, two help links and the about box. The
 * constructor makes them all through the base class, so what each one does sits in the lambda
 * given there. The link actions also pass a condition, which takes effect at the next refresh.
 */
#include "app/commands/application_commands.h"

#include "core/text.h"
#include "services/addresses.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr char kDisclaimer[] = "THIS SOFTWARE COMES WITHOUT ANY WARRANTY, EXPRESS OR IMPLIED. THE AUTHOR IS NOT LIABLE "
                               "FOR ANY DAMAGE THAT ARISES FROM ITS USE OR PERFORMANCE.";

QString makerText() {
    const QString maker = "Ardentis";
    // Without a site address the bare name is returned, so that the about box shows no link that
    // leads nowhere.
    return Addresses::makerSite.isEmpty() ? maker : QString("<a href='%1'>%2</a>").arg(Addresses::makerSite, maker);
}

} // namespace

ApplicationCommands::ApplicationCommands(WindowHost& host) : CommandGroup(host) {
    exitAction = makeAction(tr("exit"), [this] { mainWindow()->close(); }, {.shortcut = QKeySequence::Quit});
    settingsAction = makeAction(tr("settings"), [this] { QvApplicationSettings(mainWindow()).exec(); });
    userManualAction = makeLinkAction(tr("user_manual"), Addresses::userManual);
    onlineTutorialsAction = makeLinkAction(tr("online_tutorials"), Addresses::onlineTutorials);
    aboutAction = makeAction(tr("about_app").arg(QCoreApplication::applicationName()), [this] { showAbout(); });
}

// Both lambdas outlive this call, so they copy the address instead of referring to the parameter.
// An empty address disables the action.
QAction* ApplicationCommands::makeLinkAction(const QString& text, const QString& address) {
    return makeAction(text, [address] { QDesktopServices::openUrl(address); },
                      {.enabledWhen = [address] { return !address.isEmpty(); }});
}

void ApplicationCommands::showAbout() {
    const QStringList parts{"<b>" + QCoreApplication::applicationName() + "</b>",
                            QvUtils::labelled(tr("about_version"), QCoreApplication::applicationVersion()), kDisclaimer,
                            "<b>Powered by " + makerText() + "</b>"};
    QvUtils::aboutBox(mainWindow(), tr("about"), parts.join("<br><br>"));
}

/*
 * Shows an offered version with its release notes and carries out one of three answers. Reminding
 * and skipping write a setting under the version's name, which the static queries read later.
 * Installing downloads the file, asks for confirmation, closes the main window, opens the
 * installer and only then quits the program. If the user declines, the window refuses to close or
 * the installer does not open, the download is deleted and this dialog stays open for another
 * answer.
 */
#include "view/popups/application/update_dialog.h"

#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/dialogs/settings_client.h"
#include "view/widgets/jobs/job_runner.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {

constexpr double kHeadlineScale = 1.3;

// The version is part of the key, so an answer for one version says nothing about the next. A
// version without an answer yields a null time.
Setting<QDateTime> remindSetting(const QString& version) {
    return popupSetting(QvUpdateDialog::staticMetaObject, "remind/" + version, QDateTime());
}

Setting<bool> skipSetting(const QString& version) {
    return popupSetting(QvUpdateDialog::staticMetaObject, "skip/" + version, false);
}

QLabel* makeHeadline(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    // Scales the font in use: 10 points become 13.
    font.setPointSizeF(font.pointSizeF() * kHeadlineScale);
    font.setBold(true);
    label->setFont(font);
    return label;
}

/// The notes come from outside, and any other scheme could start a local program.
void openWebLink(const QUrl& link) {
    // `QUrl` keeps schemes in lower case, so a link written with "HTTPS" passes too.
    if (link.scheme() == "https" || link.scheme() == "http")
        QDesktopServices::openUrl(link);
}

/// Closes the window, if it agrees, without that ending the program.
bool closeWithoutQuitting(QWidget& window) {
    // The program must outlive its main window long enough to start the installer. The former
    // value is put back whether or not the window closed.
    const bool quits = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    const bool closed = window.close();
    QApplication::setQuitOnLastWindowClosed(quits);
    return closed;
}

} // namespace

QvUpdateDialog::QvUpdateDialog(const VersionUpdateResponse& offer, QWidget* mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow, flags), m_offer(offer) {
    setWindowTitle(tr("title"));
    setupUi();
}

bool QvUpdateDialog::isRemindMeLater(const QString& version) {
    // The validity check sorts out versions that were never postponed, whose time is null.
    const QDateTime due = remindSetting(version).value();
    return due.isValid() && QDateTime::currentDateTime() < due;
}

bool QvUpdateDialog::isSkipped(const QString& version) {
    return skipSetting(version).value();
}

void QvUpdateDialog::setupUi() {
    // Both values go in with one `arg` call, so a "%2" inside the name is not taken for a
    // placeholder.
    const QString versions = tr("new_version_updated").arg(m_offer.name, QApplication::applicationVersion());
    auto* question = new QLabel(versions + ' ' + tr("new_version_eligible"));
    // Markup in the offered name is shown literally instead of being interpreted.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeadline(tr("new_version_available")));
    layout->addWidget(question);
    // Null means that there are no notes; an empty text that is not null still gets a browser. The
    // stretch takes the space that the browser would fill.
    if (m_offer.releaseNotes.isNull())
        layout->addStretch();
    else
        addReleaseNotes(*layout);
    addButtons(*layout);
}

void QvUpdateDialog::addReleaseNotes(QVBoxLayout& layout) {
    auto* notes = new QTextBrowser;
    // The browser would otherwise try to load a clicked link itself. `anchorClicked` is still
    // emitted and leads to `openWebLink`.
    notes->setOpenLinks(false);
    notes->setHtml(m_offer.releaseNotes);
    connect(notes, &QTextBrowser::anchorClicked, this, openWebLink);
    layout.addWidget(new QLabel(QString("<br><b>%1</b>").arg(tr("release_notes"))));
    layout.addWidget(notes, 1);
}

void QvUpdateDialog::addButtons(QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox;
    // Connects each button directly to its answer. The accepted and rejected signals of the box
    // stay unused, so the answers alone decide whether the dialog closes.
    const auto add = [&](const QString& text, QDialogButtonBox::ButtonRole role, void (QvUpdateDialog::*answer)()) {
        connect(buttons->addButton(text, role), &QPushButton::clicked, this, answer);
    };
    add(tr("skip_this_version"), QDialogButtonBox::DestructiveRole, &QvUpdateDialog::skipVersion);
    add(tr("remind_me_later"), QDialogButtonBox::NoRole, &QvUpdateDialog::remindMeLater);
    add(tr("install_update"), QDialogButtonBox::YesRole, &QvUpdateDialog::installNow);
    layout.addWidget(buttons);
}

void QvUpdateDialog::remindMeLater() {
    // Asked on a Monday at 15:40, the reminder is due on Tuesday at 00:00 local time.
    remindSetting(m_offer.name).setValue(QDate::currentDate().addDays(1).startOfDay());
    accept();
}

void QvUpdateDialog::skipVersion() {
    skipSetting(m_offer.name).setValue(true);
    reject();
}

void QvUpdateDialog::installNow() {
    const auto download = [this](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("update_downloading_progress_title"));
        Q_EMIT stream->streamOut(tr("update_downloading_progress_message"));
        return SupervisorService::instance()->downloadFile(m_offer.url, m_offer.sha256);
    };
    const auto install = [this](const std::optional<QVariant>& file) {
        // Without a file there is nothing to clean up, and the dialog stays open.
        if (!file)
            return;
        // The order matters: the main window is closed only after the user has confirmed.
        if (confirmInstallation() && closeWindowAndOpen(file->toString())) {
            accept();
            // Has to be explicit, because closing the main window was kept from ending the
            // program.
            QApplication::quit();
        } else {
            QFile::remove(file->toString());
        }
    };
    runWithBusyDialog(download, install, this);
}

bool QvUpdateDialog::confirmInstallation() {
    const QString text = tr("update_ready_update_now") + "\n\n" + tr("update_ready_note");
    return QvUtils::question(this, tr("update_ready_title"), text, QvUtils::Yes | QvUtils::No) == QvUtils::Yes;
}

bool QvUpdateDialog::closeWindowAndOpen(const QString& installer) {
    // The dialog needs a parent, which is dereferenced without a check: the main window given to
    // the constructor.
    QWidget& mainWindow = *parentWidget();
    // A window may refuse to close, for instance when the user cancels there; then nothing is
    // opened.
    if (!closeWithoutQuitting(mainWindow))
        return false;
    // Opened only once the window is closed. On failure the window is shown again, so that the
    // user is not left without it.
    const bool opened = QvUtils::openFile(installer);
    if (!opened)
        mainWindow.show();
    return opened;
}

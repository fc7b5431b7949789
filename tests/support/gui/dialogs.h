/// Answering the modal dialogs that the code under test opens. Say beforehand what is to come:
///
///     const auto question = support::expectMessage("Save the changes?", QMessageBox::Discard);
///     window.close();
///
/// A modal dialog that nobody expects, or that an answer leaves open, fails the test and is closed. Progress dialogs
/// need no expectation, but one that is left with an error fails the test unless `takeJobError` has read it, and one
/// whose error or stop notice stays unread for a minute fails it and is closed then.
#pragma once

#include <QDialog>
#include <QMessageBox>

#include <chrono>
#include <functional>

namespace support {

/// Serves the next modal dialog of one type, and fails the test if it goes before that has come. Several are served in
/// the order in which they were made.
class [[nodiscard]] ExpectedDialog {
public:
    /// With `afterDialogsAbove`, a dialog that has opened another is answered once that one has gone.
    ExpectedDialog(const QMetaObject& type, std::function<void(QDialog&)> answer, bool afterDialogsAbove = false);
    ~ExpectedDialog();
    Q_DISABLE_COPY_MOVE(ExpectedDialog)

    /// For a dialog that is opened without blocking, wait for this.
    bool wasAnswered() const { return m_answered; }

private:
    friend class DialogWatcher;

    const QMetaObject& m_type;
    std::function<void(QDialog&)> m_answer;
    bool m_afterDialogsAbove;
    bool m_answered = false;
};

/// While it lives, every modal dialog that no expectation waits for goes to `answer` in place of failing the test, for
/// a walk through dialogs that are not known beforehand. Its raw keys are checked first, as those of every served one.
class [[nodiscard]] AnyDialogs {
public:
    explicit AnyDialogs(std::function<void(QDialog&)> answer);
    ~AnyDialogs();
    Q_DISABLE_COPY_MOVE(AnyDialogs)

    /// How many it has served.
    int served() const { return m_served; }

private:
    friend class DialogWatcher;

    std::function<void(QDialog&)> m_answer;
    int m_served = 0;
};

/// Closes a dialog as a user who wants none of it does: Escape, and the dialog's rejection where Escape is refused.
void dismiss(QDialog& dialog);

/// `answer` receives the `Dialog&` once it is on show, and has to close it.
template <class Dialog = QDialog, class Answer>
ExpectedDialog expectDialog(Answer answer) {
    return {Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }};
}

/// For a dialog that opens another as it is shown, such as its import: `answer` receives it once the other has gone,
/// as a user would answer them, and so does not run inside the other's event loop, which could not end before it.
template <class Dialog = QDialog, class Answer>
ExpectedDialog expectDialogAfterItsOwn(Answer answer) {
    return {Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }, true};
}

/// A message box whose text contains `text`.
ExpectedDialog expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

/// A file dialog of any kind. Several paths must share a folder; none cancels it.
ExpectedDialog expectFileDialog(const QStringList& paths);
/// A save dialog accepted as a user accepts what it proposes: Return in its name field, with overwriting confirmed.
/// `chosen` receives the path that the dialog gives.
ExpectedDialog expectProposalAccepted(QString* chosen = nullptr);

/// Opens a dialog of the test's own as a user meets it, lets `drive` work it with real events, closes it with the
/// button `button` and returns what `readBack` finds then: the record or the settings that the dialog wrote.
///
///     const auto stored = runDialog([] { return std::make_unique<QvApplicationSettings>(); },
///                                   [](QDialog& dialog) { chooseEntry(find<QComboBox>(dialog), "Deutsch"); }, "OK",
///                                   [] { return CoreSettings::kLanguage.value(); });
///
/// The test fails when the button leaves the dialog open. A dialog that deletes itself on closing may.
template <class Make, class Drive, class ReadBack>
auto runDialog(Make make, Drive drive, const QString& button, ReadBack readBack) {
    auto dialog = make();
    auto& shown = *dialog;
    if (shown.testAttribute(Qt::WA_DeleteOnClose))
        (void)dialog.release();
    closeWith(
        shown, [&] { drive(shown); }, button);
    return readBack();
}

/// The part of `runDialog` that needs no template.
void closeWith(QDialog& dialog, const std::function<void()>& drive, const QString& button);

/// Closes the progress dialog of a failed or stopped job and returns its text, which is empty when there is none.
QString takeJobError();
/// Handles events until every job's progress dialog that is open has ended: no job runs then. False when one still ran
/// at the end of `timeout`.
[[nodiscard]] bool waitUntilNoJobRuns(std::chrono::milliseconds timeout = std::chrono::minutes(30));

/// Exempts a modal window that the test drives itself. `support::show` does this.
void allowDialog(QWidget& window);

/// For the main function.
void watchDialogs();
void failOnOpenDialogs();

} // namespace support

/// Answering the modal dialogs that the code under test opens. Say beforehand what is to come:
///
///     const auto question = support::expectMessage("Save the changes?", QMessageBox::Discard);
///     window.close();
///
/// A modal dialog that nobody expects, or that an answer leaves open, fails the test and is closed. Progress dialogs
/// need no expectation, but one that is left with an error fails the test unless `takeJobError` has read it.
#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>

namespace support {

/// Serves the next modal dialog of one type, and fails the test if it goes before that has come. Several are served in
/// the order in which they were made.
class [[nodiscard]] ExpectedDialog {
public:
    ExpectedDialog(const QMetaObject& type, std::function<void(QDialog&)> answer);
    ~ExpectedDialog();
    Q_DISABLE_COPY_MOVE(ExpectedDialog)

    /// For a dialog that is opened without blocking, wait for this.
    bool wasAnswered() const { return m_answered; }

private:
    friend class DialogWatcher;

    const QMetaObject& m_type;
    std::function<void(QDialog&)> m_answer;
    bool m_answered = false;
};

/// `answer` receives the `Dialog&` once it is on show, and has to close it.
template <class Dialog = QDialog, class Answer>
ExpectedDialog expectDialog(Answer answer) {
    return {Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }};
}

/// A message box whose text contains `text`.
ExpectedDialog expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

/// A file dialog of any kind. Several paths must share a folder; none cancels it.
ExpectedDialog expectFileDialog(const QStringList& paths);

/// Closes the progress dialog of a failed or stopped job and returns its text, which is empty when there is none.
QString takeJobError();

/// Exempts a modal window that the test drives itself. `support::show` does this.
void allowDialog(QWidget& window);

/// For the main function.
void watchDialogs();
void failOnOpenDialogs();

} // namespace support

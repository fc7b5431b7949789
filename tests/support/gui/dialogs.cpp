/*
 * Answers the modal dialogs that open during a test, so that none blocks it. An event filter on
 * the application notices each one and serves it from the event loop: a matching ExpectedDialog
 * comes first, then the watch over progress dialogs, then AnyDialogs, and whatever is left fails
 * the test and is closed. ExpectedDialog and AnyDialogs register themselves for as long as they
 * live, so they have to exist before the dialog opens. Timers close dialogs that stay open too
 * long.
 */
#include "support/gui/dialogs.h"

#include "support/common/qt_printers.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gmock/gmock.h>

#include <list>

namespace support {
namespace {

constexpr char kAllowedProperty[] = "allowedByTest";
/// How long a dialog may stay open after its answer.
constexpr std::chrono::seconds kClosingTime(20);
/// How long the error or the stop notice of a job may stay unread. A command that waits until the user has read it
/// would otherwise wait for ever, where a test did not expect the job to end so.
constexpr std::chrono::minutes kUnreadEndTime(1);

// Expectations not yet served, in the order they were made. The list holds addresses, so an object
// must stay in place while it is listed.
std::list<ExpectedDialog*> pending;
AnyDialogs* anyDialogs = nullptr;

bool isProgressDialog(const QDialog& dialog) {
    return qobject_cast<const MorProgressDialog*>(&dialog);
}

void failAndClose(QDialog& dialog, const std::string& reason) {
    // This failure does not end the function, so the dialog is still closed, and code that waits
    // in its exec() can go on.
    ADD_FAILURE() << reason << ": " << dialog.metaObject()->className() << ", "
                  << textsOnShow(dialog).join(" | ").toStdString();
    dialog.done(QDialog::Rejected);
}

/// Fails the test, and closes the dialog, once the job has ended on show and nobody has read its end for a while.
void closeWhenEndIsUnread(MorProgressDialog& dialog) {
    // The timer belongs to the dialog and both callbacks have it as their context, so nothing
    // fires once it is destroyed.
    auto* watch = new QTimer(&dialog);
    watch->setInterval(std::chrono::seconds(1));
    QObject::connect(watch, &QTimer::timeout, &dialog, [&dialog, watch] {
        if (!dialog.isFinished() || !dialog.isVisible())
            return;
        watch->stop();
        QTimer::singleShot(kUnreadEndTime, &dialog, [&dialog] {
            if (dialog.isVisible())
                failAndClose(dialog, "The end of a job was left unread");
        });
    });
    watch->start();
}

QList<QDialog*> openModalDialogs() {
    QList<QDialog*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && dialog->isModal())
            dialogs << dialog;
    return dialogs;
}

void chooseFiles(QFileDialog& dialog, const QStringList& paths) {
    if (paths.isEmpty())
        return dialog.reject();
    QStringList names;
    // Names alone are entered, so several paths must share the folder of the first. /tmp/a.jpg and
    // /tmp/b.jpg become "a.jpg" "b.jpg", each in quotes, with /tmp as the directory.
    for (const QString& path : paths)
        names << '"' + QFileInfo(path).fileName() + '"';
    dialog.setDirectory(QFileInfo(paths.front()).absolutePath());
    // A question about overwriting would be one more modal dialog, which no one expects.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(paths.size() == 1 ? paths.front() : names.join(' '));
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog&>(dialog).accept();
}

} // namespace

class DialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous event comes from the window system, for example when a minimized window is
        // restored, and does not mean that the dialog was opened.
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        // Serving waits for the next turn of the event loop, when the dialog has finished showing.
        // It is dropped if the dialog is destroyed before that.
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [dialog] { serve(*dialog); });
        return false;
    }

private:
    static void serve(QDialog& dialog) {
        // The dialog may have been closed since its show event, or between two retries.
        if (!dialog.isVisible() || dialog.property(kAllowedProperty).toBool())
            return;
        const auto expected = std::ranges::find_if(pending, [&](const ExpectedDialog* candidate) {
            // cast() accepts derived classes too, so an expectation of plain QDialog would also
            // take a progress dialog. Progress dialogs therefore go just to expectations of
            // exactly that type.
            const bool wantsProgress = &candidate->m_type == &MorProgressDialog::staticMetaObject;
            return candidate->m_type.cast(&dialog) && wantsProgress == isProgressDialog(dialog);
        });
        // Tries again every 50 ms until no other modal dialog is in front. Each try searches
        // `pending` anew, as the expectation may be gone by then.
        if (expected != pending.end() && (*expected)->m_afterDialogsAbove && hasDialogAbove(dialog))
            QTimer::singleShot(50, &dialog, [&dialog] { serve(dialog); });
        else if (expected != pending.end())
            answer(dialog, **expected);
        else if (isProgressDialog(dialog))
            closeWhenEndIsUnread(static_cast<MorProgressDialog&>(dialog));
        else if (anyDialogs)
            answerAny(dialog, *anyDialogs);
        else
            failAndClose(dialog, "Unexpected dialog");
    }

    static bool hasDialogAbove(const QDialog& dialog) {
        const QWidget* above = QApplication::activeModalWidget();
        return above && above != &dialog;
    }

    static void answerAny(QDialog& dialog, AnyDialogs& any) {
        ++any.m_served;
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(rawKeysOnShow(dialog), QStringList()) << dialog.metaObject()->className();
        // The answer may delete the dialog, so `alive` has to be tested before the reference is
        // used again.
        const QPointer<QDialog> alive = &dialog;
        any.m_answer(dialog);
        if (alive && dialog.isVisible())
            closeWhenOverdue(dialog);
    }

    static void answer(QDialog& dialog, ExpectedDialog& expected) {
        // Taken off the list before the answer runs, since the answer may open another dialog of
        // the same type, which must not match again. The destructor then finds nothing to report.
        pending.remove(&expected);
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(rawKeysOnShow(dialog), QStringList());
        const QPointer<QDialog> alive = &dialog;
        try {
            expected.m_answer(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            if (alive)
                dialog.reject();
        }
        // Set after a failed answer as well. The expectation must therefore outlive its answer.
        expected.m_answered = true;
        // A progress dialog may rightly stay open after its answer, for as long as its job runs.
        if (alive && dialog.isVisible() && !isProgressDialog(dialog))
            closeWhenOverdue(dialog);
    }

    static void closeWhenOverdue(QDialog& dialog) {
        QTimer::singleShot(kClosingTime, &dialog, [&dialog] {
            if (dialog.isVisible())
                failAndClose(dialog, "The answer left a dialog open");
        });
    }
};

ExpectedDialog::ExpectedDialog(const QMetaObject& type, std::function<void(QDialog&)> answer, bool afterDialogsAbove)
    : m_type(type), m_answer(std::move(answer)), m_afterDialogsAbove(afterDialogsAbove) {
    pending.push_back(this);
}

// remove() returns how many entries it took out; more than 0 means that no dialog was served.
ExpectedDialog::~ExpectedDialog() {
    if (pending.remove(this) > 0)
        ADD_FAILURE() << "The expected " << m_type.className() << " did not appear";
}

// These do not nest: a second one replaces the first, and its end leaves none active.
AnyDialogs::AnyDialogs(std::function<void(QDialog&)> answer) : m_answer(std::move(answer)) {
    anyDialogs = this;
}

AnyDialogs::~AnyDialogs() {
    anyDialogs = nullptr;
}

void dismiss(QDialog& dialog) {
    const QPointer<QDialog> alive = &dialog;
    // Escape comes first, as a user would press it; done() closes a dialog that ignores the key.
    hitKey(dialog, Qt::Key_Escape);
    if (alive && dialog.isVisible())
        dialog.done(QDialog::Rejected);
}

ExpectedDialog expectMessage(const QString& text, QMessageBox::StandardButton answer) {
    // The lambda runs long after this function has returned, so it captures copies.
    return expectDialog<QMessageBox>([text, answer](QMessageBox& box) {
        EXPECT_THAT((box.text() + '\n' + box.informativeText()).toStdString(), testing::HasSubstr(text.toStdString()));
        if (!box.button(answer))
            throw std::runtime_error("The message box lacks the button to answer with");
        click(*box.button(answer));
    });
}

ExpectedDialog expectFileDialog(const QStringList& paths) {
    return expectDialog<QFileDialog>([paths](QFileDialog& dialog) { chooseFiles(dialog, paths); });
}

// `chosen` may be null; otherwise it has to stay valid until the dialog has closed, as it is
// written when the file is selected.
ExpectedDialog expectProposalAccepted(QString* chosen) {
    return expectDialog<QFileDialog>([chosen](QFileDialog& dialog) {
        if (chosen)
            QObject::connect(&dialog, &QFileDialog::fileSelected, [chosen](const QString& path) { *chosen = path; });
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        hitKey(*dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
}

QString takeJobError() {
    for (QDialog* dialog : openModalDialogs()) {
        if (auto* progress = qobject_cast<MorProgressDialog*>(dialog); progress && progress->isFinished()) {
            // Read before close(), after which the dialog may no longer exist.
            const QString text = progress->message();
            progress->close();
            return text;
        }
    }
    return {};
}

bool waitUntilNoJobRuns(std::chrono::milliseconds timeout) {
    return waitUntil(
        [] {
            // Counts jobs by their visible modal progress dialogs. One that shows the end of its
            // job no longer counts, even while it is open.
            return std::ranges::none_of(openModalDialogs(), [](const QDialog* dialog) {
                const auto* progress = qobject_cast<const MorProgressDialog*>(dialog);
                return progress && !progress->isFinished();
            });
        },
        timeout);
}

void closeWith(QDialog& dialog, const std::function<void()>& drive, const QString& button) {
    show(dialog);
    drive();
    // The click may delete the dialog, so the wait asks the guard and not the reference.
    const QPointer<QDialog> guard(&dialog);
    clickButton(dialog, button);
    EXPECT_TRUE(waitUntil([&] { return !guard || !guard->isVisible(); }, kClosingTime))
        << "The button " << button.toStdString() << " left the dialog open";
}

// DialogWatcher::serve() reads this property, so it has to be set before the window is shown.
void allowDialog(QWidget& window) {
    window.setProperty(kAllowedProperty, true);
}

// Needs the application to exist, and is to be called once: a second watcher would serve each
// dialog again.
void watchDialogs() {
    qApp->installEventFilter(new DialogWatcher(qApp));
}

void failOnOpenDialogs() {
    for (QDialog* dialog : openModalDialogs())
        failAndClose(*dialog, "The test left a dialog open");
}

} // namespace support

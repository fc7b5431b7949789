/// Modal questions, warnings and errors, with the program's own button texts. GUI thread only, but for
/// `reportException`.
#pragma once

#include <QMessageBox>
#include <QStringList>

#include <functional>

namespace QvUtils {

/// The answers of the boxes, so that callers name them without Qt's message box.
using Button = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;
inline constexpr Button NoButton = QMessageBox::NoButton;
inline constexpr Button Ok = QMessageBox::Ok;
inline constexpr Button Yes = QMessageBox::Yes;
inline constexpr Button YesToAll = QMessageBox::YesToAll;
inline constexpr Button No = QMessageBox::No;
inline constexpr Button Cancel = QMessageBox::Cancel;
inline constexpr Button Close = QMessageBox::Close;

/// Returns the standard button that was chosen, `NoButton` for a custom one, and `Cancel` when the box went away
/// without an answer. `customize` runs before the box is shown. A text too tall for the screen scrolls inside the box.
QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                       const std::function<void(QMessageBox*)>& customize = {});

/// A short form of `messageBox`, called like a function: `QvUtils::warning(this, title, text)`.
struct MessageKind {
    QMessageBox::Icon icon;

    QMessageBox::StandardButton operator()(QWidget* parent, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) const {
        return messageBox(parent, icon, title, text, buttons, defaultButton);
    }
};

inline constexpr MessageKind critical{QMessageBox::Critical};
inline constexpr MessageKind information{QMessageBox::Information};
inline constexpr MessageKind question{QMessageBox::Question};
inline constexpr MessageKind warning{QMessageBox::Warning};

/// A warning with two buttons of the caller's texts, `proceed` the default and `cancel` the one that Escape and
/// closing the box choose. Returns whether `proceed` was chosen.
bool confirmWarning(QWidget* parent, const QString& title, const QString& text, const QString& proceed,
                    const QString& cancel);

/// Shows the application's icon beside the text.
QMessageBox::StandardButton aboutBox(QWidget* parent, const QString& title, const QString& text);

void translateButtons(QMessageBox* box);

/// Records an error as a usage event, and shows nothing.
void reportException(const QString& message);

/// What to tell the user about the exception that is being handled. Call it only inside a `catch`.
QString currentExceptionMessage();

/// Runs `work`, and shows what it throws in an error box over `parent`, titled `title`. False when it threw.
bool showingErrors(QWidget* parent, const QString& title, const std::function<void()>& work);

/// Shows what the loads that succeeded noted, such as what a file held that was left out or that it was empty, as a
/// partial import is told; nothing when there are no notes.
void showLoadNotes(QWidget* parent, const QString& title, const QStringList& notes);

} // namespace QvUtils

/// A message box with OK and, unless `helpUrl` is null, a button that opens that page.
class InformativeDialog : public QMessageBox {
    Q_OBJECT

public:
    InformativeDialog(const QString& title, const QString& text, const QString& helpUrl, Icon icon,
                      QWidget* parent = nullptr);
};

/*
 * Builds, shows and evaluates modal message boxes. The short forms, `confirmWarning` and
 * `aboutBox` all run through `messageBox`, which translates the buttons, lets the caller customize
 * the box, fits it to its title and the screen, and only then runs it. `showingErrors` joins this
 * to exceptions: it turns what was thrown into a text and shows that. `InformativeDialog` is a box
 * of its own that shares only the button translation.
 */
#include "view/widgets/dialogs/message_boxes.h"

#include "core/event_logger.h"
#include "core/tr_exception.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

namespace QvUtils {
namespace {

constexpr QSize kAboutIconSize(64, 64);

// The texts are keys marked for translation in the context "QvUtils", the same that
// `translateButtons` looks them up in. A standard button without an entry here keeps Qt's own
// text.
constexpr std::pair<QMessageBox::StandardButton, const char*> kButtonKeys[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("QvUtils", "Ok")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("QvUtils", "Save")},
    {QMessageBox::SaveAll, QT_TRANSLATE_NOOP("QvUtils", "SaveAll")},
    {QMessageBox::Open, QT_TRANSLATE_NOOP("QvUtils", "Open")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("QvUtils", "Yes")},
    {QMessageBox::YesToAll, QT_TRANSLATE_NOOP("QvUtils", "YesToAll")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("QvUtils", "No")},
    {QMessageBox::NoToAll, QT_TRANSLATE_NOOP("QvUtils", "NoToAll")},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("QvUtils", "Abort")},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("QvUtils", "Retry")},
    {QMessageBox::Ignore, QT_TRANSLATE_NOOP("QvUtils", "Ignore")},
    {QMessageBox::Close, QT_TRANSLATE_NOOP("QvUtils", "Close")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("QvUtils", "Cancel")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("QvUtils", "Discard")},
    {QMessageBox::Help, QT_TRANSLATE_NOOP("QvUtils", "Help")},
    {QMessageBox::Apply, QT_TRANSLATE_NOOP("QvUtils", "Apply")},
    {QMessageBox::Reset, QT_TRANSLATE_NOOP("QvUtils", "Reset")},
    {QMessageBox::RestoreDefaults, QT_TRANSLATE_NOOP("QvUtils", "RestoreDefaults")},
};

/// A message box is as wide as its text needs; this keeps room for its title too, beside the window manager's buttons.
void makeRoomForTitle(QMessageBox& box) {
    // QMessageBox fixes its size from its layout when shown, so a plain resize would not last. A
    // spacer of no height in a new row across all columns widens the layout itself.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid && !box.windowTitle().isEmpty())
        grid->addItem(new QSpacerItem(titleBarWidth(box), 0), grid->rowCount(), 0, 1, grid->columnCount());
}

/// What a box needs of its screen's height beside its text: the window's frame, the margins and the buttons.
constexpr int kRoomBesideText = 160;
/// As wide as a message box lets its text be before it wraps the lines.
constexpr int kWrappedTextWidth = 500;

// The parent's screen goes first, as the box is not shown yet and will open over its parent.
// Without a screen the rectangle is empty, which makes `keepTextOnScreen` leave the box alone.
QRect screenRoom(const QWidget& box) {
    const QWidget* parent = box.parentWidget();
    const QScreen* screen = parent ? parent->screen() : box.screen();
    return screen ? screen->availableGeometry() : QRect();
}

/// A text taller than the room that the screen leaves (a list of a file's rejected lines, say) scrolls inside the box,
/// whose buttons then stay on the screen.
void keepTextOnScreen(QMessageBox& box) {
    // The name that Qt gives to the text label inside a message box. If it is not found, the box
    // keeps its usual layout.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QRect room = screenRoom(box);
    if (!label || !grid || room.isEmpty())
        return;
    // On a screen 800 wide the text is measured at no more than 400; from 1000 on, the limit of
    // 500 holds.
    const int width = std::min(label->sizeHint().width(), std::min(kWrappedTextWidth, room.width() / 2));
    const bool wrapped = label->wordWrap();
    // Wrapping is on just to measure how tall the text gets at this width. The label's own setting
    // is then put back, so that a text that fits looks as it did.
    label->setWordWrap(true);
    const int height = label->heightForWidth(width);
    label->setWordWrap(wrapped);
    // An available height of 1080 leaves 920 for the text.
    const int most = room.height() - kRoomBesideText;
    if (height <= most)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    // Read the cell before taking the label out, because afterwards the grid no longer knows it;
    // the scroll area then takes the same cell.
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroller = new QScrollArea;
    scroller->setObjectName("messageScrollArea");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(label);
    scroller->setFixedHeight(most);
    // The vertical scroll bar needs room beside the text, as the horizontal one is turned off and
    // could not reveal what is cut.
    scroller->setMinimumWidth(width + box.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    scroller->viewport()->setAutoFillBackground(false);
    // Must follow `setWidget`, which turns the filling on for the widget it is given. With both
    // off, the box's own background shows through.
    label->setAutoFillBackground(false);
    grid->addWidget(scroller, row, column, rows, columns);
}

} // namespace

QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton,
                                       const std::function<void(QMessageBox*)>& customize) {
    // On the heap and guarded, because the parent may be deleted while the box is open.
    const QPointer<QMessageBox> box =
        new QMessageBox(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setDefaultButton(defaultButton);
    // Before `customize`, so that button texts set there are kept.
    translateButtons(box);
    if (customize)
        customize(box);
    // Both adjustments come after `customize`, which may still change the title or the text that
    // they measure.
    makeRoomForTitle(*box);
    keepTextOnScreen(*box);
    // `exec` runs an event loop in which the box can be deleted, so the guarded pointer is tested
    // after it and before the box is used again.
    const bool answered = box->exec() != -1 && box && box->clickedButton();
    const auto answer = answered ? box->standardButton(box->clickedButton()) : QMessageBox::Cancel;
    // If the box went with its parent, the pointer is null here, and deleting null does nothing.
    delete box;
    return answer;
}

bool showingErrors(QWidget* parent, const QString& title, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        // The message is fetched inside the handler, while the exception is still current.
        critical(parent, title, currentExceptionMessage());
        return false;
    }
}

void showLoadNotes(QWidget* parent, const QString& title, const QStringList& notes) {
    if (!notes.isEmpty())
        warning(parent, title, notes.join('\n'));
}

bool confirmWarning(QWidget* parent, const QString& title, const QString& text, const QString& proceed,
                    const QString& cancel) {
    // Both buttons are custom ones, for which `messageBox` returns the same `NoButton`, so the
    // click itself is recorded. It stays false if the box goes away without one.
    bool proceeding = false;
    messageBox(parent, QMessageBox::Warning, title, text, QMessageBox::NoButton, QMessageBox::NoButton,
               [&](QMessageBox* box) {
                   QPushButton* proceedButton = box->addButton(proceed, QMessageBox::ActionRole);
                   // Qt cannot work out an escape button from two buttons of the same action role,
                   // so it is named here.
                   box->setEscapeButton(box->addButton(cancel, QMessageBox::ActionRole));
                   // Set here because the button does not exist yet when `messageBox` sets its
                   // default.
                   box->setDefaultButton(proceedButton);
                   QObject::connect(
                       box, &QMessageBox::buttonClicked, box,
                       [&proceeding, proceedButton](QAbstractButton* button) { proceeding = button == proceedButton; });
               });
    return proceeding;
}

QMessageBox::StandardButton aboutBox(QWidget* parent, const QString& title, const QString& text) {
    return messageBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton,
                      [](QMessageBox* box) {
                          const QIcon icon = box->windowIcon();
                          // `actualSize` may give less than the size asked for but not more, so a
                          // small icon is not enlarged. The pixmap replaces the information icon.
                          box->setIconPixmap(icon.pixmap(icon.actualSize(kAboutIconSize)));
                      });
}

void translateButtons(QMessageBox* box) {
    for (const auto& [standard, key] : kButtonKeys)
        if (QAbstractButton* button = box->button(standard))
            button->setText(QCoreApplication::translate("QvUtils", key));
}

void reportException(const QString& message) {
    SQLITEEventLogger::instance().logError("reportException", {{"notice", message}});
}

QString currentExceptionMessage() {
    try {
        // Rethrows the current exception to sort it by type; with none being handled, this would
        // end the program. The handlers are tried in order, so `std::bad_alloc` must stand before
        // its base `std::exception`.
        throw;
    } catch (const tr_exception& error) {
        return error.translated();
    } catch (const NamedError& error) {
        return QCoreApplication::translate("QvUtils", "exception").arg(error.message());
    } catch (const std::bad_alloc& error) {
        return QCoreApplication::translate("QvUtils", "exception_bad_alloc").replace("%1", error.what());
    } catch (const std::exception& error) {
        return QCoreApplication::translate("QvUtils", "exception").arg(error.what());
    } catch (...) {
        return QCoreApplication::translate("QvUtils", "exception_unknown");
    }
}

} // namespace QvUtils

InformativeDialog::InformativeDialog(const QString& title, const QString& text, const QString& helpUrl, Icon icon,
                                     QWidget* parent)
    : QMessageBox(parent) {
    if (!title.isNull())
        setWindowTitle(title);
    setText(text);
    setIcon(icon);
    setStandardButtons(helpUrl.isNull() ? Ok : Ok | Help);
    QvUtils::translateButtons(this);
    // Null when there is no help page. The text is set after `translateButtons`, which would
    // otherwise overwrite it.
    if (QAbstractButton* help = button(Help)) {
        help->setText(tr("help_button_text"));
        connect(help, &QAbstractButton::clicked, this, [helpUrl] { QDesktopServices::openUrl(QUrl(helpUrl)); });
    }
}

/// What most dialogs are made with: their opening, their buttons and the choosing of combo entries.
#pragma once

#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;

void removeContextHelpButton(QWidget* window);

enum class DialogGeometry {
    Default,
    /// The size and place that the dialog of this class had when it last closed, under its "geometry" key.
    Remembered,
};

/// The width that shows the window's title whole beside the window manager's icon and buttons.
int titleBarWidth(const QWidget& window);

/// The opening of a dialog, called in its constructor: the title, a width that shows it whole, no context-help button,
/// and a place on the screen that follows its size (`keepOnScreen`).
void setUpDialog(QDialog& dialog, const QString& title, DialogGeometry geometry = DialogGeometry::Default);

/// Moves `window` back into the free area of its screen whenever it grows past its edge on show (a group that unfolds
/// makes a dialog taller downwards), as far as its size lets it: its buttons then stay where they can be reached.
void keepOnScreen(QWidget& window);

/// Grows `window` on show, and whenever its layout changes, to the height that its texts that wrap their lines need at
/// its width, as far as its screen lets it, widening it where that height would pass the screen's: a window's own size
/// leaves them the height of fewer lines where it is held below its wish on a small screen.
void keepWrappedLinesWhole(QWidget& window);

/// Shows the tool window `window`, which waits for clicks in `view`, where it covers none of the view: beside the view
/// inside the view's screen, or else where it covers the least of it. It leaves the keyboard with the view's window,
/// whose keys the tool may use; a click on the window gives it the keys.
void showBesideView(QWidget& window, const QWidget& view);

/// Two buttons that accept and reject `dialog`, for the caller to lay out.
QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText, const QString& rejectText);

/// Makes the entry with `data` current, or else the one with `fallback`, or else leaves the combo box as it is.
/// False when no entry has `data`. Signals go out as usual; block them where a change must not be seen.
bool selectData(QComboBox& combo, const QVariant& data, const QVariant& fallback = {});

/// The dialog or wizard `T` with maximise and close buttons, which maximises itself when it is first shown.
template <class T>
class MaximizedDialog : public T {
public:
    template <class... Arguments>
    explicit MaximizedDialog(Arguments&&... arguments) : T(std::forward<Arguments>(arguments)...) {
        T::setWindowFlags(T::windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint);
    }

protected:
    void showEvent(QShowEvent* event) override {
        T::showEvent(event);
        // Two rounds of the event loop let the window take its normal size first, to which it can be restored.
        if (!std::exchange(m_wasShown, true))
            later([this] { later([this] { maximizeUnlessClosed(); }); });
    }

private:
    template <class Function>
    void later(Function function) {
        QMetaObject::invokeMethod(this, function, Qt::QueuedConnection);
    }

    void maximizeUnlessClosed() {
        if (T::isVisible())
            T::showMaximized();
    }

    bool m_wasShown = false;
};

#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QScreen>

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// The place at which `frame` lies inside `room`, moved as little as it can be; its top left stays inside where it
/// is larger.
QPoint placeInside(const QRect& frame, const QRect& room) {
    QPoint place = frame.topLeft();
    place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - frame.width())));
    place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - frame.height())));
    return place;
}

/// Where a frame of `size` lies inside `room` beside `view`: on its right, left, below or above, the first of these
/// that covers none of the view, else the one that covers the least of it. Beside the view it stands level with the
/// view's bottom, away from the tool bar along the view's top.
QRect placeBeside(QSize size, const QRect& view, const QRect& room) {
    const int level = view.bottom() + 1 - size.height();
    const std::array<QPoint, 4> wanted{QPoint(view.right() + 1, level), QPoint(view.left() - size.width(), level),
                                       QPoint(view.left(), view.bottom() + 1),
                                       QPoint(view.left(), view.top() - size.height())};
    QRect best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& place : wanted) {
        const QRect frame(placeInside(QRect(place, size), room), size);
        const QRect covered = frame.intersected(view);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (area < leastCovered) {
            best = frame;
            leastCovered = area;
        }
    }
    return best;
}

/// The room that the window manager's frame adds to `window`, guessed from `other` while `window` has none yet.
QSize frameExtra(const QWidget& window, const QWidget& other) {
    const QWidget& framed = window.isVisible() ? window : other;
    return framed.frameGeometry().size() - framed.geometry().size();
}

void moveBeside(QWidget& window, const QWidget& view) {
    const QScreen* screen = view.screen();
    if (!screen)
        return;
    const QRect shown(view.mapToGlobal(QPoint(0, 0)), view.size());
    const QSize frame = window.size() + frameExtra(window, *view.window());
    const QPoint place = placeBeside(frame, shown, screen->availableGeometry()).topLeft();
    if (!window.isVisible() || place != window.frameGeometry().topLeft())
        window.move(place);
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            keepInside(*static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::LayoutRequest)
            growToLayout(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    /// A window whose least width was set (to show its title) no longer follows its layout's: where a text that
    /// changed on show needs more room, the window grows to give it, as far as the screen allows.
    static void growToLayout(QWidget& window) {
        const QLayout* layout = window.layout();
        if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || !layout || !window.screen())
            return;
        const QSize least = layout->minimumSize();
        const QSize room =
            window.screen()->availableGeometry().size() - (window.frameGeometry().size() - window.size());
        const QSize size = window.size().expandedTo(least).boundedTo(room.expandedTo(window.size()));
        if (size != window.size())
            window.resize(size);
    }

    static void keepInside(QWidget& window) {
        if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || !window.screen())
            return;
        const QRect frame = window.frameGeometry();
        const QPoint place = placeInside(frame, window.screen()->availableGeometry());
        if (place != frame.topLeft())
            window.move(place);
    }
};

/// Grows `window` to the height that the lines of its wrapped texts take at its width, within its screen. Where they
/// would need more than the screen's height, the window widens first, in steps, which leaves them fewer lines.
void fitWrappedLines(QWidget& window) {
    constexpr int kWidthStep = 40;
    QLayout* layout = window.layout();
    if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || !window.screen() || !layout ||
        !layout->hasHeightForWidth())
        return;
    const QSize room = window.screen()->availableGeometry().size() - (window.frameGeometry().size() - window.size());
    int width = window.width();
    while (layout->totalHeightForWidth(width) > room.height() && width < room.width())
        width = std::min(room.width(), width + kWidthStep);
    const QSize wanted(width, std::min(room.height(), layout->totalHeightForWidth(width)));
    const QSize grown = wanted.expandedTo(window.size()).boundedTo(window.maximumSize());
    if (grown != window.size())
        window.resize(grown);
}

class WrappedLinesKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::LayoutRequest && window.layout())
            // The layout would take the request after this filter: its new sizes are needed now.
            window.layout()->activate();
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitWrappedLines(window);
        return false;
    }
};

} // namespace

void removeContextHelpButton(QWidget* window) {
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int titleBarWidth(const QWidget& window) {
    constexpr int kTitleBarExtras = 160;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

void setUpDialog(QDialog& dialog, const QString& title, DialogGeometry geometry) {
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), titleBarWidth(dialog)));
    removeContextHelpButton(&dialog);
    keepOnScreen(dialog);
    if (geometry == DialogGeometry::Remembered) {
        const auto stored = popupSetting(*dialog.metaObject(), "geometry", QByteArray());
        dialog.restoreGeometry(stored.value());
        QObject::connect(&dialog, &QDialog::finished, &dialog,
                         [&dialog, stored] { stored.setValue(dialog.saveGeometry()); });
    }
}

void keepOnScreen(QWidget& window) {
    window.installEventFilter(new ScreenKeeper(&window));
}

void keepWrappedLinesWhole(QWidget& window) {
    window.installEventFilter(new WrappedLinesKeeper(&window));
}

void showBesideView(QWidget& window, const QWidget& view) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    moveBeside(window, view);
    window.show();
    // Now with its own frame, which the window manager may have made other than the guess.
    moveBeside(window, view);
}

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText, const QString& rejectText) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    buttons->addButton(rejectText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

bool selectData(QComboBox& combo, const QVariant& data, const QVariant& fallback) {
    if (const int index = combo.findData(data); index >= 0) {
        combo.setCurrentIndex(index);
        return true;
    }
    if (const int index = fallback.isValid() ? combo.findData(fallback) : -1; index >= 0)
        combo.setCurrentIndex(index);
    return false;
}

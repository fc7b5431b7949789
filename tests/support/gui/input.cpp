/*
 * Builds a user's mouse, wheel, hover and context menu input as Qt events and hands them straight
 * to a widget, while keys go through QTest. Compound gestures such as clicks and drags are made
 * from single presses, moves and releases, and the helpers for combo boxes, tabs and check boxes
 * are built on those in turn. The mouse functions share one record of held buttons, so a press
 * affects later moves and wheel turns on any widget until its release or `releaseMouseButtons`.
 * Delivery is synchronous: handlers have run when a call returns.
 */
#include "support/gui/input.h"

#include "support/gui/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int kDragSteps = 8;

Qt::MouseButtons heldButtons;

// Whole pixels, rounded down: a widget 100 wide without a position is hit at x 49.
QPointF resolve(const QWidget& widget, Position at) {
    return at.value_or(widget.rect().center());
}

QPointF toScreen(const QWidget& widget, QPointF local) {
    return local + widget.mapToGlobal(QPoint());
}

// `sendEvent` would clear the spontaneous mark, by which widgets tell window system input from the
// program's own, so `notify` is called directly. The event stays the caller's and ends with the
// call.
void deliver(QWidget& widget, QEvent&& event) {
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&widget, &event);
}

void sendMouse(QWidget& widget, QEvent::Type type, Position at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    // Updated before the event is built: a press or double click already reports its button as
    // held, a release no longer does. A move leaves the record alone.
    if (type != QEvent::MouseMove)
        heldButtons.setFlag(button, type != QEvent::MouseButtonRelease);
    const QPointF local = resolve(widget, at);
    const QPointF inWindow = local + widget.mapTo(widget.window(), QPoint());
    deliver(widget, QMouseEvent(type, local, inWindow, toScreen(widget, local), button, heldButtons, modifiers));
}

} // namespace

// A box 200 wide and 20 high is clicked at 10,10; a button narrower than high is clicked in its
// middle.
void clickOn(QAbstractButton& button) {
    // The centre of a stretched check box or radio button lies beside its label, where a click does nothing.
    click(button, QPointF(std::min(button.width(), button.height()) / 2, button.height() / 2));
}

void press(QWidget& widget, Position at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    sendMouse(widget, QEvent::MouseButtonPress, at, button, modifiers);
}

void moveMouse(QWidget& widget, QPointF to, Qt::KeyboardModifiers modifiers) {
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, modifiers);
}

void release(QWidget& widget, Position at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, modifiers);
}

// `widget` must outlive what its press sets off, as the release goes to it too.
void click(QWidget& widget, Position at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(widget, at, button, modifiers);
    release(widget, at, button, modifiers);
}

void doubleClick(QWidget& widget, Position at, Qt::MouseButton button) {
    click(widget, at, button);
    // Stands in for the second press and marks the button as held again, so the release after it
    // is needed.
    sendMouse(widget, QEvent::MouseButtonDblClick, at, button, {});
    release(widget, at, button);
}

void drag(QWidget& widget, QPointF from, QPointF to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(widget, from, button, modifiers);
    // Starts at 1, since the press already stands at `from`, and ends exactly on `to`: from x 0 to
    // 80 the moves go to 10, 20 and on to 80.
    for (int step = 1; step <= kDragSteps; ++step)
        moveMouse(widget, from + (to - from) * step / kDragSteps, modifiers);
    release(widget, to, button, modifiers);
}

void wheel(QWidget& widget, int notches, Position at, Qt::KeyboardModifiers modifiers) {
    const QPointF local = resolve(widget, at);
    // A notch is 120 units, so -2 gives -240. The pixel delta stays empty, which leaves the widget
    // only the angle to go by.
    const QPoint angle(0, notches * QWheelEvent::DefaultDeltasPerStep);
    deliver(widget,
            QWheelEvent(local, toScreen(widget, local), {}, angle, heldButtons, modifiers, Qt::NoScrollPhase, false));
}

void enter(QWidget& widget) {
    const QPointF local = resolve(widget, {});
    deliver(widget, QEnterEvent(local, widget.mapTo(widget.window(), local.toPoint()), toScreen(widget, local)));
}

void leave(QWidget& widget) {
    deliver(widget, QEvent(QEvent::Leave));
}

void requestContextMenu(QWidget& widget, Position at) {
    const QPoint local = resolve(widget, at).toPoint();
    deliver(widget, QContextMenuEvent(QContextMenuEvent::Mouse, local, widget.mapToGlobal(local)));
}

void releaseMouseButtons() {
    heldButtons = {};
}

void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(&widget, key, modifiers);
}

void releaseKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(&widget, key, modifiers);
}

void hitKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&widget, key, modifiers);
}

// An empty `text` types nothing: the old content stays, merely selected.
void typeText(QWidget& widget, const QString& text) {
    hitKey(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&widget, text);
}

QWidget& keyboardFocus(QWidget& window) {
    QWidget* focus = window.window()->focusWidget();
    return focus ? *focus : *window.window();
}

void typeKeys(QWidget& window, const std::vector<Qt::Key>& keys) {
    for (const Qt::Key key : keys) {
        pressKey(keyboardFocus(window), key);
        releaseKey(keyboardFocus(window), key);
    }
}

std::vector<QWidget*> tabStops(QWidget& window) {
    // Enough for a dialog's fields and the cells of the lists among them.
    constexpr int kMostPresses = 400;
    std::vector<QWidget*> stops{&keyboardFocus(window)};
    for (int press = 0; press < kMostPresses; ++press) {
        hitKey(keyboardFocus(window), Qt::Key_Tab);
        QWidget* now = &keyboardFocus(window);
        // A start widget that keeps the focus at the first Tab ends the walk with itself as the
        // only stop.
        if (now == stops.front())
            return stops;
        // Drops repeats in a row only: a focus going A, B, B, C, A yields A, B, C.
        if (now != stops.back())
            stops.push_back(now);
    }
    // Does not end the test; the caller still gets the stops gathered so far.
    ADD_FAILURE() << "the Tab key never came back to " << stops.front()->metaObject()->className();
    return stops;
}

QStringList tabStepsBack(QWidget& window) {
    const std::vector<QWidget*> stops = tabStops(window);
    // A widget in a cell of a list stands where its list does, whichever way the list is scrolled.
    const auto place = [&window](const QWidget* widget) {
        // Climbs all the way to the window, so with nested lists the outermost one gives the
        // place.
        for (const QWidget* above = widget->parentWidget(); above && above != window.window();
             above = above->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(above))
                widget = above;
        return QRect(widget->mapTo(window.window(), QPoint()), widget->size());
    };
    const auto name = [&](const QWidget* widget) {
        const QRect at = place(widget);
        return QString("%1 '%2' at %3,%4")
            .arg(widget->metaObject()->className(), widget->objectName())
            .arg(at.x())
            .arg(at.y());
    };
    QStringList back;
    for (std::size_t index = 0; index < stops.size(); ++index) {
        const QWidget* from = stops[index];
        // The modulo closes the circle: of three stops, index 2 leads to 0. A single stop is
        // compared with itself and gives no step back.
        const QWidget* to = stops[(index + 1) % stops.size()];
        const QRect a = place(from);
        const QRect b = place(to);
        // From a field spanning x 0 to 99, a widget higher up at x 50 counts, one at x 120 belongs
        // to the next column.
        const bool above = b.bottom() < a.top() && b.left() <= a.right();
        // Any overlap in height makes a row, even a single shared pixel line.
        const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
        if (above || (sameRow && b.right() < a.left()))
            back << name(from) + " -> " + name(to);
    }
    return back;
}

void chooseEntry(QComboBox& combo, const QString& text) {
    const int target = combo.findText(text);
    if (target < 0)
        throw std::runtime_error("No such entry: " + text.toStdString());
    chooseEntry(combo, target);
}

void chooseEntry(QComboBox& combo, int target) {
    // Checked before the click, so a bad row throws with the list still closed; an empty combo box
    // refuses every row.
    if (target < 0 || target >= combo.count())
        throw std::runtime_error("No entry " + std::to_string(target));
    click(combo);
    QAbstractItemView& list = *combo.view();
    if (!waitUntil([&] { return list.isVisible(); }))
        throw std::runtime_error("The list of the combo box did not open");
    // Ends only on `target`, so that entry must be one where the arrow keys can stop. Without a
    // current entry the row is -1 and the walk goes down.
    while (list.currentIndex().row() != target)
        hitKey(list, list.currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    hitKey(list, Qt::Key_Return);
    if (!waitUntil([&] { return !list.isVisible(); }))
        throw std::runtime_error("The list of the combo box stayed open");
}

void showTab(QTabWidget& tabs, const QString& title) {
    QTabBar& bar = *tabs.tabBar();
    for (int index = 0; index < bar.count(); ++index) {
        // Titles are compared without their mnemonic mark: "&General" is found as "General".
        // `tabText` returns a copy, so the tab keeps its mark.
        if (bar.tabText(index).remove('&') == title) {
            click(bar, QRectF(bar.tabRect(index)).center());
            return;
        }
    }
    throw std::runtime_error("No such tab: " + title.toStdString());
}

void clickCheckBoxOf(QAbstractItemView& view, const QString& text) {
    const QModelIndexList found =
        view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // Leaves only this function; the calling test runs on.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(found.front());
    // Without this feature the style reserves no room for a check box and gives no usable
    // rectangle.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    // `visualRect` counts in the viewport's coordinates, and the viewport is what receives the
    // mouse in an item view.
    click(*view.viewport(), QPointF(box.center()));
}

void setChecked(QAbstractButton& button, bool checked) {
    if (button.isChecked() != checked)
        clickOn(button);
}

void clickButton(QWidget& root, const QString& text) {
    clickOn(findButton(root, text));
}

// Sends no mouse event and opens no menu; a disabled action silently does nothing.
void triggerAction(QWidget& root, const QString& text) {
    findAction(root, text).trigger();
}

} // namespace support

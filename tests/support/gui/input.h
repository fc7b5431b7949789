/// The user's hands: mouse and key events, delivered at once through the application to the given widget.
/// Positions are in the widget's coordinates; without one, its centre is meant.
#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractItemView;

class QAbstractButton;
class QComboBox;
class QTabWidget;

#include <optional>
#include <vector>

namespace support {

using Position = std::optional<QPointF>;

void press(QWidget& widget, Position at = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
/// With the buttons that are held since their `press`.
void moveMouse(QWidget& widget, QPointF to, Qt::KeyboardModifiers modifiers = {});
void release(QWidget& widget, Position at = {}, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
void click(QWidget& widget, Position at = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
/// Press, release, double click and release.
void doubleClick(QWidget& widget, Position at = {}, Qt::MouseButton button = Qt::LeftButton);
/// A press, eight equal moves and a release.
void drag(QWidget& widget, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers modifiers = {});
/// Positive `notches` turn the wheel away from the user.
void wheel(QWidget& widget, int notches, Position at = {}, Qt::KeyboardModifiers modifiers = {});
void enter(QWidget& widget);
void leave(QWidget& widget);
void requestContextMenu(QWidget& widget, Position at = {});
/// Forgets the held buttons without sending anything.
void releaseMouseButtons();
/// Clicks the check box of the row of `view` with this text, where the style draws it; a failure of the test where no
/// single row has it.
void clickCheckBoxOf(QAbstractItemView& view, const QString& text);

void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void releaseKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void hitKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Selects everything in a text field or spin box, and types over it.
void typeText(QWidget& widget, const QString& text);
/// Where the keyboard types in `window`: its focus widget, else the window. Not `QApplication::focusWidget()`, which is
/// null while the window is not active, as it is not whenever an X server that other programs share gives the focus to
/// one of their windows.
QWidget& keyboardFocus(QWidget& window);
/// Types as the keyboard does: each press and each release goes to the `keyboardFocus` of that moment, and the event
/// loop does not turn in between, as for keys that wait while the window is busy.
void typeKeys(QWidget& window, const std::vector<Qt::Key>& keys);

/// The widgets that the Tab key visits in `window` from its `keyboardFocus`, pressed until the focus comes back there:
/// each once, in their order, the first being where it started. A list walks its cells before the focus leaves it.
std::vector<QWidget*> tabStops(QWidget& window);
/// The steps of the Tab key around `window` (`tabStops`, and from the last back to the first) that go back against the
/// reading order, as "from -> to": to a widget wholly above that does not lie wholly to the right (the next column),
/// or to one wholly to the left in the same row; a widget in a list's cell stands where the list does. Going round, the
/// step from the end back to the start is one of them; an order that follows the layout has no other.
QStringList tabStepsBack(QWidget& window);

/// Opens the list of the combo box with a click, walks to the entry with this text with the arrow keys and takes it
/// with Return. Throws when there is none.
void chooseEntry(QComboBox& combo, const QString& text);
/// The same for the entry in `row`, where several entries share a text.
void chooseEntry(QComboBox& combo, int row);
/// Clicks the check box or radio button unless it is already so.
void setChecked(QAbstractButton& button, bool checked);

/// Clicks the tab with this title. Throws when there is none.
void showTab(QTabWidget& tabs, const QString& title);

/// Where it reacts, which for a stretched check box is not its centre.
void clickOn(QAbstractButton& button);
/// Clicks the visible button with this text or tool tip. Throws when there is none.
void clickButton(QWidget& root, const QString& text);
/// Triggers the action with this text in `root`, its menus or its children. Throws when there is none.
void triggerAction(QWidget& root, const QString& text);

} // namespace support

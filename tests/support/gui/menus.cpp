#include "support/gui/menus.h"

#include "support/gui/input.h"
#include "support/gui/screen.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace support {

testing::AssertionResult chooseFromPoppedMenu(const QString& text, const std::function<void()>& open,
                                              std::chrono::milliseconds patience) {
    enum class Outcome { Waiting, Chosen, NoEntry, NoMenu } outcome = Outcome::Waiting;
    const QDeadlineTimer deadline(patience);
    // The menu that was read, watched until it has closed.
    QPointer<QMenu> read;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (outcome == Outcome::Waiting && menu && menu->isVisible()) {
            read = menu;
            for (QAction* action : menu->actions())
                if (action->text() == text && action->isEnabled()) {
                    outcome = Outcome::Chosen;
                    return click(*menu, QPointF(menu->actionGeometry(action).center()));
                }
            outcome = Outcome::NoEntry;
            menu->close();
        } else if (outcome == Outcome::Waiting || outcome == Outcome::NoMenu) {
            // Whatever pops up once the time is over goes, as a menu that came too late would wait for ever.
            if (!deadline.hasExpired())
                return;
            outcome = Outcome::NoMenu;
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        } else if (!read || !read->isVisible()) {
            // What the entry opens, and its own popups, are left to the test.
            reader.stop();
        } else if (deadline.hasExpired()) {
            // The click left the menu open.
            read->close();
        }
    });
    reader.start(5);
    open();
    // Where `open` does not wait for the menu, the reader still answers within its time.
    if (!waitUntil([&] { return outcome != Outcome::Waiting; }, 2 * patience))
        return testing::AssertionFailure() << "the menu was not read";
    switch (outcome) {
    case Outcome::Chosen:
        return testing::AssertionSuccess();
    case Outcome::NoMenu:
        return testing::AssertionFailure() << "no menu popped up";
    default:
        return testing::AssertionFailure() << "the menu has no enabled entry " << text.toStdString();
    }
}

testing::AssertionResult readPoppedMenu(QStringList& entries, const std::function<void()>& open,
                                        std::chrono::milliseconds patience) {
    entries.clear();
    bool read = false, late = false;
    const QDeadlineTimer deadline(patience);
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!read && !late && menu && menu->isVisible()) {
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator())
                    entries << "|";
                else
                    entries << action->text() + (action->menu() ? " >" : "") + (action->isEnabled() ? "" : " (off)");
            }
            read = true;
            menu->close();
            reader.stop();
        } else if (!read && deadline.hasExpired()) {
            // Whatever pops up once the time is over goes, as a menu that came too late would wait for ever.
            late = true;
            if (popup)
                popup->close();
        }
    });
    reader.start(5);
    open();
    if (!waitUntil([&] { return read || late; }, 2 * patience))
        return testing::AssertionFailure() << "the menu was not read";
    if (!read)
        return testing::AssertionFailure() << "no menu popped up";
    return testing::AssertionSuccess();
}

QList<QAction*> choosableEntries(const QMenu& menu) {
    QList<QAction*> entries;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (action->menu())
            entries += choosableEntries(*action->menu());
        else
            entries << action;
    }
    return entries;
}

} // namespace support

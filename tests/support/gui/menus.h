/// Choosing from the popup menus that the code under test opens and waits in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

class QAction;
class QMenu;

namespace support {

/// How long a menu may take to pop up on a loaded machine.
inline constexpr std::chrono::seconds kMenuPatience(10);

/// Clicks the enabled entry with this text in the menu that `open` pops up; `open` may wait in the menu's own loop
/// until it closes. Where no menu comes within `patience`, or it has no such entry, the menu is closed and the result
/// is a failure that says which: nothing is left waiting for a menu that no one closes.
[[nodiscard]] testing::AssertionResult chooseFromPoppedMenu(const QString& text, const std::function<void()>& open,
                                                            std::chrono::milliseconds patience = kMenuPatience);

/// The entries of the menu that `open` pops up, as "Entry", "Entry (off)" for a disabled one, "Menu >" for a submenu
/// and "|" for a separator; the menu is then closed unchosen. Where no menu comes within `patience`, the result is a
/// failure and `entries` stays empty.
[[nodiscard]] testing::AssertionResult readPoppedMenu(QStringList& entries, const std::function<void()>& open,
                                                      std::chrono::milliseconds patience = kMenuPatience);

/// The entries of a menu and of its submenus that a user can choose: visible, enabled, no separators.
QList<QAction*> choosableEntries(const QMenu& menu);

} // namespace support

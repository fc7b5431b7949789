/// The pieces that the object tabs build their rows' context menus from, so that an entry that several tabs offer
/// (zoom, delete, a renderer's shading and colour) looks and behaves the same in each.
///
/// A row's menu is a child of its tab and shows tool tips; it is built anew for every right click, runs modally and
/// is deleted afterwards, so its entries may hold raw pointers to what was looked up for the row. GUI thread only.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class AbstractCloudRender;
class AbstractRenderedObject;
class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QvRenderArea;
class QWidget;

namespace TabParts {

/// An empty menu of a row of `tab`. The caller runs it with `runRowMenu`.
QMenu* newRowMenu(QWidget* tab);
/// Runs `menu` at `position` on the screen, unless it is null or empty, and deletes it.
void runRowMenu(QMenu* menu, const QPoint& position);

/// ":/icon_delete", with ":/icon_delete_hover" while the pointer is over it.
QIcon deleteIcon();
/// "Delete" with the delete icon.
QAction* addDeleteAction(QMenu& menu, std::function<void()> remove);
/// Another text with the delete icon, for what is removed rather than deleted.
QAction* addDeleteAction(QMenu& menu, const QString& text, std::function<void()> remove);
/// "Zoom to this object" and a separator. The usage event names `target` ("point_cloud", "mesh" ...).
QAction* addZoomAction(QMenu& menu, QvRenderArea& view, const AbstractRenderedObject& renderer, const char* target);

/// A checkable entry that starts `checked` and hands each change of its state to `set`.
QAction* addToggle(QMenu& menu, const QString& text, bool checked, std::function<void(bool)> set);
/// A checkable entry of the exclusive `group`; `choose` runs when it is triggered.
QAction* addChoice(QMenu& menu, QActionGroup& group, const QString& text, bool checked, std::function<void()> choose);

/// The submenu `title` of a renderer's colour: "render_color_default" and "render_color_custom" as exclusive choices,
/// the texts in the translation `context`. Custom asks for a colour in a dialog over `tab`, after `beforeDialog`; a
/// cancelled dialog changes nothing. The submenu's icon is the swatch of the custom colour while that is on.
QMenu* addColorMenu(QMenu& menu, const QString& title, const char* context, AbstractCloudRender& renderer, QWidget* tab,
                    std::function<void()> beforeDialog = {});

} // namespace TabParts

#include "view/tabs/row_menus.h"

#include "core/event_logger.h"
#include "view/render/render_area.h"
#include "view/render/renderers/abstract_cloud_render.h"
#include "view/widgets/controls/colorbox_selector.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>

namespace {

constexpr int kSwatchSide = 32;

QString tabText(const char* key) {
    return QCoreApplication::translate("QvTab", key);
}

} // namespace

namespace TabParts {

QMenu* newRowMenu(QWidget* tab) {
    auto* menu = new QMenu(tab);
    menu->setToolTipsVisible(true);
    return menu;
}

void runRowMenu(QMenu* menu, const QPoint& position) {
    const std::unique_ptr<QMenu> owned(menu);
    if (menu && !menu->isEmpty())
        menu->exec(position);
}

QIcon deleteIcon() {
    QIcon icon(":/icon_delete");
    icon.addFile(":/icon_delete_hover", {}, QIcon::Active);
    return icon;
}

QAction* addDeleteAction(QMenu& menu, std::function<void()> remove) {
    return addDeleteAction(menu, tabText("delete"), std::move(remove));
}

QAction* addDeleteAction(QMenu& menu, const QString& text, std::function<void()> remove) {
    QAction* action = menu.addAction(deleteIcon(), text);
    QObject::connect(action, &QAction::triggered, &menu, std::move(remove));
    return action;
}

QAction* addZoomAction(QMenu& menu, QvRenderArea& view, const AbstractRenderedObject& renderer, const char* target) {
    QAction* action = menu.addAction(tabText("zoom_to"));
    QObject::connect(action, &QAction::triggered, &menu, [&view, &renderer, target] {
        SQLITEEventLogger::instance().logEvent("zoomTo", {{"target_object", target}});
        view.zoomTo(renderer);
    });
    menu.addSeparator();
    return action;
}

QAction* addToggle(QMenu& menu, const QString& text, bool checked, std::function<void(bool)> set) {
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    QObject::connect(action, &QAction::toggled, &menu, std::move(set));
    return action;
}

QAction* addChoice(QMenu& menu, QActionGroup& group, const QString& text, bool checked, std::function<void()> choose) {
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    group.addAction(action);
    QObject::connect(action, &QAction::triggered, &menu, std::move(choose));
    return action;
}

QMenu* addColorMenu(QMenu& menu, const QString& title, const char* context, AbstractCloudRender& renderer, QWidget* tab,
                    std::function<void()> beforeDialog) {
    const auto text = [context](const char* key) { return QCoreApplication::translate(context, key); };
    QMenu* colors = menu.addMenu(title);
    colors->setIcon(renderer.customColorEnabled() ? colorSwatch(renderer.customColor().rgb(), kSwatchSide, 1)
                                                  : defaultColorSwatch(kSwatchSide));
    auto* group = new QActionGroup(colors);
    const bool custom = renderer.customColorEnabled();
    addChoice(*colors, *group, text("render_color_default"), !custom,
              [&renderer] { renderer.setCustomColorEnabled(false); });
    addChoice(*colors, *group, text("render_color_custom"), custom,
              [&renderer, tab, beforeDialog = std::move(beforeDialog), title = text("render_color_dialog")] {
                  if (beforeDialog)
                      beforeDialog();
                  const QColor color =
                      QColorDialog::getColor(renderer.customColor(), tab, title, QColorDialog::ShowAlphaChannel);
                  if (!color.isValid())
                      return;
                  renderer.setCustomColorEnabled(true);
                  renderer.setCustomColor(color);
              });
    return colors;
}

} // namespace TabParts

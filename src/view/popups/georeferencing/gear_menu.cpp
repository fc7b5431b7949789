/*
 * Builds a tool button whose popup menu holds a wrapped explanation above a push button, and hands
 * both buttons to the caller. The tool button has no parent yet, so the caller must place it in a
 * layout or own it; the menu and its content go with it.
 */
#include "view/popups/georeferencing/gear_menu.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

QToolButton* makeGearMenu(const QString& explanation, const QString& buttonText, QPushButton** button) {
    auto* gear = new QToolButton;
    gear->setIcon(QIcon(":/icon_gear"));
    gear->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(gear);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* label = new QLabel(explanation);
    label->setWordWrap(true);
    *button = new QPushButton(buttonText);
    layout->addWidget(label);
    layout->addWidget(*button);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(content);
    menu->addAction(action);
    gear->setMenu(menu);
    // A click on a widget inside a menu does not close the menu by itself.
    QObject::connect(*button, &QPushButton::clicked, menu, &QMenu::close);
    return gear;
}

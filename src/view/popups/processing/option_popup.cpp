/*
 * Puts an option widget into a dialog with a title and two buttons, and finds the accept button
 * again for popups that enable or disable it. The layout value decides where the stretch goes and
 * whether the dialog keeps the size of its contents.
 */
#include "view/popups/processing/option_popup.h"

#include "view/popups/processing/popup_widget_base.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* wrapOptionWidget(QDialog& popup, PopupWidgetBase& widget, const QString& title,
                                   const QString& acceptText, const QString& rejectText, OptionPopupLayout layout) {
    setUpDialog(popup, title);
    if (widget.layout())
        widget.layout()->setContentsMargins({});
    // The widget is the context of the connection, so the slot is gone once the widget is deleted.
    // A rejected popup saves nothing.
    QObject::connect(&popup, &QDialog::accepted, &widget, [&widget] { widget.saveSettings(); });
    QDialogButtonBox* buttons = makeDialogButtons(&popup, acceptText, rejectText);

    auto* column = new QVBoxLayout(&popup);
    column->addWidget(&widget);
    if (layout == OptionPopupLayout::StretchAboveButtons)
        column->addStretch();
    column->addWidget(buttons);
    if (layout == OptionPopupLayout::StretchBelowButtons)
        column->addStretch();
    if (layout == OptionPopupLayout::StretchAboveButtons || layout == OptionPopupLayout::Fixed) {
        column->setSizeConstraint(QLayout::SetFixedSize);
        // A fixed size is the layout's own, which would otherwise leave no room for the title.
        column->addSpacerItem(new QSpacerItem(titleBarWidth(popup), 0));
    }
    return buttons;
}

// Null when no button has the accept role. The cast relies on the box holding push buttons, as
// those made from a text are.
QPushButton* acceptButton(const QDialogButtonBox& buttons) {
    for (QAbstractButton* button : buttons.buttons())
        if (buttons.buttonRole(button) == QDialogButtonBox::AcceptRole)
            return static_cast<QPushButton*>(button);
    return nullptr;
}

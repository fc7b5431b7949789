#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>

void removeContextHelpButton(QWidget* window) {
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText, const QString& rejectText) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    buttons->addButton(rejectText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

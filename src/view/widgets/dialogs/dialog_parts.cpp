#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>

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
    if (geometry == DialogGeometry::Remembered) {
        const auto stored = popupSetting(*dialog.metaObject(), "geometry", QByteArray());
        dialog.restoreGeometry(stored.value());
        QObject::connect(&dialog, &QDialog::finished, &dialog,
                         [&dialog, stored] { stored.setValue(dialog.saveGeometry()); });
    }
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

/*
 * Couples a dialog to at most one tool model at a time through a recorded set of connections.
 * `attach` swaps the content and connects both directions: accepting or rejecting the dialog
 * drives the model, and the end of the model closes the dialog. `detach` cuts these connections,
 * and comes before any step that would otherwise echo back.
 */
#include "view/popups/xray/xray_tool_dialog.h"

#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

XrayToolDialog::XrayToolDialog(const QString& helpText, const QString& confirmText, const QString& cancelText,
                               QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_parameters(new QVBoxLayout) {
    removeContextHelpButton(this);
    QDialogButtonBox* buttons = makeDialogButtons(this, confirmText, cancelText);
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            m_confirm = qobject_cast<QPushButton*>(button);
    // Relies on `makeDialogButtons` having supplied a push button with the accept role. It stays
    // disabled while there is no model to confirm.
    m_confirm->setEnabled(false);
    auto* help = new QLabel(helpText);
    m_parameters->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_parameters);
    layout->addWidget(buttons);
}

XrayToolDialog::~XrayToolDialog() {
    // The pointer is copied because `detach` clears the member. Detaching before `cancel` keeps
    // the model's `canceled` from calling `closeForModel` on a dialog that is being destroyed.
    if (XrayToolModel* model = m_model) {
        detach();
        model->cancel();
    }
}

void XrayToolDialog::detach() {
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_model = nullptr;
}

void XrayToolDialog::closeForModel() {
    // Detached first: Qt turns a close into a rejection, which must not reach the model as a cancel, and the model
    // may be on its way out.
    detach();
    close();
}

void XrayToolDialog::attach(XrayToolModel* model, QWidget* editors) {
    // A model attached earlier is let go without being canceled.
    detach();
    QvUtils::clearLayout(m_parameters);
    m_confirm->setEnabled(model != nullptr);
    if (!model) {
        // Ownership of `editors` passes to this function even without a model, so they are deleted
        // rather than leaked.
        delete editors;
        return;
    }
    m_model = model;
    m_parameters->addWidget(editors);
    m_connections = {
        connect(model, &QObject::destroyed, this, &XrayToolDialog::closeForModel),
        connect(model, &XrayToolModel::canceled, this, &XrayToolDialog::closeForModel),
        connect(model, &XrayToolModel::confirmed, this, &XrayToolDialog::closeForModel),
        connect(this, &QDialog::rejected, model, &XrayToolModel::cancel),
        connect(this, &QDialog::accepted, model, &XrayToolModel::confirm),
    };
}

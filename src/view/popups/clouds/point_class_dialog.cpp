/*
 * Keeps each class code as the data of its combo row, and reads the result back from the current
 * row on demand, so the dialog holds no separate state. The current code also decides whether the
 * name can be edited.
 */
#include "view/popups/clouds/point_class_dialog.h"

#include "project/cloud/point_classes.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMetaEnum>

PointClassDialog::PointClassDialog(QWidget* parent) : QDialog(parent), m_codes(new QComboBox), m_name(new QLineEdit) {
    setUpDialog(*this, tr("title"));
    m_name->setEnabled(false);
    // Connected before the first row is added: that row becomes current at once, and the signal
    // enables the name field for the new class.
    connect(m_codes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_name->setEnabled(pointClass().first >= MorvanePointCloud::USER_DEFINED_START); });

    m_codes->addItem(tr("new_point_class"), int{MorvanePointCloud::USER_DEFINED_START});
    m_codes->insertSeparator(1);
    const QMetaEnum codes = QMetaEnum::fromType<MorvanePointCloud::Code>();
    // Codes from `USER_DEFINED_START` upwards are skipped, since the first row already offers that
    // start.
    for (int key = 0; key < codes.keyCount(); ++key)
        if (const int code = codes.value(key); code < MorvanePointCloud::USER_DEFINED_START)
            m_codes->addItem(pointClassLabel(static_cast<std::uint8_t>(code)), code);

    auto* form = new QFormLayout;
    form->addRow(tr("code"), m_codes);
    form->addRow(tr("name"), m_name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("ok"), tr("cancel")));
}

std::pair<std::uint8_t, PointClass> PointClassDialog::pointClass() const {
    // With no current row the data does not convert, and the code falls back to 0. The name is
    // passed on as it stands in the field, even while the field is disabled.
    bool valid = false;
    const int code = m_codes->currentData().toInt(&valid);
    return {valid ? static_cast<std::uint8_t>(code) : std::uint8_t{0}, PointClass{true, m_name->text()}};
}

void PointClassDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_name->isEnabled())
        m_name->setFocus(Qt::OtherFocusReason);
}

/*
 * Shows one line weight as a number field with a check box beside it: checked means an own weight,
 * unchecked the layer's. The constructor sorts the incoming value into an own and a layer weight,
 * and applyMode() shows the one that the check box asks for. User edits set m_changed, which
 * decides what value() reports and whether losing the focus can close the editor. The event filter
 * watches both controls, because the focus normally sits on them and not on the widget around
 * them.
 */
#include "view/cad/panel/properties/line_weight_widget.h"

#include "view/cad/panel/properties/property_descriptors.h"
#include "view/widgets/controls/number_fields.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

QString text(const char* key) {
    return QCoreApplication::translate("QvLineWeightWidget", key);
}

} // namespace

QvLineWeightWidget::QvLineWeightWidget(std::optional<float> value, float layerWeight, ValueMode mode, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_checkBox(new QCheckBox(this)),
      m_spinBox(new DecimalField(this)),
      m_customValue(value.value_or(1.0f)),
      m_layerValue(layerWeight) {
    // In by-layer mode the passed value is the layer's weight, not an own one. It moves to
    // m_layerValue, and an own weight starts at 1 if the user checks the box.
    if (value && mode == ValueMode::ByLayer) {
        m_layerValue = *value;
        m_customValue = 1.0f;
    }
    m_checkBox->setToolTip(text("line_weight_tooltip"));
    m_checkBox->setChecked(mode == ValueMode::Custom && value);
    m_checkBox->installEventFilter(this);
    m_spinBox->setDecimals(2);
    m_spinBox->setRange(0, 10);
    m_spinBox->installEventFilter(this);
    applyMode(value.has_value(), mode);
    m_checkBox->setAutoFillBackground(true);
    m_spinBox->setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 3, 0);
    layout->setSpacing(3);
    layout->addWidget(m_spinBox);
    layout->addWidget(m_checkBox);
    m_checkBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Connected after the initial setup, so filling the controls above does not count as a change
    // by the user.
    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        m_changed = true;
        applyMode(true, checked ? ValueMode::Custom : ValueMode::ByLayer);
    });
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double weight) {
        m_changed = true;
        m_customValue = float(weight);
    });
}

QVariant QvLineWeightWidget::value() const {
    // The field's range starts at 0, so -1.0 cannot be mistaken for an entered weight.
    if (!m_changed)
        return -1.0;
    if (m_checkBox->isChecked())
        return m_spinBox->value();
    return {};
}

void QvLineWeightWidget::applyMode(bool enabled, ValueMode mode) {
    // Without the blocker, setValue() would run the valueChanged handler and overwrite
    // m_customValue. With an own weight of 2.5 and a layer weight of 0.5, unchecking shows 0.5 and
    // checking again brings back 2.5.
    const QSignalBlocker blocker(m_spinBox);
    switch (mode) {
    case ValueMode::Mixed:
        m_spinBox->setSpecialValueText(QStringLiteral("(%1)").arg(text("line_weight_mixed"), 0, QChar(' ')));
        m_spinBox->setEnabled(false);
        // Qt shows the special text only while the field is at its minimum.
        m_spinBox->setValue(m_spinBox->minimum());
        break;
    case ValueMode::Custom:
        m_spinBox->setSpecialValueText({});
        m_spinBox->setEnabled(enabled);
        m_spinBox->setSuffix(QStringLiteral(" (%1)").arg(text("line_weight_custom"), 0, QChar(' ')));
        m_spinBox->setValue(m_customValue);
        break;
    case ValueMode::ByLayer:
        m_spinBox->setEnabled(false);
        if (m_layerValue >= 0) {
            m_spinBox->setSpecialValueText({});
            m_spinBox->setSuffix(QStringLiteral(" (%1)").arg(text("line_weight_by_layer"), 0, QChar(' ')));
            m_spinBox->setValue(m_layerValue);
        } else {
            m_spinBox->setSpecialValueText(QStringLiteral("(%1)").arg(text("line_weight_by_layer"), 0, QChar(' ')));
            m_spinBox->setValue(m_spinBox->minimum());
        }
        break;
    default:
        break;
    }
}

bool QvLineWeightWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_checkBox || watched == m_spinBox) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QWidget* focus = QApplication::focusWidget();
            // The focus has already moved when FocusOut arrives, so a click from the field to the
            // check box stays inside the editor and does not commit.
            if (focus != m_checkBox && focus != m_spinBox) {
                Q_EMIT closeAndCommit();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QvLineWeightWidget::focusOutEvent(QFocusEvent* event) {
    if (!m_changed && focusWidget() != m_checkBox && focusWidget() != m_spinBox)
        close();
    QWidget::focusOutEvent(event);
}

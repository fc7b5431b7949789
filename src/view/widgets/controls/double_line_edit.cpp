#include "view/widgets/controls/double_line_edit.h"

#include <cmath>
#include <limits>

DoubleLineEdit::DoubleLineEdit(int decimals, QWidget* parent)
    : QLineEdit(parent),
      m_decimals(decimals),
      m_value(std::numeric_limits<double>::quiet_NaN()),
      m_validator(new NumberValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                                      decimals, this)) {
    setValidator(m_validator);
    connect(this, &QLineEdit::textEdited, this, &DoubleLineEdit::edited);
}

void DoubleLineEdit::setValue(double value) {
    if (value == m_value)
        return;
    setText(plainNumber(value, m_decimals, locale()));
    m_value = value;
    m_changed = true;
    Q_EMIT doubleValueChanged(value);
}

void DoubleLineEdit::edited(const QString& text) {
    const std::optional<double> value = m_validator->value(text);
    if (!value || *value == m_value)
        return;
    m_value = *value;
    m_changed = true;
    Q_EMIT doubleValueChanged(*value);
}

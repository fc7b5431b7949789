/*
 * Keeps a double in step with the text of a line edit. Values set by code go through setValue and
 * typed ones through edited; both skip an unchanged value, mark the field as changed and emit
 * doubleValueChanged.
 */
#include "view/popups/processing/double_line_edit.h"

#include <QDoubleValidator>

#include <cmath>
#include <limits>

DoubleLineEdit::DoubleLineEdit(int decimals, QWidget* parent)
    : QLineEdit(parent),
      m_decimals(decimals),
      m_value(std::numeric_limits<double>::quiet_NaN()),
      m_validator(new QDoubleValidator(this)) {
    m_validator->setDecimals(decimals);
    m_validator->setNotation(QDoubleValidator::StandardNotation);
    setValidator(m_validator);
    connect(this, &QLineEdit::textEdited, this, &DoubleLineEdit::edited);
}

void DoubleLineEdit::setValue(double value) {
    if (value == m_value)
        return;
    // setText does not emit textEdited, so edited does not run and m_value keeps full precision:
    // with two decimals, 1.23456 is shown as 1.23 but stays 1.23456.
    setText(locale().toString(value, 'f', m_decimals));
    m_value = value;
    m_changed = true;
    Q_EMIT doubleValueChanged(value);
}

void DoubleLineEdit::edited(const QString& text) {
    QString typed = text;
    int position = 0;
    // Half-typed text, such as a lone minus sign, leaves the last value in force.
    if (m_validator->validate(typed, position) != QValidator::Acceptable)
        return;
    bool parsed = false;
    const double value = locale().toDouble(text, &parsed);
    if (!parsed || value == m_value)
        return;
    m_value = value;
    m_changed = true;
    Q_EMIT doubleValueChanged(value);
}

/*
 * Keeps a double in step with the text of a line edit. Typed text passes through the validator,
 * and refused text leaves the value alone; `setValue` writes the text without that path. Gaining
 * focus remembers the value, and losing it with refused text restores it and may take the focus
 * back. While visible with refused text, the field holds its window's accepting buttons.
 */
#include "view/widgets/controls/double_line_edit.h"

#include "view/widgets/controls/number_fields.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QToolTip>

#include <cmath>
#include <limits>

DoubleLineEdit::DoubleLineEdit(int decimals, QWidget* parent)
    : QLineEdit(parent),
      m_decimals(decimals),
      m_value(std::numeric_limits<double>::quiet_NaN()),
      m_taken(m_value),
      m_validator(new NumberValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                                      decimals, this)) {
    setValidator(m_validator);
    // `textEdited` stays silent for `setText`, so `setValue` does not come back through `edited`;
    // `textChanged` covers both.
    connect(this, &QLineEdit::textEdited, this, &DoubleLineEdit::edited);
    connect(this, &QLineEdit::textChanged, this, &DoubleLineEdit::updateHold);
}

void DoubleLineEdit::setValue(double value) {
    // NaN equals nothing, so the first value set gets past this test.
    if (value == m_value)
        return;
    setText(plainNumber(value, m_decimals, locale()));
    m_value = value;
    Q_EMIT doubleValueChanged(value);
}

void DoubleLineEdit::edited(const QString& text) {
    const std::optional<double> value = m_validator->value(text);
    if (!value || *value == m_value)
        return;
    m_value = *value;
    Q_EMIT doubleValueChanged(*value);
}

void DoubleLineEdit::updateHold() {
    holdAcceptance(*this, isVisible() && !hasAcceptableInput());
}

void DoubleLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_taken = m_value;
}

void DoubleLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (hasAcceptableInput())
        return;
    // NaN differs from itself, so without the second test a field that was empty throughout would
    // announce a change.
    if (m_taken != m_value && !(std::isnan(m_taken) && std::isnan(m_value))) {
        m_value = m_taken;
        Q_EMIT doubleValueChanged(m_value);
    }
    // The message runs later from a timer, and not at all when the focus may go, as to a Cancel
    // button.
    keepFocusAfter(*this, *event, [this] {
        constexpr int kShownMs = 10'000;
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal(), this, rect(), kShownMs);
        placeRefusal(*this);
    });
}

QString DoubleLineEdit::refusal() const {
    const double least = m_validator->least();
    const double most = m_validator->most();
    // With 2 decimals the bound below is 0.005: a least of 0.001 gets the "positive" text, one of
    // 0.01 is shown as a limit.
    const bool unbounded = most == std::numeric_limits<double>::max();
    if (unbounded && least == std::numeric_limits<double>::lowest())
        return refusalText(text(), {}, {}, m_decimals, false);
    // A least below what the decimals can write, such as a focal length's, only keeps 0 and less out.
    if (unbounded && least > 0 && least < 0.5 * std::pow(10.0, -m_decimals))
        return QCoreApplication::translate("NumberFields", "refused_positive").arg(text()).arg(m_decimals);
    return refusalText(text(), plainNumber(least, m_decimals, locale()), plainNumber(most, m_decimals, locale()),
                       m_decimals, false);
}

void DoubleLineEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    updateHold();
}

void DoubleLineEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    holdAcceptance(*this, false);
}

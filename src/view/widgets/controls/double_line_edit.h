#pragma once

#include "view/widgets/controls/number_fields.h"

#include <QLineEdit>

/// A number typed with at most a fixed number of decimals, read as number_fields.h says. Text that the validator does
/// not accept leaves the value as it was before the user began to type; leaving the field with it is refused as a
/// number field refuses it.
class DoubleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DoubleLineEdit(int decimals, QWidget* parent = nullptr);

    /// NaN until the first value is set or typed.
    double value() const { return m_value; }
    void setValue(double value);
    NumberValidator& validator() const { return *m_validator; }
    /// Why the text on show is not taken, with the limits of the validator: what leaving the field shows.
    QString refusal() const;

Q_SIGNALS:
    void doubleValueChanged(double value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void edited(const QString& text);
    void updateHold();

    int m_decimals;
    double m_value;
    /// The value before the user began to type, which a refused text gives back.
    double m_taken;
    NumberValidator* m_validator;
};

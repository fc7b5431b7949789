#pragma once

#include "view/widgets/controls/number_fields.h"

#include <QLineEdit>

/// A number typed with at most a fixed number of decimals, read as number_fields.h says. Text that the validator does
/// not accept leaves the value as it was.
class DoubleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DoubleLineEdit(int decimals, QWidget* parent = nullptr);

    /// NaN until the first value is set or typed.
    double value() const { return m_value; }
    void setValue(double value);
    bool isChanged() const { return m_changed; }
    NumberValidator& validator() const { return *m_validator; }

Q_SIGNALS:
    void doubleValueChanged(double value);

private:
    void edited(const QString& text);

    int m_decimals;
    double m_value;
    bool m_changed = false;
    NumberValidator* m_validator;
};

#pragma once

#include "core/settings/application_settings.h"

#include <QLocale>
#include <QWidget>

class QComboBox;
class NumberValidator;
class QLineEdit;

/// Chooses the length unit: the metre, one of the two feet, or a foot whose length is typed in the user's number
/// format.
class UnitSelector : public QWidget {
    Q_OBJECT

public:
    explicit UnitSelector(QWidget* parent = nullptr);

    /// Emits nothing.
    void setUnit(const MorOptions::Unit& unit);
    /// The factor is 0 when no number was typed.
    MorOptions::Unit unit() const;

Q_SIGNALS:
    void changed();

private:
    bool isImperial() const;
    bool isCustom() const;
    /// Shows the controls and the factor that go with the chosen system and foot.
    void showChoice();

    QComboBox* m_unitSystemCombo;
    QComboBox* m_metricUnitCombo;
    QComboBox* m_footUnitCombo;
    QLineEdit* m_factorEdit;
    NumberValidator* m_factorValidator = nullptr;
    QLocale m_numberFormat;
    double m_customFactor = 1;
};

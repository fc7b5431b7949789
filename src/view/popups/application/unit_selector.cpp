/*
 * Lets the user pick a unit system and, for the imperial one, a foot, and turns the choice into a
 * unit with its factor. The state lives in the combo boxes, whose item data hold the system or the
 * factor, and in the text of the factor field. Each change of a box first runs `showChoice`, which
 * brings the visible controls and the field into line, and then emits `changed`. `setUnit` takes
 * the same path with the signal muted.
 */
#include "view/popups/application/unit_selector.h"

#include "crs/epsg/entities.h"
#include "crs/unit_system.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/widgets/controls/number_fields.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

using MorOptions::Unit;

namespace {

using Texts = QvApplicationSettings;

// Marks the "other" item among data that are otherwise factors. It is negative, and the
// validator's range starts at 0, so no typed factor can equal it.
constexpr double kCustomItem = -1;
constexpr int kFactorDecimals = 12;
/// Room for a factor with all its decimals.
constexpr int kFactorDigits = kFactorDecimals + 5;

} // namespace

UnitSelector::UnitSelector(QWidget* parent)
    : QWidget(parent),
      m_unitSystemCombo(new QComboBox),
      m_metricUnitCombo(new QComboBox),
      m_footUnitCombo(new QComboBox),
      m_factorEdit(new QLineEdit) {
    m_unitSystemCombo->setObjectName("unitSystemCombo");
    m_metricUnitCombo->setObjectName("metricUnitCombo");
    m_footUnitCombo->setObjectName("footUnitCombo");
    m_factorEdit->setObjectName("factorEdit");
    m_unitSystemCombo->addItem(Texts::tr("general_units_metric"), int(Unit::METRIC));
    m_unitSystemCombo->addItem(Texts::tr("general_units_imperial"), int(Unit::IMPERIAL));
    m_footUnitCombo->addItem(Texts::tr("general_units_foot_intl"), epsgUnitFactor(crs::Unit::kFoot));
    m_footUnitCombo->addItem(Texts::tr("general_units_foot_us"), epsgUnitFactor(crs::Unit::kUsSurveyFoot));
    m_footUnitCombo->addItem(Texts::tr("general_units_foot_other"), kCustomItem);
    m_metricUnitCombo->addItem(Texts::tr("general_units_meter"));
    // There is just one metric unit, so this box only displays it. It gets the width of the foot
    // box so that the row keeps its shape when the two swap.
    m_metricUnitCombo->setEnabled(false);
    m_metricUnitCombo->setMinimumWidth(m_footUnitCombo->sizeHint().width());

    // Where the point separates thousands, "0.305" must not be read as 305.
    m_numberFormat.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    m_factorValidator = new NumberValidator(0, std::numeric_limits<double>::max(), kFactorDecimals, this);
    m_factorEdit->setValidator(m_factorValidator);
    m_factorEdit->setMinimumWidth(kFactorDigits * fontMetrics().horizontalAdvance('0'));

    auto* row = new QHBoxLayout;
    row->addWidget(m_metricUnitCombo);
    row->addWidget(m_footUnitCombo);
    row->addWidget(m_factorEdit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_unitSystemCombo);
    layout->addLayout(row);

    for (const QComboBox* combo : {m_unitSystemCombo, m_footUnitCombo}) {
        // Slots run in the order of their connection. `showChoice` has to come first, because a
        // receiver of `changed` may call `unit`, which reads the factor field for a custom foot.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &UnitSelector::showChoice);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &UnitSelector::changed);
    }
    // `textEdited` reports typing only, so the text that `showChoice` sets does not emit
    // `changed`.
    connect(m_factorEdit, &QLineEdit::textEdited, this, &UnitSelector::changed);
    showChoice();
}

void UnitSelector::setUnit(const Unit& unit) {
    // Blocks the signals of this widget, not those of the boxes, so `showChoice` still runs on
    // each index change below.
    const QSignalBlocker silence(this);
    // Has to be set before the boxes change, since `showChoice` reads it.
    m_customFactor = unit.factor;
    m_unitSystemCombo->setCurrentIndex(m_unitSystemCombo->findData(int(unit.system)));
    if (unit.system == Unit::IMPERIAL) {
        // A factor that neither foot carries, such as 0.3, gives -1 and selects the "other" item.
        const int foot = m_footUnitCombo->findData(unit.factor);
        m_footUnitCombo->setCurrentIndex(foot >= 0 ? foot : m_footUnitCombo->findData(kCustomItem));
    }
    // Needed when no index changed: going from a custom 0.3 to a custom 0.31 leaves both boxes as
    // they are, and only this call renews the field.
    showChoice();
}

Unit UnitSelector::unit() const {
    if (!isImperial())
        return {};
    return {Unit::IMPERIAL, isCustom() ? m_factorValidator->value(m_factorEdit->text()).value_or(0)
                                       : m_footUnitCombo->currentData().toDouble()};
}

bool UnitSelector::isImperial() const {
    return m_unitSystemCombo->currentData().toInt() == Unit::IMPERIAL;
}

bool UnitSelector::isCustom() const {
    return isImperial() && m_footUnitCombo->currentData().toDouble() == kCustomItem;
}

void UnitSelector::showChoice() {
    m_metricUnitCombo->setHidden(isImperial());
    m_footUnitCombo->setHidden(!isImperial());
    m_factorEdit->setEnabled(isCustom());
    // The remembered factor is offered only if it is a custom one. After `setUnit` with the
    // international foot, switching to "other" clears the field, and `unit` gives 0 until a number
    // is typed; a remembered 0.3 would appear with twelve decimals.
    if (isCustom() && m_footUnitCombo->findData(m_customFactor) >= 0)
        m_factorEdit->clear();
    else
        m_factorEdit->setText(
            m_numberFormat.toString(isCustom() ? m_customFactor : unit().factor, 'f', kFactorDecimals));
}

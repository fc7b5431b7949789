/*
 * Makes the widget for each row of an option form and ties it to its field through a pair of
 * functions, one that reads the widget and one that sets it. The template `addAccessed` in the
 * header passes in both functions empty, with a callback built around them. The `make` methods
 * fill the functions and connect the callback, then `place` puts the widget into the layout and
 * records it. `showValues` and `control` work from those records alone.
 */
#include "view/widgets/dialogs/field_form.h"

#include "core/text.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QCheckBox>
#include <QFormLayout>

#include <cmath>
#include <numbers>

namespace {

/// Sets up what all spin boxes share, and calls `changedBy` when the user changes the value.
template <class Spin>
Spin* finish(Spin* spin, const FieldRow& row, QObject* context, std::function<void()> changedBy) {
    if (row.adaptiveSteps)
        spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    spin->setGroupSeparatorShown(row.groupSeparators);
    if (row.step > 0)
        spin->setSingleStep(row.step);
    // Connected last, after range, step and suffix are set, so that a value clamped during the
    // set-up does not write to the field.
    if constexpr (std::is_base_of_v<QDoubleSpinBox, Spin>)
        QObject::connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), context, changedBy);
    else
        QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), context, changedBy);
    return spin;
}

} // namespace

FieldRow FieldForm::limitedBy(const FieldRow& row, const FieldLimits& limits) {
    // One finite side is enough for the record to count as limiting the field.
    if (!std::isfinite(limits.least) && !std::isfinite(limits.most))
        return row;
    // An unset row has no unit and both limits at 0; anything else would compete with the record's
    // limits.
    if (row.unit != FieldUnit::None || row.least != 0 || row.most != 0)
        throw std::logic_error(std::string("The record limits the field of the row ") + row.name);
    FieldRow limited = row;
    limited.unit = limits.unit;
    // Records keep angles in radians and rows in degrees, so a limit of pi / 2 becomes 90; for a
    // count shown in millions, 5e6 becomes 5.
    const double perShown = limits.unit == FieldUnit::Angle ? std::numbers::pi / 180 : row.perShown;
    limited.least = limits.least / perShown;
    limited.most = limits.most / perShown;
    return limited;
}

void FieldForm::keepWithin(QWidget& control, const FieldLimits& limits) {
    // The cast gives null for other kinds of widget, which are left as they are.
    if (auto* length = dynamic_cast<LengthField*>(&control); length && std::isfinite(limits.least))
        length->setLeastMetres(limits.least);
}

FieldForm::FieldForm(QFormLayout& form, DisplayUnits units, QObject* parent)
    : QObject(parent), m_form(form), m_units(std::move(units)) {}

const UnitSpecification* FieldForm::lengthUnit(FieldUnit unit) const {
    switch (unit) {
    case FieldUnit::Length:
        return &m_units.length;
    case FieldUnit::Resolution:
        return &m_units.resolution;
    case FieldUnit::Height:
        return &m_units.height;
    // Null sends `makeNumber` on to its other kinds of widget.
    default:
        return nullptr;
    }
}

QWidget* FieldForm::makeNumber(const FieldRow& row, bool whole, Reader& shown, Writer& show,
                               std::function<void()> changedBy) {
    if (const UnitSpecification* unit = lengthUnit(row.unit)) {
        auto* field = new LengthField({unit->symbol + row.suffix, unit->factor}, row.least, row.most, row.decimals);
        shown = [field] { return field->metres(); };
        show = [field](double metres) { field->setMetres(metres); };
        return finish(field, row, this, changedBy);
    }
    if (row.unit == FieldUnit::Angle) {
        auto* field = new AngleField(row.least, row.most, row.decimals);
        shown = [field] { return field->radians(); };
        show = [field](double radians) { field->setRadians(radians); };
        return finish(field, row, this, changedBy);
    }
    // Enumerations without entries arrive here too, since `addAccessed` passes them as whole.
    if (whole) {
        auto* field = new CountField(row.perShown);
        field->setRange(int(row.least), int(row.most));
        field->setSuffix(unitSuffix(row.suffix));
        shown = [field] { return field->count(); };
        show = [field](double count) { field->setCount(count); };
        return finish(field, row, this, changedBy);
    }
    auto* field = new DecimalField;
    field->setDecimals(row.decimals);
    field->setRange(row.least, row.most);
    field->setSuffix(unitSuffix(row.suffix));
    shown = [field] { return field->value(); };
    show = [field](double value) { field->setValue(value); };
    return finish(field, row, this, changedBy);
}

QWidget* FieldForm::makeCheck(const FieldRow& row, Reader& shown, Writer& show, std::function<void()> changedBy) {
    auto* box = new QCheckBox(row.checkText);
    shown = [box] { return box->isChecked() ? 1.0 : 0.0; };
    show = [box](double on) { box->setChecked(on != 0); };
    connect(box, &QCheckBox::toggled, this, changedBy);
    return box;
}

QWidget* FieldForm::makeChoice(const FieldRow& row, Reader& shown, Writer& show, std::function<void()> changedBy) {
    auto* choice = new EnumField<int>({});
    for (const auto& [text, value] : row.entries)
        choice->addItem(text, value);
    shown = [choice] { return double(choice->value()); };
    show = [choice](double value) { choice->setValue(int(value)); };
    // Connected after the entries are in: the first item added to an empty combo box becomes
    // current, and would otherwise send a change that overwrites the field.
    connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this, changedBy);
    return choice;
}

void FieldForm::place(const FieldRow& row, QWidget* control, std::function<void()> show) {
    control->setObjectName(row.objectName.isEmpty() ? QString(row.name) : row.objectName);
    if (!row.toolTip.isEmpty())
        control->setToolTip(row.toolTip);
    if (row.label.isEmpty())
        m_form.addRow(control);
    else
        m_form.addRow(row.label, control);
    m_rows.push_back({row.name, control, std::move(show)});
}

void FieldForm::showValues() {
    // A widget whose value changes here sends its signal, which writes the field back and emits
    // `changed`; a check box already in the right state sends nothing.
    for (const Binding& row : m_rows)
        row.show();
}

QWidget& FieldForm::control(const std::string& name) const {
    // The first match wins, and `name` is the field's name, not the widget's object name.
    for (const Binding& row : m_rows)
        if (row.name == name)
            return *row.control;
    throw std::out_of_range("No row for the field " + name);
}

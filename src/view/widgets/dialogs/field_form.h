/// The rows of an option form, built from the fields that an options record lists (`visitFields`,
/// core/settings/fields.h) and bound to them: each row says how its field is shown (label, unit, limits), the field's
/// type chooses the widget (a check box for a bool, an `EnumField` where the row has entries, a `LengthField` or
/// `AngleField` where it has a unit, a spin box otherwise), and the widget writes the field while the user edits.
///
///     FieldForm& fields = *new FieldForm(*form, DisplayUnits::of(handler), this);
///     fields.addRows(record, {{.name = "cellSize", .label = tr("grid_cell_size"), .unit = FieldUnit::Length,
///                              .least = 0.001, .most = 100, .decimals = 2}});
///
/// A row starts from the field's value, which starts from the default of the record's declaration; the widget then
/// holds and writes back what it shows (rounded to its decimals, within its limits). Rows are laid out in the order
/// given, which need not be the list's. A field that a record does not list (because scripts do not set it) is bound
/// through a list of the dialog's own of the same shape (`addRowsOf`), or directly (`addRow`). Units are converted in
/// the field widgets only; the form's callers see the record's values. GUI thread only; the record must outlive the
/// form.
#pragma once

#include "core/settings/fields.h"
#include "view/widgets/dialogs/display_units.h"

#include <QObject>
#include <QString>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QFormLayout;
class QWidget;

/// How one field is shown.
struct FieldRow {
    /// The field's name in the record's list.
    const char* name;
    /// Translated. Empty for a check box that carries its own text (`checkText`) across the row.
    QString label;
    /// The unit and the limits, for a field of no record's limits: metres for lengths, degrees for angles, shown
    /// units for the others. A field that its record limits takes the record's, and these must be left unset.
    FieldUnit unit = FieldUnit::None;
    double least = 0;
    double most = 0;
    int decimals = 0;
    /// Of the arrows, in shown units; 0 keeps the widget's own.
    double step = 0;
    /// After the number, or after the unit's symbol ("/px").
    QString suffix;
    /// The field's units in one shown unit of a count (1e6 for millions).
    double perShown = 1;
    bool groupSeparators = false;
    bool adaptiveSteps = false;
    /// Where given, the field is chosen from these, each with its value.
    std::vector<std::pair<QString, int>> entries;
    /// Of a check box without a label.
    QString checkText;
    /// For tests and style sheets; the name of the field when empty.
    QString objectName;
    QString toolTip;
};

class FieldForm : public QObject {
    Q_OBJECT

public:
    /// The rows go into `form`, whose widget owns their widgets.
    FieldForm(QFormLayout& form, DisplayUnits units = {}, QObject* parent = nullptr);

    /// One row for each of `rows`, bound to the field of its name in `visitFields(record)`. Throws
    /// `std::logic_error` for a row whose field the record does not list.
    template <class Record>
    requires HasFields<Record>
    void addRows(Record& record, std::initializer_list<FieldRow> rows) {
        addRowsOf([&record](auto&& visit) { visitFields(record, visit); }, rows);
    }

    /// The same over `list`, a function that visits fields as `visitFields` does.
    template <class List>
    void addRowsOf(List&& list, std::initializer_list<FieldRow> rows) {
        for (const FieldRow& row : rows) {
            bool found = false;
            list([&]<class T>(const char* name, T& field, const T&, const FieldLimits& limits) {
                if (!found && row.name == std::string(name)) {
                    keepWithin(*addRow(limitedBy(row, limits), field), limits);
                    found = true;
                }
            });
            if (!found)
                throw std::logic_error(std::string("No field for the row ") + row.name);
        }
    }

    /// A row bound to `field`, which may be a member of no record.
    template <class T>
    QWidget* addRow(const FieldRow& row, T& field) {
        return addAccessed<T>(
            row, [&field] { return field; }, [&field](const T& value) { field = value; });
    }

    /// A row bound to a value that an object keeps behind a getter and a setter.
    template <class T>
    QWidget* addAccessed(const FieldRow& row, std::function<T()> get, std::function<void(const T&)> set);

    /// Shows the fields' values again, after the caller changed them (with remembered values, say). The widgets write
    /// back what they show.
    void showValues();

    /// The widget of the field `name`. Throws `std::out_of_range` when there is none.
    QWidget& control(const std::string& name) const;
    template <class Widget>
    Widget& control(const std::string& name) const {
        return dynamic_cast<Widget&>(control(name));
    }

Q_SIGNALS:
    /// After a widget wrote a value that the user changed, or that `showValues` showed.
    void changed();

private:
    struct Binding {
        std::string name;
        QWidget* control = nullptr;
        std::function<void()> show;
    };

    /// A widget's value read and written as a double in the record's unit.
    using Reader = std::function<double()>;
    using Writer = std::function<void(double)>;

    /// `row` with the unit and the limits of its record, where the record limits it. Throws `std::logic_error` for a
    /// row that sets limits of its own there.
    static FieldRow limitedBy(const FieldRow& row, const FieldLimits& limits);
    /// A length field shows its least value rounded up, which in another unit than metres would otherwise round to a
    /// length below the record's limit.
    static void keepWithin(QWidget& control, const FieldLimits& limits);
    /// The widget for a number; `changedBy` is called when the user changed it.
    QWidget* makeNumber(const FieldRow& row, bool whole, Reader& shown, Writer& show, std::function<void()> changedBy);
    QWidget* makeCheck(const FieldRow& row, Reader& shown, Writer& show, std::function<void()> changedBy);
    QWidget* makeChoice(const FieldRow& row, Reader& shown, Writer& show, std::function<void()> changedBy);
    void place(const FieldRow& row, QWidget* control, std::function<void()> show);
    /// Null for a unit that is no length.
    const UnitSpecification* lengthUnit(FieldUnit unit) const;

    QFormLayout& m_form;
    DisplayUnits m_units;
    std::vector<Binding> m_rows;
};

template <class T>
QWidget* FieldForm::addAccessed(const FieldRow& row, std::function<T()> get, std::function<void(const T&)> set) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>,
                  "a field of an option form is a number, a flag or an enumeration");
    auto shown = std::make_shared<Reader>();
    auto show = std::make_shared<Writer>();
    const auto write = [shown, set] {
        if constexpr (std::is_enum_v<T>)
            set(T(int((*shown)())));
        else
            set(T((*shown)()));
    };
    const auto changedBy = [this, write] {
        write();
        Q_EMIT changed();
    };
    QWidget* control = nullptr;
    if constexpr (std::same_as<T, bool>)
        control = makeCheck(row, *shown, *show, changedBy);
    else if (!row.entries.empty())
        control = makeChoice(row, *shown, *show, changedBy);
    else
        control = makeNumber(row, std::is_integral_v<T> || std::is_enum_v<T>, *shown, *show, changedBy);
    const auto showValue = [show, get] {
        if constexpr (std::is_enum_v<T>)
            (*show)(double(int(get())));
        else
            (*show)(double(get()));
    };
    showValue();
    write();
    place(row, control, showValue);
    return control;
}

#include "view/widgets/controls/number_fields.h"

#include <QCoreApplication>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr int kRefusalShownMs = 10'000;
/// Of the editors of table cells: more than a cell shows, so that opening one rounds nothing away.
constexpr int kCellEditorDecimals = 6;
/// Limits beyond this are no limits to a user, and are not shown.
constexpr double kShownLimit = 1e15;
/// Of one unit in the last decimal, what reading a decimal text into a double may be off by.
constexpr double kDecimalTolerance = 1e-6;

bool holdsDecimals(double value, int decimals) {
    const double scaled = value * std::pow(10.0, decimals);
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * std::abs(scaled);
    return std::abs(scaled - std::round(scaled)) <= std::max(kDecimalTolerance, rounding);
}

/// What remains of a spin box's text without its prefix and suffix, trimmed.
QString numberPart(QString text, const QString& prefix, const QString& suffix) {
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    else if (const QString bare = suffix.trimmed(); !bare.isEmpty() && text.endsWith(bare))
        text.chop(bare.size());
    return text.trimmed();
}

QValidator::State toState(TypedNumber::State state) {
    switch (state) {
    case TypedNumber::State::Invalid:
        return QValidator::Invalid;
    case TypedNumber::State::Incomplete:
        return QValidator::Intermediate;
    case TypedNumber::State::Complete:
        break;
    }
    return QValidator::Acceptable;
}

/// A complete number that the field cannot take is still being typed: the field refuses it only when confirmed.
QValidator::State stateOf(const TypedNumber& typed, double least, double most, int decimals) {
    if (typed.state != TypedNumber::State::Complete)
        return toState(typed.state);
    const bool fits = typed.value >= least && typed.value <= most && holdsDecimals(typed.value, decimals);
    return fits ? QValidator::Acceptable : QValidator::Intermediate;
}

bool isShownLimit(double limit) {
    return std::abs(limit) < kShownLimit;
}

bool isConfirmation(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Qt's editors, but number fields for numbers.
class NumberEditorFactory : public QItemEditorFactory {
public:
    explicit NumberEditorFactory(const QItemEditorFactory& qts) : m_qts(qts) {}

    QWidget* createEditor(int userType, QWidget* parent) const override {
        QAbstractSpinBox* field = nullptr;
        if (userType == QMetaType::Double || userType == QMetaType::Float)
            field = new DecimalField(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                                     kCellEditorDecimals, parent);
        else if (userType == QMetaType::Int)
            field = new IntegerField(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent);
        if (!field)
            return m_qts.createEditor(userType, parent);
        field->setFrame(false);
        return field;
    }

    QByteArray valuePropertyName(int userType) const override { return m_qts.valuePropertyName(userType); }

private:
    const QItemEditorFactory& m_qts;
};

} // namespace

QString refusalText(const QString& typed, const QString& least, const QString& most, int decimals, bool whole) {
    if (whole)
        return QCoreApplication::translate("NumberFields", "refused_whole").arg(typed, least, most);
    if (least.isEmpty())
        return QCoreApplication::translate("NumberFields", "refused_unbounded").arg(typed, QString::number(decimals));
    return QCoreApplication::translate("NumberFields", "refused_decimal")
        .arg(typed, least, most, QString::number(decimals));
}

// NumberField

template <class Box>
int NumberField<Box>::decimalsHeld() const {
    if constexpr (std::is_same_v<Box, QDoubleSpinBox>)
        return this->decimals();
    else
        return 0;
}

template <class Box>
TypedNumber NumberField<Box>::typedNumber(const QString& text) const {
    return readTypedNumber(numberPart(text, this->prefix(), this->suffix()), this->locale(),
                           this->isGroupSeparatorShown());
}

template <class Box>
QValidator::State NumberField<Box>::validate(QString& text, int&) const {
    if (!this->specialValueText().isEmpty() && text == this->specialValueText())
        return QValidator::Acceptable;
    return stateOf(typedNumber(text), this->minimum(), this->maximum(), decimalsHeld());
}

template <class Box>
auto NumberField<Box>::valueFromText(const QString& text) const -> Value {
    if (!this->specialValueText().isEmpty() && text == this->specialValueText())
        return this->minimum();
    const TypedNumber typed = typedNumber(text);
    if (stateOf(typed, this->minimum(), this->maximum(), decimalsHeld()) != QValidator::Acceptable)
        return this->value();
    return std::is_integral_v<Value> ? Value(std::lround(typed.value)) : Value(typed.value);
}

template <class Box>
void NumberField<Box>::keyPressEvent(QKeyEvent* event) {
    if (!isConfirmation(*event))
        return Box::keyPressEvent(event);
    if (refuseUnacceptable())
        return event->accept();
    Box::keyPressEvent(event);
    m_taken = this->value();
}

template <class Box>
void NumberField<Box>::focusInEvent(QFocusEvent* event) {
    Box::focusInEvent(event);
    m_taken = this->value();
}

template <class Box>
void NumberField<Box>::focusOutEvent(QFocusEvent* event) {
    const bool refused = refuseUnacceptable();
    Box::focusOutEvent(event);
    if (refused)
        this->setValue(m_taken);
}

template <class Box>
bool NumberField<Box>::refuseUnacceptable() {
    if (this->hasAcceptableInput())
        return false;
    const bool whole = std::is_integral_v<Value>;
    const bool shown = isShownLimit(this->minimum()) && isShownLimit(this->maximum());
    const auto limit = [&](Value bound) {
        return shown ? this->prefix() + this->textFromValue(bound) + this->suffix() : QString();
    };
    m_refusal = refusalText(numberPart(this->text(), this->prefix(), this->suffix()), limit(this->minimum()),
                            limit(this->maximum()), decimalsHeld(), whole);
    QToolTip::showText(this->mapToGlobal(QPoint(0, this->height())), m_refusal, this, this->rect(), kRefusalShownMs);
    // A field that asks for it takes the nearest limit in place of a number beyond, and says so all the same.
    const TypedNumber typed = typedNumber(this->text());
    if (this->correctionMode() == QAbstractSpinBox::CorrectToNearestValue &&
        typed.state == TypedNumber::State::Complete && holdsDecimals(typed.value, decimalsHeld())) {
        this->setValue(Value(std::clamp<double>(typed.value, this->minimum(), this->maximum())));
        return false;
    }
    return true;
}

template class NumberField<QDoubleSpinBox>;
template class NumberField<QSpinBox>;

DecimalField::DecimalField(QWidget* parent) : NumberField(parent) {}

DecimalField::DecimalField(double least, double most, int decimals, QWidget* parent) : NumberField(parent) {
    setDecimals(decimals);
    setRange(least, most);
}

IntegerField::IntegerField(QWidget* parent) : NumberField(parent) {}

IntegerField::IntegerField(int least, int most, QWidget* parent) : NumberField(parent) {
    setRange(least, most);
}

// NumberValidator

NumberValidator::NumberValidator(double least, double most, int decimals, QObject* parent)
    : QValidator(parent), m_least(least), m_most(most), m_decimals(decimals) {}

QValidator::State NumberValidator::validate(QString& text, int&) const {
    return stateOf(readTypedNumber(text, locale()), m_least, m_most, m_decimals);
}

std::optional<double> NumberValidator::value(const QString& text) const {
    const TypedNumber typed = readTypedNumber(text, locale());
    if (stateOf(typed, m_least, m_most, m_decimals) != Acceptable)
        return std::nullopt;
    return typed.value;
}

void NumberValidator::setRange(double least, double most) {
    m_least = least;
    m_most = most;
    Q_EMIT changed();
}

void installNumberEditors() {
    const QItemEditorFactory* current = QItemEditorFactory::defaultFactory();
    // Qt's own default factory lives as long as the process; ours replaces it only once.
    if (!dynamic_cast<const NumberEditorFactory*>(current))
        QItemEditorFactory::setDefaultFactory(new NumberEditorFactory(*current));
}

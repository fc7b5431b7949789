#include "view/widgets/controls/number_fields.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolTip>
#include <QWizard>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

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

/// `text` without the unit that the user typed with the number, before the field's own suffix ("12,5 m" of
/// "12,5 m m"), or, for a percentage, before the number as Turkish writes it ("%40"). A unit that only ends another
/// ("cm" in a field of metres) stays, and the number is refused with it.
QString withoutTypedUnit(QString text, const QString& unit) {
    if (unit.isEmpty())
        return text;
    const int before = int(text.size() - unit.size()) - 1;
    if (text.endsWith(unit) && before >= 0 && (text[before].isDigit() || text[before].isSpace()))
        text.chop(unit.size());
    else if (unit == QLatin1String("%") && text.startsWith(unit) && text.size() > unit.size())
        text.remove(0, unit.size());
    return text.trimmed();
}

/// What remains of a spin box's text without its prefix and suffix, and without its unit where the user typed it too,
/// trimmed.
QString numberPart(QString text, const QString& prefix, const QString& suffix) {
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    const QString bare = suffix.trimmed();
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    else if (!bare.isEmpty() && text.endsWith(bare))
        text.chop(bare.size());
    return withoutTypedUnit(text.trimmed(), bare);
}

/// Anything but a number that the field takes is still being typed: the field refuses it only when confirmed, with
/// the reason. No text is `Invalid`, with which Qt would drop the key that made it, and cut "12 345" to 12.
QValidator::State stateOf(const TypedNumber& typed, double least, double most, int decimals) {
    if (typed.state != TypedNumber::State::Complete)
        return QValidator::Intermediate;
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

/// The accept buttons of one window, disabled while some of its number fields hold what they cannot take.
/// Marks a button that goes on with the window's values, as its accepting buttons do.
constexpr const char* kGoesOnProperty = "goesOnWithValues";

class AcceptanceHold : public QObject {
public:
    static constexpr const char* kName = "numberFieldAcceptanceHold";

    explicit AcceptanceHold(QWidget& window) : QObject(&window), m_window(window) { setObjectName(kName); }

    void hold(QWidget& field, bool holding) {
        const bool held = !m_fields.empty();
        if (holding && !m_fields.contains(&field)) {
            m_fields.insert(&field);
            connect(&field, &QObject::destroyed, this, [this, fieldObject = static_cast<QObject*>(&field)] {
                m_fields.remove(fieldObject);
                apply();
            });
        } else if (!holding && m_fields.remove(&field)) {
            disconnect(&field, &QObject::destroyed, this, nullptr);
        }
        if (held != !m_fields.empty())
            apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !m_applying)
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
                // The window changed the button: that is its state to give back; while held it stays disabled.
                wished(*button) = !button->testAttribute(Qt::WA_ForceDisabled);
                if (!m_fields.empty() && button->isEnabled())
                    setEnabled(*button, false);
            }
        return false;
    }

private:
    void apply() {
        if (m_fields.empty()) {
            for (const auto& [button, enabled] : m_wished)
                if (button)
                    setEnabled(*button, enabled);
            return;
        }
        for (QAbstractButton* button : acceptButtons()) {
            if (!known(*button)) {
                m_wished.emplace_back(button, !button->testAttribute(Qt::WA_ForceDisabled));
                button->installEventFilter(this);
            }
            setEnabled(*button, false);
        }
    }

    bool known(const QAbstractButton& button) const {
        return std::any_of(m_wished.begin(), m_wished.end(), [&](const auto& entry) { return entry.first == &button; });
    }

    bool& wished(QAbstractButton& button) {
        for (auto& [known, enabled] : m_wished)
            if (known == &button)
                return enabled;
        return m_wished.emplace_back(&button, true).second;
    }

    QList<QAbstractButton*> acceptButtons() const {
        QList<QAbstractButton*> buttons;
        for (const QDialogButtonBox* box : m_window.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (const auto role = box->buttonRole(button); role == QDialogButtonBox::AcceptRole ||
                                                               role == QDialogButtonBox::YesRole ||
                                                               button->property(kGoesOnProperty).toBool())
                    buttons << button;
        if (const auto* wizard = qobject_cast<const QWizard*>(&m_window))
            for (const QWizard::WizardButton which :
                 {QWizard::NextButton, QWizard::CommitButton, QWizard::FinishButton})
                if (QAbstractButton* button = wizard->button(which))
                    buttons << button;
        return buttons;
    }

    void setEnabled(QAbstractButton& button, bool enabled) {
        m_applying = true;
        button.setEnabled(enabled);
        m_applying = false;
    }

    QWidget& m_window;
    QSet<QObject*> m_fields;
    /// Of each button held: the state that its window last gave it.
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> m_wished;
    bool m_applying = false;
};

bool rejectsWindow(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* box = button ? qobject_cast<const QDialogButtonBox*>(button->parentWidget()) : nullptr;
    if (box)
        return box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole;
    const auto* wizard = button ? qobject_cast<const QWizard*>(button->window()) : nullptr;
    return wizard && (button == wizard->button(QWizard::CancelButton) || button == wizard->button(QWizard::BackButton));
}

const QAbstractItemView* viewOfCell(const QWidget& field) {
    const QWidget* parent = field.parentWidget();
    return parent ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
}

/// As its focus leaves: whether `field` is the editor of a cell, which its view closes then. Its view has let go of it
/// by the time the editor sees the focus leave, as its delegate sees that first; a field that a view shows in a cell
/// for good (`setIndexWidget`) is still the cell's, and keeps what was typed into it as any field does.
bool isCellEditor(const QWidget& field) {
    const QAbstractItemView* view = viewOfCell(field);
    return view && view->indexWidget(view->indexAt(field.geometry().center())) != &field;
}

/// A tool tip goes when a mouse button is released or the focus changes: the field takes the focus back, and says
/// why, once both are over.
void takeFocusBack(QPointer<QWidget> field, std::function<void()> refuse) {
    constexpr int kButtonsUpPollMs = 50;
    QTimer::singleShot(QApplication::mouseButtons() == Qt::NoButton ? 0 : kButtonsUpPollMs, field,
                       [field, refuse = std::move(refuse)]() mutable {
                           if (!field || !field->isVisible() || !field->isEnabled())
                               return;
                           if (QApplication::mouseButtons() != Qt::NoButton)
                               return takeFocusBack(field, std::move(refuse));
                           if (!field->hasFocus())
                               field->setFocus(Qt::OtherFocusReason);
                           refuse();
                       });
}

} // namespace

void holdAcceptance(QWidget& field, bool holding) {
    QWidget* window = field.window();
    if (!window || window == &field)
        return;
    auto* hold = window->findChild<AcceptanceHold*>(AcceptanceHold::kName, Qt::FindDirectChildrenOnly);
    if (!hold) {
        if (!holding)
            return;
        hold = new AcceptanceHold(*window);
    }
    hold->hold(field, holding);
}

void holdLikeAcceptance(QAbstractButton& button) {
    button.setProperty(kGoesOnProperty, true);
}

bool keepFocusAfter(QWidget& field, const QFocusEvent& event, std::function<void()> refuse) {
    const Qt::FocusReason reason = event.reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason &&
        reason != Qt::ShortcutFocusReason && reason != Qt::OtherFocusReason)
        return false;
    const QWidget* next = QApplication::focusWidget();
    const bool cancels = reason == Qt::MouseFocusReason && rejectsWindow(next);
    if (isCellEditor(field) || cancels || (next && next->window() != field.window()))
        return false;
    takeFocusBack(&field, std::move(refuse));
    return true;
}

namespace {

/// The tool tip that Qt shows, while on show.
QLabel* shownToolTip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == "qtooltip_label")
            return qobject_cast<QLabel*>(window);
    return nullptr;
}

/// Whether `area`, on the screen, lies over a control of `field`'s window other than the field.
bool hidesAnotherControl(const QWidget& field, const QRect& area) {
    for (const QWidget* other : field.window()->findChildren<QWidget*>()) {
        if (!other->isVisible() || !(other->focusPolicy() & Qt::TabFocus) || other == &field ||
            field.isAncestorOf(other) || other->isAncestorOf(&field))
            continue;
        if (area.intersects(QRect(other->mapToGlobal(QPoint()), other->size())))
            return true;
    }
    return false;
}

} // namespace

void placeRefusal(const QWidget& field) {
    QLabel* tip = shownToolTip();
    if (!tip)
        return;
    const QScreen* screen = field.screen();
    const QRect onScreen = screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1 << 20, 1 << 20));
    // As wide as the window at most, wrapped where the text is wider.
    const QRect window = field.window()->frameGeometry().intersected(onScreen);
    QSize size = tip->sizeHint();
    if (size.width() > window.width()) {
        tip->setWordWrap(true);
        size = QSize(window.width(), tip->heightForWidth(window.width()));
    }
    const QRect fieldArea(field.mapToGlobal(QPoint()), field.size());
    const int left = std::clamp(fieldArea.left(), window.left(), window.right() + 1 - size.width());
    constexpr int kGap = 2;
    // Beside the field, above it first; where another control lies there, beyond the window's edges.
    const std::vector<int> tops{fieldArea.top() - kGap - size.height(), fieldArea.bottom() + 1 + kGap,
                                window.top() - kGap - size.height(), window.bottom() + 1 + kGap};
    std::optional<QRect> chosen;
    for (const int top : tops) {
        const QRect area(QPoint(left, top), size);
        if (!onScreen.contains(area))
            continue;
        if (!hidesAnotherControl(field, area)) {
            chosen = area;
            break;
        }
        if (!chosen)
            chosen = area;
    }
    if (chosen)
        tip->setGeometry(*chosen);
}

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
NumberField<Box>::NumberField(QWidget* parent) : Box(parent) {
    QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] {
        updateHold();
        hideRefusalOnceTaken();
    });
}

template <class Box>
void NumberField<Box>::hideRefusalOnceTaken() {
    // The tool tip lies over what is below the field, often the buttons of its dialog, and takes the click meant for
    // them.
    if (!m_refusal.isEmpty() && QToolTip::isVisible() && QToolTip::text() == m_refusal && takesWhatItHolds())
        QToolTip::hideText();
}

template <class Box>
int NumberField<Box>::decimalsHeld() const {
    if constexpr (std::is_same_v<Box, QDoubleSpinBox>)
        return this->decimals();
    else
        return 0;
}

template <class Box>
TypedNumber NumberField<Box>::typedNumber(const QString& text) const {
    return readTypedNumber(numberPart(text, this->prefix(), this->suffix()), this->locale());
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
    if (refuseWhatItHolds())
        return event->accept();
    Box::keyPressEvent(event);
    m_taken = this->value();
}

template <class Box>
bool NumberField<Box>::refuseWhatItHolds() {
    if (!refuseUnacceptable())
        return false;
    keepTypedText();
    return true;
}

template <class Box>
void NumberField<Box>::focusInEvent(QFocusEvent* event) {
    Box::focusInEvent(event);
    m_taken = this->value();
}

template <class Box>
void NumberField<Box>::focusOutEvent(QFocusEvent* event) {
    if (takesWhatItHolds() || isCellEditor(*this)) {
        const bool refused = refuseUnacceptable();
        Box::focusOutEvent(event);
        if (refused)
            this->setValue(m_taken);
        return;
    }
    // The spin box's own handling would put back the previous value: the text stays as typed.
    QCoreApplication::sendEvent(this->lineEdit(), event);
    QWidget::focusOutEvent(event);
    keepTypedText();
    keepFocusAfter(*this, *event, [this] { refuseUnacceptable(); });
}

template <class Box>
void NumberField<Box>::keepTypedText() {
    if (this->value() == m_taken)
        return;
    QLineEdit& edit = *this->lineEdit();
    const QString typed = edit.text();
    const int cursor = edit.cursorPosition();
    m_keepingText = true;
    this->setValue(m_taken);
    m_keepingText = false;
    edit.setText(typed);
    edit.setCursorPosition(cursor);
}

template <class Box>
void NumberField<Box>::setSuffixOf(std::function<QString(Value)> suffixOf) {
    if (!m_suffixOf)
        QObject::connect(this, qOverload<Value>(&Box::valueChanged), this, [this](Value value) {
            if (!m_keepingText)
                this->setSuffix(m_suffixOf(value));
        });
    m_suffixOf = std::move(suffixOf);
    this->setSuffix(m_suffixOf(this->value()));
}

template <class Box>
QString NumberField<Box>::suffixFor(Value value) const {
    return m_suffixOf ? m_suffixOf(value) : this->suffix();
}

template <class Box>
void NumberField<Box>::showEvent(QShowEvent* event) {
    Box::showEvent(event);
    updateHold();
}

template <class Box>
void NumberField<Box>::hideEvent(QHideEvent* event) {
    Box::hideEvent(event);
    holdAcceptance(*this, false);
}

template <class Box>
bool NumberField<Box>::takesWhatItHolds() const {
    if (this->hasAcceptableInput())
        return true;
    const TypedNumber typed = typedNumber(this->text());
    return this->correctionMode() == QAbstractSpinBox::CorrectToNearestValue &&
           typed.state == TypedNumber::State::Complete && holdsDecimals(typed.value, decimalsHeld());
}

template <class Box>
void NumberField<Box>::updateHold() {
    holdAcceptance(*this, this->isVisible() && !takesWhatItHolds());
}

template <class Box>
bool NumberField<Box>::refuseUnacceptable() {
    if (this->hasAcceptableInput())
        return false;
    const bool whole = std::is_integral_v<Value>;
    const bool shown = isShownLimit(this->minimum()) && isShownLimit(this->maximum());
    const auto limit = [&](Value bound) {
        return shown ? this->prefix() + this->textFromValue(bound) + suffixFor(bound) : QString();
    };
    m_refusal = refusalText(numberPart(this->text(), this->prefix(), this->suffix()), limit(this->minimum()),
                            limit(this->maximum()), decimalsHeld(), whole);
    QToolTip::showText(this->mapToGlobal(QPoint(0, this->height())), m_refusal, this, this->rect(), kRefusalShownMs);
    placeRefusal(*this);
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

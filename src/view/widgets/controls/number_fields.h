/// The fields in which users type numbers. They read and show numbers in the locale of the interface's language
/// (`readTypedNumber`: its decimal and group marks, a plain point, grouping spaces; the field's unit where the user
/// types it with the number, the percent sign also before it as Turkish writes it) and never drop a typed character
/// or turn what was typed into another number: a number that a field cannot take (beyond its limits, with more decimals
/// than it holds, or not a number) is refused when the user confirms it with Enter or leaves the field, with a tool tip
/// that shows the field's limits. Enter then goes no further (no dialog is accepted with the old value); leaving by
/// Tab or a click elsewhere keeps the focus in the field, with the text as typed, and while a field holds what it
/// cannot take the buttons that would accept its window are disabled (`holdAcceptance`). Leaving for a Cancel button
/// or another window refuses nothing. The editor of a table cell, which its view closes when it loses the focus, puts
/// back the value that it held before the user began to type: not one that a part of the refused number gave on the
/// way ("9" of "999"). A field whose correction mode is `CorrectToNearestValue` takes the nearest limit in place of a
/// number beyond it, and shows its limits all the same. GUI thread only.
#pragma once

#include "core/text.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QValidator>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;

/// What the two spin boxes below share: `Box` is `QDoubleSpinBox` or `QSpinBox`, of which a whole number field holds
/// no decimals.
template <class Box>
class NumberField : public Box {
public:
    using Value = decltype(std::declval<Box>().value());

    explicit NumberField(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    Value valueFromText(const QString& text) const override;
    /// Nothing typed is mended into another number.
    void fixup(QString&) const override {}

    /// What the field said when it last refused a number; empty while it refused none.
    const QString& refusal() const { return m_refusal; }
    /// Whether the text is a number that the field takes, or one that its correction mode brings within its limits.
    bool takesWhatItHolds() const;
    /// Says why at the field, and keeps the text as typed, when it holds what it cannot take, as Enter does then; false
    /// when it takes what it holds.
    bool refuseWhatItHolds();
    /// The value of a number that the field takes; while it holds one that it cannot take, the value before the user
    /// began to type, and not one that a part of the number gave on the way ("9" of "999"). What the cell of a table
    /// takes from its editor.
    Value takenValue() const { return takesWhatItHolds() ? this->value() : m_taken; }

    /// A suffix that agrees with the value ("1 cell", "2 cells") in place of a fixed one: the field shows the one of
    /// each value that it takes, and names each of its limits with its own when it refuses a number.
    void setSuffixOf(std::function<QString(Value)> suffixOf);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateHold();
    /// Hides the tool tip of the last refusal once the field holds a number that it takes.
    void hideRefusalOnceTaken();
    int decimalsHeld() const;
    TypedNumber typedNumber(const QString& text) const;
    /// Says why, when the text is not a number that the field takes.
    bool refuseUnacceptable();
    /// Gives the field back the value that it took last, and keeps the text as typed: not the value that a part of the
    /// refused number gave on the way ("9" of "999").
    void keepTypedText();
    QString suffixFor(Value value) const;

    /// The value that a refusal returns to: the one before the user began to type.
    Value m_taken{};
    QString m_refusal;
    std::function<QString(Value)> m_suffixOf;
    /// While the field gives back its value under the text as typed, whose suffix must stay the one typed with.
    bool m_keepingText = false;
};

/// A decimal number between the spin box's minimum and maximum, with at most its `decimals`.
class DecimalField : public NumberField<QDoubleSpinBox> {
    Q_OBJECT
    Q_PROPERTY(double value READ takenValue WRITE setValue USER true)

public:
    explicit DecimalField(QWidget* parent = nullptr);
    DecimalField(double least, double most, int decimals, QWidget* parent = nullptr);
};

/// A whole number between the spin box's minimum and maximum.
class IntegerField : public NumberField<QSpinBox> {
    Q_OBJECT
    Q_PROPERTY(int value READ takenValue WRITE setValue USER true)

public:
    explicit IntegerField(QWidget* parent = nullptr);
    IntegerField(int least, int most, QWidget* parent = nullptr);
};

extern template class NumberField<QDoubleSpinBox>;
extern template class NumberField<QSpinBox>;

/// The same reading for a line edit of a number: between `least` and `most` with at most `decimals`. A line edit with
/// it has acceptable input only when the number is one of those.
class NumberValidator : public QValidator {
    Q_OBJECT

public:
    NumberValidator(double least, double most, int decimals, QObject* parent = nullptr);

    State validate(QString& text, int& position) const override;
    /// The number of an acceptable text; none for any other.
    std::optional<double> value(const QString& text) const;

    double least() const { return m_least; }
    double most() const { return m_most; }
    int decimals() const { return m_decimals; }
    void setRange(double least, double most);

private:
    double m_least;
    double m_most;
    int m_decimals;
};

/// Disables the buttons that would accept the window of `field` while any of its number fields holds what it cannot
/// take: of its button boxes, those of the accept and yes roles; of a wizard, Next, Commit and Finish. When the last
/// field lets go, each button gets the state that its window last gave it, also when it was set meanwhile.
void holdAcceptance(QWidget& field, bool holding);
/// Makes `button`, of any role in its button box, one of those that `holdAcceptance` disables: a button that goes on
/// with the window's values ("From CAD" of a dialog that then computes) takes only values that its fields took.
void holdLikeAcceptance(QAbstractButton& button);

/// Whether a field that `event` took the focus from keeps it: the user left by Tab or a click for another control of
/// the same window, and not for a button that rejects it. The field then gets the focus back once the mouse buttons
/// are up, and `refuse` is called then, so that what it shows is not hidden by the change of focus.
bool keepFocusAfter(QWidget& field, const QFocusEvent& event, std::function<void()> refuse);

/// The text of a refusal of `typed` by a field between `least` and `most`, written as the field writes them (empty
/// for a field without limits worth showing), with at most `decimals`; a `whole` field has none.
QString refusalText(const QString& typed, const QString& least, const QString& most, int decimals, bool whole);

/// Puts the tool tip on show, which says why `field` refused a number, where it hides no other control of the field's
/// window: above the field, else below it, else above or below the window; as wide as the window at most, wrapped
/// where its text is wider, and on the screen.
void placeRefusal(const QWidget& field);

/// Makes number fields the editors that item views open on numbers (doubles and ints, through their delegates' default
/// factory), so that a table cell reads as a field does; other types keep Qt's editors. Called once at start-up.
void installNumberEditors();

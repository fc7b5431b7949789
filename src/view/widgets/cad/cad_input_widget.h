/// Typing a value while a CAD tool waits for one.
#pragma once

#include "view/widgets/controls/number_fields.h"

class CsHandler;
class QLabel;

/// Reports its value only on Enter, and only a value that it takes.
class TextDoubleSpinBox : public DecimalField {
    Q_OBJECT

public:
    using DecimalField::DecimalField;

    /// Replaces the number by `text`, after which typing goes on.
    void startWith(const QString& text);

Q_SIGNALS:
    void valueSet(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Hidden while no input is wanted. Values are in the displayed unit of the first axis.
class CADInputWidget : public QWidget {
    Q_OBJECT

public:
    enum Type { None = 0, Length = 1 };

    /// `csHandler` must outlive the widget.
    explicit CADInputWidget(const CsHandler* csHandler, QWidget* parent = nullptr);

    int type() const { return m_type; }
    bool isActive() const { return m_type != None; }
    /// A change discards what was typed.
    void setType(int type);

    /// Whether the window's keys go to the field: also while another window is active, when it waits there.
    bool hasInputFocus() const { return m_input && m_input->window()->focusWidget() == m_input; }
    /// Takes the focus, and begins with the text that the user has typed elsewhere.
    void startInput(const QVariant& text);
    void setValue(const QVariant& value);

    /// Set by Enter, and cleared by whoever has reacted to it.
    bool enterPressed() const { return m_enterPressed; }
    void setEnterPressed(bool pressed) { m_enterPressed = pressed; }

Q_SIGNALS:
    void inputValueSet(QVariant value);
    void typeChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextDoubleSpinBox* makeLengthInput();

    const CsHandler* m_csHandler;
    QLabel* m_label;
    TextDoubleSpinBox* m_input = nullptr;
    int m_type = None;
    bool m_enterPressed = false;
};

/*
 * Shows a label and a number field while a length is wanted, and hides itself otherwise. setType
 * builds and discards the field; startInput and setValue act on it and do nothing while there is
 * none. Enter in the field goes out as valueSet and then inputValueSet, and where the field leaves
 * the key unaccepted, it moves on to the widget's own key handler, which notes it in a flag.
 */
#include "view/widgets/cad/cad_input_widget.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kMargin = 3;
/// For the frame and the text cursor.
constexpr int kInputPadding = 12;

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

void TextDoubleSpinBox::startWith(const QString& text) {
    // clear() keeps the unit suffix, and insert() validates its result, so a text that cannot
    // begin a number is not taken.
    clear();
    lineEdit()->insert(text);
}

void TextDoubleSpinBox::keyPressEvent(QKeyEvent* event) {
    // Asked before the base class handles the key: on Enter a spin box may replace invalid text by
    // a valid value, and the check would then pass for input that was not acceptable.
    const bool confirmed = isEnter(*event) && hasAcceptableInput();
    DecimalField::keyPressEvent(event);
    if (confirmed)
        Q_EMIT valueSet(value());
}

CADInputWidget::CADInputWidget(const CsHandler* csHandler, QWidget* parent)
    : QWidget(parent), m_csHandler(csHandler), m_label(new QLabel) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QMargins() + kMargin);
    row->addWidget(m_label);
    setAutoFillBackground(true);
    hide();
}

void CADInputWidget::setType(int type) {
    // The new type is stored first, so type() is already right when typeChanged goes out.
    if (std::exchange(m_type, type) == type)
        return;
    if (m_input) {
        // Later, because a tool usually ends in answer to the box's own Enter.
        m_input->hide();
        std::exchange(m_input, nullptr)->deleteLater();
    }
    if (type == Length) {
        m_input = makeLengthInput();
        layout()->addWidget(m_input);
        m_input->show();
    }
    m_label->setText(m_input ? tr("length") : QString());
    setVisible(m_input != nullptr);
    Q_EMIT typeChanged();
}

TextDoubleSpinBox* CADInputWidget::makeLengthInput() {
    auto* input = new TextDoubleSpinBox(this);
    // Qt does not hand a style set by setStyle down to child widgets.
    input->setStyle(style());
    input->setPalette(palette());
    input->setButtonSymbols(QAbstractSpinBox::NoButtons);
    input->setDecimals(ApplicationSettings::instance().decimalPlacesCad);
    input->setMaximum(std::numeric_limits<double>::max());
    input->setSuffix(unitSuffix(m_csHandler->axisUnit(1)));
    // With two decimals the sample is about "100.00" and the unit; longer numbers scroll in the
    // field.
    const QString sample = input->textFromValue(100.0) + input->suffix();
    input->setFixedWidth(input->fontMetrics().horizontalAdvance(sample) + kInputPadding);
    connect(input, &TextDoubleSpinBox::valueSet, this, [this](double value) { Q_EMIT inputValueSet(value); });
    return input;
}

void CADInputWidget::startInput(const QVariant& text) {
    if (!m_input)
        return;
    m_input->setFocus(Qt::OtherFocusReason);
    m_input->startWith(text.toString());
}

void CADInputWidget::setValue(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // This does not lead to inputValueSet, which follows Enter alone.
    if (m_input && isNumber)
        m_input->setValue(number);
}

void CADInputWidget::keyPressEvent(QKeyEvent* event) {
    // Or-ed, so that a later key does not wipe an Enter still waiting for its reader.
    m_enterPressed |= isEnter(*event);
    QWidget::keyPressEvent(event);
}

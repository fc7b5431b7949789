/*
 * Turns mouse events into a change of image and a signal. The two-image widgets load both pixmaps
 * once and swap them in one label, by hover for the button and by checked state for the checkbox.
 * `IconizedButton` instead swaps the icon of a real push button and leaves clicking to Qt.
 */
#include "view/widgets/controls/icon_buttons.h"

#include "view/widgets/look/icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kImageSide = 16;
constexpr int kImageMargin = 2;

} // namespace

// The pixmaps are scaled for the device pixel ratio at construction and are not loaded again
// afterwards.
IconifiedWidget::IconifiedWidget(const QString& firstImagePath, const QString& secondImagePath, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_first(loadScaledPixmap(firstImagePath, kImageSide, devicePixelRatioF())),
      m_second(loadScaledPixmap(secondImagePath, kImageSide, devicePixelRatioF())),
      m_label(new QLabel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(QMargins() + kImageMargin);
    // The label was made without a parent; the layout gives it to this widget, which then deletes
    // it.
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    showSecondImage(false);
}

void IconifiedWidget::showSecondImage(bool second) {
    m_label->setPixmap(second ? m_second : m_first);
}

void IconifiedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void IconifiedCheckbox::setChecked(bool checked) {
    // Stores the new state and compares the old one in a single step. An unchanged state emits
    // nothing, so two checkboxes that set each other come to rest.
    if (std::exchange(m_checked, checked) == checked)
        return;
    showSecondImage(checked);
    Q_EMIT checkedChanged(checked);
}

void IconifiedCheckbox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setChecked(!m_checked);
}

IconizedButton::IconizedButton(const QIcon& normal, const QIcon& hover, const QIcon& pressed, QWidget* parent)
    : QPushButton(parent) {
    setIcons(normal, hover, pressed);
}

void IconizedButton::setIcons(const QIcon& normal, const QIcon& hover, const QIcon& pressed) {
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    showIcon(normal);
}

bool IconizedButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        showIcon(m_hover);
        break;
    case QEvent::Leave:
        showIcon(m_normal);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The cast holds because Qt delivers these two types as `QMouseEvent`. Other buttons leave
        // the icon alone.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            showIcon(event->type() == QEvent::MouseButtonPress ? m_pressed : m_hover);
        break;
    default:
        break;
    }
    // The base class must still see the event, or the button would neither press nor click.
    return QPushButton::event(event);
}

void IconizedButton::showIcon(const QIcon& icon) {
    if (!icon.isNull())
        setIcon(icon);
}

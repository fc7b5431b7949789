/*
 * Builds the floating toolbars and paints their buttons, separators and panel. Buttons draw
 * through a style of their own, which turns the state flags into a highlight colour, and they show
 * and hide the shared bubble as the pointer enters and leaves. The toolbar watches the widgets
 * added to it: when one is shown or hidden, it chooses the visible separators anew and then fits
 * its size, which leads to `resized` if the size changes.
 */
#include "view/widgets/toolbar/viewer_toolbar.h"

#include "view/widgets/look/icons.h"
#include "view/widgets/look/painter_wrapper.h"
#include "view/widgets/look/theme.h"
#include "view/widgets/toolbar/custom_tool_tip.h"

#include <QBoxLayout>
#include <QFrame>
#include <QStyleOption>
#include <QStylePainter>

using namespace std::chrono_literals;

namespace {

constexpr QColor kOutlineColor(102, 102, 102);
constexpr QColor kHoverColor(53, 53, 53);
constexpr QColor kSeparatorColor(136, 136, 136);
constexpr double kPanelRadius = 8;
constexpr double kButtonRadius = 4;
constexpr int kFadedAlpha = 32;
constexpr QSize kButtonSize(36, 36);
constexpr QSize kIconSize(24, 24);
constexpr auto kBlinkPeriod = 500ms;
constexpr auto kBlinkDuration = 3s;

QFrame* createToolbarSeparator(QvViewerToolbar::Orientation orientation) {
    auto* line = new QFrame;
    // The line runs across the toolbar's direction, so a vertical toolbar gets horizontal lines.
    line->setFrameShape(orientation == QvViewerToolbar::Vertical ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette;
    palette.setColor(QPalette::WindowText, kSeparatorColor);
    line->setPalette(palette);
    return line;
}

QPixmap fadedIconPixmap(const QStyleOptionButton& option, double pixelRatio) {
    // The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2, a 24 by
    // 24 icon fills 48 by 48 pixels, while `area` stays 24 by 24.
    QPixmap pixmap(option.iconSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    const QRect area({}, option.iconSize);
    QPainter painter(&pixmap);
    option.icon.paint(&painter, area);
    // Keeps the icon's colours and multiplies its opacity by that of the fill, 32 / 255, or about
    // 13 %.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(area, QColor(0, 0, 0, kFadedAlpha));
    painter.end();
    return pixmap;
}

std::optional<QColor> highlightOf(QStyle::State state) {
    // The order decides: a disabled button has no highlight even under the pointer, and a pressed
    // or checked one keeps the accent colour when hovered.
    if (!(state & QStyle::State_Enabled))
        return std::nullopt;
    if (state & (QStyle::State_Sunken | QStyle::State_On))
        return kAccentColor;
    return state & QStyle::State_MouseOver ? std::optional(kHoverColor) : std::nullopt;
}

void paintButtonBevel(QPainter* target, const QRect& bevel, std::optional<QColor> highlight) {
    const PainterWrapper painter(target);
    // The whole rectangle is filled first, so that the panel's colour shows outside the rounded
    // corners.
    painter->fillRect(bevel, viewerPanelColor);
    if (!highlight)
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(*highlight);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRoundedRect(bevel, kButtonRadius, kButtonRadius);
}

} // namespace

class QvViewerToolbarPushButton::Style : public InternalStyle<Style> {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonBevel)
            return paintButtonBevel(painter, subElementRect(SE_PushButtonBevel, option, widget),
                                    highlightOf(option->state));
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || button->icon.isNull() || (option->state & State_Enabled))
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionButton faded = *button;
        faded.icon = QIcon();
        // The base style asks for the `Disabled` pixmap of a disabled button. Supplying one in
        // that mode, in an otherwise empty icon, keeps Qt from greying the icon by itself.
        faded.icon.addPixmap(fadedIconPixmap(*button, painter->device()->devicePixelRatioF()), QIcon::Disabled);
        QProxyStyle::drawControl(element, &faded, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // The bubble takes the place of Qt's own tool tip.
        if (hint == SH_ToolTip_WakeUpDelay)
            return std::numeric_limits<int>::max();
        // Qt shortens the wake-up delay for a while after a tool tip was shown; zero leaves no
        // such while.
        return hint == SH_ToolTip_FallAsleepDelay ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QvViewerToolbarPushButton::QvViewerToolbarPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent) {
    setStyle(Style::instance());
    setIconSize(kIconSize);
}

QSize QvViewerToolbarPushButton::minimumSizeHint() const {
    return kButtonSize;
}

// The bubble is looked up anew on each enter and leave, so a button moved to another toolbar uses
// the bubble of that toolbar's parent. Outside a toolbar there is none, and nothing is shown.
void QvViewerToolbarPushButton::enterEvent(QEvent* event) {
    QPushButton::enterEvent(event);
    if (CustomToolTip* tip = CustomToolTip::toolTipFor(this))
        tip->showFor(this);
}

void QvViewerToolbarPushButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    if (CustomToolTip* tip = CustomToolTip::toolTipFor(this))
        tip->hide();
}

QvViewerToolbarBlinkingPushButton::QvViewerToolbarBlinkingPushButton(const QIcon& icon, const QString& text,
                                                                     QWidget* parent)
    : QvViewerToolbarPushButton(icon, text, parent) {
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The update below also runs on this last tick, which repaints the button without the
        // highlight.
        if (Clock::now() >= m_blinkUntil)
            m_timer.stop();
        update();
    });
}

void QvViewerToolbarBlinkingPushButton::startBlinking() {
    m_blinkUntil = Clock::now() + kBlinkDuration;
    // A second call while blinking only extends the time; restarting the timer would delay its
    // next tick.
    if (!m_timer.isActive())
        m_timer.start(kBlinkPeriod / 2);
    update();
}

void QvViewerToolbarBlinkingPushButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Each state lasts one whole `kBlinkPeriod`: at 1200 ms the quotient is 2 and the button is
    // plain, at 1700 ms it is 3 and the button looks hovered. The phase comes from the clock and
    // not from the start, so buttons blinking together change together. `highlightOf` still
    // ignores the flag for a disabled button.
    if (const auto now = Clock::now(); now < m_blinkUntil && now.time_since_epoch() / kBlinkPeriod % 2 == 1)
        option.state |= QStyle::State_MouseOver;
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

void QvViewerToolbar::Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                QPainter* target, const QWidget* widget) const {
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || !spinBox)
        return QProxyStyle::drawComplexControl(control, option, target, widget);
    QStyleOptionSpinBox frameless = *spinBox;
    frameless.frame = false;
    QProxyStyle::drawComplexControl(control, &frameless, target, widget);
    const PainterWrapper painter(target);
    painter->setPen(kAccentColor);
    painter->setBrush(kHoverColor);
    // A one-pixel pen draws past the rectangle's right and bottom, so one pixel less keeps the
    // border inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
}

QvViewerToolbar::QvViewerToolbar(Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    // The enumeration has a fixed underlying type, so a cast can bring in other values.
    if (orientation != Horizontal && orientation != Vertical)
        throw std::logic_error("Uncovered case");
    setCursor(Qt::ArrowCursor);
    new QBoxLayout(orientation == Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
}

QPalette QvViewerToolbar::toolbarPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, viewerPanelColor);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, kHoverColor);
    palette.setColor(QPalette::Text, Qt::white);
    return palette;
}

void QvViewerToolbar::addWidget(QWidget* widget) {
    if (layout()->count() > 0) {
        QFrame* separator = createToolbarSeparator(m_orientation);
        m_separators.insert(separator);
        layout()->addWidget(separator);
    }
    layout()->addWidget(widget);
    widget->installEventFilter(this);
    showSeparatorsBetweenShownWidgets();
}

bool QvViewerToolbar::eventFilter(QObject* watched, QEvent* event) {
    // Unlike `Show` and `Hide`, these events also come while the toolbar itself is hidden.
    // Separators are not watched, so showing them does not lead back here.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        showSeparatorsBetweenShownWidgets();
        adjustSize();
    }
    return QWidget::eventFilter(watched, event);
}

void QvViewerToolbar::showSeparatorsBetweenShownWidgets() {
    QWidget* pending = nullptr;
    bool afterShownWidget = false;
    for (int index = 0; index < layout()->count(); ++index) {
        QWidget* item = layout()->itemAt(index)->widget();
        if (!item)
            continue;
        // Every separator is hidden first, and the first one after a shown widget waits in
        // `pending` until another shown widget follows. With A, B and C and B hidden, the line
        // before B is shown and the one before C is not. A line still waiting at the end stays
        // hidden.
        if (m_separators.contains(item)) {
            item->setVisible(false);
            if (afterShownWidget && !pending)
                pending = item;
        } else if (!item->isHidden()) {
            if (pending)
                pending->setVisible(true);
            pending = nullptr;
            afterShownWidget = true;
        }
    }
}

QvViewerToolbarPushButton* QvViewerToolbar::addButton(const QIcon& icon, const QString& toolTip) {
    auto* button = new QvViewerToolbarPushButton(icon);
    button->setToolTip(toolTip);
    // The layout makes the toolbar the button's parent, which the bubble's lookup relies on.
    addWidget(button);
    return button;
}

void QvViewerToolbar::paintEvent(QPaintEvent*) {
    // A toolbar that is pushed past its parent's edge has no rounded corners on that side.
    QRectF panel = rect();
    // The right and bottom edges stay, so the panel grows: at `x()` = -10 its left corners lie
    // outside the widget and are clipped.
    panel.setTopLeft(QPoint(std::min(x(), 0), std::min(y(), 0)));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kOutlineColor);
    painter.setBrush(viewerPanelColor);
    // Half a pixel inwards centres the outline on the pixels, which keeps it sharp and uncut.
    painter.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius, kPanelRadius);
}

TriangulationToolbar::TriangulationToolbar(QWidget* parent)
    : QvViewerToolbar(Vertical, parent),
      m_button(new QvViewerToolbarBlinkingPushButton(programIcon(":/icon_cad_button_triangulation"))) {
    m_button->setToolTip(QCoreApplication::translate("QvMorvane", "show_image_triangulation_panel"));
    addWidget(m_button);
}

/*
 * Draws colour swatches, and shows one in a widget through which the user picks a colour. A click,
 * or a double click when m_singleClick is off, opens the dialog in askForColor, which passes a
 * valid choice to setColor. setColor and setTransparent update the colour and the transparent flag
 * together, redraw the swatch and then emit colorChanged.
 */
#include "view/widgets/controls/colorbox_selector.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kSwatchSide = 16;
constexpr int kSwatchMargin = 2;

/// `paint` draws on a black square of 32 by 32 units.
template <class Paint>
QPixmap patternSwatch(int side, Paint paint) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 32 units span the whole pixmap: at a side of 16, a tile of 14 units is 7 pixels wide.
    painter.setWindow(0, 0, 32, 32);
    paint(painter);
    // The painter must release the pixmap before it is returned.
    painter.end();
    return pixmap;
}

} // namespace

QPixmap colorSwatch(QRgb color, int side, int frameWidth, const QBrush& frame) {
    QPixmap pixmap(side, side);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), frame);
    // A side of 16 and a frame of 1 leave 14 by 14 pixels. QColor made from a QRgb ignores its
    // alpha, so the swatch is opaque.
    painter.fillRect(pixmap.rect().marginsRemoved(QMargins() + frameWidth), QColor(color));
    painter.end();
    return pixmap;
}

QPixmap transparencySwatch(int side) {
    return patternSwatch(side, [](QPainter& painter) {
        // Four tiles, from 2 to 16 and from 16 to 30, leave a black border of 2 units; the two on
        // the diagonal are grey.
        for (const int x : {2, 16})
            for (const int y : {2, 16})
                painter.fillRect(x, y, 14, 14, x == y ? Qt::gray : Qt::white);
    });
}

QPixmap defaultColorSwatch(int side) {
    return patternSwatch(side, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The lower right half turns white, and the upper left stays black.
        painter.drawPolygon(QPolygon({{30, 2}, {30, 30}, {2, 30}}));
    });
}

QvColorboxSelector::QvColorboxSelector(QWidget* parent, Qt::WindowFlags flags, bool withMargin)
    : QWidget(parent, flags), m_label(new QLabel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(QMargins() + (withMargin ? kSwatchMargin : 0));
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    showSwatch(Qt::black);
}

void QvColorboxSelector::setColor(QRgb color) {
    // The flag counts too: setTransparent leaves black in m_color, and choosing black afterwards
    // must still take effect.
    if (color == m_color && !m_transparent)
        return;
    m_color = color;
    m_transparent = false;
    showSwatch(Qt::black);
    Q_EMIT colorChanged(color);
}

void QvColorboxSelector::setTransparent() {
    m_color = qRgb(0, 0, 0);
    m_transparent = true;
    showSwatch(Qt::black);
    // Listeners receive the same opaque black as for a black colour; the difference lies in
    // m_transparent.
    Q_EMIT colorChanged(m_color);
}

void QvColorboxSelector::showSwatch(const QBrush& frame) {
    // In device pixels: a ratio of 1.5 gives 24, which the ratio set on the pixmap below shows at
    // 16 again.
    const int side = static_cast<int>(devicePixelRatioF() * kSwatchSide);
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QPixmap swatch = m_transparent ? transparencySwatch(side) : colorSwatch(m_color, side, frameWidth, frame);
    swatch.setDevicePixelRatio(devicePixelRatioF());
    m_label->setPixmap(swatch);
}

void QvColorboxSelector::mousePressEvent(QMouseEvent* event) {
    // An ignored press goes on to the parent widget.
    event->setAccepted(m_singleClick && event->button() == Qt::LeftButton);
}

void QvColorboxSelector::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(m_singleClick && event->button() == Qt::LeftButton);
    if (event->isAccepted())
        askForColor();
}

void QvColorboxSelector::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_singleClick && event->button() == Qt::LeftButton)
        askForColor();
}

void QvColorboxSelector::enterEvent(QEvent*) {
    showSwatch(style()->standardPalette().highlight());
}

void QvColorboxSelector::askForColor() {
    Q_EMIT selectionStarted();
    QColorDialog::ColorDialogOptions options;
    options.setFlag(QColorDialog::ShowAlphaChannel, showAlpha);
    const QColor chosen = QColorDialog::getColor(QColor::fromRgba(m_color), this, tr("select_line_color"), options);
    // Also emitted after a cancelled dialog, with an invalid colour, so each start has its end. It
    // comes before any colorChanged.
    Q_EMIT selectionFinished(chosen);
    if (chosen.isValid())
        setColor(chosen.rgba());
}

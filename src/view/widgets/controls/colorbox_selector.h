/// Colour swatches, and the one that opens a colour dialog.
#pragma once

#include <QWidget>

class QLabel;

/// Squares of `side` device pixels.
QPixmap colorSwatch(QRgb color, int side, int frameWidth, const QBrush& frame = Qt::black);
QPixmap transparencySwatch(int side);
/// Half black and half white, for the colour that follows the background.
QPixmap defaultColorSwatch(int side);

class QvColorboxSelector : public QWidget {
    Q_OBJECT

public:
    explicit QvColorboxSelector(QWidget* parent = nullptr, Qt::WindowFlags flags = {}, bool withMargin = true);

    bool showAlpha = false; ///< Whether the dialog offers the alpha channel.

    QRgb color() const { return m_color; }
    void setColor(QRgb color);
    /// Shows a checkerboard. `color` then reads as opaque black.
    void setTransparent();
    /// The dialog opens on a double click unless this is set.
    void setSingleClick(bool singleClick) { m_singleClick = singleClick; }

Q_SIGNALS:
    void colorChanged(QRgb color);
    void selectionStarted();
    /// Invalid when the dialog was cancelled.
    void selectionFinished(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent*) override { showSwatch(Qt::black); }

private:
    void showSwatch(const QBrush& frame);
    void askForColor();

    QLabel* m_label;
    QRgb m_color = qRgb(0, 0, 0);
    bool m_transparent = false;
    bool m_singleClick = false;
};

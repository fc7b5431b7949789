/// The small dark toolbars that float over the views.
#pragma once

#include "view/widgets/look/internal_style.h"

#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <chrono>

/// Inside a `QvViewerToolbar` it shows its tool tip at once, as a bubble over the toolbar's parent.
class QvViewerToolbarPushButton : public QPushButton {
    Q_OBJECT

public:
    class Style;

    explicit QvViewerToolbarPushButton(const QIcon& icon, const QString& text = {}, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class QvViewerToolbarBlinkingPushButton : public QvViewerToolbarPushButton {
    Q_OBJECT

public:
    explicit QvViewerToolbarBlinkingPushButton(const QIcon& icon, const QString& text = {}, QWidget* parent = nullptr);

    /// Draws attention for the next three seconds.
    void startBlinking();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    QTimer m_timer;
    Clock::time_point m_blinkUntil;
};

class QvViewerToolbar : public QWidget {
    Q_OBJECT

public:
    enum Orientation : int { Horizontal = 0, Vertical = 1 };

    /// For input widgets inside a toolbar, together with `toolbarPalette`.
    class Style : public InternalStyle<Style> {
    public:
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const override;
    };

    /// Throws `std::logic_error` for any other orientation than the two.
    explicit QvViewerToolbar(Orientation orientation, QWidget* parent = nullptr);

    static QPalette toolbarPalette();

    Orientation orientation() const { return m_orientation; }
    /// With a separator before every widget but the first, shown only between two widgets that are not hidden.
    void addWidget(QWidget* widget);
    QvViewerToolbarPushButton* addButton(const QIcon& icon, const QString& toolTip);

Q_SIGNALS:
    void resized();

protected:
    // Clicks on the panel do not reach the view below it.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { Q_EMIT resized(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A widget hidden in the toolbar takes its line along, and the panel its room.
    void showSeparatorsBetweenShownWidgets();

    Orientation m_orientation;
    QSet<QWidget*> m_separators;
};

/// Holds the button that opens the image triangulation panel.
class TriangulationToolbar : public QvViewerToolbar {
public:
    explicit TriangulationToolbar(QWidget* parent = nullptr);

    QvViewerToolbarBlinkingPushButton* button() const { return m_button; }

private:
    QvViewerToolbarBlinkingPushButton* m_button;
};

#pragma once

#include <QPainterPath>
#include <QWidget>

class QLabel;

/// The speech bubble of the toolbar buttons. All toolbars of one view share one, which is a child of that view.
class CustomToolTip : public QWidget {
    Q_OBJECT

public:
    /// Null unless `button` is in a `QvViewerToolbar` that has a parent.
    static CustomToolTip* toolTipFor(const QWidget* button);

    /// Shows the button's tool tip beside it, inside the view.
    void showFor(const QWidget* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CustomToolTip(QWidget* host);

    QLabel* m_label;
    QPainterPath m_outline;
};
